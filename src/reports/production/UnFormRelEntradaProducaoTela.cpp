// FormRelEntradaProducao: the production reports' layout (RelatoriosProducao.cpp) under its own name and caption.

#include "UnFormRelEntradaProducao.h"

#include "RelatoriosProducao.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormRelEntradaProducao()
{
    static const TDeclaracaoTela t = DeclaracaoRelatorioProducao("FormRelEntradaProducao", "Relatório Entrada de Produção", "RELATÓRIO ENTRADA DE PRODUÇÃO");
    return t;
}

} // namespace tavoren
