#pragma once
// The reversal of an outgoing invoice's cancellation: the invoice valid again ('SA', with its status row), its order
// back to invoiced, each item's base quantity out of the stock again (and its batches out of theirs) through the
// stock functions, and the cancellation of its receivable reversed through the entry's data module (TDMCPR).
//
// One transaction on the connection it is handed (the caller's, or one of its own), the rows taken in the house's
// lock order: the invoice, its order, the stock rows of its products, then the titles. Every check is made again
// under those locks, so of two stations restoring one invoice the second waits and is then refused; nothing of a
// refused or failed reversal stays written. See docs/cancellation.md.

#include <QString>

namespace tavoren {

class TDatabase;

struct TEstornoCancelamentoNF {
    int Nota = 0;     // nfcod
    int Empresa = 0;  // the logged-in company: the stock moved is its own
    int Usuario = 0;
    QString Rotina;   // the screen's title, written into every stock movement
};

// The order status an invoice's order takes back: the invoice is valid again, so the order is invoiced ("FT").
// An approved order ("AA") would reserve its goods once more and could be invoiced a second time.
QString StatusPedidoEstornoCancelamento();

// The refusals, in order, each a std::runtime_error with the text the user reads: an invoice that is not (or no
// longer) cancelled; one whose NF-e holds a cancellation, disablement or denial protocol (that number is dead); an
// order invoiced again by another valid invoice ("O pedido: <order> já está faturado na nota: <nfcod>"); the first
// item whose product's free stock does not cover the base quantities of the invoice's items of that product so far
// ("O produto: ... não possui quantidade em estoque para estornar esse cancelamento."). Read on `Banco`, under the
// caller's locks when it holds them.
void ValidarEstornoCancelamentoNF(TDatabase& Banco, int Nota, int Empresa);

// The reversal, checked again under its locks. The receivable is reversed on the program's connection (TDMCPR):
// `Banco` must be it for an invoice that has one (std::logic_error otherwise, before anything is written).
void EstornarCancelamentoNF(TDatabase& Banco, const TEstornoCancelamentoNF& Estorno);

} // namespace tavoren
