#pragma once
// "Estorno de Cancelamento de Nota Fiscal": a cancelled outgoing invoice of the logged-in company picked from the
// newest 200, shown with its items, and brought back by the reversal service (UnEstornoCancelamentoNF.h): the
// invoice valid again, its order invoiced, its stock out again, its receivable's cancellation reversed. See
// docs/cancellation.md.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QLabel;
class QPlainTextEdit;
class QToolButton;

namespace tavoren {

class TFormEstCancNF : public TFormBase {
    Q_OBJECT
public:
    explicit TFormEstCancNF(QWidget* parent = nullptr);
    ~TFormEstCancNF() override;

    TQuery QueryNF, QueryNFI;
    TDataSource DsNF, DsNFI;
    TConstrutorTela Componentes{this};

    QToolButton *tbBuscar = nullptr, *tbEst = nullptr, *tbAjuda = nullptr, *tbSair = nullptr;
    QLabel* Panel5 = nullptr;
    QPlainTextEdit* MemoObs = nullptr;

    void tbBuscarClick();
    void tbEstClick();
    void tbSairClick();
    void DsNFStateChange();
    void QueryNFAfterScroll();

    // The refusals before the question (the service checks them again under its locks): true when none.
    bool ValidarEstorno();

    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;

private:
    int notaFiscal() const;
    void limpar();
};

const TDeclaracaoTela& DeclaracaoFormEstCancNF();

} // namespace tavoren
