#pragma once
// The user's side of a lost connection for every screen of the program: the message boxes of the shared routine
// library (so a test's answer provider answers them), the busy cursor while the server is waited for, and the login
// asked again through a routine the program gives.

#include "framework/data/Database.h"

#include <functional>

namespace tavoren {

class TRecuperacaoConexaoTela : public TRecuperacaoConexao {
public:
    // "Entrar novamente": the program's login (true when the user logged in); without one the user is told and the
    // answer is false.
    std::function<bool()> Entrar;

    void Restabelecida(const QString& mensagem) override;
    bool ContinuarTentando(const QString& mensagem) override;
    bool EntrarNovamente(const QString& mensagem) override;
    void Aguardando(bool aguardando) override;

private:
    bool m_cursor = false;
};

} // namespace tavoren
