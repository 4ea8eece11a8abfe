#pragma once
// The routines of the text and query libraries that work on edits and combo boxes or warn the user: a date typed
// in a masked edit, a code among a combo box's items, the cash desk typed in an edit and the user's own.

#include "framework/data/Decimal.h"

#include <QDateTime>
#include <QString>

#include <optional>

class QComboBox;
class QLineEdit;

namespace tavoren {

// DataTextoValida (EventosTexto.h), warning "A data está incorreta." when the date is refused.
bool ValidarData(const QString& texto);

// The amount typed in an edit (a filter's): left empty when nothing is typed. False, after the warning
// "'<text>' não é um valor válido." and with the edit focused, when the text is no amount.
bool LerValorDigitado(QLineEdit* Edit, std::optional<TDecimal>& Valor);

// Index of the first item of the combo whose code part is `codigo`; -1 when none.
int LocalizarCodigoCombo(const QComboBox* combo, const QString& codigo);

// ConferirDataCaixa (EventosConsulta.h) with the code typed in `Edit`, warning through the message box instead of
// throwing; false when refused (the edit is focused when the code is missing and it can take focus).
bool ValidarDataCaixa(QLineEdit* Edit, const QDateTime& Data);
// Fills the two edits with the logged-in employee's cash desk code and description; nothing without one.
void PreencherCaixaUsuario(QLineEdit* EditCodigo, QLineEdit* EditDescricao);

} // namespace tavoren
