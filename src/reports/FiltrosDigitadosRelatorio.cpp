/*
 * Turns typed filter text into an int or a double under one contract: blank text succeeds with 0,
 * and unreadable text warns and returns false with the output already reset to 0.
 */
#include "FiltrosDigitadosRelatorio.h"

#include "framework/data/FormatoNumero.h"
#include "framework/widgets/EventosMensagem.h"

#include <QLineEdit>

namespace tavoren {

namespace {

// Returns false whatever it gets, so a reader can warn and fail in one statement.
bool recusar(const QString& Filtro, const QString& Texto)
{
    MostrarMensagem(QStringLiteral("\"%1\": %2 não é um número.").arg(Filtro, Texto), tmAdvertencia);
    return false;
}

} // namespace

bool LerCodigoRelatorio(const QLineEdit* Edit, const QString& Filtro, int& Codigo)
{
    // A null edit counts as blank: 0 and success.
    const QString t = Edit ? Edit->text().trimmed() : QString();
    Codigo = 0;
    if (t.isEmpty())
        return true;
    bool ok = false;
    const int v = t.toInt(&ok);
    if (!ok)
        return recusar(Filtro, t);
    Codigo = v;
    return true;
}

bool LerNumeroRelatorio(const QString& Texto, const QString& Filtro, double& Numero)
{
    const QString t = Texto.trimmed();
    Numero = 0;
    if (t.isEmpty())
        return true;
    double v = 0;
    if (!TryStrToFloat(t, v))
        return recusar(Filtro, t);
    Numero = v;
    return true;
}

} // namespace tavoren
