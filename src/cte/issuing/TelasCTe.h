#pragma once
// The CT-e library's screens, registered with the screen opener (called by the main window's installation).

namespace tavoren {

void InstalarTelasCTe();

} // namespace tavoren
