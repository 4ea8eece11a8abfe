/*
 * Issues throwaway X.509 certificates through OpenSSL: a self-signed authority, and the server and
 * company certificates it signs. The authority's key and certificate are made in the constructor
 * and kept in `Dados`; both issuing methods read them for the issuer name, the issuer-dependent
 * extensions and the signature. Each certificate is built in the same order: key, subject and
 * validity, issuer, extensions, then the signature, which covers all that came before it. Serial
 * numbers come from one counter shared by all authorities of the process. Results leave as PEM or
 * PKCS#12 bytes, so callers hold no OpenSSL objects.
 */
#include "CertificadosTeste.h"

#include <QFile>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <atomic>

namespace tavoren::test {

namespace {

// The release function is a template argument, so the deleter has no state and the smart pointer
// needs no function passed when it is made.
template <typename T, void (*Liberar)(T*)>
struct Liberador {
    void operator()(T* p) const { Liberar(p); }
};
using X509Ptr = std::unique_ptr<X509, Liberador<X509, X509_free>>;
using ChavePtr = std::unique_ptr<EVP_PKEY, Liberador<EVP_PKEY, EVP_PKEY_free>>;

// Incremented before use, so the first certificate of a process gets 1001; atomic, so threads
// issuing at once get different numbers.
std::atomic<long> g_serie{1000};

// Runs a PEM writer against a memory BIO and returns the text, or an empty array when the writer
// fails.
QByteArray Pem(int (*escrever)(BIO*, void*), void* objeto)
{
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
    if (escrever(bio.get(), objeto) <= 0)
        return {};
    char* dados = nullptr;
    // The BIO keeps ownership of this buffer, so the bytes are copied out before `bio` is
    // released.
    const long n = BIO_get_mem_data(bio.get(), &dados);
    return QByteArray(dados, n);
}

QByteArray PemCertificado(X509* c)
{
    return Pem([](BIO* b, void* x) { return PEM_write_bio_X509(b, static_cast<X509*>(x)); }, c);
}

QByteArray PemChave(EVP_PKEY* k)
{
    return Pem([](BIO* b, void* x) {
        // With no cipher and no password callback the private key is written unencrypted.
        return PEM_write_bio_PrivateKey(b, static_cast<EVP_PKEY*>(x), nullptr, nullptr, 0, nullptr, nullptr);
    }, k);
}

void Tempo(ASN1_TIME* campo, const QDateTime& quando)
{
    ASN1_TIME_set(campo, time_t(quando.toSecsSinceEpoch()));
}

// `emissor` is the certificate whose key will sign; for a self-signed one it is `cert` itself.
// Values that depend on either certificate are computed now, so the subject's public key must
// already be set.
void Extensao(X509* cert, X509* emissor, int nid, const char* valor)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, emissor, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, valor);
    // Position -1 appends. The certificate receives its own copy, which is why `ext` is freed
    // here.
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

// Returns an unsigned certificate with no issuer; the caller must set the issuer, add extensions
// and sign.
X509Ptr NovoCertificado(EVP_PKEY* chave, const QString& nome, const QDateTime& inicio, const QDateTime& fim)
{
    X509Ptr cert(X509_new());
    // The field counts from zero: 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), ++g_serie);
    Tempo(X509_getm_notBefore(cert.get()), inicio);
    Tempo(X509_getm_notAfter(cert.get()), fim);
    X509_NAME* n = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(n, "C", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("BR"), -1, -1, 0);
    const QByteArray cn = nome.toUtf8();
    X509_NAME_add_entry_by_txt(n, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(cn.constData()), -1, -1,
                               0);
    X509_set_pubkey(cert.get(), chave);
    return cert;
}

} // namespace

struct AutoridadeTeste::Dados {
    ChavePtr chave;
    X509Ptr certificado;
};

