// The transfer screen's components in screen order; the behaviour is in UnFormTransfEstoque.cpp (docs/screens.md).

#include "UnFormTransfEstoque.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace tavoren {

// Builds the transfer screen's component tree as one flat list: a container entry (Painel, Grupo,
// Abas, Pagina) opens a level and the matching Fim() closes it, so the order and nesting of the
// entries are the layout. Em() ties a component to a member of TFormTransfEstoque, AoClicar,
// AoEntrar and AoSair tie its events to the form's methods, and Lookup() joins a code edit to its
// list button and description edits. The names given as text are also keys: the save and check
// routines send back names such as "EditQtde" in a refusal so that the form can focus that
// control.
const TDeclaracaoTela& DeclaracaoFormTransfEstoque()
{
    using F = TFormTransfEstoque;
    using namespace Lookups;
    // A function-local static is built on the first call and then shared by later calls, so
    // nothing that belongs to one open form may go in here; the entries hold pointers to members,
    // which each form applies to itself. "DBEdit9", "EditEmpOrigCod", "DBEditEmpDestCod",
    // "EditQtde" and "Edit10" are spelled again in UnGravacaoTransfEstoque.cpp, so a rename has to
    // be made in both places. A missing or extra Fim() moves what follows to another level: the
    // last two close the page "TabConsulta" and then the tabs. The save stores the first two
    // characters of the model it is given, so "55 - NFe" becomes "55" and a new model must start
    // with its two-character code.
    static const TDeclaracaoTela t{
        Tela("FormTransfEstoque", "to").Dimensoes(1180, 700).Margens(4).Fonte("nf"),
        Faixa("PanelTitulo", "TRANSFERENCIA DE MERCADORIA [v24.06.28.01]"),
        Linha(),
        Painel("ToolBar1"),
          Botao("tbNovo", "&Novo").LarguraMinima(70).AoClicar(&F::tbNovoClick).Em(&F::tbNovo),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).AoClicar(&F::tbGravarClick).Em(&F::tbGravar),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick).Em(&F::tbSair),
          Espaco(),
        Fim(),
        Linha(),
        Dado("nfcod").TituloCampo("Código"), Dado("nfempparcod").TituloCampo("Empresa"), Dado("nfnum").TituloCampo("Número"), Dado("nfserie").TituloCampo("Série"),
        Abas("PageControl1").Esticada().Em(&F::PageControl1),
        Pagina("TabTransferencia", "Transferência"),
          Grupo("PanelCabecalho", "").Colunas(8),
            Edit("EditEmpOrigCod", "Empresa Origem").LarguraMaxima(80).Em(&F::EditEmpOrigCod)
                .Lookup(EmpresaFantasia, "bbEmpOrig", {{"EditEmpOrigDes", 4}, {"EditEmpOrigFan", 2}}),
            Linha(),
            Campo("DBEditEmpDestCod", "nfparcod", "Empresa Destino").LarguraMaxima(80).Em(&F::DBEditEmpDestCod)
                .Lookup(EmpresaFantasia, "bbEmpDest", {{"EditEmpDestDes", 4}, {"EditEmpDestFan", 2}}),
            Linha(),
            Campo("DBEdit9", "nfopnfcod", "Operação").LarguraMaxima(80).Em(&F::DBEdit9)
                .Lookup(OperacaoTransferenciaPar, "bbOpNF", {{"EditOpNFDes", 4}}),
            Combo("cbModelo", "", "Modelo").Itens({"55 - NFe", "01 - Formulário"}).Em(&F::cbModelo),
            Combo("cbTipoFrete", "", "Tipo de Frete").Itens({"Emitente", "Destinatário", "Terceiros"})
                .Em(&F::cbTipoFrete),
            Linha(),
            Campo("DBEditTranspCod", "nftranspcod", "Transportadora").LarguraMaxima(80).Em(&F::DBEditTranspCod)
                .Lookup(TransportadoraNaoInativa, "bbTransp", {{"EditTranspDes", 3}}),
            Campo("DBEditVeiCod", "nfveicod", "Veículo").LarguraMaxima(80).Em(&F::DBEditVeiCod)
                .Lookup(VeiculoPlaca, "bbVei", {{"EditVeiDes", 2}, {"EditVeiPlaca", 1}}),
            Linha(),
            Memo("MemoObs", "", "Observação").Colunas(7).AlturaMaxima(44).Em(&F::MemoObs),
          Fim(),
          Linha(),
          Grupo("PanelProduto", "Item").Colunas(16).Em(&F::PanelProduto),
            Botao("bbPro", "Pro.").AoClicar(&F::bbProClick).Em(&F::bbPro),
            Botao("bbseta", ">").AoClicar(&F::bbsetaClick),
            Edit("Edit10", "Produto").LarguraMaxima(100).AoEntrar(&F::Edit10Enter).AoSair(&F::Edit10Exit)
                .Em(&F::Edit10),
            Edit("EditUveCod").Oculto().Em(&F::EditUveCod),
            Descricao("EditProDes").Colunas(4).Em(&F::EditProDes),
            Edit("EditUveDes", "Embalagem").SomenteLeitura().Colunas(2).Em(&F::EditUveDes),
            Edit("EditQtdeDisp", "Qtde. Disp.").SomenteLeitura().LarguraMaxima(80).Em(&F::EditQtdeDisp),
            Edit("EditUN", "Un").SomenteLeitura().LarguraMaxima(40).Em(&F::EditUN),
            Edit("EditMult", "Mult").SomenteLeitura().LarguraMaxima(60).Em(&F::EditMult),
            Edit("EditValor", "Valor").LarguraMaxima(90).Dinheiro(2, 4).Em(&F::EditValor),
            Edit("EditQtde", "Qtde.").LarguraMaxima(80).Em(&F::EditQtde),
            Espaco(),
          Fim(),
          Linha(),
          tavoren::Grade("DBGrid2", "nfi",
                         {{"nfiprocod", "Cód.Pro", 70}, {"proref", "Ref.", 80}, {"prodes", "Produto", 280},
                          {"nfiuvedes", "Embalagem", 100}, {"nfiuveun", "Un", 40}, {"nfiuvemult", "Mult", 50},
                          {"nficustoreal", "Custo Total", 100}, {"nfiqtde", "Qtde", 70}})
              .SomenteLeitura().Esticada().Em(&F::DBGrid2),
        Fim(),
        Pagina("TabConsulta", "Consulta"),
          Painel("PanelFiltro"),
            Botao("Image3", "").AoClicar(&F::Image3Click).Em(&F::Image3),
            Espaco(),
          Fim(),
          Linha(),
          Grupo("GroupBoxFiltro", "Filtro").Colunas(12).Em(&F::GroupBoxFiltro),
            Rotulo("LabelData", "Data"),
            SeletorData("DateTimePicker1").Em(&F::DateTimePicker1),
            SeletorData("DateTimePicker2").Em(&F::DateTimePicker2),
            Espaco(),
            Linha(),
            Edit("EditConsOrig", "Filial origem").LarguraMaxima(80).Em(&F::EditConsOrig)
                .Lookup(EmpresaFantasia, "bbConsOrig", {{"EditConsOrigDes", 3}, {"EditConsOrigFan", 2}}),
            Edit("EditConsDest", "Filial destino").LarguraMaxima(80).Em(&F::EditConsDest)
                .Lookup(EmpresaFantasia, "bbConsDest", {{"EditConsDestDes", 3}, {"EditConsDestFan", 2}}),
            Botao("bbSelAb", "&Selecionar").AoClicar(&F::bbSelAbClick).Em(&F::bbSelAb),
            Botao("bbImprExtPro", "&Imprimir").AoClicar(&F::bbImprExtProClick).Em(&F::bbImprExtPro),
          Fim(),
          Linha(),
          Grupo("GroupBoxDocumentos", "Documentos").Esticada(),
            tavoren::Grade("DBGridTransf", "transf",
                           {{"procod", "Cód.Pro", 70}, {"prodes", "Produto", 280}, {"uvedes", "Embalagem", 100},
                            {"uveun", "Un", 40}, {"qt_saida", "Saída", 80}, {"qt_entrada", "Entrada", 80},
                            {"qt_saldo", "Saldo", 80}})
                .SomenteLeitura().Esticada().Em(&F::DBGridTransf),
          Fim(),
        Fim(),
        Fim(),
    };
    // The reference stays valid for the rest of the program, because the static outlives its
    // callers; they can keep it without copying the list, and being const it can't be adjusted for
    // one form. Anything that depends on the user or the company has to be set on the form's own
    // controls after they are built.
    return t;
}

} // namespace tavoren
