/*
 * Maps purchase type numbers to their text codes: freight and payable types go through
 * function-local tables, built on first use, that pair each text with the number at the same
 * position, while issuer types go through the shared converters.
 */
#include "UnTiposCompra.h"

#include "framework/data/UnTipos.h"
#include "framework/data/UnTiposEmissao.h"

namespace tavoren {

namespace {

const TEnumeracaoTexto& TiposFrete()
{
    static const TEnumeracaoTexto e{{QStringLiteral("C"), QStringLiteral("F")}, {0, 1}};
    return e;
}

const TEnumeracaoTexto& TiposContaAPagar()
{
    static const TEnumeracaoTexto e{{QStringLiteral("CPF"), QStringLiteral("CPO")}, {0, 1}};
    return e;
}

} // namespace

QString TipoFreteParaTexto(int Tipo)
{
    return TiposFrete().Texto(Tipo);
}

QString TipoEmissaoParaTexto(int Tipo)
{
    return ConverterTipoEmissaoTexto(Tipo);
}

QString TipoContaAPagarParaTexto(int Tipo)
{
    return TiposContaAPagar().Texto(Tipo);
}

int TextoParaTipoEmissao(const QString& Texto)
{
    return ConverterTextoTipoEmissao(Texto);
}

} // namespace tavoren
