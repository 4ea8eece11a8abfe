#pragma once
// The supplier types register (table tforn): a code of two letters typed by the user and a description. A type
// that suppliers name is kept by the database's reference. Opened by the dispatcher key "formtipoforn".

#include "framework/crud/UnBaseCadastro.h"
#include "framework/data/UnModeloBase.h"

namespace tavoren {

class ModeloTipoForn : public ModeloBase {
public:
    explicit ModeloTipoForn(TDataSource* Fonte);
};

const TDeclaracaoTela& DeclaracaoFormTipoForn();

class TFormTipoForn : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFormTipoForn(QWidget* parent = nullptr);
};

} // namespace tavoren
