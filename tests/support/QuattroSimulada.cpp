/*
 * Answers the printer's commands by comparing the command text with known codes and prefixes, the
 * first match deciding. The readings come first and build their answers from the shared state `e`;
 * after them come the commands that open, fill, pay, cancel and close documents by moving
 * `e.Estado`: 'L' nothing open, 'V' a coupon taking items, 'P' one being paid, 'N' a non-fiscal
 * receipt, 'R' a report. `m_naoFiscal` still tells a receipt from a coupon once payment has moved
 * both to 'P', and `m_bloco` holds the place in a reading sent in blocks.
 */
#include "QuattroSimulada.h"

#include "tests/support/CamposSimulados.h"

#include <cmath>

namespace tavoren::test {

using namespace campos;

namespace {

// Below zero (the change of a coupon paid beyond its total) with its sign first.
QByteArray quantia(double v, int Digitos)
{
    // Rounds to whole cents first. The minus sign takes one of the digits, so the field keeps its
    // width: -2.00 in 12 is "-" and 200 in 11 digits.
    const qint64 c = std::llround(v * 100);
    return c < 0 ? "-" + num(-c, Digitos - 1) : num(c, Digitos);
}

} // namespace

std::vector<IProtocoloImpressoraSimulada::Trecho> TProtocoloQuattroSimulado::Responder(const QByteArray& k,
                                                                                      TEstadoImpressoraSimulada& e)
{
    return {{responder(k, e), 0}};
}

QByteArray TProtocoloQuattroSimulado::responder(const QByteArray& k, TEstadoImpressoraSimulada& e)
{
    // Built for every command, so Seq() runs here even when the answer turns out to be a refusal;
    // the block answers below call it once more.
    const QByteArray ok = ".+" + Seq() + "}";
    auto recusa = [](int codigo) { return ".-0001ERRO:      " + num(codigo, 3) + "}"; };
    // The header takes seven characters (".+C", three digits, "1"), so the first field of these
    // answers starts at position 8.
    auto c = [&](std::map<int, QByteArray> campos, int tam = 127) { return Campos(".+C" + num(e.NumeroOrdem, 3) + "1", tam, campos); };
    auto t = [&](std::map<int, QByteArray> campos) { return Campos(".+T" + num(e.NumeroOrdem, 3) + "1", 127, campos); };
    const char s = e.Estado;
    if (k == "5604") return ".+04" + Versao + "}";
    if (k == "5609") return ".+09" + num(e.COO, 4) + "}";
    if (k == "5601") return ".+01" + num(e.CRZ, 4) + "}";
    if (k == "5602") return ".+02" + num(e.CRO, 4) + "}";
    if (k == "5603") return ".+03" + txt(e.NumSerie, 6) + "}";
    if (k == "5605") return QByteArray(".+05") + (s == 'R' ? "S" : "N") + "}";
    if (k == "5606") return QByteArray(".+06") + (s == 'V' || s == 'P' ? "SS" : s == 'N' ? "SNS" : "NNN") + "}";
    if (k == "5608") return QByteArray(".+08") + (s == 'P' ? "SS" : "NN") + "}";
    if (k == "5610") return QByteArray(".+10") + (Arredonda ? "S" : "N") + "}";
    if (k == "28") {
        // The day's flag comes from the state: 'Z' gives F, 'B' gives S, any other state N.
        const char dia = s == 'Z' ? 'F' : s == 'B' ? 'S' : 'N';
        // Position 100 is what remains to be paid: a coupon of 10.00 paid with 12.00 gives -2.00,
        // which is why it goes through `quantia`.
        return Campos(".+" + num(e.Itens, 4), 125,
                      {{7, "!"}, {8, e.Agora().toString(QStringLiteral("ddMMyyhhmm")).toLatin1()}, {18, QByteArray(1, dia)},
                       {19, cent(e.Subtotal, 12)}, {54, Verao ? "S" : "N"}, {100, quantia(e.Subtotal - e.TotalPago, 12)},
                       {124, s == 'X' ? "N" : "S"}});
    }
    if (k == "27") return ".+C" + num(e.NumeroOrdem, 3) + "}";
    if (k == "271")
        return c({{8, e.Dia().toString(QStringLiteral("ddMMyy")).toLatin1()}, {14, num(e.COO, 4)},
                  {20, cent(e.GrandeTotal, 17)}, {45, cent(e.VendaBruta, 12)}, {61, cent(e.Totais["CANCELAMENTOS"], 12)},
                  {77, cent(0, 12)}, {93, cent(e.Totais["DESCONTOS"], 12)}, {121, num(e.CCF, 4)}});
    if (k == "272") return c({{19, cent(e.Totais["II"], 12)}, {31, cent(e.Totais["NN"], 12)}, {43, cent(e.Totais["FF"], 12)}});
    // The other three-character totals answer with no fields filled. This has to stay below 271
    // and 272, which it would also match.
    if (k.startsWith("27") && k.size() == 3) return c({});
    if (k.size() == 3 && k.startsWith("29") && k[2] >= 'A' && k[2] <= 'E') {
        auto dono = [&](int i, bool cnpj) {
            const int n = cnpj ? 22 : 21;
            if (i < int(Donos.size()))
                return (cnpj ? Donos[i].first : Donos[i].second).leftJustified(n, ' ');
            return QByteArray(n, '-');
        };
        // Each answer carries two owners: 29A the first and second, 29C (i = 4) the fifth and
        // sixth. A place past the end of `Donos` is filled with dashes.
        const int i = (k[2] - 'A') * 2;
        return t({{8, dono(i, true)}, {30, dono(i, false)}, {61, dono(i + 1, true)}, {83, dono(i + 1, false)}});
    }
    if (k == "293" || k == "294" || k == "295" || k == "296" || k == "297" || k == "298" || k == "299") {
        QByteArray aliquotas;
        // One rate takes 16 characters: "01T18.00" becomes "T01", "00000", "1800", "0000". The 240
        // characters hold 15 of them.
        for (const QString& a : e.Aliquotas.split(u';', Qt::SkipEmptyParts))
            aliquotas += (a.mid(2, 1) + a.left(2)).toLatin1() + "00000" + num(std::llround(a.mid(3).toDouble() * 100), 4) + "0000";
        aliquotas = aliquotas.leftJustified(240, ' ');
        QByteArray formas;
        for (const QString& f : e.Formas)
            formas += txt(f, 15);
        formas = formas.leftJustified(150, ' ');
        QByteArray cnfs;
        for (const QString& x : e.CNFs)
            cnfs += txt(x, 15);
        cnfs = cnfs.leftJustified(300, '-');
        // The tables are cut at whole entries: rates 4, 7 and 4 over 293 to 295, payment forms of
        // 15 characters 3 and 7 over 295 and 296, receipt names 8, 8 and 4 over 297 to 299.
        // Changing an entry's width means changing these cuts.
        if (k == "293") return t({{49, aliquotas.mid(0, 64)}});
        if (k == "294") return t({{8, aliquotas.mid(64, 112)}});
        if (k == "295") return t({{8, aliquotas.mid(176, 64)}, {72, formas.mid(0, 45)}});
        if (k == "296") return t({{8, formas.mid(45, 105)}});
        if (k == "297") return t({{8, cnfs.mid(0, 120)}});
        if (k == "298") return t({{8, cnfs.mid(120, 120)}});
        return t({{8, cnfs.mid(240, 60)}});
    }
    if (k == "22") return ".+G000}";
    if (k == "23") return QByteArray(".+000") + (e.PoucoPapel ? "5" : "0") + "}";
    // The first block goes with the command itself. Tested before "15" and "16" below, so a
    // reading in blocks is not taken for a printed one.
    if (k.endsWith("|")) {
        m_bloco = 0;
        return ".+" + Seq() + Blocos.value(0) + "}";
    }
    if (k == "++") {
        // Counted before the refusal is tested, so `FalharBlocoNumero` 1 refuses the first "++".
        // With three blocks, two "++" bring the second and third and the next one the end mark.
        ++m_bloco;
        if (FalharBlocoNumero == m_bloco) return recusa(98);
        if (m_bloco >= Blocos.size()) return ".]}";
        return ".+" + Seq() + Blocos[m_bloco] + "}";
    }
    if (k.startsWith("17")) {
        if (s != 'L') return recusa(17);
        e.Estado = 'V';
        e.Itens = 0;
        e.Subtotal = e.TotalPago = 0;
        ++e.COO;
        ++e.CCF;
        return ok;
    }
    if (k.startsWith("01")) {
        if (s != 'V') return recusa(28);
        // Quantity and price both come in thousandths: 0001500 is 1.5 and 000002999 is 2.999.
        const double qtd = k.mid(15, 7).toLongLong() / 1000.0, preco = k.mid(22, 9).toLongLong() / 1000.0;
        // 1.5 x 2.999 is 4.4985: 4.50 rounded, 4.49 truncated. The 1e-6 keeps a product that
        // binary fractions leave just under a whole cent, as 1.15 x 100, from losing that cent.
        const double total = Arredonda ? std::round(qtd * preco * 100) / 100 : std::trunc(qtd * preco * 100 + 1e-6) / 100;
        ++e.Itens;
        e.Subtotal += total;
        e.VendaBruta += total;
        e.MemorizarItem(QString::fromLatin1(k.mid(67, 4)).trimmed(), qtd, total, QString::fromLatin1(k.mid(2, 13)).trimmed());
        return ok;
    }
    if (k.startsWith("02") || k.startsWith("03")) {
        const double v = k.right(12).toLongLong() / 100.0;
        e.Subtotal -= v;
        e.Totais["DESCONTOS"] += v;
        // "02" discounts the last item, whose number is the count of items; "03" discounts the
        // coupon as a whole and leaves the items alone.
        if (k.startsWith("02"))
            e.DescontarItemMemoria(int(e.ItensCupom.size()), v);
        return ok;
    }
    if (k.startsWith("11")) {
        e.Subtotal += k.right(11).toLongLong() / 100.0;
        return ok;
    }
    if (k.startsWith("04")) {
        // The item leaves the subtotal; one cancelled already does not exist any more.
        if (s != 'V') return recusa(28);
        const std::optional<double> v = e.CancelarItemMemoria(k.mid(2, 3).toInt());
        if (!v) return recusa(83);
        e.Subtotal -= *v;
        // `VendaBruta` keeps the cancelled item; the cancellation is accounted for in its own
        // total.
        e.Totais["CANCELAMENTOS"] += *v;
        return ok;
    }
    if (k.startsWith("10")) {
        if (s != 'V' && s != 'P' && s != 'N') return recusa(28);
        // From the first payment on, items and item cancellations are refused, since they require
        // 'V'. Further payments are still taken.
        e.Estado = 'P';
        e.TotalPago += k.mid(4, 12).toLongLong() / 100.0;
        if (auto* d = m_naoFiscal ? e.DocumentoAbertoMemoria() : nullptr)
            d->Pago += k.mid(4, 12).toLongLong() / 100.0;
        return ok;
    }
    if (k.startsWith("12")) {
        // A non-fiscal receipt closes paid only.
        if (const auto* d = m_naoFiscal ? e.DocumentoAbertoMemoria() : nullptr; d && d->Tipo == 'N' && e.TotalPago + 0.001 < e.Subtotal)
            return recusa(59);
        // Reports and receipts close without touching the grand total or the count of coupons
        // closed.
        if (s == 'R' || s == 'N' || (s == 'P' && m_naoFiscal)) {
            e.Estado = 'L';
            m_naoFiscal = false;
            e.FecharDocumentoMemoria();
            return ok;
        }
        // The tolerance of 0.001 absorbs the error of summed doubles yet is far below a cent, so a
        // coupon one cent short is still refused with 59.
        if (s != 'P' || e.TotalPago + 0.001 < e.Subtotal) return recusa(59);
        e.Impresso << QString::fromLatin1(k.mid(2));
        e.Estado = 'L';
        e.GrandeTotal += e.Subtotal;
        ++e.CuponsFechados;
        e.MemorizarCupom(e.Subtotal);
        return ok;
    }
    if (k.startsWith("05")) {
        // A receipt open is dropped; the last coupon is cancelled by a document of its own.
        if (m_naoFiscal) e.FecharDocumentoMemoria(true);
        else if (s == 'V' || s == 'P') e.DescartarCupom();
        else { e.CancelarUltimoCupom(); ++e.COO; }
        // Closing a document does not clear `Subtotal`; opening with "17" or "19" does.
        e.Totais["CANCELAMENTOS"] += e.Subtotal;
        // A management report open stays open: the cancellation's caller closes it.
        e.Estado = s == 'R' ? 'R' : 'L';
        m_naoFiscal = false;
        return ok;
    }
    // Opened as type 'V', this receipt escapes the paid-in-full test of "12", which looks for type
    // 'N'. Unlike "19", it leaves the subtotal and the amount paid as they were.
    if (k.startsWith("1900")) { e.Estado = 'N'; m_naoFiscal = true; ++e.COO; e.AbrirDocumentoMemoria('V'); return ok; }
    if (k == "19") {
        e.Estado = 'N';
        m_naoFiscal = true;
        e.Subtotal = e.TotalPago = 0;
        ++e.COO;
        e.AbrirDocumentoMemoria('N');
        return ok;
    }
    if (k.startsWith("07")) {
        const double v = k.right(12).toLongLong() / 100.0;
        // Raises the amount that "12" will require to be paid on a non-fiscal receipt.
        e.Subtotal += v;
        // The withdrawal and the supply by their names, any other kind by its index (from 11).
        const QString nome = e.CNFs.value(k.mid(2, 2).toInt() - 11);
        if (auto* d = e.DocumentoAbertoMemoria())
            d->Itens.push_back({nome == u"SANGRIA" || nome == u"SUPRIMENTO" ? nome : QString::fromLatin1(k.mid(2, 2)), v});
        return ok;
    }
    if (k == "13S") { e.Estado = 'R'; ++e.COO; e.AbrirDocumentoMemoria('G'); return ok; }
    // "080" with text prints a line of the report; "08" alone, below, closes it.
    if (k.startsWith("080")) {
        e.Impresso << QString::fromLatin1(k.mid(3)).trimmed();
        if (auto* d = e.DocumentoAbertoMemoria())
            d->Linhas << QString::fromLatin1(k.mid(3)).trimmed();
        return ok;
    }
    if (k == "08") { e.Estado = 'L'; e.FecharDocumentoMemoria(); return ok; }
    if (k == "13N") { ++e.COO; return ok; }
    if ((k.startsWith("15") && k.size() == 10) || (k.startsWith("16") && k.size() == 14)) {
        // The fiscal memory's reading printed: a document of its own.
        e.MemorizarLeituraMemoriaFiscal();
        return ok;
    }
    if (k == "14N") { ++e.CRZ; ++e.COO; e.Estado = 'L'; e.MemorizarReducaoZ(); return ok; }
    if (k.startsWith("36")) { Verao = k[2] == 'S'; return ok; }
    if (k.startsWith("5701")) { Arredonda = k[4] == 'S'; return ok; }
    if (k.startsWith("5909")) { e.Impresso << "CHEQUE " + QString::fromLatin1(k.mid(4)); return ok; }
    if (k.startsWith("33")) {
        // "33T011800" adds ";01T18.00", the form the rate table above reads back.
        e.Aliquotas += QStringLiteral(";%1%2%3.%4").arg(QString::fromLatin1(k.mid(3, 2)), QString::fromLatin1(k.mid(2, 1)),
                                                        QString::fromLatin1(k.mid(5, 2)), QString::fromLatin1(k.mid(7, 2)));
        return ok;
    }
    if (k.startsWith("37")) { e.Formas << QString::fromLatin1(k.mid(2)).trimmed(); return ok; }
    if (k.startsWith("38N")) {
        e.CNFs << QString::fromLatin1(k.mid(3)).trimmed();
        return ok;
    }
    // A command that matched nothing is acknowledged and changes nothing here.
    return ok;
}

} // namespace tavoren::test
