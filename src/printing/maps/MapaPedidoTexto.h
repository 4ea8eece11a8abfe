#pragma once
// The print manager's separation maps per order ("MAPA_SEP_PED", keys "tv_mapa_sep_ped_lay02" to "lay04"), written
// to "MapPedido.txt" for "<Arquivo>":
// - lay02: a block per order (header, its items one a line, its attended value and observation at the foot of the
//   page), a form feed after each order;
// - lay03: the same per order as the delivery and separation manifest "ROMANEIO DE ENTREGA E SEPARAÇÃO", with the
//   items' values and a receipt, signature and stamp block where the items end;
// - lay04: one list of every item line of the orders due today or earlier (not summed, with a column to fill in by
//   hand), then a short block per order.
// The orders are the loads' of the load filter (P_CARCOD, P_EMP) or else the order filter's (P_PVCOD), always of
// the logged-in company. Each asks for the printer first (Cancel: nothing); a failure of the output or a query
// passes to the caller once the output is closed. They only read the database. See docs/maps.md.

#include "printing/manager/FiltroImpressao.h"

namespace tavoren {

void ImprimirMapaPedidoLay02(const TFiltroImpressao& Cargas, const TFiltroImpressao& Pedidos);
void ImprimirMapaPedidoLay03(const TFiltroImpressao& Cargas, const TFiltroImpressao& Pedidos);
void ImprimirMapaPedidoLay04(const TFiltroImpressao& Cargas, const TFiltroImpressao& Pedidos);

} // namespace tavoren
