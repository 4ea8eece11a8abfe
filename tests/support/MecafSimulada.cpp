/*
 * Cuts Mecaf commands out of the received bytes and runs them against the shared printer state, so
 * a test sees counters, totals and documents move with each sale. Extrair takes one frame and
 * leaves what follows it in the buffer; Responder runs the bare command and frames its single
 * answer. The state letter decides what is accepted: a coupon goes from 'L' to 'V' when opened, to
 * 'P' when totalled and back to 'L' when closed. Documents besides the coupon use 'R' or 'N', with
 * m_documento telling which one is open.
 */
#include "MecafSimulada.h"

#include "tests/support/CamposSimulados.h"

#include <cmath>

namespace tavoren::test {

using namespace campos;

namespace {
// Keeps two digits, so 4 gives "04" and the status answer holds its fixed width.
QByteArray hex(int v) { return QByteArray::number(v, 16).rightJustified(2, '0').toUpper(); }
} // namespace

// A frame may arrive in pieces: until its ETX comes it stays in the buffer for the next call, with
// the bytes ahead of it dropped.
std::optional<IProtocoloImpressoraSimulada::Comando> TProtocoloMecafSimulado::Extrair(QByteArray& r)
{
    const int i = int(r.indexOf("\x02\x1b$"));
    if (i < 0) {
        // A start cut off after STX or STX ESC is kept, since the rest may come with the next
        // bytes; anything else cannot begin a frame and goes.
        if (!r.endsWith('\x02') && !r.endsWith("\x02\x1b"))
            r.clear();
        return std::nullopt;
    }
    r.remove(0, i);
    const int f = int(r.indexOf('\x03'));
    if (f < 0)
        return std::nullopt;
    Comando c;
    c.quadro = r.left(f + 1);
    // Three lead bytes come before the command: in STX ESC "$33" ETX, f is 5 and mid(3, 2) gives
    // "33".
    c.comando = r.mid(3, f - 3);
    r.remove(0, f + 1);
    return c;
}

std::vector<IProtocoloImpressoraSimulada::Trecho> TProtocoloMecafSimulado::Responder(const QByteArray& k,
                                                                                      TEstadoImpressoraSimulada& e)
{
    return {{Enquadrar(responder(k, e)), 0}};
}

QByteArray TProtocoloMecafSimulado::responder(const QByteArray& k, TEstadoImpressoraSimulada& e)
{
    // Low paper does not refuse a command: the answer is still "+", with 01 in place of 00.
    const QByteArray ok = "+0000" + QByteArray(e.PoucoPapel ? "01" : "00");
    auto erro = [](int c) { return "-0000" + num(c, 2); };
    auto reg = [](const QByteArray& v) { return "+0000" + v; };
    const char s = e.Estado;
    if (k.startsWith("34M")) {
        const int n = k.mid(3, 2).toInt();
        switch (n) {
        case 41: return reg(num(e.COO, 6));
        case 42: return reg(num(e.CRZ, 4));
        case 43: return reg(num(e.CRO, 4));
        case 47: return reg(Versao.leftJustified(7, ' ', true));
        case 48: return reg(num(e.NumeroOrdem, 6));
        case 49: return reg(txt(e.NumSerie, 10));
        case 82: return reg(num(e.CCF, 6) + num(e.COO, 6));
        case 83: return reg(e.Dia().toString(DataComBarras ? QStringLiteral("dd/MM/yy") : QStringLiteral("ddMMyy")).toLatin1());
        case 84: return reg(hex(m_documento == 'G' ? 0x01 : m_documento == 'V' ? 0x02 : m_documento == 'N' ? 0x04 : 0));
        case 86: return reg("0000");
        case 88: return reg(txt(e.CNPJ, 18) + txt(e.IE, 15));
        case 96: return reg(cent(e.Subtotal, 15));
        // With a subtotal of 50.00, 30.00 paid gives 20.00 and "-", still due; 60.00 paid gives
        // 10.00 and "+", the change.
        case 97: return reg(cent(std::abs(e.TotalPago - e.Subtotal), 15) + (e.TotalPago < e.Subtotal ? "-" : "+"));
        case 39: return reg(cent(e.GrandeTotal, 19));
        case 40: return reg(cent(e.VendaBruta, 19));
        default:
            // Registers 50 to 65 name the first sixteen payment forms and 66 to 81 the CNFs
            // entries, so 66 is CNFs index 0. A position past the list's end gives an empty name.
            if (n >= 50 && n < 82) {
                const int i = n - 50;
                const QString d = i < 16 ? e.Formas.value(i) : e.CNFs.value(i - 16);
                return reg(txt(d, 16) + cent(0, 15));
            }
            return reg(cent(0, 15));
        }
    }
    if (k == "33") return reg(e.Agora().toString(QStringLiteral("dd/MM/yy hh:mm:ss")).toLatin1());
    if (k == "32") {
        int a = 0, c = 0, d = 0;
        if (s == 'V') a |= 0x01;
        if (s == 'P') { a |= 0x01; d |= 0x02; }
        if (s == 'Z') a |= 0x20;
        if (s == 'X') c |= 0x80;
        if (s == 'B') a |= 0x04;
        if (Verao) a |= 0x40;
        // In state 'P' with summer time on and paper enough, a is 0x41 and d is 0x02, so the
        // answer is "+0000" and "4100000002".
        return "+0000" + hex(a) + "00" + hex(e.PoucoPapel ? 0x40 : 0) + hex(c) + hex(d);
    }
    if (k == "30") {
        QByteArray r;
        // Three lead characters are skipped and the rate goes out in hundredths: "01T18.00" gives
        // 1800. Zeros fill the answer up to sixteen rates of four digits.
        for (const QString& x : e.Aliquotas.split(u';', Qt::SkipEmptyParts))
            r += num(std::llround(x.mid(3).toDouble() * 100), 4);
        return reg(r.leftJustified(64, '0'));
    }
    if (k.startsWith("10")) {
        if (s != 'L') return erro(23);
        e.Estado = 'V'; e.Itens = 0; e.Subtotal = e.TotalPago = 0; ++e.COO; ++e.CCF;
        return ok;
    }
    if (k.startsWith("11")) {
        if (s != 'V') return erro(22);
        const bool h = k[2] == 'H';
        // The version sets where the quantity starts and whether it has six or seven digits; the
        // price, the rate and the discount are all placed after it, so a wrong width here shifts
        // every later field.
        const bool nova = Versao.contains("201") || Versao.contains("301") || Versao.contains("400") || Versao.contains("302");
        const int de = nova ? (k[2] == '-' ? 3 : 2) : 3;
        const int tq = nova ? 6 : 7;
        const double qtd = k.mid(de, tq).toLongLong() / 1000.0;
        // With "H" the price is in thousandths: 00000001999 is 1.999, otherwise 19.99.
        const double preco = k.mid(de + tq, 11).toLongLong() / (h ? 1000.0 : 100.0);
        // The discount goes with the sale: "%" and the rate in hundredths, or "&" and the cents.
        const QByteArray d = k.mid(de + tq + 14);
        // 1.250 at 3.35 is 418.75 cents: 4.18 when cut, 4.19 when rounded. The 1e-6 keeps a
        // product such as 0.29 * 100, held as 28.999..., from losing a cent to the cut.
        const double bruto = (Trunca ? std::floor(qtd * preco * 100 + 1e-6) : std::round(qtd * preco * 100)) / 100;
        // "%0500" on 20.00 gives 20 * 500 / 10000 = 1.00.
        const double desconto = d.startsWith('%') ? std::round(bruto * d.mid(1, 4).toInt()) / 10000.0
                                                  : d.mid(1, 15).toLongLong() / 100.0;
        const double total = bruto;
        ++e.Itens; e.Subtotal += total; e.VendaBruta += total;
        e.MemorizarItem(QString::fromLatin1(k.mid(de + tq + 11, 3)), qtd, total);
        if (desconto > 0.001) {
            // The item just memorised has the list's size as its number, so MemorizarItem must
            // come first. VendaBruta keeps the amount before the discount.
            e.DescontarItemMemoria(int(e.ItensCupom.size()), desconto);
            e.Subtotal -= desconto;
        }
        return ok;
    }
    if (k.startsWith("12")) {
        // The item leaves the subtotal; one cancelled already does not exist any more.
        if (s != 'V') return erro(22);
        const std::optional<double> v = e.CancelarItemMemoria(k.mid(2, 3).toInt());
        if (!v) return erro(31);
        e.Subtotal -= *v;
        return ok;
    }
    if (k.startsWith("06")) {
        const double v = k.right(15).toLongLong() / 100.0;
        e.Subtotal += k[2] == '@' ? v : -v;
        // Set even when the adjustment is zero, since a coupon takes payments in 'P' alone.
        e.Estado = 'P';
        return ok;
    }
    if (k.startsWith("07")) {
        if (s != 'P' && s != 'N') return erro(22);
        const double v = k.mid(4, 15).toLongLong() / 100.0;
        e.TotalPago += v;
        if (auto* d = s == 'N' ? e.DocumentoAbertoMemoria() : nullptr) d->Pago += v;
        return ok;
    }
    if (k.startsWith("08")) {
        // The 0.001 absorbs the error of sums held as doubles, yet a payment one cent short is
        // still refused.
        if (s != 'P' || e.TotalPago + 0.001 < e.Subtotal) return erro(58);
        e.Impresso << QString::fromLatin1(k.mid(6)).trimmed();
        e.Estado = 'L'; e.GrandeTotal += e.Subtotal; ++e.CuponsFechados; e.MemorizarCupom(e.Subtotal);
        return ok;
    }
    if (k == "14") {
        if ((s == 'V' || s == 'P') && e.Itens == 0) return erro(51);
        if (m_documento == 'G' || m_documento == 'V') return erro(22);
        // The last coupon's cancellation prints a document of its own.
        if (s == 'V' || s == 'P') e.DescartarCupom(); else { e.CancelarUltimoCupom(); ++e.COO; }
        e.Estado = 'L';
        return ok;
    }
    if (k == "150") { ++e.COO; return ok; }
    if ((k.startsWith("17") && k.size() == 14) || (k.startsWith("18") && k.size() == 10)) {
        // The fiscal memory's reading printed: a document of its own.
        e.MemorizarLeituraMemoriaFiscal();
        return ok;
    }
    if (k == "160") { ++e.CRZ; ++e.COO; e.Estado = 'L'; e.MemorizarReducaoZ(); return ok; }
    if (k == "151" || k == "20" || k == "22") {
        if (s != 'L') return erro(23);
        // A report and a linked receipt share the state 'R', so the letter kept here is what tells
        // them apart in register 84.
        m_documento = k == "151" ? 'G' : k == "20" ? 'V' : 'N';
        e.Estado = k == "22" ? 'N' : 'R';
        e.Subtotal = e.TotalPago = 0;
        ++e.COO;
        e.AbrirDocumentoMemoria(m_documento);
        return ok;
    }
    if (k.startsWith("23")) {
        if (s != 'N') return erro(22);
        const double v = k.mid(4, 15).toLongLong() / 100.0;
        e.Subtotal += v;
        // The number carries the same offset of 16 as the registers: "16" is the first CNFs entry,
        // the one register 66 names.
        e.DocumentoAbertoMemoria()->Itens.push_back({e.CNFs.value(k.mid(2, 2).toInt() - 16), v});
        return ok;
    }
    if (k.startsWith("260")) {
        if (!m_documento) return erro(22);
        const QString l = QString::fromLatin1(k.mid(3)).trimmed();
        e.Impresso << l;
        e.DocumentoAbertoMemoria()->Linhas << l;
        return ok;
    }
    if (k == "21") {
        if (!m_documento) return erro(22);
        if (m_documento == 'N' && e.TotalPago + 0.001 < e.Subtotal) return erro(58);
        m_documento = 0;
        e.Estado = 'L';
        e.FecharDocumentoMemoria();
        return ok;
    }
    if (k == "25") {
        if (m_documento != 'N') return erro(22);
        m_documento = 0;
        e.Estado = 'L';
        e.FecharDocumentoMemoria(true);
        return ok;
    }
    if (k.startsWith("27")) { Verao = k[2] == '+'; return ok; }
    // Other commands are accepted and change nothing.
    return ok;
}

} // namespace tavoren::test
