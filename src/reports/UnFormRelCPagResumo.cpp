/*
 * Ties the filters of the summary screen to the report's parameters: the constructor hands the
 * declaration, the table and the report name to the base form.
 */
#include "UnFormRelCPagResumo.h"

namespace tavoren {

namespace {

using C = TCodificacao;

// The report's parameters in the order it reads them.
const std::vector<TParametroRelatorio>& Parametros()
{
    // The second field is a component name from the screen declaration and must match it. P_TPDT
    // takes the plain position, so "Dt.Emissão" is 0, while P_APR counts from 1, so "Dt.Venc" is
    // 1.
    static const std::vector<TParametroRelatorio> p = {
        {"P_DTQD", "cbQualquerdata", C::SimNao},
        {"P_TPDT", "cbTipoDt", C::Indice},
        {"P_DTDE", "Dti", C::Data},
        {"P_DTATE", "Dtf", C::Data},
        {"P_EMP", "EditEmp", C::Codigo},
        {"P_SIT", "rgTipoconta", C::Indice},
        {"P_FORN", "EditForn", C::Codigo},
        {"P_GCONTA", "EditGConta", C::Codigo},
        {"P_CONTA", "EditConta", C::Codigo},
        {"P_APR", "cbApresentacao", C::IndiceMais1},
    };
    return p;
}

} // namespace

TFormRelCPagResumo::TFormRelCPagResumo(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    MontarRelatorio(DeclaracaoFormRelCPagResumo(), Parametros(), QStringLiteral("tv_cpag_resumo"), {});
}

} // namespace tavoren
