#pragma once
// "Apuração de PIS/COFINS" (key "formlfappiscofins"): the summary report "tv_apura_piscofins_resumo" of the logged-in
// company for a period, through the desktop report viewer. The computation lives in the report.

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QDateEdit;

namespace tavoren {

class TFormLFApPISCOFINS : public TFormBase {
    Q_OBJECT
public:
    explicit TFormLFApPISCOFINS(QWidget* parent = nullptr);

    TConstrutorTela Componentes{this};
    QDateEdit *Dti = nullptr, *Dtf = nullptr;

    void tbGerarClick();
    void tbSairClick() { close(); }
    void FormShow() override;
};

const TDeclaracaoTela& DeclaracaoFormLFApPISCOFINS();

} // namespace tavoren
