#pragma once
// The register screens of this library, made known to the screen opener by class name (the dispatcher's keys
// reach them through the catalogue), and the search declarations of their columns. Called once at start-up,
// before the main window opens any screen.

namespace tavoren {

void InstalarTelasCadastros();

} // namespace tavoren
