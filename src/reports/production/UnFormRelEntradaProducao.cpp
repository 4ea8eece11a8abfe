/*
 * Sets up the production entries screen in one MontarRelatorio call, from the shared production
 * layout and parameter table.
 */
#include "UnFormRelEntradaProducao.h"

#include "RelatoriosProducao.h"

namespace tavoren {

TFormRelEntradaProducao::TFormRelEntradaProducao(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    MontarRelatorio(DeclaracaoFormRelEntradaProducao(), ParametrosRelatorioProducao(), QStringLiteral("tv_entrada_producao"),
                    {QStringLiteral("EditEmp")});
}

} // namespace tavoren
