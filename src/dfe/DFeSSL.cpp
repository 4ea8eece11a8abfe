/*
 * Loads the client certificate and uses it to sign XML, to check signatures and to post documents
 * over TLS; it also validates XML against schemas. The certificate is loaded at its first use,
 * kept in m_certificado and dropped when a setter changes its source or password. Signing and
 * checking both rest on a streaming read that hands canonical bytes to a digest while elements go
 * by, so the text is never written out again from a tree. Loading, signing and posting report
 * failure by exception, while VerificarAssinatura and Validar return false with a message in
 * msgErro.
 */
#include "DFeSSL.h"

#include "DFeException.h"
#include "DFeLimites.h"
#include "DFeUtil.h"
#include "DFeXml.h"
#include "platform/ClienteHTTP.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QTimeZone>
#include <QUrl>

#include <libxml/xmlschemas.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace tavoren::dfe {

namespace {

constexpr const char* kDsig = "http://www.w3.org/2000/09/xmldsig#";
constexpr QByteArrayView kC14N = "http://www.w3.org/TR/2001/REC-xml-c14n-20010315";
constexpr QByteArrayView kEnveloped = "http://www.w3.org/2000/09/xmldsig#enveloped-signature";

// The freeing function is part of the type, so the deleter holds no data and each unique_ptr below
// calls the matching OpenSSL function.
template <typename T, void (*Liberar)(T*)>
struct Liberador {
    void operator()(T* p) const { Liberar(p); }
};
using X509Ptr = std::unique_ptr<X509, Liberador<X509, X509_free>>;
using ChavePtr = std::unique_ptr<EVP_PKEY, Liberador<EVP_PKEY, EVP_PKEY_free>>;
using BioPtr = std::unique_ptr<BIO, Liberador<BIO, BIO_free_all>>;
using PKCS12Ptr = std::unique_ptr<PKCS12, Liberador<PKCS12, PKCS12_free>>;
using MdCtxPtr = std::unique_ptr<EVP_MD_CTX, Liberador<EVP_MD_CTX, EVP_MD_CTX_free>>;

// The stack owns its certificates, so they are freed with it. The wrapper gives sk_X509_pop_free
// the one-argument form that Liberador takes.
void LiberarPilha(STACK_OF(X509) * p)
{
    sk_X509_pop_free(p, X509_free);
}
using PilhaPtr = std::unique_ptr<STACK_OF(X509), Liberador<STACK_OF(X509), LiberarPilha>>;

// Takes the most recent error and then empties the thread's queue, so that a later failure does
// not report this one again. Gives an empty text when the queue holds nothing.
QString UltimoErroOpenSSL()
{
    const unsigned long e = ERR_peek_last_error();
    ERR_clear_error();
    if (!e)
        return {};
    char buf[256];
    ERR_error_string_n(e, buf, sizeof buf);
    return QString::fromLatin1(buf);
}

// Certificates of the ICP-Brasil are often packed with the old PKCS#12 ciphers (RC2, 3DES), which OpenSSL 3 keeps
// in its legacy provider.
void CarregarProvedoresAntigos()
{
    static std::once_flag feito;
    std::call_once(feito, [] {
        // Loading a provider by name turns off OpenSSL's automatic loading of the default one, so
        // "default" is loaded explicitly too; without it the ordinary algorithms would no longer
        // be found. Providers stay loaded for the whole process, hence once.
        OSSL_PROVIDER_load(nullptr, "legacy");
        OSSL_PROVIDER_load(nullptr, "default");
    });
}

QString Nome(const X509_NAME* nome)
{
    BioPtr bio(BIO_new(BIO_s_mem()));
    // RFC 2253 form, with the escaping of high-bit bytes switched off: accented letters come out
    // as UTF-8 instead of backslash codes.
    X509_NAME_print_ex(bio.get(), nome, 0, XN_FLAG_RFC2253 & ~ASN1_STRFLGS_ESC_MSB);
    char* dados = nullptr;
    const long n = BIO_get_mem_data(bio.get(), &dados);
    // The memory still belongs to the BIO, so it is copied into the QString before the BIO is
    // freed.
    return QString::fromUtf8(dados, n);
}

QString NomeComum(X509* cert)
{
    const X509_NAME* nome = X509_get_subject_name(cert);
    // The search starts after position -1, that is, at the first entry, so the first common name
    // is taken when the subject has several.
    const int i = X509_NAME_get_index_by_NID(nome, NID_commonName, -1);
    if (i < 0)
        return {};
    const ASN1_STRING* s = X509_NAME_ENTRY_get_data(X509_NAME_get_entry(nome, i));
    unsigned char* utf8 = nullptr;
    // OpenSSL converts from whatever string type the certificate uses and allocates the result,
    // which is released with OPENSSL_free once copied.
    const int n = ASN1_STRING_to_UTF8(&utf8, s);
    if (n < 0)
        return {};
    const QString r = QString::fromUtf8(reinterpret_cast<const char*>(utf8), n);
    OPENSSL_free(utf8);
    return r;
}

QString Base64(QByteArrayView dados)
{
    return QString::fromLatin1(QByteArray(dados.data(), dados.size()).toBase64());
}

QByteArray Der(X509* cert)
{
    unsigned char* der = nullptr;
    // With a null output pointer i2d_X509 allocates the buffer itself; a result of zero or less
    // means there is nothing to free.
    const int n = i2d_X509(cert, &der);
    if (n <= 0)
        return {};
    QByteArray r(reinterpret_cast<const char*>(der), n);
    OPENSSL_free(der);
    return r;
}

// libxml2's messages gathered into one text.
void JuntarMensagem(void* contexto, const char* formato, ...)
{
    // One libxml2 error may arrive in several calls, so the pieces are appended as they come. A
    // piece longer than 1023 bytes is cut by vsnprintf.
    char buf[1024];
    va_list args;
    va_start(args, formato);
    std::vsnprintf(buf, sizeof buf, formato, args);
    va_end(args);
    *static_cast<QString*>(contexto) += QString::fromUtf8(buf);
}

QByteArray Algoritmo(TNoXML no)
{
    return TDocumentoXML::Atributo(no, "Algorithm").toUtf8();
}

// The RSA-SHA1 signature of `dados` with `chave`.
QByteArray AssinaturaRSASHA1(EVP_PKEY* chave, const QByteArray& dados)
{
    MdCtxPtr ctx(EVP_MD_CTX_new());
    size_t tamanho = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(dados.constData());
    // The first EVP_DigestSign has no output buffer and only tells the largest signature size; the
    // second one signs. A 2048-bit key gives 256 bytes.
    if (EVP_DigestSignInit(ctx.get(), nullptr, EVP_sha1(), nullptr, chave) != 1 ||
        EVP_DigestSign(ctx.get(), nullptr, &tamanho, bytes, size_t(dados.size())) != 1)
        throw EVUVuDFeException(QStringLiteral("Falha ao assinar: ") + UltimoErroOpenSSL());
    QByteArray valor(qsizetype(tamanho), Qt::Uninitialized);
    if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(valor.data()), &tamanho, bytes,
                       size_t(dados.size())) != 1)
        throw EVUVuDFeException(QStringLiteral("Falha ao assinar: ") + UltimoErroOpenSSL());
    // The second call sets the size really written, which may be less than the size announced, so
    // the array is cut to it.
    valor.resize(qsizetype(tamanho));
    return valor;
}

} // namespace

