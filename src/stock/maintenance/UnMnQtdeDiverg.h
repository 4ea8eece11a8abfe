#pragma once
// "Manutenção da Quantidade Divergente" (TFormMnQtdeDiverg, routine "formmnqtdediverg"): every product of the company
// with its divergent quantity, typed over in the grid. Each row posted is written at once in a transaction of its
// own through the stock functions (DefinirEstoqueDivergente: the difference as a movement), and only while the stock
// row still holds the value the grid read; otherwise nothing is written and the row shows the other user's value.
// Negative values are refused; rows are never added nor deleted. Layout: UnMnQtdeDivergTela.cpp. See
// docs/stock-maintenance.md.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

namespace tavoren {

class TDBGrid;

const TDeclaracaoTela& DeclaracaoFormMnQtdeDiverg();

// The list: the company's (:0) stock rows with their product's reference and segment, brand and sub-segment text.
QString SQLQuantidadeDivergente();

class TFormMnQtdeDiverg : public TFormBase {
    Q_OBJECT
public:
    explicit TFormMnQtdeDiverg(QWidget* parent = nullptr);

    TQuery QQtdeDiverg;
    TDataSource DsQtdeDiverg;
    TConstrutorTela Componentes{this};
    TDBGrid* DBGrid = nullptr;

    void QQtdeDivergBeforePost(TDataSet& d);
    void QQtdeDivergAfterPost();
    void tbSairClick();

    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;

private:
    bool m_mostrando = false; // another user's value being put on the row: nothing to check nor write
};

} // namespace tavoren
