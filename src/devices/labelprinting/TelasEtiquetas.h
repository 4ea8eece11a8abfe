#pragma once

namespace tavoren {

// Registers the label screens with the screen opener: the label layouts, the product label print and the sheets of
// labels.
void InstalarTelasEtiquetas();

} // namespace tavoren
