/*
 * Builds an e-mail as one in-memory byte array and hands it to libcurl for a single SMTP transfer.
 * EnviarEmail checks its input, collects the envelope recipients, has MontarMensagemEmail lay out
 * headers and body, and lets libcurl pull those bytes through LerDados. The small helpers clean
 * and encode what goes into headers and Base64 parts. Failures that EnviarEmail detects itself
 * leave as EErroEmail.
 */
#include "ClienteSMTP.h"

#include <QDateTime>
#include <QLocale>

#include <curl/curl.h>

#include <mutex>

namespace tavoren {

namespace {

QString SemQuebras(QString s)
{
    s.replace(u'\r', u' ');
    s.replace(u'\n', u' ');
    return s.trimmed();
}

// An RFC 2047 word for header text outside ASCII.
QByteArray Cabecalho(const QString& texto)
{
    const QString t = SemQuebras(texto);
    bool ascii = true;
    // One character above 126 sends the whole text to Base64: "José" becomes
    // "=?UTF-8?B?Sm9zw6k=?=", while "Jose" stays as it is.
    for (QChar c : t)
        if (c.unicode() > 126)
            ascii = false;
    if (ascii)
        return t.toLatin1();
    return "=?UTF-8?B?" + t.toUtf8().toBase64() + "?=";
}

// Brackets already present are removed first, so the result carries exactly one pair. Headers and
// envelope both use this form.
QByteArray Endereco(const QString& endereco)
{
    return "<" + SemQuebras(endereco).remove(u'<').remove(u'>').toUtf8() + ">";
}

struct Leitura {
    QByteArray dados;
    qsizetype pos = 0;
};

// libcurl calls this until it returns 0, which ends the upload. With 100000 bytes and a 65536-byte
// buffer the calls return 65536, 34464 and 0. pos never passes the size of dados, so the unsigned
// subtraction cannot wrap.
size_t LerDados(char* buffer, size_t tamanho, size_t n, void* usuario)
{
    auto* l = static_cast<Leitura*>(usuario);
    const size_t pedido = tamanho * n;
    const size_t resta = size_t(l->dados.size() - l->pos);
    const size_t copiar = std::min(pedido, resta);
    memcpy(buffer, l->dados.constData() + l->pos, copiar);
    l->pos += qsizetype(copiar);
    return copiar;
}


QByteArray Lista(const QStringList& enderecos)
{
    QByteArrayList r;
    for (const QString& e : enderecos)
        r << Endereco(e);
    return r.join(", ");
}

QByteArray Texto(const QString& texto)
{
    QString t = texto;
    // CRLF must be folded before lone CR, or each CRLF would become two line breaks. "a\r\nb\rc"
    // ends as "a\r\nb\r\nc\r\n".
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(u'\r', u'\n');
    QByteArray r = t.toUtf8().replace("\n", "\r\n");
    if (!r.endsWith("\r\n"))
        r += "\r\n";
    return r;
}

QByteArray Base64EmLinhas(const QByteArray& dados)
{
    const QByteArray b = dados.toBase64();
    QByteArray r;
    // 60 bytes encode to 80 characters, giving lines of 76 and 4. Empty data gives no line at all.
    for (qsizetype i = 0; i < b.size(); i += 76)
        r += b.mid(i, 76) + "\r\n";
    return r;
}

QByteArray Parte(const QByteArray& tipo, const QByteArray& corpo)
{
    return "Content-Type: " + tipo + "; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n"
           + Base64EmLinhas(corpo);
}

} // namespace

QByteArray MontarMensagemEmail(const TMensagemEmail& m)
{
    QByteArray r;
    const QByteArray de = Endereco(m.De);
    // The C locale keeps day and month names in English, as mail headers require, whatever the
    // workstation's language.
    r += "Date: " + QLocale::c().toString(QDateTime::currentDateTime(), "ddd, dd MMM yyyy hh:mm:ss t").toLatin1()
         + "\r\n";
    r += "To: " + Lista(m.Para) + "\r\n";
    if (!m.Copia.isEmpty())
        r += "Cc: " + Lista(m.Copia) + "\r\n";
    if (!m.ResponderPara.isEmpty())
        r += "Reply-To: " + Lista(m.ResponderPara) + "\r\n";
    r += "From: " + (m.NomeRemetente.trimmed().isEmpty() ? de : Cabecalho(m.NomeRemetente) + " " + de) + "\r\n";
    r += "Subject: " + Cabecalho(m.Assunto) + "\r\n";
    if (m.ConfirmacaoLeitura)
        r += "Disposition-Notification-To: " + de + "\r\n";
    r += "MIME-Version: 1.0\r\n";
    if (m.CorpoHtml.isEmpty() && m.Anexos.isEmpty()) {
        r += "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n";
        return r + Texto(m.Corpo);
    }
    // Boundaries that the parts (Base64 lines) cannot contain.
    const QByteArray marca = "=_tavoren_" + QByteArray::number(QDateTime::currentMSecsSinceEpoch(), 36);
    // corpo starts with its own Content-Type header. Without attachments it therefore completes
    // the message headers directly; with them, the same bytes become the first part of the
    // multipart/mixed body.
    QByteArray corpo;
    if (m.CorpoHtml.isEmpty()) {
        corpo = Parte("text/plain", Texto(m.Corpo));
    } else {
        const QByteArray alternativa = marca + "_alt";
        // Plain text goes before HTML because readers show the last alternative they support.
        corpo = "Content-Type: multipart/alternative; boundary=\"" + alternativa + "\"\r\n\r\n--" + alternativa
                + "\r\n" + Parte("text/plain", Texto(m.Corpo)) + "--" + alternativa + "\r\n"
                + Parte("text/html", Texto(m.CorpoHtml)) + "--" + alternativa + "--\r\n";
    }
    if (m.Anexos.isEmpty())
        return r + corpo;
    r += "Content-Type: multipart/mixed; boundary=\"" + marca + "\"\r\n\r\n--" + marca + "\r\n" + corpo;
    for (const TMensagemEmail::Anexo& a : m.Anexos) {
        // A double quote inside the name would end the quoted parameter early, so it becomes an
        // apostrophe.
        const QByteArray nome = Cabecalho(a.Nome).replace('"', '\'');
        r += "--" + marca + "\r\nContent-Type: application/octet-stream; name=\"" + nome
             + "\"\r\nContent-Transfer-Encoding: base64\r\nContent-Disposition: attachment; filename=\"" + nome
             + "\"\r\n\r\n" + Base64EmLinhas(a.Dados);
    }
    return r + "--" + marca + "--\r\n";
}

void EnviarEmail(const TMensagemEmail& m)
{
    static std::once_flag feito;
    std::call_once(feito, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    const QString servidor = SemQuebras(m.Host) + u':' + QString::number(m.Porta);
    auto falha = [&](const QString& motivo) {
        return EErroEmail(
            (QStringLiteral("Não foi possível enviar o e-mail por ") + servidor + QStringLiteral(": ") + motivo)
                .toStdString());
    };
    // Checked before any curl resource exists, so this throw has nothing to release.
    if (m.Host.trimmed().isEmpty() || m.Para.isEmpty())
        throw falha(QStringLiteral("servidor ou destinatário não informado."));

    CURL* c = curl_easy_init();
    if (!c)
        throw falha(QStringLiteral("falha interna."));
    const QByteArray url = ((m.SSL ? QStringLiteral("smtps://") : QStringLiteral("smtp://")) + servidor).toUtf8();
    const QByteArray usuario = m.Usuario.toUtf8(), senha = m.Senha.toUtf8(), de = Endereco(m.De),
                     ca = m.ArquivoCA.toLocal8Bit();
    curl_slist* destinos = nullptr;
    // Hidden-copy recipients enter only here, in the envelope.
    for (const QStringList* lista : {&m.Para, &m.Copia, &m.CopiaOculta})
        for (const QString& p : *lista)
            destinos = curl_slist_append(destinos, Endereco(p).constData());
    Leitura leitura{MontarMensagemEmail(m)};
    // Starts zeroed so that an empty first byte later means libcurl wrote no detail.
    char erro[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(m.TempoLimiteMs));
    // Connecting gets at most 15 seconds of the total: a limit of 30000 gives 15000, one of 5000
    // stays 5000.
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(std::min(m.TempoLimiteMs, 15000)));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!ca.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());
    // SSL wins when both flags are set, since that connection is already encrypted.
    if (m.TLS && !m.SSL)
        curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    if (!usuario.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, usuario.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, senha.constData());
    }
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, de.constData());
    // libcurl keeps only the pointer to this list, as it does for leitura and erro, so all three
    // must outlive curl_easy_perform.
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, destinos);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, &LerDados);
    curl_easy_setopt(c, CURLOPT_READDATA, &leitura);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, erro);
    const CURLcode r = curl_easy_perform(c);
    curl_slist_free_all(destinos);
    curl_easy_cleanup(c);
    if (r != CURLE_OK) {
        QString motivo = QString::fromUtf8(erro[0] ? erro : curl_easy_strerror(r));
        // Replacing an empty string would insert the asterisks between all characters of the
        // message.
        if (!senha.isEmpty())
            motivo.replace(QString::fromUtf8(senha), QStringLiteral("***"));
        throw falha(motivo);
    }
}

} // namespace tavoren
