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

class ServidorHTTPTeste::Linha : public QThread {
public:
    Linha(ServidorHTTPTeste& dono, std::promise<quint16> porta, QByteArray certificado, QByteArray chave)
        : m_dono(dono)
        , m_porta(std::move(porta))
        , m_certificado(std::move(certificado))
        , m_chave(std::move(chave))
    {
    }

protected:
    void run() override
    {
        std::unique_ptr<QTcpServer> tcp;
        if (m_certificado.isEmpty()) {
            tcp = std::make_unique<QTcpServer>();
        } else {
            auto ssl = std::make_unique<QSslServer>();
            QSslConfiguration config = QSslConfiguration::defaultConfiguration();
            config.setLocalCertificate(QSslCertificate(m_certificado, QSsl::Pem));
            config.setPrivateKey(QSslKey(m_chave, QSsl::Ec, QSsl::Pem));
            ssl->setSslConfiguration(config);
            tcp = std::move(ssl);
        }
        QTcpServer& servidor = *tcp;
        if (!servidor.listen(QHostAddress::LocalHost, 0)) {
            m_porta.set_value(0);
            return;
        }
        auto aceitar = [this, &servidor] {
            while (QTcpSocket* s = servidor.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { Atender(s); });
                if (s->bytesAvailable() > 0)
                    Atender(s);
            }
        };
        QObject::connect(&servidor, &QTcpServer::pendingConnectionAvailable, &servidor, aceitar);
        m_porta.set_value(servidor.serverPort());
        exec();
    }

private:
    void Atender(QTcpSocket* s)
    {
        QByteArray pedido = s->property("pedido").toByteArray() + s->readAll();
        s->setProperty("pedido", pedido);
        if (!pedido.isEmpty() && (pedido[0] < 'A' || pedido[0] > 'Z')) {
            // Not HTTP (a TLS handshake, for one): answered as plain HTTP servers do.
            s->write("HTTP/1.1 400 Bad Request\r\nConnection: close\r\n\r\n");
            s->disconnectFromHost();
            return;
        }
        if (!pedido.contains("\r\n\r\n") || s->property("atendido").toBool())
            return;
        s->setProperty("atendido", true);
        const QList<QByteArray> linha = pedido.left(pedido.indexOf("\r\n")).split(' ');
        const QByteArray alvo = linha.size() >= 2 ? linha[1] : QByteArray();
        const Resposta r = m_dono.RespostaPara(alvo);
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
    QByteArray m_certificado;
    QByteArray m_chave;
};

ServidorHTTPTeste::ServidorHTTPTeste()
    : ServidorHTTPTeste({}, {})
{
}

ServidorHTTPTeste::ServidorHTTPTeste(const QByteArray& certificadoPem, const QByteArray& chavePem)
    : m_tls(!certificadoPem.isEmpty())
{
    std::promise<quint16> porta;
    std::future<quint16> futuro = porta.get_future();
    m_linha = std::make_unique<Linha>(*this, std::move(porta), certificadoPem, chavePem);
    m_linha->start();
    m_porta = futuro.get();
}

ServidorHTTPTeste::~ServidorHTTPTeste()
{
    m_linha->quit();
    m_linha->wait();
}

void ServidorHTTPTeste::Responder(const QByteArray& alvo, Resposta resposta)
{
    QMutexLocker trava(&m_mutex);
    m_respostas.insert(alvo, std::move(resposta));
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

ServidorHTTPTeste::Resposta ServidorHTTPTeste::RespostaPara(const QByteArray& alvo)
{
    QMutexLocker trava(&m_mutex);
    m_pedidos.append(alvo);
    const auto it = m_respostas.constFind(alvo);
    if (it != m_respostas.cend())
        return *it;
    Resposta nada;
    nada.status = 404;
    nada.corpo = "not found";
    return nada;
}

QString ServidorHTTPTeste::BaseRecusada()
{
    QTcpServer livre;
    livre.listen(QHostAddress::LocalHost, 0);
    const quint16 porta = livre.serverPort();
    livre.close();
    return QStringLiteral("http://127.0.0.1:") + QString::number(porta);
}

} // namespace tavoren::test
