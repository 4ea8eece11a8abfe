// The lookups' HTTPS: the peer's certificate is verified against the system's store or the configured authorities.
#include "ConsultaCEP.h"
#include "ServidorHTTPTeste.h"

#include <QFile>
#include <QTemporaryDir>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <gtest/gtest.h>

#include <memory>

using namespace tavoren;

namespace {

// Hands the writer an in-memory BIO and returns the text it produced. The void* parameter lets the
// same helper serve an X509 and an EVP_PKEY, with the cast done in the caller's lambda. A writer
// that returns zero or less gives an empty array.
QByteArray Pem(int (*escrever)(BIO*, void*), void* objeto)
{
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
    if (escrever(bio.get(), objeto) <= 0)
        return {};
    char* dados = nullptr;
    const long n = BIO_get_mem_data(bio.get(), &dados);
    // Copies by length while the BIO is still alive: the pointer leads into the BIO's own buffer,
    // which goes when bio leaves scope and has no terminating zero.
    return QByteArray(dados, n);
}

// A self-signed certificate for 127.0.0.1 and its key, both PEM.
std::pair<QByteArray, QByteArray> CertificadoLoopback()
{
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> chave(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                              &EVP_PKEY_free);
    std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), &X509_free);
    // The version field counts from zero, so 2 means X.509 v3, the version that may carry the
    // extensions added below.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    // Valid from an hour ago until a day ahead, so the certificate is already in force when the
    // handshake follows at once.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600L * 24);
    X509_NAME* nome = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(nome, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer equal to subject makes it self-signed, so the same PEM can later be configured as the
    // authority.
    X509_set_issuer_name(cert.get(), nome);
    X509_set_pubkey(cert.get(), chave.get());
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert.get(), cert.get(), nullptr, nullptr, 0);
    for (const auto& [nid, valor] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                                     std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, valor);
        X509_add_ext(cert.get(), ext, -1);
        // X509_add_ext stores a copy, so the extension made here still has to be freed.
        X509_EXTENSION_free(ext);
    }
    // Signed last, since the signature covers every field and extension set above.
    X509_sign(cert.get(), chave.get(), EVP_sha256());
    return {Pem([](BIO* b, void* c) { return PEM_write_bio_X509(b, static_cast<X509*>(c)); }, cert.get()),
            Pem([](BIO* b, void* k) {
                return PEM_write_bio_PrivateKey(b, static_cast<EVP_PKEY*>(k), nullptr, nullptr, 0, nullptr, nullptr);
            }, chave.get())};
}

} // namespace

TEST(ConexaoSegura, UnknownAuthorityRefusedConfiguredOneTrusted)
{
    const auto [certificado, chave] = CertificadoLoopback();
    ASSERT_FALSE(certificado.isEmpty());
    test::ServidorHTTPTeste servidor(certificado, chave);
    servidor.Responder("/ws/01001000/xml/", {200, "<xmlcep><cep>01001-000</cep><uf>SP</uf></xmlcep>"});
    TServicosConsulta s;
    s.EnderecoCEP = servidor.Base();
    s.Http.TempoLimiteMs = 5000;

    // First attempt with no authority configured: the constructor itself performs the lookup and
    // throws. If nothing were thrown, falha would stay empty and the prefix check below would
    // fail.
    QString falha;
    try {
        TConsultaCEP consulta(QStringLiteral("01001000"), s);
    } catch (const EErroHTTP& e) {
        falha = e.Mensagem();
        EXPECT_EQ(e.Tipo(), EErroHTTP::Seguranca);
    }
    EXPECT_TRUE(falha.startsWith("Falha na conexão segura com o serviço em " + servidor.Base().mid(8) + ": "))
        << falha.toStdString();
    // The refusal comes during the handshake, so no request may have reached the server.
    EXPECT_TRUE(servidor.Pedidos().isEmpty());

    QTemporaryDir pasta;
    QFile ca(pasta.filePath("ca.pem"));
    ASSERT_TRUE(ca.open(QIODevice::WriteOnly));
    ca.write(certificado);
    // Closed before the lookup so that the PEM is flushed to disk when the path is read.
    ca.close();
    // Only the authority changes between the two attempts; server, address and timeout stay the
    // same, so the success below is owed to it alone.
    s.Http.ArquivoCA = ca.fileName();
    TConsultaCEP consulta(QStringLiteral("01001000"), s);
    EXPECT_EQ(consulta.Cep, "01001-000");
    EXPECT_EQ(consulta.Uf, "SP");
}
