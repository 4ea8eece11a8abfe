#pragma once
// HTTP through libcurl for the program's web-service clients. TLS peers are verified (the system's certificate
// store, or the configured CA file), only http and https are spoken, redirects stay on the same scheme family,
// and every request is bounded in time and size, so a dead or stalled server ends in a clear message instead of a
// hang. Safe to call from any thread (one easy handle per call).

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <stdexcept>

namespace tavoren {

struct TOpcoesHTTP {
    int TempoConexaoMs = 10000; // to establish the connection (TCP and TLS)
    int TempoLimiteMs = 20000;  // the whole request
    QString ArquivoCA;          // PEM bundle of trusted authorities; empty: the system's
    qint64 TamanhoMaximo = 4 * 1024 * 1024;
};

class EErroHTTP : public std::runtime_error {
public:
    enum TTipo { URLInvalida, Conexao, TempoEsgotado, Seguranca, StatusHTTP, RespostaGrande, Outro, Cancelado };
    EErroHTTP(TTipo tipo, const QString& mensagem, int status = 0);
    TTipo Tipo() const { return m_tipo; }
    int Status() const { return m_status; } // the HTTP status for StatusHTTP
    QString Mensagem() const { return QString::fromUtf8(what()); }

private:
    TTipo m_tipo;
    int m_status;
};

// GETs the address and returns the body of a 2xx answer. Anything else throws EErroHTTP with a message naming
// the server ("Não foi possível conectar ao serviço em host:port." ...).
QByteArray ObterURL(const QString& url, const TOpcoesHTTP& opcoes = {});

struct TPedidoHTTP {
    QString Url;
    QByteArray Metodo = "GET"; // "GET" or "POST"
    QByteArray Corpo;          // sent with POST
    QList<QByteArray> Cabecalhos; // "Name: value"
    TOpcoesHTTP Opcoes;
    bool SeguirRedirecionamentos = true;
    int VersaoTLSMinima = 0; // 12: TLS 1.2, 13: TLS 1.3; 0: the library's default
    QString Proxy;           // "host:port"; loopback never goes through it
    QString ProxyUsuario;
    QString ProxySenha;
    // Called with the TLS context (OpenSSL's SSL_CTX*) before the handshake, to present a client certificate;
    // false stops the request.
    std::function<bool(void* contextoTLS)> PrepararTLS;
    // Called now and then while the answer arrives (bytes so far, the announced total or 0); false stops the request
    // (EErroHTTP Cancelado). Runs on the calling thread.
    std::function<bool(qint64 recebido, qint64 total)> Progresso;
};

struct TRespostaHTTP {
    int Status = 0;
    QByteArray Corpo;
    QByteArray TipoConteudo; // the Content-Type header, '' when absent
};

// Sends the request and returns the answer whatever its HTTP status; faults of the transport (address,
// connection, time, TLS, size) throw EErroHTTP.
TRespostaHTTP EnviarHTTP(const TPedidoHTTP& pedido);

} // namespace tavoren