// What a PFX holds, owned together. Once stored in m_certificado, x509 and chave are both set and
// match each other; cadeia may be null when the file brings no further certificates.
struct TDFeSSL::Certificado {
    X509Ptr x509;
    ChavePtr chave;
    PilhaPtr cadeia;
};

// A parsed schema with the modification time of its file, by which Validar sees that the file has
// changed. It is handled through shared_ptr, so the libxml2 schema is freed once, when the last
// holder lets go.
struct TDFeSSL::Schema {
    QDateTime modificado;
    xmlSchemaPtr schema = nullptr;
    ~Schema()
    {
        if (schema)
            xmlSchemaFree(schema);
    }
};

TDFeSSL::TDFeSSL() = default;
TDFeSSL::~TDFeSSL() = default;

// As in the other setters of the certificate's source, the comparison comes before the assignment:
// a new value drops the loaded certificate, the same value keeps it and spares another load. The
// new one is read at the next use.
void TDFeSSL::setArquivoPFX(const QString& v)
{
    if (v != m_arquivoPFX)
        DescarregarCertificado();
    m_arquivoPFX = v;
}

void TDFeSSL::setDadosPFX(const QByteArray& v)
{
    if (v != m_dadosPFX)
        DescarregarCertificado();
    m_dadosPFX = v;
}

void TDFeSSL::setURLPFX(const QString& v)
{
    if (v != m_urlPFX)
        DescarregarCertificado();
    m_urlPFX = v;
}

void TDFeSSL::setNumeroSerie(const QString& v)
{
    if (v != m_numeroSerie)
        DescarregarCertificado();
    m_numeroSerie = v;
}

// The password counts as part of the source: a certificate opened with the former password is not
// kept under the new one.
void TDFeSSL::setSenha(const QString& senha)
{
    if (senha != m_senha)
        DescarregarCertificado();
    m_senha = senha;
}

void TDFeSSL::setPastaCertificados(const QString& v)
{
    if (v != m_pastaCertificados)
        DescarregarCertificado();
    m_pastaCertificados = v;
}

// Any one source is enough. The password and the certificates folder do not count, since neither
// identifies a certificate by itself.
bool TDFeSSL::CertificadoConfigurado() const
{
    return !m_dadosPFX.isEmpty() || !m_arquivoPFX.trimmed().isEmpty() || !m_urlPFX.trimmed().isEmpty() ||
           !m_numeroSerie.trimmed().isEmpty();
}

void TDFeSSL::DescarregarCertificado()
{
    m_certificado.reset();
}

namespace {

// Reads a PKCS#12 file; nothing when the password does not open it.
std::unique_ptr<PKCS12, Liberador<PKCS12, PKCS12_free>> LerPKCS12(const QByteArray& pfx)
{
    // Only the PKCS#12 structure is decoded here, without the password, so null means that the
    // bytes are not a PFX. The BIO reads straight from pfx, without a copy, which is why pfx must
    // outlive it.
    BioPtr bio(BIO_new_mem_buf(pfx.constData(), int(pfx.size())));
    return PKCS12Ptr(d2i_PKCS12_bio(bio.get(), nullptr));
}

// Tries with the providers already loaded and, when that fails, once more with the legacy ones. On
// success the caller owns the key, the certificate and the chain.
bool AbrirPKCS12(PKCS12* p12, const QByteArray& senha, EVP_PKEY** chave, X509** cert, STACK_OF(X509) * *cadeia)
{
    if (PKCS12_parse(p12, senha.constData(), chave, cert, cadeia) == 1)
        return true;
    // The first attempt's errors are removed so that a message made after the second one speaks of
    // the second one.
    ERR_clear_error();
    CarregarProvedoresAntigos();
    return PKCS12_parse(p12, senha.constData(), chave, cert, cadeia) == 1;
}

} // namespace

// The sources have a fixed precedence: data in memory, then file, then URL, then serial number. A
// source that is set but fails raises an error; the next one is not tried.
QByteArray TDFeSSL::LerPFX()
{
    if (!m_dadosPFX.isEmpty())
        return m_dadosPFX;
    if (!m_arquivoPFX.trimmed().isEmpty()) {
        QFile f(m_arquivoPFX.trimmed());
        if (!f.open(QIODevice::ReadOnly))
            throw EVUVuDFeException(QStringLiteral("Arquivo do certificado não encontrado: ") + m_arquivoPFX);
        return f.readAll();
    }
    if (!m_urlPFX.trimmed().isEmpty()) {
        const QUrl url(m_urlPFX.trimmed());
        if (url.scheme().compare(QStringLiteral("https"), Qt::CaseInsensitive) != 0)
            throw EVUVuDFeException(QStringLiteral("O certificado só é obtido por HTTPS: ") + url.host());
        TOpcoesHTTP opcoes;
        opcoes.ArquivoCA = ArquivoCA;
        // Connection and total time get the same limit, never under one second: a TimeOut of 0 or
        // 200 becomes 1000 ms.
        opcoes.TempoConexaoMs = opcoes.TempoLimiteMs = std::max(TimeOut, 1000);
        try {
            return ObterURL(url.toString(), opcoes);
        } catch (const EErroHTTP& e) {
            throw EVUVuDFeException(QStringLiteral("Não foi possível obter o certificado: ") + e.Mensagem());
        }
    }
    // The certificates folder stands in for the system's certificate store: the file whose certificate has the
    // serial number.
    const QString procurado = m_numeroSerie.trimmed().toUpper();
    // The number was put in upper case because BN_bn2hex writes upper-case digits, and the
    // comparison below is exact.
    const QString pasta = m_pastaCertificados.isEmpty() ? PastaProgramaDFe() + QStringLiteral("/Certificados")
                                                        : m_pastaCertificados;
    const QByteArray senha = m_senha.toUtf8();
    // Sorted by name, so that the same file is chosen at each run when two hold the same serial
    // number.
    for (const QFileInfo& info : QDir(pasta).entryInfoList({QStringLiteral("*.pfx"), QStringLiteral("*.p12")},
                                                           QDir::Files, QDir::Name)) {
        QFile f(info.filePath());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray pfx = f.readAll();
        PKCS12Ptr p12 = LerPKCS12(pfx);
        EVP_PKEY* chave = nullptr;
        X509* cert = nullptr;
        STACK_OF(X509)* cadeia = nullptr;
        // A file that is no PFX, or that this password does not open, is passed over: the folder
        // may hold certificates with other passwords.
        if (!p12 || !AbrirPKCS12(p12.get(), senha, &chave, &cert, &cadeia))
            continue;
        // The raw pointers get owners at once, so each way out of this round of the loop frees
        // them.
        X509Ptr c(cert);
        ChavePtr k(chave);
        PilhaPtr p(cadeia);
        if (c) {
            BIGNUM* bn = ASN1_INTEGER_to_BN(X509_get0_serialNumber(c.get()), nullptr);
            // BN_bn2hex writes whole bytes: the serial 0xABC comes out as "0ABC", and the number
            // looked for must have that leading zero too.
            char* hex = BN_bn2hex(bn);
            const bool igual = QString::fromLatin1(hex) == procurado;
            OPENSSL_free(hex);
            BN_free(bn);
            if (igual)
                return pfx;
        }
    }
    // Files passed over may have left errors in the queue; they have nothing to do with the
    // failure reported here.
    ERR_clear_error();
    throw EVUVuDFeException(QStringLiteral("Certificado de número de série ") + procurado
                            + QStringLiteral(" não encontrado na pasta ") + pasta);
}

