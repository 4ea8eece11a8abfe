#pragma once
// The print manager's native layouts of invoices and loads: the invoice drafts of "RASCUNHO_NF", the sales order of
// "PEDIDO_VENDA" and the delivery manifest of "ROMANEIO". Each takes the manager's filter (FiltroImpressao.h), maps its names to its own columns and
// binds the numbers; a name it does not take throws EFiltroImpressao before anything is asked. Only reads the
// database. See docs/reports.md.

#include "printing/manager/FiltroImpressao.h"
#include "printing/manifests/EventosImpressaoPedido.h"

#include <QString>
#include <QVariantList>

namespace tavoren {

// The drafts' selection: one row per issued invoice of the logged-in company (the draft layouts' columns, the
// filter's P_CARCOD, P_NFCOD, P_PVCOD and P_STA — 2 for an operation of status "GC" or "C", else 1 — and the order's
// pvnomecliente and pvecfcpf), restricted by the filter. `Valores` gets the markers' values in their order.
QString MontarSQLRascunhoNF(const TFiltroImpressao& Filtro, QVariantList& Valores);

// The "RASCUNHO_NF" dispatcher: asks for the printer (Cancel: nothing), says "Não existe nada a ser impresso." when
// the filter selects no invoice, and prints the drafts by load, party and number in the layout of `Chave`
// ("lay0001", "lay0002", "LAY_RASCUNHO_TEMBRAVI", "LAY_RASCUNHO_MURKO", "LAY_RASCUNHO_QUENTARO", "lay0003",
// "LAY_RASCUNHO_SOLMIRET", "LAY_RASCUNHO_DARNUPEL"; keys compared exactly). Any other key:
// "Layout: <key> não configurado no sistema." (warning).
void ImprimirRascunhoNF(const QString& Chave, const TFiltroImpressao& Filtro);

// The "PEDIDO_VENDA" layouts: ImprimirPedidoVenda (printing/manifests/EventosImpressaoPedido.h).

// The "ROMANEIO" layout: the delivery manifest "Romaneio de entrega" of the loads of P_CARCOD with its blocks per
// locality and client (ImprimirRomaneioEntrega), after the printer choice (Cancel: nothing).
void ImprimirRomaneioCarregamento(const TFiltroImpressao& Filtro);

} // namespace tavoren
