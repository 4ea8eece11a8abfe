/*
 * Feeds the product movement report with a period, a company and a product: the constructor passes
 * the table to MontarRelatorio, whose component names must match the screen declaration.
 */
#include "UnFormRelMovProduto.h"

namespace tavoren {

namespace {

using C = TCodificacao;

const std::vector<TParametroRelatorio>& Parametros()
{
    static const std::vector<TParametroRelatorio> p = {
        {"P_DTDE", "Dti", C::Data},
        {"P_DTATE", "Dtf", C::Data},
        {"P_EMP", "EditEmp", C::Codigo},
        {"P_MOVPROCOD", "EditPro", C::Codigo},
    };
    return p;
}

} // namespace

TFormRelMovProduto::TFormRelMovProduto(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    MontarRelatorio(DeclaracaoFormRelMovProduto(), Parametros(), QStringLiteral("tv_mov_produto"));
}

} // namespace tavoren