AutoridadeTeste::AutoridadeTeste(const QString& nome)
    : d(std::make_unique<Dados>())
{
    d->chave.reset(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    const QDateTime agora = QDateTime::currentDateTimeUtc();
    // Starting 400 days back lets a company certificate that expired within that span still fall
    // inside its authority's validity.
    d->certificado = NovoCertificado(d->chave.get(), nome, agora.addDays(-400), agora.addDays(3650));
    X509_set_issuer_name(d->certificado.get(), X509_get_subject_name(d->certificado.get()));
    Extensao(d->certificado.get(), d->certificado.get(), NID_basic_constraints, "critical,CA:TRUE");
    Extensao(d->certificado.get(), d->certificado.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
    // The identifiers that issued certificates take with "keyid" are copied from this one.
    Extensao(d->certificado.get(), d->certificado.get(), NID_subject_key_identifier, "hash");
    X509_sign(d->certificado.get(), d->chave.get(), EVP_sha256());
}

AutoridadeTeste::~AutoridadeTeste() = default;

QByteArray AutoridadeTeste::CertificadoPem() const
{
    return PemCertificado(d->certificado.get());
}

std::pair<QByteArray, QByteArray> AutoridadeTeste::CertificadoServidor()
{
    ChavePtr chave(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    const QDateTime agora = QDateTime::currentDateTimeUtc();
    X509Ptr cert = NovoCertificado(chave.get(), QStringLiteral("127.0.0.1"), agora.addSecs(-3600), agora.addDays(30));
    X509_set_issuer_name(cert.get(), X509_get_subject_name(d->certificado.get()));
    Extensao(cert.get(), d->certificado.get(), NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    Extensao(cert.get(), d->certificado.get(), NID_basic_constraints, "critical,CA:FALSE");
    Extensao(cert.get(), d->certificado.get(), NID_ext_key_usage, "serverAuth");
    Extensao(cert.get(), d->certificado.get(), NID_authority_key_identifier, "keyid");
    X509_sign(cert.get(), d->chave.get(), EVP_sha256());
    return {PemCertificado(cert.get()), PemChave(chave.get())};
}

// An invalid `inicio` or `fim` is replaced on its own: one hour ago and 30 days ahead. If the
// PKCS#12 cannot be built, `pfx` stays empty while both PEM fields are still filled.
AutoridadeTeste::Empresa AutoridadeTeste::CertificadoEmpresa(const QString& cnpj, const QString& senha,
                                                             const QDateTime& inicio, const QDateTime& fim,
                                                             const QString& razaoSocial)
{
    ChavePtr chave(EVP_RSA_gen(2048));
    const QDateTime agora = QDateTime::currentDateTimeUtc();
    X509Ptr cert = NovoCertificado(chave.get(), razaoSocial + u':' + cnpj,
                                   inicio.isValid() ? inicio : agora.addSecs(-3600),
                                   fim.isValid() ? fim : agora.addDays(30));
    X509_set_issuer_name(cert.get(), X509_get_subject_name(d->certificado.get()));
    // The ICP-Brasil otherName that carries the holder's CNPJ.
    const QByteArray san = "otherName:2.16.76.1.3.3;UTF8:" + cnpj.toLatin1();
    Extensao(cert.get(), d->certificado.get(), NID_subject_alt_name, san.constData());
    Extensao(cert.get(), d->certificado.get(), NID_basic_constraints, "critical,CA:FALSE");
    Extensao(cert.get(), d->certificado.get(), NID_key_usage, "critical,digitalSignature,nonRepudiation,keyEncipherment");
    Extensao(cert.get(), d->certificado.get(), NID_ext_key_usage, "clientAuth,emailProtection");
    Extensao(cert.get(), d->certificado.get(), NID_authority_key_identifier, "keyid");
    X509_sign(cert.get(), d->chave.get(), EVP_sha256());

    // The stack borrows the authority's certificate without taking a reference, so `sk_X509_free`
    // must release the stack alone, not its elements.
    STACK_OF(X509)* cadeia = sk_X509_new_null();
    sk_X509_push(cadeia, d->certificado.get());
    const QByteArray s = senha.toUtf8();
    // The zeros select the library's default ciphers and iteration counts.
    PKCS12* p12 = PKCS12_create(s.constData(), "empresa", chave.get(), cert.get(), cadeia, 0, 0, 0, 0, 0);
    sk_X509_free(cadeia);
    Empresa e;
    if (p12) {
        unsigned char* der = nullptr;
        // Given a null pointer, the encoder allocates the buffer itself, hence the `OPENSSL_free`
        // below.
        const int n = i2d_PKCS12(p12, &der);
        if (n > 0)
            e.pfx = QByteArray(reinterpret_cast<const char*>(der), n);
        OPENSSL_free(der);
        PKCS12_free(p12);
    }
    e.certificadoPem = PemCertificado(cert.get());
    e.chavePem = PemChave(chave.get());
    return e;
}

bool GravarArquivoTeste(const QString& caminho, const QByteArray& conteudo)
{
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Access is narrowed to the owner before any content, possibly a private key, is written.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return f.write(conteudo) == conteudo.size();
}

} // namespace tavoren::test
