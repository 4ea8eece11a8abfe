#pragma once
// The job functions register (table func, code from seq_func): description, abbreviation, discount and the
// function's Brazilian occupation code. Opened by the dispatcher key "formfunc".

#include "framework/crud/UnBaseCadastro.h"
#include "framework/data/UnModeloBase.h"

namespace tavoren {

class ModeloFunc : public ModeloBase {
public:
    explicit ModeloFunc(TDataSource* Fonte);
};

const TDeclaracaoTela& DeclaracaoFormFunc();

class TFormFunc : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFormFunc(QWidget* parent = nullptr);
};

} // namespace tavoren
