#pragma once
// Declaration parts the item price formation dialogs share: a row of figures (caption and edits), hidden edits,
// the product, book and last-entry groups, and the entry group (purchase value, entry costs, discount, credits,
// purchase and accounting cost).

#include "framework/widgets/DeclaracaoTela.h"

#include <initializer_list>
#include <vector>

namespace tavoren {

// A figure's row: caption, then its value and percentage edits.
struct TFiguraPreco {
    const char* legenda;
    const char* valor;
    const char* percentual; // "" none
    bool digitavel;         // typed by the user (else read-only, computed)
};

// One row per figure; the percentage first where the group's columns read "%", "R$".
void LinhasFiguras(std::vector<TItem>& t, std::initializer_list<TFiguraPreco> figuras, bool percentualPrimeiro);
void LinhasFiguras(std::vector<TItem>& t, const std::vector<TFiguraPreco>& figuras, bool percentualPrimeiro);

// The sale side's rows every dialog has: STP and the taxes ICMS, PIS and COFINS; the selling expenses
// (commission, the book's freight, commercial, other selling expenses).
const std::vector<TFiguraPreco>& FigurasImpostosVenda();
const std::vector<TFiguraPreco>& FigurasDespesasVenda();
void EditsOcultos(std::vector<TItem>& t, std::initializer_list<const char*> nomes);

// The product, book and last-entry groups.
std::vector<TItem> LinhasCabecalhoPrecoItem();

// The entry group. `antigo`: the older dialog's captions of the switches, "Custo Compra", and no effective ICMS
// credit row nor information button; `creditoIPI` false: no IPI credit row (nor its switch).
std::vector<TItem> LinhasEntradaPrecoItem(bool antigo, bool creditoIPI = true);

// The visible prices of the dialogs that show them over a chosen presentation price: current and future price
// with their markups and margins, PMZ, ideal price with its margin and markup, discount and increase.
// `markupDigitavel`: the ideal markup is typed too.
std::vector<TFiguraPreco> FigurasPrecosApresentacao(bool markupDigitavel);

} // namespace tavoren
