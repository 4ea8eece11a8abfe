// The receivables settlement screen: every component, its caption and place. The behaviour is in
// UnFormBaixaCReceb.cpp; how to read this: docs/screens.md.

#include "UnFormBaixaCReceb.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

namespace tavoren {

// Gives the screen builder the whole layout as one flat list, read in order. Painel and Grupo take
// in the controls after them until the matching Fim(), so each of these needs its own Fim() and
// moving an entry past one moves it to another container. Em() and AoClicar() take pointers to
// members of the form, not objects, so one declaration can serve every instance of the screen. The
// grid columns are tied to the query by field name: a name changed in the title query has to
// change here too.
const TDeclaracaoTela& DeclaracaoFormBaixaCReceb()
{
    using F = TFormBaixaCReceb;
    using namespace Lookups;
    // Built on the first call and kept until the program ends, which is what makes returning a
    // reference valid. Since later calls hand out the same object, nothing that depends on the
    // user, the company or one open window can be worked out in this list; such state is set on
    // the form after its controls exist.
    static const TDeclaracaoTela t{
        Tela("FormBaixaCReceb", "Baixa de Títulos a Receber").Dimensoes(1100, 600).Margens(4).Fonte("doc"),
        Faixa("PanelTitulo", "BAIXA DE TÍTULOS - [v15.06.08.01]"), Linha(),
        tavoren::Grade("DBGridDoc", "doc",
              {{"doctipo", "Tipo", 40}, {"docdemi", "Dt. Emi.", 80}, {"docdlan", "Dt. Lanc", 80},
               {"docdvenc", "Dt.Venc", 80}, {"pardes", "Parceiro", 200}, {"cob", "Cob", 40},
               {"doc_notafiscal", "N.Fiscal", 90}, {"docnum", "Doc/Cheque", 90}, {"docv", "Valor", 80},
               {"docdescb", "Desconto", 70}, {"docjurosb", "Juros", 70}, {"valor_pag", "Valor Pag", 80},
               {"docdpag", "Dt.Pag", 85}, {"dias_atraso", "Dias Atraso", 60}, {"docbancod", "Cod.Banco", 60},
               {"banco", "Banco", 120}, {"docag", "Agência", 60}, {"doccc", "Conta Corrente", 80},
               {"doc_conta_id", "Cod.Conta", 60}, {"conta", "Conta", 140}, {"doctccod", "Cod.Cob", 55},
               {"cobranca", "Cobrança", 120}, {"vend", "Vendedor", 140}, {"docnn", "N.Número", 90},
               {"doccod", "Cod.Doc", 70}, {"docsta", "Sta", 30}, {"docdsta", "Dt.Sta", 120},
               {"docdesc", "Desc.", 60}, {"docjuros", "Juros Dia", 60}, {"docdbai", "Dt.Baixa", 120},
               {"docdevparcod", "Cod.Parceiro", 70}, {"docobs", "Obs.", 200}, {"docfunparcod", "Cod.Func", 60},
               {"docobsbol", "Obs. Boleto", 200}})
            .Esticada(),
        Linha(),
        Painel("PanelStatus"),
          Rotulo("LabelQtde", "Qtde. 0"), Rotulo("LabelTotal", "Valor Total 00,00"),
          Rotulo("LabelTotalPago", "Valor Total Pago 00,00"), Espaco(),
          Rotulo("LabelLegenda", "Legenda - Situação:"), Rotulo("LabelAguardando", "Aguardando Baixa"),
          Rotulo("LabelCompensacao", "Aguardando Compensação").Estilo("color: darkgreen"),
          Rotulo("LabelDevolvidos", "Devolvidos Reapresentáveis").Estilo("color: red"),
          Rotulo("LabelAntecipados", "Antecipados").Estilo("color: blue"),
        Fim(), Linha(),
        Grupo("GroupBoxBaixa", "Baixa"),
          Edit("EditCxCod", "Caixa").LarguraMaxima(80).Em(&F::EditCxCod).Lookup(Caixa, "sbCx", {{"EditCxDes", 3}}),
          Check("CheckAgrupLanc", "", "Agrupa Lançamento").Colunas(2).SeConf("conf_agrup_doc_baixa")
              .Em(&F::CheckAgrupLanc).AoClicar(&F::CheckAgrupLancClick),
          Check("CheckOutrasCob", "", "Permite Agrupamento com Cobranças Distintas").Colunas(3)
              .SeConf("conf_permite_agrup_cob_dist").Em(&F::CheckOutrasCob).AoClicar(&F::CheckOutrasCobClick),
          Check("CBDescCheque", "", "Desconto de Cheque").Colunas(2).Em(&F::CBDescCheque).AoClicar(&F::CBDescChequeClick),
          Espaco(),
          Comando("bbBaixar", "Baixar").AoClicar(&F::bbBaixarClick),
          Comando("bbCancelar", "Cancelar").AoClicar(&F::bbCancelarClick),
        Fim(),
    };
    return t;
}

} // namespace tavoren
