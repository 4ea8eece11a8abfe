/*
 * Serves one request per connection from the event loop of a separate thread. The constructor
 * starts that thread and blocks until it reports its port; each socket's bytes are then gathered
 * until the request is whole, and RespostaPara records it and picks the answer. The canned answers
 * and the recorded requests are shared by both threads, so they are touched only under m_mutex.
 */
#include "ServidorHTTPTeste.h"

#include <QHostAddress>
#include <QMutexLocker>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <future>

namespace tavoren::test {

// The server thread. The server and its sockets are created inside run(), so they belong to this
// thread and their signals are handled by its exec(), even while the test's thread is blocked in a
// request.
class ServidorHTTPTeste::Linha : public QThread {
public:
    Linha(ServidorHTTPTeste& dono, std::promise<quint16> porta, TLS tls)
        : m_dono(dono)
        , m_porta(std::move(porta))
        , m_tls(std::move(tls))
    {
    }

protected:
    void run() override
    {
        std::unique_ptr<QTcpServer> tcp;
        if (m_tls.certificadoPem.isEmpty()) {
            tcp = std::make_unique<QTcpServer>();
        } else {
            auto ssl = std::make_unique<QSslServer>();
            QSslConfiguration config = QSslConfiguration::defaultConfiguration();
            config.setLocalCertificate(QSslCertificate(m_tls.certificadoPem, QSsl::Pem));
            QSslKey chave(m_tls.chavePem, QSsl::Ec, QSsl::Pem);
            // QSslKey must be told the algorithm and is null when the PEM holds another, so EC is
            // tried first and then RSA.
            if (chave.isNull())
                chave = QSslKey(m_tls.chavePem, QSsl::Rsa, QSsl::Pem);
            config.setPrivateKey(chave);
            if (!m_tls.caClientesPem.isEmpty()) {
                config.setCaCertificates(QSslCertificate::fromData(m_tls.caClientesPem, QSsl::Pem));
                // Without VerifyPeer a server socket does not insist on a client certificate; with
                // it the handshake fails when none is given.
                config.setPeerVerifyMode(QSslSocket::VerifyPeer);
            }
            ssl->setSslConfiguration(config);
            tcp = std::move(ssl);
        }
        QTcpServer& servidor = *tcp;
        if (!servidor.listen(QHostAddress::LocalHost, 0)) {
            // The constructor is waiting on this promise, so a failed listen must set it too; port
            // 0 then shows in Base().
            m_porta.set_value(0);
            return;
        }
        auto aceitar = [this, &servidor] {
            while (QTcpSocket* s = servidor.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { Atender(s); });
                // Data that came before readyRead was connected raises no new signal, so it is
                // read here.
                if (s->bytesAvailable() > 0)
                    Atender(s);
            }
        };
        QObject::connect(&servidor, &QTcpServer::pendingConnectionAvailable, &servidor, aceitar);
        // Published only once the server listens and the handler is connected, so the test may
        // connect as soon as the constructor returns.
        m_porta.set_value(servidor.serverPort());
        exec();
    }

private:
    void Atender(QTcpSocket* s)
    {
        // A request can arrive in several pieces; what came so far is kept as a property of the
        // socket.
        QByteArray pedido = s->property("pedido").toByteArray() + s->readAll();
        s->setProperty("pedido", pedido);
        // HTTP methods start with a capital letter, while a TLS handshake starts with byte 0x16.
        if (!pedido.isEmpty() && (pedido[0] < 'A' || pedido[0] > 'Z')) {
            // Not HTTP (a TLS handshake, for one): answered as plain HTTP servers do.
            s->write("HTTP/1.1 400 Bad Request\r\nConnection: close\r\n\r\n");
            s->disconnectFromHost();
            return;
        }
        const qsizetype fimCabecalhos = pedido.indexOf("\r\n\r\n");
        // Bytes that arrive after the answer must not have the request recorded and answered
        // twice.
        if (fimCabecalhos < 0 || s->property("atendido").toBool())
            return;
        Requisicao req;
        // The 2 keeps the line end of the last header; the body starts 4 past the mark, after the
        // blank line.
        req.cabecalhos = pedido.left(fimCabecalhos + 2);
        const QList<QByteArray> linha = pedido.left(pedido.indexOf("\r\n")).split(' ');
        req.metodo = linha.value(0);
        req.alvo = linha.value(1);
        // Without the header the value is empty and converts to 0, so the request counts as having
        // no body.
        const qsizetype tamanho = req.Cabecalho("Content-Length").toLongLong();
        if (pedido.size() < fimCabecalhos + 4 + tamanho)
            return; // the body is still coming
        req.corpo = pedido.mid(fimCabecalhos + 4, tamanho);
        s->setProperty("atendido", true);
        const Resposta r = m_dono.RespostaPara(req);
        // The socket stays open and the client waits; the request has already been recorded.
        if (r.silencio)
            return;
        QByteArray saida = "HTTP/1.1 " + QByteArray::number(r.status) + " X\r\nContent-Type: " + r.tipo
                           + "\r\nContent-Length: " + QByteArray::number(r.corpo.size())
                           + "\r\nConnection: close\r\n\r\n" + r.corpo;
        s->write(saida);
        s->disconnectFromHost();
    }

