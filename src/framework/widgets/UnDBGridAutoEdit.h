#pragma once
// Switches a grid between editable and read-only: each column keeps its own read-only flag and colour from the
// moment the helper was created, and takes the info colour while the grid is read-only.

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>

namespace tavoren {

class TDBGrid;

struct TInfoColuna {
    int Indice = 0;
    bool ReadOnly = false;
    QColor Cor;
};

class TDBGridAutoEdit : public QObject {
    Q_OBJECT
public:
    explicit TDBGridAutoEdit(TDBGrid* Grid);
    void PermitirEdicao(bool Habilitar);
    const QList<TInfoColuna>& Colunas() const { return m_colunas; }

private:
    void GuardarColunas();
    QPointer<TDBGrid> m_grid;
    QList<TInfoColuna> m_colunas;
};

} // namespace tavoren
