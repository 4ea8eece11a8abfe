/*
 * Answers a fiscal printer's byte commands from memory. Extrair cuts one command out of the
 * received bytes, Responder hands its unframed body to responder, and the reply is a status byte
 * (0 for accepted), a block framed by Quadro or, for one reading, plain text. The document in
 * progress lives in the shared state as a letter: L when free, V once opened, N when turned
 * non-fiscal, P while being paid, R in a report. Commands that depend on that letter refuse with
 * an error code when it does not fit.
 */
#include "SchalterSimulada.h"

#include "tests/support/CamposSimulados.h"

#include <cmath>

namespace tavoren::test {

using namespace campos;

namespace {

// An amount as the printer writes it: "," before the cents, right-aligned.
QByteArray valor(double v, int d) { return QByteArray::number(v, 'f', 2).replace('.', ',').rightJustified(d, ' ', true); }

} // namespace

// Spoils the checksum itself, since that depends on this protocol's framing; the base class shapes
// the other kinds of garbage.
std::optional<QByteArray> TProtocoloSchalterSimulado::Moldar(TFormaLixo Forma, const QByteArray& comando,
                                                             const QByteArray& Base, bool Feito, std::mt19937& g)
{
    if (Forma != TFormaLixo::QuadroErrado)
        return IProtocoloImpressoraSimulada::Moldar(Forma, comando, Base, Feito, g);
    // A one-byte status has no checksum to spoil, so there is nothing to shape.
    if (Base.size() < 4 || Base[0] != char(27))
        return std::nullopt;
    QByteArray r = Base;
    // One more in the last byte leaves the sum one past a multiple of 256; the cast wraps 255 to
    // 0.
    r[r.size() - 1] = char(quint8(r[r.size() - 1]) + 1);
    return r;
}

// The last byte brings the sum of the whole frame to a multiple of 256: ESC (27), "f" (102) and a
// body of 6 make 135, so 121 is appended.
QByteArray TProtocoloSchalterSimulado::Quadro(const QByteArray& Bytes)
{
    // The literal is split because "\x1bf" would read the f as another hex digit.
    const QByteArray q = "\x1b" "f" + Bytes;
    int soma = 0;
    for (char c : q)
        soma += quint8(c);
    // Leaves 1 to 256, so the difference below fits in a byte.
    while (soma > 256)
        soma -= 256;
    return q + char(256 - soma);
}

// Consumes from r what it returns; with a command still incomplete it returns nothing and keeps
// the bytes for the next call.
std::optional<IProtocoloImpressoraSimulada::Comando> TProtocoloSchalterSimulado::Extrair(QByteArray& r)
{
    const int i = int(r.indexOf('\x1b'));
    if (i < 0) {
        r.clear();
        return std::nullopt;
    }
    // Whatever precedes the ESC belongs to no command and is dropped.
    r.remove(0, i);
    if (r.size() < 2)
        return std::nullopt;
    Comando c;
    // A text line ends at its carriage return and has no checksum. The body keeps the "n", by
    // which responder knows it, and bytes after the return stay in r.
    if (r[1] == 'n') {
        const int f = int(r.indexOf('\r'));
        if (f < 0)
            return std::nullopt;
        c.quadro = r.left(f + 1);
        c.comando = r.mid(1, f - 1);
        r.remove(0, f + 1);
        return c;
    }
    // Other commands carry no length here: the whole buffer is one command once its bytes sum to a
    // multiple of 256, so the sender must wait for an answer before sending the next.
    int soma = 0;
    for (char x : r)
        soma += quint8(x);
    if (r.size() < 4 || soma % 256 != 0)
        return std::nullopt;
    c.quadro = r;
    // Drops the two leading bytes and the checksum, leaving the command byte and its parameters.
    c.comando = r.mid(2, r.size() - 3);
    r.clear();
    return c;
}

std::vector<IProtocoloImpressoraSimulada::Trecho> TProtocoloSchalterSimulado::Responder(const QByteArray& k,
                                                                                         TEstadoImpressoraSimulada& e)
{
    if (Mudo)
        return {};
    return {{responder(k, e), 0}};
}

QByteArray TProtocoloSchalterSimulado::responder(const QByteArray& k, TEstadoImpressoraSimulada& e)
{
    const QByteArray ok(1, '\0');
    auto erro = [](int c) { return QByteArray(1, char(c)); };
    auto dados = [&](int Tamanho, const std::map<int, QByteArray>& campos) {
        // Positions of the whole answer from 1: ESC "f" and the command byte come first, the checksum last.
        QByteArray d(Tamanho - 4, ' ');
        // Position 4 of the answer is the first byte after the command, hence 1 in d.
        for (const auto& [p, v] : campos)
            por(d, p - 3, v);
        // The command byte is echoed, and the cut keeps the stated length even if a field ran past
        // the end.
        return Quadro(k.left(1) + d.left(Tamanho - 4));
    };
    // Taken before any case changes the state, so the tests below see the letter the command
    // found.
    const char s = e.Estado;
    // An empty command becomes 0 and ends in the default refusal.
    const quint8 c = quint8(k.isEmpty() ? 0 : k[0]);
    if (k.startsWith('n')) {
        e.Impresso << QString::fromLatin1(k.mid(1)).trimmed();
        if (auto* d = e.DocumentoAbertoMemoria()) d->Linhas << QString::fromLatin1(k.mid(1)).trimmed();
        return ok;
    }
    switch (c) {
    case 0xDF: {
        char letra = 'L';
        if (s == 'V' || s == 'N') letra = 'A';
        if (s == 'P') letra = '{';
        if (s == 'R') letra = m_vinculado ? '|' : 'z';
        if (s == 'Z') letra = 'q';
        if (s == 'B') letra = 's';
        const char bits = char(0x40 | (e.PoucoPapel ? 0x02 : 0));
        return dados(8, {{4, QByteArray(1, '\x01')}, {6, QByteArray(1, letra)}, {7, QByteArray(1, bits)}});
    }
    case 0xE0: {
        const char flag = s == 'N' ? '0' : s == 'V' || s == 'P' ? '1' : '2';
        // With no coupon or receipt open the number sent is the next one: COO at 15 gives 16 under
        // flag 2, and 15 under the others.
        const int coo = flag == '2' ? e.COO + 1 : e.COO;
        const QDateTime t = e.Agora();
        return dados(73, {{4, num(e.NumeroOrdem, 4)}, {8, QByteArray(1, flag)}, {9, num(coo, 6)},
                          {17, t.toString(QStringLiteral("hhmmss")).toLatin1()},
                          {23, t.toString(QStringLiteral("dd/MM/yy")).toLatin1()}, {31, valor(e.Subtotal, 21)},
                          {55, valor(e.GrandeTotal, 18)}});
    }
    case 0xE4: return dados(53, {{31, Versao.leftJustified(4, ' ', true)}, {36, txt(e.NumSerie, 10)}});
    case 0xE8: return dados(10, {{6, num(e.Itens, 3)}});
    case 0xE5: return dados(268, {{151, "0001"}, {161, txt(e.CNPJ, 18)}, {180, txt(e.IE, 15)}});
    case 0x12:
        return dados(748, {{4, num(e.CRZ + 1, 4)}, {8, e.Dia().toString(QStringLiteral("dd/MM/yy")).toLatin1()},
                           {16, num(e.CRO, 4)}, {20, num(e.COO, 6)}, {38, valor(e.Totais["CANCELAMENTOS"], 21)},
                           {59, valor(e.Totais["DESCONTOS"], 21)}, {80, valor(0, 21)}, {101, valor(e.VendaBruta, 21)},
                           {122, valor(e.Totais["FF"], 18)}, {140, valor(e.Totais["II"], 18)},
                           {158, valor(e.Totais["NN"], 18)}});
    case 0xE1: {
        const int i = k.mid(1, 2).toInt();
        const QStringList a = e.Aliquotas.split(u';', Qt::SkipEmptyParts);
        if (i >= a.size())
            return dados(42, {{5, "00,00"}});
        // An entry such as "01T18.00" splits into the letter T and the rate "18,00"; its first two
        // digits are the key of its total.
        return dados(42, {{4, a[i].mid(2, 1).toLatin1()}, {5, a[i].mid(3).toLatin1().replace('.', ',').rightJustified(5, '0')},
                          {11, valor(e.Totais[a[i].left(2)], 16)}});
    }
    case 0xE2: {
        const int i = k.mid(1, 2).toInt();
        if (i >= e.Formas.size() || e.Formas[i].isEmpty())
            return dados(48, {{4, "N"}});
        return dados(48, {{4, "S"}, {5, Vinculadas.contains(char('0' + i)) ? "S" : "N"}, {6, txt(e.Formas[i], 20)},
                          {27, valor(0, 20)}});
    }
    case 0xE3: {
        const int i = k.mid(1, 2).toInt();
        if (i >= e.CNFs.size() || e.CNFs[i].isEmpty())
            return dados(124, {{4, "N"}});
        return dados(124, {{4, "S"}, {5, txt(e.CNFs[i], 20)}, {30, "S"}, {31, "01"}, {34, num(0, 6)}, {48, valor(0, 18)}});
    }
    case 0xE7: return dados(67, {{4, "N"}});
    case 0x01:
        if (s != 'L') return erro(90);
        e.Estado = 'V';
        e.Itens = 0;
        e.Subtotal = e.TotalPago = 0;
        ++e.COO;
        ++e.CCF;
        m_vinculado = m_naoFiscal = false;
        return ok;
    case 0x05:
        // Takes effect from the next command: Responder has tested Mudo already, so this answer
        // still goes out.
        Mudo = MudoDepoisDoConsumidor;
        return ErroConsumidor ? erro(ErroConsumidor) : ok;
    case 0xDD:
        if (s != 'V' || e.Itens) return erro(126);
        // The receipt starts as a coupon opened by 0x01, so the coupon count goes back by one
        // while the document number stays used.
        e.Estado = 'N'; --e.CCF; m_naoFiscal = true;
        e.AbrirDocumentoMemoria('N');
        return ok;
    case 0xDE:
        if (s != 'V' || e.Itens) return erro(126);
        e.Estado = 'R'; m_vinculado = true; --e.CCF;
        e.AbrirDocumentoMemoria('V');
        return ok;
    case 0xD0: {
        if (s != 'V') return erro(69);
        const double qtd = QByteArray(k.mid(81, 7)).replace(',', '.').toDouble();
        const int digito = k[100] - '0';
        // The price comes as digits with its number of decimals apart: "000001999" with 3 is
        // 1.999, and 2.5 of them, 4.9975, round to 5.00.
        const double preco = k.mid(101, 9).toLongLong() / std::pow(10.0, digito);
        const double total = std::round(qtd * preco * 100) / 100;
        ++e.Itens;
        e.Subtotal += total;
        e.VendaBruta += total;
        e.MemorizarItem(QString::fromLatin1(k.mid(110)), qtd, total, QString::fromLatin1(k.mid(5, 13)).trimmed());
        return ok;
    }
    case 0xD6:
        if (s == 'N') {
            const double v = k.mid(79, 9).toLongLong() / 100.0;
            e.Subtotal += v;
            // State N comes from 0xDD, which opened the document used here.
            e.DocumentoAbertoMemoria()->Itens.push_back({e.CNFs.value(k.mid(88, 2).toInt()), v});
            return ok;
        }
        if (s != 'V') return erro(69);
        e.Subtotal += k.mid(88, 10).toLongLong() / 100.0;
        ++e.Itens;
        return ok;
    case 0xD3: {
        // On the last item sold.
        const double v = k.right(9).toLongLong() / 100.0;
        // The state is tested first, so a discount refused for it never reaches the item.
        if (s != 'V' || !e.DescontarItemMemoria(int(e.ItensCupom.size()), v)) return erro(102);
        e.Subtotal -= v;
        e.Totais["DESCONTOS"] += v;
        return ok;
    }
    case 0xD4: {
        // The item leaves the subtotal; one cancelled already is refused.
        if (s != 'V') return erro(69);
        // Gives back the item's value, or nothing when it can't be cancelled; gross sales keep it.
        const std::optional<double> v = e.CancelarItemMemoria(k.mid(1, 4).toInt());
        if (!v) return erro(141);
        e.Subtotal -= *v;
        e.Totais["CANCELAMENTOS"] += *v;
        return ok;
    }
    case 0xD1:
        if (s != 'V' && s != 'N') return erro(87);
        e.Estado = 'P';
        return ok;
    case 0xD9: {
        const double v = k.right(10).toLongLong() / 100.0;
        // The sign is a byte of value 1, not the digit "1": 1 is a surcharge, anything else a
        // discount.
        e.Subtotal += k[1] == 1 ? v : -v;
        return ok;
    }
    case 0xD5: {
        // A non-fiscal receipt is paid with no totalling of its own.
        if (s != 'P' && !(s == 'N' && m_naoFiscal)) return erro(126);
        e.Estado = 'P';
        const double v = k.right(10).toLongLong() / 100.0;
        // Payments add up, so a document may be settled in several parts.
        e.TotalPago += v;
        if (auto* d = m_naoFiscal ? e.DocumentoAbertoMemoria() : nullptr) d->Pago += v;
        return ok;
    }
    case 0x06:
        if (s == 'R') { e.Estado = 'L'; e.FecharDocumentoMemoria(); m_vinculado = false; return ok; }
        if (s != 'P') return erro(126);
        // The margin absorbs binary rounding: 0.70 and 0.10 add to slightly under 0.80, yet a
        // missing cent is still refused.
        if (e.TotalPago + 0.001 < e.Subtotal) return erro(73);
        // A non-fiscal receipt closes without touching the grand total or the count of closed
        // coupons.
        if (m_naoFiscal) {
            e.Estado = 'L';
            e.FecharDocumentoMemoria();
            m_naoFiscal = false;
            return ok;
        }
        e.Impresso << QStringLiteral("FECHADO");
        e.Estado = 'L';
        e.GrandeTotal += e.Subtotal;
        ++e.CuponsFechados;
        e.MemorizarCupom(e.Subtotal);
        return ok;
    case 0x07:
        if (s != 'V') return erro(88);
        e.DescartarCupom();
        e.Estado = 'L';
        return ok;
    case 0xC7:
        // The last coupon's cancellation prints a document of its own.
        if (s != 'L') return erro(90);
        e.CancelarUltimoCupom();
        ++e.COO;
        return ok;
    case 0x14: ++e.COO; return ok;
    case 0x13: ++e.CRZ; ++e.COO; e.Estado = 'L'; e.MemorizarReducaoZ(); return ok;
    case 0x10:
        if (s != 'L') return erro(90);
        e.Estado = 'R'; m_vinculado = false; ++e.COO;
        e.AbrirDocumentoMemoria('G');
        return ok;
    case 0xEC: case 0xFA: case 0x16: return ok;
    case 0x15:
        // These two modes return the reading as raw text ended by byte 4, without frame or
        // checksum.
        if (k[1] == 3 || k[1] == 4) return "LEITURA DA MEMORIA FISCAL\nCRZ 0001\n\x04";
        // The fiscal memory's reading printed: a document of its own.
        e.MemorizarLeituraMemoriaFiscal();
        return ok;
    case '"': {
        const int n = k.mid(1, 2).toInt();
        QStringList a = e.Aliquotas.split(u';', Qt::SkipEmptyParts);
        while (a.size() <= n) a << QStringLiteral("%1T00.00").arg(a.size(), 2, 10, QChar(u'0'));
        // "01T1800" after the command byte is stored as "01T18.00", the form 0xE1 reads; skipped
        // indexes were filled with zero rates so that position and number agree.
        a[n] = QString::fromLatin1(k.mid(1, 2) + k.mid(3, 1) + k.mid(4, 2) + "." + k.mid(6, 2));
        e.Aliquotas = a.join(u';');
        return ok;
    }
    case '$': {
        const int n = k.mid(1, 2).toInt();
        while (e.Formas.size() <= n) e.Formas << QString();
        // Indexes skipped on the way stay empty, and 0xE2 reports them as "N".
        e.Formas[n] = QString::fromLatin1(k.mid(3)).trimmed();
        return ok;
    }
    case '#': {
        const int n = k.mid(1, 2).toInt();
        while (e.CNFs.size() <= n) e.CNFs << QString();
        e.CNFs[n] = QString::fromLatin1(k.mid(3, 20)).trimmed();
        return ok;
    }
    default: return erro(107);
    }
}

} // namespace tavoren::test
