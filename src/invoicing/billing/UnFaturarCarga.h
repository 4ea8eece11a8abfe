#pragma once
// The client-side invoicing: the workstation turns orders into invoices itself, inside one transaction of its own on
// dbkuo. The orders' lines become invoice items grouped per order and terms (at most 990 items an invoice), each
// item taxed by the database's tax rules, batches drawn from the product's batches (earliest expiry first, the
// batch rows locked), each invoice numbered under the lock of the number table and posted by the same database
// postings as the database's invoicing (stock, batches, receivable and titles, the order "FT"). A load's orders
// are invoiced all at once and the load recorded as invoiced. See docs/loadinvoicing.md.

#include "UnDadosFaturamento.h"

#include <QList>
#include <QStringList>
#include <QString>

#include <functional>

namespace tavoren {

// Progress of a run: after each order invoiced, the orders done, their total and a line for the log.
using TProgressoFaturamento = std::function<void(int Feitos, int Total, const QString& Texto)>;

// Invoices the orders of load `Carga` (above 0) or, without a load, the orders `Pedidos` of company `Empresa` that
// are approved, separating or finalised ("AA", "MP", "FN"). `Dados` gives the carrier, vehicle and driver of every
// invoice, the bank-slip type and, with an empty `Origem`, the dates and freight type (and a load's carrier and
// freight type); a non-empty origin ("balcao_pv", "balcao_ecf") dates the invoices by the server's clock and leaves
// the load's status alone. False only when an error ended the run (everything rolled back, the message shown);
// true otherwise, also for a load no longer available (its message shown, nothing written). `Mensagem` shows
// "Faturamento realizado." on success. Must not run inside another transaction of dbkuo.
bool FaturarCarga(int Carga, int Empresa, const QList<int>& Pedidos, const TDadosFaturamento& Dados,
                  const QString& Origem, bool Mensagem, const TProgressoFaturamento& Progresso = {});

// The automatic packaging conversion before the invoicing, when the company's conf_conversao_de_emb_auto is "S":
// the loaded lines of the orders `Pedidos` of company `Empresa` whose packaging names a conversion packaging move
// to it, the former packaging, quantities and prices kept in the lines' pvi_orig_ columns. Joins the caller's
// transaction.
void ConverterEmbalagemAutomatica(const QStringList& Pedidos, int Empresa);

} // namespace tavoren
