// Signing a 50-item and a 500-item NF-e with the project's signer, against one raw RSA-2048 signature made in the
// same run with the same key. Aims: the 50-item document at most 3 raw signatures ("nfe50/rsa"), and the cost
// linear in the items: the 500-item one at most 12 times the 50-item one ("nfe500/nfe50").
#include "CertificadosTeste.h"
#include "NFeTeste.h"
#include "dfe/DFeSSL.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <chrono>
#include <memory>

using namespace tavoren;
using namespace tavoren::nfe;

namespace {

struct Ambiente {
    test::AutoridadeTeste autoridade{QStringLiteral("AC BENCH")};
    test::AutoridadeTeste::Empresa empresa;
    dfe::TDFeSSL ssl;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> chave{nullptr, &EVP_PKEY_free};
    QString nfe50;
    QString nfe500;

    Ambiente()
    {
        empresa = autoridade.CertificadoEmpresa(QStringLiteral("11222333000181"), QStringLiteral("senha"));
        ssl.setDadosPFX(empresa.pfx);
        ssl.setSenha(QStringLiteral("senha"));
        ssl.CarregarCertificado();
        std::unique_ptr<BIO, decltype(&BIO_free)> bio(
            BIO_new_mem_buf(empresa.chavePem.constData(), int(empresa.chavePem.size())), &BIO_free);
        chave.reset(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
        nfe50 = Documento(50);
        nfe500 = Documento(500);
    }

    static QString Documento(int itens)
    {
        TNFe nfe = teste::NFeCompleta(55);
        while (nfe.Det.Count() < itens)
            teste::AdicionarItem(nfe, QStringLiteral("P%1").arg(nfe.Det.Count() + 1), 3, 17.35);
        nfe.pag[0].vPag = double(nfe.Total.ICMSTot.vNF);
        TNFeW w(nfe);
        w.Opcoes.GerarTagAssinatura = taSempre;
        w.GerarXml();
        return w.Gerador.ArquivoFormatoXML;
    }

    // One PKCS#1 v1.5 SHA-1 signature of a signed-info block of the usual size.
    void AssinaturaRSA()
    {
        static const QByteArray signedInfo = QByteArray(560, 'x');
        unsigned char assinatura[512];
        size_t tamanho = sizeof assinatura;
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
        EVP_DigestSignInit(ctx.get(), nullptr, EVP_sha1(), nullptr, chave.get());
        EVP_DigestSign(ctx.get(), assinatura, &tamanho, reinterpret_cast<const unsigned char*>(signedInfo.data()),
                       size_t(signedInfo.size()));
        benchmark::DoNotOptimize(assinatura);
    }
};

Ambiente& Amb()
{
    static Ambiente a;
    return a;
}

void BM_AssinaturaRSA2048(benchmark::State& state)
{
    for (auto _ : state)
        Amb().AssinaturaRSA();
}
BENCHMARK(BM_AssinaturaRSA2048)->Unit(benchmark::kMicrosecond);

void BM_AssinarNFe(benchmark::State& state)
{
    const QString& xml = state.range(0) == 50 ? Amb().nfe50 : Amb().nfe500;
    for (auto _ : state) {
        const QString assinado = Amb().ssl.Assinar(xml, QStringLiteral("NFe"), QStringLiteral("infNFe"));
        benchmark::DoNotOptimize(assinado.constData());
    }
    state.counters["caracteres"] = double(xml.size());
}
BENCHMARK(BM_AssinarNFe)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

// The three in turn, so that all see the same load on a shared machine.
void BM_AssinaturaEmProporcao(benchmark::State& state)
{
    Ambiente& a = Amb();
    using Relogio = std::chrono::steady_clock;
    Relogio::duration rsa{}, n50{}, n500{};
    for (auto _ : state) {
        const auto t0 = Relogio::now();
        a.AssinaturaRSA();
        const auto t1 = Relogio::now();
        benchmark::DoNotOptimize(a.ssl.Assinar(a.nfe50, QStringLiteral("NFe"), QStringLiteral("infNFe")).constData());
        const auto t2 = Relogio::now();
        benchmark::DoNotOptimize(a.ssl.Assinar(a.nfe500, QStringLiteral("NFe"), QStringLiteral("infNFe")).constData());
        const auto t3 = Relogio::now();
        rsa += t1 - t0;
        n50 += t2 - t1;
        n500 += t3 - t2;
    }
    state.counters["nfe50/rsa"] = double(n50.count()) / double(rsa.count());
    state.counters["nfe500/nfe50"] = double(n500.count()) / double(n50.count());
}
BENCHMARK(BM_AssinaturaEmProporcao)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
