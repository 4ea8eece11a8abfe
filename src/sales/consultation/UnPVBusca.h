#pragma once
// The order search "Busca - [v23.09.26.01]", opened modally by the order screen's "Buscar": at most 200 orders of
// the telemarketing and sales-force channels under the filters, newest first, narrowed by typing in the grid (the
// text goes, bound and escaped, into a LIKE on the column under the cursor, which also becomes the sort column,
// always descending). Choosing a row re-opens the order screen's QueryPV (:0 order, :1 company) on it and ends
// with OK. The column searched last is the one the next search of the run starts on.

#include "UnPVBuscaBase.h"

#include <QComboBox>

namespace tavoren {

class TFormPVBusca : public TFormPVBuscaBase {
    Q_OBJECT
public:
    explicit TFormPVBusca(TQuery& QueryPV, QWidget* parent = nullptr);

    QLineEdit *EditLoccod = nullptr, *EditEmpCod = nullptr;
    QComboBox* cbCanalVenda = nullptr;
    QCheckBox *cbAB = nullptr, *chkObservacao = nullptr, *CheckQData = nullptr;

    void Selecionar() override;
    QColor DBGridBDrawColumnCell(int linha, int coluna) override;
};

} // namespace tavoren
