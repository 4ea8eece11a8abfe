#pragma once
// The screens of the products and pricing library, made known to the screen opener by class name (the
// dispatcher's keys reach them through the catalogue). Called once at start-up, before the main window opens any
// screen.

namespace tavoren {

void InstalarTelasProdutos();

} // namespace tavoren
