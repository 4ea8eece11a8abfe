#pragma once
// The connection data module's translation of uncaught errors into the Portuguese messages users know. It covers
// the start-up and the login, connection errors above all; the main window installs its own handler later.
//
// The table is matched on the error's text (upper-cased, "contains", first row wins). Database errors say the
// same things in libpq's words, so they are first mapped by meaning (SQLSTATE, connection status) onto the row
// that stands for that condition; what has no such meaning goes through the text table as it stands.

#include <QString>

#include <exception>

namespace tavoren {

struct TMensagemExcecao {
    QString Texto;
    quint8 Tipo = 4; // message box kind: 4 warning, 8 information
};

// The table on a message text.
TMensagemExcecao TraduzirMensagemExcecao(const QString& mensagem);

// Any error: database and connection errors by meaning, then the table on its text.
TMensagemExcecao TraduzirExcecao(const std::exception& E);

// A failure to connect the program's database, as the connection data module reports it.
class TErroConexao : public std::runtime_error {
public:
    TErroConexao(const QString& mensagem, bool autenticacao)
        : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem), m_autenticacao(autenticacao) {}
    QString message() const { return m_mensagem; }
    bool autenticacao() const { return m_autenticacao; } // refused for user or password

private:
    QString m_mensagem;
    bool m_autenticacao;
};

// True when libpq's text of a failed connection says the server refused the user or password.
bool FalhaAutenticacao(const QString& mensagem);

} // namespace tavoren
