/*
 * Sets up the raw material consumption screen in one MontarRelatorio call, from the shared
 * production layout and parameter table.
 */
#include "UnFormRelConsumoMateriaPrima.h"

#include "RelatoriosProducao.h"

namespace tavoren {

TFormRelConsumoMateriaPrima::TFormRelConsumoMateriaPrima(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    MontarRelatorio(DeclaracaoFormRelConsumoMateriaPrima(), ParametrosRelatorioProducao(), QStringLiteral("tv_consumo_materia_prima"),
                    {QStringLiteral("EditEmp")});
}

} // namespace tavoren
