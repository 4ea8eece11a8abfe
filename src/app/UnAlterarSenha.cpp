/*
 * Builds the password change screen and carries out the change. The constructor describes the
 * controls in a table and has TConstrutorTela create them; bbSelAbClick() then makes its checks in
 * a fixed order and writes only when all have passed. Passwords are compared and hashed by
 * functions in the database, so the screen never reads the stored hash.
 */
#include "UnAlterarSenha.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"

#include <QLineEdit>
#include <QPushButton>

namespace tavoren {

TFrmAlterarSenha::TFrmAlterarSenha(QWidget* parent) : TFormBase(parent)
{
    using F = TFrmAlterarSenha;
    // Static, so it is built once and shared by all instances. It names the controls and handlers
    // by member pointers, not by object, which is why it fits each new screen.
    static const TDeclaracaoTela tela{
        Tela("FrmAlterarSenha", "Alterar Senha"),
        Painel("").Formulario(),
          Edit("EditSenhaAnt", "Senha Atual").Senha().Em(&F::EditSenhaAnt),
          Edit("EditSenhaNova", "Nova Senha").Senha().Em(&F::EditSenhaNova),
          Edit("EditSenhaConfNova", "Confirmar Nova Senha").Senha().Em(&F::EditSenhaConfNova),
        Fim(),
        Linha(),
        Painel(""),
          Comando("bbSelAb", "Alterar Senha").AoClicar(&F::bbSelAbClick).Em(&F::bbSelAb),
          Comando("BitBtn1", "Sair").AoClicar(&F::BitBtn1Click).Em(&F::BitBtn1),
        Fim(),
    };
    TConstrutorTela(this).Construir(AreaCliente(), tela);
    // Centred on the main window.
    if (QWidget* principal = parentWidget() ? parentWidget()->window() : nullptr)
        move(principal->geometry().center() - rect().center());
}

void TFrmAlterarSenha::bbSelAbClick()
{
    // The query returns the user's number only if both login and password match. Without a row the
    // empty value converts to 0, so an unknown login and a wrong password get the same message.
    const int usuid = AbrirConsultaValor(QStringLiteral("select usuid from usu where usulogin=:0 and f_senha_confere(ususenha, :1)"),
                                         QVariantList{Sessao().Login, EditSenhaAnt->text()})
                          .toInt();
    if (usuid <= 0) {
        MostrarMensagem(QStringLiteral("Senha atual não confere"), tmAdvertencia);
        return;
    }
    if (EditSenhaNova->text() != EditSenhaConfNova->text()) {
        MostrarMensagem(QStringLiteral("Nova senha não confere com a confirmação"), tmAdvertencia);
        return;
    }
    // An empty password, or one of blanks only, would let anyone in with the login alone (or a tap of the space bar).
    if (EditSenhaNova->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe a nova senha: a senha não pode ficar vazia."), tmAdvertencia);
        EditSenhaNova->setFocus();
        return;
    }
    // The row is chosen by the number the password check returned. Blanks were trimmed only for
    // the test above: the password is stored exactly as typed.
    ExecutarComando(QStringLiteral("update usu set ususenha=f_senha_hash(:0) where usuid=:1"),
                    QVariantList{EditSenhaNova->text(), usuid});
    MostrarMensagem(QStringLiteral("Senha alterada com sucesso."), tmInformacao);
}

void TFrmAlterarSenha::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
}

void TFrmAlterarSenha::FormKeyPress(QChar& Key)
{
    // Key is a reference, so emptying it tells the caller that Enter was used up here.
    if (Key == QChar(13)) {
        focusNextChild();
        Key = QChar();
    }
}

} // namespace tavoren
