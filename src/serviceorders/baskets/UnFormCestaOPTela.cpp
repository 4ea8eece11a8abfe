// The basket production order screen's components in screen order; the behaviour is in UnFormCestaOP.cpp.

#include "UnFormCestaOP.h"
#include "framework/widgets/DBGrid.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace tavoren {

// The layout is one flat list: Painel, Grupo, Abas and Pagina each open a container that the
// matching Fim() closes, so nesting comes from order alone and the indentation only helps the
// reader. A Fim() dropped or added here moves what follows into another container. Em() names the
// form member that receives the control; those pointers are null in the header until the screen is
// built, and a control without Em, such as BtnSelecionar, has no pointer in the form. tbSair and
// bbPro get a pointer here but no click handler.
const TDeclaracaoTela& DeclaracaoFormCestaOP()
{
    using F = TFormCestaOP;
    // A control's name and its member are independent: the control named "DBEditData" arrives in
    // EditData, so renaming one does not rename the other. The second argument of each Grade
    // ("composicao", "cestas", "relacaoitens") is the key under which the form must offer a data
    // source when it builds the screen, and the first text of each column is a field of that
    // source, followed by title and width. A query that loses opiqtde, for instance, affects both
    // the "cestas" and the "relacaocestas" grids. The entries of cbSta and cbOrdem are what the
    // selection filters and sorts by, so change them together with SelecionarClick.
    static const TDeclaracaoTela t{
        Tela("FormCestaOP", "Produção de Cestas Básicas").Dimensoes(1100, 700).Margens(4),
        Faixa("PanelTitulo", "PRODUÇÃO DE CESTAS BÁSICAS [V13.10.3.1]"),
        Linha(),
        Painel("PanelBarra"),
          Botao("tbNovo", "&Novo").LarguraMinima(70).AoClicar(&F::tbNovoClick).Em(&F::tbNovo),
          Botao("tbAlterar", "&Alterar").LarguraMinima(70).AoClicar(&F::tbAlterarClick).Em(&F::tbAlterar),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).AoClicar(&F::tbGravarClick).Em(&F::tbGravar),
          Botao("tbExcluir", "&Excluir").LarguraMinima(70).AoClicar(&F::tbExcluirClick).Em(&F::tbExcluir),
          Botao("tbBuscar", "&Buscar").LarguraMinima(70).AoClicar(&F::tbBuscarClick).Em(&F::tbBuscar),
          Botao("tbImprMapa", "Impr.&Sep").LarguraMinima(70).AoClicar(&F::tbImprMapaClick).Em(&F::tbImprMapa),
          Botao("tbImprProd", "Impr.&Prod").LarguraMinima(70).AoClicar(&F::tbImprProdClick).Em(&F::tbImprProd),
          Botao("tbSair", "&Sair").LarguraMinima(70).Em(&F::tbSair),
          Espaco(),
        Fim(),
        Linha(),
        Abas("PageControl").Esticada().Em(&F::PageControl),
          Pagina("TabOrdem", "Ordem de Produção"),
            Painel("PanelCabecalho"),
              Rotulo("LabelCodigo", "Código: ").Em(&F::LabelCodigo),
              Edit("DBEditData", "Data de Lanc.").LarguraMaxima(150).SomenteLeitura().Em(&F::EditData),
              Edit("EditPardes", "Usuário").Colunas(2).SomenteLeitura().Em(&F::EditPardes),
              Edit("EditProposta", "Proposta").LarguraMaxima(90).SomenteLeitura().Em(&F::EditProposta),
              Rotulo("LabelItens", "").Em(&F::LabelItens),
              Espaco(),
            Fim(),
            Linha(),
            Abas("PageControlOrdem").Esticada().Em(&F::PageControlOrdem),
              Pagina("TabInsercao", "Inserção de Cesta"),
                Grupo("PanelProduto", "Cesta Básica").Em(&F::PanelProduto),
                  Edit("Editcodpro", "Cesta").LarguraMaxima(90).AoSair(&F::EditcodproExit).Em(&F::Editcodpro),
                  Botao("bbPro", "Pro.").Em(&F::bbPro),
                  Botao("bbseta", ">").AoClicar(&F::bbsetaClick).Em(&F::bbseta),
                  Descricao("EditProDes").Colunas(3).Em(&F::EditProDes),
                  Edit("EditEmbDes", "Embalagem").SomenteLeitura().Em(&F::EditEmbDes),
                  Linha(),
                  Edit("EditEstoque", "Estoque").LarguraMaxima(80).SomenteLeitura().Em(&F::EditEstoque),
                  Edit("Editqtderes", "Reservada").LarguraMaxima(80).SomenteLeitura().Em(&F::Editqtderes),
                  Edit("EditqtdeBloq", "Bloqueada").LarguraMaxima(80).SomenteLeitura().Em(&F::EditqtdeBloq),
                  Edit("EditqtdeDisp", "Disponível").LarguraMaxima(80).SomenteLeitura().Em(&F::EditqtdeDisp),
                  Edit("EditQtde", "Quantidade").LarguraMaxima(90).Em(&F::EditQtde),
                  Espaco(),
                Fim(),
                Linha(),
                Grupo("GroupBoxMP", "Ítens da Cesta").Esticada(),
                  tavoren::Grade("DBGridProMP", "composicao",
                                 {{"cbiitemprocod", "Código", 70}, {"prodes", "Descrição", 280},
                                  {"cbiqtde", "Qtde Eq.", 90}, {"qtdedisp", "Qtde Disp.", 100},
                                  {"qtdefin", "Qtde. Final", 100}})
                      .Esticada().Em(&F::DBGridProMP),
                Fim(),
              Fim(),
              Pagina("TabCestas", "Cesta Básica"),
                Grupo("GroupBoxCestas", "Cesta Basica").Esticada(),
                  tavoren::Grade("DBGridOPI", "cestas",
                                 {{"opiprocod", "Código", 70}, {"prodes", "Descrição", 280}, {"uvedes", "Embalagem", 110},
                                  {"opiqtde", "Qtde", 80}, {"opiqtdeate", "Qtde Ate", 80}})
                      .Esticada().Em(&F::DBGridOPI),
                Fim(),
                Linha(),
                Grupo("GroupBoxComponentes", "Itens da Cesta").Esticada(),
                  tavoren::Grade("DBGridOPIMP", "componentes",
                                 {{"opimpprocod", "Código", 70}, {"prodes", "Descrição", 280},
                                  {"opimpqtde", "Qtde", 80}, {"opimpvlven", "Vl. Venda", 90}})
                      .Esticada().Em(&F::DBGridOPIMP),
                Fim(),
              Fim(),
            Fim(),
            Linha(),
            Memo("MemoObs", "", "Observação").Colunas(6).AlturaMaxima(70).Em(&F::MemoObs),
          Fim(),
          Pagina("TabRelacao", "Relação"),
            Painel("PanelFiltros"),
              Combo("cbSta", "", "Status").Itens({"Todos", "AA", "PD", "EX"}).Em(&F::cbSta),
              Check("CBQData", "", "Qualquer Data").Em(&F::CBQData),
              Edit("DTP1", "De").Mascara("!99/99/9999;1;_").LarguraMaxima(100).Em(&F::DTP1),
              Edit("DTP2", "Até").Mascara("!99/99/9999;1;_").LarguraMaxima(100).Em(&F::DTP2),
              Edit("EditOpCod", "O.P.").LarguraMaxima(80).Em(&F::EditOpCod),
              Edit("EditOpPropCod", "Proposta").LarguraMaxima(80).Em(&F::EditOpPropCod),
              Combo("cbOrdem", "", "Ordem").Itens({"Dt.Lanc", "Cód.", "Proposta.", "Sta"}).Em(&F::cbOrdem),
              Check("cbCresc", "", "Crescente").Em(&F::cbCresc),
              Comando("BtnSelecionar", "&Selecionar").AoClicar(&F::SelecionarClick),
              Espaco(),
            Fim(),
            Linha(),
            Grupo("GroupOrdens", "Ordens de Produção").Esticada(),
              tavoren::Grade("DBGridRelacao", "relacao",
                             {{"opcod", "Código", 70}, {"opcadhorario", "Data", 130}, {"opsta", "Status", 60},
                              {"opcbpropcod", "Proposta", 80}, {"opcadusuparcod", "Usuário", 70},
                              {"pardes", "Nome", 220}})
                  .Esticada().Em(&F::DBGridRelacao),
            Fim(),
            Linha(),
            Grupo("GroupRelacaoCestas", "Cesta Básica").Esticada(),
              tavoren::Grade("DBGridRelacaoCestas", "relacaocestas",
                             {{"opiprocod", "Código", 70}, {"prodes", "Descrição", 260}, {"opiqtde", "Qtde", 80},
                              {"valor", "Valor", 100}})
                  .Esticada().Em(&F::DBGridRelacaoCestas),
            Fim(),
            Linha(),
            Grupo("GroupRelacaoItens", "Ítens da Cesta").Esticada(),
              tavoren::Grade("DBGridRelacaoItens", "relacaoitens",
                             {{"opimpprocod", "Código", 70}, {"prodes", "Descrição", 260}, {"opimpqtde", "Qtde", 80},
                              {"opimpvlven", "Vl. Venda", 100}})
                  .Esticada().Em(&F::DBGridRelacaoItens),
            Fim(),
          Fim(),
        Fim(),
    };
    // The declaration is built on the first call and the same object is returned from then on, so
    // the reference stays valid while the program runs. It can serve several forms because it
    // holds pointers to members of the class and not to one form's controls or methods. For the
    // same reason nothing that depends on a user, a company or the current day belongs in it: the
    // value of the first call would stay for the later forms.
    return t;
}

} // namespace tavoren
