#pragma once
// The loads, expedition and fleet library's screens, registered with the screen opener (called by the main window's
// installation).

namespace tavoren {

void InstalarTelasLogistica();

} // namespace tavoren
