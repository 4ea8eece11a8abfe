// FormRelProdutoSemVenda's filters: every component, its caption and place. The behaviour is in the family's base
// (reports/UnFormBaseRelFiltros.cpp) and UnFormRelProdutoSemVenda.cpp.

#include "UnFormRelProdutoSemVenda.h"

#include "framework/search/CatalogoLookups.h"
#include "reports/LinhasRelFiltros.h"

namespace tavoren {

// The same object is returned on every call; it is a description only, and the widgets are made
// from it when the constructor passes it to MontarRelatorio.
const TDeclaracaoTela& DeclaracaoFormRelProdutoSemVenda()
{
    using namespace Lookups;
    using F = TFormRelProdutoSemVenda;
    // Groups nest, and each Fim() closes the innermost open one: the first closes gbCliente, the
    // second gbVenda, the last GroupBox1. gbVenda is opened in one list and closed two lists
    // later, which puts the hierarchy, the stock check and the entry date inside it, while
    // "cbAgrup" stands in the outer group. HierarquiaRel takes no name here, and the parameter
    // table reads "EditSCat" with a capital C, as do the other screens that call it so.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormRelProdutoSemVenda", "Relatório Produto Sem Venda").Dimensoes(740, 640).Margens(4),
         Faixa("Panel5", "RELATÓRIO PRODUTO SEM VENDA").Colunas(6),
         Linha(),
         Grupo("GroupBox1", "Filtros").Colunas(6).Esticada()},
        {Grupo("gbCliente", "Parâmetros para seleção de Cliente").Colunas(6),
         CodigoRel("EditRCA", "Vendedor", Vendedor, "bbRCA", "EditRCADes"), Linha(),
         CodigoRel("EditAV", "Área de Venda", AreaVenda, "bbAV", "EditAVDes"), Linha(),
         CodigoRel("EditGrupoCli", "Grupo de Clientes", GrupoCliente, "bbGrupoCli", "EditGrupoCliDes"), Linha(),
         CodigoRel("EditLoc", "Localidade", Localidade, "bbLoc", "EditLocDes"), Linha(),
         Fim(), Linha(),
         Grupo("gbVenda", "Parâmetros para seleção de Venda").Colunas(6),
         CodigoRel("EditEmp", "Empresa", Empresa, "bbEmp", "EditEmpDes"), Linha(),
         CodigoRel("EditForn", "Fornecedor", Fornecedor, "bbForn", "EditFornDes"), Linha(),
         Edit("EditDia", "Dias Sem Venda:").LarguraMaxima(90), Linha()},
        HierarquiaRel(),
        {Check("cbEstoque", "", "Produtos s/ Estoque"), Rotulo("LabelDtAte", "Ultima entrada até:"), SeletorData("DtAte"),
         Fim(), Linha(),
         Combo("cbAgrup", "", "Agrupamento").Itens({"Clientes", "Grupo de Clientes", "Produtos"})},
        {Esticar(), Fim(), Linha()},
        FormatoRel<F>(),
    });
    return t;
}

} // namespace tavoren
