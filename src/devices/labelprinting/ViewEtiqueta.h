#pragma once
// The view (or table) a label layout reads its labels from is a name typed by the user: it reaches SQL text only
// when the database's catalogue has a relation of that name (case ignored, the session's search path) with a
// column `procod`, and then as that relation's own name quoted as an identifier. Any other name - one with a quote,
// a semicolon or a blank among them - is refused before any statement runs with it.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace tavoren {

// The quoted name of the relation `Nome` names, or '' when there is none with a column procod.
QString ViewEtiqueta(const QString& Nome);
// The columns of that relation in their order ('' relation: none).
QStringList ColunasViewEtiqueta(const QString& ViewCitada);
// Each of those columns with the caption a clerk reads for it: its comment in the catalogue, else its name.
QList<QPair<QString, QString>> LegendasViewEtiqueta(const QString& ViewCitada);
// The relations a layout may read, by name: those of the search path with a column procod.
QStringList ViewsEtiqueta();
// The view a new layout starts with, which the installation creates.
inline constexpr const char* kViewEtiquetaPadrao = "etiqueta_produto";

} // namespace tavoren
