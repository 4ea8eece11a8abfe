#pragma once
// The retail cash desk's receipt of counter invoices: the open installments of the invoices the cashier marked are
// paid by the titles the cashier prepared, in one transaction. The installments are locked in key order and must
// still be open ('A'), so of two desks receiving one invoice the second is refused; the titles must cover them
// exactly, less a discount of at most R$ 0,99, which the last title carries as its write-off discount (docdescb, its
// value raised by it) so that the titles are worth what the installments were. Every title pays every installment
// (cde); a title of a type that cancels is born "EX", one that settles "BA" with its payment and settlement dates,
// posting its money (value less discount) to the desk when the type posts to it. Titles, movements and the
// installments' status are stamped with the server's time of the save, and a desk closed on that day refuses it.

#include "framework/data/Decimal.h"

#include <QList>
#include <QString>
#include <QVariantHash>

#include <stdexcept>

namespace tavoren {

class TDatabase;
struct TParcelaTitulo;

struct TRecebimentoVarejo {
    int Empresa = 0;  // the titles' and movements' company
    int Caixa = 0;    // the desk of the movements (doc_cx_ef of every title)
    int Usuario = 0;
    TDecimal Desconto;
    // The installments paid, as the cashier's list read them.
    QList<TParcelaTitulo> Parcelas;
    // The doc columns of each title as prepared (docv, doctccod, docdvenc, docnum, bank data and what the
    // installment lent it); docempparcod, doccod, docsta and the dates of the save are the service's.
    QList<QVariantHash> Titulos;
};

// A receipt refused before anything is written: an installment no longer open, titles that do not cover the
// installments, a discount above R$ 0,99.
class TRecusaRecebimento : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Receives the installments on `Banco` (joining a transaction it already runs); the titles' codes in order.
QList<int> ReceberParcelasVarejo(TDatabase& Banco, const TRecebimentoVarejo& Recebimento);

// The highest discount the desk takes.
inline constexpr TDecimal kDescontoMaximoVarejo = TDecimal::DeDecimilesimos(9900);

} // namespace tavoren
