#pragma once
// The CEST register "Manutenção de CEST" (key "formcest"): table cest, keyed by the number the user types (unique),
// with the item of the CEST table and its description. A CEST is deleted after the question.

#include "framework/crud/UnBaseCadastro.h"
#include "framework/data/UnModeloBase.h"

namespace tavoren {

class TDMCest : public ModeloBase {
public:
    explicit TDMCest(TDataSource* Fonte);
    // A new number another CEST has.
    void AntesGravar(TDataSet& DataSet) override;
};

const TDeclaracaoTela& DeclaracaoFormCEST();

class TFormCEST : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFormCEST(QWidget* parent = nullptr);
};

} // namespace tavoren
