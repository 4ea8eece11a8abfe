/*
 * Ties the class names of the finance screens to functions that build them, so a screen can be
 * opened by its name. The single function runs the cash installer, registers the screens one by
 * one, then sets the factory of the document history and the captions of columns. No screen is
 * built meanwhile: the lambdas capture nothing and run when a screen is asked for.
 */
#include "TelasFinanceiro.h"

#include "finance/cash/TelasCaixa.h"

#include "finance/cash/UnFormCx.h"
#include "finance/cheques/UnFormCustCheque.h"
#include "finance/cheques/UnFormDevDoc.h"
#include "finance/cheques/UnFormEstCustCheque.h"
#include "finance/cheques/UnFormEstProtesto.h"
#include "finance/cheques/UnFormProtesta.h"
#include "finance/cheques/UnFormReapDoc.h"
#include "finance/collection/UnBorDoc.h"
#include "finance/collection/UnContrCob.h"
#include "finance/collection/UnFormTransfCart.h"
#include "finance/collection/UnGerCartDoc.h"
#include "finance/payables/UnCPRPag.h"
#include "finance/payables/UnCanCheque.h"
#include "finance/payables/UnFormCpagAprov.h"
#include "finance/payables/UnFormRenDocCPag.h"
#include "finance/payables/UnPagCheque.h"
#include "finance/payables/UnPagDoc.h"
#include "finance/payroll/UnFormFolhaPagamento.h"
#include "finance/payroll/UnFormFolhaPagamentoCompleta.h"
#include "finance/receivables/UnCPRRec.h"
#include "finance/receivables/UnFormAntTit.h"
#include "finance/receivables/UnFormBaixaCReceb.h"
#include "finance/receivables/UnFormCReceb.h"
#include "finance/receivables/UnFormCRecebCad.h"
#include "finance/receivables/UnFormConcCartao.h"
#include "finance/receivables/UnFormEstAnt.h"
#include "finance/receivables/UnFormRenDocCReceb.h"
#include "finance/registers/UnFormConfConta.h"
#include "finance/registers/UnFormConta.h"
#include "finance/registers/UnFormTC.h"
#include "finance/registers/UnGrupo_Princ.h"
#include "finance/registers/UnTiposFinanceiros.h"
#include "finance/settlement/UnFormBaiEst.h"
#include "finance/settlement/UnFormBaiRC.h"
#include "finance/settlement/UnFormHistDoc.h"
#include "finance/slips/UnFormBoleto.h"
#include "finance/slips/UnFormECartaPr.h"
#include "finance/slips/UnFormImprBol.h"
#include "finance/slips/UnFormImprDP.h"
#include "finance/slips/UnFormImprPromissoria.h"
#include "finance/slips/UnFrmRelBol.h"
#include "finance/vouchers/UnFormBaiVale.h"
#include "finance/vouchers/UnFormLancVale.h"
#include "finance/vouchers/UnFormRenDocVale.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/widgets/EventosSistema.h"
#include "framework/search/FormL.h"

