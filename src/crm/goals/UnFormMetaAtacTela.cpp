// The wholesale goals: components in screen order; the behaviour is in UnFormMetaAtac.cpp.

#include "UnFormMetaAtac.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace tavoren {

// Gives the builder the whole screen as one list, read from top to bottom. Painel and Grupo stay
// open until their Fim and Linha starts a new row, so moving an entry moves the control and a
// missing Fim changes the nesting. Each Em names the form member that receives the finished
// control; a control without one, such as tbSair, is not reachable through a member. The grid keys
// "grupos", "itens" and "rel" are plain text, so they must match the names under which the form
// hands over its data sources.
const TDeclaracaoTela& DeclaracaoFormMetaAtac()
{
    using F = TFormMetaAtac;
    // Built on the first call and shared by every later form, so it holds member pointers and
    // captureless lambdas, never a particular form's state. tbGravar goes through a lambda because
    // tbGravarClick returns bool while the other handlers return void; its static_cast holds only
    // while the target is a TFormMetaAtac. In the items grid the titles "Tipo" and "Prêmio" occur
    // three times each, so code must find those columns by field name. That grid alone is not
    // SomenteLeitura, and its three type columns offer the V and P lists.
    static const TDeclaracaoTela t{
        Tela("FormMetaAtac", "//").Dimensoes(1200, 720).Margens(4),
        Painel("ToolBar1"),
          Botao("tbNovo", "&Novo").LarguraMinima(70).Em(&F::tbNovo).AoClicar(&F::tbNovoClick),
          Botao("tbAlterar", "&Alterar").LarguraMinima(70).Em(&F::tbAlterar).AoClicar(&F::tbAlterarClick),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).Em(&F::tbGravar)
              .AoClicar([](QObject* t, QWidget*) { static_cast<F*>(t)->tbGravarClick(); }),
          Botao("tbExcluir", "&Excluir").LarguraMinima(70).Em(&F::tbExcluir).AoClicar(&F::tbExcluirClick),
          Botao("tbBuscar", "&Buscar").LarguraMinima(70).Em(&F::tbBuscar).AoClicar(&F::tbBuscarClick),
          Botao("tbCopiar", "&Copiar").LarguraMinima(70).Em(&F::tbCopiar).AoClicar(&F::tbCopiarClick),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar([](QObject* t, QWidget*) { static_cast<F*>(t)->close(); }),
          Espaco(),
        Fim(), Linha(),
        Faixa("PanelTitulo", "ADMINISTRAÇÃO DE METAS / CAMPANHAS").Colunas(8),
        Linha(),
        Rotulo("PanelCodigo", "").Colunas(2).Em(&F::PanelCodigo),
        Edit("EditCodigo").Oculto().Em(&F::EditCodigo).Lookup(Lookups::MetaQualquer, "bbMeta", {{"EditMetaDes", 2}}),
        Linha(),
        Grupo("GroupBoxMeta", "Meta").Colunas(8),
          Rotulo("LabelVigencia", "Vigência"),
          SeletorData("DataIni").Em(&F::DataIni),
          Rotulo("LabelVigenciaAte", "até"),
          SeletorData("DataFim").Em(&F::DataFim),
          Check("CheckAtiva", "", "Ativa").Em(&F::CheckAtiva),
          Linha(),
          Edit("EditDescricao", "Descrição").Colunas(5).Tamanho(254).Em(&F::EditDescricao),
          Edit("EditNumeroDias", "Número de Dias").LarguraMaxima(80).Em(&F::EditNumeroDias),
          Linha(),
          Combo("cbTipo", "", "Tipo").Itens({"Empresa / RCA", "RCA / Distribuição", "RCA / Categoria"})
              .Em(&F::cbTipo).AoMudar(&F::cbTipoChange),
          Combo("ComboTipoPremio", "", "Tipo Prêmio").Itens({"% - Percentual", "$ - Valor"}).Em(&F::ComboTipoPremio),
          Rotulo("LabelTipos", "  V = Valor / P = Percentual").Colunas(2),
        Fim(),
        Linha(),
        Grupo("GroupBoxGrupo", "Grupo").Colunas(2),
          Grade("DBGridGrupo", "grupos", {{"grupocod", "Código", 70}, {"grupodes", "Descrição", 220}})
              .Colunas(2).Esticada().SomenteLeitura().Em(&F::DBGridGrupo),
        Fim(),
        Grupo("GroupBoxItem", "Itens").Colunas(6),
          Grade("DBGridItem", "itens",
                {{"itemcod", "Código", 60}, {"itemdes", "Descrição", 200}, {"metaiobjvltipo", "Tipo", 40},
                 {"metaiobjvl", "Valor", 90}, {"metaiobjvlpremio", "Prêmio", 70}, {"metaiobjposprotipo", "Tipo", 40},
                 {"metaiobjpospro", "Pos.Produto", 80}, {"metaiobjpospropremio", "Prêmio", 70},
                 {"metaiobjposclitipo", "Tipo", 40}, {"metaiobjposcli", "Pos.Cliente", 80},
                 {"metaiobjposclipremio", "Prêmio", 70}})
              .ListaColuna("metaiobjvltipo", {"V = Valor", "P = Percentual"})
              .ListaColuna("metaiobjposprotipo", {"V = Valor", "P = Percentual"})
              .ListaColuna("metaiobjposclitipo", {"V = Valor", "P = Percentual"})
              .Colunas(6).Esticada().Em(&F::DBGridItem),
        Fim(),
        Linha(),
        Grupo("GroupBoxRel", "  Informações referentes aos ultimo mese de venda do Item selecionado   ").Colunas(8),
          Grade("DBGridRel", "rel",
                {{"fat_vl_atual", "Fat. Mês Atual", 100}, {"fat_vl", "Faturado", 100}, {"vl_meta", "Vl.Meta", 90},
                 {"cob_meta", "Cob.Meta", 70}, {"qt_cli", "Qtde.Clientes", 90}, {"qt_cli_pos", "Clientes Pos.", 90},
                 {"qt_pro", "Qtde.Produtos", 90}, {"qt_pro_pos", "Produtos Pos.", 90}, {"tk_med", "Ticket M.", 90},
                 {"med_trim", "Media Tri.", 90}})
              .Colunas(8).AlturaMaxima(110).SomenteLeitura().Em(&F::DBGridRel),
        Fim(),
    };
    // The reference stays valid after the return because t is static; as a plain local it would
    // dangle.
    return t;
}

} // namespace tavoren
