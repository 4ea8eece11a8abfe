#pragma once
// "Incluir Matéria Prima de Reprocesso" (TFormOPIncluiMPReprocesso): a product with reprocessing stock in the
// company and the quantity of it that stands for one run of the composition. "&OK" hands the choice to `Aceitar`
// (the order screen's checks, which show their own refusal); the dialog closes accepted only when it takes it.
// Layout: UnOPIncluiMPReprocessoTela.cpp.

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <functional>

class QLineEdit;

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormOPIncluiMPReprocesso();

class TFormOPIncluiMPReprocesso : public TFormBase {
    Q_OBJECT
public:
    using TAceitar = std::function<bool(int Produto, double Quantidade)>;
    explicit TFormOPIncluiMPReprocesso(TAceitar Aceitar, QWidget* parent = nullptr);

    TConstrutorTela Componentes{this};
    QLineEdit *EditProCod = nullptr, *EditProDes = nullptr, *EditUveDes = nullptr, *EditUN = nullptr,
              *EditQtdeDisp = nullptr, *EditEstCustoCompra = nullptr, *EditQtdeEquivalente = nullptr,
              *EditUveCod = nullptr, *EditProRef = nullptr;

    // A raw material given: its code, its lookup and the quantity.
    void Preencher(int Produto, double Quantidade);
    void EditProCodExit();
    void bbProClick();
    void bbOKClick();
    void bbCancelarClick();

    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

private:
    TAceitar m_aceitar;
};

} // namespace tavoren
