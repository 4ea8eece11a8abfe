#pragma once
// The split dialog of the entry screens: the collection type of every installment, the first due date, and an
// interval in days or the same day of every month. It computes nothing: the caller reads its controls after it
// closes (GerarParcelas), and it closes only with a collection type and an interval of 1 to 31.

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>

namespace tavoren {

class TFormDivParc : public TFormBase {
    Q_OBJECT
public:
    explicit TFormDivParc(QWidget* parent = nullptr);

    TConstrutorTela Componentes{this};
    QLineEdit *EditTCCod = nullptr, *EditTCDes = nullptr, *EditDias = nullptr;
    QDateEdit* DtVenc = nullptr;
    QCheckBox* CheckMesmodia = nullptr;

    // The interval typed (0 when it is not a number).
    int Intervalo() const;
    void bbOkClick();
    void FormClose(TCloseAction& Action) override;
};

const TDeclaracaoTela& DeclaracaoFormDivParc();

} // namespace tavoren
