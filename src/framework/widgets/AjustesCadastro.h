#pragma once
// Key filters of edits, for their declarations: Campo(...).Ajuste(SoDigitos).

#include "CompCtrl.h"

namespace tavoren {

// Digits (and ',', Backspace, Enter).
inline void SoDigitos(QWidget* w) { TCompCtrl::Create(w)->FiltrarNumerico(); }
// Letters A-Z only.
inline void SoLetras(QWidget* w) { TCompCtrl::Create(w)->FiltrarLetra(); }
// Digits and one decimal separator.
inline void SoDecimal(QWidget* w) { TCompCtrl::Create(w)->FiltrarDecimal(); }

} // namespace tavoren
