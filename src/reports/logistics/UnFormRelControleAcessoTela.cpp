// FormRelControleAcesso's filters: every component, its caption and place. The behaviour is in the family's base
// (reports/UnFormBaseRelFiltros.cpp) and UnFormRelControleAcesso.cpp.

#include "UnFormRelControleAcesso.h"

#include "framework/search/CatalogoLookups.h"
#include "reports/LinhasRelFiltros.h"

namespace tavoren {

// It has no DatasRel block, matching a parameter table with no date rows. The four code edits and
// cbGrupo are matched by name in Parametros(), so both places change together.
const TDeclaracaoTela& DeclaracaoFormRelControleAcesso()
{
    using namespace Lookups;
    using F = TFormRelControleAcesso;
    // The order "Usuário", "Rotina" counts: P_GRUPO is coded IndiceMais1, so the first item goes
    // as 1 and the second as 2.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormRelControleAcesso", "Relatório Controle de Acesso").Dimensoes(640, 360).Margens(4),
         Faixa("Panel5", "RELATÓRIO CONTROLE DE ACESSO [v16.09.08.1]").Colunas(6),
         Linha(),
         Grupo("GroupBox1", "Filtros").Colunas(6).Esticada()},
        {CodigoRel("EditEmp", "Empresa", Empresa, "bbEmp", "EditEmpDes"), Linha(),
         CodigoRel("EditUsu", "Usuário", Usuario, "bbUsu", "EditUsuDes"), Linha(),
         CodigoRel("EditAmb", "Ambiente", AmbienteMenu, "bbAmb", "EditAmbDes"), Linha(),
         CodigoRel("EditRot", "Rotina", RotinaMenu, "bbRot", "EditRotDes"), Linha(),
         Combo("cbGrupo", "", "Agrupamento").Itens({"Usuário", "Rotina"})},
        {Esticar(), Fim(), Linha()},
        FormatoRel<F>(),
    });
    return t;
}

} // namespace tavoren
