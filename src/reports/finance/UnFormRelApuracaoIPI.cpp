/*
 * Ties the IPI filter screen to its report through a declaration, a parameter table and a name.
 */
#include "UnFormRelApuracaoIPI.h"

namespace tavoren {

namespace {

using C = TCodificacao;

const std::vector<TParametroRelatorio>& Parametros()
{
    // The period is just two dates: the declaration gives DatasRel no "any date" box.
    static const std::vector<TParametroRelatorio> p = {
        {"P_DTINI", "Dti", C::Data},
        {"P_DTFIM", "Dtf", C::Data},
        {"P_EMP", "EditEmp", C::Codigo},
    };
    return p;
}

} // namespace

TFormRelApuracaoIPI::TFormRelApuracaoIPI(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    MontarRelatorio(DeclaracaoFormRelApuracaoIPI(), Parametros(), QStringLiteral("tv_apuracao_ipi"));
}

} // namespace tavoren
