/*
 * Ties the ICMS filter screen to its report by giving the base the screen declaration, the
 * parameter table and the report's name.
 */
#include "UnFormRelApuracaoICMSAnalitico.h"

namespace tavoren {

namespace {

using C = TCodificacao;

const std::vector<TParametroRelatorio>& Parametros()
{
    // Each row links a report parameter to a component by name, so renaming a component in the
    // declaration means changing it here too.
    static const std::vector<TParametroRelatorio> p = {
        {"P_DTQD", "cbQualquerdata", C::SimNao},
        {"P_TPDT", "cbTipoDt", C::IndiceMais1},
        {"P_DTDE", "Dti", C::Data},
        {"P_DTATE", "Dtf", C::Data},
        {"P_EMP", "EditEmp", C::Codigo},
        {"P_APR", "cbApresentacao", C::IndiceMais1},
    };
    return p;
}

} // namespace

TFormRelApuracaoICMSAnalitico::TFormRelApuracaoICMSAnalitico(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    MontarRelatorio(DeclaracaoFormRelApuracaoICMSAnalitico(), Parametros(), QStringLiteral("tv_apuracao_icms_analitico"));
}

} // namespace tavoren
