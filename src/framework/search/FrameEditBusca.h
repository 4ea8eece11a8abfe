#pragma once
// The quick-search edit of the filter screens: the typed text becomes a filter over several fields that the
// screen appends to its WHERE. The text is written into the filter as a quoted literal with quotes doubled and
// the LIKE wildcards escaped, so it is found literally and can never end the literal.

#include "framework/data/DataSet.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace tavoren {

class TFrameEditBusca : public QFrame {
    Q_OBJECT
public:
    explicit TFrameEditBusca(QWidget* parent = nullptr);

    QLabel* Label1;
    QFrame* Shape1;
    QLineEdit* EditBusca;

    // '' without a search text; otherwise " and (", "     1 <> 1 ", one " or ..." line per field and ")".
    void MontarFiltro(const QList<TField*>& Fields, QString& Filter) const;
    QString ObterTextoBusca() const { return m_texto; }

    void EditBuscaEnter();
    void EditBuscaExit();
    void EditBuscaKeyUp();

private:
    void MostrarVazio();
    QString m_texto;
};

// The text as the inside of a LIKE literal: quotes doubled, '\', '%' and '_' escaped.
QString LiteralLike(const QString& texto);

} // namespace tavoren
