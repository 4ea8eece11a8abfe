#pragma once
// The title services: settling a list of titles (each 'BA' with its history row and, for a payment type that
// posts to the cash desk, a movement of the paid amount: 'BR' credit for a receivable, 'BP' debit for a payable),
// reversing settlements, cancelling a title and reversing a cancellation. Each runs in the caller's transaction on
// the connection, or in one of its own; any failure leaves nothing of it written and passes on. Every time written
// is the transaction's. See docs/finance.md.

#include "framework/data/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <stdexcept>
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
    QString Status;           // docsta as the list read it; empty: not looked at. A title found in another status once
                              // locked is refused instead of settled.
    // Read by the check before settling only.
    TDecimal Valor;           // docv
    QString Parceiro;         // pardes, named by its questions
};

struct TOpcoesBaixa {
    int Caixa = 0;
    int Usuario = 0;          // employee party code of the user
    bool SemMovimento = false;
    QString Direcao;          // "RECEBER" or "PAGAR"; empty: each title's own, from its kind
    bool DescontoCheque = false; // docsit 'S' with its time
    bool Agrupar = false;     // one number of seq_agrupdoc for the call, in doc_agrup of the titles that post
};

// A refusal of the check before settling: the row of the list (0-based) and the field to focus.
class TRecusaBaixa : public std::runtime_error {
public:
    TRecusaBaixa(const QString& Mensagem, int Linha, QString Campo)
        : std::runtime_error(Mensagem.toStdString()), Linha(Linha), Campo(std::move(Campo)) {}
    int Linha;
    QString Campo;
};

// How the check asks and tells: a confirmation (true: Yes) and a warning.
struct TDialogoBaixa {
    std::function<bool(const QString&)> Confirmar;
    std::function<void(const QString&)> Avisar;
};

// The check before settling, row by row in list order, stopping at the first failure: paid value, account and
// payment date given; not settled already (read from the database); a discount or interest over 10 % of the value
// asked about (No: false); a group without advanced or custody titles and, unless `CobrancasDistintas`, of one
// payment type; the desk open on the payment date and today (a warning and false otherwise); a group confirmed.
// Field refusals throw TRecusaBaixa.
bool ValidarBaixaDocumentos(TDatabase& Banco, const QList<TTituloBaixa>& Titulos, int Caixa, bool Agrupar,
                            bool CobrancasDistintas, const TDialogoBaixa& Dialogo);

// The day of the desk's latest closing by any company; nothing when it never closed (one company's:
// UltimoFechamentoCaixaEmpresa).
std::optional<QDate> UltimoFechamentoCaixa(TDatabase& Banco, int Caixa);
// Desk 0 never; otherwise whether `Data` falls after the desk's latest closing.
bool DataAposFechamento(TDatabase& Banco, int Caixa, QDate Data);
// "Data de Lançamento não permitida. Caixa fechado para a Data : dd/mm/yyyy"
QString MensagemCaixaFechado(QDate Data);

// "PAGAR" for 'CPO', 'CPF' and 'CPC', "RECEBER" for every other kind.
QString DirecaoDocumento(const QString& Tipo);

// Settles `Titulos` on `Banco` (inside its running transaction, or in one of its own). The titles are locked in
// code order and checked once locked (TravarTitulos, UnTravaTitulos.h), so two workstations settling one title never
// both pass: the second is refused with "O Documento: <docnum> já foi baixado anteriormente"; a title in a status no
// settlement takes ('EX', 'RN', 'DD') is refused, and so is one whose status differs from the one the list read
// (advanced by another workstation meanwhile). Any failure leaves nothing of the list written (own
// transaction rolled back; a caller's is the caller's to roll back) and passes on. Returns the new movements' codes.
QList<int> BaixarDocumentos(TDatabase& Banco, const QList<TTituloBaixa>& Titulos, const TOpcoesBaixa& Opcoes);

// Reverses the settlement of each title (company, code), all 'BA': a counter-movement ('EL', the 'ESTORNO BAIXA'
// account) of what the settlement movement moved, dated `Conciliacao` (invalid: that movement's own date); the
// title back to its latest status other than 'BA', 'AN', 'EX' ('LA' when none), with the payment data, portfolio,
// holder and remark the settlement overwrote, and no settlement date, discount or interest.
void EstornarBaixaDocumentos(TDatabase& Banco, const QList<std::pair<int, int>>& Titulos, QDate Conciliacao,
                             int Usuario);
// The same with each title's own date.
struct TEstornoBaixa {
    int Empresa = 0;
    int Codigo = 0;
    QDate Conciliacao;
};
void EstornarBaixaDocumentos(TDatabase& Banco, const QList<TEstornoBaixa>& Titulos, int Usuario);

// Reverses one title's settlement by restoring what it was, in a transaction of its own (or the caller's), the title
// locked and still 'BA': its latest settlement movement of kind `Tipo` ('D' on payables, 'C' on receivables) is
// voided with its history row - with `AnularOutros`, every other live movement of the title too - unless the title
// goes back to 'AN'; the title back to its latest status other than 'BA' ('LA' when none), with what the
// settlement overwrote and no settlement or payment date, discount or interest. Refused when that movement's desk
// closed on or after the settlement day: "A baixa do documento: <doccod>  não pode ser estornada, o caixa deste
// movimento já está fechado."
void EstornarBaixaRestaurando(TDatabase& Banco, int Empresa, int Codigo, QChar Tipo, bool AnularOutros, int Usuario);

// Reverses the advance of each title (company, code, amount), all 'AN': an 'EL' debit of the amount on the account
// conf.confcontaestornoantecip, in the desk of the title's advance movement, dated that movement's reconciliation
// date (`MesmaData`) or `Data`; the title back to its latest status other than 'BA', 'AN', 'EX' ('LA' when none)
// without settlement date, discount or interest. The advance's own movements stay.
struct TEstornoAntecipacao {
    int Empresa = 0;
    int Codigo = 0;
    TDecimal Valor;
};
void EstornarAntecipacaoDocumentos(TDatabase& Banco, const QList<TEstornoAntecipacao>& Titulos, bool MesmaData,
                                   QDate Data, int Usuario);

// Cancels the title ('EX'). One that moved money ('BA', 'AN', 'CS') gets a counter-movement of its live movement's
// value, dated that movement's reconciliation date.
void CancelarDocumento(TDatabase& Banco, int Empresa, int Codigo, int Usuario);

// Reverses a cancellation: the title back to its latest status other than 'EX', its settlement date left as it
// was; when that status moved money, the cancellation's counter-movements are voided ('X') and the title's other
// live movements stand ('B'). False (nothing done) when the title is not cancelled.
bool EstornarCancelamento(TDatabase& Banco, int Empresa, int Codigo, int Usuario);

} // namespace tavoren
