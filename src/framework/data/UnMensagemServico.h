#pragma once
// An internal message posted to users: the sender is the session's user; each recipient (a party code) gets one
// row however often it is added. Other subsystems fill the subject and lines and call Enviar.

#include <QList>

#include <QString>

#include <memory>
#include <vector>

namespace tavoren {

struct TDestinatario {
    int Codigo = 0;
};

class TMensagem {
public:
    TMensagem() = default;

    int Codigo = 0; // filled by Enviar
    QString Assunto;
    QString Texto1, Texto2, Texto3, Texto4, Texto5;
    std::vector<std::unique_ptr<TDestinatario>> Destinatarios;

    void AdicionarDestinatario(int Codigo);
    // Stores the message and its recipients in one transaction (joining one that runs).
    void Enviar();
};

// The statements of a message's storage, shared by the messages screen: the message row, then one row per
// recipient not yet holding it. Runs on the open transaction.
int GravarMensagem(const QString& Assunto, const QString (&Linhas)[5], const QList<int>& Destinatarios);

} // namespace tavoren
