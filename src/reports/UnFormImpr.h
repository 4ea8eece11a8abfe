#pragma once
// The listing screen "Visualizar Impressão" that every register's "Listar" opens (MostrarListagemImpressao): the
// listing's rows in a grid under the heading, "Imprimir" drawing them as an A4 column listing (a PDF the viewer
// shows: title, city and date, page number, column titles, 66 rows a page, the number of rows at the end; the
// columns stop after the one that passes 15 cm), "Exportar" handing them to the export dialog under the desktop's
// "Carteira <date time>", and "Retorna" closing. The reports install it (InstalarTelaListagemImpressao).

#include "framework/crud/FormListagemImpressao.h"
#include "framework/widgets/ConstrutorTela.h"

#include <QList>

class QAbstractButton;
class QPainter;
class QPdfWriter;

namespace tavoren {

class TFormImpr : public TFormListagemImpressao {
    Q_OBJECT
public:
    explicit TFormImpr(QWidget* parent = nullptr);

    TConstrutorTela Componentes{this};
    QAbstractButton *tbImprimir = nullptr, *tbExportar = nullptr, *ToolButton3 = nullptr;

    void tbImprimirClick();
    void tbExportarClick();
    void ToolButton3Click();
    // Draws the listing of Query1 on A4 pages (the print run's counters live only here).
    void RvSysListagemPrint(QPdfWriter& Pdf, QPainter& Pintor);
};

const TDeclaracaoTela& DeclaracaoFormImpr();

// Makes TFormImpr the listings' screen.
void InstalarTelaListagemImpressao();

} // namespace tavoren
