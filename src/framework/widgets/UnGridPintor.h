#pragma once
// Paints, while the grid has the focus, every row that shares the current row's group value (an integer field
// above 0): the current cell navy with the window colour, the rest of those rows teal with yellow text. Other
// cells are left to the screen's drawing handler, or to the grid.

#include "framework/data/DataSet.h"

#include <QColor>
#include <QObject>
#include <QPointer>

#include "DBGrid.h"

namespace tavoren {

class TGridPintor : public QObject {
    Q_OBJECT
public:
    TGridPintor(TDBGrid* Grid, TDataSet* Query);

    void DefinirCampoGrupo(TField* Campo);
    int GrupoAtual() const { return m_grupoAtual; }
    // The row would be painted now (painting on, grid focused, current group above 0 and the row's group equal).
    bool LinhaDestacada(int Row) const;

    void AposRolar(TDataSet& DataSet);
    void PintarCelula(TDBGrid& Sender, QPainter& Canvas, const QRect& Rect, int Row, int DataCol, TColumn& Column,
                      bool Selected);

private:
    QPointer<TDBGrid> m_grid;
    TDataSet* m_query;
    bool m_pintando = false;
    int m_grupoAtual = -1;
    QString m_campoGrupo;
    QColor m_corFonte, m_cor; // of the grid's first column at creation
    TDrawColumnCellEvent m_desenhoTela;
    TDataSetNotifyEvent m_aposRolarTela;
};

} // namespace tavoren
