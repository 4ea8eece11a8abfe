#include "UnTiposPedido.h"

#include "UnTipos.h"

namespace tavoren {

namespace {

// '' leads the list so that an empty text, like an unknown one, reads as "DIGITANDO".
const QStringList& Textos()
{
    static const QStringList textos{QString(), QStringLiteral("DIGITANDO"), QStringLiteral("APROVADO"),
                                    QStringLiteral("BLOQUEADO")};
    return textos;
}

const QVariantList& Valores()
{
    static const QVariantList valores{0, 0, 1, 2};
    return valores;
}

} // namespace

QString ConverterTipoPedidoTexto(int status)
{
    // The last pair of a repeated value wins, so 0 gives "DIGITANDO", not the leading ''.
    return ObterTextoEnumerado(status, Textos(), Valores());
}

int ConverterTextoTipoPedido(const QString& texto)
{
    bool encontrado = false;
    return ObterValorEnumerado(encontrado, texto, Textos(), Valores()).toInt();
}

} // namespace tavoren
