#pragma once
// Charts drawn from a dataset's rows, as a data-bound chart is: one point per row, its label from one field and its
// value from another, in the rows' order. The chart is drawn again from the rows each time it is asked; the view
// keeps no link to the dataset.

#include "framework/data/DataSet.h"

class QChartView;

namespace tavoren {

enum class TTipoGrafico { Pizza, BarrasHorizontais };

struct TGraficoDados {
    QString Titulo;
    TTipoGrafico Tipo = TTipoGrafico::Pizza;
    QString CampoRotulo, CampoValor;
    // Each point shows its share of the whole ("CAIXA 1: 45,0 %") or its value ("1.234,50").
    bool MarcarPercentuais = false;
    bool MarcarValores = false;
};

// Draws the rows of `Dados` (an inactive dataset: none) into the view, replacing its chart.
void DesenharGrafico(QChartView& Vista, TDataSet& Dados, const TGraficoDados& Grafico);

// What the chart of a view shows, point by point: label and value, in the series' order.
QList<QPair<QString, double>> PontosGrafico(const QChartView& Vista);

} // namespace tavoren
