// Writing a CT-e with many NF-e keys. "por chave 990/99" is the cost per key of a 990-key document over that of a
// 99-key one (the aim: at most 1.5, the writing grows with the keys and no faster); "escrita/assinatura" the
// 990-key document (about the size of the NF-e benches' document) against one raw RSA-2048 signature, the step
// that follows it (the aim: at most 0.6). Each pair is measured in turn in one loop, so both see the same load.
#include "ExecucaoBench.h"
#include "cte/xml/CTeW.h"
#include "tests/cte/CTeTeste.h"

#include "AssinaturaRSA.h"

#include <chrono>

using namespace tavoren::cte;

namespace {

using Relogio = std::chrono::steady_clock;

void PreencherComChaves(TCTe& cte, int chaves)
{
    teste::PreencherCTe(cte);
    TInfNFeCollection& lista = cte.infCTeNorm.infDoc.infNFe;
    lista.Clear();
    for (int i = 0; i < chaves; ++i)
        lista.Add()->chave = teste::ChaveTeste(55, 1000 + i);
}

Relogio::duration Escrever(TCTeW& w)
{
    const auto t0 = Relogio::now();
    w.GerarXml();
    benchmark::DoNotOptimize(w.Gerador.ArquivoFormatoXML.constData());
    return Relogio::now() - t0;
}

void BM_EscreverCTe(benchmark::State& state)
{
    const teste::FusoDoEstado fuso;
    TCTe cte;
    PreencherComChaves(cte, int(state.range(0)));
    TCTeW w(cte);
    for (auto _ : state)
        Escrever(w);
    state.counters["caracteres"] = double(w.Gerador.ArquivoFormatoXML.size());
    state.counters["alertas"] = double(w.Gerador.ListaDeAlertas.size());
}
BENCHMARK(BM_EscreverCTe)->Arg(99)->Arg(990)->Unit(benchmark::kMicrosecond);

void BM_PorChave(benchmark::State& state)
{
    const teste::FusoDoEstado fuso;
    TCTe pequeno;
    TCTe grande;
    PreencherComChaves(pequeno, 99);
    PreencherComChaves(grande, 990);
    TCTeW wp(pequeno);
    TCTeW wg(grande);
    Relogio::duration tp{}, tg{};
    for (auto _ : state) {
        tp += Escrever(wp);
        tg += Escrever(wg);
    }
    tavoren::bench::Razao(state, "por chave 990/99", (double(tg.count()) / 990) / (double(tp.count()) / 99), 1.5);
}
BENCHMARK(BM_PorChave)->Unit(benchmark::kMicrosecond);

void BM_EscritaSobreAssinatura(benchmark::State& state)
{
    const teste::FusoDoEstado fuso;
    TCTe cte;
    PreencherComChaves(cte, 990);
    TCTeW w(cte);
    tavoren::bench::AssinaturaRSA rsa;
    if (!rsa.Valida()) {
        state.SkipWithError("RSA key generation failed");
        return;
    }
    Relogio::duration escrita{}, assinar{};
    for (auto _ : state) {
        escrita += Escrever(w);
        const auto t1 = Relogio::now();
        if (!rsa.Assinar()) {
            state.SkipWithError("signature failed");
            return;
        }
        assinar += Relogio::now() - t1;
    }
    tavoren::bench::Razao(state, "escrita/assinatura", double(escrita.count()) / double(assinar.count()), 0.6);
    state.counters["caracteres"] = double(w.Gerador.ArquivoFormatoXML.size());
}
BENCHMARK(BM_EscritaSobreAssinatura)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::Executar(argc, argv); }