namespace tavoren {

// A new screen needs its header above and a line here. The name is a plain string the compiler
// does not check against the class, so renaming a class means changing the string too, here and
// wherever the screen is opened by name.
void InstalarTelasFinanceiro()
{
    // The cash screens have an installer of their own; calling it here gives both groups to
    // whoever calls this function.
    InstalarTelasCaixa();
    // The account entry (AbrirBaixaConta) opens this name with the parameter Tipo, "RECEBER" or
    // "PAGAR", so one class serves both directions. It casts the result to TFormBaiRC and quietly
    // stops when the cast fails, so name and class must stay paired.
    RegistrarClasseTela(QStringLiteral("TFormBaiRC"), [] { return new TFormBaiRC; });
    RegistrarClasseTela(QStringLiteral("TFormBaiEst"), [] { return new TFormBaiEst; });
    // This class and TFormBaiEstCR have entries of their own beside TFormBaiEst, so each of the
    // three can be asked for by name.
    RegistrarClasseTela(QStringLiteral("TFormBaiEstCP"), [] { return new TFormBaiEstCP; });
    RegistrarClasseTela(QStringLiteral("TFormBaiEstCR"), [] { return new TFormBaiEstCR; });
    // TFormCx comes from the cash folder, yet its entry is in this list.
    RegistrarClasseTela(QStringLiteral("TFormCx"), [] { return new TFormCx; });
    // This name and "TFormRenDocCPag" are also written in TDirecaoContaEntrada, which picks one by
    // the account's direction. The account entry casts the screen it gets to TFormRenDoc, so both
    // classes must keep deriving from it.
    RegistrarClasseTela(QStringLiteral("TFormRenDocCReceb"), [] { return new TFormRenDocCReceb; });
    RegistrarClasseTela(QStringLiteral("TFormCpagAprov"), [] { return new TFormCpagAprov; });
    RegistrarClasseTela(QStringLiteral("TFormCPRPag"), [] { return new TFormCPRPag; });
    RegistrarClasseTela(QStringLiteral("TFormRenDocCPag"), [] { return new TFormRenDocCPag; });
    RegistrarClasseTela(QStringLiteral("TFormCPRRec"), [] { return new TFormCPRRec; });
    RegistrarClasseTela(QStringLiteral("TFormCReceb"), [] { return new TFormCReceb; });
    RegistrarClasseTela(QStringLiteral("TFormCRecebCad"), [] { return new TFormCRecebCad; });
    RegistrarClasseTela(QStringLiteral("TFormBaixaCReceb"), [] { return new TFormBaixaCReceb; });
    RegistrarClasseTela(QStringLiteral("TFormAntTit"), [] { return new TFormAntTit; });
    RegistrarClasseTela(QStringLiteral("TFormEstAnt"), [] { return new TFormEstAnt; });
    RegistrarClasseTela(QStringLiteral("TFormPagDoc"), [] { return new TFormPagDoc; });
    // The key follows the class's exact spelling: this one and a few others start with TFrm, not
    // TForm.
    RegistrarClasseTela(QStringLiteral("TFrmPagCheque"), [] { return new TFrmPagCheque; });
    RegistrarClasseTela(QStringLiteral("TFrmCanCheque"), [] { return new TFrmCanCheque; });
    // The constructor takes a document number. Opened by name there is none to give, so it gets 0;
    // the factory set near the end of this function is the way to open it on a given document.
    RegistrarClasseTela(QStringLiteral("TFormHistDoc"), [] { return new TFormHistDoc(0); });
    RegistrarClasseTela(QStringLiteral("TFormFolhaPagamento"), [] { return new TFormFolhaPagamento; });
    RegistrarClasseTela(QStringLiteral("TFormDevDoc"), [] { return new TFormDevDoc; });
    RegistrarClasseTela(QStringLiteral("TFormReapDoc"), [] { return new TFormReapDoc; });
    RegistrarClasseTela(QStringLiteral("TFormConcCartao"), [] { return new TFormConcCartao; });
    RegistrarClasseTela(QStringLiteral("TFormTransfCart"), [] { return new TFormTransfCart; });
    RegistrarClasseTela(QStringLiteral("TFormCustCheque"), [] { return new TFormCustCheque; });
    RegistrarClasseTela(QStringLiteral("TFormEstCustCheque"), [] { return new TFormEstCustCheque; });
    RegistrarClasseTela(QStringLiteral("TFormProtesta"), [] { return new TFormProtesta; });
    RegistrarClasseTela(QStringLiteral("TFormEstProtesto"), [] { return new TFormEstProtesto; });
    RegistrarClasseTela(QStringLiteral("TFormLancVale"), [] { return new TFormLancVale; });
    RegistrarClasseTela(QStringLiteral("TFormBaiVale"), [] { return new TFormBaiVale; });
    RegistrarClasseTela(QStringLiteral("TFormRenDocVale"), [] { return new TFormRenDocVale; });
    RegistrarClasseTela(QStringLiteral("TFormConfConta"), [] { return new TFormConfConta; });
    RegistrarClasseTela(QStringLiteral("TFormContrCob"), [] { return new TFormContrCob; });
    RegistrarClasseTela(QStringLiteral("TFormBorDoc"), [] { return new TFormBorDoc; });
    RegistrarClasseTela(QStringLiteral("TFormGerCartDoc"), [] { return new TFormGerCartDoc; });
    // The class is TFormGrupoPrinc although its header is named UnGrupo_Princ.h; the key goes by
    // the class.
    RegistrarClasseTela(QStringLiteral("TFormGrupoPrinc"), [] { return new TFormGrupoPrinc; });
    RegistrarClasseTela(QStringLiteral("TFormTB"), [] { return new TFormTB; });
    RegistrarClasseTela(QStringLiteral("TFormTC"), [] { return new TFormTC; });
    RegistrarClasseTela(QStringLiteral("TFormTCxMV"), [] { return new TFormTCxMV; });
    RegistrarClasseTela(QStringLiteral("TFormTBon"), [] { return new TFormTBon; });
    RegistrarClasseTela(QStringLiteral("TFormTDvCh"), [] { return new TFormTDvCh; });
    RegistrarClasseTela(QStringLiteral("TFormGrupo_Conta"), [] { return new TFormGrupo_Conta; });
    RegistrarClasseTela(QStringLiteral("TFormConta"), [] { return new TFormConta; });
    RegistrarClasseTela(QStringLiteral("TFormImprBol"), [] { return new TFormImprBol; });
    RegistrarClasseTela(QStringLiteral("TFormBoleto"), [] { return new TFormBoleto; });
    RegistrarClasseTela(QStringLiteral("TFormImprDP"), [] { return new TFormImprDP; });
    RegistrarClasseTela(QStringLiteral("TFormImprPromissoria"), [] { return new TFormImprPromissoria; });
    RegistrarClasseTela(QStringLiteral("TFrmRelBol"), [] { return new TFrmRelBol; });
    RegistrarClasseTela(QStringLiteral("TFormECartaPr"), [] { return new TFormECartaPr; });
    RegistrarClasseTela(QStringLiteral("TFormFolhaPagamentoCompleta"), [] { return new TFormFolhaPagamentoCompleta; });
    // Builds the history screen for one document and passes its ownership to the caller through
    // the unique_ptr. A QVariant that does not convert to a number gives 0, the same value the
    // entry by name uses.
    DefinirFabricaHistoricoDocumento(
        [](const QVariant& documento) { return std::make_unique<TFormHistDoc>(documento.toInt()); });
    // Captions of the finance columns the lists show without a field of their own.
    DefinirTitulosColunas({{"bordcod", "Código"}, {"bordrespparcod", "Destinatário"}, {"bordsta", "Situação"},
                           {"cheq_id", "Código"}, {"cheq_numero", "Número"}, {"cheq_valor", "Valor"},
                           {"cheq_nominal", "Nominal"}, {"cheq_ban_id", "Banco"}, {"cheq_agencia", "Agência"},
                           {"cheq_ccorr", "Conta Corrente"}, {"gc_descricao", "Descrição"}, {"gc_codigo", "Código"},
                           {"cprcod", "Código"}, {"cprpgdvenc", "Vencimento"}, {"valor_total", "Valor Total"},
                           {"valor_parcela", "Valor Parcela"}});
}

} // namespace tavoren
