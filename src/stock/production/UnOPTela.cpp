// The production order screen's components in screen order; the behaviour is in UnOP.cpp.

#include "UnOP.h"
#include "framework/widgets/DBGrid.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace tavoren {

// The list is read in order and the containers nest: each Painel, Grupo, Abas and Pagina stays
// open until its own Fim(). After the composition grid, for example, three in a row close the
// group, the page and the tabs. Dropping or moving one would put the controls that follow into the
// wrong container. The indentation only mirrors this nesting, so keep the two in step when adding
// a control.
const TDeclaracaoTela& DeclaracaoFormOP()
{
    using F = TFormOP;
    // Em ties a control to a TFormOP member, and the two names may differ: "DBEditData" lands in
    // EditData. A control without Em cannot be reached through a member. tbSair and bbPro get a
    // pointer but no click handler in this list. Among the product panel's Edit fields only
    // Editcodpro and EditQtde accept typing; the others are read-only displays. The first entry of
    // each grid column is a field name, so it has to match the dataset shown there, including the
    // calculated qtdedisp and qtdefin.
    static const TDeclaracaoTela t{
        Tela("FormOP", "Manutenção de Ordens de Produção").Dimensoes(1100, 700).Margens(4),
        Faixa("PanelTitulo", "MANUTENÇÃO DE ORDENS DE PRODUÇÃO [23.09.11.1]"),
        Linha(),
        Painel("PanelBarra"),
          Botao("tbNovo", "&Novo").LarguraMinima(70).AoClicar(&F::tbNovoClick).Em(&F::tbNovo),
          Botao("tbAlterar", "&Alterar").LarguraMinima(70).AoClicar(&F::tbAlterarClick).Em(&F::tbAlterar),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).AoClicar(&F::tbGravarClick).Em(&F::tbGravar),
          Botao("tbExcluir", "&Excluir").LarguraMinima(70).AoClicar(&F::tbExcluirClick).Em(&F::tbExcluir),
          Botao("tbBuscar", "&Buscar").LarguraMinima(70).AoClicar(&F::tbBuscarClick).Em(&F::tbBuscar),
          Botao("tbImprimir", "&Imprimir").LarguraMinima(70).AoClicar(&F::tbImprimirClick).Em(&F::tbImprimir),
          Botao("tbSair", "&Sair").LarguraMinima(70).Em(&F::tbSair),
          Espaco(),
        Fim(),
        Linha(),
        Painel("PanelCabecalho"),
          Rotulo("LabelCodigo", "Código: ").Em(&F::LabelCodigo),
          Edit("DBEditData", "Data de Lanc.").LarguraMaxima(150).SomenteLeitura().Em(&F::EditData),
          Edit("EditPardes", "Usuário").Colunas(2).SomenteLeitura().Em(&F::EditPardes),
          Espaco(),
        Fim(),
        Linha(),
        Abas("PageControl1").Esticada().Em(&F::PageControl1),
          Pagina("TabIncluir", "Incluir Ítens"),
            Grupo("PanelProduto", "Produto").Em(&F::PanelProduto),
              Edit("Editcodpro", "Produto").LarguraMaxima(90).AoSair(&F::EditcodproExit).Em(&F::Editcodpro),
              Botao("bbPro", "Pro.").Em(&F::bbPro),
              Botao("bbseta", ">").AoClicar(&F::bbsetaClick).Em(&F::bbseta),
              Descricao("EditProDes").Colunas(3).Em(&F::EditProDes),
              Edit("EditEmbDes", "Embalagem").SomenteLeitura().Em(&F::EditEmbDes),
              Edit("EditProRef", "Referência").SomenteLeitura().Em(&F::EditProRef),
              Linha(),
              Edit("EditEstoque", "Estoque").LarguraMaxima(80).SomenteLeitura().Em(&F::EditEstoque),
              Edit("Editqtderes", "Reservada").LarguraMaxima(80).SomenteLeitura().Em(&F::Editqtderes),
              Edit("EditqtdeBloq", "Bloqueada").LarguraMaxima(80).SomenteLeitura().Em(&F::EditqtdeBloq),
              Edit("EditqtdeDisp", "Disponível").LarguraMaxima(80).SomenteLeitura().Em(&F::EditqtdeDisp),
              Edit("EditQtdeProAcab", "Qtde. Produto Acabado").LarguraMaxima(80).SomenteLeitura()
                  .Em(&F::EditQtdeProAcab),
              Edit("EditQtde", "Quantidade").LarguraMaxima(90).Em(&F::EditQtde),
              Edit("EditQtdeAte", "Já Produzida").LarguraMaxima(80).SomenteLeitura().Em(&F::EditQtdeAte),
              Botao("bbMPReprocesso", "Reprocesso").AoClicar(&F::bbMPReprocessoClick).Em(&F::bbMPReprocesso),
              Espaco(),
            Fim(),
            Linha(),
            Grupo("GroupBoxMP", "Matéria Prima deste Produto").Esticada(),
              tavoren::Grade("DBGridProMP", "promp",
                             {{"prompmpcod", "Código", 70}, {"prodes", "Produto", 260}, {"uvedes", "Embalagem", 100},
                              {"proref", "Referência", 90}, {"prompmpqtde", "Qtde.Mat.Prima", 100},
                              {"qtdedisp", "Qtde.Disp", 100}, {"qtdefin", "Qtde.Final", 100}})
                  .Esticada().Em(&F::DBGridProMP),
            Fim(),
          Fim(),
          Pagina("TabItens", "Itens da Ordem de Produção"),
            Grupo("GroupBoxItens", "Itens").Esticada(),
              tavoren::Grade("DBGrid1", "opi",
                             {{"opiprocod", "Código", 70}, {"prodes", "Produto", 260}, {"uvedes", "Embalagem", 100},
                              {"proref", "Referência", 90}, {"opiqtde", "Qtde", 80}, {"opiqtdeate", "Qtde. Atendida", 90}})
                  .Esticada().Em(&F::DBGrid1),
            Fim(),
            Linha(),
            Grupo("GroupBoxComposicao", "Composição").Esticada(),
              tavoren::Grade("DBGrid2", "opimp",
                             {{"opimpopiprocod", "Item", 60}, {"opimpprocod", "Código", 70}, {"prodes", "Produto", 240},
                              {"uvedes", "Embalagem", 100}, {"proref", "Referência", 90},
                              {"opimpqtde", "Qtde.Mat.Prima", 100}, {"opimpreprocesso", "Comp.", 50}})
                  .Esticada().Em(&F::DBGrid2),
            Fim(),
          Fim(),
        Fim(),
        Linha(),
        Memo("MemoObs", "", "Observação").Colunas(6).AlturaMaxima(70).Em(&F::MemoObs),
    };
    // The static object lives until the program ends, so the caller may keep the reference. It is
    // const and shared by every instance of the screen, so whatever depends on the order being
    // edited, such as enabled buttons or captions, has to be set on the created controls and not
    // here.
    return t;
}

} // namespace tavoren
