// The rates per product category: the components in screen order; the behaviour is in UnFormCRCE.cpp.

#include "UnFormCRCE.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace tavoren {

// Describes the screen as data for Componentes.Construir. Each Em names the form member that
// receives the created component, so a component the code uses through a member must keep its Em.
// Others are reached by name: "bbCE", "EditCEDes" and their like are searched with findChild in
// UnFormCRCE.cpp, where a missing one is silently skipped, so a rename has to be made in both
// places. The source name "comissao" of the grid must match the one the constructor passes.
const TDeclaracaoTela& DeclaracaoFormCRCE()
{
    using F = TFormCRCE;
    using namespace Lookups;
    // Built on the first call and shared by every form, so it must not hold a pointer to any one
    // of them: it uses member pointers, and lambdas that receive the form as an argument. The
    // order of the items is the layout, and each Painel or Grupo runs to its Fim. The grid is
    // read-only because changes must pass the checks behind the entry fields; cedes, empdes,
    // plpgdes and gcdes come from the data module's calculation.
    static const TDeclaracaoTela t{
        Tela("FormCRCE", "Manutenção de Comissões").Dimensoes(900, 600).Margens(4),
        Painel("ToolBar1"),
          Botao("tbAlterar", "&Alterar").LarguraMinima(70).Em(&F::tbAlterar).AoClicar(&F::tbAlterarClick),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).Em(&F::tbGravar)
              .AoClicar([](QObject* t, QWidget*) { static_cast<F*>(t)->tbGravarClick(); }),
          Botao("tbBuscar", "&Buscar").LarguraMinima(70).Em(&F::tbBuscar).AoClicar(&F::tbBuscarClick),
          Botao("tbAjuda", "A&juda").LarguraMinima(70),
          Botao("tbSair", "&Sair").LarguraMinima(70).Em(&F::tbSair)
              .AoClicar([](QObject* t, QWidget*) { static_cast<F*>(t)->close(); }),
          Espaco(),
        Fim(), Linha(),
        Faixa("PanelTitulo", "COMISSÕES POR PRODUTO").Colunas(8),
        Linha(),
        Rotulo("PanelCodigo", "").Colunas(2).Em(&F::PanelCodigo),
        Edit("EditCRCod").Oculto().Em(&F::EditCRCod).Lookup(CategoriaComissao, "bbCR", {{"EditCRDes", 2}}),
        Linha(),
        Grupo("GroupBoxEntrada", "Comissão").Colunas(8),
          Edit("EditCE", "Categoria").LarguraMaxima(80).Em(&F::EditCE)
              .Lookup(ComissaoProduto, "bbCE", {{"EditCEDes", 2}}),
          Edit("EditGrupo", "Grupo de Clientes").LarguraMaxima(80).Em(&F::EditGrupo)
              .Lookup(GrupoCliente, "bbGrupo", {{"EditGrupoDes", 2}}),
          Edit("EditGrupoSigla", "Sigla").Tamanho(10).LarguraMaxima(90).Em(&F::EditGrupoSigla),
          Linha(),
          Edit("EditPlano", "Plano de Pagamento").LarguraMaxima(80).Em(&F::EditPlano)
              .Lookup(PlanoPagamento, "bbPlano", {{"EditPlanoDes", 2}}),
          Edit("EditEmpresa", "Empresa").LarguraMaxima(80).Em(&F::EditEmpresa).AoSair(&F::EditEmpresaExit)
              .Lookup(Empresa, "bbEmpresa", {{"EditEmpresaDes", 2}}),
          Linha(),
          Edit("EditPercCom", "% Comissão").LarguraMaxima(80).Em(&F::EditPercCom),
          Edit("EditPercInter", "% Intervalo").LarguraMaxima(80).Em(&F::EditPercInter),
          Edit("EditPercMin", "% Mínimo").LarguraMaxima(80).Em(&F::EditPercMin),
          Edit("EditPercMax", "% Máximo").LarguraMaxima(80).Em(&F::EditPercMax),
          Linha(),
          Edit("EditPercDesc", "% Desconto").LarguraMaxima(80).Em(&F::EditPercDesc),
          Edit("EditPercDed", "% Dedução").LarguraMaxima(80).Em(&F::EditPercDed),
        Fim(),
        Linha(),
        Grade("DBGrid1", "comissao",
              {{"comisscecod", "Categoria", 70}, {"cedes", "Descrição", 180}, {"comissempparcod", "Empresa", 60},
               {"empdes", "Nome", 160}, {"comissplpgcod", "Plano", 50}, {"plpgdes", "Plano Pgto.", 120},
               {"comissgrupoclicod", "Grupo", 50}, {"gcdes", "Grupo Cliente", 120},
               {"comissgrupoclisigla", "Sigla", 60}, {"comissperccom", "% Comissão", 80},
               {"comisspercinter", "% Intervalo", 80}, {"comisspercmin", "% Mínimo", 80},
               {"comisspercmax", "% Máximo", 80}, {"comisspercdesc", "% Desconto", 80},
               {"comisspercded", "% Dedução", 80}})
            .Colunas(8).Esticada().SomenteLeitura().Em(&F::DBGrid1),
    };
    // The reference stays valid between calls; the caller does not own it.
    return t;
}

} // namespace tavoren
