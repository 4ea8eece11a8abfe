#pragma once
// "Relatório Comissão Por Viagem": the trip commissions of the drivers by the outside report
// "tv_comissao_motorista" (the desktop viewer), filtered by a date range, company and driver and ordered as chosen.
// Opened by the dispatcher key "formrelcomissaoviag".

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QComboBox;
class QDateEdit;
class QLineEdit;

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormRelComissaoViag();

class TFormRelComissaoViag : public TFormBase {
    Q_OBJECT
public:
    explicit TFormRelComissaoViag(QWidget* parent = nullptr);

    TConstrutorTela Componentes{this};
    QDateEdit *Dti = nullptr, *Dtf = nullptr;
    QLineEdit *EditEmp = nullptr, *EditMot = nullptr;
    QComboBox* cbOrdem = nullptr;

    // The report with P_DTDE, P_DTATE (the dates), P_EMP, P_MOT (the codes as typed) and P_CLASSIF (the ordering,
    // from 1).
    void bbImprimirClick();
    void tbSairClick() { close(); }
};

} // namespace tavoren
