#pragma once
// The register of exclusion reasons "Tipos de Motivos de Exclusão " (table tme): a description and what it applies
// to - orders ('P'), loads ('C') or cash movements ('L'). A reason an order, a load or a cash movement names is not
// deleted.

#include "framework/crud/UnBaseCadastro.h"
#include "framework/data/UnModeloBase.h"

namespace tavoren {

class ModeloTmex : public ModeloBase {
public:
    explicit ModeloTmex(TDataSource* Fonte);
    void AoNovoRegistro(TDataSet& DataSet) override; // 'P'
};

const TDeclaracaoTela& DeclaracaoFormTmex();

class TFormTmex : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFormTmex(QWidget* parent = nullptr);
};

} // namespace tavoren
