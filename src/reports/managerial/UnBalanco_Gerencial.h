#pragma once
// "Balanço Gerencial": the day's dashboard over the data module DMBG - sales by representative, cash desks and banks
// with the statement of the desk at the cursor, receivables and payables due today by collection type with their
// titles, overdue receivables, and the stock at cost by department and by supplier. Eight pages, each with its
// grids, its chart drawn from the rows it shows and its total panel; a page's statements run each time it is
// entered. Nothing is written. Key "formbalanco_gerencial" (menu "Financeiro" > "Balanço Gerencial").

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QColor>

class QChartView;
class QGroupBox;
class QLabel;
class QTabWidget;

namespace tavoren {

class TDBGrid;
class TDataSet;

class TFormBalanco_Gerencial : public TFormBase {
    Q_OBJECT
public:
    explicit TFormBalanco_Gerencial(QWidget* parent = nullptr);
    ~TFormBalanco_Gerencial() override;

    TConstrutorTela Tela{this};
    QTabWidget* PageControl1 = nullptr;
    QLabel *Panel12 = nullptr, *Panel13 = nullptr, *Panel1 = nullptr, *Panel2 = nullptr, *Panel3 = nullptr,
           *Panel9 = nullptr, *Panel7 = nullptr, *Panel8 = nullptr, *Panel4 = nullptr, *Panel6 = nullptr;
    QGroupBox* GroupBox15 = nullptr;
    TDBGrid *DBGrid1 = nullptr, *DBGrid8 = nullptr, *DBGrid14 = nullptr;
    // One chart a page, in the pages' order.
    QChartView *DBChart1 = nullptr, *DBChart2 = nullptr, *DBChart3 = nullptr, *DBChart4 = nullptr,
               *DBChart5 = nullptr, *DBChart6 = nullptr, *DBChart7 = nullptr, *DBChart8 = nullptr;

    // The date, then the active page's figures.
    void FormShow() override;
    // The statements of the page entered, its chart and its totals.
    void PageControl1Change();

    // The font colour of a row of the cash desks, their statement and the overdue titles (invalid: the grid's own).
    QColor CorCaixa(int Linha) const;
    QColor CorExtrato(int Linha) const;
    QColor CorInadimplencia(int Linha) const;
    // Up to 30 days late red, to 60 green, beyond orange.
    static QColor CorAtraso(int Dias);

private:
    // "Total: " and the sum of the field over the rows, in "#,##0.00"; the sum.
    double Totalizar(QLabel* Painel, TDataSet& Dados, const char* Campo);
};

const TDeclaracaoTela& DeclaracaoFormBalanco_Gerencial();

} // namespace tavoren
