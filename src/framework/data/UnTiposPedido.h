#pragma once
// The order status text (column pvsit): 0 "DIGITANDO", 1 "APROVADO", 2 "BLOQUEADO".

#include <QString>

namespace tavoren {

// 0 "DIGITANDO", 1 "APROVADO", 2 "BLOQUEADO"; '' for any other number.
QString ConverterTipoPedidoTexto(int status);
// The reverse, ignoring case; an empty or unknown text gives 0.
int ConverterTextoTipoPedido(const QString& texto);

} // namespace tavoren
