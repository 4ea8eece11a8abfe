/*
 * Gathers one message piece by piece; Mensagem joins it to the server and sender settings. Clear
 * empties the message, its body and its alternative but leaves Servidor as it is, so the component
 * can be used again for the next mail.
 */
#include "VUVuMail.h"

#include <QFile>
#include <QFileInfo>

namespace tavoren::dfe {

void TVUVuMail::Clear()
{
    m_mensagem = {};
    m_corpo.clear();
    m_alternativo.clear();
}

void TVUVuMail::AddAttachment(const QString& arquivo, const QString& nome)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw EErroEmail((QStringLiteral("Anexo não encontrado: ") + arquivo).toStdString());
    m_mensagem.Anexos.append({nome.isEmpty() ? QFileInfo(arquivo).fileName() : nome, f.readAll()});
}

TMensagemEmail TVUVuMail::Mensagem() const
{
    TMensagemEmail m = Servidor;
    m.Para = m_mensagem.Para;
    m.Copia = m_mensagem.Copia;
    m.CopiaOculta = m_mensagem.CopiaOculta;
    m.ResponderPara = m_mensagem.ResponderPara;
    m.Assunto = m_mensagem.Assunto;
    m.Anexos = m_mensagem.Anexos;
    // A body alone goes as Corpo; once there is an alternative, that plain text takes Corpo and
    // the body moves to CorpoHtml.
    if (m_alternativo.isEmpty()) {
        m.Corpo = m_corpo;
    } else {
        m.Corpo = m_alternativo;
        m.CorpoHtml = m_corpo;
    }
    return m;
}

void TVUVuMail::Send()
{
    EnviarEmail(Mensagem());
}

} // namespace tavoren::dfe
