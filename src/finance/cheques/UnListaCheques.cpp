#include "UnListaCheques.h"

#include "framework/data/DataSet.h"

#include <QLineEdit>

namespace tavoren {

int CodigoFiltro(const QLineEdit* Edit)
{
    bool ok = false;
    const int c = Edit->text().trimmed().toInt(&ok);
    return ok ? c : 0;
}

QList<std::pair<QString, QVariant>> CamposAlterados(TDataSet& Lista, std::initializer_list<const char*> Campos)
{
    QList<std::pair<QString, QVariant>> alterados;
    for (const char* nome : Campos) {
        const TField& f = Lista[QString::fromLatin1(nome)];
        if (f.IsNull() != f.OldValue().isNull() || f.Value().toString() != f.OldValue().toString())
            alterados.append({f.FieldName(), f.Value()});
    }
    return alterados;
}

} // namespace tavoren
