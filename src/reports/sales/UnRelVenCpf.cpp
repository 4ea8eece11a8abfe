/*
 * Lists the invoices issued to individuals and sets each item's ICMS debit against the credit of
 * the product's latest purchase. BitBtn2Click turns the screen's fields into one TFiltrosVenCPF,
 * and both statements are built from it so that they cover the same sales. The purchases go into a
 * hash by product; the sales rows are then walked once, in the order the SQL gives them. Lambdas
 * do the drawing, the subtotals and the page breaks, and share y, debito, credito and linhaAtual,
 * so the order in which they are called matters.
 */
#include "UnRelVenCpf.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/widgets/EventosTela.h"
#include "reports/PaginaRelatorio.h"
#include "reports/UnDMImpressao.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHash>
#include <QLineEdit>

#include <cmath>

namespace tavoren {

namespace SQLVenCPF {

namespace {

// Both statements contain this text, so a filter added here narrows the sales and the products
// looked up alike. Each piece numbers its values from :0, which relies on TTrechoSQL keeping a
// value with its own placeholder when pieces are joined.
TTrechoSQL filtros(const TFiltrosVenCPF& f)
{
    // There is no WHERE: each condition extends the ON clause of the join before it, which filters
    // the same way because the joins are inner. The document test must therefore follow this join,
    // and the period the last one.
    TTrechoSQL s(QStringLiteral(" from nf join par on nfparcod = parcod and length(parcnpjcpf) <= 11 and nfsta <> 'EX' "));
    if (!f.Documento.trimmed().isEmpty())
        s += TTrechoSQL(QStringLiteral(" and parcnpjcpf = :0 "), {f.Documento.trimmed()});
    s += QStringLiteral(" join nfi on nfnum = nfinfnum and nfparcod = nfinfparcod and nfempparcod = nfinfempparcod and "
                        "nfserie = nfinfserie join pro on procod = nfipprocod join seg on prosegcod = segcod join marcas "
                        "on promarcascod = marcascod join sseg on prossegcod = ssegcod ");
    // The cast drops the time of day, so an invoice of 18:00 on the last day still falls inside;
    // both ends count. A null nfdlan is left out unless any date is accepted.
    if (!f.QualquerData)
        s += TTrechoSQL(QStringLiteral(" and (cast(nfdlan as date) between :0 and :1) "), {f.De, f.Ate});
    return s;
}

} // namespace

// The page loop starts a new invoice whenever the key differs from the previous row's, so it
// depends on this sort order. A null in one of the three description parts makes prodes null, as
// || does in SQL.
TTrechoSQL Saidas(const TFiltrosVenCPF& f)
{
    return QStringLiteral("select nfnum, nfserie, nfempparcod, nfparcod, nfipprocod, nfiqtde, nfpvcarcod, nfvc, nfbcicms, "
                          "nfvicms, cast(segdes||' '||marcasdes||' '||ssegdes as varchar(254)) as prodes, nfivt, "
                          "nfialiqicms, nfivbcicms")
           + filtros(f) + QStringLiteral(" order by nfpvcarcod, nfnum, nfserie, nfparcod, nfiitem");
}

TTrechoSQL UltimasCompras(const TFiltrosVenCPF& f)
{
    // Entry invoices of the 'NF' kind with an active operation; neither returns nor adjustments credit.
    return QStringLiteral("select distinct on (i.nfipprocod) i.nfipprocod, i.nfinfnum, i.nfinfserie, i.nfiqtde, i.nfivt, "
                          "i.nfialiqicms, i.nfivbcicms from nf e join opnf on opnfcod = e.nfopnfcod and opnfnat = 'E' "
                          "and opnfesp = 'NF' and opnftopnfcod not in ('AJ', 'DV') and opnfsta = 'GC' and e.nfsta <> "
                          "'EX' join nfi i on e.nfnum = i.nfinfnum and e.nfempparcod = i.nfinfempparcod and e.nfserie = "
                          "i.nfinfserie and e.nfparcod = i.nfinfparcod where i.nfipprocod in (select distinct nfipprocod")
           + filtros(f)
           + QStringLiteral(") order by i.nfipprocod, e.nfdemi desc nulls last, e.nfdlan desc, i.nfinfnum desc");
}

} // namespace SQLVenCPF

namespace {

double centavos(double v) { return std::nearbyint(v * 100.0) / 100.0; } // halves to the even cent

} // namespace

double DebitoItemVenCPF(double Quantidade, double Aliquota, double Base)
{
    // Without this the division below would yield infinity or NaN, which would spread into the
    // invoice's subtotal and the grand total.
    if (Quantidade == 0)
        return 0;
    // The quantity cancels out: at 18 % on a base of 250 for 10 units, 0.18 × 25 × 10 = 45.00.
    return centavos(Aliquota / 100.0 * (Base / Quantidade) * Quantidade);
}

double CreditoItemVenCPF(double Quantidade, double QtdeCompra, double BaseCompra, double AliquotaCompra)
{
    // The test is made on the rounded quantity, because that is the divisor: a purchase of 0.4
    // units rounds to 0 and credits nothing.
    const double inteira = std::nearbyint(QtdeCompra);
    if (inteira == 0)
        return 0;
    // Three units sold against a purchase of 10.4 units, base 200 at 12 %: 3 × (200 / 10) × 12 /
    // 100 = 7.20.
    return centavos(Quantidade * (BaseCompra / inteira) * AliquotaCompra / 100.0);
}

TFrmRelVenCPF::TFrmRelVenCPF(QWidget* parent) : TFormBase(parent)
{
    QSaida.Name = QStringLiteral("QSaida");
    // Construir fills DtmI, DtmF and the other bound pointers, so the dates can be set only after
    // it.
    Componentes.Construir(AreaCliente(), DeclaracaoFrmRelVenCPF(), {});
    const QDate hoje = ObterDataHoraServidor().date();
    DtmI->setDate(hoje);
    DtmF->setDate(hoje);
}

void TFrmRelVenCPF::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this, nullptr);
}

