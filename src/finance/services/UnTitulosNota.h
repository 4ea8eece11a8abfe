#pragma once
// The titles of an invoice's receivable laid down at once, for a company that finalises its sales automatically
// (conf.confefetivarauto 'S'): one title a open installment, each linked to it, the installment then finalised
// ('E'). Every invoicing path (the database's, the workstation's and the invoice data sets) posts its invoices'
// receivables and then calls this, so their titles are the same.

#include <QList>

namespace tavoren {

class TDatabase;

// The titles of the open installments of the receivables of `Notas` (nfcod), when the company of each invoice
// finalises automatically; by `Usuario`, inside `Banco`'s running transaction. The number of titles laid down.
int LancarTitulosNotas(TDatabase& Banco, const QList<int>& Notas, int Usuario);

} // namespace tavoren
