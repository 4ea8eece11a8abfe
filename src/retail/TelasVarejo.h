#pragma once
// The retail library's screens, registered with the screen opener (called by the main window's installation).

namespace tavoren {

void InstalarTelasVarejo();

} // namespace tavoren
