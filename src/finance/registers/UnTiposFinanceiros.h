#pragma once
// The finance type registers over one table each, with the finance data module's rules (required descriptions,
// keys from the table's sequence, the defaults of a new row): payoff types "Manutenção de Tipos de Baixa" (tb), cash
// movement types "Manutenção de Tipos de Movimentação do Caixa" (tcxmv: the type "EL" is never altered, no type is
// ever deleted, since the cash rules find them by acronym), bonus types "Manutenção de Tipos de Bônus" (tbon, with
// the finance account of the bonus; one a purchase-order bonus names is not deleted) and cheque return types
// "Manutenção de Tipos de Devolução de Cheques" (tdvch). A purchase-order bonus naming a bonus type is also refused by a
// foreign key: one another workstation commits after the check still refuses the delete.

#include "framework/crud/UnBaseCadastro.h"
#include "framework/data/UnModeloBase.h"

namespace tavoren {

class ModeloTB : public ModeloBase {
public:
    explicit ModeloTB(TDataSource* Fonte);
};

class ModeloTCxMV : public ModeloBase {
public:
    explicit ModeloTCxMV(TDataSource* Fonte);
};

class ModeloTBon : public ModeloBase {
public:
    explicit ModeloTBon(TDataSource* Fonte);
    void AoNovoRegistro(TDataSet& DataSet) override;
};

class ModeloTDvCh : public ModeloBase {
public:
    explicit ModeloTDvCh(TDataSource* Fonte);
};

const TDeclaracaoTela& DeclaracaoFormTB();
const TDeclaracaoTela& DeclaracaoFormTCxMV();
const TDeclaracaoTela& DeclaracaoFormTBon();
const TDeclaracaoTela& DeclaracaoFormTDvCh();

class TFormTB : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFormTB(QWidget* parent = nullptr);
};

class TFormTCxMV : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFormTCxMV(QWidget* parent = nullptr);
    void tbAlterarClick() override; // "EL" refused
    void tbExcluirClick() override; // nothing
};

class TFormTBon : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFormTBon(QWidget* parent = nullptr);
};

class TFormTDvCh : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFormTDvCh(QWidget* parent = nullptr);
};

} // namespace tavoren
