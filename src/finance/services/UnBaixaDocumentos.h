#pragma once
// The title services: settling a list of titles (each 'BA' with its history row and, for a payment type that
// posts to the cash desk, a movement of the paid amount: 'BR' credit for a receivable, 'BP' debit for a payable),
// reversing settlements, cancelling a title and reversing a cancellation. Each runs in the caller's transaction on
// the connection, or in one of its own; any failure leaves nothing of it written and passes on. Every time written
// is the transaction's. See docs/finance.md.

#include "Decimal.h"

#include <QDate>
#include <QList>
#include <QString>

#include <utility>

namespace tavoren {

class TDatabase;

// One title as the settlement list holds it.
struct TTituloBaixa {
    int Empresa = 0;
    int Codigo = 0;           // doccod
    QString Numero;           // docnum, also the movement's document number
    TDecimal ValorPago;       // reaches the database only as the movement's value
    TDecimal DescontoB;       // docdescb
    TDecimal JurosB;          // docjurosb
    QDate DataPagamento;      // docdpag, the movement's reconciliation date
    int Conta = 0;            // doc_conta_id
    int CentroCusto = 0;      // doc_cc_id (0: none)
    int TipoCobranca = 0;     // doctccod
    int Banco = 0;            // docbancod, written only when greater than zero
    QString Agencia, ContaCorrente, Observacao;
};

struct TOpcoesBaixa {
    int Caixa = 0;
    int Usuario = 0;          // employee party code of the user
    bool SemMovimento = false;
};

// "PAGAR" for 'CPO', 'CPF' and 'CPC', "RECEBER" for every other kind.
QString DirecaoDocumento(const QString& Tipo);

// Settles `Titulos` on `Banco` (inside its running transaction, or in one of its own). The titles are locked in
// code order and checked once locked, so two workstations settling one title never both pass: the second is refused
// with "O Documento: <docnum> já foi baixado anteriormente". Any failure leaves nothing of the list written (own
// transaction rolled back; a caller's is the caller's to roll back) and passes on. Returns the new movements' codes.
QList<int> BaixarDocumentos(TDatabase& Banco, const QList<TTituloBaixa>& Titulos, const TOpcoesBaixa& Opcoes);

// Reverses the settlement of each title (company, code), all 'BA': a counter-movement ('EL', the 'ESTORNO BAIXA'
// account) of what the settlement movement moved, dated `Conciliacao` (invalid: that movement's own date); the
// title back to its latest status other than 'BA', 'AN', 'EX' ('LA' when none), with the payment data, portfolio,
// holder and remark the settlement overwrote, and no settlement date, discount or interest.
void EstornarBaixaDocumentos(TDatabase& Banco, const QList<std::pair<int, int>>& Titulos, QDate Conciliacao,
                             int Usuario);

// Cancels the title ('EX'). One that moved money ('BA', 'AN', 'CS') gets a counter-movement of its live movement's
// value, dated that movement's reconciliation date.
void CancelarDocumento(TDatabase& Banco, int Empresa, int Codigo, int Usuario);

// Reverses a cancellation: the title back to its latest status other than 'EX', its settlement date left as it
// was; when that status moved money, the cancellation's counter-movements are voided ('X') and the title's other
// live movements stand ('B'). False (nothing done) when the title is not cancelled.
bool EstornarCancelamento(TDatabase& Banco, int Empresa, int Codigo, int Usuario);

} // namespace tavoren
