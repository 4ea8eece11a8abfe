// The users screen's components: every one with its field, caption and place, in screen order. The behaviour is
// in UnFormUsr.cpp; how to read this: docs/screens.md.

#include "UnFormUsr.h"

#include "framework/search/CatalogoLookups.h"

#include <QListWidget>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTreeWidget>

namespace tavoren {

namespace {

// Gives the buttons Label20 and Label9 the look of links: no border, blue and underlined, while
// they still work as ordinary tool buttons.
const char* const kLink = "QToolButton { border: none; color: #0000c0; text-decoration: underline; }";

// The legend's picture of a node's mark, as the tree draws it.
std::function<void(QWidget*)> ImagemMarca(bool marcado)
{
    // Nothing is drawn here: the returned function runs later, when the widget exists. It keeps
    // its own copy of marcado, because the declaration that holds it outlives this call.
    return [marcado](QWidget* w) {
        QStyleOptionButton opcao;
        opcao.rect = QRect(0, 0, 16, 16);
        // The indicator takes its look from these flags: true gives Enabled with On, a ticked box,
        // and false gives Enabled with Off, an empty one.
        opcao.state = QStyle::State_Enabled | (marcado ? QStyle::State_On : QStyle::State_Off);
        QPixmap imagem(16, 16);
        // A new pixmap has undefined content, so without this fill the pixels the style leaves
        // untouched would show as noise around the box.
        imagem.fill(Qt::transparent);
        QPainter pintor(&imagem);
        // The widget's own style does the drawing, so the legend follows the look of the running
        // application instead of a fixed image.
        w->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &opcao, &pintor, w);
        // The cast is unchecked, so this function may be attached only to components whose widget
        // is a QLabel.
        static_cast<QLabel*>(w)->setPixmap(imagem);
    };
}

} // namespace

