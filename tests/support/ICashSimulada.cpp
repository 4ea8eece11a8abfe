/*
 * Turns framed ICash commands into changes of the shared printer state and into the bytes sent
 * back. Extrair cuts one command off the receive buffer and remembers its text. Responder then
 * passes it to the private responder, which checks the state letter, changes the state and returns
 * the data that Resposta wraps with status, error and sum. The remembered command and answer let a
 * NAK be served without selling or counting twice. A refused command puts a comma in the error
 * byte and leaves the state as it was.
 */
#include "ICashSimulada.h"

#include "tests/support/CamposSimulados.h"

#include <cmath>

namespace tavoren::test {

using namespace campos;

namespace {

// The status byte follows the state letter. Reports and linked receipts share the letter 'R', so
// the flag tells them apart: a document opened by "47" gives 'F', one opened by "5601" gives 'B'.
// 'L' and the letters not listed give '0'.
char status(const TEstadoImpressoraSimulada& e, bool vinculado)
{
    switch (e.Estado) {
    case 'V': return '2';
    case 'P': return '4';
    case 'N': return '7';
    case 'R': return vinculado ? 'F' : 'B';
    case 'Z': return 'E';
    case 'B': return 'D';
    default: return '0';
    }
}
} // namespace

QByteArray TProtocoloICashSimulado::Resposta(char Status, char Erro, const QByteArray& Dados)
{
    // The sum runs from STX to ETX, both included; status and error stay outside it. Data "A"
    // gives 2+48+48+65+3 = 166.
    const QByteArray q = '\x02' + QByteArray("00") + Dados + '\x03';
    int soma = 0;
    for (char c : q)
        soma += quint8(c);
    // High byte first. The data "000123000123" sum to 689 with their frame, sent as 2 and 177.
    return QByteArray(1, Status) + Erro + q + char(soma / 256) + char(soma % 256);
}

std::optional<QByteArray> TProtocoloICashSimulado::Moldar(TFormaLixo Forma, const QByteArray& comando,
                                                          const QByteArray& Base, bool Feito, std::mt19937& g)
{
    if (Forma != TFormaLixo::QuadroErrado)
        return IProtocoloImpressoraSimulada::Moldar(Forma, comando, Base, Feito, g);
    // The acknowledgement, the status and error bytes, then a frame: only a frame has a sum.
    if (Base.size() <= 3)
        return std::nullopt;
    // Adding 1 to 255 modulo 256 cannot give the same byte back, so the sum is surely wrong while
    // the length stays right: 177 plus 100 becomes 21.
    QByteArray r = Base;
    r[r.size() - 1] = char(quint8(r.back()) + std::uniform_int_distribution<int>(1, 255)(g));
    return r;
}

std::optional<IProtocoloImpressoraSimulada::Comando> TProtocoloICashSimulado::Extrair(QByteArray& r)
{
    // Ahead of a frame only a NAK has a meaning. Other bytes are dropped, so noise on the line
    // cannot hold up the command behind it. The NAK leaves m_ultimo alone, because Responder needs
    // it.
    while (!r.isEmpty() && r[0] != '\x02') {
        if (r[0] == '\x15') {
            r.remove(0, 1);
            Comando c;
            c.comando = "NAK";
            c.quadro = "\x15";
            return c;
        }
        r.remove(0, 1);
    }
    // A frame is complete only with the two sum bytes after ETX; until then the buffer is left
    // untouched and the next read adds to it. For STX "18" ETX, f is 3 and the frame takes 6
    // bytes, with sum 2+49+56+3 = 110, sent as 0 and 110.
    const int f = int(r.indexOf('\x03'));
    if (f < 0 || r.size() < f + 3)
        return std::nullopt;
    Comando c;
    c.quadro = r.left(f + 3);
    c.comando = r.mid(1, f - 1);
    int soma = 0;
    for (int i = 0; i <= f; ++i)
        soma += quint8(r[i]);
    // The quint8 casts matter where char is signed: a sum byte above 127 would compare as a
    // negative number.
    c.valido = quint8(r[f + 1]) == soma / 256 && quint8(r[f + 2]) == soma % 256;
    r.remove(0, f + 3);
    m_ultimo = c.comando;
    // Ties the stored answer to its command: with the flag still set, a NAK would bring back the
    // answer of the command before this one.
    m_respondido = false;
    return c;
}

std::vector<IProtocoloImpressoraSimulada::Trecho> TProtocoloICashSimulado::Responder(const QByteArray& comando,
                                                                                     TEstadoImpressoraSimulada& e)
{
    // A NAK asks for the last answer again: the command is not done twice (one the printer had not answered yet
    // is answered now).
    if (comando == "NAK" && m_respondido)
        return {{m_ultimaResposta, 0}};
    // From here a NAK runs the remembered command for the first time. With no command received yet
    // the text is empty, and the two bytes alone are answered.
    const QByteArray k = comando == "NAK" ? m_ultimo : comando;
    m_respondido = true;
    char erro = ' ';
    bool longo = false;
    // This call comes before the status is worked out, because the status must show the state
    // after the command: "200" on a free printer already answers '2'.
    const QByteArray d = responder(k, e, erro, longo);
    // A command without data is answered by the two bytes alone.
    const char st = status(e, m_vinculado);
    // A long text carries no STX, ETX or sum; FF ends it, with status and error behind.
    const QByteArray r = longo       ? d + '\x0c' + st + erro
                         : d.isEmpty() ? QByteArray(1, st) + erro
                                       : Resposta(st, erro, d);
    // Stored without the ACK, which goes out only for a new command and not for a NAK.
    m_ultimaResposta = r;
    if (comando == "NAK")
        return {{r, 0}};
    return {{QByteArray(1, '\x06'), 0}, {r, 0}};
}

// Picks the command by its leading characters and reads its fields at fixed columns. Empty data
// with a blank error means done, and that is also the answer to a command not listed here.
QByteArray TProtocoloICashSimulado::responder(const QByteArray& k, TEstadoImpressoraSimulada& e, char& erro, bool& longo)
{
    // The state before the command; the checks below use this copy while e.Estado changes.
    const char s = e.Estado;
    auto recusa = [&] { erro = ','; return QByteArray(); };
    if (k.startsWith("67")) {
        const int n = k.mid(2, 3).toInt();
        const QStringList a = e.Aliquotas.split(u';', Qt::SkipEmptyParts);
        if (n >= 19 && n <= 35) {
            const int i = n - 19;
            if (i >= a.size()) return "N00,00 " + cent(0, 13);
            // A rate entry is a two-digit index, a letter and the rate: "01T7.00" is answered as
            // "T07,00" and the total stored under "T01".
            return a[i].mid(2, 1).toLatin1() + a[i].mid(3).toLatin1().replace('.', ',').rightJustified(5, '0') + ' '
                   + cent(e.Totais[QStringLiteral("%1%2").arg(a[i].mid(2, 1)).arg(i + 1, 2, 10, QChar(u'0'))], 13);
        }
        if (n >= 65 && n <= 74) return cent(0, 14) + ' ' + txt(e.Formas.value(n - 65), 15) + "1";
        if (n >= 45 && n <= 64) return cent(0, 13) + ' ' + num(0, 4) + txt(e.CNFs.value(n - 45), 15);
        switch (n) {
        case 81: return e.Agora().toString(QStringLiteral("ddMMyyyyhhmmss")).toLatin1();
        case 83: return e.Dia().toString(QStringLiteral("ddMMyyyy")).toLatin1();
        case 2: return num(e.COO, 6) + num(e.COO, 6);
        case 0: return num(e.CRO, 4);
        case 1: return num(e.CRZ, 4);
        case 86: return num(e.NumeroOrdem, 3);
        case 85: return "001";
        case 89: return "01.00.00";
        case 91: return e.NumSerie.toLatin1();
        case 94: return e.CNPJ.toLatin1();
        case 95: return e.IE.toLatin1();
        case 4: return num(e.CCF, 6);
        case 9: return cent(e.GrandeTotal, 18);
        case 10: return cent(e.VendaBruta, 18);
        // The paper flag is inverted: '0' when paper is low, '1' otherwise.
        case 82: return QByteArray("0") + (e.PoucoPapel ? "0" : "1") + (Verao ? "1" : "0");
        case 90: return Operador;
        default: return cent(0, 20);
        }
    }
    if (k == "10") return {};
    if (k == "2E") return cent(e.Subtotal, 14) + QByteArray(14, '0') + cent(e.TotalPago, 14);
    if (k == "200") {
        if (s != 'L') return recusa();
        e.Estado = 'V'; e.Itens = 0; e.Subtotal = e.TotalPago = 0; ++e.COO; ++e.CCF;
        return {};
    }
    if (k.startsWith("21")) {
        if (s != 'V') return recusa();
        // The quantity comes in thousandths and the digit at column 62 gives the price's decimals:
        // "0002000" and "00001100" with '2' are 2 units at 11.00, total 22.00.
        const double qtd = k.mid(44, 7).toLongLong() / 1000.0;
        const int d = k[62] - '0';
        const double preco = k.mid(54, 8).toLongLong() / std::pow(10.0, d);
        // 0.5 at 0.25 makes 12.5 cents: 0.12 when cut, 0.13 when rounded. The small addition saves
        // products such as 0.29 * 100, which comes out just under 29 and would lose a cent.
        const double total = (Trunca ? std::floor(qtd * preco * 100 + 1e-6) : std::round(qtd * preco * 100)) / 100;
        // Kept for "26", whose percentage is taken on the item sold last.
        m_totalItem = total;
        ++e.Itens; e.Subtotal += total; e.VendaBruta += total;
        e.MemorizarItem(QString::fromLatin1(k.mid(63)).trimmed(), qtd, total, QString::fromLatin1(k.mid(2, 14)).trimmed());
        return num(e.Itens, 3);
    }
    if (k.startsWith("25")) {
        if (s != 'V') return recusa();
        // Gives the item's value after its discounts, which is what the subtotal still holds for
        // it.
        const std::optional<double> v = e.CancelarItemMemoria(k.mid(2, 3).toInt());
        if (!v) return recusa();
        e.Subtotal -= *v;
        return {};
    }
    if (k.startsWith("26")) {
        const bool percentual = k[2] == '1' || k[2] == '3';
        // The percentage comes in hundredths: "1000" is 10%, so 2.20 on an item of 22.00. Kinds
        // '3' and '4' are surcharges, passed on as negative discounts.
        const double v = percentual ? std::round(m_totalItem * k.mid(3, 4).toInt() / 100.0) / 100.0
                                    : k.mid(7, 12).toLongLong() / 100.0;
        const double d = k[2] == '1' || k[2] == '2' ? v : -v;
        if (!e.DescontarItemMemoria(k.mid(19, 3).toInt(), d)) return recusa();
        e.Subtotal -= d;
        return {};
    }
    if (k.startsWith("27") || k.startsWith("37")) {
        const double v = k.right(12).toLongLong() / 100.0;
        e.Subtotal += k[2] == '4' ? v : -v;
        return {};
    }
    if (k.startsWith("22") || k.startsWith("32")) {
        if (s != 'V' && s != 'P' && s != 'N') return recusa();
        const double v = k.right(13).toLongLong() / 100.0;
        e.TotalPago += v;
        // The first payment ends the sale of items, since "21" is refused outside 'V'; further
        // payments are taken in 'P'.
        if (s == 'V') e.Estado = 'P';
        if (auto* d = s == 'N' ? e.DocumentoAbertoMemoria() : nullptr) d->Pago += v;
        return {};
    }
    if (k.startsWith("23") || k.startsWith("33")) {
        e.Impresso << QString::fromLatin1(k.mid(3, 48)).trimmed();
        if (auto* d = e.DocumentoAbertoMemoria()) d->Linhas << QString::fromLatin1(k.mid(3, 48)).trimmed();
        return {};
    }
    if (k.startsWith("2C")) return {};
    if (k == "17") {
        // The tolerance absorbs the error of adding doubles: a subtotal of 0.1 + 0.2 lies slightly
        // above a payment of 0.30.
        if (s != 'P' || e.TotalPago + 0.001 < e.Subtotal) return recusa();
        e.Estado = 'L'; e.GrandeTotal += e.Subtotal; ++e.CuponsFechados; e.MemorizarCupom(e.Subtotal);
        return {};
    }
    // Neither cancellation is taken inside a report or a linked receipt.
    if (k == "29") { if (s != 'V' && s != 'P') return recusa(); e.DescartarCupom(); e.Estado = 'L'; return {}; }
    // The cancellation of the last coupon prints a document of its own.
    if (k == "2A") { if (s == 'R') return recusa(); e.CancelarUltimoCupom(); ++e.COO; return {}; }
    if (k == "39") { ++e.COO; return {}; }
    if (k == "30") {
        if (s != 'L') return recusa();
        e.Estado = 'N'; e.Subtotal = e.TotalPago = 0; ++e.COO;
        e.AbrirDocumentoMemoria('N');
        return {};
    }
    if (k.startsWith("31")) {
        if (s != 'N') return recusa();
        const double v = k.mid(2, 12).toLongLong() / 100.0;
        e.Subtotal += v;
        if (auto* d = e.DocumentoAbertoMemoria()) d->Itens.push_back({QString::fromLatin1(k.mid(14, 2)), v});
        return {};
    }
    if (k == "18") {
        if (s != 'N' || e.TotalPago + 0.001 < e.Subtotal) return recusa();
        e.Estado = 'L';
        e.FecharDocumentoMemoria();
        return {};
    }
    if (k == "38") { if (s != 'N') return recusa(); e.Estado = 'L'; e.FecharDocumentoMemoria(true); return {}; }
    // The withdrawal and the supply: a whole receipt of the kind's description.
    if (k.startsWith("41")) {
        if (s != 'L') return recusa();
        const QString cnf = e.CNFs.value(k.mid(2, 2).toInt() - 1);
        const double v = k.mid(6, 13).toLongLong() / 100.0;
        // The counter rises first because the document copies it on opening. The receipt opens and
        // closes within this one command, so the state stays 'L'.
        ++e.COO;
        e.AbrirDocumentoMemoria('N');
        e.DocumentoAbertoMemoria()->Itens.push_back({cnf == u"SANGRIA" ? cnf : QStringLiteral("SUPRIMENTO"), v});
        e.DocumentoAbertoMemoria()->Pago = v;
        e.FecharDocumentoMemoria();
        return {};
    }
    if (k == "5601" || k.startsWith("47")) {
        if (s != 'L') return recusa();
        m_vinculado = k.startsWith("47");
        e.Estado = 'R';
        ++e.COO;
        e.AbrirDocumentoMemoria(m_vinculado ? 'V' : 'G');
        return {};
    }
    if (k.startsWith("570") || k.startsWith("420")) {
        if (s != 'R') return recusa();
        e.Impresso << QString::fromLatin1(k.mid(3)).trimmed();
        if (auto* d = e.DocumentoAbertoMemoria()) d->Linhas << QString::fromLatin1(k.mid(3)).trimmed();
        return {};
    }
    if (k == "58" || k == "43") {
        if (s != 'R') return recusa();
        e.Estado = 'L';
        e.FecharDocumentoMemoria();
        return {};
    }
    if (k == "510") { ++e.COO; return {}; }
    // The printed fiscal memory reading, a document of its own.
    if (k.startsWith("54") || k.startsWith("55")) {
        e.MemorizarLeituraMemoriaFiscal();
        e.Impresso << QStringLiteral("LEITURA DA MEMORIA FISCAL ") + QString::fromLatin1(k.mid(2));
        return {};
    }
    // Both counters move before the reduction is stored, as it copies them.
    if (k.startsWith("72")) { ++e.CRZ; ++e.COO; e.Estado = 'L'; e.MemorizarReducaoZ(); return {}; }
    if (k == "71") { Verao = !Verao; return {}; }
    if (k == "650" || k == "660") { longo = true; return "00000LEITURA X\r\nTOTAL 0,00\r\n"; }
    if (k.startsWith("0A")) {
        const int n = k.mid(2, 2).toInt();
        while (e.Formas.size() < n) e.Formas << QString();
        // Slots count from one. Naming slot 5 in a list of two first fills 3 and 4 with empty
        // names.
        e.Formas[n - 1] = QString::fromLatin1(k.mid(4, 15)).trimmed();
        return {};
    }
    if (k.startsWith("09")) {
        const int n = k.mid(2, 2).toInt();
        while (e.CNFs.size() < n) e.CNFs << QString();
        e.CNFs[n - 1] = QString::fromLatin1(k.mid(5, 15)).trimmed();
        return {};
    }
    return {};
}

} // namespace tavoren::test
