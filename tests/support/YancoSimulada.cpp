/*
 * Plays the printer's side of the Yanco protocol: it unpacks a framed command, runs it on the
 * given state and frames the answer. Extrair remembers the command's sequence in m_sequencia, and
 * Responder and Enquadrar put it back into the answer, so a command must be extracted before it is
 * answered. The private responder produces the data or a two-character result code, with e.Estado
 * deciding what is accepted: 'L' free, 'V' selling, 'P' paying, 'R' a report open. Moldar spoils a
 * good answer to exercise the reader's checks.
 */
#include "YancoSimulada.h"

#include "tests/support/CamposSimulados.h"

#include <cmath>

namespace tavoren::test {

using namespace campos;

// The sum covers STX through ETX and goes out high byte first. Sequence "0001" with data "00" adds
// up to 390, sent as the bytes 1 and 134.
QByteArray TProtocoloYancoSimulado::Quadro(const QByteArray& Sequencia, const QByteArray& Dados)
{
    const QByteArray q = '\x02' + Sequencia + "00" + Dados + '\x03';
    int soma = 0;
    // Through quint8, because char may be signed and a byte above 127 would then be subtracted.
    for (char c : q)
        soma += quint8(c);
    soma %= 65536;
    return q + char(soma / 256) + char(soma % 256);
}

std::optional<QByteArray> TProtocoloYancoSimulado::Moldar(TFormaLixo Forma, const QByteArray& comando, const QByteArray& Base,
                                                            bool Feito, std::mt19937& g)
{
    if (Forma != TFormaLixo::QuadroErrado)
        return IProtocoloImpressoraSimulada::Moldar(Forma, comando, Base, Feito, g);
    // The acknowledgement, then STX, the sequence, "00", the data, ETX and the sum.
    if (Base.size() < 11 || quint8(Base[0]) != 20 || Base[1] != '\x02')
        return std::nullopt;
    // Half of the wrong frames have a bad sum, half a foreign sequence. The XOR with a nonzero
    // value is sure to change the last byte.
    if (std::bernoulli_distribution(0.5)(g)) {
        QByteArray r = Base;
        r[r.size() - 1] = char(quint8(r[r.size() - 1]) ^ 0x5A);
        return r;
    }
    // A different sequence from 1 to 9999: 0041 gives 0042, and 9999 gives 0001. The data lies
    // between the 8 leading bytes and the 3 of ETX and sum; Quadro computes a fitting sum, so the
    // sequence alone is wrong.
    const int outra = Base.mid(2, 4).toInt() % 9999 + 1;
    return Base.left(1) + Quadro(QByteArray::number(outra).rightJustified(4, '0'), Base.mid(8, Base.size() - 11));
}

std::optional<IProtocoloImpressoraSimulada::Comando> TProtocoloYancoSimulado::Extrair(QByteArray& r)
{
    const int i = int(r.indexOf('\x02'));
    if (i < 0) {
        r.clear();
        return std::nullopt;
    }
    r.remove(0, i);
    const int f = int(r.indexOf('\x03'));
    // Both sum bytes after ETX must have arrived before the frame is taken.
    if (f < 0 || r.size() < f + 3)
        return std::nullopt;
    Comando c;
    c.quadro = r.left(f + 3);
    m_sequencia = r.mid(1, 4);
    // The command starts after STX and the four digits: for STX "000725" ETX, f is 7 and the
    // command is "25".
    c.comando = r.mid(5, f - 5);
    r.remove(0, f + 3);
    return c;
}

std::vector<IProtocoloImpressoraSimulada::Trecho> TProtocoloYancoSimulado::Responder(const QByteArray& k,
                                                                                      TEstadoImpressoraSimulada& e)
{
    const QByteArray d = responder(k, e);
    return {{QByteArray(1, char(20)), 0}, {Quadro(m_sequencia, d), 0}};
}

// Order matters among the tests: the exact "34..." queries come before the general "34", which
// would otherwise swallow them.
QByteArray TProtocoloYancoSimulado::responder(const QByteArray& k, TEstadoImpressoraSimulada& e)
{
    const char s = e.Estado;
    const QByteArray ok = "00";
    if (k == "1FVUVU") return "VUVU";
    if (k == "25") {
        QByteArray st(60, '0');
        st[2] = s == 'X' ? '3' : s == 'B' ? '4' : '2';
        // A linked receipt shows as a sale, another report as no sale; m_vinculado tells them
        // apart, as both have the state 'R'.
        st[10] = s == 'V' ? '2' : s == 'P' ? '4' : s == 'R' && m_vinculado ? '2' : '0';
        st[6] = '1';
        st[8] = e.PoucoPapel ? '1' : '0';
        st.replace(44, 6, e.Dia().toString(QStringLiteral("ddMMyy")).toLatin1());
        return st;
    }
    if (k == "34071") return "DATA " + e.Agora().toString(QStringLiteral("dd/MM/yy")).toLatin1();
    if (k == "34070") return e.Agora().toString(QStringLiteral("hh:mm")).toLatin1() + (Verao ? "V" : "N");
    if (k == "34077") return num(e.COO, 6);
    if (k == "34076") return num(e.NumeroOrdem, 3);
    if (k == "34072") return cent(e.Subtotal, 12);
    if (k == "34001") return cent(e.GrandeTotal, 18);
    if (k == "2D0") return "0000000" + e.NumSerie.toLatin1().leftJustified(10, ' ', true) + "01";
    if (k == "2E") {
        QByteArray r;
        // A rate goes out in hundredths: 5.00 becomes 500. Rounding keeps a product just under the
        // whole number from losing one.
        for (const QString& a : e.Aliquotas.split(u';', Qt::SkipEmptyParts))
            r += num(std::llround(a.mid(3).toDouble() * 100), 4) + ' ';
        // The reader finds the fields by position: rates from 0, payment forms from 97 in steps of
        // 15, counters from 749. Padding does not cut, so more than 43 forms would shift the
        // counters.
        r = r.leftJustified(97, ' ');
        for (const QString& f : e.Formas)
            r += f.toLatin1().leftJustified(15, ' ', true);
        r = r.leftJustified(749, ' ');
        r += num(e.CRO, 4) + ' ' + num(e.CRZ, 4);
        return r.leftJustified(760, ' ');
    }
    // Other registers read as zero.
    if (k.startsWith("34")) return cent(0, 12);
    if (k == "130") {
        if (s != 'L') return "43";
        e.Estado = 'V'; e.Itens = 0; e.Subtotal = e.TotalPago = 0; ++e.COO; ++e.CCF;
        return ok;
    }
    if (k.startsWith("14")) {
        if (s != 'V') return "41";
        const double total = k.mid(61, 12).toLongLong() / 1000.0;
        // The total comes in thousandths and is brought to cents: 1.667 becomes 1.66 cut or 1.67
        // rounded.
        const double t2 = (Trunca ? std::floor(total * 100 + 1e-6) : std::round(total * 100)) / 100;
        ++e.Itens; e.Subtotal += t2; e.VendaBruta += t2;
        e.MemorizarItem(QString::fromLatin1(k.mid(73, 2)), k.mid(54, 7).toLongLong() / 1000.0, t2);
        return ok;
    }
    if (k.startsWith("35")) {
        if (s != 'V') return "41";
        const std::optional<double> v = e.CancelarItemMemoria(k.mid(2, 3).toInt());
        if (!v) return "70";
        e.Subtotal -= *v;
        return ok;
    }
    if (k.startsWith("18")) {
        // On the last item sold.
        if (s != 'V' || e.ItensCupom.empty()) return "41";
        // The last digit chooses the kind: 1 and 3 are percentages, 2 and 3 surcharges. d is
        // positive for a discount, so a surcharge is negative and raises the subtotal when
        // subtracted. "1000" is 10%: on an item of 25.00, 2.50 off, or 2.50 on with a final 3.
        double d = 0;
        if (k.endsWith('1') || k.endsWith('3')) {
            const double p = k.mid(14, 4).toInt() / 10000.0;
            d = (k.endsWith('3') ? -1 : 1) * std::round(e.ItensCupom.back().Valor * p * 100) / 100;
        } else {
            const double v = k.mid(2, 12).toLongLong() / 1000.0;
            d = k.endsWith('2') ? -v : v;
        }
        e.DescontarItemMemoria(int(e.ItensCupom.size()), d);
        e.Subtotal -= d;
        return ok;
    }
    if (k.startsWith("1B")) {
        const double v = k.mid(2, 13).toLongLong() / 1000.0;
        e.Subtotal += k.endsWith('2') ? v : -v;
        e.Estado = 'P';
        return ok;
    }
    if (k.startsWith("15")) {
        if (s != 'V' && s != 'P') return "41";
        e.Estado = 'P';
        // The amount is read from the end of the command, in thousandths.
        e.TotalPago += k.right(13).toLongLong() / 1000.0;
        return ok;
    }
    if (k.startsWith("1600")) {
        // The same command also closes an open report, where there is nothing to pay. For a coupon
        // the payments must cover the subtotal, within a tolerance for the error of adding
        // doubles.
        if (s == 'R') { e.Estado = 'L'; e.FecharDocumentoMemoria(); return ok; }
        if (s != 'P' || e.TotalPago + 0.001 < e.Subtotal) return "32";
        e.Impresso << QString::fromLatin1(k.mid(4)).trimmed();
        e.Estado = 'L'; e.GrandeTotal += e.Subtotal; ++e.CuponsFechados; e.MemorizarCupom(e.Subtotal);
        return ok;
    }
    if (k == "1E" || k == "1D") {
        if (s == 'R') return "43";
        // With a coupon open, that one is discarded; otherwise the last one is cancelled, which
        // takes a new document number.
        if (s == 'V' || s == 'P') e.DescartarCupom(); else { e.CancelarUltimoCupom(); ++e.COO; }
        e.Estado = 'L'; e.Subtotal = 0;
        return ok;
    }
    if (k == "132" || k.startsWith("240") || k == "120") {
        if (s != 'L') return "43";
        // Kept for the status query, which shows a linked receipt differently.
        m_vinculado = k == "132";
        e.Estado = 'R'; ++e.COO;
        e.AbrirDocumentoMemoria(m_vinculado ? 'V' : 'G');
        return ok;
    }
    if (k.startsWith("2A0") || k.startsWith("2B0")) {
        if (s != 'R') return "55";
        const QString l = QString::fromLatin1(k.mid(3)).trimmed();
        e.Impresso << l;
        if (auto* d = e.DocumentoAbertoMemoria()) d->Linhas << l;
        return ok;
    }
    if (k == "2C") {
        if (s != 'R') return "55";
        e.Estado = 'L'; e.FecharDocumentoMemoria();
        return ok;
    }
    if (k.startsWith("241") || k == "121") { ++e.COO; return ok; }
    if (k.startsWith("28") && k.size() == 23) {
        // The fiscal memory's reading printed: a document of its own.
        e.MemorizarLeituraMemoriaFiscal();
        return ok;
    }
    if (k.startsWith("221")) { ++e.CRZ; ++e.COO; e.Estado = 'L'; e.MemorizarReducaoZ(); return ok; }
    if (k.startsWith("080") || k.startsWith("081")) { Verao = k == "081"; return ok; }
    // Commands without a rule above are acknowledged and change nothing.
    return ok;
}

} // namespace tavoren::test