// Loads once and returns at once afterwards. m_certificado is set only after all the checks, so a
// failed load leaves it empty and the next call tries again from the start.
void TDFeSSL::CarregarCertificado()
{
    if (m_certificado)
        return;
    if (!CertificadoConfigurado())
        throw EVUVuDFeException(QStringLiteral("Certificado não informado."));
    const QByteArray pfx = LerPFX();
    PKCS12Ptr p12 = LerPKCS12(pfx);
    if (!p12) {
        ERR_clear_error();
        throw EVUVuDFeException(QStringLiteral("Erro ao ler o certificado: o arquivo não é PKCS#12 (PFX)."));
    }
    const QByteArray senha = m_senha.toUtf8();
    // Checking the MAC first tells a wrong password apart from other failures, which AbrirPKCS12
    // would report alike. A file without a MAC skips this test and goes straight to the opening.
    if (PKCS12_mac_present(p12.get()) && PKCS12_verify_mac(p12.get(), senha.constData(), int(senha.size())) != 1) {
        ERR_clear_error();
        throw EVUVuDFeException(QStringLiteral("Erro ao ler o certificado: senha incorreta."));
    }
    EVP_PKEY* chave = nullptr;
    X509* cert = nullptr;
    STACK_OF(X509)* cadeia = nullptr;
    if (!AbrirPKCS12(p12.get(), senha, &chave, &cert, &cadeia))
        throw EVUVuDFeException(QStringLiteral("Erro ao ler o certificado: ") + UltimoErroOpenSSL());
    // The object takes ownership before the checks that follow, so an exception from any of them
    // frees the key, the certificate and the chain.
    auto c = std::make_unique<Certificado>();
    c->x509.reset(cert);
    c->chave.reset(chave);
    c->cadeia.reset(cadeia);
    if (!c->x509)
        throw EVUVuDFeException(QStringLiteral("O arquivo PFX não contém certificado."));
    if (!c->chave)
        throw EVUVuDFeExceptionNoPrivateKey(QStringLiteral("O certificado não tem chave privada."));
    // A PFX can carry a key and a certificate that do not belong together; signatures made with
    // such a pair would fail when checked with the certificate.
    if (X509_check_private_key(c->x509.get(), c->chave.get()) != 1) {
        ERR_clear_error();
        throw EVUVuDFeExceptionNoPrivateKey(QStringLiteral("A chave privada não corresponde ao certificado."));
    }
    m_certificado = std::move(c);
}

// Gives the loaded certificate, loading it if needed. The reference holds until
// DescarregarCertificado runs, which any setter of the source may cause.
TDFeSSL::Certificado& TDFeSSL::CertificadoCarregado()
{
    CarregarCertificado();
    return *m_certificado;
}

QDateTime TDFeSSL::CertDataVenc()
{
    struct tm t {};
    if (ASN1_TIME_to_tm(X509_get0_notAfter(CertificadoCarregado().x509.get()), &t) != 1)
        return {};
    // The tm structure counts years from 1900 and months from 0, so 130 and 11 mean December 2030.
    // The certificate's time is UTC and is converted to local time; an unreadable one gives an
    // invalid QDateTime.
    return QDateTime(QDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday), QTime(t.tm_hour, t.tm_min, t.tm_sec),
                     QTimeZone::utc())
        .toLocalTime();
}

QString TDFeSSL::CertCNPJ()
{
    X509* cert = CertificadoCarregado().x509.get();
    // ICP-Brasil puts the holder's CNPJ in an otherName of the subject alternative names.
    auto* nomes = static_cast<GENERAL_NAMES*>(X509_get_ext_d2i(cert, NID_subject_alt_name, nullptr, nullptr));
    QString cnpj;
    // Stops at the first entry that yields digits. The test of nomes covers a certificate without
    // alternative names, where the pointer is null.
    for (int i = 0; nomes && i < sk_GENERAL_NAME_num(nomes) && cnpj.isEmpty(); ++i) {
        const GENERAL_NAME* g = sk_GENERAL_NAME_value(nomes, i);
        if (g->type != GEN_OTHERNAME)
            continue;
        char oid[64];
        // The last argument asks for the dotted number even when OpenSSL knows a name for the
        // identifier, as the comparison below needs.
        OBJ_obj2txt(oid, sizeof oid, g->d.otherName->type_id, 1);
        if (qstrcmp(oid, "2.16.76.1.3.3") != 0)
            continue;
        const ASN1_TYPE* v = g->d.otherName->value;
        // The value may be stored in several string types, and all of these share the same
        // structure in OpenSSL; another type is passed over.
        if (v->type == V_ASN1_OCTET_STRING || v->type == V_ASN1_UTF8STRING || v->type == V_ASN1_PRINTABLESTRING ||
            v->type == V_ASN1_IA5STRING) {
            const ASN1_STRING* s = v->value.asn1_string;
            cnpj = SomenteDigitos(QString::fromLatin1(reinterpret_cast<const char*>(ASN1_STRING_get0_data(s)),
                                                      ASN1_STRING_length(s)));
        }
    }
    GENERAL_NAMES_free(nomes);
    if (!cnpj.isEmpty())
        return cnpj;
    const QString cn = NomeComum(cert);
    // Without that entry, the digits after the last colon of the common name are used, as in
    // "NOME:" followed by the number. Only 14 digits are accepted, so an 11-digit number after the
    // colon gives an empty text.
    const qsizetype p = cn.lastIndexOf(u':');
    const QString digitos = p >= 0 ? SomenteDigitos(cn.mid(p + 1)) : QString();
    return digitos.size() == 14 ? digitos : QString();
}

// The same hexadecimal form that LerPFX compares, so the result can be given to setNumeroSerie as
// it is.
QString TDFeSSL::CertNumeroSerie()
{
    BIGNUM* bn = ASN1_INTEGER_to_BN(X509_get0_serialNumber(CertificadoCarregado().x509.get()), nullptr);
    char* hex = BN_bn2hex(bn);
    const QString r = QString::fromLatin1(hex);
    OPENSSL_free(hex);
    BN_free(bn);
    return r;
}

