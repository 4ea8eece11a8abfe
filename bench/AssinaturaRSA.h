#pragma once
// The raw RSA-2048 signature the writing benches count in: one PKCS#1 v1.5 SHA-1 signature of a signed-info
// block of the usual size, with a key made for the run, as the signing layer makes it after a document is written.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <QByteArray>

#include <memory>

namespace tavoren::bench {

class AssinaturaRSA {
public:
    AssinaturaRSA() : m_chave(EVP_RSA_gen(2048), &EVP_PKEY_free) {}
    bool Valida() const { return m_chave != nullptr; }

    // False when OpenSSL refuses.
    bool Assinar()
    {
        static const QByteArray signedInfo = "<SignedInfo>" + QByteArray(560, 'x') + "</SignedInfo>";
        unsigned char assinatura[512];
        size_t tamanho = sizeof assinatura;
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
        const bool ok =
            EVP_DigestSignInit(ctx.get(), nullptr, EVP_sha1(), nullptr, m_chave.get()) == 1 &&
            EVP_DigestSign(ctx.get(), assinatura, &tamanho, reinterpret_cast<const unsigned char*>(signedInfo.data()),
                           size_t(signedInfo.size())) == 1;
        benchmark::DoNotOptimize(assinatura);
        return ok;
    }

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> m_chave;
};

} // namespace tavoren::bench
