#pragma once
// The values the login sets once for the whole run and every part of the program reads.

#include <QString>
#include <QtGlobal>

namespace tavoren {

inline int EmpresaAtual = 0;  // party code of the company chosen at login; every query filters by it
inline int UsuarioAtual = 0;  // the user's employee party code (usu.usufunparcod)
inline QString LoginAtual;    // the login as typed
inline qint64 SessaoAtual = 0; // the login's usuonline row (usuonlinesessao); 0 without one (the support login)

// The product's support login.
inline constexpr const char* LoginSuporte = "tavoren";

} // namespace tavoren
