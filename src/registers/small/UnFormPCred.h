#pragma once
// The credit-protection agency register: an agency's description and kind (governmental or private). An agency a
// client names in its credit references cannot be deleted. Opened by the dispatcher key "formpcred".

#include "framework/crud/UnBaseCadastro.h"
#include "framework/data/UnModeloBase.h"

namespace tavoren {

class ModeloPCred : public ModeloBase {
public:
    explicit ModeloPCred(TDataSource* Fonte);
};

const TDeclaracaoTela& DeclaracaoFormPCred();

class TFormPCred : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFormPCred(QWidget* parent = nullptr);
};

} // namespace tavoren
