#pragma once
// The print manager's "PEDIDO_VENDA" layouts: one sales order as matrix text, 135 columns, its header (dates,
// representative, plan, collection type, operation, client, locality, city, the order's observation), its items with
// the quantities ordered and attended and their values, and the totals ordered and attended. Pages of 36 counted
// lines, the header counting 8: the 29th item of a page opens a new one (a form feed and a line end, to a printer
// only) under the whole header again. "<Arquivo>" writes "Pedido.txt" on the desktop without control bytes and opens
// it. Only reads; database and output errors pass to the print manager. See docs/printing.md.

#include "printing/manager/FiltroImpressao.h"

#include <QString>

namespace tavoren {

// "lay0002": the layout with the product's reference column; any other key (empty too) the plain one.
void ImprimirPedidoVenda(const QString& Chave, const TFiltroImpressao& Filtro);
void ImprimirPedidoVendaPadrao(const TFiltroImpressao& Filtro);
void ImprimirPedidoVendaLay0002(const TFiltroImpressao& Filtro);

} // namespace tavoren
