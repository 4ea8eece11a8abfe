#include "UnTiposPedido.h"

#include "UnTipos.h"

namespace tavoren {

namespace {
// '' leads the list so that an empty text, like an unknown one, reads as "DIGITANDO"; the last pair of a repeated
// value wins, so 0 gives "DIGITANDO", not the leading ''.
const TEnumeracaoTexto& Status()
{
    static const TEnumeracaoTexto status{
        {QString(), QStringLiteral("DIGITANDO"), QStringLiteral("APROVADO"), QStringLiteral("BLOQUEADO")},
        {0, 0, 1, 2}};
    return status;
}
} // namespace

QString ConverterTipoPedidoTexto(int status) { return Status().Texto(status); }

int ConverterTextoTipoPedido(const QString& texto) { return Status().Valor(texto); }

} // namespace tavoren
