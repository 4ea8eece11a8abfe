// Writing a 50-item NF-e against one RSA-2048 signature, the step that follows it when a document is issued.
// The document should cost at most 0.6 of the signature.
#include "ExecucaoBench.h"
#include "DocumentoNFeBench.h"
#include "nfe/model/NFeW.h"

#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <QFile>

#include <chrono>
#include <cstdlib>
#include <memory>

using namespace tavoren::nfe;
using tavoren::bench::PreencherNFe;

namespace {

// The model is filled and the writer built once, before the loop, so the timed part is GerarXml
// alone, run again and again on the same 50 items that Arg(50) passes in through range(0).
void BM_EscreverNFe(benchmark::State& state)
{
    TNFe nfe;
    PreencherNFe(nfe, int(state.range(0)));
    TNFeW w(nfe);
    for (auto _ : state) {
        w.GerarXml();
        benchmark::DoNotOptimize(w.Gerador.ArquivoFormatoXML.constData());
    }
    // Taken after the loop, so it describes the last document written. It counts QString's UTF-16
    // units, so the UTF-8 file below can be longer in bytes.
    state.counters["caracteres"] = double(w.Gerador.ArquivoFormatoXML.size());
    // TAVOREN_BENCH_XML=<file> keeps the document, to compare what two builds write.
    if (const char* arquivo = std::getenv("TAVOREN_BENCH_XML")) {
        QFile f(QString::fromLocal8Bit(arquivo));
        // WriteOnly truncates, so when the library calls this function more than once the file
        // keeps the last call's document, followed by its alerts, one per line.
        if (f.open(QIODevice::WriteOnly))
            f.write(w.Gerador.ArquivoFormatoXML.toUtf8() + "\n" + w.Gerador.ListaDeAlertas.join(u'\n').toUtf8());
    }
}
BENCHMARK(BM_EscreverNFe)->Arg(50)->Unit(benchmark::kMicrosecond);

struct LiberarChave {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct LiberarContexto {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};

// One PKCS#1 v1.5 signature of the signed-info block, as the signing layer makes it.
void BM_AssinaturaRSA2048(benchmark::State& state, const EVP_MD* digest)
{
    // Key generation is slow and varies from run to run, so it stays outside the timed loop.
    std::unique_ptr<EVP_PKEY, LiberarChave> chave(EVP_RSA_gen(2048));
    if (!chave) {
        state.SkipWithError("RSA key generation failed");
        return;
    }
    const QByteArray signedInfo =
        "<SignedInfo xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><CanonicalizationMethod "
        "Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"></CanonicalizationMethod><SignatureMethod "
        "Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"></SignatureMethod><Reference "
        "URI=\"#NFe35240311222333000181550010000044711123456780\"><DigestValue>q1m0b8bKkq1m0b8bKkq1m0b8bKk="
        "</DigestValue></Reference></SignedInfo>";
    unsigned char assinatura[512];
    for (auto _ : state) {
        std::unique_ptr<EVP_MD_CTX, LiberarContexto> ctx(EVP_MD_CTX_new());
        // In and out value: the buffer's capacity going in, the signature's length coming out (256
        // bytes for a 2048-bit key). It has to be set again before each signature.
        size_t tamanho = sizeof assinatura;
        // The || signs only after a successful init. With no padding set, an RSA key signs with
        // PKCS#1 v1.5.
        if (EVP_DigestSignInit(ctx.get(), nullptr, digest, nullptr, chave.get()) != 1 ||
            EVP_DigestSign(ctx.get(), assinatura, &tamanho, reinterpret_cast<const unsigned char*>(signedInfo.data()),
                           size_t(signedInfo.size())) != 1) {
            state.SkipWithError("signature failed");
            return;
        }
        benchmark::DoNotOptimize(assinatura);
    }
}
BENCHMARK_CAPTURE(BM_AssinaturaRSA2048, sha1, EVP_sha1())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AssinaturaRSA2048, sha256, EVP_sha256())->Unit(benchmark::kMicrosecond);

// Both steps in turn, so that both see the same load on a shared machine: "escrita/assinatura" is the share of
// a signature that writing the document costs (the aim is at most 0.6).
void BM_EscritaSobreAssinatura(benchmark::State& state)
{
    TNFe nfe;
    PreencherNFe(nfe, 50);
    TNFeW w(nfe);
    std::unique_ptr<EVP_PKEY, LiberarChave> chave(EVP_RSA_gen(2048));
    if (!chave) {
        state.SkipWithError("RSA key generation failed");
        return;
    }
    // 12 + 200 + 13 = 225 bytes. The content is irrelevant, since the RSA operation works on the
    // fixed-size digest.
    const QByteArray signedInfo = "<SignedInfo>" + QByteArray(200, 'x') + "</SignedInfo>";
    unsigned char assinatura[512];
    using Relogio = std::chrono::steady_clock;
    // The braces start both sums at zero; a plain duration would be left uninitialised.
    Relogio::duration escrita{}, assinar{};
    for (auto _ : state) {
        const auto t0 = Relogio::now();
        w.GerarXml();
        benchmark::DoNotOptimize(w.Gerador.ArquivoFormatoXML.constData());
        const auto t1 = Relogio::now();
        // Creating the context falls between t1 and t2 and counts as signing; freeing it happens
        // at the end of the iteration, after t2, and counts for neither side.
        std::unique_ptr<EVP_MD_CTX, LiberarContexto> ctx(EVP_MD_CTX_new());
        size_t tamanho = sizeof assinatura;
        if (EVP_DigestSignInit(ctx.get(), nullptr, EVP_sha1(), nullptr, chave.get()) != 1 ||
            EVP_DigestSign(ctx.get(), assinatura, &tamanho, reinterpret_cast<const unsigned char*>(signedInfo.data()),
                           size_t(signedInfo.size())) != 1) {
            state.SkipWithError("signature failed");
            return;
        }
        benchmark::DoNotOptimize(assinatura);
        const auto t2 = Relogio::now();
        escrita += t1 - t0;
        assinar += t2 - t1;
    }
    // A ratio of the summed times, so the clock's unit cancels out: 30 ms of writing over 60 ms of
    // signing gives 0.5, within the 0.6 aim.
    tavoren::bench::Razao(state, "escrita/assinatura", double(escrita.count()) / double(assinar.count()), 0.6);
}
BENCHMARK(BM_EscritaSobreAssinatura)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::Executar(argc, argv); }
