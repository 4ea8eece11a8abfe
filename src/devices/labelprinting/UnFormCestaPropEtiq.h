#pragma once
// "Impressão de Etiqueta": the labels of a basket proposal sent to production, printed with a label layout chosen
// from every layout (the last one used kept in the user's value "cesta_prop_etiq_lecod"); the layout's view reads
// the proposal's code as its product code. The proposal screen opens it by class (TelasEtiquetas.h) with the code in
// the property "Proposta". The components are declared in UnFormCestaPropEtiqTela.cpp.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QLineEdit;
class QPlainTextEdit;

namespace tavoren {

class TDBGrid;

const TDeclaracaoTela& DeclaracaoFormCestaPropEtiq();

class TFormCestaPropEtiq : public TFormBase {
    Q_OBJECT
public:
    explicit TFormCestaPropEtiq(QWidget* parent = nullptr);

    TQuery QueryLayouts;
    TDataSource DsLayouts;
    TConstrutorTela Componentes{this};
    QLineEdit *EditCodigo = nullptr, *EditQtde = nullptr;
    QPlainTextEdit* MemoLog = nullptr;
    TDBGrid* DBGridLayouts = nullptr;

    // The labels of the code with the current layout; a quantity that is not a number prints one.
    void tbImprimirClick();

    // Esc: closes an empty list; otherwise, confirmed, gives up (the list emptied).
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    // The code of the property "Proposta".
    void FormShow() override;
};

} // namespace tavoren
