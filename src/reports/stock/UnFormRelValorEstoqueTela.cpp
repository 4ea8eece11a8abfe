// FormRelValorEstoque's filters: every component, its caption and place. The behaviour is in the family's base
// (reports/UnFormBaseRelFiltros.cpp) and UnFormRelValorEstoque.cpp.

#include "UnFormRelValorEstoque.h"

#include "framework/search/CatalogoLookups.h"
#include "reports/LinhasRelFiltros.h"

namespace tavoren {

// The declaration is a function static, built on the first call and shared by later instances of
// the form.
const TDeclaracaoTela& DeclaracaoFormRelValorEstoque()
{
    using namespace Lookups;
    using F = TFormRelValorEstoque;
    // There is no date here and none in the parameter table. The positions in cbAgrup and cbOrdem
    // become report codes by adding 1, so reordering the items would change what the report
    // receives. GroupBox1 stays open across the hierarchy and the code boxes until the Fim() after
    // Esticar(), which leaves the FormatoRel part outside it.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormRelValorEstoque", "Relatório Valor de Estoque").Dimensoes(760, 520).Margens(4),
         Faixa("Panel5", "RELATÓRIO VALOR DE ESTOQUE").Colunas(6),
         Linha(),
         Grupo("GroupBox1", "Filtros").Colunas(6).Esticada()},
        HierarquiaRel(),
        {CodigoRel("EditEmp", "Empresa", Empresa, "bbEmp", "EditEmpDes"), Linha(),
         CodigoRel("EditForn", "Fornecedor", Fornecedor, "bbForn", "EditFornDes"), Linha(),
         CodigoRel("EditMarca", "Marca", Marca, "bbMarca", "EditMarcaDes"), Linha(),
         CodigoRel("EditFam", "Família", Familia, "bbFam", "EditFamDes"), Linha(),
         CodigoRel("EditApp", "Aplicação", Aplicacao, "bbApp", "EditAppDes"), Linha(),
         Combo("cbAgrup", "", "Apresentação")
             .Itens({"Fornecedor", "Departamento", "Seção", "Categoria", "Subcategoria", "Marca", "Família"}),
         Combo("cbOrdem", "", "Ordem").Itens({"Código", "Descrição", "Custo", "Maior Participação"})},
        {Esticar(), Fim(), Linha()},
        FormatoRel<F>(),
    });
    return t;
}

} // namespace tavoren
