#pragma once
// The login: company, user and password checked by the database, one workstation per user and company (usuonline),
// and the login values set for the whole run. The same dialog takes a supervisor's credentials for other screens.

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace tavoren {

class TFormLogin : public QDialog {
    Q_OBJECT
public:
    explicit TFormLogin(QWidget* parent = nullptr); // FormCreate: EditUsuario := registry "usuario"
    ~TFormLogin() override;

    QComboBox* ComboEmp;      // "<code> <trade name>"
    QLineEdit* EditUsuario;   // hint "Usuário:"
    QLineEdit* EditSenha;     // hint "Senha:", shown as '*'
    QPushButton* spEntrar;    // "Entrar": closes with OK
    QPushButton* spSair;      // "Sair": closes without OK (also Esc)
    QLabel* LabelCapsLock;
    QLabel* LabelCapsLock2;
    QToolButton* Image1;      // "Suporte Online": the support page (registry "urlsuporte") in the browser

    // Shows the dialog modally through the answer provider: FormShow, the modal run, then FormClose (every
    // close). Returns the modal result (1 OK).
    int ShowModal();

    // Fills ComboEmp from the companies and selects the one of registry "empresa" (else the first); refreshes
    // the Caps Lock labels. With FixarEmpresa, only Sessao().Empresa is listed (the supervisor's credentials).
    void FormShow();
    // Sessao().Empresa := the chosen item's code (text up to its first '-' or blank); registry "empresa" := it. An
    // empty list leaves Sessao().Empresa 0 and the registry alone.
    void FormClose();
    void AtualizarCapsLock();

    // Set by the supervisor's credentials use: the company stays the one of the run.
    bool FixarEmpresa = false;

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Image1Click();
};

// The login sequence of the start-up. True when a user logged in (Sessao().Empresa, Sessao().Usuario, Sessao().Login set);
// false when the screen was left. Every failure shows its warning and the screen again.
// `conferir`, when given, is asked with the confirmed login once the user and password are known good and before the
// login writes anything (its online row, the password stored again); false ends the login there, returning false
// with nothing written (the start-up's release check, which must refuse a workstation before any write).
bool EfetuarLogin(const std::function<bool(const QString& login)>& conferir = {});

// The supervisor's credentials through the login dialog: false when left. The company shown (and written again
// on close) is Sessao().Empresa. The password is only handed back, never stored.
bool PedirCredenciais(QString& Login, QString& Senha);

} // namespace tavoren
