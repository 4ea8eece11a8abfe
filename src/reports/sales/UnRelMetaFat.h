#pragma once
// "Relatório Meta de Faturamento." (menu bar "Relatórios" > "Meta X Faturamento"): invoiced sales orders with the
// times of their confirmation, approval and invoicing, the invoice number and the order's value, optionally of one
// sales representative, drawn on A4 pages by the screen ("META DE FATURAMENTO", 35 rows a page) with a closing total
// in which each order counts once, however many invoices or history rows of a status it has. Every typed code and
// date is bound; a code that is not a number is refused with a message. Reads only.

#include "framework/data/ComandoSQL.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QDate>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;

namespace tavoren {

struct TFiltrosMetaFat {
    int Vendedor = 0;
    bool QualquerDataVenda = false, QualquerDataFaturamento = false;
    QDate VendaDe, VendaAte, FaturamentoDe, FaturamentoAte;
    int Ordem = 0; // "Nenhum", "Data de Confirmação", ... "Pedido"
};

TTrechoSQL SQLMetaFat(const TFiltrosMetaFat& Filtros);

class TFrmRelMetaFat : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmRelMetaFat(QWidget* parent = nullptr);

    TQuery QueryPed;
    TConstrutorTela Componentes{this};

    QDateEdit *DtVi = nullptr, *DtVf = nullptr, *DtFi = nullptr, *DtFf = nullptr;
    QCheckBox *CheckQDV = nullptr, *CheckQDF = nullptr;
    QLineEdit* EditRca = nullptr;
    QComboBox* ComboBox1 = nullptr;

    void ToolButton1Click();
    void tbSairClick() { close(); }
    void FormShow() override;
};

const TDeclaracaoTela& DeclaracaoFrmRelMetaFat();

} // namespace tavoren