QString TDFeSSL::CertRazaoSocial()
{
    const QString cn = NomeComum(CertificadoCarregado().x509.get());
    // Cuts at the first colon, while CertCNPJ looks after the last one; a common name without a
    // colon is returned whole.
    const qsizetype p = cn.indexOf(u':');
    return (p >= 0 ? cn.left(p) : cn).trimmed();
}

QString TDFeSSL::CertSubjectName()
{
    return Nome(X509_get_subject_name(CertificadoCarregado().x509.get()));
}

QString TDFeSSL::CertIssuerName()
{
    return Nome(X509_get_issuer_name(CertificadoCarregado().x509.get()));
}

QString TDFeSSL::CertificadoBase64()
{
    return Base64(Der(CertificadoCarregado().x509.get()));
}

// ---- signatures -------------------------------------------------------------------------------------------------

namespace {

// The namespace is checked along with the name, because another vocabulary may also have an
// element called Signature.
bool EhAssinatura(TNoXML no)
{
    return no && no.Documento()->Local(no.Indice()) == "Signature" && no.Documento()->Uri(no.Indice()) == kDsig;
}

// Digest of what a pass canonicalises into it.
class Resumo {
public:
    explicit Resumo(const EVP_MD* md)
        : m_ctx(EVP_MD_CTX_new())
    {
        EVP_DigestInit_ex(m_ctx.get(), md, nullptr);
        // The function keeps a pointer to this object, which is why copying is disabled: a copy's
        // saida would feed the digest of the original.
        saida = [this](const char* dados, int tamanho) { EVP_DigestUpdate(m_ctx.get(), dados, size_t(tamanho)); };
    }
    Resumo(const Resumo&) = delete;
    Resumo& operator=(const Resumo&) = delete;
    // Closes the digest, so it is called once, after the pass has delivered everything.
    QByteArray Valor()
    {
        unsigned char r[EVP_MAX_MD_SIZE];
        unsigned int n = 0;
        EVP_DigestFinal_ex(m_ctx.get(), r, &n);
        return QByteArray(reinterpret_cast<const char*>(r), int(n));
    }
    TSaidaCanonica saida;

private:
    MdCtxPtr m_ctx;
};

// The canonical form of SignedInfo (in `assinatura`, a Signature element) where the Signature stands.
QByteArray SignedInfoCanonico(const QByteArray& assinatura, const TContextoCanonico& contexto)
{
    QByteArray r;
    const TSaidaCanonica saida = [&r](const char* dados, int tamanho) { r.append(dados, tamanho); };
    TLeituraXML::Opcoes opcoes;
    // The Signature is read on its own here, so the namespaces in force where it will stand are
    // supplied from outside. Without them the canonical SignedInfo would differ from the one a
    // reader of the whole document computes, and the signature would not verify.
    opcoes.contexto = contexto;
    opcoes.canonicalizar = [&saida](const TInicioElemento& e) -> const TSaidaCanonica* {
        // Index 0 is the Signature itself, the root of this small text, so only its direct child
        // SignedInfo is written out.
        return e.local == "SignedInfo" && e.uri == kDsig && e.pai == 0 ? &saida : nullptr;
    };
    const TLeituraXML leitura(assinatura, opcoes);
    return r;
}

// Inserts the value into the first empty "<elemento></elemento>", and does nothing when there is
// none.
void Preencher(QByteArray& assinatura, QByteArrayView elemento, const QByteArray& valor)
{
    const QByteArray vazio = '<' + elemento.toByteArray() + "></" + elemento.toByteArray() + '>';
    const qsizetype p = assinatura.indexOf(vazio);
    // The 2 stands for the "<" and ">" of the opening tag: DigestValue has 11 letters, so its
    // value goes in 13 bytes after the start.
    if (p >= 0)
        assinatura.insert(p + elemento.size() + 2, valor);
}

} // namespace

