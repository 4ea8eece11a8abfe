/*
 * Maps emission types to their one-letter codes through a table built on first use; an unknown
 * text gives 0, an unknown number ''.
 */
#include "UnTiposEmissao.h"

#include "UnTipos.h"

namespace tavoren {

namespace {
const TEnumeracaoTexto& Tipos()
{
    static const TEnumeracaoTexto tipos{{QStringLiteral("P"), QStringLiteral("T")}, {0, 1}};
    return tipos;
}
} // namespace

QString ConverterTipoEmissaoTexto(int tipo) { return Tipos().Texto(tipo); }

int ConverterTextoTipoEmissao(const QString& texto) { return Tipos().Valor(texto); }

} // namespace tavoren
