// The trip commission report's filters: every component and its place. Behaviour: UnFormRelComissaoViag.cpp.

#include "UnFormRelComissaoViag.h"

#include "framework/search/CatalogoLookups.h"

namespace tavoren {

// Dti, Dtf, EditEmp, EditMot and cbOrdem are bound with Em because the form reads them when
// printing. The description boxes beside the lookups are for display and are not sent to the
// report.
const TDeclaracaoTela& DeclaracaoFormRelComissaoViag()
{
    using F = TFormRelComissaoViag;
    using namespace Lookups;
    // The order of the items in cbOrdem is a contract with the report: the position, not the text,
    // becomes P_CLASSIF. Inserting "Cliente" elsewhere, for example, would change the number sent
    // for the items after it.
    static const TDeclaracaoTela t{
        Tela("FormRelComissaoViag", "Relatório Comissão Por Viagem").Dimensoes(560, 260).Margens(4),
        Faixa("PanelTitulo", "RELATÓRIO COMISSÃO POR VIAGEM [v17.04.11.1]").Colunas(4),
        Linha(),
        Rotulo("LabelPeriodo", "Período"),
        SeletorData("Dti").Em(&F::Dti),
        Rotulo("LabelAte", "até"),
        SeletorData("Dtf").Em(&F::Dtf),
        Linha(),
        Edit("EditEmp", "Empresa").Em(&F::EditEmp).Lookup(Empresa, "sbEmp", {{"EditEmpDes", 2}}),
        Linha(),
        Edit("EditMot", "Motorista").Em(&F::EditMot).Lookup(MotoristaVeiculo, "sbMot", {{"EditMotDes", 2}}),
        Linha(),
        Combo("cbOrdem", "", "Ordenar por:")
            .Itens({"Motorista", "Cliente", "Filial", "Dt.Emissão", "Nota Fiscal", "Carregamento"})
            .Em(&F::cbOrdem),
        Linha(),
        Espaco(),
        Comando("bbImprimir", "&Imprimir").AoClicar(&F::bbImprimirClick),
        Comando("bbSair", "&Sair").AoClicar(&F::tbSairClick),
    };
    return t;
}

} // namespace tavoren
