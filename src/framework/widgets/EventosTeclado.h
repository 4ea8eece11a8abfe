#pragma once
// Key filters of the edits, for OnKeyPress handlers: a refused key becomes no key (Key := QChar()). Backspace is
// 8, Tab 9, Enter 13 and Ctrl+C / Ctrl+V / Ctrl+Z are 3 / 22 / 26, as the keyboard dispatcher hands them over
// (EventosControle.h). The screen key filter that folds accents and upper-cases is ConverterTeclaMaiuscula
// (EventosTela.h).

#include <QChar>
#include <QString>

namespace tavoren {

// Digits, ',', Backspace, Enter.
void FiltrarTeclaNumerica(QChar& Key);
// A to Z, a to z, Backspace, Enter.
void FiltrarTeclaLetra(QChar& Key);
// S, N, s, n, Backspace, Enter; the letter upper-cased when `Maiuscula`.
void FiltrarTeclaSimNao(QChar& Key, bool Maiuscula = true);
// Digits, Backspace, Enter, ',' and '.' (both become the decimal separator ','), '-' when `PermiteNegativo`.
// A second ',' is refused when `Texto` (the edit's current text) already holds one, unless `VariasVirgulas`.
void FiltrarTeclaDecimal(QChar& Key, const QString& Texto, bool PermiteNegativo = false, bool VariasVirgulas = false);
// Code lists and ranges such as 1-5;7;?-10: digits, '-', ';', '?', blank, Backspace, Tab, Enter, Ctrl+C, Ctrl+V
// and Ctrl+Z.
void FiltrarTeclaFaixas(QChar& Key);

} // namespace tavoren
