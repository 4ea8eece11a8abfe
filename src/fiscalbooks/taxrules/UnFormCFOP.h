#pragma once
// The CFOP register "Manutenção de C.F.O.P.s - Códigos Fiscais de Operações" (key "formcfop"): table cfop, keyed by
// the code the user types (the national table is seeded), with its nature, origin, description (a long text) and the
// CFOP of a return, never its own. A CFOP stays while a tax group or an operation names it.

#include "framework/crud/UnBaseCadastro.h"
#include "framework/data/UnModeloBase.h"

namespace tavoren {

class ModeloCFOP : public ModeloBase {
public:
    explicit ModeloCFOP(TDataSource* Fonte);
    void AoNovoRegistro(TDataSet& DataSet) override;
    // A new code, or a code changed, that another CFOP has.
    void AntesGravar(TDataSet& DataSet) override;
};

const TDeclaracaoTela& DeclaracaoFormCFOP();

class TFormCFOP : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFormCFOP(QWidget* parent = nullptr);
};

} // namespace tavoren
