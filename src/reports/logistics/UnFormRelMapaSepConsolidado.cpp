/*
 * Lets the user mark loads in a grid and sends their codes as the report's one parameter. Selecao
 * holds the query source, toggles marks and builds the list.
 */
#include "UnFormRelMapaSepConsolidado.h"

#include "framework/widgets/DBGrid.h"

namespace tavoren {

namespace {

using C = TCodificacao;

const std::vector<TParametroRelatorio>& Parametros()
{
    static const std::vector<TParametroRelatorio> p = {
        // the marked loads: 0,<code>,<code>...
        {"P_CARCODS", "DbGrid", C::Proprio},
    };
    return p;
}

} // namespace

TFormRelMapaSepConsolidado::TFormRelMapaSepConsolidado(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    // The grid names its source "QueryMP", so the name is registered before the layout is built.
    Fontes = {{"QueryMP", &Selecao.Fonte}};
    MontarRelatorio(DeclaracaoFormRelMapaSepConsolidado(), Parametros(), QStringLiteral("tv_mapa_sep_consolidado"));
    // P_CARCODS is the one row, so the parameter isn't looked at.
    Filtros.ValorProprio = [this](const TParametroRelatorio&) { return Selecao.Lista(); };
    if (auto* g = findChild<TDBGrid*>(QStringLiteral("DbGrid"))) {
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->OnDblClick = [this](TDBGrid&) { DbGridDblClick(); };
    }
}

} // namespace tavoren
