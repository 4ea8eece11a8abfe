#pragma once
// The management chart of accounts: the account groups "Manutenção de Grupo de Contas" (grupo_conta, keys from
// seq_gc) and the accounts "Manutenção de Contas Gerênciais" (conta, keys from seq_conta), each account in a group,
// with the purpose that makes it a credit or a debit account, the screens it is offered on and the balance-sheet
// account it rolls up to. The account the settlement reversal finds by its description, "ESTORNO BAIXA", is neither
// altered nor deleted; an account a bonus type, a fiscal operation, an account entry or a cash movement names is not
// deleted (in that order of messages; the database refuses a use committed meanwhile too). "&Listar" prints the chart by
// groups (the project "RelPlanoConta.RAV", on a page the program draws); "&Imprimir" asks the report viewer for
// "tv_contas_gerenciais".

#include "framework/crud/UnBaseCadastro.h"
#include "framework/data/UnModeloBase.h"

namespace tavoren {

class ModeloGrupoConta : public ModeloBase {
public:
    explicit ModeloGrupoConta(TDataSource* Fonte);
};

class ModeloConta : public ModeloBase {
public:
    explicit ModeloConta(TDataSource* Fonte);
    void AoNovoRegistro(TDataSet& DataSet) override;
};

const TDeclaracaoTela& DeclaracaoFormGrupo_Conta();
const TDeclaracaoTela& DeclaracaoFormConta();

class TFormGrupo_Conta : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFormGrupo_Conta(QWidget* parent = nullptr);
};

class TFormConta : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFormConta(QWidget* parent = nullptr);

    void tbAlterarClick() override;  // "ESTORNO BAIXA" refused
    void tbExcluirClick() override;  // "ESTORNO BAIXA" refused, then the guards
    void tbListagemClick() override; // the chart of accounts
    void tbImprimirClick();          // the accounts' report
};

// The description of the account the settlement reversal finds by name.
inline constexpr const char* kContaEstornoBaixa = "ESTORNO BAIXA";

} // namespace tavoren
