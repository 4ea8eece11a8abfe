#include "ClienteHTTP.h"

#include <QUrl>

#include <curl/curl.h>

#include <functional>
#include <memory>
#include <mutex>

namespace tavoren {

EErroHTTP::EErroHTTP(TTipo tipo, const QString& mensagem, int status)
    : std::runtime_error(mensagem.toStdString())
    , m_tipo(tipo)
    , m_status(status)
{
}

namespace {

void IniciarCurl()
{
    static std::once_flag feito;
    std::call_once(feito, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Recepcao {
    QByteArray corpo;
    qint64 limite = 0;
    bool excedeu = false;
    bool cancelado = false;
    const std::function<bool(qint64, qint64)>* progresso = nullptr;
};

size_t Receber(char* dados, size_t tamanho, size_t quantidade, void* usuario)
{
    auto* r = static_cast<Recepcao*>(usuario);
    const size_t n = tamanho * quantidade;
    if (qint64(r->corpo.size()) + qint64(n) > r->limite) {
        r->excedeu = true;
        return 0; // makes curl stop with a write error
    }
    r->corpo.append(dados, qsizetype(n));
    return n;
}

int Progredir(void* usuario, curl_off_t total, curl_off_t recebido, curl_off_t, curl_off_t)
{
    auto* r = static_cast<Recepcao*>(usuario);
    if (r->progresso && !(*r->progresso)(qint64(recebido), qint64(total))) {
        r->cancelado = true;
        return 1; // makes curl stop
    }
    return 0;
}

// Loopback never goes through a proxy; the user's own exceptions are kept.
QByteArray SemProxy()
{
    QByteArray lista = qgetenv("no_proxy");
    if (lista.isEmpty())
        lista = qgetenv("NO_PROXY");
    if (!lista.isEmpty())
        lista += ',';
    return lista + "localhost,127.0.0.1,::1";
}

// "host:port" as the messages name the server.
QString Servidor(const QUrl& endereco)
{
    return endereco.port() > 0 ? endereco.host() + u':' + QString::number(endereco.port()) : endereco.host();
}

CURLcode PrepararContextoTLS(CURL*, void* contexto, void* usuario)
{
    const auto& preparar = *static_cast<const std::function<bool(void*)>*>(usuario);
    return preparar(contexto) ? CURLE_OK : CURLE_SSL_CERTPROBLEM;
}

} // namespace

TRespostaHTTP EnviarHTTP(const TPedidoHTTP& pedido)
{
    const TOpcoesHTTP& opcoes = pedido.Opcoes;
    const QString& url = pedido.Url;
    const QUrl endereco(url, QUrl::StrictMode);
    const QString esquema = endereco.scheme().toLower();
    if (!endereco.isValid() || endereco.host().isEmpty() || (esquema != u"http" && esquema != u"https"))
        throw EErroHTTP(EErroHTTP::URLInvalida, QStringLiteral("Endereço de serviço inválido: ") + url);
    const QString servidor = Servidor(endereco);

    IniciarCurl();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl)
        throw EErroHTTP(EErroHTTP::Outro, QStringLiteral("Falha ao preparar a consulta ao serviço em ") + servidor
                                              + u'.');
    CURL* c = curl.get();
    const QByteArray urlBytes = endereco.toEncoded();
    const QByteArray semProxy = SemProxy();
    const QByteArray ca = opcoes.ArquivoCA.toLocal8Bit();
    const QByteArray proxy = pedido.Proxy.toUtf8();
    const QByteArray proxyUsuario = pedido.ProxyUsuario.toUtf8();
    const QByteArray proxySenha = pedido.ProxySenha.toUtf8();
    Recepcao recepcao;
    recepcao.limite = opcoes.TamanhoMaximo;
    char erro[CURL_ERROR_SIZE] = {};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> cabecalhos(nullptr, &curl_slist_free_all);
    for (const QByteArray& h : pedido.Cabecalhos)
        cabecalhos.reset(curl_slist_append(cabecalhos.release(), h.constData()));

    curl_easy_setopt(c, CURLOPT_URL, urlBytes.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    if (pedido.SeguirRedirecionamentos) {
        curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(c, CURLOPT_MAXREDIRS, 3L);
        // An https service may not be redirected to clear text.
        curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, esquema == u"https" ? "https" : "http,https");
    }
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (pedido.VersaoTLSMinima >= 13)
        curl_easy_setopt(c, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_3));
    else if (pedido.VersaoTLSMinima == 12)
        curl_easy_setopt(c, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    if (!ca.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());
    if (pedido.PrepararTLS) {
        curl_easy_setopt(c, CURLOPT_SSL_CTX_FUNCTION, &PrepararContextoTLS);
        curl_easy_setopt(c, CURLOPT_SSL_CTX_DATA, &pedido.PrepararTLS);
    }
    if (!proxy.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_PROXY, proxy.constData());
        if (!proxyUsuario.isEmpty()) {
            curl_easy_setopt(c, CURLOPT_PROXYUSERNAME, proxyUsuario.constData());
            curl_easy_setopt(c, CURLOPT_PROXYPASSWORD, proxySenha.constData());
        }
    }
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(opcoes.TempoConexaoMs));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(opcoes.TempoLimiteMs));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_NOPROXY, semProxy.constData());
    curl_easy_setopt(c, CURLOPT_USERAGENT, "Tavoren");
    curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "");
    if (pedido.Metodo == "POST") {
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, pedido.Corpo.constData());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(pedido.Corpo.size()));
    }
    if (cabecalhos)
        curl_easy_setopt(c, CURLOPT_HTTPHEADER, cabecalhos.get());
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Receber);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &recepcao);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, erro);
    if (pedido.Progresso) {
        recepcao.progresso = &pedido.Progresso;
        curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &Progredir);
        curl_easy_setopt(c, CURLOPT_XFERINFODATA, &recepcao);
    }

    const CURLcode r = curl_easy_perform(c);
    if (r != CURLE_OK) {
        if (recepcao.cancelado)
            throw EErroHTTP(EErroHTTP::Cancelado, QStringLiteral("A consulta ao serviço em ") + servidor
                                                      + QStringLiteral(" foi cancelada."));
        if (recepcao.excedeu)
            throw EErroHTTP(EErroHTTP::RespostaGrande,
                            QStringLiteral("A resposta do serviço em ") + servidor + QStringLiteral(" é grande demais."));
        const QString detalhe = QString::fromUtf8(erro[0] ? erro : curl_easy_strerror(r));
        switch (r) {
        case CURLE_COULDNT_CONNECT:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            throw EErroHTTP(EErroHTTP::Conexao,
                            QStringLiteral("Não foi possível conectar ao serviço em ") + servidor + u'.');
        case CURLE_OPERATION_TIMEDOUT:
            throw EErroHTTP(EErroHTTP::TempoEsgotado,
                            QStringLiteral("O serviço em ") + servidor + QStringLiteral(" não respondeu a tempo."));
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
            throw EErroHTTP(EErroHTTP::Seguranca, QStringLiteral("Falha na conexão segura com o serviço em ")
                                                      + servidor + QStringLiteral(": ") + detalhe);
        default:
            throw EErroHTTP(EErroHTTP::Outro, QStringLiteral("Falha na consulta ao serviço em ") + servidor
                                                  + QStringLiteral(": ") + detalhe);
        }
    }
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    const char* tipo = nullptr;
    curl_easy_getinfo(c, CURLINFO_CONTENT_TYPE, &tipo);
    return {int(status), std::move(recepcao.corpo), tipo ? QByteArray(tipo) : QByteArray()};
}

QByteArray ObterURL(const QString& url, const TOpcoesHTTP& opcoes)
{
    TPedidoHTTP pedido;
    pedido.Url = url;
    pedido.Opcoes = opcoes;
    TRespostaHTTP resposta = EnviarHTTP(pedido);
    if (resposta.Status < 200 || resposta.Status > 299) {
        const QString servidor = Servidor(QUrl(url));
        throw EErroHTTP(EErroHTTP::StatusHTTP,
                        QStringLiteral("O serviço em ") + servidor + QStringLiteral(" respondeu com o erro HTTP ")
                            + QString::number(resposta.Status) + u'.',
                        resposta.Status);
    }
    return std::move(resposta.Corpo);
}

} // namespace tavoren
