// The payables screen: every component, its caption and place. The behaviour is in UnCPRPag.cpp; how to read
// this: docs/screens.md.

#include "UnCPRPag.h"
#include "finance/accountentry/UnFrameFormCPRPagResumo.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

namespace tavoren {

// Describes the screen as a flat list that reads as a tree: Abas, Pagina and Painel open a
// container, what follows goes inside it, and the matching Fim() closes it. The last list opens
// seven containers and needs its seven Fim(); with one dropped or moved, later controls would land
// in the wrong page. Em(&F::...) names the form member that receives the created control, AoClicar
// and AoSair the form method that answers it, so those members are null until the screen has been
// built from this list.
const TDeclaracaoTela& DeclaracaoFormCPRPag()
{
    using F = TFormCPRPag;
    using namespace Lookups;
    // Juntar joins the form's data, the toolbar and the pages in that order. Campo names a field
    // of the current Fonte, which is cpr until TabParcelas names cprpg and TabRateio names rateio.
    // Edit names no field, so what is typed in the installment and apportionment panels has to be
    // recorded by GravarParcela and LancarRateio. In rgSituacao captions and values pair by
    // position: the first, Pendente, stores P and the second, Aprovado, stores A. Change both
    // lists together, and do not read the item position as a TStatusCPR, where 0 is authorised.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormCPRPag", "Contas a Pagar").Dimensoes(1000, 700).Margens(4).Fonte("cpr"),
         Dado("cprcod").TituloCampo("Código").Exibicao("#0000"),
         Dado("cprtipo").TituloCampo("Tipo").Obrigatorio(),
         Dado("cprmodg").Obrigatorio(),
         Dado("cprdevparcod").TituloCampo("Devedor").Obrigatorio(),
         Dado("cpr_cart_codigo").TituloCampo("Carteira").Obrigatorio(),
         Dado("cprfunparcod"), Dado("cprprev"), Dado("cprnat"), Dado("cprrcaparcod"), Dado("cprvtpg")},
        BarraContaEntrada(64, "tbBuscar",
                          {Botao("tbAprovacaoContasAPagar", "Aprovar Contas a Pag").LarguraMinima(120)
                               .AoClicar(&F::tbAprovacaoContasAPagarClick)},
                          ""),
        {Abas("PageControl1").Em(&F::PageControl1).Esticada(),
         Pagina("TabCadastro", "Cadastro"),
           Campo("DBEditEmp", "cprempparcod", "Empresa").Obrigatorio().LarguraMaxima(80)
               .Lookup(Empresa, "sbEmp", {{"EditEmpDes", 3}}).MarcaBotoes("cabecalho").Marca("cabecalho"),
           Linha(),
           Campo("DBEditPar", "cprparcod", "Parceiro").Obrigatorio().LarguraMaxima(80)
               .Lookup(ParceiroAtivoPapel, "sbPar", {{"EditParDes", 3}, {"EditParFan", 3}}).MarcaBotoes("cabecalho")
               .Marca("cabecalho"),
           Botao("sbParForma", "»").Marca("cabecalho"),
           Linha(),
           Campo("DBEditConta", "cpr_conta_id", "Conta").Obrigatorio().LarguraMaxima(80)
               .Lookup(ContaTituloEntrada, "sbConta", {{"EditContaDes", 3}}).MarcaBotoes("edicao").Marca("cabecalho"),
           Botao("sbContaForma", "»").Marca("cabecalho"),
           Campo("DBEditCC", "cpr_cc_id", "Centro de Custo").Obrigatorio().LarguraMaxima(80)
               .Lookup(CentroCustoNivelMaximo, "sbCC", {{"EditCCDes", 2}}).MarcaBotoes("edicao").Marca("cabecalho"),
           Botao("sbCCForma", "»").Marca("cabecalho"),
           Linha(),
           Campo("DBEditDlan", "cprdlan", "Dt.Lançamento").Obrigatorio().SomenteLeitura().Exibicao("dd/mm/yyyy"),
           Campo("DBEditDemi", "cprdemi", "Dt.Emissão").Obrigatorio().Exibicao("dd/mm/yyyy").LarguraMinima(90)
               .AoSair(&F::DBEditDemiExit),
           Campo("DBEditValor", "cprvt", "Valor Total").Obrigatorio().Exibicao("#,##0.00").Edicao("#0.00")
               .Marca("cabecalho").AoSair(&F::DBEditValorExit),
           Edit("EditQtParc", "Qt.Parcelas").LarguraMaxima(60).Em(&F::EditQtParc),
           Campo("DBEditTipo", "cprtipo", "Tipo").SomenteLeitura().LarguraMaxima(60),
           Linha(),
           Campo("DBEditDoc", "cprdocnum", "N.Fiscal").Obrigatorio().Marca("cabecalho"),
           Campo("DBEditSerie", "cprdocserie", "Série").Obrigatorio().Tamanho(10),
           Campo("DBEditNF", "cpr_notafiscal", "Número - Complementar").Obrigatorio().Tamanho(254).Colunas(2),
           Linha(),
           Campo("DBEditObs", "cprobs", "Observação").Tamanho(250).Colunas(5),
           Linha(),
           Opcoes("rgSituacao", "cprsta", "Situação").Itens({"Pendente", "Aprovado"}, {"P", "A"})
               .Em(&F::rgSituacao),
           Check("cbProvisionado", "cprprovisionado", "Lançamento provisionado").Colunas(2),
           Espaco(),
           Linha(),
           Abas("PageControl2").Em(&F::PageControl2).Esticada(),
           Pagina("TabParcelas", "Parcelas").Fonte("cprpg"),
             Edit("EditParcela", "Parcela").Tamanho(2).LarguraMaxima(40).Em(&F::EditParcela).Marca("entrada"),
             Edit("EditValorParc", "Valor").Dinheiro().LarguraMaxima(90).Em(&F::EditValorParc).Marca("entrada"),
             Edit("EditTCCod", "Tipo de Cobrança").Tamanho(3).LarguraMaxima(50).Em(&F::EditTCCod).Marca("entrada")
                 .Lookup(TipoCobranca, "sbTC", {{"EditTCDes", 2}}).MarcaBotoes("entrada"),
             Edit("EditVenc", "Dt.Vencimento").LarguraMinima(90).LarguraMaxima(90).Em(&F::EditVenc).Marca("entrada"),
             Edit("EditComp", "Dt.Competência").LarguraMinima(90).LarguraMaxima(90).Em(&F::EditComp).Marca("entrada"),
             Espaco(),
             Linha(),
             GradeParcelasConta("DBGridParc").Colunas(12),
           Fim(),
           Pagina("TabRateio", "Rateio").Fonte("rateio"),
             Edit("EditRatCC", "Centro de Custo").LarguraMaxima(80).Em(&F::EditRatCC).Marca("entrada")
                 .Lookup(CentroCustoNivelMaximo, "sbRatCC", {{"EditRatCCDes", 2}}).MarcaBotoes("entrada"),
             Edit("EditRatValor", "Valor").Dinheiro().LarguraMaxima(90).Em(&F::EditRatValor).Marca("entrada"),
             Linha(),
             Memo("MemoRatObs", "", "Observação").Colunas(4).AlturaMaxima(50).Em(&F::MemoRatObs).Marca("entrada"),
             Linha(),
             tavoren::Grade("DBGridRateio", "rateio",
                   {{"rc_cc_id", "Centro de Custo", 90}, {"cc_descricao", "Descrição", 260}, {"rc_vl", "Valor", 90},
                    {"rc_obs", "Observação", 260}})
                 .Colunas(12).Esticada(),
             Linha(),
             Painel("PanelTotalRateio").Colunas(12),
               Rotulo("LabelTotal", "Total:"), Rotulo("LabelTotalPerc", "0,00").Em(&F::LabelTotalPerc),
               Rotulo("LabelTotalValor", "0,00").Em(&F::LabelTotalValor),
               Espaco(),
             Fim(),
           Fim(),
           Fim(),
         Fim(),
         Pagina("TabResumo", "Resumo de Títulos"),
           Controle<TFrameFormCPRPagResumo>("FrameFormCPRPagResumo1").Em(&F::FrameFormCPRPagResumo1).Esticada(),
         Fim(),
         Fim()}});
    // The list is a local static, built on the first call and handed out by reference from then
    // on, so the reference stays valid after the return and the caller does not own it. Every form
    // built from it shares this one const object, which works because it holds pointers to members
    // of TFormCPRPag and not to the controls of one form. Whatever differs between two open
    // screens, such as m_usaAutorizacao, has to be kept in the form itself.
    return t;
}

} // namespace tavoren
