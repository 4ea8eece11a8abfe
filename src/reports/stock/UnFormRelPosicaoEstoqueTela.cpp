// FormRelPosicaoEstoque's filters: every component, its caption and place. The behaviour is in the family's base
// (reports/UnFormBaseRelFiltros.cpp) and UnFormRelPosicaoEstoque.cpp.

#include "UnFormRelPosicaoEstoque.h"

#include "framework/search/CatalogoLookups.h"
#include "reports/LinhasRelFiltros.h"

namespace tavoren {

// Returns one declaration shared by all instances of the form: the static is built on the first
// call and lives until the program ends, so the reference stays valid.
const TDeclaracaoTela& DeclaracaoFormRelPosicaoEstoque()
{
    using namespace Lookups;
    using F = TFormRelPosicaoEstoque;
    // Juntar joins the lists in the order written, and a container may open in one and close in
    // another: GroupBox1 opens in the first list and is closed by the Fim() after Esticar(). The
    // item order of the combos and of rgSitEstoque is part of the contract with the reports,
    // because the choice travels as an index; a new item in the middle would shift the codes after
    // it. The brand box searches MarcaEmLinha, while the other report screens of this folder use
    // Marca. FormatoRel receives the three extra buttons with their click handlers.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormRelPosicaoEstoque", "Relatório Posição de Estoque").Dimensoes(780, 640).Margens(4),
         Faixa("Panel5", "RELATÓRIO POSIÇÃO DE ESTOQUE").Colunas(6),
         Linha(),
         Grupo("GroupBox1", "Filtros").Colunas(6).Esticada()},
        {Rotulo("LabelDti", "Estoque do dia"), SeletorData("Dti"), Linha()},
        HierarquiaRel(),
        {CodigoRel("EditEmp", "Empresa", Empresa, "bbEmp", "EditEmpDes"), Linha(),
         CodigoRel("EditForn", "Fornecedor", Fornecedor, "bbForn", "EditFornDes"), Linha(),
         CodigoRel("EditMarca", "Marca", MarcaEmLinha, "bbMarca", "EditMarcaDes"), Linha(),
         CodigoRel("EditFam", "Família", Familia, "bbFam", "EditFamDes"), Linha(),
         CodigoRel("EditApp", "Aplicação", Aplicacao, "bbApp", "EditAppDes"), Linha(),
         CodigoRel("EditPro", "Produto", Produto, "bbPro", "EditProDes"), Linha(),
         Combo("cbAgrup", "", "Agrupamento")
             .Itens({"Geral", "Fornecedor", "Departamento", "Seção", "Categoria", "Subcategoria", "Marca", "CST", "NCM"}),
         Combo("cbOrdem", "", "Ordem").Itens({"Descrição Produto", "Cód. Produto"}),
         Linha(),
         Combo("cbTipoForn", "", "Tipo de Fornecedor").Itens({"Todos", "Principal", "Alternativo"}),
         Combo("cbForaDeLinha", "", "Fora de Linha").Itens({"Todos", "Sim", "Não"}),
         Combo("ComboUve", "", "Embalagem").Itens({"Todos", "Principal", "Alternativa"}),
         Linha(),
         Opcoes("rgSitEstoque", "", "Condição").Itens({"Todos", "Estoque Positivo", "Estoque Zero/Negativo"}).Colunas(4)
             .ColunasItens(3)},
        {Esticar(), Fim(), Linha()},
        FormatoRel<F>({Comando("bbImprimirLote", "&Lote").AoClicar(&F::bbImprimirLoteClick),
                       Comando("bbImprimirCont", "&Contabil").AoClicar(&F::bbImprimirContClick),
                       Comando("bbImpBroker", "&Broker").AoClicar(&F::bbImpBrokerClick)}),
    });
    return t;
}

} // namespace tavoren
