// The print manager's separation map of a load of 3,000 lines (3,000 products in 300 stock addresses over 30 orders
// of 30 clients): both passes of the map written for a printer port (TextoMapaSeparacaoCarregamento) against the
// bare statement of the load's item lines, in turn, in one run (counter "mapa/sql", at most 5 wanted). Run by hand,
// it starts a private cluster of its own.
#include "BancoBench.h"
#include "TelasBench.h"
#include "framework/data/Sessao.h"
#include "printing/maps/EventosMapeamento.h"

#include <chrono>

using namespace tavoren;

namespace {

// Products, packaging units, stock rows and order items are all seeded one per line from this
// number, and the check in the loop compares against it, so the two sizes need no other change.
const int kLinhas = bench::Tamanho(3000, 60);

struct Banco : bench::BancoClonado {
    Banco()
    {
        // Referenced rows go in before the rows that name them. The closing analyze gives the
        // planner statistics of the rows just loaded, so neither side is timed on a plan made for
        // empty tables.
        Executar(QStringLiteral(
                     "update conf set confimpsummapsep = 'S', confquebraend = 'S', conf_ordem_map = 1 where "
                     "  confempparcod = 1;"
                     "insert into mun (muncod, mundes, munufsigla) values (4314902, 'PORTO ALEGRE', 'RS') on conflict do nothing;"
                     "insert into rota (rotacod, rotades) values (1, 'CENTRO') on conflict do nothing;"
                     "insert into loc (loccod, locdes, locrotacod, locseq, locmuncod) values (1, 'CENTRO', 1, 1, 4314902) "
                     "  on conflict do nothing;"
                     "insert into par (parcod, pardes, parfan, parsit) select g, 'CLIENTE ' || g, 'C' || g, 'A' from "
                     "  generate_series(1000, 1029) g;"
                     "insert into cli (cliparcod, cliloccod) select g, 1 from generate_series(1000, 1029) g;"
                     "insert into vei (veicod, veides, veiplaca) values (1, 'CAMINHAO', 'ABC1234') on conflict do nothing;"
                     "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod, opnfnat) values (1, 'VENDA', 'GC', 'VE', "
                     "  'S') on conflict do nothing;"
                     "insert into marcas (marcascod, marcasdes) values (1, 'MARCA') on conflict do nothing;"
                     "insert into seg (segcod, segdes) values (1, 'SEGMENTO') on conflict do nothing;"
                     "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA') on conflict do nothing;"
                     "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm, prosegcod, proref, proqem, "
                     "  proembmaster) select 10000 + g, 'PRODUTO ' || g, 1, 1, '10063021', 1, 'R' || g, 1, 1 from "
                     "  generate_series(1, %1) g;"
                     "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvepesobruto, uvevolume) "
                     "  select 100000 + g, 10000 + g, 'P', 'UN', 'UN', 1, 1.5, 0.1 from generate_series(1, %1) g;"
                     "insert into est (estempparcod, estprocod, estqtde, estendresumido) select 1, 10000 + g, 10, "
                     "  'E' || lpad((g % 300)::text, 3, '0') from generate_series(1, %1) g;"
                     "insert into car (carcod, carempparcod, carnum, carsta, carveicod) values (77, 1, 77, 'MT', 1);"
                     "insert into pv (pvcod, pvempparcod, pvsta, pvopnfcod, pvcliparcod, pvbloq, pvcarcod) select g, 1, "
                     "  'MT', 1, 999 + g, 'N', 77 from generate_series(1, 30) g;"
                     "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvecod, pviuveun, pviuvemult, "
                     "  pviqtde, pviqtdeate, pviqtdeatecar, pvivlven) select 1 + g % 30, 1, 10000 + g, g, 100000 + g, "
                     "  'UN', 1, 2, 2, 2, 3.5 from generate_series(1, %1) g;"
                     "analyze pv; analyze pvi; analyze pro; analyze uve; analyze est; analyze opnf; analyze cli; analyze loc")
                     .arg(kLinhas));
        // The same company as the seeded rows, the filter's P_EMP and the bare statement's where.
        Sessao().Empresa = 1;
    }
};

void BM_MapaSeparacaoCarga(benchmark::State& state)
{
    // Static, because the library may call this function several times while it settles the
    // iteration count; the rows are loaded on the first call only.
    static Banco banco;
    const TFiltroImpressao filtro = MontarFiltroSQL(QStringLiteral("P_CARCOD=77&P_EMP=1"));
    // One row per item line: each product has a single stock row in company 1, and every line's
    // pviqtdeatecar is 2, so the join and the last condition neither multiply nor drop lines.
    TQuery simples(QStringLiteral("select pviprocod, pviqtdeatecar, estendresumido, proref, prodes from pv join pvi on "
                                  "pvipvcod = pvcod and pvipvempparcod = pvempparcod join pro on procod = pviprocod left "
                                  "join est on estempparcod = pvempparcod and estprocod = procod where pvcarcod = 77 and "
                                  "pvempparcod = 1 and pviqtdeatecar > 0"));
    using Relogio = std::chrono::steady_clock;
    Relogio::duration tempoMapa{}, tempoSimples{};
    for (auto _ : state) {
        const auto t0 = Relogio::now();
        const QByteArray mapa = TextoMapaSeparacaoCarregamento(filtro, {}, QStringLiteral("fila_bench"));
        const auto t1 = Relogio::now();
        // The query object outlives the iteration, so it is closed first for the statement to run
        // again in each turn.
        simples.Close();
        simples.Open();
        benchmark::DoNotOptimize(simples.Fields(0).AsString());
        const auto t2 = Relogio::now();
        // Checked after t2, outside both timings. The map must hold that text once per address:
        // 3,000 lines fill 300 addresses, while 60 lines fill only 60, hence the qMin.
        if (simples.RecordCount() != kLinhas || mapa.count("Itens no endereco") != qMin(kLinhas, 300)) {
            state.SkipWithError("the map and the bare statement read other lines");
            break;
        }
        tempoMapa += t1 - t0;
        tempoSimples += t2 - t1;
    }
    state.counters["linhas"] = kLinhas;
    // The ratio is of the summed times. Without the casts the integer tick counts would divide to
    // a whole number, 4.8 showing as 4.
    bench::Razao(state, "mapa/sql", double(tempoMapa.count()) / double(tempoSimples.count()), 5);
}
// Wall time, since the waits on the database server use no CPU time of this process.
BENCHMARK(BM_MapaSeparacaoCarga)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(bench::Tamanho(2.0, 0.000001));

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarksTelas(argc, argv); }
