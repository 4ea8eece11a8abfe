#pragma once
// "Vendas X CNPJ/CPF" (key "frmrelvencpf"): the invoices issued to individuals (a CPF of at most 11 characters) in a
// period, each item's ICMS debit set against the ICMS credit of the product's latest purchase, one line per invoice
// (synthetic) or every item with its purchase (analytic), on landscape A4 pages the screen draws. Deleted invoices
// are left out; an adjustment (operation type 'AJ') is never a crediting purchase; a quantity of 0, or a purchase
// quantity rounding to 0, gives 0,00. The latest purchases are read in one statement with the invoices. The typed
// CPF and the dates are bound. Reads only.

#include "framework/data/ComandoSQL.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QDate>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;

namespace tavoren {

struct TFiltrosVenCPF {
    QString Documento;
    bool QualquerData = false;
    QDate De, Ate;
};

namespace SQLVenCPF {
TTrechoSQL Saidas(const TFiltrosVenCPF& Filtros);
// The latest crediting purchase of every product of those invoices, keyed by nfipprocod.
TTrechoSQL UltimasCompras(const TFiltrosVenCPF& Filtros);
} // namespace SQLVenCPF

// An item's debit and the credit of its purchase: rate ÷ 100 × base, rounded to the even cent; the credit on the
// purchase's quantity rounded to a whole number (halves to even). A zero quantity gives 0.
double DebitoItemVenCPF(double Quantidade, double Aliquota, double Base);
double CreditoItemVenCPF(double Quantidade, double QtdeCompra, double BaseCompra, double AliquotaCompra);

class TFrmRelVenCPF : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmRelVenCPF(QWidget* parent = nullptr);

    TQuery QSaida, QCompras;
    TConstrutorTela Componentes{this};
    QLineEdit* EditCPF = nullptr;
    QDateEdit *DtmI = nullptr, *DtmF = nullptr;
    QCheckBox* CheckQqData = nullptr;
    QGroupBox* RadioGroup1 = nullptr;

    void BitBtn2Click();
    void tbSairClick() { close(); }
    void FormShow() override;
};

const TDeclaracaoTela& DeclaracaoFrmRelVenCPF();

} // namespace tavoren
