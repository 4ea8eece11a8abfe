#pragma once
// What the older report screens read from their filter edits before a statement is built: a code or a number as
// typed, refused with a warning naming the filter when it is not one, so nothing typed ever reaches the text of a
// statement (the values are bound).

#include <QString>

class QLineEdit;

namespace tavoren {

// The whole number in the edit (0 when it is empty). False, after the warning, when it is not one.
bool LerCodigoRelatorio(const QLineEdit* Edit, const QString& Filtro, int& Codigo);
// A number as the clerk types it ("10", "10,5"; 0 when empty). False, after the warning, when it is not one.
bool LerNumeroRelatorio(const QString& Texto, const QString& Filtro, double& Numero);

} // namespace tavoren
