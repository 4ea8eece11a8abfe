#pragma once
// The counter order search "Busca - v23.02.22.01", opened modally by the counter sale screen's "Buscar": the counter
// orders (channels "BL" and "BR") of the logged-in company with a value, under the filters, newest first, narrowed by
// typing in the grid (the text bound into a LIKE on the column under the cursor). Choosing a row re-opens the counter
// screen's QueryPV (:0 order, :1 company) on it and ends with OK. See docs/counter.md.

#include "sales/consultation/UnPVBuscaBase.h"

namespace tavoren {

class TFormPVBalcaoBusca : public TFormPVBuscaBase {
    Q_OBJECT
public:
    explicit TFormPVBalcaoBusca(TQuery& QueryPV, QWidget* parent = nullptr);

    void Selecionar() override;
    QColor DBGridBDrawColumnCell(int linha, int coluna) override;
};

} // namespace tavoren
