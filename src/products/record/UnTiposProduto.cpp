/*
 * Converts the two product enumerations to and from their text code and their number. The
 * conversions hand parallel lists to shared helpers, where one position links code, number and
 * enum value: "A", 1 and tfAlternativo all sit at index 1.
 */
#include "UnTiposProduto.h"

#include "framework/data/UnTipos.h"

namespace tavoren {

namespace {

// Reordering or extending one list means doing the same to the other lists here.
const QStringList kCodigos{QStringLiteral("P"), QStringLiteral("A")};
const QList<int> kNumeros{0, 1};

const QVariantList& ValoresEmbalagem()
{
    static const QVariantList v{int(TTipoEmbalagem::tePrincipal), int(TTipoEmbalagem::teAlternativa)};
    return v;
}

const QVariantList& ValoresFPE()
{
    static const QVariantList v{int(TTipoFPE::tfPrincipal), int(TTipoFPE::tfAlternativo)};
    return v;
}

} // namespace

QString TipoEmbalagemParaTexto(TTipoEmbalagem tipo)
{
    return ObterTextoEnumerado(int(tipo), kCodigos, ValoresEmbalagem());
}

QString DescricaoTipoEmbalagem(const QString& codigo)
{
    return codigo == QLatin1String("P") ? QStringLiteral("Principal") : QStringLiteral("Alternativa");
}

QString TipoFPEParaTexto(TTipoFPE tipo) { return ObterTextoEnumerado(int(tipo), kCodigos, ValoresFPE()); }

TTipoFPE TextoParaTipoFPE(const QString& codigo)
{
    // The flag is dropped, so a failed lookup has to convert to 0, which is tfPrincipal.
    bool encontrado = false;
    return TTipoFPE(ObterValorEnumerado(encontrado, codigo, kCodigos, ValoresFPE()).toInt());
}

int TipoFPEParaNumero(TTipoFPE tipo) { return ObterNumeroEnumerado(int(tipo), kNumeros, ValoresFPE()); }

TTipoFPE NumeroParaTipoFPE(int numero)
{
    bool encontrado = false;
    return TTipoFPE(ObterValorEnumeradoNumero(encontrado, numero, kNumeros, ValoresFPE()).toInt());
}

} // namespace tavoren
