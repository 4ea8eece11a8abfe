// FormRelGiroEstoque's filters: every component, its caption and place. The behaviour is in the family's base
// (reports/UnFormBaseRelFiltros.cpp) and UnFormRelGiroEstoque.cpp.

#include "UnFormRelGiroEstoque.h"

#include "framework/search/CatalogoLookups.h"
#include "reports/LinhasRelFiltros.h"

namespace tavoren {

// Lays out the stock turnover filters under the names that Parametros() and the constructor in
// UnFormRelGiroEstoque.cpp use; the constructor finds EditEmp by name, so renaming it would
// silently lose the preset company.
const TDeclaracaoTela& DeclaracaoFormRelGiroEstoque()
{
    using namespace Lookups;
    using F = TFormRelGiroEstoque;
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormRelGiroEstoque", "Relatório Giro de Estoque").Dimensoes(760, 540).Margens(4),
         Faixa("Panel5", "RELATÓRIO GIRO DE ESTOQUE").Colunas(6),
         Linha(),
         Grupo("GroupBox1", "Filtros").Colunas(6).Esticada()},
        HierarquiaRel(),
        {CodigoRel("EditEmp", "Empresa", Empresa, "bbEmp", "EditEmpDes"), Linha(),
         CodigoRel("EditForn", "Fornecedor", Fornecedor, "bbForn", "EditFornDes"), Linha(),
         CodigoRel("EditMarca", "Marca", Marca, "bbMarca", "EditMarcaDes"), Linha(),
         CodigoRel("EditFam", "Família", Familia, "bbFam", "EditFamDes"), Linha(),
         CodigoRel("EditPro", "Produto", ProdutoPrecoEmpresa, "bbPro", "EditProDes"), Linha(),
         CodigoRel("EditApp", "Aplicação", Aplicacao, "bbApp", "EditAppDes"), Linha(),
         Combo("cbCondicao", "", "Condição")
             .Itens({"Todos", "Somente produtos com sugestão de compra", "Somente protudos com excesso"}).Colunas(3)},
        {Esticar(), Fim(), Linha()},
        FormatoRel<F>(),
    });
    return t;
}

} // namespace tavoren