QString TDFeSSL::Assinar(const QString& conteudoXML, const QString& docElement, const QString& infElement,
                         const QString& signatureNode, const QString& selectionNamespaces, const QString& idSignature,
                         const QString& idAttr)
{
    if (OnAntesDeAssinar) {
        QString texto = conteudoXML;
        OnAntesDeAssinar(texto, docElement, infElement, signatureNode, selectionNamespaces, idSignature);
        // A handler that changed the text has taken over the signing: its text is returned as it
        // is, before any certificate is loaded.
        if (texto != conteudoXML)
            return texto;
    }
    if (infElement.trimmed().isEmpty())
        throw EVUVuDFeException(QStringLiteral("Elemento a assinar não informado."));
    Certificado& cert = CertificadoCarregado();
    // Element positions are byte offsets into this UTF-8 text, so the splice at the end works on
    // these bytes and not on the QString.
    const QByteArray original = conteudoXML.toUtf8();
    const QByteArray nomeInf = infElement.trimmed().toUtf8();
    const QByteArray nomeDoc = docElement.trimmed().toUtf8();
    const QByteArray atributoId = (idAttr.trimmed().isEmpty() ? QStringLiteral("Id") : idAttr.trimmed()).toUtf8();

    // One pass over the text: where the elements stand, the digest of every element that may be the one to sign
    // (its canonical form as it streams by), what it inherits, and the signatures the document elements hold.
    struct Candidato {
        int inf;
        int dono; // the element the Signature goes into
        QByteArray uri;
        TContextoCanonico contextoDono;
        // Held by pointer so that the address of its saida, handed to the reader, stays valid when
        // the vector moves its items.
        std::unique_ptr<Resumo> resumo;
    };
    std::vector<Candidato> candidatos;
    std::vector<int> donos;
    // A signature already in the text. It counts as done only when its SignatureValue has content;
    // a blank one is a template still to be filled.
    struct Assinatura {
        int indice;
        int pai;
        int valor = -1; // the SignatureValue element
        bool preenchida = false;
    };
    std::vector<Assinatura> assinaturas;
    const auto ehDono = [&donos](int i) { return std::find(donos.begin(), donos.end(), i) != donos.end(); };
    TLeituraXML::Opcoes opcoes;
    // A Signature directly inside the element is left out of its canonical form, as the
    // enveloped-signature transform requires; otherwise signing over a template would digest the
    // template as well.
    opcoes.semAssinaturaFilha = true;
    opcoes.canonicalizar = [&](const TInicioElemento& e) -> const TSaidaCanonica* {
        // Called at the start of each element; a returned function receives that element's
        // canonical bytes, and null means they are not wanted. Only a SignatureValue directly
        // under the latest Signature is recorded.
        if (e.local == "Signature" && e.uri == kDsig)
            assinaturas.push_back({e.indice, e.pai});
        else if (e.local == "SignatureValue" && e.uri == kDsig && !assinaturas.empty() && e.pai == assinaturas.back().indice)
            assinaturas.back().valor = e.indice;
        // A parent starts before its children, so it is already in donos when the element to sign
        // is met.
        if (!nomeDoc.isEmpty() && e.Nomeado(nomeDoc))
            donos.push_back(e.indice);
        // With a document element named, each matching child of such an element is a candidate;
        // without one, only the first match in the text is.
        const bool candidato = e.Nomeado(nomeInf) &&
                               (nomeDoc.isEmpty() ? candidatos.empty() : (e.pai >= 0 && ehDono(e.pai)));
        if (!candidato)
            return nullptr;
        // The Signature goes into the parent, next to the signed element. A root element has no
        // parent, so it is its own dono and receives the Signature inside.
        Candidato c{e.indice, e.pai >= 0 ? e.pai : e.indice, e.Atributo(atributoId).value_or(QByteArray()),
                    e.herdado(), std::make_unique<Resumo>(EVP_sha1())};
        if (c.dono == c.inf) {
            // Without a parent the Signature goes inside the element: it inherits the element's own declarations.
            for (int i = 0; i < e.nNamespaces; ++i) {
                const QByteArray p = e.namespaces[i].prefixo.toByteArray();
                const QByteArray u = e.namespaces[i].uri.toByteArray();
                // A prefix declared again replaces the inherited entry: when the default namespace
                // was A and the element declares B, only B stays.
                std::erase_if(c.contextoDono.namespaces, [&p](const auto& n) { return n.first == p; });
                c.contextoDono.namespaces.emplace_back(p, u);
            }
        }
        candidatos.push_back(std::move(c));
        return &candidatos.back().resumo->saida;
    };
    opcoes.aoTexto = [&assinaturas](int indice, QByteArrayView texto) {
        // Blank text does not count, so a template with line breaks in its SignatureValue is still
        // taken as unsigned.
        if (!assinaturas.empty() && assinaturas.back().valor == indice && !texto.trimmed().isEmpty())
            assinaturas.back().preenchida = true;
    };
    candidatos.reserve(8);
    TLeituraXML leitura(original, opcoes);
    const auto& elementos = leitura.Elementos();
    if (!nomeDoc.isEmpty())
        std::erase_if(candidatos, [&](const Candidato& c) { return !ehDono(c.dono); });
    if (candidatos.empty())
        throw EVUVuDFeException(QStringLiteral("Elemento <") + infElement + QStringLiteral("> não encontrado no XML."));

    // The first document element not signed yet; the first one when all are.
    const auto assinaturaDe = [&assinaturas](int dono) -> const Assinatura* {
        for (const Assinatura& a : assinaturas) {
            if (a.pai == dono)
                return &a;
        }
        return nullptr;
    };
    Candidato* escolhido = &candidatos.front();
    // In a batch, each call signs the next document. With three, the first signed and the second
    // holding a blank template, the second is chosen. When all are signed, the first is signed
    // again.
    for (Candidato& c : candidatos) {
        const Assinatura* a = assinaturaDe(c.dono);
        if (!a || !a->preenchida) {
            escolhido = &c;
            break;
        }
    }
    const Assinatura* anterior = assinaturaDe(escolhido->dono);

    QByteArray assinatura = SignatureElement(QString::fromUtf8(escolhido->uri), true, idSignature).toUtf8();
    // DigestValue is part of SignedInfo, so it must be in place before SignedInfo is canonicalised
    // and signed; filled in later, it would invalidate the signature.
    Preencher(assinatura, "DigestValue", escolhido->resumo->Valor().toBase64());
    // SignedInfo read before the certificate goes in: the pass has less to go through.
    const QByteArray signedInfo = SignedInfoCanonico(assinatura, escolhido->contextoDono);
    Preencher(assinatura, "X509Certificate", Der(cert.x509.get()).toBase64());

    // The signature covers the canonical SignedInfo only. SignatureValue lies outside it, so
    // filling it in changes nothing that was signed.
    Preencher(assinatura, "SignatureValue", AssinaturaRSASHA1(cert.chave.get(), signedInfo).toBase64());

    // Into the bytes given: in place of the template (or of an earlier signature), or before the closing tag.
    qsizetype de = 0;
    qsizetype ate = 0;
    if (anterior) {
        // Covers the whole earlier Signature, from its opening to the end of its closing tag, so
        // that the new one takes its place.
        de = elementos[size_t(anterior->indice)].inicio;
        ate = elementos[size_t(anterior->indice)].fim;
    } else {
        const TElementoXML& e = elementos[size_t(escolhido->dono)];
        // Opening tag and element end at the same byte only in the self-closed form "<a/>", which
        // has no closing tag to insert before.
        if (e.fim == e.fimAbertura)
            throw EVUVuDFeException(QStringLiteral("Elemento <") + docElement + QStringLiteral("> vazio."));
        de = ate = e.inicioFechamento;
    }
    QByteArray resultado;
    resultado.reserve(original.size() + assinatura.size());
    // The bytes before and after are copied unchanged. Writing the document again from a parsed
    // form could alter the element whose digest was just signed.
    resultado.append(original.constData(), de).append(assinatura).append(original.constData() + ate,
                                                                         original.size() - ate);
    return QString::fromUtf8(resultado);
}

