#pragma once
// The municipality register: a municipality's name, state and IBGE code. A name is one municipality's within its
// state (compared without regard to case and accents): checked before a new one is saved, and a unique key settles
// two workstations saving the same name at once and a renamed one. Opened by the dispatcher key "formmun".

#include "framework/crud/UnBaseCadastro.h"
#include "framework/data/UnModeloBase.h"

namespace tavoren {

class TDMMun : public ModeloBase {
public:
    explicit TDMMun(TDataSource* Fonte);
    // A new municipality's name must be free in its state.
    void AntesGravar(TDataSet& DataSet) override;
};

const TDeclaracaoTela& DeclaracaoFormMun();

class TFormMun : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFormMun(QWidget* parent = nullptr);
};

} // namespace tavoren
