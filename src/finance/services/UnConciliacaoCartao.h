#pragma once
// The reconciliation of card (and factoring) receivables: the operator or the factor paid, so each title is settled
// ('BA') into a bank desk with a credit movement of its value - or of its net value, when its collection type posts
// the net (tclancvlliquido) - and, when the fee is posted apart, a debit of the fee on the card-fee account
// (confconta.confcontataxacartao). See docs/finance.md.
//
// ConciliarCartoes runs in the caller's transaction on the connection, or in one of its own; any failure leaves
// nothing of the run written and passes on. The titles are locked in code order (TravarTitulos) and must still be
// open without a settlement date once locked, so of two workstations writing one title the second is refused by
// the title's number. Each fee is rounded once, to the cent, from the fee the list computed; a title worth 0 keeps
// fee 0. Only the columns the reconciliation changes are written.

#include "framework/data/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>

#include <stdexcept>

namespace tavoren {

class TDatabase;

struct TConciliacaoCartao {
    int Caixa = 0;            // the bank desk the titles are settled into
    int Usuario = 0;          // employee party code of the user
};

struct TTituloConciliacao {
    int Empresa = 0;
    int Codigo = 0;           // doccod
    TDecimal Percentual;      // doctaxacartao, % of the value
    TDecimal Taxa;            // the fee as the list holds it (vltaxa), rounded here to the cent
    QDate Pagamento;          // docdpag: the operator's payment, the movements' reconciliation date
    QDate Baixa;              // docdbai; empty: the day of the run
};

// A refusal before anything stands: a warning, `Caixa` when the desk is its cause.
class TRecusaConciliacao : public std::runtime_error {
public:
    explicit TRecusaConciliacao(const QString& Mensagem, bool Caixa = false)
        : std::runtime_error(Mensagem.toStdString()), Caixa(Caixa) {}
    bool Caixa;
};

// The fee of a value at a percent and the net value, exact (no rounding): what the list shows of a title.
struct TTaxaCartao {
    TDecimal Percentual, Taxa, Liquido;
};
// By the column typed: the percent, the fee or the net value. A value of 0 gives fee and net 0 and keeps the
// percent (there is none to derive).
TTaxaCartao TaxaPorPercentual(TDecimal Valor, TDecimal Percentual);
TTaxaCartao TaxaPorValor(TDecimal Valor, TDecimal Percentual, TDecimal Taxa);
TTaxaCartao TaxaPorLiquido(TDecimal Valor, TDecimal Percentual, TDecimal Liquido);

// Reconciles the titles, in list order: per title the credit (its value, or its value less the fee for a
// net-posting type) and, for a fee above 0 posted apart, the fee's debit - each movement of type 'BR' on the desk
// with its closed history row - then the title 'BA' with its dates, desk, holder, percent and `doccxmvcod` the
// last movement, and its history row. Refused before anything stands (TRecusaConciliacao): no desk or a desk that
// is no bank ("Informe o Caixa."), an empty list, a desk closed for the day, a fee below 0 or above the value, a fee
// posted apart without the card-fee account; a title no longer open (TRecusaTitulo). Returns the movements' codes
// in the order written.
QList<int> ConciliarCartoes(TDatabase& Banco, const TConciliacaoCartao& Conciliacao,
                            const QList<TTituloConciliacao>& Titulos);

} // namespace tavoren
