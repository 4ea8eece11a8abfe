// The card-payment cash desk's receiving screen: components in screen order; the behaviour is in
// UnFormCaixaBalcaoRecebTEF.cpp.

#include "UnFormCaixaBalcaoRecebTEF.h"

#include "framework/search/CatalogoLookups.h"

#include <QPlainTextEdit>
#include <QTextBrowser>

namespace tavoren {

// Builds the description once, on the first call, and hands out the same object afterwards, so
// form instances share it. That works because the entries name the form's fields and handlers
// through pointers to members of F, such as &F::EditPvCod, and not through the widgets of one
// window. The code that builds the screen combines them with a form object, and that is when a
// field such as EditPvCod gets its widget. A field passed to Em must therefore keep a type that
// fits the control declared beside it, and the form must not use it before the screen is built.
const TDeclaracaoTela& DeclaracaoFormCaixaBalcaoRecebTEF()
{
    using F = TFormCaixaBalcaoRecebTEF;
    using namespace Lookups;
    // The entries form a flat list whose nesting comes from order alone: Abas, Pagina, Grupo and
    // Painel open a container, and Fim closes the innermost open one. The indentation only helps
    // the reader. A lost Fim would put what follows inside the wrong container; the two at the
    // very end close TabEfetivadas and then PageControl1. Pages count from zero as written:
    // TabFaturamento 0, TabProgresso 1, TabRecebimento 2, TabEfetivadas 3, so moving one shifts
    // others. Fields marked Oculto, such as EditBanco or MemoLog, are still declared and bound, so
    // the form can keep values in them.
    static const TDeclaracaoTela t{
        Tela("FormCaixaBalcaoRecebTEF", "Recebimento Caixa Balcão").Dimensoes(1000, 680).Margens(4).Fonte("pv"),
        Faixa("PanelTitulo", "RECEBIMENTO CAIXA BALCÃO [v16.11.03.01]").Colunas(2),
        Linha(),
        Grupo("GroupBoxPedido", "Pedido").Colunas(1),
          Edit("EditPvCod", "Pedido").SomenteLeitura().LarguraMaxima(80).Em(&F::EditPvCod),
          Edit("EditCliDes", "Cliente").SomenteLeitura().Em(&F::EditCliDes),
          Edit("EditRcaDes", "Vendedor").SomenteLeitura().Em(&F::EditRcaDes),
          Edit("EditPlPgDes", "Pl.Pg").SomenteLeitura().Em(&F::EditPlPgDes),
          Linha(),
          Edit("EditOpnf", "Operação").SomenteLeitura().LarguraMaxima(80).Em(&F::EditOpnf),
          Edit("EditNFCod", "").Oculto().Em(&F::EditNFCod),
          Edit("EditNFnum", "Nota").SomenteLeitura().LarguraMaxima(100).Em(&F::EditNFnum),
        Fim(),
        Grupo("GroupBoxECF", "Configurações ECF").Colunas(1),
          Edit("EditHost", "Host").Minusculas().Em(&F::EditHost),
          Edit("EditPorta", "Porta").LarguraMaxima(80).Em(&F::EditPorta),
        Fim(),
        Linha(),
        Abas("PageControl1").Em(&F::PageControl1).Colunas(2).Esticada(),

        Pagina("TabFaturamento", "Faturamento"),
          Grupo("GroupBoxFaturar", "Faturar o pedido").Colunas(4),
            Comando("bbNF", "1-&NF").LarguraMinima(140).AoClicar(&F::bbNFClick),
            Comando("bbNFe", "2-&NFe").LarguraMinima(140).AoClicar(&F::bbNFeClick),
            Comando("bbCupom", "3-&Cupom Fiscal").LarguraMinima(140).AoClicar(&F::bbCupomClick),
            Comando("bbCancelar", "Cancelar").LarguraMinima(100).AoClicar(&F::bbCancelarClick),
          Fim(),
          Esticar(),
        Fim(),

        Pagina("TabProgresso", "Progresso"),
          Controle<QTextBrowser>("wbBobina").Em(&F::wbBobina).Colunas(4).Esticada(),
          Linha(),
          Memo("MemoLog", "", "").Oculto().Em(&F::MemoLog),
          Memo("MemoLogTEF", "", "").Oculto().Em(&F::MemoLogTEF),
          Memo("MemoRetTCP", "", "Retorno do PDV").SomenteLeitura().AlturaMaxima(80).Em(&F::MemoRetTCP),
          Linha(),
          Painel("PanelNFe").Em(&F::PanelNFe).Colunas(4),
            Comando("bbEnviarNFe", "Enviar  Nota").AoClicar(&F::EnviarNFe),
            Comando("bbConsultarNFe", "Consultar").AoClicar(&F::ConsultarNFe),
            Comando("bbProximo", "Próximo ->").AoClicar(&F::bbProximoClick),
            Comando("bbCancelarNFe", "Cancelar").AoClicar(&F::bbCancelarNFeClick),
          Fim(),
        Fim(),

        Pagina("TabRecebimento", "Recebimento"),
          Edit("EditCxCod", "Caixa").LarguraMaxima(80).Em(&F::EditCxCod).Lookup(Caixa, "bbCx", {{"EditCxDes", 3}}),
          Linha(),
          Painel("PanelGrades").Esticada(),
            Grupo("GroupBoxParcelas", "Parcelas a Efetivar").Colunas(1).Esticada(Qt::Horizontal | Qt::Vertical),
              tavoren::Grade("DBGridCPRPG", "cprpg",
                    {{"check", " ", 25}, {"cprpgdvenc", "D.Venc", 90}, {"cprpgtccod", "Cob", 45},
                     {"tcdes", "Cobrança", 160}, {"cprpgv", "Valor", 90}})
                  .Em(&F::DBGridCPRPG).Colunas(2).Esticada(),
              Linha(),
              Rotulo("LabelValorParcelas", "Valor Total:"),
              Rotulo("LabelTotalParcelas", "0").Em(&F::LabelTotalParcelas),
            Fim(),
            Grupo("GroupBoxDocumentos", "Efetivação").Colunas(1).Esticada(Qt::Horizontal | Qt::Vertical),
              tavoren::Grade("DBGridDoc", "doc",
                    {{"docdvenc", "D.Venc", 90}, {"doctccod", "Cob", 45}, {"cobranca", "Cobrança", 160},
                     {"docv", "Valor", 90}})
                  .Em(&F::DBGridDoc).Colunas(2).Esticada(),
              Linha(),
              Rotulo("LabelValorDocumentos", "Valor Total:"),
              Rotulo("LabelTotalDocumentos", "0").Em(&F::LabelTotalDocumentos),
            Fim(),
          Fim(),
          Linha(),
          Grupo("PanelCobranca", "Cobrança").Colunas(8),
            Edit("EditTCCod", "Cobrança").LarguraMaxima(70).Em(&F::EditTCCod)
                .Lookup(TipoCobranca, "bbTC", {{"EditTCDes", 3}}),
            Edit("EditDocV", "Valor").LarguraMaxima(110).Em(&F::EditDocV),
            Comando("bbCheque", "Cheque (F2)").AoClicar(&F::bbChequeClick),
            Edit("EditDtVenc", "Dt.Venc").Mascara("!99/99/0000;1;_").LarguraMaxima(100).Em(&F::EditDtVenc),
            Edit("EditBanco", "").Oculto().Em(&F::EditBanco),
            Edit("EditAg", "").Oculto().Em(&F::EditAg),
            Edit("EditCC", "").Oculto().Em(&F::EditCC),
            Edit("EditDocNum", "").Oculto().Em(&F::EditDocNum),
          Fim(),
          Linha(),
          Grupo("GroupBoxTotais", "Totais").Colunas(8),
            Edit("EditTotal", "TOTAL").SomenteLeitura().Dinheiro().Em(&F::EditTotal),
            Edit("EditTotalPago", "TOTAL PAGO").SomenteLeitura().Dinheiro().Em(&F::EditTotalPago),
            Edit("EditResta", "RESTA").SomenteLeitura().Dinheiro().Em(&F::EditResta),
            Edit("EditTroco", "TROCO").SomenteLeitura().Dinheiro().Em(&F::EditTroco),
          Fim(),
          Linha(),
          Painel("PanelBotoesRecebimento").Colunas(3),
            Comando("bbVoltar", "<- Voltar").Em(&F::bbVoltar).AoClicar(&F::bbVoltarClick),
            Comando("bbCancelarRecebimento", "Cancelar").AoClicar(&F::bbCancelarRecebimentoClick),
            Espaco(),
          Fim(),
        Fim(),

        Pagina("TabEfetivadas", "Parcelas Efetivadas"),
          tavoren::Grade("DBGridDocEF", "docef",
                {{"docdvenc", "D.Venc", 90}, {"doctccod", "Cob", 45}, {"tcdes", "Cobrança", 160},
                 {"docv", "Valor", 90}, {"docsta", "Sta", 40}})
              .Em(&F::DBGridDocEF).Colunas(4).Esticada(),
          Linha(),
          Edit("EditTotalEf", "TOTAL").SomenteLeitura().Dinheiro().Em(&F::EditTotalEf),
          Edit("EditTotalPagoEf", "TOTAL PAGO").SomenteLeitura().Dinheiro().Em(&F::EditTotalPagoEf),
          Edit("EditRestaEf", "RESTA").SomenteLeitura().Dinheiro().Em(&F::EditRestaEf),
          Edit("EditTrocoEf", "TROCO").SomenteLeitura().Dinheiro().Em(&F::EditTrocoEf),
          Linha(),
          Comando("bbConcluir", "&Concluir").AoClicar(&F::bbConcluirClick),
        Fim(),
        Fim(),
    };
    // A reference is enough because t is static and lives until the program ends. The names of the
    // data sources ("pv" for the screen, "cprpg", "doc" and "docef" for its three grids) and of
    // the columns are plain text, so the compiler does not check them against the form's queries:
    // a renamed source or select column has to be changed here too. The same goes for names inside
    // Lookup, where EditCxDes and EditTCDes appear only as text, with no member bound to them by
    // Em. If building t throws, the next call builds it again.
    return t;
}

} // namespace tavoren