namespace {

// The bytes an element's Base64 text spells, read as the pass decoded it: the line breaks and blanks other
// programs put in it are passed over by the decoder.
QByteArray Base64De(TNoXML no)
{
    return no ? QByteArray::fromBase64(no.Documento()->TextoDecodificado(no.Indice()).toByteArray()) : QByteArray();
}

QByteArray AtributoId(const QString& idAttr)
{
    return (idAttr.trimmed().isEmpty() ? QStringLiteral("Id") : idAttr.trimmed()).toUtf8();
}

void LiberarSequencia(ASN1_SEQUENCE_ANY* s)
{
    sk_ASN1_TYPE_pop_free(s, ASN1_TYPE_free);
}
using SequenciaPtr = std::unique_ptr<ASN1_SEQUENCE_ANY, Liberador<ASN1_SEQUENCE_ANY, LiberarSequencia>>;

// The items of a DER SEQUENCE; null when `t` is no SEQUENCE.
SequenciaPtr Itens(const ASN1_TYPE* t)
{
    if (!t || t->type != V_ASN1_SEQUENCE)
        return nullptr;
    // OpenSSL keeps the complete encoding of a SEQUENCE, header included, so it can be decoded
    // again one level down. The pointer is a local copy because the decoder advances it.
    const unsigned char* p = t->value.sequence->data;
    return SequenciaPtr(d2i_ASN1_SEQUENCE_ANY(nullptr, &p, t->value.sequence->length));
}

// The RSA key of a certificate (DER), or null. Only the key is decoded: decoding the whole certificate with
// d2i_X509 also passes its key through OpenSSL's provider decoders, which costs more than checking the signature.
// The certificate is not trusted for anything else: the key only tells whether the document is intact.
ChavePtr ChavePublicaRSA(const QByteArray& der)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(der.constData());
    const SequenciaPtr certificado(der.isEmpty() ? nullptr : d2i_ASN1_SEQUENCE_ANY(nullptr, &p, long(der.size())));
    // A certificate is a SEQUENCE of three items: the signed body, the signature algorithm and the
    // signature.
    if (!certificado || sk_ASN1_TYPE_num(certificado.get()) != 3)
        return nullptr;
    // tbsCertificate: [0] version (absent in version 1), serialNumber, signature, issuer, validity, subject,
    // subjectPublicKeyInfo, ...
    const SequenciaPtr tbs = Itens(sk_ASN1_TYPE_value(certificado.get(), 0));
    if (!tbs || sk_ASN1_TYPE_num(tbs.get()) < 6)
        return nullptr;
    // A version 1 body begins directly with the serial number, an INTEGER, and has the key at
    // index 5; otherwise the version comes first and the key is at 6. When index 6 is past the
    // end, OpenSSL gives null and Itens passes it on as null.
    const int comVersao = sk_ASN1_TYPE_value(tbs.get(), 0)->type == V_ASN1_INTEGER ? 0 : 1;
    const SequenciaPtr chave = Itens(sk_ASN1_TYPE_value(tbs.get(), 5 + comVersao));
    if (!chave || sk_ASN1_TYPE_num(chave.get()) != 2)
        return nullptr;
    const SequenciaPtr algoritmo = Itens(sk_ASN1_TYPE_value(chave.get(), 0));
    const ASN1_TYPE* bits = sk_ASN1_TYPE_value(chave.get(), 1);
    if (!algoritmo || sk_ASN1_TYPE_num(algoritmo.get()) < 1 || bits->type != V_ASN1_BIT_STRING)
        return nullptr;
    const ASN1_TYPE* oid = sk_ASN1_TYPE_value(algoritmo.get(), 0);
    if (oid->type != V_ASN1_OBJECT || OBJ_obj2nid(oid->value.object) != NID_rsaEncryption)
        return nullptr;
    // The bit string holds the encoded RSA public key itself, which d2i_PublicKey reads without
    // the algorithm wrapper around it.
    const unsigned char* k = bits->value.bit_string->data;
    return ChavePtr(d2i_PublicKey(EVP_PKEY_RSA, nullptr, &k, bits->value.bit_string->length));
}

} // namespace

// Signs the bytes exactly as given, with no canonicalisation: the caller decides the encoding, and
// one differing byte gives another signature.
QString TDFeSSL::AssinarDados(const QByteArray& dados)
{
    return QString::fromLatin1(AssinaturaRSASHA1(CertificadoCarregado().chave.get(), dados).toBase64());
}

bool TDFeSSL::VerificarAssinatura(const QString& conteudoXML, QString& msgErro, const QString& infElement,
                                  const QString& idAttr)
{
    msgErro.clear();
    try {
        // One pass reads the text and canonicalises what the signature covers.
        const TDocumentoXML doc(conteudoXML.toUtf8(), AtributoId(idAttr));
        return VerificarAssinatura(doc, msgErro, infElement, idAttr);
    } catch (const EVUVuDFeException& e) {
        msgErro = e.message();
        return false;
    }
}

