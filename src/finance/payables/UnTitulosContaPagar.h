#pragma once
// The titles of payable installments: an installment's title ('LA' with its history row and link, the entry's
// apportionment pointed at it, f_tratar_cpr called with it), and the approval of a pending installment, which
// creates that title once however many workstations approve it.

#include <QDate>

namespace tavoren {

class TDatabase;

// Creates the title of installment (company, entry, installment) on `Banco`'s running transaction: values from
// the entry and the installment as stored, the due date `Vencimento` (invalid: the installment's own); its 'LA'
// history row dated the entry's launch, its link `cde`, every apportionment row of the entry pointed at it, then
// f_tratar_cpr with its code. Returns the title's code.
int GerarTituloParcelaPagar(TDatabase& Banco, int Empresa, int Conta, int Parcela, QDate Vencimento, int Usuario);

// Approves one pending installment in a transaction of its own (or the caller's): its status moves from 'P' to
// 'E' by its key and, only when that row changed, its title is created (GerarTituloParcelaPagar); the entry becomes
// 'A' once none of its installments is 'P'. False, with nothing written, when the installment was no longer 'P'
// (another workstation approved it). Any failure leaves nothing of it written and passes on.
bool AprovarParcelaPagar(TDatabase& Banco, int Empresa, int Conta, int Parcela, QDate Vencimento, int Usuario);

} // namespace tavoren
