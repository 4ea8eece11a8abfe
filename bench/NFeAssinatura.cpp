// Signing the 50-item NF-e that bench_NFeEscrita writes (about 57 KB) and its 500-item form with the project's
// signer, against one raw RSA-2048 signature made in the same run with the same key. Aims: the 50-item document at
// most 3.5 raw signatures ("nfe50/rsa"), and the cost linear in the items: the 500-item one at most 12 times the
// 50-item one ("nfe500/nfe50").
#include "ExecucaoBench.h"
#include "AssinaturaBench.h"
#include "DocumentoNFeBench.h"

#include <chrono>

using namespace tavoren;

namespace {

struct Ambiente : bench::ChaveBench {
    QString nfe50 = bench::DocumentoNFe(50);
    QString nfe500 = bench::DocumentoNFe(500);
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
    bench::Razao(state, "nfe50/rsa", double(n50.count()) / double(rsa.count()), 3.5);
    bench::Razao(state, "nfe500/nfe50", double(n500.count()) / double(n50.count()), 12);
}
BENCHMARK(BM_AssinaturaEmProporcao)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::Executar(argc, argv); }
