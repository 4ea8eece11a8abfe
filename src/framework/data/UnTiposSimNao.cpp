/*
 * Looks the flag up in two lists that run in parallel, true beside "S" and false beside "N".
 */
#include "UnTiposSimNao.h"

#include "UnTipos.h"

namespace tavoren {

QString ConverterBooleanoSN(bool valor)
{
    static const QStringList textos{QStringLiteral("S"), QStringLiteral("N")};
    static const QVariantList valores{true, false};
    return ObterTextoEnumerado(valor, textos, valores);
}

} // namespace tavoren
