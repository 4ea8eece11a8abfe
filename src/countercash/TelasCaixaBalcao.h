#pragma once
// The counter cash desk's screens, registered with the screen opener (called by the main window's installation).

namespace tavoren {

void InstalarTelasCaixaBalcao();

} // namespace tavoren
