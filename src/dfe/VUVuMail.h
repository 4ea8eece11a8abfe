#pragma once
// The mail component a fiscal-document component sends its documents with: recipients, subject, an HTML body with
// its plain alternative, attachments from files or from memory, copies, blind copies and reply-to, sent through the
// program's SMTP client (TLS and the server's certificate verified, bounded in time).

#include "platform/ClienteSMTP.h"

#include <QObject>
#include <QStringList>

namespace tavoren::dfe {

class TVUVuMail : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The server and the sender (Para, Assunto, Corpo and the lists are filled by the calls below).
    TMensagemEmail Servidor;

    void Clear();
    void AddAddress(const QString& endereco) { m_mensagem.Para << endereco; }
    void AddCC(const QString& endereco) { m_mensagem.Copia << endereco; }
    void AddBCC(const QString& endereco) { m_mensagem.CopiaOculta << endereco; }
    void AddReplyTo(const QString& endereco) { m_mensagem.ResponderPara << endereco; }
    void setSubject(const QString& assunto) { m_mensagem.Assunto = assunto; }
    // The body (HTML when an alternative is given) and its plain-text alternative.
    void setBody(const QString& corpo) { m_corpo = corpo; }
    void setAltBody(const QString& texto) { m_alternativo = texto; }
    void ClearAttachments() { m_mensagem.Anexos.clear(); }
    // Raises EErroEmail when the file cannot be read.
    void AddAttachment(const QString& arquivo, const QString& nome = {});
    void AddAttachment(const QByteArray& dados, const QString& nome) { m_mensagem.Anexos.append({nome, dados}); }

    // The message as it will go.
    TMensagemEmail Mensagem() const;
    // Raises EErroEmail when it cannot be sent.
    virtual void Send();

private:
    TMensagemEmail m_mensagem;
    QString m_corpo;
    QString m_alternativo;
};

} // namespace tavoren::dfe
