/*
 * Converts between an enumeration's values and their codes or numbers by linear search over two
 * parallel lists. The four routines share one scheme: search from the end, stop at the first
 * match.
 */
#include "UnTipos.h"

namespace tavoren {

QString ObterTextoEnumerado(const QVariant& valor, const QStringList& textos, const QVariantList& valores)
{
    // Entries of the longer list that have no partner are ignored, so the index is valid in both.
    const qsizetype n = qMin(textos.size(), valores.size());
    // Backwards, so with the codes A, B paired to the values 1, 1, the value 1 gives B.
    for (qsizetype i = n - 1; i >= 0; --i)
        if (valores[i] == valor)
            return textos[i];
    return QString();
}

QVariant ObterValorEnumerado(bool& encontrado, const QString& texto, const QStringList& textos,
                             const QVariantList& valores)
{
    const qsizetype n = qMin(textos.size(), valores.size());
    for (qsizetype i = n - 1; i >= 0; --i) {
        if (textos[i].compare(texto, Qt::CaseInsensitive) == 0) {
            encontrado = true;
            return valores[i];
        }
    }
    // Set on this path too, so the caller's earlier value never survives. Empty lists have no
    // first value and give -1.
    encontrado = false;
    return valores.isEmpty() ? QVariant(-1) : valores.first();
}

int ObterNumeroEnumerado(const QVariant& valor, const QList<int>& numeros, const QVariantList& valores)
{
    const qsizetype n = qMin(numeros.size(), valores.size());
    for (qsizetype i = n - 1; i >= 0; --i)
        if (valores[i] == valor)
            return numeros[i];
    return -1;
}

QVariant ObterValorEnumeradoNumero(bool& encontrado, int numero, const QList<int>& numeros,
                                   const QVariantList& valores)
{
    const qsizetype n = qMin(numeros.size(), valores.size());
    for (qsizetype i = n - 1; i >= 0; --i) {
        if (numeros[i] == numero) {
            encontrado = true;
            return valores[i];
        }
    }
    encontrado = false;
    return valores.isEmpty() ? QVariant(-1) : valores.first();
}

} // namespace tavoren
