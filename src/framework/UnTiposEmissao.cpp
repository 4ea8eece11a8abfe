/*
 * Converts an emission type between number and letter, 0 with P and 1 with T, through two lists
 * paired by position.
 */
#include "UnTiposEmissao.h"

#include "UnTipos.h"

namespace tavoren {

namespace {

const QStringList& Textos()
{
    static const QStringList textos{QStringLiteral("P"), QStringLiteral("T")};
    return textos;
}

// Must keep the length and order of Textos().
const QVariantList& Valores()
{
    static const QVariantList valores{0, 1};
    return valores;
}

} // namespace

QString ConverterTipoEmissaoTexto(int tipo)
{
    return ObterTextoEnumerado(tipo, Textos(), Valores());
}

int ConverterTextoTipoEmissao(const QString& texto)
{
    bool encontrado = false;
    return ObterValorEnumerado(encontrado, texto, Textos(), Valores()).toInt();
}

} // namespace tavoren
