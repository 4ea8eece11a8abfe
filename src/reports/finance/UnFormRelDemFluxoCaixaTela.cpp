// FormRelDemFluxoCaixa's filters: every component, its caption and place. The behaviour is in the family's base
// (reports/UnFormBaseRelFiltros.cpp) and UnFormRelDemFluxoCaixa.cpp.

#include "UnFormRelDemFluxoCaixa.h"

#include "framework/search/CatalogoLookups.h"
#include "reports/LinhasRelFiltros.h"

namespace tavoren {

// The names Dti, Dtf, EditEmp and cbApresentacao are matched as strings by Parametros(), so a
// rename here must be made there too; the compiler won't notice a mismatch.
const TDeclaracaoTela& DeclaracaoFormRelDemFluxoCaixa()
{
    using namespace Lookups;
    using F = TFormRelDemFluxoCaixa;
    // DatasRel gets nullptr where sibling screens name an any-date check box, and the parameter
    // table accordingly has no P_DTQD row.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormRelDemFluxoCaixa", "Relatório Demonstrativo de Fluxo de Caixa").Dimensoes(640, 320).Margens(4),
         Faixa("Panel5", "RELATÓRIO DEMONSTRATIVO DE FLUXO DE CAIXA").Colunas(6),
         Linha(),
         Grupo("GroupBox1", "Filtros").Colunas(6).Esticada()},
        DatasRel("Período", "Dti", "Dtf", nullptr),
        {Linha(), CodigoRel("EditEmp", "Empresa", Empresa, "bbEmp", "EditEmpDes"), Linha(),
         Combo("cbApresentacao", "", "Apresentação:").Itens({"Por Dia", "Por Mês", "Por Ano"})},
        {Esticar(), Fim(), Linha()},
        FormatoRel<F>(),
    });
    return t;
}

} // namespace tavoren
