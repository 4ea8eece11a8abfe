#pragma once
// The user's own password change (menu "Alterar Senha").

#include "framework/widgets/UnBase.h"

class QLineEdit;
class QPushButton;

namespace tavoren {

class TFrmAlterarSenha : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmAlterarSenha(QWidget* parent = nullptr);

    QLineEdit* EditSenhaAnt;      // "Senha Atual"
    QLineEdit* EditSenhaNova;     // "Nova Senha"
    QLineEdit* EditSenhaConfNova; // "Confirmar Nova Senha"
    QPushButton* bbSelAb;         // "Alterar Senha"
    QPushButton* BitBtn1;         // "Sair"

    // Checks the current password of Sessao().Login, the confirmation and that the new one is not empty, then stores
    // it (a salted slow hash made in the database, f_senha_hash). Messages: "Senha atual não confere", "Nova senha não
    // confere com a confirmação", "Informe a nova senha: a senha não pode ficar vazia." (warnings, nothing written),
    // "Senha alterada com sucesso." (information). The screen stays open.
    void bbSelAbClick();
    void BitBtn1Click() { close(); }

    void FormShow() override;
    void FormKeyPress(QChar& Key) override; // Enter moves to the next control
};

} // namespace tavoren
