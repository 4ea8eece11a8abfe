/*
 * Sets up the losses screen in one MontarRelatorio call, from the shared production layout and
 * parameter table.
 */
#include "UnFormRelRelacaoPerdas.h"

#include "RelatoriosProducao.h"

namespace tavoren {

TFormRelRelacaoPerdas::TFormRelRelacaoPerdas(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    MontarRelatorio(DeclaracaoFormRelRelacaoPerdas(), ParametrosRelatorioProducao(), QStringLiteral("tv_relacao_perdas"),
                    {QStringLiteral("EditEmp")});
}

} // namespace tavoren
