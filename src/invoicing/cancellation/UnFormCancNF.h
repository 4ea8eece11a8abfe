#pragma once
// "Cancelamento de Nota Fiscal": an outgoing invoice of the logged-in company (management-only operation, own
// issue, no coupon) picked from the newest 50, shown with its items and the batches they used, cancelled with a
// typed reason through the cancellation manager of its kind (UnGerenteCancelamentoNotaFiscal.h), and the
// cancellation receipt printed on a matrix printer. See docs/cancellation.md.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QGroupBox;
class QPlainTextEdit;
class QToolButton;

namespace tavoren {

// The cancellation receipt of an invoice as ESC/P text (Latin-1), ending with a form feed.
QByteArray ComprovanteCancelamentoNF(int NotaFiscal);

class TFormCancNF : public TFormBase {
    Q_OBJECT
public:
    explicit TFormCancNF(QWidget* parent = nullptr);
    ~TFormCancNF() override;

    TQuery QueryNF, QueryNFI, QueryNFILote;
    TDataSource DsNF, DsNFI, DsNFILote;
    TConstrutorTela Componentes{this};

    QToolButton *tbNovo = nullptr, *tbCancelar = nullptr, *tbImprimir = nullptr, *tbAjuda = nullptr,
                *tbSair = nullptr;
    QLabel* Panel5 = nullptr;
    QLineEdit *EditCliDes = nullptr, *EditOpNFDes = nullptr, *DBEdit8 = nullptr;
    QPlainTextEdit* MemoObs = nullptr;
    QGroupBox* GroupBoxNFILotes = nullptr;

    // Waiting (false) or an invoice chosen (true).
    void HabilitarBotoes(bool Escolhida);

    void tbNovoClick();
    void tbCancelarClick();
    void tbImprimirClick();
    void tbSairClick();
    void DsNFStateChange();
    void QueryNFAfterScroll();
    void QueryNFIAfterScroll();

    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;

private:
    int notaFiscal() const;
};

const TDeclaracaoTela& DeclaracaoFormCancNF();

} // namespace tavoren
