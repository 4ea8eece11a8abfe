#pragma once
// The company's own cheques: issuing one on a bank account (a cash desk of cx) under that account's lock, paying
// payable titles with it ('AC', waiting for it to clear, with its number and account and each title's share of its
// interest) and cancelling such a payment. Each runs in the caller's transaction on the connection, or in one of
// its own; a refusal or failure leaves nothing of it written and passes on. See docs/finance.md.

#include "framework/data/ComandoSQL.h"
#include "framework/data/Decimal.h"

#include <QList>
#include <QString>

#include <stdexcept>
#include <utility>

namespace tavoren {

class TDatabase;

// A refusal of the cheque's data or of its titles, before anything stands.
class TRecusaCheque : public std::runtime_error {
public:
    explicit TRecusaCheque(const QString& Mensagem) : std::runtime_error(Mensagem.toStdString()) {}
};

struct TNovoCheque {
    int Caixa = 0;            // the account it is drawn on: its bank, agency and current account
    int Numero = 0;           // 0: the account's next
    // `Numero` is the number the screen proposed (the account's last plus one when the desk was chosen): when another
    // workstation issued it meanwhile, the account's next free number is issued instead. A number typed by the clerk
    // that is taken is refused.
    bool Proposto = false;
    TDecimal Valor;
    TDecimal Juros;           // the part of the value above the titles it pays
    bool SemJuros = false;    // cheq_juros left empty (a transfer's cheque)
    QString Emitente, Nominal;
    int Usuario = 0;          // employee party code of the user
};

struct TChequeEmitido {
    int Id = 0;               // cheq_id
    int Numero = 0;
    int Banco = 0;
    QString Agencia, ContaCorrente;
};

// The numbering of the company's cheques, for every writer of one (the payment with an own cheque, the transfers
// between cash desks): the desk's row locked (the numbering lock, before any title), the number taken under that
// lock - unique by bank, agency, current account and number - and the cheque row written; the account's last number
// (cxcheque) becomes the cheque's when higher, never lower. Refusals (TRecusaCheque): "Informe o valor do cheque",
// "Código do banco incorreto" (no such desk), "Informe o código do banco", "Informe a agência", "Informe a conta
// corrente", a typed number already issued on the account. Inside the caller's transaction, or one of its own.
TChequeEmitido EmitirCheque(TDatabase& Banco, const TNovoCheque& Cheque);

// The payment of payable titles (company, code; in list order) with one own cheque: the cheque issued (EmitirCheque),
// then the titles locked in code order, each still open ('AC', 'RN', 'BA', 'EX' refused, no settlement date) and a
// payable ('CPF', 'CPO'); their values as locked must add up to the cheque's value less its interest (to the cent:
// "Soma total das parcelas não confere com o valor do cheque."). Each title gets its share of the interest in cents
// (docv / total, the remainder on the last), 'AC' with its history row, the cheque's number, account and the cheque
// collection type; what the payment overwrites is kept for its cancellation. No cash movement: the money leaves when
// the cheque clears.
TChequeEmitido PagarComChequeProprio(TDatabase& Banco, const TNovoCheque& Cheque,
                                     const QList<std::pair<int, int>>& Titulos);

// Whether the cheque's value less its interest is the titles' total, to the cent (halves to the even cent).
bool ConfereValorCheque(TDecimal Valor, TDecimal Juros, TDecimal Total);

// The interest of a cheque shared over the values of the titles it pays, in cents, the remainder on the last.
QList<TDecimal> RatearJurosCheque(const QList<TDecimal>& Valores, TDecimal Juros);

// Undoes the payment made with the cheque `Cheque` (cheq_id): the cheque row deleted, and each title it pays - found
// by the cheque's number, bank, agency and current account, locked and still 'AC' - back to the status it had
// before ('LA' at its launch when it had none), with the number, account and collection type the payment overwrote
// and its value less its share of the interest; its 'AC' history rows deleted. The account's last cheque number and
// the cash movements are left as they are. A cheque gone ("Este cheque já foi cancelado.") or a title no longer
// waiting for it is refused, and so is a cheque that paid no title (a transfer's). Returns the titles restored.
int CancelarPagamentoCheque(TDatabase& Banco, int Cheque, int Usuario);

// The titles a cheque pays (payables 'CPF', 'CPO' of a cheque collection type, not 'RN' or 'EX', carrying its
// number on its account), with the columns the cheque screens list, in code order; `Marca` fills the column check.
TTrechoSQL SQLTitulosCheque(const QString& Numero, int Banco, const QString& Agencia, const QString& ContaCorrente,
                            const QString& Marca);

} // namespace tavoren
