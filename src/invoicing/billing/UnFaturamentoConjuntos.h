#pragma once
// Invoicing through the sales data module's invoice data sets (TDMVen's QueryNF, QueryNFI, QueryNFILote): each
// order's invoice filled on the workstation - its header and items as the database's invoicing writes them
// (f_nota_pedido_cabecalho, f_nota_pedido_itens), the invoicing context set from the order - and posted, the data
// sets' handlers carrying out the postings every invoicing path shares. A run takes the numbering's lock first, then
// the orders, their clients and the stock rows, before any stock row is written. See docs/loadinvoicing.md.

#include "UnDadosFaturamento.h"
#include "UnFaturamentoBanco.h"

#include <QList>

namespace tavoren {

// One order of company `Empresa` invoiced through the data sets on dbkuo, inside the caller's transaction (which has
// taken the locks of a run): one invoice per 990 loaded lines, each numbered by its operation. The first invoice, or
// a code of 0 with the refusals of the order (f_validar_faturamento). An error of a posting raises.
TNotaFaturada FaturarPedidoConjuntos(int Empresa, int Pedido, const TArgumentosFaturamento& Argumentos);

// A run in a transaction of its own on dbkuo: the orders of load `Carga` (above 0) in "AA", "MP", "MT" or "FN",
// or else the orders `Pedidos`, each through FaturarPedidoConjuntos with the user, the server's clock and `Dados`;
// the load recorded as invoiced once all its orders are; the reservations recomputed. A refused order or an error
// rolls the whole run back, told "Problema no faturamento! Contate o suporte técnico." and the reason: false.
// `Mensagem` says "Faturamento realizado." on success.
bool FaturarConjuntos(int Carga, int Empresa, const QList<int>& Pedidos, const TDadosFaturamento& Dados,
                      bool Mensagem);

} // namespace tavoren
