#pragma once
// The distributions register (table distri, code from seq_distri): the supplier lines a supplier belongs to. A
// distribution a supplier names cannot be deleted. Opened from the menu item "Distribuições".

#include "framework/crud/UnBaseCadastro.h"
#include "framework/data/UnModeloBase.h"

namespace tavoren {

class ModeloDistr : public ModeloBase {
public:
    explicit ModeloDistr(TDataSource* Fonte);
};

const TDeclaracaoTela& DeclaracaoFormDistr();

class TFormDistr : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFormDistr(QWidget* parent = nullptr);
};

} // namespace tavoren
