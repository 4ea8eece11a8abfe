#pragma once
// What the printing screens of this folder share: a typed code, controls given back however a print ends, the
// marks and searches of a list's grid, and the marked rows of a list.

#include "framework/data/DataSet.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/UnGridCustomizado.h"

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

// The grid's marks in column `ColunaMarca` (a double click or its title toggles them) and the search of the other
// columns by their titles ("Busca de Documentos", "Documento não encontrado."); owned by the grid.
inline TGridCustomizado* MarcasDocumentos(TDBGrid* Grade, int ColunaMarca)
{
    auto* m = new TGridCustomizado(Grade);
    m->DefinirColunaMarcacao(Grade->Columns(ColunaMarca));
    m->TituloBusca = QStringLiteral("Busca de Documentos");
    m->MensagemNaoEncontrado = QStringLiteral("Documento não encontrado.");
    Grade->SetReadOnly(true);
    return m;
}

// The rows of an open list whose `Campo` holds "X".
inline int LinhasMarcadas(TDataSet& d, const QString& Campo)
{
    int n = 0;
    if (d.Active())
        d.VisitarRegistros([&](bool) { n += d[Campo].AsString() == QLatin1String("X"); });
    return n;
}

} // namespace tavoren
