// The SMTP client against a stand-in server on loopback that speaks just enough SMTP and records the session.

#include "platform/ClienteSMTP.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

using namespace tavoren;

namespace {

// Accepts one connection on a background thread and answers it line by line, while the test thread
// sends mail to Porta() and then looks for expected text in Sessao(). The log holds only what the
// client sent, credentials and message included; the server's replies are not in it. Each test
// makes its own instance, since after one session nothing accepts again.
class ServidorSMTP {
public:
    explicit ServidorSMTP(bool autenticar) : m_autenticar(autenticar)
    {
        m_escuta = socket(AF_INET, SOCK_STREAM, 0);
        // The zeroed address leaves the port at 0, so the kernel picks a free one; getsockname
        // reads it back for Porta().
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(m_escuta, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t n = sizeof a;
        getsockname(m_escuta, reinterpret_cast<sockaddr*>(&a), &n);
        m_porta = ntohs(a.sin_port);
        // Listening before the thread starts lets a client connect as soon as the constructor
        // returns: the connection waits in the queue until accept takes it.
        listen(m_escuta, 1);
        m_thread = std::thread([this] { Atender(); });
    }
    ~ServidorSMTP()
    {
        // On Linux, shutdown wakes a thread blocked in accept, which close alone does not do.
        // Without it, join would hang when no client ever connected.
        shutdown(m_escuta, SHUT_RDWR);
        close(m_escuta);
        m_thread.join();
    }
    int Porta() const { return m_porta; }
    std::string Sessao() const { return m_sessao; }

private:
    // The negation is there because GCC still warns about an ignored write result under a plain
    // void cast.
    void Enviar(int s, const std::string& t) { (void)!write(s, t.data(), t.size()); }
    void Atender()
    {
        const int s = accept(m_escuta, nullptr, nullptr);
        if (s < 0)
            return;
        Enviar(s, "220 teste\r\n");
        std::string buffer;
        bool dados = false;
        bool credencial = false;
        char bloco[4096];
        // TCP keeps no line boundaries: one read may bring half a command or several. The outer
        // loop gathers bytes and the inner one consumes every complete line or message, leaving
        // the rest in buffer for the next read.
        for (;;) {
            const ssize_t n = read(s, bloco, sizeof bloco);
            if (n <= 0)
                break;
            buffer.append(bloco, size_t(n));
            m_sessao.append(bloco, size_t(n));
            for (;;) {
                if (dados) {
                    // Message text ends at a line holding a single dot. A body line such as
                    // "..linha" does not match, so the message is not cut short there. The five
                    // erased bytes are CR LF, dot, CR LF.
                    const auto fim = buffer.find("\r\n.\r\n");
                    if (fim == std::string::npos)
                        break;
                    buffer.erase(0, fim + 5);
                    dados = false;
                    Enviar(s, "250 aceita\r\n");
                    continue;
                }
                const auto fim = buffer.find("\r\n");
                if (fim == std::string::npos)
                    break;
                const std::string linha = buffer.substr(0, fim);
                buffer.erase(0, fim + 2);
                // Tested before any command, because the line after the 334 reply is base64 and
                // not a command. Any credentials are accepted; the tests check them in the log.
                if (credencial) {
                    credencial = false;
                    Enviar(s, "235 ok\r\n");
                } else if (linha == "AUTH PLAIN") {
                    credencial = true; // the credentials follow on their own line
                    Enviar(s, "334 \r\n");
                } else if (linha.rfind("EHLO", 0) == 0)
                    Enviar(s, m_autenticar ? "250-teste\r\n250 AUTH PLAIN\r\n" : "250 teste\r\n");
                else if (linha.rfind("AUTH", 0) == 0)
                    Enviar(s, "235 ok\r\n");
                else if (linha.rfind("DATA", 0) == 0) {
                    dados = true;
                    Enviar(s, "354 envie\r\n");
                } else if (linha.rfind("QUIT", 0) == 0) {
                    Enviar(s, "221 tchau\r\n");
                    close(s);
                    return;
                } else
                    Enviar(s, "250 ok\r\n");
            }
        }
        close(s);
    }

    int m_escuta = -1;
    int m_porta = 0;
    bool m_autenticar;
    std::string m_sessao;
    // Must be joined before it is destroyed, or std::thread terminates the program; the destructor
    // does so.
    std::thread m_thread;
};

TEST(ClienteSMTP, SendsTheMessageWithLoginToTheRecipient)
{
    ServidorSMTP servidor(true);
    TMensagemEmail m;
    m.Host = QStringLiteral("127.0.0.1");
    m.Porta = servidor.Porta();
    m.Usuario = QStringLiteral("cobranca@empresa.com.br");
    m.Senha = QStringLiteral("S3gredo");
    m.De = QStringLiteral("cobranca@empresa.com.br");
    m.NomeRemetente = QStringLiteral("Cobrança");
    m.Para = {QStringLiteral("cobranca@empresa.com.br")};
    m.Assunto = QStringLiteral("Aviso\r\nBcc: intruso@x.com"); // a line break cannot start another header
    m.Corpo = QStringLiteral("Linha 1\n.linha com ponto\nFim");
    m.ConfirmacaoLeitura = true;
    EnviarEmail(m);
    const QByteArray sessao = QByteArray::fromStdString(servidor.Sessao());
    EXPECT_TRUE(sessao.contains("MAIL FROM:<cobranca@empresa.com.br>"));
    EXPECT_TRUE(sessao.contains("RCPT TO:<cobranca@empresa.com.br>"));
    // The length is given because the text starts with a NUL, at which a plain C string would end:
    // 1 + 23 + 1 + 7 = 32 bytes. The same base64 is found whether it follows AUTH PLAIN or comes
    // on its own line.
    const QByteArray plain = QByteArray("\0cobranca@empresa.com.br\0S3gredo", 32).toBase64();
    EXPECT_TRUE(sessao.contains(plain));
    // CR and LF each become a space, hence the two spaces before Bcc.
    EXPECT_TRUE(sessao.contains("Subject: Aviso  Bcc: intruso@x.com\r\n"));
    EXPECT_FALSE(sessao.contains("\r\nBcc:"));
    // The name has a non-ASCII letter, so it travels as a base64 encoded word while the address
    // stays plain.
    EXPECT_TRUE(sessao.contains("From: =?UTF-8?B?" + QString("Cobrança").toUtf8().toBase64() + "?= <cobranca@empresa.com.br>"));
    EXPECT_TRUE(sessao.contains("Disposition-Notification-To: <cobranca@empresa.com.br>"));
    EXPECT_TRUE(sessao.contains("Linha 1\r\n..linha com ponto\r\nFim\r\n")); // a leading dot is doubled on the wire
}

TEST(ClienteSMTP, HtmlAlternativeAttachmentsAndCopies)
{
    ServidorSMTP servidor(false);
    TMensagemEmail m;
    m.Host = QStringLiteral("127.0.0.1");
    m.Porta = servidor.Porta();
    m.De = QStringLiteral("nfe@empresa.com.br");
    m.Para = {QStringLiteral("cliente@exemplo.com")};
    m.Copia = {QStringLiteral("copia@exemplo.com")};
    m.CopiaOculta = {QStringLiteral("oculta@exemplo.com")};
    m.ResponderPara = {QStringLiteral("fiscal@empresa.com.br")};
    m.Assunto = QStringLiteral("NF-e 4321");
    m.Corpo = QStringLiteral("Segue a NF-e.");
    m.CorpoHtml = QStringLiteral("<p>Segue a <b>NF-e</b>.</p>");
    m.Anexos = {{QStringLiteral("nota.xml"), QByteArray(300, 'x')}};
    EnviarEmail(m);
    const QByteArray sessao = QByteArray::fromStdString(servidor.Sessao());
    // Visible and blind copies each need their own RCPT, since delivery follows the envelope and
    // not the headers.
    for (const char* destino : {"RCPT TO:<cliente@exemplo.com>", "RCPT TO:<copia@exemplo.com>", "RCPT TO:<oculta@exemplo.com>"})
        EXPECT_TRUE(sessao.contains(destino)) << destino;
    EXPECT_TRUE(sessao.contains("Cc: <copia@exemplo.com>\r\n"));
    EXPECT_TRUE(sessao.contains("Reply-To: <fiscal@empresa.com.br>\r\n"));
    // The search starts at DATA because the RCPT before it rightly names the blind copy.
    EXPECT_FALSE(sessao.mid(sessao.indexOf("\r\nDATA\r\n")).contains("oculta")); // no header names the blind copy
    EXPECT_TRUE(sessao.contains("Content-Type: multipart/mixed; boundary="));
    EXPECT_TRUE(sessao.contains("Content-Type: multipart/alternative; boundary="));
    // The encoded part includes a closing CR LF. Its 29 bytes make 40 base64 characters, which fit
    // on one line.
    EXPECT_TRUE(sessao.contains(QString("<p>Segue a <b>NF-e</b>.</p>\r\n").toUtf8().toBase64()));
    EXPECT_TRUE(sessao.contains("Content-Disposition: attachment; filename=\"nota.xml\""));
    // 300 bytes make 400 base64 characters, so the attachment must be wrapped; the first line
    // breaks after 76.
    EXPECT_TRUE(sessao.contains(QByteArray(300, 'x').toBase64().left(76) + "\r\n"));
}

TEST(ClienteSMTP, FailuresNameTheServerAndNeverThePassword)
{
    TMensagemEmail m;
    m.Host = QStringLiteral("127.0.0.1");
    m.Para = {QStringLiteral("a@b.c")};
    m.Senha = QStringLiteral("S3gredo");
    m.Usuario = QStringLiteral("u");
    {
        ServidorSMTP servidor(false);
        m.Porta = servidor.Porta();
        m.TLS = true; // STARTTLS required but not offered
        try {
            EnviarEmail(m);
            FAIL() << "sent without TLS";
        } catch (const EErroEmail& e) {
            const QString t = QString::fromUtf8(e.what());
            // The message must open with the host and port tried, so whoever reads it knows which
            // server setting to look at.
            EXPECT_TRUE(t.startsWith(QStringLiteral("Não foi possível enviar o e-mail por 127.0.0.1:%1: ").arg(m.Porta))) << e.what();
            EXPECT_FALSE(t.contains(QStringLiteral("S3gredo")));
        }
    }
    m.TLS = false;
    // With no recipient left, the call must throw rather than return as if the mail had gone.
    m.Para.clear();
    EXPECT_THROW(EnviarEmail(m), EErroEmail);
}

} // namespace
