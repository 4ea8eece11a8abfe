#pragma once
// The cash desk register "Manutenção de Caixas/Bancos" (key "formcx"): cash drawers, bank accounts and transitory
// desks of table cx, keyed by company and code. A bank account needs its bank, agency and current account; a last
// cheque number has six digits. A new desk is saved together with its starting closing for the day before, so its
// first open day is the day it was created; altering a desk writes no closing. A desk with movements of the company is
// never deleted.

#include "framework/crud/UnBaseCadastro.h"
#include "framework/data/UnModeloBase.h"

namespace tavoren {

class ModeloCx : public ModeloBase {
public:
    explicit ModeloCx(TDataSource* Fonte);
    void AoNovoRegistro(TDataSet& DataSet) override;
    // Bank data and the cheque number ("Informe o banco.", "Informe a agência.", "Informe a conta corrente.", "O
    // Cheque deve ter 6 dígitos"), each a refusal on its field.
    void AntesGravar(TDataSet& DataSet) override;
    // A new desk's starting closing, in the save's transaction.
    void AntesAplicar(TDataSet& DataSet) override;
};

const TDeclaracaoTela& DeclaracaoFormCx();

class TFormCx : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFormCx(QWidget* parent = nullptr);
};

} // namespace tavoren
