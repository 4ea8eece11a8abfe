#pragma once
// The country register: a country's name, IBGE code, population, currency and continent. A country that a party
// or a state names cannot be deleted. Opened by the dispatcher key "formpais".

#include "framework/crud/UnBaseCadastro.h"
#include "framework/data/UnModeloBase.h"

namespace tavoren {

class TDMPais : public ModeloBase {
public:
    explicit TDMPais(TDataSource* Fonte);
};

const TDeclaracaoTela& DeclaracaoFormPais();

class TFormPais : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFormPais(QWidget* parent = nullptr);
};

} // namespace tavoren
