#pragma once
// The tax benefit register "Manutenção de Benefícios Tributários do Produto" (key "formbenf", menu "Benefícios
// Fiscais"): table beneficios, its key from seq_beneficios, with the benefit code a note line reports (cBenef), its
// validity and an observation. A benefit stays while a client, a product's benefit rule or a tax group names it.

#include "framework/crud/UnBaseCadastro.h"
#include "framework/data/UnModeloBase.h"

namespace tavoren {

class ModeloBenf : public ModeloBase {
public:
    explicit ModeloBenf(TDataSource* Fonte);
};

const TDeclaracaoTela& DeclaracaoFormBenf();

class TFormBenf : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFormBenf(QWidget* parent = nullptr);
};

} // namespace tavoren
