/*
 * Plays the printer's side of a fiscal printer's serial dialogue: it cuts a command out of the
 * bytes received, applies it to a simulated state and builds the answer's bytes. Extrair finds the
 * end of a command and Responder passes it to one of three handlers, chosen by Familia, which
 * share the helpers for selling, cancelling, closing a coupon and closing the day. The printer's
 * state lives in the TEstadoImpressoraSimulada given to each call, while the payment so far, the
 * discounts and the kind of the open document are kept in the protocol object. Estado steers what
 * is accepted: 'L' is idle, 'V' a coupon being sold, 'P' its payment, 'N' a non-fiscal document
 * and 'R' a report or linked receipt.
 */
#include "DarumaSimulada.h"

#include <algorithm>
#include <cmath>

namespace tavoren::test {

namespace {

constexpr char CR = 13, ESC = 27, FS = 28, GS = 29;
// The byte 0xFF that ends texts and fills empty slots, not the form feed of ASCII. The cast keeps
// it a char, so that it compares equal to bytes of a QByteArray where char is signed.
const char FF = char(0xFF);

// Gives exactly `largura` digits for a non-negative number: zeros on the left when it is short,
// the lowest digits when it is long, so n(123456, 4) is "3456". Answers are read by position, so a
// field must not grow.
QByteArray n(qint64 v, int largura) { return QByteArray::number(v).rightJustified(largura, '0').right(largura); }
// Rounds instead of truncating, because 0.29 * 100 is slightly under 29 in a double and would come
// out as 28.
qint64 cent(double v) { return std::llround(v * 100); }
// Cuts a longer text as well as padding a shorter one, so that the fields after it stay in their
// columns.
QByteArray txt(const QString& t, int largura) { return t.toLatin1().leftJustified(largura, ' ', true); }

// One tax rate of the state's text. Its two-character index is also the key of its running total
// in Totais.
struct Aliquota {
    QString indice;
    bool iss;
    double valor;
};

// Reads entries separated by ';': two characters of index, a letter ('S' marks ISS) and the rate
// with a decimal point. "01T18.00" gives index "01", not ISS, 18.0. The letter is read by index,
// so an entry needs at least three characters.
QList<Aliquota> aliquotas(const TEstadoImpressoraSimulada& e)
{
    QList<Aliquota> r;
    for (const QString& a : e.Aliquotas.split(u';', Qt::SkipEmptyParts))
        r.push_back({a.left(2), a[2] == u'S', a.mid(3).toDouble()});
    return r;
}

// The table of names the registers 126 to 128 give: 20 entries of 15 characters, FF where none.
QByteArray nomes(const QStringList& l)
{
    QByteArray r;
    // Writes the 20 slots whatever the list holds, so the table has 300 bytes and names beyond the
    // twentieth are left out.
    for (int i = 0; i < 20; ++i)
        r += i < l.size() ? txt(l[i], 15) : QByteArray(15, FF);
    return r;
}

int operandoInt(const QByteArray& c, int de, int largura) { return c.mid(de, largura).toInt(); }

} // namespace

// Frames a command as it travels, the counterpart of Extrair. Commands that start with FS or with
// GS 06 end in a checksum, the XOR of their bytes; others end in CR. For FS 'F' 0xEA the checksum
// is 1C ^ 46 ^ EA = B0.
QByteArray TProtocoloDarumaSimulado::Quadro(const QByteArray& c)
{
    if (c.isEmpty())
        return {};
    if (c[0] != FS && !c.startsWith(QByteArray("\x1d\x06", 2)))
        return c + CR;
    char x = 0;
    for (char b : c)
        x = char(x ^ b);
    QByteArray q = c + x;
    // When the checksum of an FS command equals ESC, FS or GS, a NUL follows it; Extrair expects
    // that NUL before it takes the command as complete.
    if (c[0] == FS && (x == 0x1B || x == 0x1C || x == 0x1D))
        q += char(0);
    return q;
}

// The answer has fixed columns: ':', two digits of error, three of extended error, two of warning,
// a '0', the data and CR. Error 10 with extended 78 and no warning is ":10078000" before the CR.
QByteArray TProtocoloDarumaSimulado::RespostaMFD(int Erro, int Extendido, int Aviso, const QByteArray& Dados)
{
    return ':' + n(Erro, 2) + n(Extendido, 3) + n(Aviso, 2) + '0' + Dados + CR;
}

// A register's answer has no error fields: it repeats the command byte and the register's number
// in three digits, then gives the value.
QByteArray TProtocoloDarumaSimulado::RespostaRegistrador(int Registrador, const QByteArray& Valor)
{
    return ':' + QByteArray(1, char(0xC8)) + n(Registrador, 3) + Valor + CR;
}

// Makes the wrongly framed answer in this protocol's own way and leaves the other forms of garbage
// to the base class.
std::optional<QByteArray> TProtocoloDarumaSimulado::Moldar(TFormaLixo Forma, const QByteArray& comando,
                                                           const QByteArray& Base, bool Feito, std::mt19937& g)
{
    if (Forma != TFormaLixo::QuadroErrado)
        return IProtocoloImpressoraSimulada::Moldar(Forma, comando, Base, Feito, g);
    // An answer that is not ':' to CR with something between them cannot be spoiled this way, and
    // no value is returned.
    if (Base.size() < 3 || Base[0] != ':' || !Base.endsWith(CR))
        return std::nullopt;
    QByteArray r = Base;
    // The byte after ':' is replaced while the start, the length and the final CR stay, so the
    // answer still arrives as a whole with a wrong content.
    r[1] = 'x';
    return r;
}

// The names a new printer starts with. Their order matters, since the name tables and the older
// printers' lists are written in it.
void TProtocoloDarumaSimulado::Iniciar(TEstadoImpressoraSimulada& e)
{
    e.Formas = {QStringLiteral("DINHEIRO"), QStringLiteral("CARTAO")};
    e.CNFs = {QStringLiteral("SANGRIA"), QStringLiteral("SUPRIMENTO")};
    e.Relatorios = {QStringLiteral("GERAL")};
}

// Takes one complete command from the buffer and empties it. With an incomplete one it returns no
// value and leaves the bytes in place, so that the next call sees them together with what arrives
// later.
std::optional<IProtocoloImpressoraSimulada::Comando> TProtocoloDarumaSimulado::Extrair(QByteArray& recebido)
{
    if (recebido.isEmpty())
        return std::nullopt;
    const bool xorado = recebido[0] == FS || recebido.startsWith(QByteArray("\x1d\x06", 2));
    if (xorado) {
        // The command ends where a byte equals the XOR of all before it and nothing but its NUL follows.
        char x = 0;
        for (int i = 0; i < recebido.size(); ++i) {
            // x holds the XOR of the bytes before i. A byte in the middle of a command can equal
            // it by chance, which is why the match counts only when the buffer ends there. The
            // first two bytes are the command's prefix and cannot be its checksum.
            if (i >= 2 && recebido[i] == x) {
                const bool nul = recebido[0] == FS && (x == 0x1B || x == 0x1C || x == 0x1D);
                const int fim = i + 1 + (nul ? 1 : 0);
                // If the NUL has not arrived yet, fim is one past the buffer and the sizes differ,
                // so the command waits. That comparison comes first and keeps recebido[i + 1]
                // within the buffer.
                if (fim == recebido.size() && (!nul || recebido[i + 1] == 0)) {
                    // The handlers get the command without its checksum; the second member keeps
                    // the bytes as received.
                    Comando c{recebido.left(i), recebido.left(fim), true};
                    recebido.clear();
                    return c;
                }
            }
            x = char(x ^ recebido[i]);
        }
        return std::nullopt;
    }
    // Commands without a checksum are complete when the buffer ends in CR, which is removed before
    // they are handled.
    if (!recebido.endsWith(CR))
        return std::nullopt;
    Comando c{recebido.left(recebido.size() - 1), recebido, true};
    recebido.clear();
    return c;
}

std::vector<IProtocoloImpressoraSimulada::Trecho> TProtocoloDarumaSimulado::Responder(const QByteArray& c,
                                                                                    TEstadoImpressoraSimulada& e)
{
    QByteArray r;
    if (Familia == MFD)
        r = mfd(c, e);
    else if (Familia == FS2000)
        r = fs2000(c, e);
    else
        r = antiga(c, e);
    // A handler returns an empty answer for bytes that are no command of its family, and the
    // printer then stays silent.
    if (r.isEmpty())
        return {};
    // The answer goes out as one piece, together with the state's printing time.
    return {{r, e.ImpressaoMs}};
}

void TProtocoloDarumaSimulado::vender(TEstadoImpressoraSimulada& e, const QString& aliquota, double qtd, double preco,
                                      const QString& codigo)
{
    // The item is rounded to cents before it enters any sum: 3 at 1.333 is 3.999 and sells for
    // 4.00.
    const double v = std::round(qtd * preco * 100) / 100;
    e.Subtotal = std::round((e.Subtotal + v) * 100) / 100;
    e.Totais[aliquota] += v;
    e.MemorizarItem(aliquota, qtd, v, codigo);
    ++e.Itens;
    // Selling puts the state back to 'V', the state that cancelling an item requires.
    e.Estado = 'V';
}

// The item's value leaves the subtotal and its rate's total; the printer's item counter keeps counting.
bool TProtocoloDarumaSimulado::cancelarItem(TEstadoImpressoraSimulada& e, int numero, double& valor)
{
    // Items are numbered from 1 and can be cancelled while the coupon is being sold, not once its
    // payment has begun.
    if (e.Estado != 'V' || numero < 1 || numero > int(e.ItensCupom.size()))
        return false;
    TEstadoImpressoraSimulada::TItemMemoria& i = e.ItensCupom[size_t(numero - 1)];
    if (i.Cancelado)
        return false;
    valor = i.Valor;
    e.Subtotal = std::round((e.Subtotal - valor) * 100) / 100;
    e.Totais[i.Aliquota] -= valor;
    // The item stays in the list with a value of zero, so the numbers of the later items do not
    // shift and a second cancelling is refused.
    i.Cancelado = true;
    i.Valor = 0;
    return true;
}

// The older families' totalling (ESC, its byte, then '1' a discount or '3' an increase and its 12 digits of cents):
// the coupon in payment at its subtotal moved by them.
void TProtocoloDarumaSimulado::totalizar(TEstadoImpressoraSimulada& e, const QByteArray& c)
{
    // The amount is the twelve digits from the fourth byte on, in cents: "000000000150" is 1.50.
    const double d = c.mid(3, 12).toLongLong() / 100.0;
    e.Subtotal = std::round((e.Subtotal + (c.size() > 2 && c[2] == '3' ? d : -d)) * 100) / 100;
    e.Estado = 'P';
}

// Ends a paid coupon. The grand total and the day's gross sales grow here and not at the sale, so
// a coupon discarded while open does not touch them. The payment so far is copied to the state
// before it goes back to zero for the next document.
void TProtocoloDarumaSimulado::fechar(TEstadoImpressoraSimulada& e)
{
    e.TotalPago = pago;
    e.MemorizarCupom(e.Subtotal);
    e.GrandeTotal = std::round((e.GrandeTotal + e.Subtotal) * 100) / 100;
    e.VendaBruta += e.Subtotal;
    ++e.CuponsFechados;
    e.Estado = 'L';
    e.Itens = 0;
    pago = 0;
}

void TProtocoloDarumaSimulado::lerMemoriaFiscal(TEstadoImpressoraSimulada& e)
{
    e.MemorizarLeituraMemoriaFiscal();
}

void TProtocoloDarumaSimulado::reducaoZ(TEstadoImpressoraSimulada& e)
{
    // The counters step before the copies below are made, so the stored closing carries its own
    // numbers and not those of the document before it.
    ++e.CRZ;
    ++e.COO;
    // What register 140 gives back of this closing: the day's totals, the grand total at its end and at its start,
    // the counters.
    e.TotaisUltimaZ = e.Totais;
    e.TotaisUltimaZ[QStringLiteral("GT")] = e.GrandeTotal;
    // The grand total less what was sold since the last closing: with 1500.00 now and 300.00 sold
    // in the day, the day began at 1200.00.
    e.TotaisUltimaZ[QStringLiteral("GTINICIAL")] = e.GrandeTotal - e.VendaBruta;
    e.ContadoresUltimaZ = {{QStringLiteral("CRO"), e.CRO}, {QStringLiteral("CRZ"), e.CRZ},
                           {QStringLiteral("COO"), e.COO}, {QStringLiteral("CCF"), e.CCF}};
    e.MemorizarReducaoZ();
    // The day's totals go to zero only after they were copied and the closing was memorized;
    // cleared earlier, register 140 would give back zeros.
    e.Totais.clear();
    e.VendaBruta = 0;
    e.DataUltimaZ = e.Agora();
    e.Estado = 'L';
}

// Register 140: the last closing, in the detail-memory printers' layout (positions from 1); zeros before the first.
QByteArray TProtocoloDarumaSimulado::ultimaReducao(TEstadoImpressoraSimulada& e)
{
    // The text starts as zeros in its full length, so the positions not written below read as zero
    // and the ones written replace as many bytes as they bring.
    QByteArray t(1164, '0');
    if (!e.DataUltimaZ.isValid())
        return t;
    // Writes at a position counted from 1. The replacement has the length of what it replaces,
    // which keeps the later positions true.
    const auto por = [&t](int de, const QByteArray& v) { t.replace(de - 1, v.size(), v); };
    por(1, e.DataUltimaZ.date().toString(QStringLiteral("ddMMyyyy")).toLatin1());
    por(9, n(cent(e.TotaisUltimaZ[QStringLiteral("GT")]), 18));
    por(27, n(cent(e.TotaisUltimaZ[QStringLiteral("GTINICIAL")]), 18));
    const QList<Aliquota> als = aliquotas(e);
    // Up to 16 rates of 14 digits from position 129, so the third one starts at 129 + 28 = 157.
    // The totals are those of the closing, looked up by the index of the rates set now.
    for (int i = 0; i < 16 && i < als.size(); ++i)
        por(129 + 14 * i, n(cent(e.TotaisUltimaZ[als[i].indice]), 14));
    por(923, n(e.ContadoresUltimaZ[QStringLiteral("CRO")], 4));
    por(927, n(e.ContadoresUltimaZ[QStringLiteral("CRZ")], 4));
    por(935, n(e.ContadoresUltimaZ[QStringLiteral("COO")], 6));
    por(947, n(e.ContadoresUltimaZ[QStringLiteral("CCF")], 6));
    return t;
}

// Gives the value of one register as bare text; mfd adds the frame. Widths are fixed per register,
// numbers are padded with zeros and money is in cents. A number without a case gets eight zeros
// instead of an error.
QByteArray TProtocoloDarumaSimulado::registrador(int r, TEstadoImpressoraSimulada& e)
{
    const QList<Aliquota> als = aliquotas(e);
    switch (r) {
    case 1: return n(cent(e.GrandeTotal), 18);
    // The grand total at the start of the day, computed as the closing does for GTINICIAL.
    case 2: return n(cent(e.GrandeTotal - e.VendaBruta), 18);
    case 3: {
        QByteArray t;
        // Sixteen rates of 13 digits and then twelve more totals held at zero: 28 * 13 = 364
        // digits, however many rates exist.
        for (int i = 0; i < 16; ++i)
            t += n(i < als.size() ? cent(e.Totais[als[i].indice]) : 0, 13);
        for (int i = 0; i < 12; ++i)
            t += n(0, 13);
        return t;
    }
    case 7: return n(0, 13);
    case 11: return n(cent(descontoItens), 13);
    case 12: case 13: case 14: case 15: case 16: case 17: case 18: case 19: return n(0, 13);
    case 23: return n(e.CRO, 4);
    case 24: return n(e.CRZ, 4);
    case 25: return n(9999 - e.CRZ, 4);
    case 26: return n(e.COO, 6);
    case 27: return n(e.COO, 6);
    case 28: return n(e.Contadores[QStringLiteral("GNF")], 6);
    case 33: return n(e.Contadores[QStringLiteral("GRG")], 6);
    case 45: return n(e.Contadores[QStringLiteral("CDC")], 6);
    case 39: return n(0, 6);
    case 30: return n(e.CCF, 6);
    case 44: return n(0, 80);
    // Tells whether there has been movement: a coupon open now, or at least one counted as closed.
    case 46: return e.Estado == 'V' || e.Estado == 'P' || e.CuponsFechados > 0 ? "1" : "0";
    case 47: return n(cent(e.Subtotal), 13);
    case 48: return n(cent(pago), 13);
    case 50:
        // The COO of the coupon open, else of the last one closed.
        return n(e.Estado == 'V' || e.Estado == 'P' || e.CuponsMemoria.empty() ? e.COO : e.CuponsMemoria.back().COO, 6);
    case 56:
        // The kind of document open: "1" a coupon, "2" a non-fiscal document, "3" a linked
        // receipt, "4" another report, "0" none. Linked receipts and reports share the state 'R',
        // so `documento` tells them apart.
        return e.Estado == 'V' || e.Estado == 'P' ? "1" : e.Estado == 'N' ? "2" : e.Estado == 'R' ? (documento == 'V' ? "3" : "4") : "0";
    // "2" once the document has been totalled and takes payments. A coupon shows it by its state
    // 'P'; a non-fiscal document stays in 'N' and needs the separate flag.
    case 57: return e.Estado == 'P' || (e.Estado == 'N' && naoFiscalTotalizado) ? "2" : "1";
    case 58: return n(e.Itens, 3);
    case 66: return e.Agora().toString(QStringLiteral("ddMMyyyyhhmmss")).toLatin1();
    // The day of the movement when the state sets one, else the day of the simulated clock.
    case 70: return (e.DataMovimento.isValid() ? e.DataMovimento : e.Agora().date()).toString(QStringLiteral("ddMMyyyy")).toLatin1();
    case 77: case 78: return e.NumSerie.toLatin1();
    case 81: return "FS700L";
    case 82: return CodigoModelo;
    case 83: return Versao;
    case 85: return "01012026080000";
    case 90: return e.CNPJ.toLatin1();
    case 91: return e.IE.toLatin1();
    case 92: return QByteArray(25, ' ');
    case 94: return "01";
    case 107: return "001";
    case 108: return "0";
    case 109: return "1";
    case 113: return "1";
    case 125: {
        QByteArray t;
        // Five bytes a slot: '1' for ISS or '0', then the rate in hundredths. A rate of 18% that
        // is not ISS is "01800"; a free slot has four bytes of 0xFF in place of the digits.
        for (int i = 0; i < 16; ++i)
            t += i < als.size() ? QByteArray(als[i].iss ? "1" : "0") + n(cent(als[i].valor), 4) : QByteArray("0") + QByteArray(4, FF);
        return t;
    }
    case 126: return nomes(e.Formas);
    case 127: return nomes(e.CNFs);
    case 128: return nomes(e.Relatorios);
    case 129: return "001";
    case 131: case 132: return "TAVOREN";
    // The digits that say how many decimals quantities and prices have; the sale command reads its
    // numbers by this same text, so both sides agree.
    case 139: return Decimais;
    case 140: return ultimaReducao(e);
    case 154: return (e.DataUltimaZ.isValid() ? e.DataUltimaZ : e.Agora()).toString(QStringLiteral("ddMMyyyyhhmmss")).toLatin1();
    default: return QByteArray(8, '0');
    }
}

QByteArray TProtocoloDarumaSimulado::mfd(const QByteArray& c, TEstadoImpressoraSimulada& e)
{
    if (c.startsWith(QByteArray("\x1d\x06", 2))) {
        // The two states set different bits of one hexadecimal digit: 'B' gives 8, 'Z' gives 4 and
        // the others give 0.
        const int h = (e.Estado == 'B' ? 8 : 0) | (e.Estado == 'Z' ? 4 : 0);
        return ":000" + QByteArray::number(h, 16).toUpper() + "00" + CR;
    }
    if (c.startsWith(GS))
        return RespostaMFD(0, 0, 0);
    // The older printers' commands get an answer of no meaning, as the newer printers give.
    if (c.size() < 2 || c[0] != FS)
        return ":0000000000" + QByteArray(1, CR);
    const char grupo = c[1];
    // The byte is made unsigned because the operations lie above 0x7F; as a signed char it would
    // be negative and match no case below.
    const quint8 op = quint8(c.size() > 2 ? c[2] : 0);
    // Reads a register: its number is in the three digits after the operation and is repeated in
    // the answer.
    if (grupo == 'R' && op == 0xC8) {
        const int reg = c.mid(3, 3).toInt();
        return RespostaRegistrador(reg, registrador(reg, e));
    }
    if (grupo == 'R' && op == 0xC9) {
        const QByteArray tabela = c.mid(3, 3);
        // Table "024" answers with text instead of a total, with a line break, an ESC sequence and
        // the ending 0xFF inside it, so a reader has to cope with control bytes in the data.
        if (tabela == "024")
            return ':' + QByteArray(1, char(0xC9)) + "024" + "MFD LINHA 1\r\nMFD " + QByteArray(1, ESC) + "W1LINHA 2" + FF + CR;
        const int i = c.mid(6, 2).toInt();
        // The key is the one under which the totals were stored: slot 1 of table "009" is "FP01",
        // the payments' total, and of another table "CNF01", the non-fiscal items' total.
        const QByteArray chave = tabela == "009" ? "FP" + n(i, 2) : "CNF" + n(i, 2);
        return ':' + QByteArray(1, char(0xC9)) + tabela + n(cent(e.Totais[QString::fromLatin1(chave)]), 13) + CR;
    }
    const bool cupomAberto = e.Estado == 'V' || e.Estado == 'P';
    const bool semPapel = e.SemPapel;
    // Low paper is a warning that travels with successful answers as well, whereas a lack of paper
    // refuses the sale.
    const int aviso = e.PoucoPapel ? 1 : 0;
    if (grupo == 'F') {
        switch (op) {
        // Opens a coupon, and refuses when one is open. Both counters step before the answer,
        // which carries the new numbers in six digits each.
        case 0xC8:
            if (cupomAberto)
                return RespostaMFD(10, 78, aviso);
            ++e.COO;
            ++e.CCF;
            e.Estado = 'V';
            e.Subtotal = 0;
            e.Itens = 0;
            pago = 0;
            descontoItens = 0;
            return RespostaMFD(0, 0, aviso, n(e.COO, 6) + n(e.CCF, 6));
        case 0xC9:
        case 0xCF: {
            if (!cupomAberto)
                return RespostaMFD(11, 79, aviso);
            if (semPapel)
                return RespostaMFD(50, 72, 0);
            const QString aliquota = QString::fromLatin1(c.mid(3, 2));
            // The first digit of Decimais is for quantities and the second for prices. With "32",
            // the quantity "0001500" is 1.5 and the price "00000250" is 2.50, an item of 3.75.
            const int dq = Decimais.left(1).toInt(), dp = Decimais.mid(1, 1).toInt();
            const double qtd = c.mid(5, 7).toLongLong() / std::pow(10, dq);
            const double preco = c.mid(12, 8).toLongLong() / std::pow(10, dp);
            // The newer models' sale carries the product's code after the discount and the description's size.
            vender(e, aliquota, qtd, preco, op == 0xCF ? QString::fromLatin1(c.mid(34, 14)) : QString());
            e.Impresso << QString::fromLatin1(c.mid(c.indexOf(FF) >= 0 ? 0 : 0));
            // vender has already counted the item, so the answer gives this item's own number,
            // then its value in eleven digits of cents.
            return RespostaMFD(0, 0, aviso, n(e.Itens, 3) + '0' + n(cent(qtd * preco), 11));
        }
        case 0xCB: {
            if (!cupomAberto)
                return RespostaMFD(11, 79, aviso);
            const int numero = c.mid(3, 3).toInt();
            double valor = 0;
            if (!cancelarItem(e, numero, valor))
                return RespostaMFD(1, 80, aviso);
            return RespostaMFD(0, 0, aviso, n(numero, 3) + n(cent(valor), 11));
        }
        case 0xCC: {
            // Part of an item's quantity cancelled, at the item's unit value.
            if (!cupomAberto)
                return RespostaMFD(11, 79, aviso);
            const int numero = c.mid(3, 3).toInt();
            const double qtd = c.mid(6, 7).toLongLong() / std::pow(10, Decimais.left(1).toInt());
            if (e.Estado != 'V' || numero < 1 || numero > int(e.ItensCupom.size()))
                return RespostaMFD(1, 80, aviso);
            TEstadoImpressoraSimulada::TItemMemoria& i = e.ItensCupom[size_t(numero - 1)];
            // The quantity must be less than what remains of the item; to cancel the whole item
            // there is the operation 0xCB.
            if (i.Cancelado || qtd <= 0 || qtd >= i.Quantidade)
                return RespostaMFD(1, 80, aviso);
            // The unit value comes from what remains of the item: with 3 units worth 10.00,
            // cancelling one takes 10.00 / 3 = 3.33 and leaves 2 units worth 6.67. The item is
            // reduced in place, so a further partial cancelling starts from the new figures.
            const double valor = std::round(i.Valor / i.Quantidade * qtd * 100) / 100;
            i.Quantidade -= qtd;
            i.Valor = std::round((i.Valor - valor) * 100) / 100;
            e.Subtotal = std::round((e.Subtotal - valor) * 100) / 100;
            e.Totais[i.Aliquota] -= valor;
            return RespostaMFD(0, 0, aviso, n(cent(valor), 11));
        }
        case 0xCA: {
            // The type decides both sign and unit: '0' and '1' take off, '2' and '3' add; '1' and
            // '3' carry eleven digits of cents, '0' and '2' four digits of a percentage with two
            // decimals.
            const char tipo = c[6];
            const qint64 v = tipo == '1' || tipo == '3' ? c.mid(7, 11).toLongLong() : 0;
            const double d = (tipo == '0' || tipo == '2') ? std::round(e.Subtotal * c.mid(7, 4).toLongLong()) / 10000.0
                                                          : v / 100.0;
            e.Subtotal = std::round((e.Subtotal + ((tipo == '0' || tipo == '1') ? -d : d)) * 100) / 100;
            if (tipo == '0' || tipo == '1')
                descontoItens += d;
            // The memory gets a positive value for a discount and a negative one for an increase,
            // the sign that the operation 0xCD counts on when it gives the value back.
            e.DescontarItemMemoria(c.mid(3, 3).toInt(), (tipo == '0' || tipo == '1') ? d : -d);
            return RespostaMFD(0, 0, aviso);
        }
        case 0xCD: {
            // An item's discount given back.
            const int numero = c.mid(3, 3).toInt();
            const std::optional<double> d = e.Estado == 'V' ? e.CancelarDescontoItemMemoria(numero) : std::nullopt;
            if (!d)
                return RespostaMFD(1, 80, aviso);
            e.Subtotal = std::round((e.Subtotal + *d) * 100) / 100;
            // descontoItens adds up discounts and no increases, so giving back an increase, which
            // is negative here, must leave it unchanged.
            descontoItens -= std::max(*d, 0.0);
            return RespostaMFD(0, 0, aviso);
        }
        case 0xD0: {
            // The totalling's discount or increase given back.
            if (e.Estado != 'P' || std::abs(descontoSubtotal) < 0.005)
                return RespostaMFD(1, 80, aviso);
            e.Subtotal = std::round((e.Subtotal + descontoSubtotal) * 100) / 100;
            descontoSubtotal = 0;
            return RespostaMFD(0, 0, aviso);
        }
        case 0xE4: {
            // A payment's form changed after the closing: the value leaves one form's total for the other's.
            const double v = c.mid(7, 12).toLongLong() / 100.0;
            const QString de = QStringLiteral("FP") + QString::fromLatin1(c.mid(3, 2));
            const QString para = QStringLiteral("FP") + QString::fromLatin1(c.mid(5, 2));
            // Possible only between documents, and only for a value the first form has received.
            // The 0.001 absorbs the rounding of doubles so that moving the exact total is
            // accepted.
            if (e.Estado != 'L' || e.Totais[de] + 0.001 < v)
                return RespostaMFD(1, 80, aviso);
            e.Totais[de] = std::round((e.Totais[de] - v) * 100) / 100;
            e.Totais[para] = std::round((e.Totais[para] + v) * 100) / 100;
            return RespostaMFD(0, 0, aviso);
        }
        case 0xCE: {
            const double d = c.mid(4, 12).toLongLong() / 100.0;
            e.Subtotal = std::round((e.Subtotal + (c[3] == '3' ? d : -d)) * 100) / 100;
            // Kept as what must be added to undo it, so 0xD0 needs no case of its own: an increase
            // of 5.00 on 100.00 gives a subtotal of 105.00 and a stored -5.00, and adding that
            // returns to 100.00.
            descontoSubtotal = c[3] == '3' ? -d : d;
            e.Estado = 'P';
            return RespostaMFD(0, 0, aviso, n(cent(e.Subtotal), 12));
        }
        case 0xD1: {
            const QString forma = QString::fromLatin1(c.mid(3, 2));
            const double v = c.mid(5, 12).toLongLong() / 100.0;
            // Payments add up over several commands; the coupon is closed by 0xD2 and not by
            // reaching its total.
            pago = std::round((pago + v) * 100) / 100;
            e.TotalPago = pago;
            e.Totais[QStringLiteral("FP") + forma] += v;
            e.Estado = 'P';
            const double saldo = std::round((e.Subtotal - pago) * 100) / 100;
            // The sign tells what the balance is: '+' is still owed (or zero) and '-' is change.
            // For a coupon of 10.00 paid with 15.00 the data is "-000000000500".
            return RespostaMFD(0, 0, aviso, QByteArray(saldo >= 0 ? "+" : "-") + n(cent(std::abs(saldo)), 12));
        }
        case 0xD2: {
            // Closing needs the payment phase and a payment that covers the subtotal, with a
            // tolerance for rounding.
            if (e.Estado != 'P' || pago + 0.001 < e.Subtotal)
                return RespostaMFD(39, 0, aviso);
            const double total = e.Subtotal;
            fechar(e);
            e.Impresso << QString::fromLatin1(c.mid(4));
            return RespostaMFD(0, 0, aviso, n(e.COO, 6) + n(cent(total), 12));
        }
        case 0xD3: {
            // The value answered is that of the coupon still open; when the last closed one is
            // cancelled it is zero. It is read before the subtotal is cleared below.
            const double v = e.Estado == 'V' || e.Estado == 'P' ? e.Subtotal : 0;
            // An open coupon is discarded, otherwise the last one closed is cancelled. In both
            // cases the cancelling takes a COO of its own.
            if (cupomAberto)
                e.DescartarCupom();
            else
                e.CancelarUltimoCupom();
            if (!cupomAberto)
                e.GrandeTotal = std::round((e.GrandeTotal) * 100) / 100;
            ++e.COO;
            e.Estado = 'L';
            e.Subtotal = 0;
            e.Itens = 0;
            pago = 0;
            e.Contadores[QStringLiteral("CANCELADOS")] += 1;
            return RespostaMFD(0, 0, aviso, n(e.COO, 6) + n(e.CCF, 6) + n(cent(v), 12));
        }
        case 0xD4:
            if (e.Estado != 'L')
                return RespostaMFD(10, 78, aviso);
            ++e.COO;
            e.Estado = 'R';
            // Marks the open 'R' document as a linked receipt, which register 56 reports as "3".
            documento = 'V';
            ++e.Contadores[QStringLiteral("CDC")];
            ++e.Contadores[QStringLiteral("GNF")];
            e.AbrirDocumentoMemoria('V');
            return RespostaMFD(0, 0, aviso);
        case 0xD5:
        case 0xE7: {
            e.Impresso << QString::fromLatin1(c.mid(3));
            // Printed text may end in 0xFF as its terminator; it is removed so that the remembered
            // line holds just the text. The list Impresso keeps the bytes with it.
            QByteArray texto = c.mid(3);
            if (texto.endsWith(FF))
                texto.chop(1);
            // Lines are remembered only for a document in state 'R' that the memory has open;
            // otherwise the command is still accepted.
            if (auto* d = e.Estado == 'R' ? e.DocumentoAbertoMemoria() : nullptr)
                d->Linhas << QString::fromLatin1(texto);
            return RespostaMFD(0, 0, aviso);
        }
        case 0xE2:
            // A non-fiscal document closes once its payments cover its items. Its memory is closed
            // here, and since the state is still 'N' in the shared ending below, the test for 'R'
            // there does not close it again.
            if (e.Estado == 'N') {
                if (pago + 0.001 < e.Subtotal)
                    return RespostaMFD(39, 0, aviso);
                e.FecharDocumentoMemoria();
                pago = 0;
            }
            [[fallthrough]];
        case 0xD6:
        case 0xE8:
            if (e.Estado == 'R')
                e.FecharDocumentoMemoria();
            e.Estado = 'L';
            documento = 0;
            return RespostaMFD(0, 0, aviso);
        case 0xE6:
            ++e.COO;
            e.Estado = 'R';
            documento = 'G';
            ++e.Contadores[QStringLiteral("GRG")];
            ++e.Contadores[QStringLiteral("GNF")];
            e.AbrirDocumentoMemoria('G');
            return RespostaMFD(0, 0, aviso);
        // Starts a non-fiscal document. The order then is: items (0xDC), totalling (0xDF),
        // payments (0xE1), closing (0xE2). naoFiscalTotalizado separates the items from the
        // payments, since both happen in state 'N'.
        case 0xDB:
            if (e.Estado != 'L')
                return RespostaMFD(10, 78, aviso);
            ++e.COO;
            e.Estado = 'N';
            e.Subtotal = 0;
            pago = 0;
            naoFiscalTotalizado = false;
            ++e.Contadores[QStringLiteral("GNF")];
            e.AbrirDocumentoMemoria('N');
            return RespostaMFD(0, 0, aviso);
        case 0xDC: {
            if (e.Estado != 'N' || naoFiscalTotalizado)
                return RespostaMFD(11, 79, aviso);
            const double v = c.mid(5, 11).toLongLong() / 100.0;
            e.Subtotal = std::round((e.Subtotal + v) * 100) / 100;
            e.Totais[QStringLiteral("CNF") + QString::fromLatin1(c.mid(3, 2))] += v;
            // The pointer is used without a null test: it rests on 0xDB having opened the document
            // in the memory when it set the state to 'N'.
            e.DocumentoAbertoMemoria()->Itens.push_back({QString::fromLatin1(c.mid(3, 2)), v});
            return RespostaMFD(0, 0, aviso);
        }
        case 0xDF:
            if (e.Estado != 'N' || naoFiscalTotalizado)
                return RespostaMFD(11, 79, aviso);
            naoFiscalTotalizado = true;
            return RespostaMFD(0, 0, aviso, n(cent(e.Subtotal), 12));
        case 0xE1: {
            if (e.Estado != 'N' || !naoFiscalTotalizado)
                return RespostaMFD(11, 79, aviso);
            const double v = c.mid(5, 12).toLongLong() / 100.0;
            pago = std::round((pago + v) * 100) / 100;
            e.Totais[QStringLiteral("FP") + QString::fromLatin1(c.mid(3, 2))] += v;
            e.DocumentoAbertoMemoria()->Pago += v;
            return RespostaMFD(0, 0, aviso);
        }
        case 0xE5:
            if (e.Estado != 'N')
                return RespostaMFD(11, 79, aviso);
            e.FecharDocumentoMemoria(true);
            e.Estado = 'L';
            pago = 0;
            return RespostaMFD(0, 0, aviso);
        case 0xE3:
        case 0xEC: {
            // The withdrawal and the supply: a document of their own, printed whole.
            if (e.Estado != 'L')
                return RespostaMFD(10, 78, aviso);
            const double v = c.mid(3, 11).toLongLong() / 100.0;
            const QString item = op == 0xE3 ? QStringLiteral("SANGRIA") : QStringLiteral("SUPRIMENTO");
            ++e.COO;
            ++e.Contadores[QStringLiteral("GNF")];
            // The total is kept under the document's name, apart from the "CNF" totals of the
            // numbered non-fiscal items.
            e.Totais[item] += v;
            e.AbrirDocumentoMemoria('N');
            e.DocumentoAbertoMemoria()->Itens.push_back({item, v});
            e.DocumentoAbertoMemoria()->Pago = v;
            // Opened, paid and closed within one command, so the state stays 'L' and nothing is
            // left open for the next one.
            e.FecharDocumentoMemoria();
            return RespostaMFD(0, 0, aviso);
        }
        case 0xEA:
            // The day cannot be closed with a coupon open, as reducaoZ clears the totals that the
            // coupon's items have already entered.
            if (cupomAberto)
                return RespostaMFD(10, 78, aviso);
            reducaoZ(e);
            return RespostaMFD(0, 0, aviso);
        case 0xEB:
            ++e.COO;
            // With '1' the reading comes back as data in the answer, with control bytes in it;
            // otherwise it counts as printed and the answer is a plain acknowledgement.
            if (c.size() > 3 && c[3] == '1')
                return RespostaMFD(0, 0, 0, "LEITURA X\r\n" + QByteArray(1, ESC) + "G1TOTAL" + FF) ;
            return RespostaMFD(0, 0, aviso);
        case 0xE9:
            // The fiscal memory's reading printed ('2', '3'): a document of its own.
            if (c.size() > 3 && (c[3] == '2' || c[3] == '3'))
                lerMemoriaFiscal(e);
            return RespostaMFD(0, 0, aviso);
        case 0xDA: {
            // A linked receipt closed reversed, once: a document of its own (outside the memory of documents),
            // closed as a linked receipt is.
            const int coo = c.mid(3, 6).toInt();
            // The receipt is looked for by its COO among the closed documents of type 'V', so a
            // receipt still open or a number of another document is refused.
            const auto vinculado = std::find_if(e.DocumentosMemoria.begin(), e.DocumentosMemoria.end(), [coo](const auto& d) {
                return d.Tipo == 'V' && d.COO == coo && !d.Aberto;
            });
            if (e.Estado != 'L' || vinculado == e.DocumentosMemoria.end() || estornados.contains(coo))
                return RespostaMFD(1, 80, aviso);
            // Remembering the COO makes a second reversal of the same receipt fail.
            estornados.insert(coo);
            ++e.COO;
            ++e.Contadores[QStringLiteral("ESTORNOS CCD")];
            e.Estado = 'R';
            documento = 'V';
            return RespostaMFD(0, 0, aviso);
        }
        case 0xD8:
        case 0xD9:
            // A linked receipt's second copy and its reprint.
            ++e.Contadores[op == 0xD8 ? QStringLiteral("SEGUNDAS VIAS CCD") : QStringLiteral("REIMPRESSOES CCD")];
            return RespostaMFD(0, 0, aviso);
        default:
            // An operation without a case is accepted with no effect on the state.
            return RespostaMFD(0, 0, aviso);
        }
    }
    return RespostaMFD(0, 0, aviso);
}

// ---- the older printers ----------------------------------------------------------------------------------------

QByteArray TProtocoloDarumaSimulado::antiga(const QByteArray& c, TEstadoImpressoraSimulada& e)
{
    if (c.startsWith(QByteArray(1, GS) + FF))
        return ":0000040000" + QByteArray(1, CR);
    if (c.isEmpty() || c[0] != ESC)
        return {};
    // Commands here are ESC and one operation byte, so their data starts at the third byte. The
    // byte is unsigned for the same reason as in mfd.
    const quint8 op = quint8(c.size() > 1 ? c[1] : 0);
    const bool cupom = e.Estado == 'V' || e.Estado == 'P';
    switch (op) {
    case 0xC3: return ":10043" + QByteArray(1, CR);
    case 0xEF: {
        const char estado = e.Estado == 'V' || e.Estado == 'P' ? '1' : e.Estado == 'R' ? '0' : '2';
        // When idle the answer gives the number of the next document; with a document open it
        // gives that document's own.
        const int coo = estado == '2' ? e.COO + 1 : e.COO;
        QByteArray r = ':' + QByteArray(1, ESC) + char(0xEF) + "0001" + estado + n(coo, 6);
        // The part before is 14 bytes, and padding to 28 puts the subtotal at position 29 and the
        // grand total at 43, where they are read.
        r = r.leftJustified(28, '0');
        r += n(cent(e.Subtotal), 14) + n(cent(e.GrandeTotal), 18);
        return r + CR;
    }
    case 0xE7: {
        QByteArray r = ":0";
        for (const Aliquota& a : aliquotas(e)) {
            // The rate's index becomes a letter, "01" an 'A' and "03" a 'C'; ISS rates get the
            // small letter, 32 further on in ASCII. A rate of 18% at "01" reads "A1800".
            const char letra = char('A' + a.indice.toInt() - 1);
            r += char(a.iss ? letra + 32 : letra) + n(cent(a.valor), 4);
        }
        return r + CR;
    }
    case 0xEE: {
        // Fixed columns follow: 21 bytes of head, 16 non-fiscal names of 22 bytes, 16 payment
        // forms of 21 and then the same forms as 18 bytes with a flag, 'X' for the first and 'V'
        // for the others. Unused slots are filled to their width so that the later tables keep
        // their places.
        QByteArray r = QByteArray(":").leftJustified(21, '0');
        for (int i = 0; i < 16; ++i)
            r += i < e.CNFs.size() ? '+' + txt(e.CNFs[i], 21) : QByteArray(22, FF);
        for (int i = 0; i < 16; ++i)
            r += i < e.Formas.size() ? txt(e.Formas[i], 21) : QByteArray(21, FF);
        for (int i = 0; i < 16; ++i)
            r += i < e.Formas.size() ? QByteArray(i == 0 ? "X" : "V") + txt(e.Formas[i], 17)
                                     : 'X' + txt(QStringLiteral("Pagamento Tipo ") + QChar(u'A' + i), 17);
        return r + CR;
    }
    case 0xC8:
        if (cupom)
            return ":E10" + QByteArray(1, CR);
        ++e.COO;
        e.Estado = 'V';
        e.Subtotal = 0;
        pago = 0;
        return ":" + QByteArray(1, CR);
    case 0xE1:
    case 0xDF:
    case 0xD7: {
        if (!cupom)
            return ":E11" + QByteArray(1, CR);
        // Turns the rate's letter back into the index that the totals are kept by: 'A' gives "01"
        // and 'C' gives "03".
        const QString aliquota = QStringLiteral("%1").arg(c[3] - 'A' + 1, 2, 10, QLatin1Char('0'));
        // rate(2) code(13 or 16) discount(5) price quantity
        const int cod = op == 0xDF ? 13 : 16;
        const int precoLarg = op == 0xDF ? 10 : 9;
        const double div = op == 0xD7 ? 100 : 1000;
        // Where the quantity starts: after 4 bytes of prefix and rate, the code, five bytes of
        // discount and the price. That is 4+13+5+10 = 32 for 0xDF and 4+16+5+9 = 34 for the other
        // two.
        const int q0 = 4 + cod + 5 + precoLarg;
        const double preco = c.mid(4 + cod + 5, precoLarg).toLongLong() / div;
        const int ql = op == 0xE1 ? 6 : op == 0xDF ? 8 : 5;
        QByteArray qt = c.mid(q0, ql);
        const double qtd = op == 0xDF ? qt.toLongLong() / 1000.0 : QString::fromLatin1(qt).replace(u',', u'.').toDouble();
        vender(e, aliquota, qtd, preco);
        return ":" + QByteArray(1, CR);
    }
    case 0xCD: {
        double valor = 0;
        if (!cancelarItem(e, c.mid(2, 3).toInt(), valor))
            return ":E11" + QByteArray(1, CR);
        return ":" + QByteArray(1, CR);
    }
    case 0xF1:
        // Totalling is accepted once, from the selling state; it moves the coupon to 'P', from
        // which this command is refused.
        if (e.Estado != 'V')
            return ":E39" + QByteArray(1, CR);
        totalizar(e, c);
        return ":" + QByteArray(1, CR);
    case 0xF2: {
        // Payments add up until the coupon is closed. Unlike in the newer family, they are not
        // split by payment form.
        pago += c.mid(3, 12).toLongLong() / 100.0;
        e.Estado = 'P';
        return ":" + QByteArray(1, CR);
    }
    case 0xF3:
        if (e.Estado != 'P')
            return ":E39" + QByteArray(1, CR);
        fechar(e);
        return ":" + QByteArray(1, CR);
    case 0xCE:
        // An open coupon is thrown away and a closed one is cancelled, both under a new COO.
        if (e.Estado == 'V' || e.Estado == 'P')
            e.DescartarCupom();
        else
            e.CancelarUltimoCupom();
        ++e.COO;
        e.Estado = 'L';
        e.Subtotal = 0;
        return ":" + QByteArray(1, CR);
    case 0xCF:
        // The Leitura X: a document of its own.
        if (cupom)
            return ":E10" + QByteArray(1, CR);
        ++e.COO;
        return ":" + QByteArray(1, CR);
    case 0xF4: {
        // The registers (positions from 1): GNF 16-21, CRO 38-41, CRZ 42-45.
        QByteArray r(300, '0');
        r[0] = ':';
        r[1] = ESC;
        r[2] = char(0xF4);
        r.replace(15, 6, n(e.Contadores[QStringLiteral("GNF")], 6));
        r.replace(37, 4, n(e.CRO, 4));
        r.replace(41, 4, n(e.CRZ, 4));
        return r + CR;
    }
    case 0xD0:
        reducaoZ(e);
        return ":" + QByteArray(1, CR);
    case 0xD1:
        // The letter x, small or capital, is what makes this command a reading that the memory
        // records; with another one it is just acknowledged.
        if (c.size() > 2 && (c[2] == 'x' || c[2] == 'X'))
            lerMemoriaFiscal(e);
        return ":" + QByteArray(1, CR);
    case 0xE6: return ":" + e.Agora().toString(QStringLiteral("ddMMyyhhmmss")).toLatin1() + CR;
    default: return ":" + QByteArray(1, CR);
    }
}

// ---- the FS-2000 -----------------------------------------------------------------------------------------------

QByteArray TProtocoloDarumaSimulado::fs2000(const QByteArray& c, TEstadoImpressoraSimulada& e)
{
    if (c.startsWith(QByteArray(1, GS) + char(0x05)))
        return ":00021" + QByteArray(1, CR);
    if (c.startsWith(GS))
        return ":0000000000" + QByteArray(1, CR);
    if (c.isEmpty() || c[0] != ESC)
        return {};
    const quint8 op = quint8(c.size() > 1 ? c[1] : 0);
    const bool cupom = e.Estado == 'V' || e.Estado == 'P';
    // The plain acknowledgement of this family. Refusals have an 'E' and two digits instead, as
    // ":E10" when a coupon is already open.
    const QByteArray ok = ":000000" + QByteArray(1, CR);
    switch (op) {
    case 0xC3: return ":10004" + QByteArray(1, CR);
    case 0xEB: {
        // This family's digits for the state: '1' selling, '7' in payment, '2' a report, '0' the
        // rest. Selling and payment are told apart here, while the older printers give '1' for
        // both.
        const char estado = e.Estado == 'V' ? '1' : e.Estado == 'P' ? '7' : e.Estado == 'R' ? '2' : '0';
        QByteArray r = ":00000" + QByteArray(1, estado) + n(e.COO, 6) + n(e.Itens, 3);
        // Padding to 28 bytes puts the subtotal in positions 29 to 40 and the grand total right
        // after it.
        r = r.leftJustified(28, '0');
        return r + n(cent(e.Subtotal), 12) + n(cent(e.GrandeTotal), 18) + CR;
    }
    case 0xE7: {
        // The first slot is the exempt one, of no rate (its zeros keep the answer's error field clear).
        QByteArray r = ":00000N";
        // Each rate is four digits in hundredths and a letter, 'S' for ISS and 'T' for the others:
        // 18% is "1800T".
        for (const Aliquota& a : aliquotas(e))
            r += n(cent(a.valor), 4) + (a.iss ? 'S' : 'T');
        return r + "00" + CR;
    }
    case 0xEA: {
        QByteArray r = QByteArray(":").leftJustified(32, '0');
        for (int i = 0; i < 16; ++i)
            r += i < e.CNFs.size() ? '+' + txt(e.CNFs[i], 21) : QByteArray(22, FF);
        // The non-fiscal names end at 32 + 16 * 22 = 384, and zeros fill up to 720, where the
        // payment forms start. Without this the forms would be read from the wrong place.
        r = r.leftJustified(720, '0');
        for (int i = 0; i < 32; ++i)
            r += i < e.Formas.size() ? QByteArray(i == 0 ? "X" : "V") + txt(e.Formas[i], 21) : QByteArray(22, FF);
        return r + CR;
    }
    case 0xC8:
        if (cupom)
            return ":E10" + QByteArray(1, CR);
        ++e.COO;
        e.Estado = 'V';
        e.Subtotal = 0;
        e.Itens = 0;
        pago = 0;
        return ok;
    case 0xCA: {
        if (!cupom)
            return ":E11" + QByteArray(1, CR);
        const QString aliquota = QString::fromLatin1(c.mid(2, 2));
        // The price is the ten digits after the rate and 28 further bytes, the quantity the eight
        // after it, both in thousandths: "0000002500" and "00001500" are 1.5 at 2.50, which sells
        // for 3.75.
        const double preco = c.mid(4 + 18 + 10, 10).toLongLong() / 1000.0;
        const double qtd = c.mid(4 + 18 + 10 + 10, 8).toLongLong() / 1000.0;
        vender(e, aliquota, qtd, preco);
        return ok;
    }
    case 0xCC: {
        double valor = 0;
        if (!cancelarItem(e, c.mid(2, 3).toInt(), valor))
            return ":E11" + QByteArray(1, CR);
        return ok;
    }
    case 0xCE:
        if (e.Estado != 'V')
            return ":E39" + QByteArray(1, CR);
        totalizar(e, c);
        return ok;
    case 0xCF:
        // The amount starts one byte later than in the older printers' payment, at the fifth byte.
        pago += c.mid(4, 12).toLongLong() / 100.0;
        e.Estado = 'P';
        return ok;
    case 0xD1:
        if (e.Estado != 'P')
            return ":E39" + QByteArray(1, CR);
        fechar(e);
        return ok;
    case 0xD3:
        // The same choice as in the other families: discard the open coupon, else cancel the last
        // closed one, and count the cancelling as a document.
        if (e.Estado == 'V' || e.Estado == 'P')
            e.DescartarCupom();
        else
            e.CancelarUltimoCupom();
        ++e.COO;
        e.Estado = 'L';
        return ok;
    case 0xED: {
        // The counters and totals (positions from 1): GNF 19-24, CRZ 55-60, the forms' totals from 163.
        QByteArray r(386, '0');
        r[0] = ':';
        r.replace(18, 6, n(e.Contadores[QStringLiteral("GNF")], 6));
        r.replace(54, 6, n(e.CRZ, 6));
        return r + CR;
    }
    case 0xFA:
        // The Leitura X: a document of its own.
        if (cupom)
            return ":E10" + QByteArray(1, CR);
        ++e.COO;
        return ok;
    case 0xFC:
        reducaoZ(e);
        return ok;
    case 0xFB:
        if (c.size() > 2 && (c[2] == 'x' || c[2] == 'X'))
            lerMemoriaFiscal(e);
        return ok;
    // The error field is at positions 3-4, the clock the last twelve digits.
    case 0xE6: return ":000" + e.Agora().toString(QStringLiteral("ddMMyyhhmmss")).toLatin1() + CR;
    // An unknown command is acknowledged like a successful one and changes nothing.
    default: return ok;
    }
}

} // namespace tavoren::test
