/*
 * Builds conditions that begin with " and ", so they fit only after an existing where clause; the
 * column goes into the text as given, and the values of each piece are numbered from :0.
 */
#include "FiltrosVales.h"

namespace tavoren::FiltroVale {

TTrechoSQL Dias(const char* Coluna, const QDate& De, const QDate& Ate)
{
    return TTrechoSQL(QStringLiteral(" and cast(%1 as date) between :0 and :1").arg(QLatin1String(Coluna)), {De, Ate});
}

TTrechoSQL Codigo(const char* Coluna, const QString& Texto)
{
    const QString t = Texto.trimmed();
    if (t.isEmpty())
        return {};
    return TTrechoSQL(QStringLiteral(" and %1 = :0").arg(QLatin1String(Coluna)), {t.toInt()});
}

TTrechoSQL Contem(const char* Expressao, const QString& Texto)
{
    const QString t = Texto.trimmed();
    if (t.isEmpty())
        return {};
    // Typing 12 binds %12%, which also finds 3120.
    return TTrechoSQL(QStringLiteral(" and %1 like :0").arg(QLatin1String(Expressao)),
                      {QLatin1Char('%') + t + QLatin1Char('%')});
}

} // namespace tavoren::FiltroVale
