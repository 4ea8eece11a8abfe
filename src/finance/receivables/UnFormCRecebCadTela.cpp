// The receivable entry register: every component, its caption and place. The behaviour is in UnFormCRecebCad.cpp;
// how to read this: docs/screens.md.

#include "UnFormCRecebCad.h"
#include "finance/accountentry/UnFormContaEntrada.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

namespace tavoren {

// Builds one constant list of components on the first call and hands the same object to each
// caller. Entries count by their order: Linha() ends a row, and a Painel, Abas or Pagina holds
// what follows it until its own Fim(), so moving an entry moves the component on the screen. Campo
// entries name a column of the record, under the source key given by Fonte, while Edit entries are
// free inputs tied to a form member through Em(). The inputs of one instalment share the mark
// "parcela", and the salesperson field has its own, "rca".
const TDeclaracaoTela& DeclaracaoFormCRecebCad()
{
    using F = TFormCRecebCad;
    using namespace Lookups;
    // Juntar joins three lists in this order: the title bands, the code fields that
    // CodigosContaReceber() supplies, and the rest of the form. The last three Fim() close
    // PanelTotalRateio, TabRateio and PageControl1 in turn, so an entry put after the wrong one
    // lands in another container.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormCRecebCad", "Manutenção de Contas A Receber").Dimensoes(1000, 680).Margens(4).Fonte("cpr"),
         Faixa("PanelTitulo", "CONTAS A RECEBER [v15.03.13.01]"), Linha(),
         Rotulo("PanelCodigo", " Código => "), Linha()},
        CodigosContaReceber(),
        {Campo("DBEditDemi", "cprdemi", "Dt.Emissão").LarguraMinima(150).LarguraMaxima(160),
        Campo("DBEditDlan", "cprdlan", "Dt.Lançamento").LarguraMinima(150).LarguraMaxima(160),
        Campo("DBEditVT", "cprvt", "Valor Total").LarguraMinima(100).LarguraMaxima(110),
        Edit("EditQtdePar", "Qt.Parcelas").Tamanho(3).LarguraMaxima(60).Em(&F::EditQtdePar),
        Espaco(),
        Linha(),
        Campo("DBEditTipo", "cprtipo", "Tipo").SomenteLeitura().LarguraMaxima(60),
        Campo("DBEditDocNum", "cprdocnum", "Documento").LarguraMaxima(110),
        Campo("DBEditSerie", "cprdocserie", "Série").LarguraMaxima(60),
        Campo("DBEditNotaFiscal", "cpr_notafiscal", "Número - Complementar").LarguraMaxima(130)
            .Dica("Número Complementar|Aceita Texto"),
        Espaco(),
        Linha(),
        Campo("DBEditObs", "cprobs", "Observação").Colunas(8),
        Linha(),
        Painel("PanelRCA"),
          Campo("DBEditRcaCod", "cprrcaparcod", "R.C.A.").LarguraMaxima(80).Marca("rca").MarcaBotoes("rca")
              .Lookup(Vendedor, "bbRca", {{"EditRcaDes", 5}}),
        Fim(),
        Linha(),
        Abas("PageControl1").Em(&F::PageControl1).Esticada(),
        Pagina("TabParcelas", "Parcelas"),
          Painel("PanelParcela"),
            Edit("Edit1", "Parcela").Tamanho(2).LarguraMaxima(50).Marca("parcela").Em(&F::Edit1),
            Edit("Edit2", "Valor").Dinheiro().LarguraMaxima(100).Marca("parcela").Em(&F::Edit2),
            Edit("EditTCCod", "Tipo de Cobrança").Tamanho(3).LarguraMaxima(60).Marca("parcela").MarcaBotoes("parcela")
                .Em(&F::EditTCCod).Lookup(TipoCobrancaBaixa, "bbTC", {{"EditTCDes", 2}}),
            Edit("MEditVenc", "Dt.Vencimento").Mascara("!99/99/9999;1;_").LarguraMaxima(100).Marca("parcela")
                .Em(&F::MEditVenc),
            Edit("MkEditComp", "Dt.Competência").Mascara("!99/99/9999;1;_").LarguraMaxima(100).Marca("parcela")
                .Em(&F::MkEditComp),
            Espaco(),
          Fim(), Linha(),
          GradeParcelasConta("DBGridCP"),
        Fim(),
        Pagina("TabRateio", "Rateio"),
          tavoren::Grade("DBGridRateio", "rateio",
                {{"rc_cc_id", "Centro de Custo", 100}, {"cc_descricao", "Descrição", 320},
                 {"rc_perc", "Percentual", 90}, {"valor", "Valor", 110}})
              .Esticada(),
          Linha(),
          Painel("PanelTotalRateio"),
            Rotulo("LabelTotal", "Total:"), Rotulo("LblRateio", "0,00"), Rotulo("LblValor", "0,00"), Espaco(),
          Fim(),
        Fim(),
        Fim()}});
    // The reference stays valid until the program ends, because the list is a function static; it
    // is const and shared, so nothing may be adapted per form here.
    return t;
}

} // namespace tavoren
