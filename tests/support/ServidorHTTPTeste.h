#pragma once
// A stand-in HTTP server on loopback with canned answers, for the program's web-service clients. It runs in a
// thread of its own, so a request made synchronously on the test's thread is answered too.
//
//   tavoren::test::ServidorHTTPTeste servidor;
//   servidor.Responder("/ws/01001000/xml/", {200, "<xmlcep>...</xmlcep>"});
//   servidor.NaoResponder("/ws/99999999/xml/");      // accepts and never answers (a stalled server)
//   ... servidor.Base() ...  -> "http://127.0.0.1:<port>"
//   servidor.Pedidos()       -> the request targets received, in order
// A target without a canned answer gets 404. Given a certificate and key (PEM), it speaks HTTPS instead; given
// also an authority, it requires a client certificate signed by it (and refuses the handshake otherwise).
// Requisicoes() gives each request whole (method, headers, body).

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>

#include <memory>

namespace tavoren::test {

class ServidorHTTPTeste {
public:
    struct Resposta {
        int status = 200;
        QByteArray corpo;
        QByteArray tipo = "text/plain; charset=utf-8";
        bool silencio = false; // never answer
    };

    struct TLS {
        QByteArray certificadoPem;
        QByteArray chavePem;
        QByteArray caClientesPem; // when set, a client certificate signed by it is required
    };

    struct Requisicao {
        QByteArray metodo;
        QByteArray alvo;
        QByteArray cabecalhos; // the header lines as received
        QByteArray corpo;
        QByteArray Cabecalho(const QByteArray& nome) const; // value of a header, '' when absent
    };

    ServidorHTTPTeste();
    ServidorHTTPTeste(const QByteArray& certificadoPem, const QByteArray& chavePem);
    explicit ServidorHTTPTeste(const TLS& tls);
    ~ServidorHTTPTeste();
    ServidorHTTPTeste(const ServidorHTTPTeste&) = delete;
    ServidorHTTPTeste& operator=(const ServidorHTTPTeste&) = delete;

    void Responder(const QByteArray& alvo, Resposta resposta);
    // Answers in turn, the last one again for every later request.
    void Responder(const QByteArray& alvo, QList<Resposta> respostas);
    void NaoResponder(const QByteArray& alvo);

    QString Base() const; // "http(s)://127.0.0.1:<port>"
    QList<QByteArray> Pedidos() const;
    QList<Requisicao> Requisicoes() const;

    // A base address on loopback where nothing listens (connection refused).
    static QString BaseRecusada();

    // Used by the server's thread.
    Resposta RespostaPara(const Requisicao& requisicao);

private:
    class Linha;
    std::unique_ptr<Linha> m_linha;
    mutable QMutex m_mutex;
    QHash<QByteArray, QList<Resposta>> m_respostas;
    QList<QByteArray> m_pedidos;
    QList<Requisicao> m_requisicoes;
    quint16 m_porta = 0;
    bool m_tls = false;
};

} // namespace tavoren::test
