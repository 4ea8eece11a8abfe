// FormRelComissaoViag's filters: every component, its caption and place. The behaviour is in the family's base
// (reports/UnFormBaseRelFiltros.cpp) and UnFormRelComissaoViag.cpp.

#include "UnFormRelComissaoViag.h"

#include "framework/search/CatalogoLookups.h"
#include "reports/LinhasRelFiltros.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormRelComissaoViag()
{
    using namespace Lookups;
    using F = TFormRelComissaoViag;
    // GroupBox1 opens in the first list and its Fim() comes only in the fourth, so the dates, both
    // code filters and the order lie inside it and the FormatoRel rows outside. The entries of
    // cbOrdem are sent by position, not by caption: "Motorista" goes out as 1 and "Carregamento"
    // as 6, so a new entry belongs at the end.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormRelComissaoViag", "Relatório Comissão Por Viagem").Dimensoes(600, 340).Margens(4),
         Faixa("Panel5", "RELATÓRIO COMISSÃO POR VIAGEM [v17.04.11.1]").Colunas(6),
         Linha(),
         Grupo("GroupBox1", "Filtros").Colunas(6).Esticada()},
        DatasRel("Período", "Dti", "Dtf", nullptr),
        {Linha(),
         CodigoRel("EditEmp", "Empresa", Empresa, "bbEmp", "EditEmpDes"), Linha(),
         CodigoRel("EditMot", "Motorista", MotoristaVeiculo, "bbMot", "EditMotDes"), Linha(),
         Combo("cbOrdem", "", "Ordenar por:")
             .Itens({"Motorista", "Cliente", "Filial", "Dt.Emissão", "Nota Fiscal", "Carregamento"})},
        {Esticar(), Fim(), Linha()},
        FormatoRel<F>(),
    });
    return t;
}

} // namespace tavoren
