/*
 * Supplies the parameter table, layout and report name for the outgoing CTe list; the base class
 * does the rest.
 */
#include "UnFormRelCTeSaida.h"

namespace tavoren {

namespace {

using C = TCodificacao;

const std::vector<TParametroRelatorio>& Parametros()
{
    // Built once, on the first call, and returned by reference, so it outlives the forms that are
    // given it.
    static const std::vector<TParametroRelatorio> p = {
        {"P_DTQD", "cbQualquerdata", C::SimNao},
        {"P_TPDT", "cbTipoDt", C::IndiceMais1},
        {"P_DTDE", "Dti", C::Data},
        {"P_DTATE", "Dtf", C::Data},
        {"P_EMP", "EditEmp", C::Codigo},
        {"P_CLI", "EditCli", C::Codigo},
        {"P_ORDEM", "cbOrdem", C::IndiceMais1},
        // "Todos": no line
        {"P_STA", "cbSta", C::ItemOuNada},
    };
    return p;
}

} // namespace

TFormRelCTeSaida::TFormRelCTeSaida(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    MontarRelatorio(DeclaracaoFormRelCTeSaida(), Parametros(), QStringLiteral("tv_cte_saida"));
}

} // namespace tavoren
