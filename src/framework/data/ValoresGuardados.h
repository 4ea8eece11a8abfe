#pragma once
// The values some fields of a record had when it was loaded, to tell whether a save changed any of them (a
// register's log of changes to its management data).
//
//     TValoresGuardados Gestao{{"<column>", "<column>"}};
//     Gestao.Guardar(Query);            // after the record is loaded
//     if (Gestao.Alterados(Query)) ...  // at the save

#include <QStringList>
#include <QVariantList>

namespace tavoren {

class TDataSet;

class TValoresGuardados {
public:
    explicit TValoresGuardados(QStringList campos) : m_campos(std::move(campos)) {}

    // The fields' values of the current record (an empty or closed dataset: every value empty).
    void Guardar(const TDataSet& ds);
    // True when a field's value differs from the one kept: numbers as numbers, everything else as its text.
    bool Alterados(const TDataSet& ds) const;

private:
    QStringList m_campos;
    QVariantList m_valores;
};

} // namespace tavoren
