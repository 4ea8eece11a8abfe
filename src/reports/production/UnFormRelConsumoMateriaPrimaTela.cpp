// FormRelConsumoMateriaPrima: the production reports' layout (RelatoriosProducao.cpp) under its own name and caption.

#include "UnFormRelConsumoMateriaPrima.h"

#include "RelatoriosProducao.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormRelConsumoMateriaPrima()
{
    static const TDeclaracaoTela t = DeclaracaoRelatorioProducao("FormRelConsumoMateriaPrima", "Relatório Consumo de Matéria Prima", "RELATÓRIO CONSUMO DE MATÉRIA PRIMA");
    return t;
}

} // namespace tavoren
