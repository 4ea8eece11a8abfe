/*
 * Extrair cuts one frame from the received bytes and keeps its sequence and letter; Responder then
 * runs the command on the shared TEstadoImpressoraSimulada, and Dados frames a reading with that
 * kept sequence, so Extrair has to run first. dados serves both kinds of command: readings leave
 * ehDado true and return their text, the others set it false and are acknowledged whatever came of
 * them. A refusal stays in Erro until the status command reads it. Moldar spoils an answer already
 * framed, by the offsets Dados lays down.
 */
#include "DataRegisSimulada.h"

#include "tests/support/CamposSimulados.h"

#include <cmath>

namespace tavoren::test {

using namespace campos;

namespace {

// `Valor` put at position `Pos` (from 1) of a text of blanks of `Tamanho`.

} // namespace

QByteArray TProtocoloDataRegisSimulado::Familia() const
{
    const QByteArray f = Versao.right(2);
    return f == "06" ? QByteArray("05") : f;
}

QByteArray TProtocoloDataRegisSimulado::Dados(char Letra, const QByteArray& d, int Sequencia)
{
    // Blocks of up to 255 bytes, each with the sum of its letter, length and data.
    QByteArray r("\x08\r", 2);
    // The first pass runs even for empty data, so an empty reading still goes out as one block of
    // length 0; 600 bytes go as 255, 255 and 90.
    for (qsizetype de = 0; de == 0 || de < d.size(); de += 255) {
        const QByteArray bloco = d.mid(de, 255);
        // The sequence stays out of the sum, which lets Moldar change it and leave the checksum
        // right.
        int soma = quint8(Letra) + int(bloco.size());
        for (char c : bloco)
            soma += quint8(c);
        if (de > 0)
            r += '\r';
        r += QByteArray(1, '\xfe') + char(Sequencia) + Letra + char(bloco.size()) + bloco + char(soma & 0xFF);
    }
    return r + "\x1a\r";
}

std::optional<QByteArray> TProtocoloDataRegisSimulado::Moldar(TFormaLixo Forma, const QByteArray& comando,
                                                                const QByteArray& Base, bool Feito, std::mt19937& g)
{
    if (Forma != TFormaLixo::QuadroErrado)
        return IProtocoloImpressoraSimulada::Moldar(Forma, comando, Base, Feito, g);
    // An ACK answer has no block to spoil. Counting the two leading bytes, the first block has its
    // sequence at 3, its length at 5, its data from 6 and its checksum right after them.
    if (!Base.startsWith(QByteArray("\x08\r\xfe", 3)) || Base.size() < 8)
        return std::nullopt;
    QByteArray r = Base;
    if (std::bernoulli_distribution(0.5)(g)) {
        // Never the same number: 7 becomes 8, 249 becomes 250, 250 becomes 1.
        r[3] = char(quint8(r[3]) % 250 + 1);  // the next sequence
    } else {
        const int n = quint8(r[5]);
        r[6 + n] = char(quint8(r[6 + n]) ^ 0x5A);
    }
    return r;
}

std::optional<IProtocoloImpressoraSimulada::Comando> TProtocoloDataRegisSimulado::Extrair(QByteArray& r)
{
    // Bytes ahead of a frame's FE, such as acknowledgements of the blocks, are dropped; without an
    // FE nothing is worth keeping.
    const int i = int(r.indexOf('\xfe'));
    if (i < 0) {
        r.clear();
        return std::nullopt;
    }
    r.remove(0, i);
    if (r.size() < 4)
        return std::nullopt;
    const int l = quint8(r[3]);
    // Five bytes go with the parameters: FE, sequence, letter, length and checksum. A frame not
    // whole yet stays in the buffer for the next call.
    if (r.size() < 5 + l)
        return std::nullopt;
    Comando c;
    c.quadro = r.left(5 + l);
    int soma = 0;
    // From the letter to the last parameter, so "d" without parameters has length 0 and sum 0x64.
    for (int k = 2; k < 4 + l; ++k)
        soma += quint8(r[k]);
    c.valido = (soma & 0xFF) == quint8(r[4 + l]);
    c.comando = r.mid(2, 1) + r.mid(4, l);
    m_sequencia = quint8(r[1]);
    m_letra = r[2];
    r.remove(0, 5 + l);
    return c;
}

std::vector<IProtocoloImpressoraSimulada::Trecho> TProtocoloDataRegisSimulado::Responder(const QByteArray& k,
                                                                                          TEstadoImpressoraSimulada& e)
{
    bool ehDado = false;
    const QByteArray d = dados(k, e, ehDado);
    if (ehDado)
        return {{Dados(k[0], d, m_sequencia), 0}};
    return {{"\x06\r", 0}};
}

QByteArray TProtocoloDataRegisSimulado::dados(const QByteArray& k, TEstadoImpressoraSimulada& e, bool& ehDado)
{
    const QByteArray f = Familia();
    const bool f34 = f == "03" || f == "04";
    const QDateTime agora = e.Agora();
    // Keeps the code for the next status and returns nothing. A later command that succeeds does
    // not reset it, so the status tells the last refusal since it was last read.
    auto erro = [&](char c) { Erro = c; return QByteArray(); };
    ehDado = true;
    if (k == "R") {
        char estado = 'L';
        switch (e.Estado) {
        case 'V': estado = 'V'; break;
        case 'P': estado = 'F'; break;
        case 'N': estado = 'I'; break;
        case 'R': estado = 'R'; break;
        case 'Z': estado = 'O'; break;
        case 'X': estado = 'A'; break;
        case 'B': estado = 'X'; break;
        default: break;
        }
        QByteArray r = QByteArray(1, estado) + (e.PoucoPapel ? 'N' : 'S') + " N " + Erro;
        Erro = 'K';
        return r;
    }
    if (k == "PS" || k == "PA") {
        // Each of the two belongs to one family; elsewhere it is refused, and ehDado turns false
        // so that the refusal goes out as ACK and not as an empty block.
        if ((k == "PS" && f != "03") || (k == "PA" && f != "04")) {
            ehDado = false;
            return erro('I');
        }
        QByteArray r(180, ' ');
        por(r, 1, Versao);
        por(r, 7, NumECF);
        por(r, 14, txt(e.NumSerie, 6));
        por(r, 141, txt(e.CNPJ, 20));
        por(r, 161, txt(e.IE, 20));
        return r;
    }
    if (k == "l") {
        if (f34) {
            ehDado = false;
            return erro('I');
        }
        QByteArray r(240, ' ');
        por(r, 15, NumECF);
        por(r, 32, txt(e.NumSerie, 7));
        por(r, 39, Versao);
        por(r, 195, txt(e.CNPJ, 20));
        por(r, 214, txt(e.IE, 20));
        return r;
    }
    if (k == "d") {
        const QByteArray dia = agora.toString(QStringLiteral("dd/MM/yy")).toLatin1();
        const QByteArray hora = agora.toString(QStringLiteral("hh:mm")).toLatin1();
        // Here the Verao flag follows the time; in the other families it stands between date and
        // time, with no blank, and the grand total comes last.
        if (f34)
            return dia + ' ' + hora + (Verao ? 'V' : 'N') + num(e.COO, 6);
        return dia + (Verao ? 'V' : 'N') + hora + num(e.COO, 6) + cent(e.GrandeTotal, 16);
    }
    if (k == "C") {
        const double resto = e.Subtotal - e.TotalPago;
        return resto >= 0 ? "S" + cent(resto, 14) : "T" + cent(-resto, 14);
    }
    if (k == "o") {
        QByteArray r(50, '0');
        por(r, 1, num(e.CRO, 3));
        por(r, 4, num(e.CRZ, 4));
        por(r, 8, num(e.CCF, 6));
        por(r, 38, num(e.COO, 6));
        return r;
    }
    if (k == "V") {
        QByteArray r(140, '0');
        por(r, 33, cent(e.VendaBruta, 16));
        por(r, 49, cent(e.Totais["CANCELAMENTOS"], 14));
        por(r, 63, cent(e.Totais["ACRESCIMOS"], 14));
        por(r, 77, cent(e.Totais["DESCONTOS"], 14));
        return r;
    }
    if (k == "gSN") {
        QByteArray r(210, '0');
        por(r, 88, num(e.CRZ, 6));
        por(r, 94, num(e.COO, 6));
        por(r, 118, cent(e.GrandeTotal, 16));
        por(r, 150, cent(e.VendaBruta, 14));
        return r;
    }
    if (k == "Q") {
        QByteArray r = num(e.Aliquotas.split(u';').size() + 1, 2);
        // An entry is a two-character key, a letter and the rate: "01T18.5" becomes "T1850".
        // Rounding keeps a product that lands just under a whole number from losing a unit.
        for (const QString& a : e.Aliquotas.split(u';'))
            r += char(a[2].unicode()) + num(std::llround(a.mid(3).toDouble() * 100), 4);
        return r + "F0000";
    }
    if (k == "p") {
        QByteArray r;
        for (const QString& a : e.Aliquotas.split(u';'))
            r += char(a[2].unicode()) + num(std::llround(a.mid(3).toDouble() * 100), 4)
                 + cent(e.Totais[a.left(2)], 14);
        return r + "F0000" + cent(e.Totais["FF"], 14) + QByteArray(14, '0');
    }
    if (k == "L") {
        QByteArray r;
        for (const QString& fp : e.Formas)
            r += txt(fp, 14) + 'T' + cent(0, 14);
        return r;
    }
    if (k == "f") {
        QByteArray r;
        for (int i = 0; i < 32; ++i)
            r += i < e.Formas.size() ? num(i, 2) + txt(e.Formas[i], 14) + ' ' + cent(0, 14)
                                     : QByteArray(30, ' ');
        return r;
    }
    if (k == "q")
        return txt(QStringLiteral("VINCULADO"), 24);
    if (k == "W") {
        QByteArray r;
        for (const QString& c : e.CNFs)
            r += txt(c, 12) + cent(0, 14) + "0000";
        return r;
    }
    if (k == "m")
        return Unidades;
    if (k == "GSN")
        return QByteArray(229, ' ') + "\r\nLEITURA X\r\n";
    ehDado = false;
    // The commands that do something.
    const char c = k[0];
    // Has to be told apart before the sales, which also begin with 'A': quantity 1.000 and a code
    // from 90 up, 90 being the first name in CNFs.
    const bool naoFiscal = c == 'A' && k.size() == 60 && k.mid(37, 2).toInt() >= 90 && k.mid(39, 6) == "001000";
    if (naoFiscal) {
        if (e.Estado == 'L') {
            e.Estado = 'N';
            e.Subtotal = e.TotalPago = 0;
            ++e.COO;
            e.AbrirDocumentoMemoria('N');
        }
        if (e.Estado != 'N')
            return erro('N');
        const double v = k.mid(45, 9).toLongLong() / 100.0;
        e.Subtotal += v;
        e.DocumentoAbertoMemoria()->Itens.push_back({e.CNFs.value(k.mid(37, 2).toInt() - 90), v});
        return {};
    }
    if (c == 'A' || c == 'a' || c == 'v' || c == 'w') {
        if (e.Estado == 'L') {
            e.Estado = 'V';
            e.Subtotal = e.TotalPago = 0;
            e.Itens = 0;
            ++e.COO;
            ++e.CCF;
        }
        if (e.Estado != 'V')
            return erro('N');
        QByteArray r = k.mid(1);
        // The trailing bytes some variants carry are cut so that the last 19 are quantity (6),
        // price (9) and discount (4). "002000", "000000333" and "1000" under 'A' give 2.000, 3.33
        // and 10%: 6.66 less 0.67 is 5.99.
        if (c == 'a' || c == 'w')
            r.chop(1);
        if (f == "05")
            r.chop(2);
        const double desconto = r.right(4).toInt() / 10000.0;
        const double preco = r.mid(r.size() - 13, 9).toLongLong() / (c == 'a' || c == 'w' ? 1000.0 : 100.0);
        const double qtd = r.mid(r.size() - 19, 6).toLongLong() / 1000.0;
        // The small addend keeps a product that lands just under a cent from losing it when cut:
        // 1.15 * 100 is 114.99999999999999. With 0.335 at 1.99 the cut gives 0.66, the rounding
        // 0.67.
        double total = (Trunca ? std::floor(qtd * preco * 100 + 1e-6) : std::round(qtd * preco * 100)) / 100;
        total -= std::round(total * desconto * 100) / 100;
        ++e.Itens;
        e.Subtotal += total;
        e.VendaBruta += total;
        // The description lies between the 36 leading bytes and the 19 trailing ones, hence 55.
        e.MemorizarItem(QString::fromLatin1(r.mid(36, r.size() - 55)), qtd, total);
        return {};
    }
    if (c == 'b') {
        // The item's record names its number after the code: "code NNN description..."; one cancelled already is
        // not found.
        const QByteArray r = k.mid(1);
        const int n = r.mid(r.indexOf(' ') + 1, 3).toInt();
        if (e.Estado != 'V')
            return erro('N');
        const std::optional<double> v = e.CancelarItemMemoria(n);
        if (!v)
            return erro('b');
        e.Subtotal -= *v;
        e.Totais["CANCELAMENTOS"] += *v;
        return {};
    }
    if (c == 'S')
        return {};
    if (c == 'D' || c == 'c') {
        if (e.Estado != 'V' && e.Estado != 'P' && e.Estado != 'N')
            return erro('N');
        const QByteArray r = k.mid(3 + (f34 ? 18 : 0));
        if (c == 'c') {
            // The adjustment goes in before the payment is weighed: 10.00 less 1.00 with 9.00 paid
            // closes the coupon.
            const double ajuste = r.mid(14, 14).toLongLong() / 100.0;
            e.Subtotal += r.endsWith('A') ? ajuste : -ajuste;
        }
        const double v = r.left(14).toLongLong() / 100.0;
        e.TotalPago += v;
        // A non-fiscal receipt closes with its last payment as a document of its own.
        if (auto* d = e.Estado == 'N' ? e.DocumentoAbertoMemoria() : nullptr) {
            d->Pago += v;
            // Sums of doubles can fall short of the cent: 0.7 + 0.1 is below 0.8, and without the
            // margin the receipt would stay open.
            if (e.TotalPago + 0.001 >= e.Subtotal) {
                e.Estado = 'L';
                e.FecharDocumentoMemoria();
            }
            return {};
        }
        e.Estado = 'P';
        if (e.TotalPago + 0.001 >= e.Subtotal) {
            e.Estado = 'L';
            e.GrandeTotal += e.Subtotal;
            ++e.CuponsFechados;
            e.MemorizarCupom(e.Subtotal);
        }
        return {};
    }
    if (c == 'F') {
        if (e.Estado == 'R')
            return erro('N');
        // The last coupon's cancellation prints a document of its own.
        if (e.Estado == 'V' || e.Estado == 'P') {
            e.DescartarCupom();
        } else {
            e.CancelarUltimoCupom();
            ++e.COO;
        }
        e.Totais["CANCELAMENTOS"] += e.Subtotal;
        e.Estado = 'L';
        return {};
    }
    if (c == 'j' || c == 'J') {
        // The first opens the report or linked receipt, the others are its lines.
        if (e.Estado == 'L') {
            // The text of the opening command is not kept; the lines start with the next one.
            e.Estado = 'R';
            ++e.COO;
            e.AbrirDocumentoMemoria(c == 'j' ? 'G' : 'V');
        } else if (e.Estado == 'R') {
            const QString l = QString::fromLatin1(k.mid(f34 ? 1 : 3)).trimmed();
            e.Impresso << l;
            e.DocumentoAbertoMemoria()->Linhas << l;
        } else {
            return erro('N');
        }
        return {};
    }
    if (c == 'k' || c == 'K') {
        if (e.Estado != 'R')
            return erro('N');
        e.Estado = 'L';
        e.FecharDocumentoMemoria();
        return {};
    }
    // Another length falls through to the list near the end, which acknowledges and records
    // nothing.
    if ((k.startsWith("IN") && k.size() == 14) || (k.startsWith("iN") && k.size() == 10)) {
        // The fiscal memory's reading printed: a document of its own.
        e.MemorizarLeituraMemoriaFiscal();
        return {};
    }
    // The reading "GSN" has returned above already, so it does not take a COO.
    if (k.startsWith("G")) {
        ++e.COO;
        e.Estado = 'L';
        return {};
    }
    if (k.startsWith("H")) {
        ++e.CRZ;
        ++e.COO;
        e.Estado = 'L';
        e.MemorizarReducaoZ();
        return {};
    }
    if (k == "TD" || k == "TA") {
        Verao = k == "TA";
        return {};
    }
    if (k.startsWith("UA")) {
        e.Impresso << QStringLiteral("CHEQUE ") + QString::fromLatin1(k);
        return {};
    }
    if (k.startsWith("Z01") || k.startsWith("t01") || k.startsWith("e01") || k.startsWith("s01") || c == 'N' || c == 'O'
        || c == 'I' || c == 'i')
        return {};
    // An unknown command is acknowledged too; 'I' shows in the status that follows.
    return erro('I');
}

} // namespace tavoren::test
