/*
 * Copies a dataset's rows into label and value lists, builds a new pie or horizontal bar chart
 * from them and swaps it into the view. The labels as read are also stored as dynamic properties
 * on the slices or the bar set, because the text on screen may gain a figure or padding.
 * PontosGrafico reads those properties back, so both functions depend on the same property names.
 */
#include "GraficoDados.h"

#include "framework/data/FormatoNumero.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHorizontalBarSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QValueAxis>

namespace tavoren {

namespace {

const char* const kRotulo = "Rotulo";   // a slice's label as the row has it
const char* const kRotulos = "Rotulos"; // a bar set's labels, one per value

QLocale Brasileira()
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil);
}

} // namespace

void DesenharGrafico(QChartView& Vista, TDataSet& Dados, const TGraficoDados& Grafico)
{
    QStringList rotulos;
    QList<double> valores;
    // An inactive dataset leaves both lists empty; the old chart is still replaced, by one with a
    // title and no points.
    if (Dados.Active())
        Dados.VisitarRegistros([&](bool) {
            rotulos << Dados[Grafico.CampoRotulo].AsString().trimmed();
            valores << Dados[Grafico.CampoValor].AsFloat();
        });
    auto* grafico = new QChart;
    grafico->setTitle(Grafico.Titulo);
    grafico->setLocalizeNumbers(true);
    grafico->setLocale(Brasileira());
    if (Grafico.Tipo == TTipoGrafico::Pizza) {
        auto* pizza = new QPieSeries;
        for (qsizetype i = 0; i < rotulos.size(); ++i) {
            QPieSlice* fatia = pizza->append(rotulos[i], valores[i]);
            fatia->setProperty(kRotulo, rotulos[i]);
        }
        // A second pass is needed because a slice's share depends on the sum of the series, final
        // only after the last append: values 45 and 55 give 0.45, printed as "45,0 %". When both
        // marks are set, the percentage wins.
        for (QPieSlice* fatia : pizza->slices()) {
            if (Grafico.MarcarPercentuais)
                fatia->setLabel(QStringLiteral("%1: %2 %").arg(
                    fatia->property(kRotulo).toString(),
                    FormatFloat(QStringLiteral("#,##0.0"), fatia->percentage() * 100)));
            else if (Grafico.MarcarValores)
                fatia->setLabel(QStringLiteral("%1: %2").arg(fatia->property(kRotulo).toString(),
                                                             FormatFloat(QStringLiteral("#,##0.00"), fatia->value())));
        }
        // The legend names every slice with its mark; labels around a small pie would be cut.
        grafico->addSeries(pizza);
        grafico->legend()->setAlignment(Qt::AlignBottom);
    } else {
        auto* barras = new QHorizontalBarSeries;
        auto* conjunto = new QBarSet(Grafico.CampoValor);
        conjunto->append(valores);
        conjunto->setProperty(kRotulos, rotulos);
        barras->append(conjunto);
        barras->setLabelsVisible(Grafico.MarcarValores);
        barras->setLabelsFormat(QStringLiteral("@value"));
        // The precision counts significant digits; Qt's default of 6 would shorten 12345.67 to
        // 12345.7.
        barras->setLabelsPrecision(15);
        grafico->addSeries(barras);
        // The axis refuses a category it has: a second representative of the same name gets a blank more.
        QStringList categorias;
        // Three rows named "A" become "A", "A " and "A  ", so there are as many categories as bars
        // and each bar keeps its place.
        for (QString r : rotulos) {
            while (categorias.contains(r))
                r += u' ';
            categorias << r;
        }
        auto* eixoRotulos = new QBarCategoryAxis;
        eixoRotulos->append(categorias);
        grafico->addAxis(eixoRotulos, Qt::AlignLeft);
        // A series can attach only an axis when it already belongs to the chart, hence addSeries
        // and addAxis come first.
        barras->attachAxis(eixoRotulos);
        auto* eixoValores = new QValueAxis;
        eixoValores->setLabelFormat(QStringLiteral("%.2f"));
        grafico->addAxis(eixoValores, Qt::AlignBottom);
        barras->attachAxis(eixoValores);
        grafico->legend()->hide();
    }
    // setChart releases the previous chart to the caller, so it is deleted here, after the swap.
    QChart* antigo = Vista.chart();
    Vista.setChart(grafico);
    delete antigo;
}

QList<QPair<QString, double>> PontosGrafico(const QChartView& Vista)
{
    QList<QPair<QString, double>> pontos;
    for (QAbstractSeries* s : Vista.chart()->series()) {
        if (auto* pizza = qobject_cast<QPieSeries*>(s)) {
            for (QPieSlice* fatia : pizza->slices())
                pontos.append({fatia->property(kRotulo).toString(), fatia->value()});
        } else if (auto* barras = qobject_cast<QAbstractBarSeries*>(s)) {
            for (QBarSet* conjunto : barras->barSets()) {
                const QStringList rotulos = conjunto->property(kRotulos).toStringList();
                // value(i) gives an empty label instead of failing if the stored list is shorter
                // than the set.
                for (int i = 0; i < conjunto->count(); ++i)
                    pontos.append({rotulos.value(i), conjunto->at(i)});
            }
        }
    }
    return pontos;
}

} // namespace tavoren
