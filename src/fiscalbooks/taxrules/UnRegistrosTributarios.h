#pragma once
// The code tables the tax rules name, each a one-record register over a model:
// - "Manutenção de C.S.T - Código de Substituição Tributária" (key "formcadcst"): table cst, found and deleted by its
//   row identity cstid, its code cstcod unique and its taxation text in a memo saved with the row;
// - "Manutenção de NCM" (key "formncm"): table ncm, its identity from ncm_codigo_seq, the number of 8 digits unique
//   (the key products and the NCM rules use); an NCM a product carries is neither altered nor deleted;
// - "Regime de Tributação" (key "formregtrib"): table regtrib, keys from regtrib_regtribcod_seq, the kind, the ICMS
//   credit and the SPED code (ccsa); a regime a company is under stays.
// A code another station saved first is refused by the table's unique key with the same message the screen gives.

#include "framework/crud/UnBaseCadastro.h"
#include "framework/data/UnModeloBase.h"

namespace tavoren {

class TDMCst : public ModeloBase {
public:
    explicit TDMCst(TDataSource* Fonte);
    void AntesGravar(TDataSet& DataSet) override;
};

class TDMNcm : public ModeloBase {
public:
    explicit TDMNcm(TDataSource* Fonte);
    void AntesGravar(TDataSet& DataSet) override;
    QString MensagemChaveUnica(const std::exception& e) const override;
};

class TDMRegTrib : public ModeloBase {
public:
    explicit TDMRegTrib(TDataSource* Fonte);
    void AntesGravar(TDataSet& DataSet) override;
};

const TDeclaracaoTela& DeclaracaoFormCadCst();
const TDeclaracaoTela& DeclaracaoFormNCM();
const TDeclaracaoTela& DeclaracaoFormRegTrib();

class TFormCadCst : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFormCadCst(QWidget* parent = nullptr);
};

class TFormNCM : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFormNCM(QWidget* parent = nullptr);
    // An NCM a product carries is not altered.
    void tbAlterarClick() override;
};

class TFormRegTrib : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFormRegTrib(QWidget* parent = nullptr);
};

} // namespace tavoren
