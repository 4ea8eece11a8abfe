#pragma once
// The stock movement statement of one product in the logged-in company over a period: the movements of species
// "G" and "GC" with the balance before and after each, the initial balance, what came in and went out and the
// resulting balance; printed through the print manager ("EXTRATO_PRODUTO"). Placed on both product registers as
// FrameFormProConsultaExtratoMovimentacao1; the host writes the product code whenever a product is opened.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"

#include <QFrame>

class QDateEdit;
class QLabel;

namespace tavoren {

class TFrameFormProConsultaExtratoMovimentacao : public QFrame {
    Q_OBJECT
public:
    explicit TFrameFormProConsultaExtratoMovimentacao(QWidget* parent = nullptr);

    int CodigoProduto = 0; // 0 or less: no product

    TQuery QueryEstMv;
    TDataSource DsEstMv;
    QDateEdit *DTPEstIni = nullptr, *DTPEstFim = nullptr;
    QLabel *lbSaldoInicial = nullptr, *lbEntrada = nullptr, *lbSaida = nullptr, *lbSaldoFinal = nullptr;

    // "&Selecionar": the statement of the period (the whole end day) and the four balances; a failure is shown as
    // a warning and leaves the balances as they were.
    void bbSelAbClick();
    // "&Imprimir": the print manager with the company, the period and the product.
    void bbImprExtProClick();

private:
    TConstrutorTela Componentes{this};
};

} // namespace tavoren
