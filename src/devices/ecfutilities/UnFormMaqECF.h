#pragma once
// "Manutenção de Impressoras ECF" (key "formmaqecf"): the register of the group's fiscal printer machines in
// maq_ecf - model, serial number, the cash desk it serves and its company. The utilities' coupon printing accepts a
// printer only when it is registered here for the logged-in company (through the view ecf). Model and serial are
// typed in capitals, the cash desk in digits and commas; the company comes from the company lookup.

#include "framework/crud/UnBaseCadastro.h"
#include "framework/data/UnModeloBase.h"

namespace tavoren {

class ModeloMaqECF : public ModeloBase {
public:
    explicit ModeloMaqECF(TDataSource* Fonte);
};

const TDeclaracaoTela& DeclaracaoFormMaqECF();

class TFormMaqECF : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFormMaqECF(QWidget* parent = nullptr);
};

} // namespace tavoren
