/*
 * Turns the typed filters into one bound SQL statement, runs it and draws the result page by page.
 * The click handler reads the controls into TFiltrosMetaFat, passes that to SQLMetaFat, copies the
 * rows into memory while adding up the total, closes the query and then draws from the copy.
 * Drawing starts after all rows are read, so the total and the first row's representative are
 * known beforehand. Control pointers are usable once the constructor has built the screen.
 */
#include "UnRelMetaFat.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "reports/FiltrosDigitadosRelatorio.h"
#include "reports/PaginaRelatorio.h"
#include "reports/UnDMImpressao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QSet>

namespace tavoren {

// Joins each order to its 'AP', 'AA' and 'FT' history rows and to its invoices. These are inner
// joins, so an order that lacks one of the three statuses is not listed. An order with two 'AP'
// rows of different times and two invoices gives four rows; "distinct" only folds identical ones,
// such as those from several items of one invoice.
TTrechoSQL SQLMetaFat(const TFiltrosMetaFat& f)
{
    // An empty fragment means no date limit. The cast drops the time of day, so the last day of
    // the period counts in full. Each fragment numbers its own placeholders from :0.
    const auto periodo = [](bool qualquer, const QDate& de, const QDate& ate) {
        return qualquer ? TTrechoSQL() : TTrechoSQL(QStringLiteral(" and (cast(pvsdhi as date) between :0 and :1) "), {de, ate});
    };
    TTrechoSQL s(QStringLiteral(
        "select distinct pvcod, clipar.parcod as clicod, clipar.pardes as clides, pvvt as valor, dlan, dap, dft, "
        "nfinfnum, rcapar.parcod as rcacod, rcapar.pardes as rcades, pvempparcod from pv join (select pvspvcod as "
        "planpvcod, pvspvempparcod as planpvempparcod, pvsdhi as dlan from pvs where pvspvsta in ('AP') "));
    // The sale period limits the 'AP' rows, and has to be added before the parenthesis of that
    // subquery closes.
    s += periodo(f.QualquerDataVenda, f.VendaDe, f.VendaAte);
    s += QStringLiteral(" ) as plan on pvsta = 'FT' and pvcod = planpvcod and pvempparcod = planpvempparcod join (select "
                        "pvspvcod as pappvcod, pvspvempparcod as pappvempparcod, pvsdhi as dap from pvs where pvspvsta "
                        "in ('AA')) as pap on pvcod = pappvcod and pvempparcod = pappvempparcod join (select pvspvcod as "
                        "pftpvcod, pvspvempparcod as pftpvempparcod, pvsdhi as dft from pvs where pvspvsta in ('FT') ");
    // The invoicing period limits the 'FT' rows in the same way, inside their own subquery.
    s += periodo(f.QualquerDataFaturamento, f.FaturamentoDe, f.FaturamentoAte);
    s += QStringLiteral(") as pft on pvcod = pftpvcod and pvempparcod = pftpvempparcod join nfi on nfippcod = pvcod and "
                        "nfinfparcod = pvcliparcod and nfinfempparcod = pvempparcod join par clipar on nfinfparcod = "
                        "clipar.parcod join par rcapar on pvparcod = rcapar.parcod ");
    if (f.Vendedor > 0)
        s += TTrechoSQL(QStringLiteral("and pvparcod = :0 "), {f.Vendedor});
    // The position matches the item index of ComboBox1: 5, "Valor", gives "order by valor". The
    // sort text comes from this fixed list because a column name cannot be bound as a parameter.
    static const char* const ordens[] = {"",
                                         "order by dlan",
                                         "order by dap",
                                         "order by dft",
                                         "order by clides",
                                         "order by valor",
                                         "order by nfinfnum",
                                         "order by pvcod"};
    // Index 0, and -1 for no selection, fall to the default order. The extra columns settle ties,
    // so rows of one order stay together when two customers or values are equal.
    if (f.Ordem > 0 && f.Ordem < 8)
        s += QString::fromLatin1(ordens[f.Ordem]) + QStringLiteral(", pvcod, nfinfnum, dlan, dap, dft");
    else
        s += QStringLiteral("order by pvcod, nfinfnum, dlan, dap, dft");
    return s;
}

// The screen is built before the dates are set, because the control pointers are null until then.
TFrmRelMetaFat::TFrmRelMetaFat(QWidget* parent) : TFormBase(parent)
{
    QueryPed.Name = QStringLiteral("QueryPed");
    Componentes.Construir(AreaCliente(), DeclaracaoFrmRelMetaFat(), {});
    // The periods open on the server's current month.
    const QDate hoje = ObterDataHoraServidor().date();
    for (QDateEdit* d : {DtVi, DtFi})
        d->setDate(QDate(hoje.year(), hoje.month(), 1));
    // daysInMonth gives the month's real last day, 29 for February in a leap year.
    for (QDateEdit* d : {DtVf, DtFf})
        d->setDate(QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
    ComboBox1->setCurrentIndex(0);
}

// The login is added to the title once; the test keeps a second showing from adding it again.
void TFrmRelMetaFat::FormShow()
{
    TFormBase::FormShow();
    if (!windowTitle().contains(QStringLiteral(" - [")))
        setWindowTitle(windowTitle() + QStringLiteral(" - [") + Sessao().Login.toUpper() + QStringLiteral("]"));
}

namespace {

// Cuts or pads to the exact width: "abc" at 5 becomes "abc" and two spaces, and at 2 becomes "ab".
QString ajustado(const QString& t, int largura) { return t.left(largura).leftJustified(largura, u' '); }

constexpr double kCm = 2.54; // the listing's positions are in inches

} // namespace

void TFrmRelMetaFat::ToolButton1Click()
{
    TFiltrosMetaFat f;
    // A refused code ends the run before the query is touched.
    if (!LerCodigoRelatorio(EditRca, QStringLiteral("Vendedor"), f.Vendedor))
        return;
    f.QualquerDataVenda = CheckQDV->isChecked();
    f.QualquerDataFaturamento = CheckQDF->isChecked();
    f.VendaDe = DtVi->date();
    f.VendaAte = DtVf->date();
    f.FaturamentoDe = DtFi->date();
    f.FaturamentoAte = DtFf->date();
    f.Ordem = ComboBox1->currentIndex();
    const TTrechoSQL s = SQLMetaFat(f);
    QueryPed.Close();
    QueryPed.SetSQL(s.Texto);
    QueryPed.Open(s.Parametros());
    struct TLinha {
        QStringList Textos;
        QString Vendedor;
    };
    // The rows are held here because the query is closed before drawing begins.
    QList<TLinha> linhas;
    // An order's value counts once in the total, however many of its rows are listed.
    QSet<QString> pedidos;
    double total = 0;
    // A null time prints as blank.
    const auto data = [this](const char16_t* c) {
        return QueryPed[c].IsNull() ? QString() : QueryPed[c].AsDateTime().toString(QStringLiteral("dd/MM/yyyy"));
    };
    QueryPed.VisitarRegistros([&](bool) {
        const double valor = QueryPed[u"valor"].AsFloat();
        // The key includes the company, since the same order number may occur in two of them. An
        // order of 100.00 listed on two invoices prints 100.00 twice but adds 100.00 to the total.
        if (!pedidos.contains(QueryPed[u"pvempparcod"].AsString() + u'/' + QueryPed[u"pvcod"].AsString())) {
            pedidos.insert(QueryPed[u"pvempparcod"].AsString() + u'/' + QueryPed[u"pvcod"].AsString());
            total += valor;
        }
        // The texts follow the order of "colunas" and "titulos" below; the three lists need the
        // same eight entries.
        linhas.append({{ajustado(QueryPed[u"clicod"].AsString(), 10), ajustado(QueryPed[u"clides"].AsString(), 33),
                        ajustado(data(u"dlan"), 10), ajustado(data(u"dap"), 10), ajustado(data(u"dft"), 10),
                        ajustado(QueryPed[u"nfinfnum"].AsString(), 7), ajustado(QueryPed[u"pvcod"].AsString(), 7),
                        ajustado(FormatFloat(QStringLiteral("#,##0.00"), valor), 33)},
                       QueryPed[u"rcades"].AsString()});
    });
    QueryPed.Close();
    const QString empresa = AbrirConsultaValor(QStringLiteral("select pardes from par where parcod = :0"), Sessao().Empresa).toString();
    const QString quando = LocalEDataImpressao(QStringLiteral("dd 'de' MMMM 'de' yyyy"));
    const bool comVendedor = f.Vendedor > 0;
    static const double colunas[] = {0.05, 0.7, 3.3, 4.2, 5.1, 6, 6.5, 7};
    DMImpressao().ExecutarRelatorioA4(QStringLiteral("RelMetaFat"), [&](QPdfWriter& pdf, QPainter& p) {
        TPaginaRelatorio pg(pdf, p);
        int pagina = 1;
        const auto cabecalho = [&](const QString& vendedor) {
            pg.FonteCm(10, true);
            pg.TextoCm(0.05 * kCm, 0.5 * kCm, empresa);
            pg.TextoCm(5 * kCm, 0.5 * kCm, QStringLiteral("Pagina: ") + QString::number(pagina));
            pg.TextoCm(0.05 * kCm, 0.75 * kCm, QStringLiteral("META DE FATURAMENTO"));
            pg.TextoCm(5 * kCm, 0.75 * kCm, quando);
            if (comVendedor) {
                pg.TextoCm(0.05 * kCm, 1 * kCm, QStringLiteral("VENDENDOR:"));
                pg.TextoCm(1 * kCm, 1 * kCm, vendedor);
            }
            pg.TracoCm(0.05 * kCm, 8 * kCm, 1.35 * kCm);
            static const char* const titulos[] = {"Cod.", "Cliente", "Confirm.", "Aprov.", "Fat.", "NF", "Ped", "Valor"};
            for (int c = 0; c < 8; ++c)
                pg.TextoCm(colunas[c] * kCm, 1.5 * kCm, QString::fromLatin1(titulos[c]));
            pg.FonteCm(8, false);
        };
        // The first heading is drawn outside the loop, so an empty result still yields a page with
        // a zero total.
        cabecalho(linhas.isEmpty() ? QString() : linhas.first().Vendedor);
        double y = 1.75;
        int naPagina = 0;
        for (const TLinha& l : linhas) {
            // The break comes only when a further row is waiting: 35 rows stay on one page and the
            // 36th opens the second. A full page therefore keeps the total under its last row,
            // where 35 steps of 0.25 from 1.75 end at 10.5 inches.
            if (naPagina == 35) {
                ++pagina;
                pg.NovaPagina();
                cabecalho(l.Vendedor);
                y = 1.75;
                naPagina = 0;
            }
            for (int c = 0; c < 8; ++c)
                pg.TextoCm(colunas[c] * kCm, y * kCm, l.Textos[c]);
            y += 0.25;
            ++naPagina;
        }
        pg.TracoCm(0.05 * kCm, 8 * kCm, (y + 0.1) * kCm);
        const double yTotal = linhas.isEmpty() ? 2.0 : y + 0.25;
        pg.FonteCm(10, true);
        pg.TextoCm(6.5 * kCm, yTotal * kCm, QStringLiteral("Total:"));
        pg.FonteCm(8, false);
        pg.TextoCm(7 * kCm, yTotal * kCm, FormatFloat(QStringLiteral("#,##0.00"), total));
        pg.TracoCm(0.05 * kCm, 8 * kCm, (yTotal + 0.25) * kCm);
    });
}

} // namespace tavoren
