// FormRelSaldoProdArmaz's filters: every component, its caption and place. The behaviour is in the family's base
// (reports/UnFormBaseRelFiltros.cpp) and UnFormRelSaldoProdArmaz.cpp.

#include "UnFormRelSaldoProdArmaz.h"

#include "framework/search/CatalogoLookups.h"
#include "reports/LinhasRelFiltros.h"

namespace tavoren {

// Builds the declaration once, on the first call, and hands out the same object afterwards; the
// constructor passes it on to MontarRelatorio.
const TDeclaracaoTela& DeclaracaoFormRelSaldoProdArmaz()
{
    using namespace Lookups;
    using F = TFormRelSaldoProdArmaz;
    // The nesting runs across the lists: gbPeriodo closes after cbTipoData, gbCondicao after its
    // check box, and the last Fim() closes GroupBox1. A Fim() moved or dropped would put the
    // following filters in the wrong container. The names given to DatasRel (Dti, Dtf,
    // cbQualquerdata) are the ones the parameter table reads, so they must change together.
    // FormatoRel gets no extra buttons here.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormRelSaldoProdArmaz", "Relatório Saldo Armazenagem").Dimensoes(760, 600).Margens(4),
         Faixa("Panel5", "RELATÓRIO SALDO ARMAZENAGEM").Colunas(6),
         Linha(),
         Grupo("GroupBox1", "Filtros").Colunas(6).Esticada()},
        {Grupo("gbPeriodo", "Período").Colunas(6)},
        DatasRel("", "Dti", "Dtf", "cbQualquerdata"),
        {Combo("cbTipoData", "", "Tipo").Itens({"Entrada", "Saída"}), Fim(), Linha(),
         Grupo("gbCondicao", "Condição").Colunas(6), Check("chkEstPositivo", "", "Somente com Saldo Positivo"), Fim(),
         Linha()},
        HierarquiaRel(),
        {CodigoRel("EditEmp", "Empresa", Empresa, "bbEmp", "EditEmpDes"), Linha(),
         CodigoRel("EditForn", "Fornecedor", Fornecedor, "bbForn", "EditFornDes"), Linha(),
         CodigoRel("EditMarca", "Marca", Marca, "bbMarca", "EditMarcaDes"), Linha(),
         CodigoRel("EditFam", "Família", Familia, "bbFam", "EditFamDes"), Linha(),
         CodigoRel("EditApp", "Aplicação", Aplicacao, "bbApp", "EditAppDes"), Linha(),
         Combo("cbAgrup", "", "Agrupamento")
             .Itens({"Geral", "Fornecedor", "Departamento", "Seção", "Categoria", "Subcategoria", "Marca"}),
         Combo("cbOrdem", "", "Ordem").Itens({"Produto", "Qt. Entrada", "Vl. Entrada", "Qt. Saída", "Vl.Saída"})},
        {Esticar(), Fim(), Linha()},
        FormatoRel<F>(),
    });
    return t;
}

} // namespace tavoren
