// FormRelMovProduto's filters: every component, its caption and place. The behaviour is in the family's base
// (reports/UnFormBaseRelFiltros.cpp) and UnFormRelMovProduto.cpp.

#include "UnFormRelMovProduto.h"

#include "framework/search/CatalogoLookups.h"
#include "reports/LinhasRelFiltros.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormRelMovProduto()
{
    using namespace Lookups;
    using F = TFormRelMovProduto;
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormRelMovProduto", "Relatório Movimentação de Produto").Dimensoes(640, 320).Margens(4),
         Faixa("Panel5", "RELATÓRIO MOVIMENTAÇÃO DE PRODUTO").Colunas(6),
         Linha(),
         Grupo("GroupBox1", "Filtros").Colunas(6).Esticada()},
        DatasRel("Período", "Dti", "Dtf", nullptr),
        {Linha(),
         CodigoRel("EditEmp", "Empresa", Empresa, "bbEmp", "EditEmpDes"), Linha(),
         CodigoRel("EditPro", "Produto", Produto, "bbPro", "EditProDes"), Linha(),},
        {Esticar(), Fim(), Linha()},
        FormatoRel<F>(),
    });
    return t;
}

} // namespace tavoren
