#pragma once
// The product application register: table app (code from seq_app, a description, a flag), a model and a
// declaration on TFormBaseCadastro. An application a stock row uses cannot be deleted. Opened by the dispatcher key
// "formapp".

#include "framework/crud/UnBaseCadastro.h"
#include "framework/data/UnModeloBase.h"

namespace tavoren {

class ModeloApp : public ModeloBase {
public:
    explicit ModeloApp(TDataSource* Fonte);
};

// The register's components and fields.
const TDeclaracaoTela& DeclaracaoFormApp();

class TFormApp : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFormApp(QWidget* parent = nullptr);
};

} // namespace tavoren
