/*
 * Turns a text into a cash desk kind, ignoring case and outer spaces; empty or unknown text counts
 * as Caixa.
 */
#include "UnTiposCaixa.h"

namespace tavoren {

TTipoCaixa ObterTipoCaixa(const QString& Texto)
{
    const QString t = Texto.trimmed();
    if (t.compare(QLatin1String("BANCO"), Qt::CaseInsensitive) == 0)
        return TTipoCaixa::Banco;
    if (t.compare(QLatin1String("TRANSITORIO"), Qt::CaseInsensitive) == 0)
        return TTipoCaixa::Transitorio;
    return TTipoCaixa::Caixa;
}

} // namespace tavoren
