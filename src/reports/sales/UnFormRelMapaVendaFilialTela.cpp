// FormRelMapaVendaFilial: the sales map's layout (UnFormRelMapaVendaTela.cpp) under its own name and caption.

#include "UnFormRelMapaVendaFilial.h"

#include "UnFormRelMapaVenda.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormRelMapaVendaFilial()
{
    static const TDeclaracaoTela t = DeclaracaoRelatorioMapaVenda(
        "FormRelMapaVendaFilial", "Relatório Mapa de Vendas Por Filial", "RELATÓRIO MAPA DE VENDAS POR FILIAL");
    return t;
}

} // namespace tavoren
