// FormRelMapaSepConsolidado's filters: every component, its caption and place. The behaviour is in the family's base
// (reports/UnFormBaseRelFiltros.cpp) and UnFormRelMapaSepConsolidado.cpp.

#include "UnFormRelMapaSepConsolidado.h"

#include "framework/search/CatalogoLookups.h"
#include "reports/LinhasRelFiltros.h"

namespace tavoren {

// The period and company have no row in Parametros(): the marks in DbGrid are what reaches the
// report. The grid's fields check, carcod, carcadhorario and pardes are the columns of the select
// given to Selecao in the header, so the two change together.
const TDeclaracaoTela& DeclaracaoFormRelMapaSepConsolidado()
{
    using namespace Lookups;
    using F = TFormRelMapaSepConsolidado;
    // The first Fim() closes gbGrade and the next one GroupBox1; no Esticar() comes between, as
    // the group with the grid is itself stretched.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormRelMapaSepConsolidado", "Relatório Mapa de Separação - Consolidado").Dimensoes(700, 560).Margens(4),
         Faixa("Panel5", "RELATÓRIO MAPA DE SEPARAÇÃO CONSOLIDADO [v17.05.09.1]").Colunas(6),
         Linha(),
         Grupo("GroupBox1", "Filtros").Colunas(6).Esticada()},
        DatasRel("Período", "Dti", "Dtf", "cbQualquerData"),
        {Linha(), CodigoRel("EditEmp", "Empresa", Empresa, "bbEmp", "EditEmpDes"), Linha(),
         Comando("bbSelecionar", "&Selecionar").AoClicar(&F::bbSelecionarClick), Linha(),
         Grupo("gbGrade", "Ordens de Produção").Colunas(6).Esticada(),
           Grade("DbGrid", "QueryMP", {{"check", "X", 24}, {"carcod", "Cód.Carreg", 80}, {"carcadhorario", "Data.Carreg", 130}, {"pardes", "Motorista", 240}}),
         Fim()},
        {Fim(), Linha()},
        FormatoRel<F>(),
    });
    return t;
}

} // namespace tavoren
