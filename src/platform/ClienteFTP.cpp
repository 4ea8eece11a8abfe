#include "ClienteFTP.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace tavoren {

namespace {

size_t LerArquivo(char* buffer, size_t tamanho, size_t n, void* usuario)
{
    auto* f = static_cast<QFile*>(usuario);
    const qint64 lidos = f->read(buffer, qint64(tamanho * n));
    return lidos < 0 ? CURL_READFUNC_ABORT : size_t(lidos);
}

QString SemQuebras(QString s)
{
    s.replace(u'\r', u' ');
    s.replace(u'\n', u' ');
    return s.trimmed();
}

struct TLiberarCurl {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};

} // namespace

void EnviarArquivosFTP(const TConexaoFTP& cx, const QStringList& Arquivos, const TEventosFTP& ev)
{
    static std::once_flag feito;
    std::call_once(feito, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    const auto status = [&](const QString& s) {
        if (ev.Status)
            ev.Status(s);
    };
    const QString host = SemQuebras(cx.Host);
    const QString servidor = host + u':' + QString::number(cx.Porta);
    QStringList nomes;
    for (const QString& a : Arquivos)
        nomes << QFileInfo(a).fileName();
    const auto falha = [&](int indice, const QString& motivo) {
        QString m = indice < 0 ? QStringLiteral("Não foi possível enviar os arquivos para %1: %2").arg(servidor, motivo)
                               : QStringLiteral("Não foi possível enviar o arquivo %1 para %2: %3")
                                     .arg(nomes.value(indice), servidor, motivo);
        if (!cx.Senha.isEmpty())
            m.replace(cx.Senha, QStringLiteral("***"));
        const QStringList resto = nomes.mid(std::max(indice, 0) + (indice < 0 ? 0 : 1));
        if (!m.endsWith(u'.'))
            m += u'.';
        if (!resto.isEmpty())
            m += QStringLiteral(" Não enviados: %1.").arg(resto.join(QStringLiteral(", ")));
        return EErroFTP(m, nomes.value(indice), resto);
    };
    if (Arquivos.isEmpty())
        return;
    if (host.isEmpty())
        throw falha(-1, QStringLiteral("servidor não informado."));

    std::unique_ptr<CURL, TLiberarCurl> c(curl_easy_init());
    if (!c)
        throw falha(-1, QStringLiteral("falha interna."));
    const QByteArray usuario = cx.Usuario.toUtf8(), senha = cx.Senha.toUtf8(), ca = cx.ArquivoCA.toLocal8Bit();
    char erro[CURL_ERROR_SIZE] = {};
    curl_slist* antes = curl_slist_append(nullptr, "*MODE S"); // "*": a refusal (500) does not fail the file
    CURL* h = c.get();
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, long(cx.TempoLimiteMs));
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, long(std::min(cx.TempoLimiteMs, 15000)));
    curl_easy_setopt(h, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR_NONE));
    curl_easy_setopt(h, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(h, CURLOPT_PROXY, "");
    if (!cx.FTPS) {
        curl_easy_setopt(h, CURLOPT_FTPPORT, "-"); // active mode, on the control connection's own address
        curl_easy_setopt(h, CURLOPT_FTP_USE_EPRT, 0L);
    } else {
        // The whole session under TLS: the server verified before the login, the password, the commands and every
        // file's data connection protected (PROT P), a server that refuses either refused in turn. The data
        // connections are passive, opened by the client: this libcurl makes no TLS handshake on a data connection
        // the server opens (active mode), and would send the file in the clear. The address of the server's
        // passive reply is not followed, only its port, on the control connection's host.
        curl_easy_setopt(h, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
        curl_easy_setopt(h, CURLOPT_FTPSSLAUTH, long(CURLFTPAUTH_TLS));
        curl_easy_setopt(h, CURLOPT_FTP_SSL_CCC, long(CURLFTPSSL_CCC_NONE));
        curl_easy_setopt(h, CURLOPT_FTP_SKIP_PASV_IP, 1L);
        curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!ca.isEmpty())
            curl_easy_setopt(h, CURLOPT_CAINFO, ca.constData());
    }
    curl_easy_setopt(h, CURLOPT_USERNAME, usuario.isEmpty() ? "anonymous" : usuario.constData());
    curl_easy_setopt(h, CURLOPT_PASSWORD, senha.constData());
    curl_easy_setopt(h, CURLOPT_QUOTE, antes);
    curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(h, CURLOPT_READFUNCTION, &LerArquivo);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, erro);

    for (int i = 0; i < Arquivos.size(); ++i) {
        if (ev.Enviando)
            ev.Enviando(Arquivos[i]);
        QFile f(Arquivos[i]);
        if (!f.open(QIODevice::ReadOnly)) {
            curl_slist_free_all(antes);
            throw falha(i, f.errorString());
        }
        // The name as a path segment of the URL: blanks and the like escaped, no folder of the server entered.
        const QByteArray url = "ftp://" + QUrl::toPercentEncoding(host, ":[]") + ":" +
                               QByteArray::number(cx.Porta) + "/" + QUrl::toPercentEncoding(nomes[i]);
        curl_easy_setopt(h, CURLOPT_URL, url.constData());
        curl_easy_setopt(h, CURLOPT_READDATA, &f);
        curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, curl_off_t(f.size()));
        erro[0] = 0;
        status(i == 0 ? QStringLiteral("Conectando a %1.").arg(servidor)
                      : QStringLiteral("Enviando %1.").arg(nomes[i]));
        const CURLcode r = curl_easy_perform(h);
        if (r != CURLE_OK) {
            curl_slist_free_all(antes);
            QString motivo;
            switch (r) {
            case CURLE_LOGIN_DENIED: motivo = QStringLiteral("usuário ou senha recusados pelo servidor"); break;
            case CURLE_USE_SSL_FAILED:
                motivo = QStringLiteral("o servidor não aceita conexão segura (TLS), exigida nas configurações");
                break;
            case CURLE_SSL_CONNECT_ERROR:
                motivo = QStringLiteral("a conexão segura (TLS) com o servidor falhou");
                break;
            case CURLE_PEER_FAILED_VERIFICATION:
                motivo = QStringLiteral("o certificado do servidor não foi reconhecido");
                break;
            default: motivo = QString::fromUtf8(erro[0] ? erro : curl_easy_strerror(r)).trimmed();
            }
            throw falha(i, motivo);
        }
    }
    curl_slist_free_all(antes);
    status(QStringLiteral("Transmissão concluída."));
}

} // namespace tavoren
