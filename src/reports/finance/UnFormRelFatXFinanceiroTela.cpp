// FormRelFatXFinanceiro's filters: every component, its caption and place. The behaviour is in the family's base
// (reports/UnFormBaseRelFiltros.cpp) and UnFormRelFatXFinanceiro.cpp.

#include "UnFormRelFatXFinanceiro.h"

#include "framework/search/CatalogoLookups.h"
#include "reports/LinhasRelFiltros.h"

namespace tavoren {

// Component names tie this layout to Parametros() and Tipos(): EditTipoOpnfCod holds the kind
// typed or VÁRIOS, and EditTipoOpnfCodDes is read for the codes when there are several. RGEx,
// ComboData and cbOrdem are coded by position in the table, so inserting or reordering their items
// changes what the report receives, whereas a new caption doesn't.
const TDeclaracaoTela& DeclaracaoFormRelFatXFinanceiro()
{
    using namespace Lookups;
    using F = TFormRelFatXFinanceiro;
    // The blocks are joined in order and groups span them: gbData opens in the second block, takes
    // in the dates that DatasRel adds, and is closed by the Fim() that starts the fourth. The
    // Fim() after Esticar() closes GroupBox1, opened in the first. Moving a block without its
    // Fim() would put controls in the wrong group.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormRelFatXFinanceiro", "Relatório - Faturado X Financeiro").Dimensoes(760, 600).Margens(4),
         Faixa("Panel5", "RELATÓRIO - FATURADO X FINANCEIRO").Colunas(6),
         Linha(),
         Grupo("GroupBox1", "Filtros").Colunas(6).Esticada()},
        {Opcoes("RGEx", "", "Mostrar").Itens({"Não Excluídas", "Excluídas"}).Colunas(2).ColunasItens(2), Linha(),
         Grupo("gbData", "Data").Colunas(6), Combo("ComboData", "", "").Itens({"Dt. Emissão"})},
        DatasRel("", "Dti", "Dtf", "CheckQData"),
        {Fim(), Linha(),
         Edit("Editnfnum", "Número").LarguraMaxima(100), Edit("EditSerie", "Série").LarguraMaxima(60),
         Edit("EditNFEspecie", "Espécie").LarguraMaxima(60), Linha(),
         Grupo("gbCarregamento", "Carregamento").Colunas(6),
           Edit("EditCarCod", "Carregamento").LarguraMaxima(90).Lookup(CarregamentoComNota, "bbCar", {{"EditCarDes", 3}}),
         Fim(),
         Linha(),
         CodigoRel("Editpar", "Parceiro", ParceiroAtivoPapel, "bbpar", "EditparDes"), Linha(),
         CodigoRel("EditOpnfCod", "Operação", OperacaoFiscal, "bbOpnfCod", "EditOpnfCodDes"), Linha(),
         CodigoRel("EditTipoOpnfCod", "Tipo Operação", TipoOperacaoFiscal, "bbTipoOpnfCod", "EditTipoOpnfCodDes"), Linha(),
         CodigoRel("EditGrupoCliCod", "Grupo Cliente", GrupoCliente, "bbGrupoCliCod", "EditGrupoCliCodDes"), Linha(),
         CodigoRel("EditTCCod", "Cobrança", TipoCobrancaBaixa, "bbTCCod", "EditTCCodDes"), Linha(),
         CodigoRel("EditPPCod", "Plano", PlanoPagamento, "bbPPCod", "EditPPCodDes"), Linha(),
         CodigoRel("EditFornCod", "Fornecedor", Fornecedor, "bbFornCod", "EditFornCodDes"), Linha(),
         CodigoRel("EditEmp", "Empresa", EmpresaUsuario, "bbEmp", "EditEmpDes"), Linha(),
         Combo("cbOrdem", "", "Ordenar por").Itens({"Data Emissão", "Parceiro", "Carregamento"})},
        {Esticar(), Fim(), Linha()},
        FormatoRel<F>(),
    });
    return t;
}

} // namespace tavoren
