/*
 * Runs the dashboard screen: it binds the grids to the shared data module, and each time a page is
 * entered it reopens that page's queries, draws the chart from their rows and writes the totals.
 * Pages of the same family share their queries, so a query holds the kind asked for by the last
 * page that used it. The statement of the current desk is not opened here: the data module refills
 * it when the desks query opens or scrolls, and sends the caption back through AoMostrarExtrato.
 * The constructor only prepares the screen, FormShow loads the first figures, and the destructor
 * withdraws the callbacks.
 */
#include "UnBalanco_Gerencial.h"

#include "UnDMBG.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/DBGrid.h"
#include "reports/GraficoDados.h"

#include <QAbstractItemView>
#include <QChartView>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

#include <cmath>

namespace tavoren {

namespace {

// A row's value of a field of the dataset, in cents, so that a float's dust is no sign.
qint64 Centavos(const TDataSet& Dados, int Linha, const char* Campo)
{
    // A field the dataset lacks counts as 0. An amount of -0.004 also rounds to 0 and keeps the
    // grid's colour, while -0.01 gives -1 and turns red.
    const TField* f = Dados.FindField(QString::fromLatin1(Campo));
    return f ? qint64(std::llround(Dados.RecordValue(Linha, f->Index()).toDouble() * 100)) : 0;
}

// Every marker of these statements stands for one value (the kind, or the company in each part of the sales).
void Reabrir(TQuery& Query, const QVariant& Valor = QVariant())
{
    Query.Close();
    // Without a value the parameters are left alone; the statements reopened that way have none.
    if (Valor.isValid())
        for (int i = 0; i < Query.ParamCount(); ++i)
            Query.Params(i).Value = Valor;
    Query.Open();
}

} // namespace

TFormBalanco_Gerencial::TFormBalanco_Gerencial(QWidget* parent) : TFormBase(parent)
{
    TDMBG& dm = DMBG();
    // The keys are the source names that the grids use in the declaration. DSInad_Grafico is not
    // among them, as no grid shows it and the chart reads its query directly.
    Tela.Construir(AreaCliente(), DeclaracaoFormBalanco_Gerencial(),
                   {{"DSVen", &dm.DSVen},
                    {"DSCaixa", &dm.DSCaixa},
                    {"DSExtrato", &dm.DSExtrato},
                    {"DSCR", &dm.DSCR},
                    {"DSCR_Det", &dm.DSCR_Det},
                    {"DSInad", &dm.DSInad},
                    {"DSInad_Det", &dm.DSInad_Det},
                    {"DSEst_Dep", &dm.DSEst_Dep},
                    {"DSEst_Forn", &dm.DSEst_Forn},
                    {"DSCP", &dm.DSCP},
                    {"DSCP_Det", &dm.DSCP_Det}});
    // Has to come after Construir, since before it there are no grids to find.
    for (TDBGrid* g : findChildren<TDBGrid*>()) {
        g->SetReadOnly(true);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
    }
    // Turns a colour method into a drawing handler. The colour depends on the row alone, so all
    // the cells of a row get the same one.
    const auto pintar = [](QColor (TFormBalanco_Gerencial::*cor)(int) const, TFormBalanco_Gerencial* tela) {
        return [cor, tela](TDBGrid& g, QPainter& canvas, const QRect& rect, int linha, int, TColumn& coluna,
                           bool selecionada) {
            g.DefaultDrawColumnCell(canvas, rect, linha, coluna, selecionada, (tela->*cor)(linha));
        };
    };
    DBGrid1->OnDrawColumnCell = pintar(&TFormBalanco_Gerencial::CorCaixa, this);
    DBGrid8->OnDrawColumnCell = pintar(&TFormBalanco_Gerencial::CorExtrato, this);
    DBGrid14->OnDrawColumnCell = pintar(&TFormBalanco_Gerencial::CorInadimplencia, this);
    dm.AoMostrarExtrato = [this](const QString& legenda) { GroupBox15->setTitle(legenda); };
    // The page is chosen before the signal is connected, so that no statement runs during
    // construction.
    PageControl1->setCurrentIndex(PageControl1->count() - 1);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
}

TFormBalanco_Gerencial::~TFormBalanco_Gerencial()
{
    // The pages go after this destructor: their removal must not run the page handler of a screen half gone.
    disconnect(PageControl1, nullptr, this, nullptr);
    // The module can outlive the screen, and the callback holds the screen's pointer: left in
    // place, the next scroll of the desks would call a destroyed object.
    DMBG().AoMostrarExtrato = nullptr;
}

void TFormBalanco_Gerencial::FormShow()
{
    TFormBase::FormShow();
    Panel12->setText(QStringLiteral("  Data: ") +
                     ObterDataHoraServidor().date().toString(QStringLiteral("dd/MM/yyyy")));
    // Called directly because the page was selected before the handler was connected, so no signal
    // has loaded it.
    PageControl1Change();
}

double TFormBalanco_Gerencial::Totalizar(QLabel* Painel, TDataSet& Dados, const char* Campo)
{
    // The callers open the query first, so the sum covers the rows now in it; with no rows it
    // stays 0.
    double soma = 0;
    Dados.DisableControls();
    Dados.VisitarRegistros([&](bool) { soma += Dados[Campo].AsFloat(); });
    Dados.EnableControls();
    Painel->setText(QStringLiteral("Total: ") + FormatFloat(QStringLiteral("#,##0.00"), soma));
    return soma;
}

void TFormBalanco_Gerencial::PageControl1Change()
{
    TDMBG& dm = DMBG();
    // Receivables or payables of one kind: the page's sums, its titles, its pie and its total.
    const auto titulos = [this](TQuery& porTipo, TQuery& detalhe, const char* tipo, QChartView* grafico,
                                const char* titulo, QLabel* total) {
        // The kind is set on every entry: without it, page 3 would show the CRC titles that page 2
        // left in the same queries.
        Reabrir(porTipo, QString::fromLatin1(tipo));
        Reabrir(detalhe, QString::fromLatin1(tipo));
        DesenharGrafico(*grafico, porTipo, {QString::fromUtf8(titulo), TTipoGrafico::Pizza, QStringLiteral("tctdoc"),
                                            QStringLiteral("valor")});
        Totalizar(total, porTipo, "valor");
    };
    // The cases are the positions of the pages in the declaration, so moving or inserting a page
    // there means renumbering here.
    switch (PageControl1->currentIndex()) {
    case 0:
        Reabrir(dm.QueryVen, Sessao().Empresa);
        DesenharGrafico(*DBChart1, dm.QueryVen,
                        {QStringLiteral("Vendas Acumuladas por Vendedor"), TTipoGrafico::BarrasHorizontais,
                         QStringLiteral("rca"), QStringLiteral("atendido"), false, true});
        Totalizar(Panel13, dm.QueryVen, "atendido");
        break;
    case 1: {
        // This also fires the module's AfterOpen, which loads the statement of the desk at the
        // cursor and titles GroupBox15.
        Reabrir(dm.QueryCaixa);
        DesenharGrafico(*DBChart2, dm.QueryCaixa,
                        {QStringLiteral("Caixa"), TTipoGrafico::Pizza, QStringLiteral("cxdes"), QStringLiteral("saldo"),
                         true});
        const double total = Totalizar(Panel1, dm.QueryCaixa, "saldo");
        QPalette p = Panel1->palette();
        // Black is set explicitly, or the panel would keep the red of an earlier visit after the
        // balance recovered.
        p.setColor(QPalette::WindowText, std::llround(total * 100) < 0 ? QColor(Qt::red) : QColor(Qt::black));
        Panel1->setPalette(p);
        break;
    }
    case 2:
        titulos(dm.QueryCR, dm.QueryCR_Det, "CRC", DBChart3, "C.Receber por Tipo de Cobrança", Panel2);
        break;
    case 3:
        titulos(dm.QueryCR, dm.QueryCR_Det, "CRO", DBChart4, "C.Receber - Outras por Tipo de Cobrança", Panel3);
        break;
    case 4:
        Reabrir(dm.QueryInad);
        Reabrir(dm.QueryInad_Det);
        // The pie groups by days late and the grid by collection type, so the chart needs a
        // statement of its own.
        Reabrir(dm.QueryInad_Grafico);
        DesenharGrafico(*DBChart5, dm.QueryInad_Grafico,
                        {QString::fromUtf8("Inadimplência"), TTipoGrafico::Pizza, QStringLiteral("atraso"),
                         QStringLiteral("valor")});
        Totalizar(Panel9, dm.QueryInad, "valor");
        break;
    case 5:
        Reabrir(dm.QueryEst_Dep);
        Reabrir(dm.QueryEst_Forn);
        DesenharGrafico(*DBChart6, dm.QueryEst_Dep,
                        {QStringLiteral("Estoque"), TTipoGrafico::Pizza, QStringLiteral("deppdes"),
                         QStringLiteral("part")});
        Totalizar(Panel7, dm.QueryEst_Dep, "custo");
        // The two totals need not agree: the supplier statement counts a stock row once for each
        // supplier and leaves out rows that have none.
        Totalizar(Panel8, dm.QueryEst_Forn, "custo");
        break;
    case 6:
        titulos(dm.QueryCP, dm.QueryCP_Det, "CPF", DBChart7, "C.Pagar por Tipo de Cobrança", Panel4);
        break;
    case 7:
        titulos(dm.QueryCP, dm.QueryCP_Det, "CPO", DBChart8, "C.Pagar - Outras por Tipo de Cobrança", Panel6);
        break;
    default:
        break;
    }
}

QColor TFormBalanco_Gerencial::CorCaixa(int Linha) const
{
    return Centavos(DMBG().QueryCaixa, Linha, "saldo") < 0 ? QColor(Qt::red) : QColor();
}

QColor TFormBalanco_Gerencial::CorExtrato(int Linha) const
{
    return Centavos(DMBG().QueryExtrato, Linha, "cxmvv") < 0 ? QColor(Qt::red) : QColor();
}

QColor TFormBalanco_Gerencial::CorInadimplencia(int Linha) const
{
    // In this query atraso is a number of days; in the chart's query the field of the same name is
    // a text such as "30 Dias".
    const TDataSet& d = DMBG().QueryInad_Det;
    const TField* atraso = d.FindField(u"atraso");
    return atraso ? CorAtraso(d.RecordValue(Linha, atraso->Index()).toInt()) : QColor();
}

QColor TFormBalanco_Gerencial::CorAtraso(int Dias)
{
    // Both limits are inclusive and match the slices of the chart: 30 is red, 31 and 60 are green,
    // 61 is orange.
    if (Dias <= 30)
        return QColor(0xFF, 0x00, 0x00);
    if (Dias <= 60)
        return QColor(0x00, 0x80, 0x00);
    return QColor(0xFF, 0x80, 0x00);
}

} // namespace tavoren
