#pragma once
// "Confirmar Ação": before an action with wide effect the logged-in user types the password again. The dialog
// shows the message under the login, and "OK" (or Enter) checks the typed password with the dialog's statement
// (its :0 is the password, its :1, :2 ... the values given with it): Yes when the statement finds a row, No
// otherwise; "Cancelar" gives No and Esc closes it. ConfirmarAcaoSenha (EventosAutorizacao.h) runs it.
//
// Owned by the caller: closing hides it.

#include "ConstrutorTela.h"
#include "UnBase.h"

#include <QVariantList>

class QTimer;

namespace tavoren {

class TFormMensSenha : public TFormBase {
    Q_OBJECT
public:
    explicit TFormMensSenha(QWidget* parent = nullptr);

    // The statement that checks the password, and the values of its markers after :0.
    QString SQL;
    QVariantList Valores;

    TConstrutorTela Componentes{this};
    QLabel* ImgAdv = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QLineEdit* EditSenha = nullptr;
    QPushButton* bbOk = nullptr;
    QPushButton* bbCancel = nullptr;
    QTimer* Timer1 = nullptr;

    void bbOkClick();
    void bbCancelClick();
    void EditSenhaEnter();
    void EditSenhaExit();

    void FormShow() override;
    void FormKeyPress(QChar& Key) override;
    void FormClose(TCloseAction& Action) override;
};

// The dialog's components (UnMensSenhaTela.cpp).
const TDeclaracaoTela& DeclaracaoMensSenha();

} // namespace tavoren
