/*
 * Plays the printer's side of the Urano protocol: it cuts commands out of the received bytes and
 * answers them from the state object it is given, which it also changes. Extrair takes one command
 * off the buffer; Responder answers the state, paper, register and serial-reading queries itself
 * and passes the rest to acao. There, e.Estado decides what is accepted: 'L' is free, 'V' selling,
 * 'P' paying and 'R' a report open. A sale therefore runs 00, 01, 04, 050, and a step out of turn
 * gets a refusal character instead of "!".
 */
#include "UranoSimulada.h"

#include "tests/support/CamposSimulados.h"

#include <cmath>

namespace tavoren::test {

using namespace campos;

namespace {
// Two decimals with a point, independent of the locale: 12.5 becomes "12.50".
QByteArray valor(double v) { return QByteArray::number(v, 'f', 2); }
} // namespace

// Takes at most one command and leaves what follows it in the buffer, so the caller can ask again
// for the next one.
std::optional<IProtocoloImpressoraSimulada::Comando> TProtocoloUranoSimulado::Extrair(QByteArray& r)
{
    // The literal is split because "f" is a hex digit and would otherwise be read as part of the
    // escape.
    const int i = int(r.indexOf("\x1b" "f"));
    if (i < 0) {
        // A final ESC may be the first half of a start whose "f" has not arrived yet, so it is
        // kept; other bytes without a start are dropped.
        if (!r.endsWith('\x1b'))
            r.clear();
        return std::nullopt;
    }
    r.remove(0, i);
    // Without the trailer the command is still arriving, and it stays in the buffer until the rest
    // comes.
    const int f = int(r.indexOf("XXXXX"));
    if (f < 0)
        return std::nullopt;
    Comando c;
    c.quadro = r.left(f + 5);
    // Drops ESC "f" but keeps the trailer, which the lengths tested later include. For ESC
    // "f23XXXXX", f is 4, the frame 9 bytes and the command "23XXXXX".
    c.comando = r.mid(2, f + 3);
    r.remove(0, f + 5);
    return c;
}

QByteArray TProtocoloUranoSimulado::registro(int n, TEstadoImpressoraSimulada& e)
{
    const QStringList a = e.Aliquotas.split(u';', Qt::SkipEmptyParts);
    if (n >= 34 && n <= 40) {
        // Registers 34 to 40 are the rates in list order. The third character of an entry marks
        // the kind and the value follows it: "02S5.00" reads as "5,00S". Beyond the list the
        // answer is zero.
        const int i = n - 34;
        if (i >= a.size()) return "0,00";
        return a[i].mid(3).toLatin1().replace('.', ',') + (a[i][2] == u'S' ? "S" : "");
    }
    if (n >= 6 && n <= 12) {
        // Registers 6 to 12 are the totals of the same rates, looked up by the first two
        // characters of the entry.
        const int i = n - 6;
        return valor(i < a.size() ? e.Totais[a[i].left(2)] : 0);
    }
    if (n >= 42 && n <= 51) return e.Formas.value(n - 42).toLatin1();
    // Register 54 reads "FP2", the key under which the payment command "04" adds up its values.
    if (n >= 52 && n <= 61) return valor(e.Totais[QStringLiteral("FP%1").arg(n - 52)]);
    if (n >= 62 && n <= 76) return e.CNFs.value(n - 62).toLatin1();
    const QDateTime t = e.Agora();
    switch (n) {
    case 0: return valor(e.Subtotal);
    case 1: return valor(e.GrandeTotal);
    case 17: return num(e.COO, 6);
    case 18: return num(e.COO, 6);
    case 23: return num(e.CRO, 4);
    case 24: return num(e.CRZ, 4);
    case 25: return e.NumSerie.toLatin1();
    case 26: return num(e.NumeroOrdem, 3);
    case 27: return t.toString(QStringLiteral("dd/MM/yy")).toLatin1();
    case 28: return t.toString(QStringLiteral("hh:mm:ss")).toLatin1();
    case 30: return e.CNPJ.toLatin1();
    case 31: return e.IE.toLatin1();
    case 32: return valor(e.GrandeTotal - e.VendaBruta);
    case 97: return "01.00";
    default: return "0.00";
    }
}

std::vector<IProtocoloImpressoraSimulada::Trecho> TProtocoloUranoSimulado::Responder(const QByteArray& k,
                                                                                      TEstadoImpressoraSimulada& e)
{
    if (k == "23XXXXX") {
        // 'v' stands for the free printer and for a state without a case of its own.
        char c = 'v';
        switch (e.Estado) {
        case 'V': c = 'w'; break;
        case 'P': c = 'y'; break;
        case 'R': case 'N': c = '~'; break;
        case 'Z': c = '2'; break;
        case 'B': c = '|'; break;
        default: break;
        }
        return {{QByteArray(1, c), 0}};
    }
    if (k.startsWith("271")) return {{e.PoucoPapel ? "1" : "0", 0}};
    // The length 9 is "24", two digits and the trailer. The data is padded or cut to 21
    // characters, so register 97 gives "!", "01.00" and 16 blanks.
    if (k.startsWith("24") && k.size() == 9)
        return {{"!" + registro(k.mid(2, 2).toInt(), e).leftJustified(21, ' ', true), 0}};
    // "16" + two dates + eight zeros; the printed readings "160" and "161" are one character longer.
    if (k.startsWith("16") && k.size() == 27) {
        // The status goes out at once, the pieces one by one after their pause.
        std::vector<Trecho> t{{"!", 0}};
        for (const QByteArray& p : Pedacos)
            t.push_back({p, PausaPedacoMs});
        return t;
    }
    return {{acao(k, e), 0}};
}

QByteArray TProtocoloUranoSimulado::acao(const QByteArray& k, TEstadoImpressoraSimulada& e)
{
    // The state on entry. Commands that open a document themselves change e.Estado and must test
    // that afterwards, not this copy.
    const char s = e.Estado;
    if (k.startsWith("00")) {
        if (s != 'L') return "I";
        e.Estado = 'V'; e.Itens = 0; e.Subtotal = e.TotalPago = 0; ++e.COO; ++e.CCF;
        return "!";
    }
    if (k.startsWith("01")) {
        if (s != 'V') return "5";
        // A comma in the quantity changes the scale of the price: "001,500" at "000002000" is 1.5
        // times 2.00, while "0000003" at "000000250" is 3 times 2.50.
        const QByteArray q = k.mid(81, 7);
        const bool frac = q.contains(',');
        const double qtd = frac ? QByteArray(q).replace(',', '.').toDouble() : q.toDouble();
        const double preco = k.mid(88, 9).toLongLong() / (frac ? 1000.0 : 100.0);
        // 0.333 at 2.00 gives 0.66 cut and 0.67 rounded. The small addition keeps a product that
        // binary arithmetic left just under a whole cent from losing that cent.
        const double total = (Trunca ? std::floor(qtd * preco * 100 + 1e-6) : std::round(qtd * preco * 100)) / 100;
        ++e.Itens; e.Subtotal += total; e.VendaBruta += total;
        e.MemorizarItem(QString::fromLatin1(k.mid(97, 3)), qtd, total, QString::fromLatin1(k.mid(2, 13)).trimmed());
        return "!";
    }
    if (k.startsWith("02")) {
        if (s != 'V') return "5";
        const std::optional<double> v = e.CancelarItemMemoria(k.mid(24, 3).toInt());
        if (!v) return "T";
        e.Subtotal -= *v;
        return "!";
    }
    if (k.startsWith("030")) {
        const double v = k.mid(29, 9).toLongLong() / 100.0;
        // The discount goes to the last item sold, whose number is e.Itens. The state is tested
        // first, so a refused command does not reach the item.
        if (s != 'V' || !e.DescontarItemMemoria(e.Itens, v)) return "S";
        e.Subtotal -= v;
        return "!";
    }
    if (k.startsWith("090") || k.startsWith("100")) {
        const double v = k.mid(13, 10).toLongLong() / 100.0;
        e.Subtotal += k.startsWith("090") ? v : -v;
        // After a surcharge (090) or discount (100) on the subtotal, item commands are refused,
        // since they need 'V'.
        e.Estado = 'P';
        return "!";
    }
    if (k.startsWith("04")) {
        if (s != 'V' && s != 'P') return "5";
        e.Estado = 'P';
        const double v = k.mid(21, 11).toLongLong() / 100.0;
        e.TotalPago += v;
        e.Totais[QStringLiteral("FP%1").arg(k.mid(2, 2).toInt())] += v;
        if (auto* d = m_naoFiscal ? e.DocumentoAbertoMemoria() : nullptr) d->Pago += v;
        return "!";
    }
    if (k.startsWith("170") || k.startsWith("34")) { e.Impresso << QString::fromLatin1(k.mid(3, 40)).trimmed(); return "!"; }
    if (k.startsWith("050")) {
        // The tolerance of a tenth of a cent absorbs the error of adding doubles, so an exact
        // payment in several parts is accepted.
        if (s != 'P' || e.TotalPago + 0.001 < e.Subtotal) return "6";
        e.Estado = 'L';
        // A non-fiscal receipt closes without touching GrandeTotal or the count of coupons.
        if (m_naoFiscal) {
            m_naoFiscal = false;
            e.FecharDocumentoMemoria();
            return "!";
        }
        e.GrandeTotal += e.Subtotal; ++e.CuponsFechados; e.MemorizarCupom(e.Subtotal);
        return "!";
    }
    // A non-fiscal item opens its receipt when the printer is free.
    if (k.startsWith("41")) {
        if (s == 'L') {
            e.Estado = 'V'; e.Subtotal = e.TotalPago = 0; ++e.COO;
            m_naoFiscal = true;
            e.AbrirDocumentoMemoria('N');
        }
        // Tests e.Estado because the receipt may have been opened just above. An open fiscal
        // coupon is refused here, and so is a receipt whose payment has begun.
        if (!m_naoFiscal || e.Estado != 'V') return "4";
        const double v = k.mid(24, 9).toLongLong() / 100.0;
        e.Subtotal += v;
        e.DocumentoAbertoMemoria()->Itens.push_back({e.CNFs.value(k.mid(2, 2).toInt()), v});
        return "!";
    }
    if (k.startsWith("07")) {
        if (s != 'V' && s != 'P') return "?";
        // A non-fiscal receipt stays in memory as a closed document with its flag set; a fiscal
        // coupon is discarded.
        if (m_naoFiscal) e.FecharDocumentoMemoria(true); else e.DescartarCupom();
        m_naoFiscal = false;
        e.Estado = 'L';
        return "!";
    }
    // The cancellation of the last coupon prints a document of its own.
    if (k.startsWith("081")) {
        if (s == 'R') return "4";
        e.CancelarUltimoCupom(); ++e.COO; return "!";
    }
    // The fiscal memory's reading printed ("160" by dates, "161" by reductions): a document of its own.
    if ((k.startsWith("160") || k.startsWith("161")) && k.size() == 28) {
        e.MemorizarLeituraMemoriaFiscal();
        return "!";
    }
    // A report's line opens the report when the printer is free.
    if (k.startsWith("06")) {
        if (s == 'L') { e.Estado = 'R'; ++e.COO; e.AbrirDocumentoMemoria('G'); }
        // Lines can follow each other without an opening command; an open sale refuses them.
        if (e.Estado != 'R') return "4";
        const QString l = QString::fromLatin1(k.mid(2, 48)).trimmed();
        e.Impresso << l;
        if (auto* d = e.DocumentoAbertoMemoria()) d->Linhas << l;
        return "!";
    }
    if (k.startsWith("4400")) {
        if (s != 'L') return "4";
        e.Estado = 'R'; ++e.COO; e.AbrirDocumentoMemoria('V');
        return "!";
    }
    if (k.startsWith("12")) {
        if (s != 'R') return "4";
        e.Estado = 'L'; e.FecharDocumentoMemoria();
        return "!";
    }
    if (k.startsWith("110")) { ++e.COO; return "!"; }
    if (k.startsWith("111")) { ++e.CRZ; ++e.COO; e.Estado = 'L'; e.MemorizarReducaoZ(); return "!"; }
    // Commands without a rule above are acknowledged and change nothing.
    return "!";
}

} // namespace tavoren::test
