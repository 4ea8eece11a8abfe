/*
 * Simulates the NCR printer's exchange, in which running a command and fetching its answer are two
 * steps. Extrair cuts control bytes and framed commands out of the buffer; Responder runs a
 * command through dados, acknowledges it at once and keeps the answer in m_pendente until an ENQ
 * asks for it. The commands act on the shared printer state, whose letter goes from 'L' through
 * 'V' or 'N' to 'P' and back, or through 'R' for reports and linked receipts. The payments of the
 * current or last receipt are kept by position, since linked receipts and their reversals refer to
 * them by number.
 */
#include "NCRSimulada.h"

#include "tests/support/CamposSimulados.h"

#include <cmath>

namespace tavoren::test {

using namespace campos;

namespace {

// Amounts may come with a comma or a point; text that is no number counts as zero.
double valor(const QByteArray& v) { return QByteArray(v).replace(',', '.').toDouble(); }

// One entry of e.Aliquotas taken apart: "01T18.00" is index "01", kind 'T' and rate 18.
struct Aliquota {
    QByteArray indice;
    char tipo;
    double taxa;
};
// Parsed anew from the state's text on each call, so a rate added by command 100 counts from the
// next command on. Every entry needs its two index characters and its kind letter before the
// number.
std::vector<Aliquota> aliquotas(const TEstadoImpressoraSimulada& e)
{
    std::vector<Aliquota> r;
    for (const QString& a : e.Aliquotas.split(u';', Qt::SkipEmptyParts))
        r.push_back({a.left(2).toLatin1(), char(a[2].unicode()), a.mid(3).toDouble()});
    return r;
}

} // namespace

// An answer's packet: SOH, sequence, command, the length in two bytes with the low one first, the
// data and a checksum. The checksum is the low byte of the sum of all that follows SOH, so it must
// be taken before SOH is put in front. 300 bytes of data give the length bytes 0x2C and 0x01.
QByteArray TProtocoloNCRSimulado::Pacote(int Seq, int Cmd, const QByteArray& Dados)
{
    QByteArray p;
    p += char(Seq);
    p += char(Cmd);
    p += char(Dados.size() & 0xFF);
    p += char(Dados.size() >> 8);
    p += Dados;
    int soma = 0;
    for (char c : p)
        soma += quint8(c);
    return '\x01' + p + char(soma & 0xFF);
}

// Uses the sequence and number of the last command run, so Responder must have set both for the
// frame to match its command.
QByteArray TProtocoloNCRSimulado::Enquadrar(const QByteArray& d) { return Pacote(m_seq, m_cmd, d); }

// Makes a wrong frame out of a good answer, in one of two ways chosen at even odds: a broken
// checksum, or a sound packet with the wrong sequence. Other kinds of garbage are left to the base
// class.
std::optional<QByteArray> TProtocoloNCRSimulado::Moldar(TFormaLixo Forma, const QByteArray& comando,
                                                        const QByteArray& Base, bool Feito, std::mt19937& g)
{
    if (Forma != TFormaLixo::QuadroErrado)
        return IProtocoloImpressoraSimulada::Moldar(Forma, comando, Base, Feito, g);
    // Six bytes is a packet without data. A shorter answer or one without SOH, such as the single
    // ACK byte, cannot be altered this way.
    if (Base.size() < 6 || Base[0] != '\x01')
        return std::nullopt;
    if (std::bernoulli_distribution(0.5)(g)) {
        QByteArray r = Base;
        // Adding 1 to 255 modulo 256 can't give the same byte back, so the checksum is sure to be
        // wrong.
        r[r.size() - 1] = char(quint8(r.back()) + std::uniform_int_distribution<int>(1, 255)(g));
        return r;
    }
    const int seq = quint8(Base[1]);
    // The data lies between the five lead bytes and the checksum, hence size less 6. After 255 the
    // sequence goes on at 1, and Pacote sums again so that the sequence alone is wrong.
    return Pacote(seq >= 255 ? 1 : seq + 1, quint8(Base[2]), Base.mid(5, Base.size() - 6));
}

// Gives the next control byte or framed command, or nothing while a frame is incomplete. A
// command's length takes one byte, unlike an answer's two, so its data starts at position 4 and
// the whole frame has 5 + l bytes.
std::optional<IProtocoloImpressoraSimulada::Comando> TProtocoloNCRSimulado::Extrair(QByteArray& r)
{
    while (!r.isEmpty()) {
        const char c = r[0];
        // ENQ and SYN stand alone, without frame or checksum.
        if (c == 5 || c == 22) {
            Comando k;
            k.comando = c == 5 ? "ENQ" : "SYN";
            k.quadro = r.left(1);
            r.remove(0, 1);
            return k;
        }
        // A byte that can't begin anything is dropped and the search goes on, so noise ahead of a
        // frame does not hide it.
        if (c != 1) {
            r.remove(0, 1);
            continue;
        }
        // The length byte is at position 3 and can't be read before four bytes are there.
        if (r.size() < 4)
            return std::nullopt;
        const int l = quint8(r[3]);
        if (r.size() < 5 + l)
            return std::nullopt;
        Comando k;
        k.quadro = r.left(5 + l);
        int soma = 0;
        for (int i = 1; i < 4 + l; ++i)
            soma += quint8(r[i]);
        // A frame with a bad checksum is still taken out and handed over, marked as not valid, so
        // that it can't block the buffer.
        k.valido = (soma & 0xFF) == quint8(r[4 + l]);
        // The number in decimal, a colon and the raw data: byte 21 with the data "07\" becomes
        // "21:07\".
        k.comando = QByteArray::number(quint8(r[2])) + ':' + r.mid(4, l);
        // Held apart from m_seq, which takes it over when Responder runs the command.
        m_seqRecebida = quint8(r[1]);
        r.remove(0, 5 + l);
        return k;
    }
    return std::nullopt;
}

// A command is answered with ACK alone, even when it fails; its result or error waits for ENQ.
// Asking again gives the same answer without running the command twice, as m_pendente stays until
// the next command replaces it.
std::vector<IProtocoloImpressoraSimulada::Trecho> TProtocoloNCRSimulado::Responder(const QByteArray& k,
                                                                                   TEstadoImpressoraSimulada& e)
{
    if (k == "SYN")
        return {{QByteArray(1, char(22)) + char(Sequencia), 0}};
    if (k == "ENQ") {
        // With no command run yet there is nothing to fetch, and the answer is an error.
        const QByteArray p = m_pendente.isEmpty() ? Erro(7, 1) : m_pendente;
        return {{p, e.ImpressaoMs}};
    }
    const int i = k.indexOf(':');
    m_cmd = k.left(i).toInt();
    m_seq = m_seqRecebida;
    // Each field ends in a backslash, so the split leaves an empty piece after the last one, which
    // is removed: "1\18,00\" gives "1" and "18,00".
    QList<QByteArray> p = k.mid(i + 1).split('\\');
    if (!p.isEmpty())
        p.removeLast();
    QByteArray erro;
    const QByteArray d = dados(m_cmd, p, e, erro);
    // An error left by dados is built again under this command's sequence and number, with its
    // bytes 3 and 4 carried over as the codes.
    m_pendente = erro.isEmpty() ? Pacote(m_seq, m_cmd, d) : Erro(m_seq, m_cmd, quint8(erro[3]), quint8(erro[4]));
    return {{QByteArray(1, char(6)), 0}};
}

// Runs one command and returns the answer's data. A refusal fills `erro` instead, and Responder
// then ignores the data.
QByteArray TProtocoloNCRSimulado::dados(int c, const QList<QByteArray>& p, TEstadoImpressoraSimulada& e,
                                        QByteArray& erro)
{
    // Fields are counted from 1, and a missing one reads as empty, thus as zero when taken as a
    // number.
    auto a = [&](int n) { return p.value(n - 1); };
    // The state on entry: the cases below test this copy even after e.Estado has changed.
    const char s = e.Estado;
    const bool aberto = s == 'V' || s == 'P' || s == 'N' || s == 'R';
    auto repouso = [&] { erro = Erro(12, 15); return QByteArray(); };
    const auto al = aliquotas(e);
    switch (c) {
    case 1: return txt(e.NumSerie, 20) + "1" + QByteArray(93, ' ');
    case 3: return "001" + txt(e.CNPJ, 20) + txt(e.IE, 20) + QByteArray(51, ' ');
    case 7: return num(e.NumeroOrdem, 3);
    case 11: Verao = a(1) == "1"; return {};
    case 12: {
        const QDateTime t = e.Agora();
        return t.toString(QStringLiteral("ddMMyyhhmmss")).toLatin1() + (Verao ? "1" : "0");
    }
    case 63: return Intervencao ? "1" : "0";
    case 187: return QByteArray("001") + "1" + (Cheque ? "1" : "0") + "11" + (CMC7 ? "1" : "0") + "11" + "001" + "1"
                     + "48" + "0000";
    case 189: return "01020300000000000000";
    case 60: return "1" + UltimaZ + QByteArray(57, '0');
    case 64: {
        QByteArray f1 = "15", f2 = "00";
        if (s == 'V') f1 = "04";
        // Coupon and non-fiscal receipt share 'P' while being paid, so m_naoFiscal tells them
        // apart.
        if (s == 'P') { f1 = m_naoFiscal ? "07" : "04"; f2 = "04"; }
        if (s == 'R') f1 = "14";
        if (s == 'N') f1 = "07";
        return f1 + f2 + "000000";
    }
    case 65:
        if (s == 'Z') return "9" + e.Dia().toString(QStringLiteral("ddMMyy")).toLatin1();
        if (s == 'X') return "1000000";
        return "1" + e.Dia().toString(QStringLiteral("ddMMyy")).toLatin1();
    case 66: return QByteArray(e.PoucoPapel ? "1" : "0") + "0" + (Cheque ? "1" : "0");
    case 67: return "0";
    // An open coupon, or the last coupon not yet cancelled with nothing after it but reports, linked receipts and
    // their reversals, may be cancelled.
    case 68:
        return aberto || (m_ultimoCancelavel && !e.CuponsMemoria.empty() && !e.CuponsMemoria.back().Cancelado) ? "1" : "0";
    case 69: {
        // A code outside this list answers zero rather than an error.
        double v = 0;
        if (a(1) == "10") v = e.GrandeTotal;
        else if (a(1) == "07") v = e.Totais["DESCONTOS"];
        else if (a(1) == "08") v = e.Totais["ACRESCIMOS"];
        else if (a(1) == "09") v = e.Totais["CANCELAMENTOS"];
        else if (a(1) == "01") v = e.Totais["II"];
        else if (a(1) == "02") v = e.Totais["FF"];
        else if (a(1) == "03") v = e.Totais["NN"];
        return cent(v, 18);
    }
    case 70:
        if (s != 'V' && s != 'P' && s != 'N') return repouso();
        return cent(a(1) == "98" ? e.TotalPago : e.Subtotal, 18);
    case 71: return cent(e.GrandeTotal - e.VendaBruta, 18);
    case 72: {
        // Rates are matched by value within 0.001, and the first match gives its total. Without a
        // match the zero is 36 wide, as long as the two fields of 18 it stands in for.
        for (const Aliquota& x : al)
            if (std::abs(x.taxa - valor(a(2))) < 0.001)
                return cent(x.taxa, 18) + QByteArray::number(e.Totais[QString::fromLatin1(x.indice)], 'f', 2).rightJustified(18, ' ');
        return cent(0, 36);
    }
    // The key is the index exactly as sent: "1" and "01" are different totals, so a reader must
    // use the form that command 42 used.
    case 74: return cent(e.Totais[QStringLiteral("FP") + QString::fromLatin1(a(1))], 18) + "0000000000000000";
    case 76: return num(e.Contadores[QStringLiteral("CN") + QString::fromLatin1(a(1))], 6)
                    + cent(e.Totais[QStringLiteral("CN") + QString::fromLatin1(a(1))], 18);
    case 160: return num(int(al.size()), 2);
    case 161: {
        const int i = a(2).toInt();
        if (i < 1 || i > int(al.size())) { erro = Erro(3, 1); return {}; }
        return num(std::llround(al[i - 1].taxa * 100), 4) + "000000000000" + "1";
    }
    case 100: {
        const QString t = QString::fromLatin1(a(2)).replace(u',', u'.');
        // With two rates present, "1" and "18,00" append ";03T18.00", the layout aliquotas() takes
        // apart.
        e.Aliquotas += QStringLiteral(";%1%2%3").arg(num(int(al.size()) + 1, 2), a(1) == "1" ? "T" : "S",
                                                     QString::number(t.toDouble(), 'f', 2));
        return {};
    }
    case 163: return num(e.CNFs.size(), 2);
    case 167: return num(e.Formas.size(), 2);
    // One position serves both lists: 164 or 168 starts it over, and each 165 or 169 gives the
    // next number, from 1. Two walks can't be mixed.
    case 164: case 168: m_iterador = 0; return {};
    case 165: case 169: return num(++m_iterador, 2);
    case 162: return txt(e.CNFs.value(a(1).toInt() - 1), 15) + "0000000000000";
    case 166: return "1" + txt(e.Formas.value(a(1).toInt() - 1), 15) + "0000000000000";
    case 109: {
        // The list grows with empty names up to the position asked: setting number 5 in a list of
        // three leaves number 4 empty.
        const int n = a(1).toInt();
        while (e.Formas.size() < n) e.Formas << QString();
        e.Formas[n - 1] = QString::fromLatin1(a(3));
        return {};
    }
    case 104: {
        const int n = a(1).toInt();
        while (e.CNFs.size() < n) e.CNFs << QString();
        e.CNFs[n - 1] = QString::fromLatin1(a(2));
        return {};
    }
    case 220: {
        const QByteArray q = a(1);
        return num(q == "02" ? e.COO : q == "01" ? e.CRO : q == "05" ? e.CCF : e.CRZ, 6);
    }
    case 221: return num(e.COO, 6);
    // Counts the payments since the last opening; they outlive the closing so that linked receipts
    // can refer to them.
    case 224: return num(int(Pagamentos.size()), 4) + "0000" + num(int(Pagamentos.size()), 4);
    case 225: {
        const int i = a(1).toInt();
        if (i < 1 || i > int(Pagamentos.size())) { erro = Erro(3, 2); return {}; }
        // Kind "2": a payment whose linked receipt was printed and not reversed.
        return num(i, 2) + "00" + (m_comVinculado.count(i) ? "2" : "1") + Pagamentos[i - 1].first.rightJustified(2, '0') + cent(Pagamentos[i - 1].second, 18);
    }
    case 21:
        if (s != 'L') { erro = Erro(12, 4); return {}; }
        // "07" opens a non-fiscal receipt, anything else a coupon. Either takes a COO and forgets
        // the previous payments, while CCF counts coupons alone.
        e.Estado = a(1) == "07" ? 'N' : 'V';
        e.Subtotal = e.TotalPago = 0;
        e.Itens = 0;
        Pagamentos.clear();
        m_comVinculado.clear();
        m_ultimoCancelavel = false;
        ++e.COO;
        m_naoFiscal = e.Estado == 'N';
        if (m_naoFiscal)
            e.AbrirDocumentoMemoria('N');
        else
            ++e.CCF;
        return {};
    case 30: {
        if (s != 'V') { erro = Erro(20, 4); return {}; }
        // The total comes ready from the command; quantity and price are not multiplied here.
        const double total = valor(a(6));
        ++e.Itens;
        e.Subtotal += total;
        e.VendaBruta += total;
        const QByteArray t = a(7);
        // Kinds 2 to 4 have fixed names; kind "1" is looked up by its rate below, and the total
        // goes under that rate's index.
        QString indice = t == "3" ? QStringLiteral("FF") : t == "4" ? QStringLiteral("NN") : t == "2" ? QStringLiteral("II") : QString();
        for (const Aliquota& x : al)
            if (t == "1" && std::abs(x.taxa - valor(a(8))) < 0.001)
                indice = QString::fromLatin1(x.indice);
        e.Totais[indice] += total;
        e.MemorizarItem(indice, valor(a(3)), total, QString::fromLatin1(a(1)));
        return {};
    }
    case 31: case 33: {
        const double v = valor(a(2));
        e.Subtotal += c == 31 ? -v : v;
        // An item number of zero, or none, means the last item sold. A surcharge goes in as a
        // negative discount.
        e.DescontarItemMemoria(a(1).toInt() > 0 ? a(1).toInt() : int(e.ItensCupom.size()), c == 31 ? v : -v);
        e.Totais[c == 31 ? QStringLiteral("DESCONTOS") : QStringLiteral("ACRESCIMOS")] += v;
        return {};
    }
    case 35: {
        // The item leaves the subtotal and its rate's total; one cancelled already is refused.
        const int n = a(1).toInt();
        if (s != 'V') { erro = Erro(20, 4); return {}; }
        // The item's rate is read before the cancellation, and the bounds check keeps a number
        // outside the list from indexing it.
        const QString indice = n >= 1 && n <= int(e.ItensCupom.size()) ? e.ItensCupom[size_t(n - 1)].Aliquota : QString();
        const std::optional<double> v = e.CancelarItemMemoria(n);
        if (!v) { erro = Erro(22, 3); return {}; }
        e.Subtotal -= *v;
        e.Totais[indice] -= *v;
        e.Totais["CANCELAMENTOS"] += *v;
        ++e.Contadores["ITENS_CANCELADOS"];
        return {};
    }
    case 38: case 40: {
        // An adjustment of the whole receipt, 38 down and 40 up, without touching a single item.
        const double v = valor(a(1));
        e.Subtotal += c == 38 ? -v : v;
        return {};
    }
    case 36:
        if (s != 'V' && s != 'N') { erro = Erro(20, 7); return {}; }
        // Ends the sale of items: 30 and 35 are refused from here on and 42 is accepted.
        e.Estado = 'P';
        return {};
    case 42:
        if (s != 'P') { erro = Erro(24, 1); return {}; }
        e.TotalPago += valor(a(3));
        if (auto* d = m_naoFiscal ? e.DocumentoAbertoMemoria() : nullptr)
            d->Pago += valor(a(3));
        e.Totais[QStringLiteral("FP") + QString::fromLatin1(a(1))] += valor(a(3));
        // The position in this list, from 1, is the payment's number in 210, 211 and 225.
        Pagamentos.push_back({a(1), valor(a(3))});
        return {};
    case 207: case 233: e.Impresso << QString::fromLatin1(p.join('|')); return {};
    case 22:
        // A report or linked receipt closes without any payment, so this test comes before the one
        // for 'P'.
        if (s == 'R') { e.Estado = 'L'; e.FecharDocumentoMemoria(); return {}; }
        if (s == 'L') return repouso();
        if (s != 'P' || e.TotalPago + 0.001 < e.Subtotal) { erro = Erro(24, 3); return {}; }
        // A non-fiscal receipt leaves the grand total and the coupon count as they are, and does
        // not become cancellable.
        if (m_naoFiscal) {
            e.Estado = 'L';
            m_naoFiscal = false;
            e.FecharDocumentoMemoria();
            return {};
        }
        e.Estado = 'L';
        e.GrandeTotal += e.Subtotal;
        ++e.CuponsFechados;
        e.MemorizarCupom(e.Subtotal);
        m_ultimoCancelavel = true;
        return {};
    case 37:
        // Nothing is cancelled inside a report or a linked receipt. The last coupon's cancellation prints a document
        // of its own.
        if (s == 'R') { erro = Erro(12, 7); return {}; }
        // The non-fiscal receipt's document is closed as cancelled while m_naoFiscal still tells
        // that there is one.
        if (m_naoFiscal) e.FecharDocumentoMemoria(true);
        if (aberto) e.DescartarCupom(); else { e.CancelarUltimoCupom(); ++e.COO; }
        m_ultimoCancelavel = false;
        m_naoFiscal = false;
        e.Totais["CANCELAMENTOS"] += e.Subtotal;
        e.Estado = 'L';
        return {};
    case 201: {
        if (s != 'N') { erro = Erro(20, 9); return {}; }
        e.Subtotal += valor(a(3));
        // The same key as command 76 reads, for both the total and the count.
        const QString cn = QStringLiteral("CN") + QString::fromLatin1(a(1));
        e.Totais[cn] += valor(a(3));
        ++e.Contadores[cn];
        // The withdrawal and the supply by their names, any other kind by its index.
        const QString nome = e.CNFs.value(a(1).toInt() - 1);
        if (auto* d = e.DocumentoAbertoMemoria())
            d->Itens.push_back({nome == u"SANGRIA" || nome == u"SUPRIMENTO" ? nome : QString::fromLatin1(a(1)), valor(a(3))});
        return {};
    }
    // A report, or a linked receipt of a payment; the reversal of a payment's linked receipt (211), which its coupon's
    // cancellation needs first: a document of its own, outside the memory of documents, counted.
    case 28: case 210: case 211:
        if (c == 28 && s != 'L') { erro = Erro(12, 4); return {}; }
        // The erase is itself the test: it finds nothing when the payment has no linked receipt,
        // or when that was reversed already.
        if (c == 211 && !m_comVinculado.erase(a(1).toInt())) { erro = Erro(3, 2); return {}; }
        e.Estado = 'R';
        ++e.COO;
        if (c == 211)
            ++e.Contadores[QStringLiteral("ESTORNOS CCD")];
        else
            e.AbrirDocumentoMemoria(c == 28 ? 'G' : 'V');
        // From here on 225 shows the payment as kind "2", until 211 takes it out again.
        if (c == 210)
            m_comVinculado.insert(a(1).toInt());
        return {};
    case 204:
        e.Impresso << QString::fromLatin1(a(1));
        // A reversal opens no document in the memory, so its lines may have none to go to; they
        // are still kept as printed.
        if (auto* d = e.DocumentoAbertoMemoria())
            d->Linhas << QString::fromLatin1(a(1)).trimmed();
        return {};
    case 17:
        // The Z reduction ends the last coupon's right to be cancelled, and 68 answers "0"
        // afterwards.
        m_ultimoCancelavel = false;
        ++e.CRZ;
        ++e.COO;
        e.Estado = 'L';
        e.MemorizarReducaoZ();
        return {};
    case 18: case 19: ++e.COO; e.Estado = 'L'; m_ultimoCancelavel = false; return {};
    case 20: e.Estado = 'L'; return {};
    case 232: e.Impresso << "CHEQUE " + QString::fromLatin1(p.join('|')); return {};
    case 216: return LinhaCMC7;
    // The printed fiscal memory reading, a document of its own.
    case 23: case 24: case 25: case 26:
        if (aberto) { erro = Erro(12, 4); return {}; }
        e.MemorizarLeituraMemoriaFiscal();
        m_ultimoCancelavel = false;
        e.Impresso << "LEITURA DA MEMORIA FISCAL " + QString::fromLatin1(p.join('|'));
        return {};
    case 205: case 206: return {};
    // An unknown command is refused, so a test notices one that the simulation lacks.
    default: erro = Erro(10, 0); return {};
    }
}

} // namespace tavoren::test
