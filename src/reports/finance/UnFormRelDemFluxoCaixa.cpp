/*
 * Pairs four filter controls with report parameters by component name and hands that table, the
 * screen declaration and the report name to the base, which does the work from there on.
 */
#include "UnFormRelDemFluxoCaixa.h"

namespace tavoren {

namespace {

using C = TCodificacao;

const std::vector<TParametroRelatorio>& Parametros()
{
    static const std::vector<TParametroRelatorio> p = {
        {"P_DTDE", "Dti", C::Data},
        {"P_DTATE", "Dtf", C::Data},
        {"P_EMP", "EditEmp", C::Codigo},
        {"P_APR", "cbApresentacao", C::IndiceMais1},
    };
    return p;
}

} // namespace

TFormRelDemFluxoCaixa::TFormRelDemFluxoCaixa(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    MontarRelatorio(DeclaracaoFormRelDemFluxoCaixa(), Parametros(), QStringLiteral("tv_demonstrativo_fluxo_caixa"));
}

} // namespace tavoren
