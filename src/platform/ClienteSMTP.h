#pragma once
// Sends one e-mail (plain text, optionally with an HTML alternative and attachments) through an SMTP server with
// libcurl: implicit TLS ("SSL", smtps) or STARTTLS
// ("TLS", required when asked), the server's certificate verified, login when a user is given, bounded in time.
// Header values are stripped of line breaks (no header injection) and the password never appears in a message.

#include <QString>
#include <QStringList>

#include <stdexcept>

namespace tavoren {

struct TMensagemEmail {
    QString Host;
    int Porta = 25;
    QString Usuario;
    QString Senha;
    QString De;            // sender address
    QString NomeRemetente; // shown with the sender
    QStringList Para;
    QStringList Copia;         // Cc
    QStringList CopiaOculta;   // Bcc: recipients that no header names
    QStringList ResponderPara; // Reply-To
    QString Assunto;
    QString Corpo;
    QString CorpoHtml;         // sent beside Corpo as its alternative when set
    struct Anexo {
        QString Nome;
        QByteArray Dados;
    };
    QList<Anexo> Anexos;
    bool SSL = false;      // implicit TLS from the first byte
    bool TLS = false;      // STARTTLS, refused when the server cannot
    bool ConfirmacaoLeitura = false; // asks the reader's program for a reading confirmation
    int TempoLimiteMs = 30000;
    QString ArquivoCA;     // PEM bundle of trusted authorities; empty: the system's
};

class EErroEmail : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The message as it goes after DATA (CRLF line ends).
QByteArray MontarMensagemEmail(const TMensagemEmail& m);
// Throws EErroEmail "Não foi possível enviar o e-mail por host:port: <reason>".
void EnviarEmail(const TMensagemEmail& m);

} // namespace tavoren
