#pragma once
// The freight zones register "Manuteção de Zona de Frete" (screen key "formzona"): zones (`zona`) shared by every
// company, numbered by `seq_zona`, to which suppliers are assigned (`forn.fornzonacod`). A zone a supplier uses cannot
// be deleted.

#include "framework/crud/UnBaseCadastro.h"
#include "framework/data/UnModeloBase.h"

namespace tavoren {

class ModeloZona : public ModeloBase {
public:
    explicit ModeloZona(TDataSource* Fonte);
};

const TDeclaracaoTela& DeclaracaoFormZona();

class TFormZona : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFormZona(QWidget* parent = nullptr);
};

} // namespace tavoren