// The entries form a nested list: each Painel, Grupo, Abas and Pagina stays open until its own
// Fim(), so a missing or extra one moves everything after it into another container. At the end,
// for example, the first Fim() closes TabEmpresas and the second closes PageControl1. Campo, Check
// and Combo name a column of the user row, whereas the two password boxes are plain Edit entries
// without a column, so their text reaches the row only through the form's code. The strings given
// as names must match those used to look the components up.
const TDeclaracaoTela& DeclaracaoFormUsr()
{
    using F = TFormUsr;
    using namespace Lookups;
    // Tag "edicao": changed only while a user is being inserted or edited.
    static const TDeclaracaoTela t{
        Tela("FormUsr", "Manutenção de Usuários").Dimensoes(860, 660).Margens(4).Fonte("usu"),
        Dado("usuid").TituloCampo("ID"),
        Dado("usu_pv_esp_sta").Tamanho(1).Fixo(),
        Painel("PanelBarra"),
          Botao("tbNovo", "&Novo").LarguraMinima(70).AoClicar(&F::tbNovoClick),
          Botao("tbAlterar", "&Alterar").LarguraMinima(70).AoClicar(&F::tbAlterarClick),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).AoClicar(&F::tbGravarClick),
          Botao("tbExcluir", "&Excluir").LarguraMinima(70).AoClicar(&F::tbExcluirClick),
          Botao("tbBuscar", "&Buscar").LarguraMinima(70).AoClicar(&F::tbBuscarClick),
          Botao("tbDuplicar", "Duplicar").LarguraMinima(70).AoClicar(&F::tbDuplicarClick),
          Botao("tbCopiar", "Copiar").LarguraMinima(70).AoClicar(&F::tbCopiarClick),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(),
        Linha(),
        Faixa("PanelTitulo", "MANUTENÇÃO DE USUÁRIOS [v23.05.31.01]"),
        Linha(),
        Grupo("GroupBoxUsuario", ""),
          Campo("DBEditFunCod", "usufunparcod", "Funcionário").Obrigatorio().Exibicao("00000000").Em(&F::DBEditFunCod)
              .Lookup(FuncionarioLivre, "bbFun", {{"EditFunDes", 3}, {"EditFuncDes", 2}, {"EditSecEDes", 2}})
              .MarcaBotoes("edicao"),
          Linha(),
          Campo("DBEdit2", "usulogin", "Login").Colunas(2).Tamanho(15).Obrigatorio().Em(&F::DBEdit2)
              .AoEntrar(&F::DBEdit2Enter).AoSair(&F::DBEdit2Exit),
          Edit("EditSenha", "Senha").Colunas(2).Senha().Em(&F::EditSenha).Marca("edicao")
              .AoEntrar(&F::EditSenhaEnter).AoSair(&F::EditConfirmaSenhaExit),
          Edit("EditConfirmaSenha", "Confirmação").Colunas(2).Senha().Em(&F::EditConfirmaSenha).Marca("edicao"),
          Linha(),
          Espaco().Colunas(5),
          Botao("Image15", "").Dica("Limpar histórico de acesso").AoClicar(&F::Image15Click).Ajuste([](QWidget* w) {
              // The icon comes from the live widget's style, hence an adjustment function and not
              // a fixed value in the declaration. The cast needs the component to be a
              // QToolButton. This button and the link beside it run the same action, since
              // Label20Click calls Image15Click.
              static_cast<QToolButton*>(w)->setIcon(w->style()->standardIcon(QStyle::SP_TrashIcon));
              static_cast<QToolButton*>(w)->setToolButtonStyle(Qt::ToolButtonIconOnly);
              // Leaves the button flat until the mouse is over it, so that the icon reads as part
              // of the link next to it.
              static_cast<QToolButton*>(w)->setAutoRaise(true);
          }),
          Botao("Label20", "Limpar histórico de acesso").Estilo(kLink).AoClicar(&F::Label20Click),
          Botao("Label9", "Exibir histórico de acesso").Estilo(kLink).AoClicar(&F::Label9Click),
        Fim(),
        Linha(),
        Abas("PageControl1").Em(&F::PageControl1),

        Pagina("TabTelas", "Telas / Rotinas"),
          Controle<QTreeWidget>("TreeView1").Colunas(3).Em(&F::TreeView1),
          Painel("Panel3").Em(&F::Panel3),
            Grupo("GroupBoxPermissoes", "Permissões"),
              Controle<QListWidget>("ChkListUsu").AlturaMaxima(70).Em(&F::ChkListUsu),
            Fim(),
            Esticar(),
          Fim(),
          Linha(),
          Painel("PanelLegenda").Colunas(4),
            Rotulo("ImageDesmarcado", "").Ajuste(ImagemMarca(false)),
            Rotulo("LabelDesmarcado", "- Desmarcado"),
            Rotulo("ImageMarcado", "").Ajuste(ImagemMarca(true)),
            Rotulo("LabelMarcado", "- Marcado"),
            Espaco(),
          Fim(),
        Fim(),

        Pagina("TabEspeciais", "Permissões Especiais"),
          Campo("DBEditDesc", "usu_ren_ef_desc", "Desconto (%)").Exibicao("#,##0.00"),
          Campo("DBEditJuros", "usu_ren_ef_juros", "Juros(%)").Exibicao("#,##0.00"),
          Check("DBCheckSalaDiretor", "usu_usa_sala_diretor", "Usa Sala do Diretor").Tamanho(1).Fixo(),
          Combo("DBComboPerfil", "usu_perfil", "Perfil").Tamanho(10)
              .Itens({"DIRETOR", "SUPERVISOR", "OUTROS"}, {"DIRETOR", "SUPERVISOR", "OUTROS"}),
          Espaco(),
          Linha(),
          Check("DBCheckGerCli", "usu_ger_cli", "Alterar dados gerenciais dos clientes").Colunas(4).Tamanho(1).Fixo(),
          Linha(),
          Grade("DBGridPrivEsp", "privesp", {{"marcado", "", 24}, {"privacaodes", "Ação", 330},
                                              {"privacaodefinicao", "Definição", 380}})
              .Colunas(9).Em(&F::DBGridPrivEsp),
        Fim(),

        Pagina("TabEmpresas", "Empresas"),
          Grade("DBGridUsuEmp", "usuemp", {{"marcado", "", 24}, {"parcod", "Cod. Empresa", 90},
                                            {"pardes", "Empresa", 330}, {"parfan", "Fantasia", 260}})
              .Em(&F::DBGridUsuEmp),
        Fim(),
        Fim(),
    };
    // The reference stays valid for the whole run because the declaration is static; it is built
    // once, at the first call.
    return t;
}

} // namespace tavoren
