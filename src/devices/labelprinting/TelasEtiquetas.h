#pragma once

namespace tavoren {

// Registers the label screens with the screen opener: the label layouts, the product label print, the sheets of
// labels and the labels of a food-basket proposal.
void InstalarTelasEtiquetas();

} // namespace tavoren
