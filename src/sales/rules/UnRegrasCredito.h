#pragma once
// The checks an order passes before it is saved or approved: the payment plan's average term against the
// company's limit for sales on credit and the client's maximum term, the credit the client has left, the share of
// the company's invoicing that may go to individuals, the operation against the client's kind of document, the
// representative's commission on the payment type, and whether a cash desk is still open on a day. Each answers
// true or false and leaves the message to its caller, except ValidarFaturamentoCPF, which warns by itself.
//
// Credit under two workstations: a save locks the client's row (BloquearCreditoCliente) inside its transaction
// before it reads the credit left, so a second save of the same client reads it only after the first one's order
// has committed (and counts it) or rolled back.

#include "framework/data/Database.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace tavoren {

// The average term of a payment plan (pp.pp_pz_medio, 0 when missing).
int ObterPrazoMedioPp(int Plano);
// The average of day counts "30;60;90" (the sum over their number, truncated); '' gives 0. An empty or non-numeric
// part ("30;;60", a trailing ';') throws ConversionError.
int CalcularMediaPrazos(const QString& Prazos);

// The plan's average within the company's limit for credit sales (confchlimcredpzmaior; none counts 0), then
// ValidarPrazoCliente.
bool ValidarPrazoCredito(int Plano, int Cliente);
// With confclipz "X" PrazoPlanoDentroDoMaximoCliente, otherwise PrazoMedioDentroDoMaximoCliente.
bool ValidarPrazoCliente(int Plano, int Cliente);
// The client's maximum term not below the plan's average, read from the client's special plan when the client has
// one (its own average), else from the plan; a plan whose price column does not exist averages 0.
bool PrazoPlanoDentroDoMaximoCliente(int Plano, int Cliente);
// The client's maximum term not below the plan's own average.
bool PrazoMedioDentroDoMaximoCliente(int Plano, int Cliente);

// The credit the client (or, with a representative above 0, the representative) has left in the logged-in
// company: LimiteDisponivelCliente.
double ObterLimiteCreditoDisponivel(int Cliente, int Representante = 0, TDatabase& Banco = dbkuo());
// A cash plan (average 0 or less) always; otherwise some credit left.
bool ValidarLimiteCreditoDisponivel(int Plano, int Cliente, int Representante = 0);
// Locks the client's row until the caller's transaction ends: run inside a save's transaction before its credit
// is read, so two saves of one client cannot both spend the same credit. False when the client's row is gone (a
// prospect removed meanwhile).
bool BloquearCreditoCliente(int Cliente, TDatabase& Banco = dbkuo());

// The automatic block of a client (clibloqauto "S"): the reason, '' when none. A returned cheque wins over an
// installment overdue for at least conf.confdiasatraso days (titles CRC/CRO still open, without guarantor, of
// payment types other than cards, cash and "OUTRO"); `ComAvalista` counts titles with a guarantor too.
QString MotivoBloqueioAutomaticoCliente(int Cliente, int Empresa, bool ComAvalista = false);

// Sales to individuals within the company's share (conf_perc_fat_CPF; 0 switches the check off). Only operations
// of status "GC" and "C" and clients whose stored document has 11 characters or fewer are checked. Beyond the
// share: the warning "Pedido não aceito! ..." and a silent abort (EAbort).
bool ValidarFaturamentoCPF(const QString& StatusOperacao, int Cliente, int Empresa, double ValorPedido);
// A document of more than 11 digits always; otherwise the operation must be one the logged-in company sells to
// individuals (eol_vende_cpf "S").
bool OperacaoAceitaDocumentoCliente(const QString& Documento, int Operacao);

// Why a client gets no collection type for the plan (the refusal "Esse cliente não possui Cobrança configurada"):
// it has none, or none whose average-term range holds the plan's average term (the plan named with its term), or
// there is no plan; and where the client's collection types are given.
QString MotivoClienteSemCobranca(int Cliente, int Plano);

// A representative paid by commission table ("C") needs a rate for the payment type in the logged-in company;
// any other kind passes.
bool ValidarComissaoTipoCobranca(int Representante, int TipoCobranca);

// The last closing of a cash desk by the logged-in company; null when it never closed it.
QDateTime ObterUltimoFechamentoCaixa(int Caixa);
// True when the cash desk's last closing day is before the day.
bool CaixaAbertoNaData(int Caixa, const QDate& Data);

} // namespace tavoren
