/*
 * Sets up a filter screen whose main report is the summary query and adds a second command for the
 * detail query, both fed from one parameter table.
 */
#include "UnRelComissaoLiquidez.h"

namespace tavoren {

namespace {

using C = TCodificacao;

const std::vector<TParametroRelatorio>& Parametros()
{
    // Each row ties a query parameter to the id of the control it is read from and to its type.
    static const std::vector<TParametroRelatorio> p = {
        {"P_DTDE", "Dti", C::Data},
        {"P_DTATE", "Dtf", C::Data},
        {"P_EMP", "EditEmp", C::Codigo},
        {"P_RCA", "EditRca", C::Codigo},
    };
    return p;
}

} // namespace

TRelComissaoLiquidez::TRelComissaoLiquidez(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    MontarRelatorio(DeclaracaoRelComissaoLiquidez(), Parametros(),
                    QStringLiteral("tv_comissao_vendedor_doc_quitado_resumo"));
}

void TRelComissaoLiquidez::bbImprimirDocClick()
{
    ImprimirCom(Parametros(), QStringLiteral("tv_comissao_vendedor_doc_quitado"));
}

} // namespace tavoren
