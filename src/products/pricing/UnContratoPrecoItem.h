#pragma once
// What the pricing screen hands an item price formation dialog and takes back: the dialog is filled from the
// screen's row (product, book, stock, price, tax group and company columns), recalculated as it opens, and, only
// when it comes back Confirmado, its figures are written into the row, which the screen saves later.

namespace tavoren {

class TDataSet;
class TFormPrecoItemBase;

// Fills the dialog from the row, runs CarregarUltimaEntrada, RecalcularPares and Calcular, and sets simulation
// (OK disabled) when the screen cannot save.
void PreencherPrecoItem(TFormPrecoItemBase& dialogo, const TDataSet& linha, bool simulacao);

// Writes the dialog's figures into the row (put in edit) when it was accepted. False, leaving the row alone, when
// it was not accepted or the row's product has no taxation (tem_trib 'N').
bool AplicarPrecoItem(const TFormPrecoItemBase& dialogo, TDataSet& linha);

// The whole round: filled, shown modally, and when accepted written into the row and posted; an accepted dialog on
// a row without taxation changes nothing and says why (a warning). True when the row was written.
bool ExecutarPrecoItem(TFormPrecoItemBase& dialogo, TDataSet& linha, bool simulacao);

} // namespace tavoren
