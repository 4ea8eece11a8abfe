// FormRelVenAcum's filters: every component, its caption and place. The behaviour is in the family's base
// (reports/UnFormBaseRelFiltros.cpp) and UnFormRelVenAcum.cpp.

#include "UnFormRelVenAcum.h"

#include "framework/search/CatalogoLookups.h"
#include "reports/LinhasRelFiltros.h"

namespace tavoren {

// The description is built on the first call and then shared. HierarquiaRel receives "EditScat"
// because the table reads P_SCAT from that spelling; without the argument the names would no
// longer agree.
const TDeclaracaoTela& DeclaracaoFormRelVenAcum()
{
    using namespace Lookups;
    using F = TFormRelVenAcum;
    // cbApresentacao sends its position plus one: "Categoria" goes as 1, "Vendedor" as 18 and
    // "Hora" as 24. The alphabetical order stops at "Vendedor" and the remaining items follow it,
    // so a new presentation belongs at the end; one inserted in the middle would shift the numbers
    // of those after it. cbOrdem works the same way, with "Data" as 1 and "Valor Líquido" as 3.
    // The filters sit between GroupBox1 in the first piece and the Fim after Esticar, with the
    // product hierarchy placed between two groups of code edits.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormRelVenAcum", "Relatório de Vendas Acumuladas").Dimensoes(800, 720).Margens(4),
         Faixa("Panel5", "RELATÓRIO DE VENDAS ACUMULADAS [v22.08.17.1]").Colunas(6),
         Linha(),
         Grupo("GroupBox1", "Filtros").Colunas(6).Esticada()},
        DatasRel("Período", "Dti", "Dtf", nullptr),
        {Linha(),
         Combo("cbApresentacao", "", "Apresentação").Itens({"Categoria", "Cliente", "Cobrança", "Data", "Departamento", "Família", "Fornecedor", "Grupo de Cliente", "Localidade", "Marca", "Mês", "Operação de Venda", "Pl.Pagamento", "Produto", "Seção", "SubCategoria", "Supervisor", "Vendedor", "Área de Venda", "Ramo de Atividade", "PDV", "UF", "OPNF", "Hora"}),
         Combo("cbOrdem", "", "Ordenar por").Itens({"Data", "Valor Bruto", "Valor Líquido"}),
         Linha(),
         CodigoRel("EditEmp", "Empresa", Empresa, "bbEmp", "EditEmpDes"), Linha(),
         CodigoRel("EditSup", "Supervisor", SupervisorAtivo, "bbSup", "EditSupDes"), Linha(),
         CodigoRel("EditCatRCA", "Cat.Vendedor", CategoriaComissao, "bbCatRCA", "EditCatRCADes"), Linha(),
         CodigoRel("EditRCA", "Vendedor", VendedorQualquer, "bbRCA", "EditRCADes"), Linha(),
         CodigoRel("EditForn", "Fornecedor", Fornecedor, "bbForn", "EditFornDes"), Linha(),
         CodigoRel("EditPromotor", "Promotor", Promotor, "bbPromotor", "EditPromotorDes"), Linha(),
         CodigoRel("EditCli", "Cliente", ClienteFantasia, "bbCli", "EditCliDes"), Linha(),
         CodigoRel("EditGrupoCli", "Grupo de Clientes", GrupoCliente, "bbGrupoCli", "EditGrupoCliDes"), Linha(),
         CodigoRel("EditAV", "Área de Venda", AreaVenda, "bbAV", "EditAVDes"), Linha(),
         CodigoRel("EditLoc", "Localidade", Localidade, "bbLoc", "EditLocDes"), Linha(),},
        HierarquiaRel("EditScat"),
        {CodigoRel("EditMarca", "Marca", Marca, "bbMarca", "EditMarcaDes"), Linha(),
         CodigoRel("EditFam", "Família", Familia, "bbFam", "EditFamDes"), Linha(),
         CodigoRel("EditPro", "Produto", Produto, "bbPro", "EditProDes"), Linha(),
         CodigoRel("EditApp", "Aplicação", Aplicacao, "bbApp", "EditAppDes"), Linha(),
         CodigoRel("EditPDV", "PDV", PDV, "bbPDV", "EditPDVDes"), Linha(),},
        {Esticar(), Fim(), Linha()},
        FormatoRel<F>(),
    });
    return t;
}

} // namespace tavoren
