// FormRelOrdProdCBConsolidado's filters: every component, its caption and place. The behaviour is in the family's base
// (reports/UnFormBaseRelFiltros.cpp) and UnFormRelOrdProdCBConsolidado.cpp.

#include "UnFormRelOrdProdCBConsolidado.h"

#include "framework/search/CatalogoLookups.h"
#include "reports/LinhasRelFiltros.h"

namespace tavoren {

// The layout is a flat list in which a Grupo stays open until its Fim. gbGrade is closed inside
// its own block, but GroupBox1 opens in the first block and is closed by the Fim after the grid's
// block, so the blocks can't be moved or dropped one by one.
const TDeclaracaoTela& DeclaracaoFormRelOrdProdCBConsolidado()
{
    using namespace Lookups;
    using F = TFormRelOrdProdCBConsolidado;
    // Built on the first call and kept, so the returned reference stays valid. The grid's column
    // names are fields of the select in the screen's Selecao member.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormRelOrdProdCBConsolidado", "Relatório Ordem de Produção - Consolidado").Dimensoes(700, 560).Margens(4),
         Faixa("Panel5", "RELATÓRIO ORDEM DE PRODUÇÃO - CONSOLIDADO [v17.01.18.1]").Colunas(6),
         Linha(),
         Grupo("GroupBox1", "Filtros").Colunas(6).Esticada()},
        DatasRel("Período", "Dti", "Dtf", "cbQualquerData"),
        {Linha(), CodigoRel("EditEmp", "Empresa", Empresa, "bbEmp", "EditEmpDes"), Linha(),
         Comando("bbSelecionar", "&Selecionar").AoClicar(&F::bbSelecionarClick), Linha(),
         Grupo("gbGrade", "Ordens de Produção").Colunas(6).Esticada(),
           Grade("DbGrid", "QueryOP", {{"check", "X", 24}, {"opcod", "Cód.OP", 80}, {"opcadhorario", "Data da Ordem de Produção", 180}}),
         Fim()},
        {Fim(), Linha()},
        FormatoRel<F>(),
    });
    return t;
}

} // namespace tavoren
