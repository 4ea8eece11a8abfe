/*
 * Turns the request kind into its stored letter through a static table indexed by enum value.
 */
#include "UnTiposAutorizacaoDesconto.h"

#include "framework/data/UnTipos.h"

namespace tavoren {

QString ConverterTipoAutorizacaoDescontoTexto(TTipoAutorizacaoDesconto Tipo)
{
    static const TEnumeracaoTexto tipos{{QStringLiteral("P"), QStringLiteral("I")}, {0, 1}};
    return tipos.Texto(int(Tipo));
}

} // namespace tavoren
