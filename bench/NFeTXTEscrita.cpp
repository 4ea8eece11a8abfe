// Writing an NF-e with its text form beside the XML: the cost per item of a 500-item note against the same cost of
// a 50-item note, both written in turn in one run (counter "por item 500/50"). The text form fills each field
// among its own record's fields, so an item costs the same in a long note: the target is at most 1.5.
#include "DocumentoNFeBench.h"
#include "ExecucaoBench.h"
#include "nfe/model/NFeLayoutTXT.h"
#include "nfe/model/NFeW.h"

#include <benchmark/benchmark.h>

#include <chrono>

using namespace tavoren::nfe;
using tavoren::bench::PreencherNFe;

namespace {

struct NotaComTXT {
    TNFe nfe;
    TNFeW w{nfe};
    explicit NotaComTXT(int itens)
    {
        RegistrarLayoutTXTNFe(LayoutTXT);
        PreencherNFe(nfe, itens);
        w.Opcoes.GerarTXTSimultaneamente = true;
    }
    void Escrever()
    {
        w.GerarXml();
        benchmark::DoNotOptimize(w.Gerador.ArquivoFormatoTXT.constData());
    }
};

void BM_EscreverNFeComTXT(benchmark::State& state)
{
    NotaComTXT nota(int(state.range(0)));
    for (auto _ : state)
        nota.Escrever();
    state.counters["itens"] = double(state.range(0));
    state.counters["caracteres TXT"] = double(nota.w.Gerador.ArquivoFormatoTXT.size());
}
BENCHMARK(BM_EscreverNFeComTXT)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

// Both sizes in turn, so that both see the same load on a shared machine.
void BM_CustoPorItemTXT(benchmark::State& state)
{
    NotaComTXT pequena(50), grande(500);
    // Once each before the timing: the writers' buffers and the layout read.
    pequena.Escrever();
    grande.Escrever();
    if (pequena.w.Gerador.ArquivoFormatoTXT.isEmpty()) {
        state.SkipWithError("no text form written");
        return;
    }
    using Relogio = std::chrono::steady_clock;
    Relogio::duration p{}, g{};
    for (auto _ : state) {
        const auto t0 = Relogio::now();
        pequena.Escrever();
        const auto t1 = Relogio::now();
        grande.Escrever();
        const auto t2 = Relogio::now();
        p += t1 - t0;
        g += t2 - t1;
    }
    tavoren::bench::Razao(state, "por item 500/50", (double(g.count()) / 500) / (double(p.count()) / 50), 1.5);
}
BENCHMARK(BM_CustoPorItemTXT)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::Executar(argc, argv); }
