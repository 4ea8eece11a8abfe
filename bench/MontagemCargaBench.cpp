// The load assembly's order tree over 5,000 free orders (one item each, 50 clients in 10 localities of 2 routes): the
// tree's order query read and the tree built from it, against a bare select of the same free orders' item rows straight
// from pv and pvi, in turn, so that a bad plan of the tree's query shows (counter "arvore/sql", at most 5). Run by
// hand, it starts a private cluster of its own.
#include "BancoBench.h"
#include "framework/data/Sessao.h"
#include "logistics/loads/UnArvoreCarga.h"

#include <chrono>

using namespace tavoren;

namespace {

struct Banco : bench::BancoClonado {
    Banco()
    {
        TQuery carga(QStringLiteral(
            "insert into rota (rotacod, rotades) values (1, 'NORTE'), (2, 'SUL');"
            "insert into loc (loccod, locdes, locrotacod, locseq) select g, 'LOCALIDADE ' || g, 1 + g % 2, g "
            "  from generate_series(1, 10) g;"
            "insert into par (parcod, pardes, parfan, parsit) select g, 'CLIENTE ' || g, 'FANTASIA ' || g, 'A' "
            "  from generate_series(1000, 1049) g;"
            "insert into cli (cliparcod, cliloccod) select g, 1 + g % 10 from generate_series(1000, 1049) g;"
            "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod) values (1, 'VENDA', 'G', 'VE') on conflict do "
            "  nothing;"
            "insert into marcas (marcascod, marcasdes) values (1, 'MARCA') on conflict do nothing;"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA') on conflict do nothing;"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (100, 'ARROZ', 1, 1, '10063021');"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uvemult, uvessegcod, uvepesobruto, uvevolume) values "
            "  (5002, 100, 'P', 'UN', 1, 1, 2, 1);"
            "insert into pv (pvcod, pvempparcod, pvsta, pvopnfcod, pvcliparcod, pvbloq, pvvltotal, pvvltotalate) "
            "  select g, 1, 'AA', 1, 1000 + g % 50, 'N', 10, 10 from generate_series(1, 5000) g;"
            "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvessegcod, pviqtde, pviqtdeate, "
            "  pviqtdeatecar, pvivlven) select g, 1, 100, 1, 1, 1, 1, 1, 10 from generate_series(1, 5000) g;"
            "update conf set confcarregpvsta = 'A' where confempparcod = 1;"
            "analyze pv; analyze pvi; analyze cli; analyze par"));
        carga.ExecSQL();
        Sessao().Empresa = 1;
    }
};

Banco& banco()
{
    static Banco b;
    return b;
}

void BM_ArvoreCarga(benchmark::State& state)
{
    banco();
    TQuery pedidos(SQLPedidosCarga(false, false, {}));
    // The free orders' item rows, read and left alone.
    TQuery simples(QStringLiteral("select pv.*, pvi.* from pv join pvi on pvipvcod = pvcod and pvipvempparcod = "
                                  "pvempparcod and pviqtdeatecar > 0 where pvsta <> 'EX' and (pvcarcod is null or "
                                  "pvcarcod = 0)"));
    TArvoreCarga arvore;
    using Relogio = std::chrono::steady_clock;
    Relogio::duration tempoArvore{}, tempoSimples{};
    for (auto _ : state) {
        const auto t0 = Relogio::now();
        pedidos.Close();
        pedidos.Open();
        arvore.Montar(pedidos, 0);
        benchmark::DoNotOptimize(arvore.Nos().size());
        const auto t1 = Relogio::now();
        simples.Close();
        simples.Open();
        benchmark::DoNotOptimize(simples.Fields(0).AsInteger());
        const auto t2 = Relogio::now();
        if (arvore.Pedidos().size() != simples.RecordCount()) {
            state.SkipWithError("the tree and the bare statement read other orders");
            return;
        }
        tempoArvore += t1 - t0;
        tempoSimples += t2 - t1;
    }
    state.counters["pedidos"] = double(arvore.Pedidos().size());
    bench::Razao(state, "arvore/sql", double(tempoArvore.count()) / double(tempoSimples.count()), 5);
}
BENCHMARK(BM_ArvoreCarga)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(bench::Tamanho(2.0, 0.000001));

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
