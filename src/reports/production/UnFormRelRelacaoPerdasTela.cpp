// FormRelRelacaoPerdas: the production reports' layout (RelatoriosProducao.cpp) under its own name and caption.

#include "UnFormRelRelacaoPerdas.h"

#include "RelatoriosProducao.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormRelRelacaoPerdas()
{
    static const TDeclaracaoTela t = DeclaracaoRelatorioProducao("FormRelRelacaoPerdas", "Relatório Relação de Perdas - Produção", "RELATÓRIO RELAÇÃO DE PERDAS - PRODUÇÃO");
    return t;
}

} // namespace tavoren
