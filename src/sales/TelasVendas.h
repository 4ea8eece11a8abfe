#pragma once
// The sales library's screens and its data module, registered with the screen opener and the start-up's module
// list (called by the main window's installation).

namespace tavoren {

void InstalarTelasVendas();

} // namespace tavoren
