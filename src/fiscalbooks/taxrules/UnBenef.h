#pragma once
// The tax benefit register "Manutenção de Benefícios Tributários" (key "formbenef"): table benef, its key from
// benef_benefcod_seq, the reductions of the ICMS rate a benefit gives in pricing, on entries and on exits. Companies
// and clients carry a benefit; the taxation by benefit (TFormTribBenef) gives its tax groups. A benefit stays while
// a client or a rule names it.

#include "framework/crud/UnBaseCadastro.h"
#include "framework/data/UnModeloBase.h"

namespace tavoren {

class ModeloBenef : public ModeloBase {
public:
    explicit ModeloBenef(TDataSource* Fonte);
};

const TDeclaracaoTela& DeclaracaoFormBenef();

class TFormBenef : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFormBenef(QWidget* parent = nullptr);
};

} // namespace tavoren
