#pragma once
// What the cheque and protest lists share: the code of a filter edit and the columns of the current row the clerk
// changed since the list was read (what their services write, and nothing else).

#include <QList>
#include <QString>
#include <QVariant>

#include <initializer_list>
#include <utility>

class QLineEdit;

namespace tavoren {

class TDataSet;

// The edit's whole number; 0 when it holds none.
int CodigoFiltro(const QLineEdit* Edit);

// Of `Campos`, those of the current record whose value differs from the one read (NULL counts), with their values.
QList<std::pair<QString, QVariant>> CamposAlterados(TDataSet& Lista, std::initializer_list<const char*> Campos);

} // namespace tavoren
