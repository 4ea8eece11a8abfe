/*
 * Stores the values through QSettings; both functions open it under the same names, so what one
 * writes the other finds.
 */
#include "ValoresRegistro.h"

#include <QSettings>

namespace tavoren {

QString LerValorRegistro(const QString& nome)
{
    const QSettings valores(QStringLiteral("Tavoren"), QStringLiteral("Tavoren"));
    return valores.value(nome).toString();
}

void GravarValorRegistro(const QString& nome, const QString& valor)
{
    QSettings valores(QStringLiteral("Tavoren"), QStringLiteral("Tavoren"));
    valores.setValue(nome, valor);
}

} // namespace tavoren
