/*
 * Keeps a snapshot of the chosen fields and compares the record with it later. Valor reads both
 * sides, so they have the same form, and they are matched by position in m_campos.
 */
#include "ValoresGuardados.h"

#include "DataSet.h"

#include <QtGlobal>

namespace tavoren {

namespace {

// A field's value as the comparison takes it: a number, or its text (NULL: 0 or '').
QVariant Valor(const TDataSet& ds, const QString& campo)
{
    const bool vazio = !ds.Active() || ds.IsEmpty();
    const TField& f = ds[campo];
    if (f.IsNumeric())
        return vazio ? 0.0 : f.AsFloat();
    return vazio ? QString() : f.AsString();
}

} // namespace

void TValoresGuardados::Guardar(const TDataSet& ds)
{
    m_valores.clear();
    for (const QString& c : m_campos)
        m_valores << Valor(ds, c);
}

bool TValoresGuardados::Alterados(const TDataSet& ds) const
{
    for (int i = 0; i < m_campos.size(); ++i) {
        const QVariant atual = Valor(ds, m_campos[i]), guardado = m_valores.value(i);
        // The 1 + is there because qFuzzyCompare is relative and would not match 0 with a tiny
        // rounding difference.
        if (atual.typeId() == QMetaType::Double ? !qFuzzyCompare(1 + atual.toDouble(), 1 + guardado.toDouble())
                                                : atual != guardado)
            return true;
    }
    return false;
}

} // namespace tavoren
