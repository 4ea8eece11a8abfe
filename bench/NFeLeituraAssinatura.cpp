// The 50-item NF-e that bench_NFeEscrita writes (about 57 KB) signed by the project's signer, then loaded as a
// supplier's document is (read into a fresh model and its signature verified), against one raw RSA-2048 signature
// made in the same run with the same key, each side in the processor time of its thread. Aim: the three together at
// most 4 raw signatures ("leitura+assinatura/rsa": the signature itself is one, the rest reading and
// canonicalisation).
#include "ExecucaoBench.h"
#include "AssinaturaBench.h"
#include "DocumentoNFeBench.h"
#include "nfe/model/NFeR.h"

#include <cstdlib>

using namespace tavoren;
using namespace tavoren::nfe;

namespace {

struct Ambiente : bench::ChaveBench {
    QString nfe50 = bench::DocumentoNFe(50);

    // Signs the document, then loads the signed bytes into a fresh model: read and verified.
    void LerAssinarVerificar()
    {
        const QByteArray assinado = ssl.Assinar(nfe50, QStringLiteral("NFe"), QStringLiteral("infNFe")).toUtf8();
        TNFe nfe;
        TNFeR r(nfe);
        r.CarregarXml(assinado);
        if (r.Assinatura != saValida || nfe.Det.Count() != 50)
            std::abort();
        benchmark::DoNotOptimize(nfe.Det[49].Prod.vProd);
    }
};

// Made once, before any timing: the certificate made and loaded and a first document signed and read, so that no
// round pays the set-up.
Ambiente& Amb()
{
    static Ambiente& a = []() -> Ambiente& {
        static Ambiente pronto;
        pronto.AssinaturaRSA();
        pronto.LerAssinarVerificar();
        return pronto;
    }();
    return a;
}

void BM_LerAssinarVerificar(benchmark::State& state)
{
    Ambiente& a = Amb();
    for (auto _ : state)
        a.LerAssinarVerificar();
    state.counters["caracteres"] = double(Amb().nfe50.size());
}
BENCHMARK(BM_LerAssinarVerificar)->Unit(benchmark::kMicrosecond);

// The two in turn, so that both see the same load on a shared machine.
void BM_LeituraAssinaturaEmProporcao(benchmark::State& state)
{
    Ambiente& a = Amb();
    double rsa = 0, documento = 0;
    for (auto _ : state) {
        // Each side in its thread's processor time: both are pure computation, and on a shared machine the wall
        // clock also counts the time the thread waited for a processor, which falls on either side at random.
        const double t0 = bench::CpuMs();
        a.AssinaturaRSA();
        const double t1 = bench::CpuMs();
        a.LerAssinarVerificar();
        const double t2 = bench::CpuMs();
        rsa += t1 - t0;
        documento += t2 - t1;
    }
    bench::Razao(state, "leitura+assinatura/rsa", documento / rsa, 4);
}
BENCHMARK(BM_LeituraAssinaturaEmProporcao)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::Executar(argc, argv); }
