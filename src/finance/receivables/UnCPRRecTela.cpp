// The receivables screen: every component, its caption and place. The behaviour is in UnCPRRec.cpp; how to read
// this: docs/screens.md.

#include "UnCPRRec.h"
#include "finance/accountentry/UnFrameFormCPRPagResumo.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

namespace tavoren {

// Describes the receivables screen as data: containers, inputs with their lookups, and grids, in
// the order in which they follow one another. The declaration joins its own pieces with two shared
// ones, BarraContaEntrada() and CodigosContaReceber(), and a container opened in one piece may be
// closed in a later one. Campo() entries name a column of the source set by Fonte("cpr"), while
// Edit() entries are unbound inputs whose Em() names the TFormCPRRec member that points at them.
// The entry page holds inner pages for installments and apportionment, and the summary page stands
// beside it.
const TDeclaracaoTela& DeclaracaoFormCPRRec()
{
    using F = TFormCPRRec;
    using namespace Lookups;
    // The pieces must stay in this order: PageControl1 and TabCadastro are opened before
    // CodigosContaReceber() and closed near the end, so the shared codes fall inside that page.
    // After the apportionment totals, four Fim() close PanelTotalRateio, TabRateio, PageControl2
    // and TabCadastro in turn; the two after the summary frame close TabResumo and PageControl1. A
    // container added here needs its own Fim(), or what follows moves one level.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormCPRRec", "Contas a Receber").Dimensoes(1000, 700).Margens(4).Fonte("cpr"),
         Faixa("PanelTitulo", "CONTAS A RECEBER [V22.05.06.01]"), Linha()},
        BarraContaEntrada(70, "ToolButton3", {}, " Código => "),
        {Abas("PageControl1").Em(&F::PageControl1).Esticada(),
         Pagina("TabCadastro", "Cadastro")},
        CodigosContaReceber(),
        {Campo("DBEditCPRRcaCod", "cprrcaparcod", "R.C.A.").LarguraMaxima(80).Marca("chave").MarcaBotoes("chave")
               .Lookup(Vendedor, "bbCPRRCA", {{"EditCPRRCADes", 5}}),
           Linha(),
           Campo("DBEditCartCod", "cpr_cart_codigo", "Carteira").LarguraMaxima(80).Oculto()
               .Lookup(CarteiraTitulo, "bbCart", {{"EditCartDes", 5}}),
           Linha(),
           Campo("DBEdit7", "cprdlan", "Dt.Lançamento").SomenteLeitura().LarguraMaxima(160),
           Campo("DBEdit6", "cprdemi", "Dt.Emissão").LarguraMaxima(160),
           Campo("DBEdit8", "cprvt", "Valor Total").LarguraMaxima(110).Marca("chave"),
           Edit("EditQtdePar", "Qt.Parcelas").Tamanho(3).LarguraMaxima(60).Em(&F::EditQtdePar),
           Espaco(),
           Linha(),
           Campo("DBEdit10", "cprtipo", "Tipo").SomenteLeitura().LarguraMaxima(60),
           Campo("DBEdit4", "cprdocnum", "N.Fiscal").LarguraMaxima(110).Marca("chave"),
           Campo("DBEdit9", "cprdocserie", "Série").LarguraMaxima(60),
           Campo("DBEdit5", "cpr_notafiscal", "Número - Complementar").LarguraMaxima(130),
           Espaco(),
           Linha(),
           Campo("DBEdit11", "cprobs", "Observação").Colunas(8),
           Linha(),
           Abas("PageControl2").Esticada(),
           Pagina("TabParcelas", "Parcelas"),
             Painel("Panel1"),
               Edit("EditParcela", "Parcela").Tamanho(2).LarguraMaxima(50).Marca("parcela").Em(&F::EditParcela),
               Edit("Edit2", "Valor").Dinheiro().LarguraMaxima(100).Marca("parcela").Em(&F::Edit2),
               Edit("EditTCCod", "Tipo de Cobrança").Tamanho(3).LarguraMaxima(60).Marca("parcela").MarcaBotoes("parcela")
                   .Em(&F::EditTCCod).Lookup(TipoCobrancaBaixa, "bbTC", {{"EditTCDes", 2}}),
               Edit("MEditVenc", "Dt.Vencimento").LarguraMaxima(100).Marca("parcela").Em(&F::MEditVenc),
               Edit("MkEditComp", "Dt.Competência").LarguraMaxima(100).Marca("parcela").Em(&F::MkEditComp),
               Espaco(),
             Fim(), Linha(),
             GradeParcelasConta("DBGridCP"),
           Fim(),
           Pagina("TabRateio", "Rateio"),
             tavoren::Grade("DBGrid1", "rateio",
                   {{"rc_cc_id", "Centro de Custo", 100}, {"cc_descricao", "Descrição", 300}, {"rc_perc", "%", 80},
                    {"valor", "Valor", 110}})
                 .Esticada(),
             Linha(),
             Painel("PanelTotalRateio"),
               Rotulo("LabelTotal", "Total:"), Rotulo("LblRateio", "0,00"), Rotulo("LblValor", "0,00"), Espaco(),
             Fim(),
           Fim(),
           Fim(),
         Fim(),
         Pagina("TabResumo", "Resumo de Títulos"),
           Controle<TFrameFormCPRPagResumo>("FrameFormCPRPagResumo1").Em(&F::FrameFormCPRPagResumo1).Esticada(),
         Fim(),
         Fim()}});
    // The list is built at the first call only, and the reference stays valid until the program
    // ends.
    return t;
}

} // namespace tavoren
