/*
 * Sends the marked production orders and the company to the report. The marks live in Selecao,
 * which supplies the grid's source and builds the code list.
 */
#include "UnFormRelOrdProdCBConsolidado.h"

#include "framework/widgets/DBGrid.h"

namespace tavoren {

namespace {

using C = TCodificacao;

const std::vector<TParametroRelatorio>& Parametros()
{
    static const std::vector<TParametroRelatorio> p = {
        // the marked orders: 0,<code>,<code>...
        {"P_OPCOD", "DbGrid", C::Proprio},
        {"P_EMP", "EditEmp", C::Codigo},
    };
    return p;
}

} // namespace

TFormRelOrdProdCBConsolidado::TFormRelOrdProdCBConsolidado(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    // Pairs the source name with a pointer into this form's own Selecao, so it holds as long as
    // the form does.
    Fontes = {{"QueryOP", &Selecao.Fonte}};
    MontarRelatorio(DeclaracaoFormRelOrdProdCBConsolidado(), Parametros(), QStringLiteral("tv_ord_prod_cb_consolidado"));
    // P_OPCOD is the one Proprio row, so the argument is ignored; P_EMP is coded Codigo and reads
    // its edit.
    Filtros.ValorProprio = [this](const TParametroRelatorio&) { return Selecao.Lista(); };
    if (auto* g = findChild<TDBGrid*>(QStringLiteral("DbGrid"))) {
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->OnDblClick = [this](TDBGrid&) { DbGridDblClick(); };
    }
}

} // namespace tavoren
