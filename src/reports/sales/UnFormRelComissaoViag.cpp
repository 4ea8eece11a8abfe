/*
 * Sets up the drivers' commission report: a table ties each report parameter to a screen control
 * by name, and the constructor hands it to the base form with the declaration and the report's
 * name.
 */
#include "UnFormRelComissaoViag.h"

namespace tavoren {

namespace {

using C = TCodificacao;

const std::vector<TParametroRelatorio>& Parametros()
{
    static const std::vector<TParametroRelatorio> p = {
        {"P_DTDE", "Dti", C::Data},
        {"P_DTATE", "Dtf", C::Data},
        {"P_EMP", "EditEmp", C::Codigo},
        {"P_MOT", "EditMot", C::Codigo},
        {"P_CLASSIF", "cbOrdem", C::IndiceMais1},
    };
    return p;
}

} // namespace

TFormRelComissaoViag::TFormRelComissaoViag(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    MontarRelatorio(DeclaracaoFormRelComissaoViag(), Parametros(), QStringLiteral("tv_comissao_motorista"));
}

} // namespace tavoren
