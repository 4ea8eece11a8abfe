#pragma once
// What the stock maintenance screens share: the product search by a column's title and the help context of the
// receipt and damaged goods screens.

namespace tavoren {

class TDBGrid;

// A click on a data column's title asks ("Busca de Produto") the start of a value and goes to the first product whose
// column starts with it; "Produto não encontrado." when none does.
void PermitirBuscaProduto(TDBGrid* Grade);

// The receipt and damaged goods' help context ("Ajuda" and F1).
inline constexpr int kAjudaRecebimento = 56;

} // namespace tavoren
