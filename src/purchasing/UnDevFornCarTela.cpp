// The supplier return by load's components in screen order; the behaviour is in UnDevFornCar.cpp.

#include "UnDevFornCar.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>

namespace tavoren {

// Lays out the form as a toolbar above three tabs: the return's header, the load items with the
// invoices drawn on, and the import report. A Lookup names the search button that goes with a code
// box and the description box beside it, five columns wide. The grids find their data by the names
// "itens", "cab" and "nfi", so renaming one here means renaming the key under which the form
// supplies that source. Controls bound with Em become the form's public pointers, and AoClicar
// ties a button to its handler.
const TDeclaracaoTela& DeclaracaoFormDevFornCar()
{
    using F = TFormDevFornCar;
    using namespace Lookups;
    // Containers nest by position: Abas, Pagina, Grupo and Painel stay open until their own Fim,
    // which is why the list ends with two, one for the last page and one for the tabs. Rows are
    // eight columns wide, so the invoice grid with 2 columns and its items with 6 share one row.
    // The index of a combo or option group follows the order of its Itens, with "Nota a nota" at 0
    // and "Consolidado" at 1, so reordering the texts changes what an index means. EditCarCod is
    // read-only because the load number is not typed by the user.
    static const TDeclaracaoTela t{
        Tela("FormDevFornCar", "Devolução para Fornecedor por Carregamento").Dimensoes(1000, 680).Margens(4),
        Faixa("PanelTitulo", kTituloDevFornCar).Colunas(8),
        Linha(),
        Painel("ToolBar1").Colunas(8),
          Botao("tbNovo", "&Novo").LarguraMinima(70).AoClicar(&F::tbNovoClick).Em(&F::tbNovo),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).AoClicar(&F::tbGravarClick).Em(&F::tbGravar),
          Botao("tbImprimir", "&Imprimir").LarguraMinima(70).AoClicar(&F::tbImprimirClick).Em(&F::tbImprimir),
          Botao("tbAjuda", "A&juda").LarguraMinima(70).Em(&F::tbAjuda),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick).Em(&F::tbSair),
          Espaco(),
        Fim(),
        Linha(),
        Abas("PageControl1").Colunas(8).Esticada().Em(&F::PageControl1),
        Pagina("TabDevolucao", "Devolução"),
          Grupo("GroupBoxCab", "").Colunas(8),
            Edit("EditOpnfCod", "Operação").LarguraMaxima(80).Em(&F::EditOpnfCod)
                .Lookup(OperacaoDevolucaoFornecedor, "bbOpNF", {{"EditOpnfDes", 5}}),
            Linha(),
            Edit("EditFornCod", "Fornecedor").LarguraMaxima(80).Em(&F::EditFornCod)
                .Lookup(Fornecedor, "bbForn", {{"EditFornDes", 5}}),
            Linha(),
            Edit("EdittdvnfCod", "Motivo da Devolução").LarguraMaxima(80).Em(&F::EdittdvnfCod)
                .Lookup(MotivoDevolucao, "bbTDVNF", {{"EdittdvnfDes", 5}}),
            Linha(),
            Edit("EditCarCod", "Carregamento").SomenteLeitura().LarguraMaxima(100).Em(&F::EditCarCod),
            Edit("EditDataSaida", "Dt.Saída").Mascara("!99/99/9999;1;_").LarguraMaxima(100).Em(&F::EditDataSaida),
            Combo("cbModelo", "", "Modelo").Itens({QStringLiteral("55 - NFe"), QStringLiteral("01 - Formulário")})
                .LarguraMaxima(140).Em(&F::cbModelo),
            Combo("cbTipoFrete", "", "Tipo de Frete")
                .Itens({QStringLiteral("Emitente"), QStringLiteral("Destinatário"), QStringLiteral("Outros"),
                        QStringLiteral("Sem Frete")})
                .LarguraMaxima(140).Em(&F::cbTipoFrete),
            Linha(),
            Edit("EditTranspCod", "Transportadora").LarguraMaxima(80).Em(&F::EditTranspCod)
                .Lookup(Transportadora, "bbTransp", {{"EditTranspDes", 5}}),
            Linha(),
            Edit("EditVeiCod", "Veículo").LarguraMaxima(80).Em(&F::EditVeiCod)
                .Lookup(Veiculo, "bbVei", {{"EditVeiDes", 5}}),
            Linha(),
            Memo("memoObs", "", "Observação").Colunas(8).AlturaMaxima(90).Em(&F::memoObs),
            Linha(),
            Opcoes("rgTDev", "", "Tipo de devolução")
                .Itens({QStringLiteral("Nota a nota"), QStringLiteral("Consolidado")})
                .ColunasItens(2).Colunas(4).Em(&F::rgTDev),
          Fim(),
          Esticar(),
        Fim(),
        Pagina("TabItens", "Itens do Carregamento"),
          Painel("PanelBotoes").Colunas(8),
            Botao("bbCarregarXML", "Capturar XML").LarguraMinima(110).AoClicar(&F::bbCarregarXMLClick)
                .Em(&F::bbCarregarXML),
            Botao("bbInserirManual", "Inserir Manualmente").LarguraMinima(140).AoClicar(&F::bbInserirManualClick)
                .Em(&F::bbInserirManual),
            Espaco(),
          Fim(),
          Linha(),
          Grupo("GroupBoxItensCar", "Itens do Mapa").Colunas(8),
            tavoren::Grade("DBGridItensCar", "itens",
                           {{"nfiprocod", "Cód.Prod", 60}, {"proref", "Ref", 70}, {"fpecodproforn", "Cód.Forn", 80},
                            {"prodes", "Produto", 260}, {"nfiqtde", "Qtde. Informada", 100},
                            {"qtde_disponivel", "Qtde. Disponível", 100}, {"qtde_nf_ref", "Qtde. Notas Fiscais", 110}})
                .Colunas(8).Esticada().Em(&F::DBGridItensCar),
          Fim(),
          Linha(),
          Grupo("GroupBoxCab2", "Cabeçalho").Colunas(2),
            tavoren::Grade("DBGridCab", "cab", {{"nfnum", "NF", 80}, {"nfserie", "Série", 50}})
                .Colunas(2).Esticada().Em(&F::DBGridCab),
          Fim(),
          Grupo("GroupBoxNFI", "Itens da NF").Colunas(6),
            tavoren::Grade("DBGridNFI", "nfi",
                           {{"nfiprocod", "Cód.Prod", 60}, {"proref", "Ref", 70}, {"fpecodproforn", "Cód.Forn", 80},
                            {"prodes", "Produto", 240}, {"qtde_devol", "Qt.Devol", 80}})
                .Colunas(6).Esticada().Em(&F::DBGridNFI),
          Fim(),
        Fim(),
        Pagina("TabImportar", "Importar Dados"),
          Memo("RichEditXML", "", "").Colunas(8).Esticada().Em(&F::RichEditXML),
        Fim(),
        Fim(),
    };
    // The static outlives the forms built from it, so the reference stays valid after the call. It
    // holds member pointers such as &F::tbNovo rather than widgets, which lets several forms be
    // built from the same declaration, each filling its own members.
    return t;
}

} // namespace tavoren
