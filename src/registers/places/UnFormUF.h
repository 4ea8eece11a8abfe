#pragma once
// The state register: a state's letters (typed; its key), name, IBGE code, state registration, agreement, region,
// country and message. Brazil's states are all registered: new states are added here for other countries only.
// Opened by the dispatcher key "formuf".

#include "framework/crud/UnBaseCadastro.h"
#include "framework/data/UnModeloBase.h"

namespace tavoren {

class TDMUF : public ModeloBase {
public:
    explicit TDMUF(TDataSource* Fonte);
    // A new state of Brazil is refused.
    void AntesGravar(TDataSet& DataSet) override;
};

const TDeclaracaoTela& DeclaracaoFormUF();

class TFormUF : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFormUF(QWidget* parent = nullptr);
};

} // namespace tavoren
