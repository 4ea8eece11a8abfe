#pragma once
// What the signing benchmarks share: a company certificate of a test authority loaded into the project's signer
// and the raw RSA-2048 signature with its key that they count in.
#include "dfe/DFeSSL.h"
#include "tests/support/CertificadosTeste.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace tavoren::bench {

class ChaveBench {
public:
    ChaveBench()
    {
        empresa = autoridade.CertificadoEmpresa(QStringLiteral("11222333000181"), QStringLiteral("senha"));
        ssl.setDadosPFX(empresa.pfx);
        ssl.setSenha(QStringLiteral("senha"));
        ssl.CarregarCertificado();
        std::unique_ptr<BIO, decltype(&BIO_free)> bio(
            BIO_new_mem_buf(empresa.chavePem.constData(), int(empresa.chavePem.size())), &BIO_free);
        m_chave.reset(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
    }

    // One PKCS#1 v1.5 SHA-1 signature of a signed-info block of the usual size.
    void AssinaturaRSA()
    {
        static const QByteArray signedInfo = QByteArray(560, 'x');
        unsigned char assinatura[512];
        size_t tamanho = sizeof assinatura;
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
        EVP_DigestSignInit(ctx.get(), nullptr, EVP_sha1(), nullptr, m_chave.get());
        EVP_DigestSign(ctx.get(), assinatura, &tamanho, reinterpret_cast<const unsigned char*>(signedInfo.data()),
                       size_t(signedInfo.size()));
        benchmark::DoNotOptimize(assinatura);
    }

    test::AutoridadeTeste autoridade{QStringLiteral("AC BENCH")};
    test::AutoridadeTeste::Empresa empresa;
    dfe::TDFeSSL ssl;

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> m_chave{nullptr, &EVP_PKEY_free};
};

} // namespace tavoren::bench
