#pragma once
// What the printing screens of this folder share: a typed code, controls given back however a print ends, and the
// marked rows of a list.

#include "framework/data/DataSet.h"

#include <QLineEdit>
#include <QList>
#include <QWidget>

#include <initializer_list>

namespace tavoren {

// The code typed in `e`; 0 when it is not a number.
inline int CodigoDigitado(const QLineEdit* e)
{
    bool ok = false;
    const int c = e->text().trimmed().toInt(&ok);
    return ok ? c : 0;
}

// Disables the controls for its life: they are enabled again however a print ends.
class TControlesDesabilitados {
public:
    explicit TControlesDesabilitados(std::initializer_list<QWidget*> w) : m_w(w) { set(false); }
    ~TControlesDesabilitados() { set(true); }
    TControlesDesabilitados(const TControlesDesabilitados&) = delete;
    TControlesDesabilitados& operator=(const TControlesDesabilitados&) = delete;

private:
    void set(bool e)
    {
        for (QWidget* w : m_w)
            if (w)
                w->setEnabled(e);
    }
    QList<QWidget*> m_w;
};

// The rows of an open list whose `Campo` holds "X".
inline int LinhasMarcadas(TDataSet& d, const QString& Campo)
{
    int n = 0;
    if (d.Active())
        d.VisitarRegistros([&](bool) { n += d[Campo].AsString() == QLatin1String("X"); });
    return n;
}

} // namespace tavoren
