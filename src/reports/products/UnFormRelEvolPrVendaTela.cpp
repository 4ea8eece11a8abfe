// FormRelEvolPrVenda's filters: every component, its caption and place. The behaviour is in the family's base
// (reports/UnFormBaseRelFiltros.cpp) and UnFormRelEvolPrVenda.cpp.

#include "UnFormRelEvolPrVenda.h"

#include "framework/search/CatalogoLookups.h"
#include "reports/LinhasRelFiltros.h"

namespace tavoren {

// Created once and shared, so a change here reaches every instance of the form.
const TDeclaracaoTela& DeclaracaoFormRelEvolPrVenda()
{
    using namespace Lookups;
    using F = TFormRelEvolPrVenda;
    // "Dti" is a full date picker that the constructor reduces to showing the year; day and month
    // remain in its value but are not sent. The combos are sent by position, and not all from the
    // same base: the table sends "Área de Venda" and "Preço Unitário" as 1, but "Descrição" as 0.
    // A new item therefore belongs at the end of its list, or the meaning of the later ones
    // shifts. "EditRCA" searches with VendedorQualquer, unlike the other screens here, which use
    // Vendedor. The Fim() closes GroupBox1 before the format rows.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormRelEvolPrVenda", "Relatório Evolução de Preço de Venda").Dimensoes(720, 560).Margens(4),
         Faixa("Panel5", "RELATÓRIO EVOLUÇÃO DE PREÇO DE VENDA").Colunas(6),
         Linha(),
         Grupo("GroupBox1", "Filtros").Colunas(6).Esticada()},
        {Rotulo("LabelAno", "Ano"), SeletorData("Dti"), Linha(),
         CodigoRel("EditEmp", "Empresa", Empresa, "bbEmp", "EditEmpDes"), Linha(),
         CodigoRel("EditPro", "Produto", Produto, "bbPro", "EditProDes"), Linha(),
         CodigoRel("EditSup", "Supervisor", SupervisorAtivo, "bbSup", "EditSupDes"), Linha(),
         CodigoRel("EditRCA", "Vendedor", VendedorQualquer, "bbRCA", "EditRCADes"), Linha(),
         CodigoRel("EditAV", "Área de Venda", AreaVenda, "bbAV", "EditAVDes"), Linha(),
         CodigoRel("EditGrupoCli", "Grupo de Clientes", GrupoCliente, "bbGrupoCli", "EditGrupoCliDes"), Linha(),
         CodigoRel("EditCli", "Cliente", Cliente, "bbCli", "EditCliDes"), Linha(),
         CodigoRel("EditLoc", "Localidade", Localidade, "bbLoc", "EditLocDes"), Linha(),
         CodigoRel("EditRA", "Ramo de Atividade", RamoAtividade, "bbRA", "EditRADes"), Linha(),
         Combo("cbApresentacao", "", "Apresentação")
             .Itens({"Área de Venda", "Cliente", "Grupo de Cliente", "Localidade", "Supervisor", "Vendedor", "Dia", "Ramo de Atividade"}),
         Combo("cbOrdem", "", "Ordenar por").Itens({"Descrição", "Vl.Total"}),
         Combo("cbVisao", "", "Visão").Itens({"Preço Unitário", "Quantidade"})},
        {Esticar(), Fim(), Linha()},
        FormatoRel<F>(),
    });
    return t;
}

} // namespace tavoren