bool TDFeSSL::VerificarAssinatura(const TDocumentoXML& doc, QString& msgErro, const QString& infElement,
                                  const QString& idAttr)
{
    msgErro.clear();
    try {
        const auto& elementos = doc.Elementos();
        const int ultimo = int(elementos.size()) - 1;
        const QByteArray atributoId = AtributoId(idAttr);

        QString idProcurado;
        bool porId = false;
        if (!infElement.trimmed().isEmpty()) {
            // The first element with that name, at any depth, decides which signature is looked
            // for.
            const int i = doc.PrimeiroNomeado(infElement.trimmed().toUtf8(), 0, ultimo, false);
            if (i < 0) {
                msgErro = QStringLiteral("Elemento <") + infElement + QStringLiteral("> não encontrado.");
                return false;
            }
            idProcurado = TDocumentoXML::Atributo(doc.No(i), atributoId);
            porId = true;
        }
        TNoXML assinatura;
        TNoXML signedInfo;
        TNoXML referencia;
        for (const int i : doc.Procurar("Signature", 0, ultimo, false)) {
            const TNoXML s = doc.No(i);
            if (!EhAssinatura(s))
                continue;
            const TNoXML si = TDocumentoXML::Filho(s, "SignedInfo", kDsig);
            const TNoXML ref = TDocumentoXML::Filho(si, "Reference", kDsig);
            const QString uri = TDocumentoXML::Atributo(ref, "URI");
            // With infElement given, the signature must point at that element: an Id "X1" needs
            // the URI "#X1", and an element without an Id needs an empty URI. Without infElement
            // the first signature in the document is taken.
            if (porId && uri != (idProcurado.isEmpty() ? QString() : QLatin1Char('#') + idProcurado))
                continue;
            assinatura = s;
            signedInfo = si;
            referencia = ref;
            break;
        }
        if (!assinatura || !signedInfo || !referencia) {
            msgErro = QStringLiteral("Assinatura não encontrada.");
            return false;
        }

        // Only the algorithms of the layouts.
        const QByteArray canon = Algoritmo(TDocumentoXML::Filho(signedInfo, "CanonicalizationMethod", kDsig));
        const QByteArray metodo = Algoritmo(TDocumentoXML::Filho(signedInfo, "SignatureMethod", kDsig));
        const QByteArray resumo = Algoritmo(TDocumentoXML::Filho(referencia, "DigestMethod", kDsig));
        // The signature and the reference digest are chosen separately, each as SHA-1 or SHA-256.
        // Any other identifier gives null and is refused below.
        const EVP_MD* mdAssinatura = metodo == "http://www.w3.org/2000/09/xmldsig#rsa-sha1" ? EVP_sha1()
                                     : metodo == "http://www.w3.org/2001/04/xmldsig-more#rsa-sha256" ? EVP_sha256()
                                                                                                      : nullptr;
        const EVP_MD* mdResumo = resumo == "http://www.w3.org/2000/09/xmldsig#sha1" ? EVP_sha1()
                                 : resumo == "http://www.w3.org/2001/04/xmlenc#sha256" ? EVP_sha256()
                                                                                       : nullptr;
        bool envelopada = false;
        bool transformacoesOk = true;
        for (TNoXML t = TDocumentoXML::Filho(TDocumentoXML::Filho(referencia, "Transforms", kDsig), "Transform", kDsig);
             t; t = t.Proximo()) {
            const QByteArray a = Algoritmo(t);
            // Remembers whether the enveloped transform is declared, because that decides below
            // whether a Signature inside the element is part of what was digested.
            envelopada = envelopada || a == kEnveloped;
            transformacoesOk = transformacoesOk && (a == kEnveloped || a == kC14N);
        }
        if (canon != kC14N || !mdAssinatura || !mdResumo || !transformacoesOk) {
            msgErro = QStringLiteral("Algoritmo de assinatura não suportado.");
            return false;
        }

        // The referenced element must be the only one with that Id.
        const QString uri = TDocumentoXML::Atributo(referencia, "URI");
        int referido = -1;
        int encontrados = 0;
        // An empty URI refers to the whole document, that is, the root element at index 0.
        if (uri.isEmpty()) {
            referido = 0;
            encontrados = 1;
        } else if (uri.startsWith(QLatin1Char('#'))) {
            // Every element is asked: compared on the bytes read, without making a text of each Id met.
            const QByteArray id = uri.mid(1).toUtf8();
            for (int i = 0; i <= ultimo; ++i) {
                if (elementos[size_t(i)].nAtributos == 0)
                    continue;
                const QByteArray* valor = doc.AtributoBruto(i, atributoId);
                if (valor && *valor == id) {
                    // The search goes on after a match: with two elements under the same Id there
                    // would be no telling which one was signed, so a count of 2 is refused.
                    referido = i;
                    ++encontrados;
                }
            }
        }
        if (encontrados != 1) {
            msgErro = encontrados == 0 ? QStringLiteral("Elemento referenciado pela assinatura não encontrado: ") + uri
                                       : QStringLiteral("Mais de um elemento com o Id referenciado: ") + uri;
            return false;
        }
        // The referenced element and SignedInfo canonicalised where they stand: kept from the reading of the text
        // (with the enveloped signature left out, which is the same form when the element holds none), else in
        // one more pass over it.
        Resumo calculado(mdResumo);
        QByteArray si;
        const int indiceSignedInfo = signedInfo.Indice();
        const QByteArray* canonicoReferido = doc.Canonico(referido);
        const QByteArray* canonicoSignedInfo = doc.Canonico(indiceSignedInfo);
        bool assinaturaFilha = false;
        for (TNoXML c = doc.No(referido).PrimeiroFilho(); c; c = c.Proximo())
            assinaturaFilha = assinaturaFilha || EhAssinatura(c);
        // The kept form leaves out a Signature child. It can stand in for a new pass only if the
        // enveloped transform asks for that, or if there is no such child.
        if (canonicoReferido && canonicoSignedInfo && (envelopada || !assinaturaFilha)) {
            calculado.saida(canonicoReferido->constData(), int(canonicoReferido->size()));
            si = *canonicoSignedInfo;
        } else {
            const TSaidaCanonica saidaSignedInfo = [&si](const char* d, int n) { si.append(d, n); };
            TLeituraXML::Opcoes opcoes;
            opcoes.semAssinaturaFilha = envelopada;
            opcoes.canonicalizar = [&](const TInicioElemento& e) -> const TSaidaCanonica* {
                // One pass serves both: the referenced element feeds the digest and SignedInfo is
                // gathered as bytes for the signature check.
                return e.indice == referido ? &calculado.saida : e.indice == indiceSignedInfo ? &saidaSignedInfo : nullptr;
            };
            const TLeituraXML passagem(doc.Bytes(), opcoes);
        }
        const QByteArray digest = Base64De(TDocumentoXML::Filho(referencia, "DigestValue", kDsig));
        // Compared as decoded bytes, so line breaks in the Base64 text make no difference; a
        // missing DigestValue is empty and never equals a digest. This ties the content to
        // SignedInfo, and the check further down ties SignedInfo to the key.
        if (calculado.Valor() != digest) {
            msgErro = QStringLiteral("O DigestValue não confere com o conteúdo assinado.");
            return false;
        }

        const QByteArray der = Base64De(TDocumentoXML::Filho(
            TDocumentoXML::Filho(TDocumentoXML::Filho(assinatura, "KeyInfo", kDsig), "X509Data", kDsig),
            "X509Certificate", kDsig));
        const ChavePtr chave = ChavePublicaRSA(der);
        if (!chave) {
            ERR_clear_error();
            msgErro = QStringLiteral("Certificado da assinatura ausente ou inválido.");
            return false;
        }
        const QByteArray valor = Base64De(TDocumentoXML::Filho(assinatura, "SignatureValue", kDsig));
        MdCtxPtr ctx(EVP_MD_CTX_new());
        // Only 1 means a match: OpenSSL gives 0 or a negative number for a wrong signature or an
        // error, and both count as a failure here.
        const bool ok =
            EVP_DigestVerifyInit(ctx.get(), nullptr, mdAssinatura, nullptr, chave.get()) == 1 &&
            EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(valor.constData()), size_t(valor.size()),
                             reinterpret_cast<const unsigned char*>(si.constData()), size_t(si.size())) == 1;
        // A mismatch may leave entries in the error queue; cleared here, they do not turn up in
        // the message of a later operation.
        ERR_clear_error();
        if (!ok) {
            msgErro = QStringLiteral("O valor da assinatura não confere (SignatureValue).");
            return false;
        }
        return true;
    } catch (const EVUVuDFeException& e) {
        msgErro = e.message();
        return false;
    }
}

// ---- schema validation ------------------------------------------------------------------------------------------

bool TDFeSSL::Validar(const QString& conteudoXML, const QString& arqSchema, QString& msgErro)
{
    msgErro.clear();
    if (arqSchema.trimmed().isEmpty()) {
        msgErro = QStringLiteral("Arquivo de Schema não especificado");
        return false;
    }
    const QFileInfo info(arqSchema);
    if (!info.exists()) {
        msgErro = QStringLiteral("Arquivo\n") + arqSchema + QStringLiteral("\nNão encontrado");
        return false;
    }
    // A schema is read once per run while its file is unchanged (the layout's schemas take a while to read).
    std::shared_ptr<Schema> s = m_schemas.value(info.absoluteFilePath());
    // A changed modification time makes the schema be read again, and the new one replaces the old
    // under the same absolute path.
    if (!s || s->modificado != info.lastModified()) {
        s = std::make_shared<Schema>();
        s->modificado = info.lastModified();
        QString erros;
        xmlSchemaParserCtxtPtr pctx = xmlSchemaNewParserCtxt(QFile::encodeName(info.absoluteFilePath()).constData());
        xmlSchemaSetParserErrors(pctx, JuntarMensagem, JuntarMensagem, &erros);
        s->schema = xmlSchemaParse(pctx);
        xmlSchemaFreeParserCtxt(pctx);
        // A schema that fails to parse returns before being stored, so the next call reads the
        // file again.
        if (!s->schema) {
            msgErro = QStringLiteral("Schema inválido: ") + arqSchema + QLatin1Char('\n') + erros.trimmed();
            return false;
        }
        m_schemas.insert(info.absoluteFilePath(), s);
    }
    try {
        // libxml2's validator walks its own tree, built once the text has been read as every outside text is.
        TLeituraXML::Opcoes opcoes;
        opcoes.arvore = true;
        TLeituraXML leitura(conteudoXML.toUtf8(), opcoes);
        // The tree is taken out of the reader and freed here, when the block ends.
        const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> arvore(leitura.TomarArvore(), &xmlFreeDoc);
        // What is validated is the first element inside the root, not the root itself: for
        // "<a><b/></a>" the schema must declare b. A root without child elements is reported as
        // empty.
        xmlNodePtr primeiro = arvore ? xmlFirstElementChild(xmlDocGetRootElement(arvore.get())) : nullptr;
        if (!primeiro) {
            msgErro = QStringLiteral("XML vazio");
            return false;
        }
        QString erros;
        xmlSchemaValidCtxtPtr vctx = xmlSchemaNewValidCtxt(s->schema);
        xmlSchemaSetValidErrors(vctx, JuntarMensagem, JuntarMensagem, &erros);
        // Gives 0 for a valid element. When it gives another number and no message was gathered,
        // the number itself goes into msgErro.
        const int rc = xmlSchemaValidateOneElement(vctx, primeiro);
        xmlSchemaFreeValidCtxt(vctx);
        if (rc == 0)
            return true;
        msgErro = erros.isEmpty() ? QStringLiteral("XML inválido (código %1)").arg(rc) : erros.trimmed();
        return false;
    } catch (const EVUVuDFeException& e) {
        msgErro = e.message();
        return false;
    }
}

