// FormRelCadastroProduto's filters: every component, its caption and place. The behaviour is in the family's base
// (reports/UnFormBaseRelFiltros.cpp) and UnFormRelCadastroProduto.cpp.

#include "UnFormRelCadastroProduto.h"

#include "framework/search/CatalogoLookups.h"
#include "reports/LinhasRelFiltros.h"

namespace tavoren {

// Builds the layout on the first call and returns that same object afterwards. The control names
// must match the table in UnFormRelCadastroProduto.cpp, including their case.
const TDeclaracaoTela& DeclaracaoFormRelCadastroProduto()
{
    using namespace Lookups;
    using F = TFormRelCadastroProduto;
    // HierarquiaRel is given "EditScat" because this screen's table spells the subcategory edit
    // that way, while the production reports use "EditSCat"; object names are compared with case.
    // The items of cbAgrup and cbImagem are sent by index, so new ones belong at the end.
    // GroupBox1 stays open across the pieces until the Fim() after Esticar(), which leaves Panel2
    // and its button outside the filters. The button's bbImprimirClick is inherited from
    // TFormBaseRelFiltros.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormRelCadastroProduto", "Relação de Cadastro de Produto").Dimensoes(740, 620).Margens(4),
         Faixa("Panel5", "RELAÇÃO DE CADASTRO DE PRODUTO").Colunas(6),
         Linha(),
         Grupo("GroupBox1", "Filtros").Colunas(6).Esticada()},
        {CodigoRel("EditCli", "Cliente de Destino", ClienteFantasia, "bbCli", "EditCliDes"), Linha(),
         CodigoRel("EditForn", "Fornecedor", Fornecedor, "bbForn", "EditFornDes"), Linha(),},
        HierarquiaRel("EditScat"),
        {CodigoRel("EditFam", "Família", Familia, "bbFam", "EditFamDes"), Linha(),
         CodigoRel("EditApp", "Aplicação", Aplicacao, "bbApp", "EditAppDes"), Linha(),
         CodigoRel("EditLivro", "Livro", LivroPreco, "bbLivro", "EditLivroDes"), Linha(),
         CodigoRel("EditMarca", "Marca", MarcaEmLinha, "bbMarca", "EditMarcaDes"), Linha(),
         Check("checkEstDisp", "", "Imprimir produtos SEM ESTOQUE"), Check("checkSemVl", "", "Imprimir produtos SEM VALOR"),
         Linha(),
         Opcoes("rgCodRefPro", "", "Código/Referência do Produto").Itens({"Código", "Referência"}).Colunas(2).ColunasItens(2),
         Combo("cbAgrup", "", "Agrupamento")
             .Itens({"Geral", "Departamento", "Seção", "Categoria", "Subcategoria", "Fornecedor", "Marca"}),
         Combo("cbImagem", "", "Produto com imagem").Itens({"Todos", "Sim", "Não"})},
        {Esticar(), Fim(), Linha(),
         Painel("Panel2").Colunas(6),
           Espaco(),
           Comando("bbImprimir", "&Imprimir").LarguraMinima(90).AoClicar(&F::bbImprimirClick),
         Fim()},
    });
    return t;
}

} // namespace tavoren
