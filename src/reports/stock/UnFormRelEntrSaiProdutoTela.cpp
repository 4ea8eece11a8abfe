// FormRelEntrSaiProduto's filters: every component, its caption and place. The behaviour is in the family's base
// (reports/UnFormBaseRelFiltros.cpp) and UnFormRelEntrSaiProduto.cpp.

#include "UnFormRelEntrSaiProduto.h"

#include "framework/search/CatalogoLookups.h"
#include "reports/LinhasRelFiltros.h"

namespace tavoren {

// Lays out the period, company and presentation filters of the product entry and exit report, with
// the shared pieces supplying the dates and the output format.
const TDeclaracaoTela& DeclaracaoFormRelEntrSaiProduto()
{
    using namespace Lookups;
    using F = TFormRelEntrSaiProduto;
    // The pieces are order-dependent: GroupBox1 opens in the first and closes at Fim(), after
    // cbApresentacao, so FormatoRel lands below the group.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormRelEntrSaiProduto", "Relatório Entrada/Saida por Produto").Dimensoes(640, 320).Margens(4),
         Faixa("Panel5", "RELATÓRIO ENTRADA/SAIDA POR PRODUTO").Colunas(6),
         Linha(),
         Grupo("GroupBox1", "Filtros").Colunas(6).Esticada()},
        DatasRel("Período", "Dti", "Dtf", nullptr),
        {Linha(), CodigoRel("EditEmp", "Empresa", Empresa, "bbEmp", "EditEmpDes"), Linha(),
         Combo("cbApresentacao", "", "Apresentação").Itens({"Produto", "Departamento", "Seção", "Categoria", "Subcategoria"})},
        {Esticar(), Fim(), Linha()},
        FormatoRel<F>(),
    });
    return t;
}

} // namespace tavoren
