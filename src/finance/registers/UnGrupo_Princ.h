#pragma once
// The main account groups register ("Manutenção de Grupos Principais"): table grupo_princ, the top level of the chart
// of finance accounts, a model and a declaration on TFormBaseCadastro. A new group takes its key from seq_gp. A main
// group a group of accounts names (grupo_conta.gc_gp_id) cannot be deleted: the register's check refuses it, and the
// table's foreign key refuses it too when another workstation adds such a group of accounts meanwhile, with the same
// message.

#include "framework/crud/UnBaseCadastro.h"
#include "framework/data/UnModeloBase.h"

namespace tavoren {

class ModeloGrupoPrinc : public ModeloBase {
public:
    explicit ModeloGrupoPrinc(TDataSource* Fonte);
};

const TDeclaracaoTela& DeclaracaoFormGrupoPrinc();

class TFormGrupoPrinc : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFormGrupoPrinc(QWidget* parent = nullptr);
};

} // namespace tavoren
