#pragma once
// The departments of the companies (table depe, code from seq_depe). A department with a section cannot be
// deleted. Opened by the dispatcher key "formdepe".

#include "framework/crud/UnBaseCadastro.h"
#include "framework/data/UnModeloBase.h"

namespace tavoren {

class ModeloDepE : public ModeloBase {
public:
    explicit ModeloDepE(TDataSource* Fonte);
};

const TDeclaracaoTela& DeclaracaoFormDepE();

class TFormDepE : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFormDepE(QWidget* parent = nullptr);
};

} // namespace tavoren
