#pragma once

namespace tavoren {

// Registers the freight bill screens with the screen opener.
void InstalarTelasCFrete();

} // namespace tavoren
