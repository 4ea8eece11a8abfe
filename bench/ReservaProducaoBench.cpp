// The company's reservations recomputed by f_tratar_reserva (the rows that disagree found in one reading, locked in
// product order, corrected with a movement each) against one bare UPDATE from the same aggregate, in the same run,
// over 100,000 stock rows, 10,000 open sales orders of 5 lines and 1,000 open production orders of 2 items of 5 raw
// materials each; every reservation starts at 0, so every reserved row is corrected. "funcao/update" is the ratio;
// target: at most 3. Run by hand, it starts a private cluster of its own.
#include "BancoBench.h"

#include <chrono>

using namespace tavoren;

namespace {

const int kProdutos = bench::Tamanho(100000, 1000), kPedidos = bench::Tamanho(10000, 100),
          kOrdens = bench::Tamanho(1000, 10);

struct Banco : bench::BancoClonado {
    Banco()
    {
        Executar(QStringLiteral(
                     "insert into marcas (marcascod, marcasdes) values (1, 'MARCA') on conflict do nothing;"
                     "insert into par (parcod, pardes) values (50, 'CLIENTE') on conflict do nothing;"
                     "insert into cli (cliparcod) values (50) on conflict do nothing;"
                     "insert into depp (deppcod, deppdes) values (1, 'DEPTO') on conflict do nothing;"
                     "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) select g, 'PRODUTO ' || g, 1, "
                     "  1, '10063021' "
                     "  from generate_series(1, %1) g;"
                     "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult) "
                     "  select g, g, 'P', 'UNIDADE', 'UN', 1 from generate_series(1, %1) g;"
                     "insert into est (estempparcod, estprocod, estqtde, estqtdecont, estqtderes, estqtdebloq, "
                     "  estqtdepend, estqtdediverg) select 1, g, 1000, 1000, 0, 0, 0, 0 from generate_series(1, %1) g;"
                     "insert into pv (pvcod, pvempparcod, pvsta, pvcliparcod, pvca) "
                     "  select g, 1, 'AA', 50, 'TA' from generate_series(1, %2) g;"
                     "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvecod, pviqtde, pviqtdeate, "
                     "  pviuvemult) select g, 1, 1 + (g * 5 + k) % %1, k + 1, 1 + (g * 5 + k) % %1, 2, 2, 1 "
                     "  from generate_series(1, %2) g, generate_series(0, 4) k;"
                     "insert into op (opcod, opempparcod, opsta) select g, 1, 'AA' from generate_series(1, %3) g;"
                     "insert into opi (opiopcod, opiprocod, opiqtde, opiqtdeate) select g, 1 + (g * 2 + i) % %1, 10, 2 "
                     "  from generate_series(1, %3) g, generate_series(0, 1) i;"
                     "insert into opimp (opimpopiopcod, opimpopiprocod, opimpprocod, opimpqtde) "
                     "  select opiopcod, opiprocod, 1 + (opiopcod * 37 + opiprocod * 11 + k) % %1, 0.5 "
                     "  from opi, generate_series(0, 4) k on conflict do nothing;"
                     "analyze est; analyze pv; analyze pvi; analyze op; analyze opi; analyze opimp")
                     .arg(kProdutos)
                     .arg(kPedidos)
                     .arg(kOrdens));
    }
};

using Relogio = std::chrono::steady_clock;

double Medir(const QString& sql)
{
    bench::BancoClonado::Executar(QStringLiteral("update est set estqtderes = 0"));
    const auto inicio = Relogio::now();
    bench::BancoClonado::Executar(sql);
    return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

const char* const kUpdateNu =
    "update est set estqtderes = r.qtde from f_reserva_pedidos(1) r where estempparcod = 1 and estprocod = r.procod";

void BM_ReservaProducao(benchmark::State& state)
{
    static Banco banco;
    double funcao = 0, update = 0;
    for (auto _ : state) {
        Medir(QStringLiteral("select f_tratar_reserva(1)")); // warm-up
        update = Medir(QString::fromLatin1(kUpdateNu));
        funcao = Medir(QStringLiteral("select f_tratar_reserva(1)"));
    }
    state.counters["ms_funcao"] = funcao;
    state.counters["ms_update"] = update;
    bench::Razao(state, "funcao/update", funcao / update, 3);
}
BENCHMARK(BM_ReservaProducao)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
