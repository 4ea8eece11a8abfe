// The service-order screen: every component, its field, caption, place and lookup, in screen order. The behaviour
// is in UnPVServ.cpp; how to read this: docs/screens.md.

#include "UnPVServ.h"

#include "framework/dispatch/UnDespacho.h"
#include "framework/search/CatalogoLookups.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace tavoren {

// The order of the entries is the structure: Grupo, Abas and Pagina open a container and the
// matching Fim() closes it, so a lost or moved Fim() puts the entries after it in the wrong place.
// Field names refer to the source in force, "serv" for the screen, "servi" in TabItens and "nf" in
// TabNotas, while each grid names its own. In RadioGroupFrete captions and stored values pair by
// position: the fourth, "Sem Frete", stores "9", not its index. The charge panel's edits
// (EditCobCod to EditIntervalo) carry no tag, so switching by tag does not reach them.
const TDeclaracaoTela& DeclaracaoFormPVServ()
{
    using F = TFormPVServ;
    using namespace Lookups;
    // Tags: "edicao" what is usable while inserting or altering; "cliente" the client's edit and button, usable
    // while the order has no item; "nota" the typed note number and series (operations of emission type "E");
    // "item" the item's edits.
    static const TDeclaracaoTela t{
        Tela("FormPVServ", "Notas de Serviço").Dimensoes(1040, 700).Margens(4).Fonte("serv"),
        Grupo("GroupBoxCabecalho", "").Colunas(10),
          Edit("EditCliDesCab", "Parceiro").Colunas(3).SomenteLeitura().Em(&F::EditCliDesCab),
          Edit("EditFantasiaCab", "Fantasia").Colunas(2).SomenteLeitura().Em(&F::EditFantasiaCab),
          Campo("DBEditCadHorario", "servcadhorario", "Data do Cadastro").SomenteLeitura().LarguraMaxima(140)
              .Exibicao("dd/mm/yyyy hh:nn"),
          Campo("DBEditSta", "servsta", "Status").SomenteLeitura().LarguraMaxima(40),
          Linha(),
          Campo("DBEditNFNum", "servnfnum", "Número").LarguraMaxima(90).Marca("nota").Em(&F::DBEditNFNum),
          Campo("DBEditNFSerie", "servnfserie", "Serie").LarguraMaxima(50).Marca("nota").Em(&F::DBEditNFSerie),
          Campo("DBEditDtLanc", "servdtlanc", "Data de Lançamento").LarguraMaxima(100).Marca("edicao"),
          Campo("DBEditDtEmi", "servdtemi", "Data de Emissão").LarguraMaxima(100).Marca("edicao"),
          Campo("DBEditTotal", "servvltotal", "Total").SomenteLeitura().LarguraMaxima(120),
        Fim(), Linha(),
        Abas("PageControl1").Colunas(10).Esticada().Em(&F::PageControl1),
          Pagina("TabNota", "Nota"),
            Campo("DBEditOPNFCod", "servopnfcod", "Operação da Nota Fiscal").LarguraMaxima(80).Marca("edicao")
                .Em(&F::DBEditOPNFCod)
                .Lookup(OperacaoServico, "sbOPNF", {{"EditOPNFDes", 4}, {"EditOPNFSta", 1}}).MarcaBotoes("edicao"),
            Linha(),
            Campo("DBEditCliCod", "servcliparcod", "Parceiro").LarguraMaxima(80).Marca("cliente").Em(&F::DBEditCliCod)
                .Lookup(ClienteServico, "sbCli", {{"EditCliDes", 4}}).MarcaBotoes("cliente")
                .Cadastro("bbCadCli", AcaoAbrirMenuForm("formcli")),
            Linha(),
            Edit("EditFantasia", "Nome Fantasia").Colunas(2).SomenteLeitura().Em(&F::EditFantasia),
            Edit("EditCNPJCPF", "CNPJ/CPF").Colunas(2).LarguraMinima(150).SomenteLeitura().Em(&F::EditCNPJCPF),
            Edit("EditLimite", "Limite").Dinheiro().SomenteLeitura().LarguraMaxima(110).Em(&F::EditLimite),
            Edit("EditLimiteDisp", "Limite Disponível").Dinheiro().SomenteLeitura().LarguraMinima(100).LarguraMaxima(120).Em(&F::EditLimiteDisp),
            Linha(),
            Edit("EditTCDes", "Cobrança").Colunas(2).SomenteLeitura().Em(&F::EditTCDes),
            Edit("EditPlPgDes", "Plano de Pagamento").Colunas(2).SomenteLeitura().Em(&F::EditPlPgDes),
            Linha(),
            Campo("DBEditTranspCod", "servtranspcod", "Transportadora").LarguraMaxima(80).Marca("edicao")
                .Lookup(TransportadoraNaoInativa, "sbTransp", {{"EditTranspDes", 3}}).MarcaBotoes("edicao"),
            Campo("DBEditVeiCod", "servveicod", "Veículo").LarguraMaxima(80).Marca("edicao")
                .Lookup(Veiculo, "sbVei", {{"EditVeiDes", 2}}).MarcaBotoes("edicao"),
            Linha(),
            Campo("DBEditArea", "servareatrabalhada", "Área Trabalhada").LarguraMaxima(100).Marca("edicao"),
            Campo("DBEditHoras", "servhoratrabalhada", "Horas Trabalhadas").LarguraMaxima(100).Marca("edicao"),
            Linha(),
            Opcoes("RadioGroupFrete", "servtipofrete", "Tipo de Frete")
                .Itens({QStringLiteral("Emitente"), QStringLiteral("Destinatário"), QStringLiteral("Terceiros"),
                        QStringLiteral("Sem Frete")},
                       {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("9")})
                .Colunas(4).ColunasItens(4).Marca("edicao"),
            Linha(),
            Abas("PageControlObs").Colunas(3).Em(&F::PageControlObs),
              Pagina("TabObservacao", "Observação"),
                Memo("MemoObs", "", "").Colunas(3).Marca("edicao").Em(&F::MemoObs),
              Fim(),
            Fim(),
            Grupo("GroupBoxCobranca", "Cobrança").Colunas(7).Esticada(),
              Edit("EditCobCod", "Cobrança").LarguraMaxima(60).Em(&F::EditCobCod)
                  .Lookup(TipoCobranca, "sbCob", {{"EditCobDes", 2}}),
              Edit("EditDtVenc", "Dt. Venc.").Mascara("!99/99/9999;1;_").LarguraMaxima(100).Em(&F::EditDtVenc),
              Edit("EditQtParc", "Qt. Parcelas").LarguraMaxima(60).Em(&F::EditQtParc),
              Edit("EditIntervalo", "Intervalo").LarguraMaxima(60).Em(&F::EditIntervalo),
              Linha(),
              tavoren::Grade("DBGridServPlpg", "plpg",
                             {{"servplpgparc", "Parc", 40}, {"servplpgtccod", "Cod.", 50}, {"tcdes", "Cobrança", 160},
                              {"servplpgdtvenc", "Dt.Venc", 90}, {"servplpgv", "Valor", 90}, {"botaoDelete", " ", 30}})
                  .Colunas(8).Esticada().Em(&F::DBGridServPlpg),
              Linha(),
              Rotulo("LabelTotalLancadoTitulo", "Total Lançado"),
              Rotulo("LabelTotalLancado", "0,00").Em(&F::LabelTotalLancado),
              Rotulo("LabelDiferencaTitulo", "Diferença"),
              Rotulo("LabelDiferenca", "0,00").Em(&F::LabelDiferenca),
              Espaco(),
            Fim(),
          Fim(),
          Pagina("TabItens", "Itens da Nota").Fonte("servi"),
            Grupo("GroupBox1", "").Colunas(8),
              Edit("EditProServCod", "Produto").LarguraMaxima(80).Marca("item").Em(&F::EditProServCod)
                  .Lookup(ServicoItem, "sbProServ", {{"EditProServDes", 4}}).MarcaBotoes("item")
                  .AoSair(&F::EditProServCodExit),
              Edit("EditVlTotal", "Vl.Total").Dinheiro().LarguraMaxima(100).Marca("item").Em(&F::EditVlTotal),
              Linha(),
              Edit("EditObs", "Observação").Colunas(5).Marca("item").Em(&F::EditObs),
              Edit("EditVlUnit", "Vl.Unit").Dinheiro().LarguraMaxima(100).Marca("item").Em(&F::EditVlUnit)
                  .AoEntrar(&F::EditVlUnitEnter).AoSair(&F::EditVlUnitExit),
              Linha(),
              Edit("EditPrestCod", "Prestador").LarguraMaxima(80).Marca("item").Em(&F::EditPrestCod)
                  .Lookup(PrestadorServico, "sbPrest", {{"EditPrestDes", 3}}).MarcaBotoes("item"),
              Edit("EditArea", "Área").LarguraMaxima(80).Marca("item").Em(&F::EditArea),
              Edit("EditDtPrest", "Data da Prestação").Mascara("!99/99/9999;1;_").LarguraMaxima(100).Marca("item").Em(&F::EditDtPrest)
                  .AoEntrar(&F::EditDtPrestEnter),
              Linha(),
              Edit("EditCNAECod", "CNAE").LarguraMaxima(80).Marca("item").Em(&F::EditCNAECod)
                  .Lookup(CNAE, "sbCNAE", {{"EditCNAEDes", 2}}).MarcaBotoes("item"),
              Edit("EditLCCod", "Item LC").LarguraMaxima(80).Marca("item").Em(&F::EditLCCod)
                  .Lookup(ItemListaServico, "sbLC", {{"EditLCDes", 2}}).MarcaBotoes("item"),
              Linha(),
              Edit("EditTribMunCod", "Cod. Tributação Municipal").LarguraMaxima(80).Marca("item").Em(&F::EditTribMunCod)
                  .Lookup(TributacaoMunicipal, "sbTribMun", {{"EditTribMunDes", 2}}).MarcaBotoes("item"),
              Edit("EditQtde", "Quantidade").LarguraMaxima(80).Marca("item").Em(&F::EditQtde),
            Fim(), Linha(),
            tavoren::Grade("DBGrid2", "servi",
                           {{"servdtlanc", "Dt.Lanc", 80}, {"serviproservcod", "Código", 60},
                            {"proservdes", "Serviço", 260}, {"servivltotal", "Vl.Venda", 90}, {"serviarea", "Área", 70},
                            {"serviqtde", "Qtde", 60}, {"serviobs", "Obs.:", 200}, {"serviprestcod", "Prestador", 70}})
                .Colunas(8).Esticada().SomenteLeitura().Em(&F::DBGrid2),
          Fim(),
          Pagina("TabNotas", "NFE's Referenciadas").Fonte("nf"),
            Grupo("GroupBoxNotas", "Notas Fiscais").Colunas(8).Esticada(),
              Comando("bbIncluirNotas", "Adicionar Notas").AoClicar(&F::bbIncluirNotasClick).Marca("edicao"),
              Linha(),
              tavoren::Grade("DBGridNotas", "nf",
                             {{"nfcod", "Código", 60}, {"nfnum", "Número", 70}, {"nfserie", "Série", 40},
                              {"nfparcod", "Parceiro", 60}, {"pardes", "Nome", 220}, {"nfdtemi", "Dt. Emissão", 90},
                              {"nfvl", "Valor", 90}, {"nfe_infprot_nprot", "Protocolo", 130},
                              {"nfechave", "Chave NFe", 320}})
                  .Colunas(8).Esticada().SomenteLeitura().Em(&F::DBGridNotas),
            Fim(),
          Fim(),
          Pagina("TabSefaz", "Dados Sefaz"),
            Edit("EditSefazChave", "Chave").Colunas(4).SomenteLeitura(), Linha(),
            Edit("EditSefazProtocolo", "Nº Protocolo").Colunas(2).SomenteLeitura(),
            Edit("EditSefazRecebimento", "Dt. Recebimento").Colunas(2).SomenteLeitura(), Linha(),
            Edit("EditSefazMensagem", "Mensagem").Colunas(4).SomenteLeitura(), Linha(),
            Edit("EditSefazAmbiente", "Tipo Ambiente").SomenteLeitura(),
            Edit("EditSefazVersao", "Versão Aplic.").SomenteLeitura(),
            Edit("EditSefazDigVal", "Dig. Value").SomenteLeitura(),
            Edit("EditSefazStatus", "Cod. Status").SomenteLeitura(), Linha(), Esticar(),
          Fim(),
        Fim(),
    };
    // The table is static, so the reference stays valid and every form gets the same one; it must
    // therefore hold nothing that belongs to a single form. Em names the TFormPVServ member that
    // receives a control. Description edits named only inside a Lookup, such as EditCliDes and
    // EditOPNFDes, have no Em, so their members are not set through this table. Renaming a control
    // means changing its name wherever it is looked up as text, which the compiler does not check.
    return t;
}

} // namespace tavoren
