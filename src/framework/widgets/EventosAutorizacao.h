#pragma once
// Password confirmation before an action with wide effect (price changes for many products, cost updates,
// releasing a blind check, splitting several titles): the logged-in user types the own password again.

#include <QString>

#include <functional>

namespace tavoren {

// Shows TFormMensSenha with Sessao().Login in upper case, a line break and the message. Without a statement the
// password is checked against the logged-in user's own (Sessao().Usuario, bound); a statement given takes the
// typed password as :0. Anything but Yes (a wrong password, "Cancelar", Esc) shows "Senha Incorreta!" as a
// warning. Returns the dialog's result: mrYes when confirmed.
int ConfirmarAcaoSenha(const QString& Mensagem, const QString& SQL = {});

// A supervisor's login and password typed for an authorisation on another user's screen. The program installs the
// login dialog at start-up (screens of libraries below it cannot name it); tests install their own typing. False
// when the dialog was left or none is installed. The password is only handed back, never kept.
using TPedidoCredenciais = std::function<bool(QString& Login, QString& Senha)>;
void DefinirPedidoCredenciais(TPedidoCredenciais Pedido);
bool PedirCredenciaisSupervisor(QString& Login, QString& Senha);

} // namespace tavoren
