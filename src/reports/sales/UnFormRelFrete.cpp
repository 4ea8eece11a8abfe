/*
 * Sets up the freight report through a table of parameters and control names; the company is the
 * one filter that is encoded as a list of codes.
 */
#include "UnFormRelFrete.h"

namespace tavoren {

namespace {

using C = TCodificacao;

const std::vector<TParametroRelatorio>& Parametros()
{
    static const std::vector<TParametroRelatorio> p = {
        {"P_DTDE", "Dti", C::Data},
        {"P_DTATE", "Dtf", C::Data},
        {"P_EMP", "EditEmp", C::Codigos},
        {"P_FORN", "EditForn", C::Codigo},
        {"P_COB", "EditCob", C::Codigo},
    };
    return p;
}

} // namespace

TFormRelFrete::TFormRelFrete(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    // The last argument names EditEmp, the same control the table encodes with C::Codigos; keep
    // the two in step.
    MontarRelatorio(DeclaracaoFormRelFrete(), Parametros(), QStringLiteral("tv_relacao_frete"), {QStringLiteral("EditEmp")});
}

} // namespace tavoren
