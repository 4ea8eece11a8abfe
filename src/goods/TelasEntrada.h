#pragma once
// The goods entry screens, registered with the screen opener (called by the main window's installation).

namespace tavoren {

void InstalarTelasEntrada();

} // namespace tavoren
