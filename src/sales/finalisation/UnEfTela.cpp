// The load finalisation screen: every component in screen order. The behaviour is in UnEf.cpp; how to read this:
// docs/screens.md.

#include "UnEf.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/AjustesCadastro.h"

#include <QDateEdit>

namespace tavoren {

// Returns the declaration of the whole screen without needing an open form. Handlers and
// components are given as pointers to members of TFormEf, such as &F::tbGravarClick or
// &F::DBGridCar, so they name a place in the class and not in an object. The component pointers of
// a form therefore stay null, as their initialisers leave them, until this declaration is built
// for that form, and no handler may use them before. The search entries Caixa, Cliente, Empresa
// and Motorista come from the namespace Lookups, opened here only for this function.
const TDeclaracaoTela& DeclaracaoFormEf()
{
    using F = TFormEf;
    using namespace Lookups;
    // The list is read in order. Abas, Pagina, Painel and Grupo each open a container that one
    // Fim() closes; of the two Fim() at the end, the first closes the last page and the second
    // PageControl1, so a missing one moves what follows into the wrong container. Page order fixes
    // the tab numbers 0 to 3, and item order the index in each combo: "Pendentes" is 0,
    // "Efetivados" 1. A grid's second argument, such as "nf", is a data source key and its column
    // names are fields. Components without Em, such as EditTotalParcelas, have no member and are
    // known by name alone.
    static const TDeclaracaoTela t{
        Tela("FormEf", "Efetivação de Carregamento").Dimensoes(1150, 720).Margens(4),
        Faixa("PanelTitulo", "EFETIVAÇÃO DE CARREGAMENTO [v22.10.06.01]").Colunas(7),
        Linha(),
        Painel("PanelBarra").Colunas(7),
          Botao("tbSelecionar", "&Selecionar").LarguraMinima(70).AoClicar(&F::tbSelecionarClick).Em(&F::tbSelecionar),
          Botao("tbGravar", "&Efetivar").LarguraMinima(70).AoClicar(&F::tbGravarClick).Em(&F::tbGravar),
          Botao("tbImprimir", "&Imprimir").LarguraMinima(70).AoClicar(&F::tbImprimirClick).Em(&F::tbImprimir),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick).Em(&F::tbSair),
          Espaco(),
        Fim(),
        Linha(),
        Edit("EditCXCod", "Caixa").LarguraMaxima(80).Ajuste(SoDigitos).Em(&F::EditCXCod)
            .Lookup(Caixa, "bbCx", {{"EditCXDes", 3}}),
        Espaco(),
        Linha(),
        Abas("PageControl1").Em(&F::PageControl1).Colunas(7).Esticada(),

        Pagina("TbSCar", "Carregamentos não efetivados"),
          Combo("CBCarSituacao", "", "Situação").Itens({"Pendentes", "Efetivados", "Todos"})
              .AoMudar(&F::tbSelecionarClick).Em(&F::CBCarSituacao),
          Edit("EditFCarCliCod", "Cliente").LarguraMaxima(80).Ajuste(SoDigitos).Em(&F::EditFCarCliCod)
              .Lookup(Cliente, "bbFCarCli", {{"EditFCarCliDes", 2}}),
          Edit("EdtNota", "N.Fiscal").LarguraMaxima(80).Ajuste(SoDigitos).Em(&F::EdtNota),
          Edit("EditFCarEmpCod", "Empresa").LarguraMaxima(80).Ajuste(SoDigitos).Em(&F::EditFCarEmpCod)
              .Lookup(Empresa, "bbFCarEmp", {{"EditFCarEmpDes", 2}}),
          Linha(),
          Grade("DBGridCar", "car",
                {{"carempparcod", "Empresa", 60}, {"carcod", "Carreg", 60}, {"carcadhorario", "Horário", 125},
                 {"carsta", "Sta", 35}, {"qttit", "Qt.Tít", 50}, {"qttitefet", "Qt.Tít.Efet", 70},
                 {"vl", "Vl.Total", 90}, {"vlefet", "Vl.Efetivado", 90}, {"situacao", "Situação", 85},
                 {"motorista", "Motorista", 150}, {"carobs", "Observação", 200}})
              .Colunas(12).Esticada().Em(&F::DBGridCar),
        Fim(),

        Pagina("TbSEfetivacaoCar", "Efetivação Carregamento"),
          Edit("EditCarCod", "Carregamento").LarguraMaxima(80).Ajuste(SoDigitos).Em(&F::EditCarCod)
              .ComBotao("bbCar", "...", &F::bbCarClick),
          Descricao("EditCarDes").Colunas(2).Em(&F::EditCarDes),
          Edit("EditTCCod", "Tipo de Cobrança").LarguraMaxima(60).Ajuste(SoDigitos).Em(&F::EditTCCod),
          Botao("bbTC", "...").AoClicar(&F::bbTCClick).Em(&F::bbTC),
          Descricao("EditTCTDoc").LarguraMaxima(40).Em(&F::EditTCTDoc),
          Descricao("EditTCDes").Colunas(2).Em(&F::EditTCDes),
          Combo("CBSituacao", "", "Situação").Itens({"Pendentes", "Efetivadas", "Canceladas", "Todas"})
              .AoMudar(&F::tbSelecionarClick).Em(&F::CBSituacao),
          Combo("cbTipo", "", "Origem").Itens({"Todas", "Nota Fiscal", "Serviço", "CTe"})
              .AoMudar(&F::tbSelecionarClick).Em(&F::cbTipo),
          Linha(),
          Grupo("GroupBoxDocumentos", "Notas/Serviços/CTEs").Colunas(14).Esticada(),
            Grade("DBGrid3", "nf",
                  {{"chk", "X", 22}, {"tipo", "Tipo", 40}, {"empparcod", "Empresa", 60}, {"dtemi", "Dt.Emissão", 85},
                   {"numero", "N.Fiscal", 70}, {"natureza", "Natureza", 75}, {"tctdoc", "Cob", 35},
                   {"parcod", "Cód.Cliente", 70}, {"parfan", "Cliente", 160}, {"plpgdes", "Pl.Pagamento", 100},
                   {"qttit", "Qt.Tít", 45}, {"vltotal", "Vl.Total", 85}, {"vlefet", "Vl.Efet", 85},
                   {"creddevol", "Vl. Devol.", 75}, {"situacao", "Situação", 85}})
                .Esticada().Em(&F::DBGrid3),
          Fim(),
          Linha(),
          // The totals on a row of their own: their amounts, as long as they come, widen no column of the fields
          // above, so the page stays as wide as its window.
          Painel("PanelTotais").Colunas(15),
            Rotulo("LabelTotal", "Total: ").Em(&F::LabelTotal),
            Rotulo("LabelTotalEfet", "Total Efet: ").Em(&F::LabelTotalEfet),
            Rotulo("LabelTotalPendente", "Total Pendente: ").Em(&F::LabelTotalPendente),
            Rotulo("LabelNotasSemContas", "Notas Sem Contas").Estilo("color: blue"),
            Rotulo("LabelPendente", "Documento não efetivado total ou parcialmente.").Estilo("color: red"),
            Rotulo("LabelCanceladas", "Notas canceladas").Estilo("color: grey"),
            Espaco(),
          Fim(),
          Linha(),
          // Across the whole row: a long line over a few columns would make each of them as wide as its share.
          Rotulo("LabelDica", "Dica: Selecione a nota com duplo clique e clique no botão Efetivar para efetivação "
                              "automática. Para desdobrar o título clique em desdobramento.")
              .Colunas(15),
          Linha(),
          Grupo("GroupBoxResumoCobranca", "Resumo - Cobrança").Colunas(9),
            Grade("DBGridResCobOrig", "resorig",
                  {{"tctdoc", "Original", 50}, {"tcdes", "Cobrança", 120}, {"qt", "Qt", 40}, {"qtefet", "Qt.Efet", 50},
                   {"vl", "Valor", 85}, {"vlefet", "Vl.Efet", 85}}),
            Grade("DBGridResCobEfet", "resefet",
                  {{"tctdoc", "Desdobrado", 60}, {"tcdes", "Cobrança", 120}, {"qt", "Qt", 40}, {"vl", "Valor", 85}}),
          Fim(),
          Grupo("GroupBoxResumoOperacao", "Resumo - Operação").Colunas(5),
            Grade("DBGridResOp", "resop",
                  {{"natureza", "Natureza", 80}, {"qt", "Qt", 40}, {"qtefet", "Qt.Efet", 50}, {"vl", "Valor", 85},
                   {"vlefet", "Vl.Efet", 85}}),
          Fim(),
        Fim(),

        Pagina("TbSDesdobramento", "Desdobramento"),
          Grupo("GroupBoxParcelas", "Títulos a efetivar").Colunas(12).Esticada(),
            Grade("DBGridCPRPG", "cprpg",
                  {{"check", " ", 22}, {"parcela", "Parcela", 110}, {"devfan", "Cliente", 140},
                   {"cprpgdvenc", "Vencimento", 85}, {"cprpgv", "Valor", 85}, {"cprpgtccod", "Cob.", 40},
                   {"tcdes", "Cobrança", 100}, {"cprpgdpag", "Dt.Pag.", 85}, {"cprpgnumdoc", "Documento", 90},
                   {"cprpgbancod", "Banco", 45}, {"cprpgag", "Agência", 60}, {"cprpgcc", "Conta", 70},
                   {"cprpgnn", "Nosso Número", 90}, {"cpr_conta_id", "Conta Ger.", 60}, {"contades", "Descrição", 120},
                   {"cpr_cc_id", "C.Custo", 50}, {"ccdes", "Descrição", 120}})
                .Colunas(6).Esticada().Em(&F::DBGridCPRPG),
            Linha(),
            Edit("EditQtdeParcelas", "Qtde de documentos:").SomenteLeitura(),
            Edit("EditTotalParcelas", "Total Parcelas a Efetivar:").Dinheiro().SomenteLeitura(),
            Edit("EditVlDevolucao", "Vl Total Devolução:").Dinheiro().SomenteLeitura(),
          Fim(),
          Linha(),
          Grupo("GroupBoxDocumentosPagamento", "Documentos").Colunas(12).Esticada(),
            Grade("DBGridDoc", "doc",
                  {{"doctccod", "Cob.", 40}, {"cobranca", "Cobrança", 100}, {"docdvenc", "Vencimento", 85},
                   {"docv", "Valor", 85}, {"doctroco", "Troco", 70}, {"doclanccredcli", "Créd. Lançado", 85},
                   {"docbaicredcli", "Créd. Utilizado", 85}, {"docnum", "Documento", 90}, {"docbancod", "Banco", 45},
                   {"docag", "Agência", 60}, {"doccc", "Conta", 70}, {"doc_conta_id", "Conta Ger.", 60},
                   {"conta", "Descrição", 120}, {"doc_cc_id", "C.Custo", 50}, {"centro_custo", "Descrição", 120},
                   {"docparc", "Parcelas", 100}})
                .Colunas(9).Esticada().Em(&F::DBGridDoc),
            Linha(),
            Edit("EditQtdeDocumentos", "Qtde de documentos:").SomenteLeitura(),
            Edit("EditTotalDocumentos", "Total Parcelas:").Dinheiro().SomenteLeitura(),
            Edit("EditCreditoCliente", "Crédito Cliente:").Dinheiro().SomenteLeitura(),
            Edit("EditDevolucaoLancada", "Devolução Lançada:").SomenteLeitura(),
            Botao("bbImprExtPro", "&Inserir").AoClicar(&F::bbImprExtProClick),
          Fim(),
          Linha(),
          Grupo("GroupBoxDiferencas", "").Colunas(12),
            Edit("EditDifQtde", "Diferença de Qtde:").SomenteLeitura(),
            Edit("EditDifParcelas", "Diferença das Parcelas:").SomenteLeitura(),
            Edit("EditDifDevolucao", "Diferença Devolução:").SomenteLeitura(),
            Espaco(),
          Fim(),
        Fim(),

        Pagina("TbSConsulta", "Consulta"),
          Grupo("GroupBoxConsulta", "").Colunas(8),
            Rotulo("LabelPeriodo", "Período"),
            SeletorData("DTPDe"),
            SeletorData("DTPAte"),
            Linha(),
            Edit("EditMotCod", "Motorista").LarguraMaxima(80).Ajuste(SoDigitos).Em(&F::EditMotCod)
                .Lookup(Motorista, "bbMot", {{"EditMotDes", 2}}),
            Linha(),
            Edit("EditFiltroCarCod", "Carregamento").LarguraMaxima(80).Ajuste(SoDigitos).Em(&F::EditFiltroCarCod),
            Linha(),
            Combo("cbGrupo", "", "Grupo").Itens({"Carregamento", "Motorista", "Geral"}).Em(&F::cbGrupo),
            Combo("CbFiltroSit", "", "Situação").Itens({"Todas", "Somente Efetivadas", "Somente Não Efetivadas"})
                .Em(&F::CbFiltroSit),
            Linha(),
            Botao("bbSelAb", "&Selecionar").AoClicar(&F::bbSelAbClick),
          Fim(),
          Esticar(),
        Fim(),
        Fim(),
    };
    // The static is built on the first call, a step C++ makes once even when threads compete, and
    // lasts until the program ends. The reference thus stays valid after a form is destroyed, and
    // a screen opened a second time gets the same object. Being const and shared, it can hold
    // nothing about one opening of the screen: a state that varies, such as a disabled button,
    // belongs on the built component.
    return t;
}

} // namespace tavoren
