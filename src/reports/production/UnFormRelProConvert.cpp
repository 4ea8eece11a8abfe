/*
 * Sets up the stock conversion screen with a parameter table of its own, since it filters by
 * production order.
 */
#include "UnFormRelProConvert.h"

namespace tavoren {

namespace {

using C = TCodificacao;

const std::vector<TParametroRelatorio>& Parametros()
{
    // The any-date box travels as a parameter of its own, beside the two dates.
    static const std::vector<TParametroRelatorio> p = {
        {"P_DTDE", "Dti", C::Data},
        {"P_DTATE", "Dtf", C::Data},
        {"P_QDT", "cbQualquerdata", C::SimNao},
        {"P_EMP", "EditEmp", C::Codigo},
        {"P_OPCOD", "EditOp", C::Codigo},
    };
    return p;
}

} // namespace

TFormRelProConvert::TFormRelProConvert(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    MontarRelatorio(DeclaracaoFormRelProConvert(), Parametros(), QStringLiteral("tv_conversao_estoque"));
}

} // namespace tavoren
