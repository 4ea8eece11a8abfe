#pragma once
// Enumerations kept in the database as text codes ("S"/"N", "P"/"T", "DIGITANDO"...) while the program works
// with their values. An enumeration is two parallel lists, position by position: its codes and its values;
// the first pair is the fallback for a code nobody knows. The UnTipos... units declare their lists on top of
// these routines.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace tavoren {

// The code paired with `valor` (the last one when a value repeats); '' when none.
QString ObterTextoEnumerado(const QVariant& valor, const QStringList& textos, const QVariantList& valores);
// The value paired with `texto`, compared ignoring case (the last one when a code repeats). `encontrado` says
// whether a code matched; when none did, the result is the first value.
QVariant ObterValorEnumerado(bool& encontrado, const QString& texto, const QStringList& textos,
                             const QVariantList& valores);
// The number paired with `valor` (the last one when a value repeats); -1 when none.
int ObterNumeroEnumerado(const QVariant& valor, const QList<int>& numeros, const QVariantList& valores);
// As ObterValorEnumerado, keyed by number.
QVariant ObterValorEnumeradoNumero(bool& encontrado, int numero, const QList<int>& numeros,
                                   const QVariantList& valores);

// One enumeration's two lists, so a UnTipos... unit declares its codes once and converts both ways in a line.
struct TEnumeracaoTexto {
    QStringList textos;
    QVariantList valores;

    QString Texto(const QVariant& valor) const { return ObterTextoEnumerado(valor, textos, valores); }
    int Valor(const QString& texto) const
    {
        bool encontrado = false;
        return ObterValorEnumerado(encontrado, texto, textos, valores).toInt();
    }
};

} // namespace tavoren