    ServidorHTTPTeste& m_dono;
    std::promise<quint16> m_porta;
    TLS m_tls;
};

QByteArray ServidorHTTPTeste::Requisicao::Cabecalho(const QByteArray& nome) const
{
    for (const QByteArray& l : cabecalhos.split('\n')) {
        const qsizetype p = l.indexOf(':');
        // The trim also removes the carriage return that splitting at the line feed leaves behind.
        if (p > 0 && l.left(p).trimmed().compare(nome, Qt::CaseInsensitive) == 0)
            return l.mid(p + 1).trimmed();
    }
    return {};
}

ServidorHTTPTeste::ServidorHTTPTeste()
    : ServidorHTTPTeste({}, {})
{
}

ServidorHTTPTeste::ServidorHTTPTeste(const QByteArray& certificadoPem, const QByteArray& chavePem)
    : ServidorHTTPTeste(TLS{certificadoPem, chavePem, {}})
{
}

ServidorHTTPTeste::ServidorHTTPTeste(const TLS& tls)
    : m_tls(!tls.certificadoPem.isEmpty())
{
    std::promise<quint16> porta;
    std::future<quint16> futuro = porta.get_future();
    m_linha = std::make_unique<Linha>(*this, std::move(porta), tls);
    m_linha->start();
    // Blocks until run() has set the port.
    m_porta = futuro.get();
}

ServidorHTTPTeste::~ServidorHTTPTeste()
{
    m_linha->quit();
    // The thread uses this object's mutex and lists, so it must have ended before they are
    // destroyed.
    m_linha->wait();
}

void ServidorHTTPTeste::Responder(const QByteArray& alvo, Resposta resposta)
{
    Responder(alvo, QList<Resposta>{std::move(resposta)});
}

void ServidorHTTPTeste::Responder(const QByteArray& alvo, QList<Resposta> respostas)
{
    QMutexLocker trava(&m_mutex);
    // Replaces what the target had, including the unused rest of an earlier sequence.
    m_respostas.insert(alvo, std::move(respostas));
}

void ServidorHTTPTeste::NaoResponder(const QByteArray& alvo)
{
    Resposta r;
    r.silencio = true;
    Responder(alvo, r);
}

QString ServidorHTTPTeste::Base() const
{
    return (m_tls ? QStringLiteral("https://127.0.0.1:") : QStringLiteral("http://127.0.0.1:"))
           + QString::number(m_porta);
}

QList<QByteArray> ServidorHTTPTeste::Pedidos() const
{
    QMutexLocker trava(&m_mutex);
    return m_pedidos;
}

QList<ServidorHTTPTeste::Requisicao> ServidorHTTPTeste::Requisicoes() const
{
    QMutexLocker trava(&m_mutex);
    return m_requisicoes;
}

ServidorHTTPTeste::Resposta ServidorHTTPTeste::RespostaPara(const Requisicao& requisicao)
{
    QMutexLocker trava(&m_mutex);
    m_pedidos.append(requisicao.alvo);
    m_requisicoes.append(requisicao);
    const auto it = m_respostas.find(requisicao.alvo);
    // With 503 and 200 queued, the first request takes the 503 off the list, and the 200 then
    // stays for all later ones. An empty list falls through to the 404.
    if (it != m_respostas.end() && !it->isEmpty())
        return it->size() > 1 ? it->takeFirst() : it->first();
    Resposta nada;
    nada.status = 404;
    nada.corpo = "not found";
    return nada;
}

QString ServidorHTTPTeste::BaseRecusada()
{
    QTcpServer livre;
    // Port 0 makes the system choose a free port; once closed again, connections to it are
    // refused.
    livre.listen(QHostAddress::LocalHost, 0);
    const quint16 porta = livre.serverPort();
    livre.close();
    return QStringLiteral("http://127.0.0.1:") + QString::number(porta);
}

} // namespace tavoren::test
