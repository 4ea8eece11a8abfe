// FormRelMapaVenda's filters: every component, its caption and place. The behaviour is in the family's base
// (reports/UnFormBaseRelFiltros.cpp) and UnFormRelMapaVenda.cpp.

#include "UnFormRelMapaVenda.h"

#include "framework/search/CatalogoLookups.h"
#include "reports/LinhasRelFiltros.h"

namespace tavoren {

// Returns a new description by value and each of the two screens keeps its own in a static, so
// they share the layout but not the object. A component renamed here must be renamed in
// ParametrosRelatorioMapaVenda too, which refers to the filters by these names for both maps.
TDeclaracaoTela DeclaracaoRelatorioMapaVenda(const char* Nome, const char* Legenda, const char* Titulo)
{
    using namespace Lookups;
    // Item order carries meaning: "Terceirizada", index 2 of cbTipoFrota, goes as the third code
    // of the table, T, and cbOrdem goes as its plain index, 0 for the description and 1 for the
    // code. FormatoRel takes the base class because the layout serves two form classes, neither
    // with a print click of its own.
    return TDeclaracaoTela::Juntar({
        {Tela(Nome, Legenda).Dimensoes(760, 600).Margens(4),
         Faixa("Panel5", Titulo).Colunas(6),
         Linha(),
         Grupo("GroupBox1", "Filtros").Colunas(6).Esticada()},
        {Combo("cbTipoDt", "", "Tipo data").Itens({"Dt.Emissão", "Dt.Saída"})},
        DatasRel("", "Dti", "Dtf", nullptr),
        {Linha(),
         Combo("cbSituacao", "", "Situação da NF").Itens({"Faturadas", "Canceladas", "Todas"}),
         Combo("cbTipoFrota", "", "Tipo de Frota").Itens({"Todas", "Particular", "Terceirizada"}),
         Combo("cbOrdem", "", "Ordenar por").Itens({"Descrição do Departamento", "Código do Departamento"}),
         Linha(),
         CodigoRel("EditEmp", "Empresa", Empresa, "bbEmp", "EditEmpDes"), Linha(),
         CodigoRel("EditCli", "Cliente", Cliente, "bbCli", "EditCliDes"), Linha(),
         CodigoRel("EditLoc", "Localidade", Localidade, "bbLoc", "EditLocDes"), Linha(),
         CodigoRel("EditRCA", "Vendedor", VendedorQualquer, "bbRCA", "EditRCADes"), Linha(),
         CodigoRel("EditMot", "Motorista", MotoristaVeiculo, "bbMot", "EditMotDes"), Linha(),
         CodigoRel("EditVei", "Veículo", VeiculoPlaca, "bbVei", "EditVeiDes"), Linha(),
         CodigoRel("EditGrupoCli", "Grupo de Clientes", GrupoCliente, "bbGrupoCli", "EditGrupoCliDes"), Linha(),
         CodigoRel("EditDepp", "Departamento", DepartamentoProduto, "bbDepp", "EditDeppDes"), Linha(),},
        {Esticar(), Fim(), Linha()},
        FormatoRel<TFormBaseRelFiltros>(),
    });
}

const TDeclaracaoTela& DeclaracaoFormRelMapaVenda()
{
    static const TDeclaracaoTela t =
        DeclaracaoRelatorioMapaVenda("FormRelMapaVenda", "Relatório Mapa de Vendas", "RELATÓRIO MAPA DE VENDAS");
    return t;
}

} // namespace tavoren
