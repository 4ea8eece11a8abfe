#pragma once
// Password confirmation before an action with wide effect (price changes for many products, cost updates,
// releasing a blind check, splitting several titles): the logged-in user types the own password again.

#include <QString>

namespace tavoren {

// Shows TFormMensSenha with Sessao().Login in upper case, a line break and the message. Without a statement the
// password is checked against the logged-in user's own (Sessao().Usuario, bound); a statement given takes the
// typed password as :0. Anything but Yes (a wrong password, "Cancelar", Esc) shows "Senha Incorreta!" as a
// warning. Returns the dialog's result: mrYes when confirmed.
int ConfirmarAcaoSenha(const QString& Mensagem, const QString& SQL = {});

} // namespace tavoren
