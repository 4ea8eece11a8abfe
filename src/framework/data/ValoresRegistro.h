#pragma once
// The user's stored values: the program's settings of the user (organisation and application "Tavoren").

#include <QString>

namespace tavoren {

// '' when the value does not exist.
QString LerValorRegistro(const QString& nome);
void GravarValorRegistro(const QString& nome, const QString& valor);

} // namespace tavoren
