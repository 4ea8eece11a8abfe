#pragma once
// The search mode of a product code edit, cycled by the button beside it: "Pro." a product code, "Ref." a
// reference, "C.B." a packaging's bar code. The mode the user left is kept for the next screen that reads it.

#include <QString>

namespace tavoren {

// The search column of a mode: "procod", "proref" or "uvecodbar" (any other mode searches by code).
QString ColunaBuscaProduto(const QString& Modo);
// The condition of a mode on `procod` for the typed text bound to `Marcador` (":0"): the code as a whole number,
// the reference, or a packaging of the product carrying the bar code.
QString CondicaoBuscaProduto(const QString& Modo, const QString& Marcador);
// The mode after `Modo`: "Pro." -> "Ref." -> "C.B." -> "Pro."; anything else gives "Pro.".
QString ProximoModoBuscaProduto(const QString& Modo);
// The mode the user last left on an order screen ("Pro." when none), and keeping it for the next one.
QString LerModoBuscaProduto();
void GuardarModoBuscaProduto(const QString& Modo);

} // namespace tavoren
