#pragma once
// The older check of a special right: true when table privesp has a row of the logged-in user's code
// (Sessao().Usuario) with exactly this action name - trailing blanks count, and the support login gets no
// exception (its callers check it themselves). ModeloPrivAcaoUsuario (UnModeloPrivAcaoUsuario.h) is the usual one.

#include <QString>

namespace tavoren {

bool PossuiPrivilegioAcao(const QString& Acao);

} // namespace tavoren