// ---- posting ----------------------------------------------------------------------------------------------------

QString TDFeSSL::Enviar(const QString& conteudo, const QString& url, const QString& soapAction, const QString& mimeType,
                        const QString& autorizacaoHTTP, bool validarRetornoHTTP)
{
    // One posting at a time per object, because the two result codes reset below belong to the
    // latest call.
    QMutexLocker trava(&m_envio);
    m_httpResultCode = 0;
    m_internalErrorCode = 0;
    // Fiscal documents and the client certificate only travel over TLS.
    if (QUrl(url).scheme().compare(QStringLiteral("https"), Qt::CaseInsensitive) != 0)
        throw EVUVuDFeException(QStringLiteral("O serviço só é acessado por HTTPS: ") + url);
    // Without a configured certificate the request goes out with no client identity; a configured
    // one that cannot be loaded raises its error before anything is sent.
    Certificado* cert = CertificadoConfigurado() ? &CertificadoCarregado() : nullptr;

    TPedidoHTTP pedido;
    pedido.Url = url;
    pedido.Metodo = "POST";
    pedido.Corpo = conteudo.toUtf8();
    // A redirect is not followed, so the document goes only to the address given.
    pedido.SeguirRedirecionamentos = false;
    // TLS 1.3 is the minimum only when it is the chosen type; any other choice gives a minimum of
    // 1.2.
    pedido.VersaoTLSMinima = SSLType == LT_TLSv1_3 ? 13 : 12;
    pedido.Opcoes.ArquivoCA = ArquivoCA;
    // Kept at 1 ms or more, so a zero or negative TimeOut never reaches the request.
    pedido.Opcoes.TempoConexaoMs = pedido.Opcoes.TempoLimiteMs = std::max(TimeOut, 1);
    pedido.Opcoes.TamanhoMaximo = LimiteXML(TTipoXML::RespostaServico);
    if (!ProxyHost.trimmed().isEmpty()) {
        pedido.Proxy = ProxyHost.trimmed() + (ProxyPort.trimmed().isEmpty() ? QString() : u':' + ProxyPort.trimmed());
        pedido.ProxyUsuario = ProxyUser;
        pedido.ProxySenha = ProxyPass;
    }
    const QString tipo = mimeType.trimmed().isEmpty() ? QStringLiteral("application/soap+xml; charset=utf-8")
                                                      : mimeType.trimmed();
    // The action is written between quotes in a header line: a quote inside would end it early and
    // a line break would start another header.
    const QString acao = QString(soapAction).remove(u'"').remove(u'\r').remove(u'\n');
    // SOAP 1.2 carries the action as a parameter of Content-Type, while SOAP 1.1 has a SOAPAction
    // header of its own; the MIME type tells which form applies.
    if (tipo.contains(QStringLiteral("soap+xml"), Qt::CaseInsensitive)) {
        pedido.Cabecalhos << (QStringLiteral("Content-Type: ") + tipo +
                              (acao.isEmpty() ? QString() : QStringLiteral("; action=\"") + acao + u'"'))
                                 .toUtf8();
    } else {
        pedido.Cabecalhos << (QStringLiteral("Content-Type: ") + tipo).toUtf8();
        if (!acao.isEmpty())
            pedido.Cabecalhos << (QStringLiteral("SOAPAction: \"") + acao + u'"').toUtf8();
    }
    if (!autorizacaoHTTP.trimmed().isEmpty())
        pedido.Cabecalhos << (QStringLiteral("Authorization: ") + QString(autorizacaoHTTP).remove(u'\r').remove(u'\n'))
                                 .toUtf8();
    pedido.Cabecalhos << "Expect:";
    if (cert) {
        // Runs while the connection's TLS context is prepared. It borrows the loaded certificate
        // by pointer, so that must stay loaded until EnviarHTTP returns.
        pedido.PrepararTLS = [cert](void* contexto) {
            auto* ctx = static_cast<SSL_CTX*>(contexto);
            if (SSL_CTX_use_certificate(ctx, cert->x509.get()) != 1 ||
                SSL_CTX_use_PrivateKey(ctx, cert->chave.get()) != 1)
                return false;
            // The chain attaches to the certificate set just before, hence the order. The add1
            // form takes its own reference, so cadeia keeps owning its certificates.
            for (int i = 0; cert->cadeia && i < sk_X509_num(cert->cadeia.get()); ++i)
                SSL_CTX_add1_chain_cert(ctx, sk_X509_value(cert->cadeia.get(), i));
            return true;
        };
    }

    TRespostaHTTP resposta;
    try {
        resposta = EnviarHTTP(pedido);
    } catch (const EErroHTTP& e) {
        // Shifted by one so that the first error type is not mistaken for 0, the value that means
        // no transport error.
        m_internalErrorCode = int(e.Tipo()) + 1;
        throw EVUVuDFeException(e.Mensagem());
    }
    // Stored before the status is judged, so the caller can still read the code after the
    // exception below.
    m_httpResultCode = resposta.Status;
    const QString texto = QString::fromUtf8(resposta.Corpo);
    // Only 200 to 202 pass, so a 204 also counts as an error. The message quotes at most the first
    // 2000 characters of the answer.
    if (validarRetornoHTTP && (resposta.Status < 200 || resposta.Status > 202)) {
        const QString servidor = QUrl(url).host();
        throw EVUVuDFeException(QStringLiteral("O serviço em ") + servidor + QStringLiteral(" respondeu com o erro HTTP ")
                                + QString::number(resposta.Status) + QLatin1Char('.')
                                + (texto.isEmpty() ? QString() : QLatin1Char('\n') + texto.left(2000)));
    }
    // Checked on the raw bytes, because fromUtf8 silently puts replacement characters in place of
    // invalid sequences and texto would no longer show them.
    VerificarUtf8XML(resposta.Corpo, QUrl(url).host());
    return texto;
}

} // namespace tavoren::dfe
