#pragma once
// The account configuration "Configurações de Contas": the accounts and collection types the automatic postings use,
// kept in the one row of confconta (key 1, shared by every company) and in two columns of the logged-in company's
// conf row (the cash adjustment's debit and credit accounts). "&Alterar" puts both rows in edit (an empty table gets
// its row); "&Gravar" writes both in one transaction, each row only with the columns that changed, so that a failure
// of either leaves both as they were and the screen in edit. See docs/accountconfiguration.md.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QAbstractButton>
#include <QTabWidget>

namespace tavoren {

class TFormConfConta : public TFormBase {
    Q_OBJECT
public:
    explicit TFormConfConta(QWidget* parent = nullptr);

    TUpdateSQL UsConfConta;
    TQuery QConfConta;
    TDataSource DsConfConta;
    TUpdateSQL UsConf;
    TQuery QConf;
    TDataSource DSConf;
    TConstrutorTela Componentes{this};

    QTabWidget* PageControl1 = nullptr;
    QAbstractButton *bbAlterar = nullptr, *bbGravar = nullptr;

    void bbAlterarClick();
    void bbGravarClick();
    // The buttons by the state of the configuration row: "&Alterar" in browse, "&Gravar" and the searches in edit.
    void AtualizarEstado();

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;

private:
    bool editando() const;
    void cancelar();
    void mostrarDescricoes();
};

const TDeclaracaoTela& DeclaracaoFormConfConta();

} // namespace tavoren