namespace {

QString d2(double v) { return FormatFloat(QStringLiteral("#,##0.00"), v); }
// Gives exactly largura characters: longer text is cut, shorter text is padded with spaces on the
// right.
QString ajustado(const QString& t, int largura) { return t.left(largura).leftJustified(largura, u' '); }

// A product's latest purchase, copied out of QCompras. Qtde stays unrounded; the credit and the
// printed quantity round it themselves.
struct TCompra {
    int Numero = 0;
    QString Serie;
    double Qtde = 0, Total = 0, Aliquota = 0, Base = 0;
};

} // namespace

void TFrmRelVenCPF::BitBtn2Click()
{
    TFiltrosVenCPF f;
    f.Documento = EditCPF->text();
    f.QualquerData = CheckQqData->isChecked();
    f.De = DtmI->date();
    f.Ate = DtmF->date();
    const TTrechoSQL s = SQLVenCPF::Saidas(f), c = SQLVenCPF::UltimasCompras(f);
    // Closed first so that a second click starts again with the new statement and values.
    QSaida.Close();
    QSaida.SetSQL(s.Texto);
    QSaida.Open(s.Parametros());
    QCompras.Close();
    QCompras.SetSQL(c.Texto);
    QCompras.Open(c.Parametros());
    // UltimasCompras returns one row per product, so no insert replaces another. A product without
    // a purchase is simply absent, which the loop tests for.
    QHash<int, TCompra> compras;
    QCompras.VisitarRegistros([&](bool) {
        compras.insert(QCompras[u"nfipprocod"].AsInteger(),
                       {QCompras[u"nfinfnum"].AsInteger(), QCompras[u"nfinfserie"].AsString().trimmed(),
                        QCompras[u"nfiqtde"].AsFloat(), QCompras[u"nfivt"].AsFloat(), QCompras[u"nfialiqicms"].AsFloat(),
                        QCompras[u"nfivbcicms"].AsFloat()});
    });
    // Index 0 is "Analítico", the first item in the declaration of RadioGroup1; reordering the
    // items there would swap the two layouts.
    const bool analitico = RadioGroup1->property("ItemIndex").toInt() == 0;
    const QString quando = LocalEDataImpressao(QStringLiteral("dd 'de' MMMM 'de' yyyy"));
    const QString periodo = f.QualquerData ? QStringLiteral("Periodo : Qualquer Data")
                                           : QStringLiteral("Periodo: ") + f.De.toString(QStringLiteral("dd/MM/yyyy"))
                                                 + QStringLiteral(" até ") + f.Ate.toString(QStringLiteral("dd/MM/yyyy"));
    // The drawing function holds the filters, texts and purchases by reference, so it has to run
    // before this method returns.
    DMImpressao().ExecutarRelatorioA4(
        QStringLiteral("RelVenCPF"),
        [&](QPdfWriter& pdf, QPainter& p) {
            TPaginaRelatorio pg(pdf, p);
            double y = 0.3;
            int pagina = 1;
            double debito = 0, credito = 0, totalDebito = 0, totalCredito = 0;
            QString atual; // the invoice being printed
            // Row of the current invoice's first item, kept to repeat its heading after a page
            // break; -1 until an invoice has begun.
            int linhaAtual = -1;
            const auto linha = [&] { y += pg.AlturaLinhaCm(); };
            // With direita, x is the right edge. The font is set before the width is measured,
            // since the width depends on it.
            const auto texto = [&](double x, const QString& t, bool negrito, bool direita = false, bool quebra = false) {
                pg.FonteCm(8, negrito);
                pg.TextoCm(direita ? x - pg.LarguraCm(t) : x, y, t);
                if (quebra)
                    linha();
            };
            const auto regra = [&] {
                pg.TracoCm(0.3, 28.0, y);
                linha();
            };
            const auto regraDupla = [&] {
                pg.TracoCm(0.3, 28.0, y);
                y += 0.05;
                pg.TracoCm(0.3, 28.0, y);
                y += 0.07;
                linha();
            };
            const auto cabecalho = [&] {
                y = 0.3;
                regra();
                texto(0.3, ajustado(QStringLiteral("Relatório Venda para CPF"), 32), true);
                texto(28.2, quando, false, true, true);
                texto(28.0, QStringLiteral("Pagina: ") + QStringLiteral("%1").arg(pagina, 4, 10, QLatin1Char('0')), false,
                      true, true);
                linha();
                texto(0.3, periodo, true);
                linha();
                regraDupla();
                // The synthetic layout has its column titles once per page; the analytic one
                // repeats them above each invoice, in cabecalhoNota.
                if (!analitico) {
                    for (const auto& [x, t] : {std::pair{0.3, "Nota Fiscal"}, {3.0, "Carregamento"}, {6.0, "Valor Total"},
                                               {9.0, "B.Calc.ICMS"}, {12.0, "Valor ICMS"}})
                        texto(x, QString::fromUtf8(t), true);
                    texto(16.5, QStringLiteral("Debito"), true, true);
                    texto(19.5, QStringLiteral("Credito"), true, true);
                    texto(22.5, QStringLiteral("Apuração"), true, true, true);
                }
            };
            const auto cabecalhoNota = [&](int r) {
                const auto v = [&](const char16_t* campo) { return QSaida.RecordValue(r, QSaida[campo].Index()); };
                if (analitico) {
                    for (const auto& [x, t] : {std::pair{0.3, "Nota Fiscal"}, {3.0, "Carregamento"}, {6.0, "Valor Total"},
                                               {9.0, "B.Calc.ICMS"}, {12.0, "Valor ICMS"}})
                        texto(x, QString::fromUtf8(t), true);
                    linha();
                }
                texto(0.3, v(u"nfnum").toString(), false);
                texto(3.0, v(u"nfpvcarcod").toString(), false);
                texto(6.0, d2(v(u"nfvc").toDouble()), false);
                texto(9.0, d2(v(u"nfbcicms").toDouble()), false);
                // In the synthetic layout the line stays open: subtotal later adds debit, credit
                // and balance at the same y and ends it.
                texto(12.0, d2(v(u"nfvicms").toDouble()), false, false, analitico);
                if (analitico) {
                    texto(3.0, QStringLiteral("Produto"), true);
                    texto(5.0, QStringLiteral("Descrição"), true);
                    for (const auto& [x, t] : {std::pair{16.0, "Qtde"}, {18.0, "Valor Unit."}, {20.5, "Valor Total"},
                                               {23.0, "Aliq ICMS"}, {25.0, "Base Calc."}})
                        texto(x, QString::fromUtf8(t), true, true);
                    texto(27.0, QStringLiteral("Apuração"), true, true, true);
                    linha();
                }
            };
            // The number is raised before cabecalho prints it. Callers inside an invoice follow
            // with cabecalhoNota to repeat its heading.
            const auto novaPagina = [&] {
                regra();
                ++pagina;
                pg.NovaPagina();
                cabecalho();
            };
            const auto subtotal = [&] {
                if (linhaAtual < 0)
                    return;
                if (analitico) {
                    // Breaks once y reaches 18. Only the analytic layout may break here, because
                    // the synthetic figures belong on the line already begun.
                    if (y + 4 >= 22) {
                        novaPagina();
                        cabecalhoNota(linhaAtual);
                    }
                    texto(0.3, QStringLiteral("Débito: ") + d2(debito), true);
                    texto(5.0, QStringLiteral("Crédito: ") + d2(credito), true);
                    // A debit of 45.00 against a credit of 7.20 prints as a debit subtotal of
                    // 37.80; equal sums print zero.
                    const QString saldo = debito > credito   ? QStringLiteral("SubTotal de Débito: ") + d2(debito - credito)
                                          : credito > debito ? QStringLiteral("SubTotal de Crédito: ") + d2(credito - debito)
                                                             : QStringLiteral("Apuração: ") + d2(0);
                    texto(10.0, saldo, true, false, true);
                    regra();
                } else {
                    texto(16.5, d2(debito), false, true);
                    texto(19.5, d2(credito), false, true);
                    // The balance is printed without its side: 45 against 60 gives 15, and so does
                    // 60 against 45.
                    texto(22.5, d2(std::abs(debito - credito)), false, true, true);
                }
                totalDebito += debito;
                totalCredito += credito;
                debito = credito = 0;
            };
            cabecalho();
            for (int r = 0; r < QSaida.RecordCount(); ++r) {
                const auto v = [&](const char16_t* campo) { return QSaida.RecordValue(r, QSaida[campo].Index()); };
                // The separators keep keys apart: number 1 with series 23 and number 12 with
                // series 3 would otherwise both begin with 123.
                const QString nota = v(u"nfnum").toString() + u'|' + v(u"nfserie").toString() + u'|'
                                     + v(u"nfempparcod").toString() + u'|' + v(u"nfparcod").toString();
                // The finished invoice is subtotalled while linhaAtual still points at it, since
                // subtotal may redraw its heading; only then does the new invoice take over. If
                // the invoice is the same, its heading is repeated on the new page.
                if (y + 4 >= 22) {
                    if (nota != atual) {
                        subtotal();
                        atual = nota;
                        linhaAtual = r;
                    }
                    novaPagina();
                    cabecalhoNota(linhaAtual);
                } else if (nota != atual) {
                    subtotal();
                    atual = nota;
                    linhaAtual = r;
                    cabecalhoNota(r);
                }
                const double qtde = v(u"nfiqtde").toDouble(), total = v(u"nfivt").toDouble();
                const double deb = DebitoItemVenCPF(qtde, v(u"nfialiqicms").toDouble(), v(u"nfivbcicms").toDouble());
                const auto compra = compras.constFind(v(u"nfipprocod").toInt());
                const double cred = compra == compras.constEnd()
                                        ? 0
                                        : CreditoItemVenCPF(qtde, compra->Qtde, compra->Base, compra->Aliquota);
                // Added before the synthetic layout skips the rest, so both layouts reach the same
                // sums.
                debito += deb;
                credito += cred;
                if (!analitico)
                    continue;
                texto(3.0, v(u"nfipprocod").toString(), false);
                texto(5.0, v(u"prodes").toString(), false);
                texto(16.0, FloatToStr(qtde), false, true);
                texto(18.0, d2(qtde != 0 ? total / qtde : 0), false, true);
                texto(20.5, d2(total), false, true);
                texto(23.0, FormatFloat(QStringLiteral("#,##0"), v(u"nfialiqicms").toDouble()) + u'%', false, true);
                texto(25.0, d2(v(u"nfivbcicms").toDouble()), false, true);
                texto(27.0, d2(deb), false, true, true);
                if (compra == compras.constEnd()) {
                    texto(5.0, ajustado(QStringLiteral("Não existem entradas para esse produto. "), 40), false);
                    linha();
                } else {
                    texto(5.0, QStringLiteral("Nota de entrada: ") + QStringLiteral("%1").arg(compra->Numero, 6, 10, QLatin1Char('0'))
                                   + QStringLiteral("  serie: ") + compra->Serie,
                          false);
                    // Shown rounded, as the credit uses it, while the unit value beside it divides
                    // by the unrounded quantity: 10.4 units for 208 print as 10 at 20.00.
                    texto(16.0, FloatToStr(std::nearbyint(compra->Qtde)), false, true);
                    texto(18.0, d2(compra->Qtde != 0 ? compra->Total / compra->Qtde : 0), false, true);
                    texto(20.5, d2(compra->Total), false, true);
                    texto(23.0, FormatFloat(QStringLiteral("#,##0"), compra->Aliquota) + u'%', false, true);
                    texto(25.0, d2(compra->Base), false, true);
                    texto(27.0, d2(cred), false, true, true);
                    linha();
                }
            }
            // The loop subtotals an invoice when the next one begins, so the last is closed here.
            // Without rows this does nothing and the totals print as zero.
            subtotal();
            if (y + 3 >= 22)
                novaPagina();
            // Adding cents in binary leaves tiny residues (0.1 + 0.2 is not exactly 0.3); rounding
            // lets equal totals compare as equal below.
            totalDebito = centavos(totalDebito);
            totalCredito = centavos(totalCredito);
            // The analytic subtotal has already drawn this rule.
            if (!analitico)
                regra();
            texto(0.3, QStringLiteral("Total Débito: ") + d2(totalDebito), true);
            texto(6.0, QStringLiteral("Total Crédito: ") + d2(totalCredito), true);
            const QString saldo = totalDebito > totalCredito   ? QStringLiteral("Total de Débito: ") + d2(totalDebito - totalCredito)
                                  : totalCredito > totalDebito ? QStringLiteral("Total de Crédito: ") + d2(totalCredito - totalDebito)
                                                               : QStringLiteral("Apuração Total: ") + d2(0);
            texto(21.0, saldo, true, false, true);
            regra();
        },
        true);
}

} // namespace tavoren
