// The analysis of a blind check of a load of 300 orders (5,000 item rows of 50 products): the check's analysis read
// (CarregarAnaliseConfCega: its items, picking list and counts) and every count spread over its items (RatearItens),
// against bare statements of the same three sets of rows on their own tables, the load named directly where the
// analysis's statements take a load or an order, in turn, in one run (counter "analise/sql", at most 3), so that a
// bad plan of the analysis's statements shows. Run by hand, it starts a private cluster of its own.
#include "BancoBench.h"
#include "ExecucaoBench.h"
#include "framework/data/Database.h"
#include "framework/data/Sessao.h"
#include "logistics/checks/UnLiberacaoConfCega.h"

#include <chrono>

using namespace tavoren;

namespace {

const int kPedidos = bench::Tamanho(300, 6);
const int kProdutos = 50;
const int kItens = bench::Tamanho(5000, 100);

struct Banco : bench::BancoClonado {
    Banco()
    {
        Executar(QStringLiteral(
                     "insert into par (parcod, pardes, parsit) values (50, 'CLIENTE', 'A') on conflict do nothing;"
                     "insert into marcas (marcascod, marcasdes) values (1, 'MARCA') on conflict do nothing;"
                     "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA') on conflict do nothing;"
                     "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) select 1000 + g, 'PRODUTO ' "
                     "  || g, 1, 1, '10063021' from generate_series(1, %3) g;"
                     "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uvemult, uvecodbar, uvedispven) select "
                     "  50000 + g, 1000 + g, 'P', 'UN', 1, '789' || g, 'S' from generate_series(1, %3) g;"
                     "insert into car (carcod, carempparcod, carsta) values (900, 1, 'MP');"
                     "insert into pv (pvcod, pvempparcod, pvsta, pvcliparcod, pvcarcod) select g, 1, 'MP', 50, 900 "
                     "  from generate_series(1, %1) g;"
                     "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtde, pviqtdeate, "
                     "  pvivlven) select 1 + g % %1, 1, 1000 + 1 + g % %3, 50000 + 1 + g % %3, g, 4 + g % 5, 4 + g % 5, "
                     "  2.5 from generate_series(1, %2) g;"
                     "insert into confcega (cccod, ccempparcod, cccarcod, ccsta, cc_tipo_conf_cega) values (1, 1, 900, "
                     "  'AA', 1);"
                     "insert into cci (ccicccod, cciccempparcod, cciprocod, cciuvecod, cciqtde) select 1, 1, pviprocod, "
                     "  pviuvecod, floor(sum(pviqtdeate) * 0.9) from pvi group by pviprocod, pviuvecod;"
                     "analyze pv; analyze pvi; analyze pro; analyze uve; analyze cci")
                     .arg(kPedidos)
                     .arg(kItens)
                     .arg(kProdutos));
        Sessao().Empresa = 1;
    }
};

void BM_AnaliseConfCega(benchmark::State& state)
{
    static Banco banco;
    TDatabase& db = dbkuo();
    TQuery itens(QStringLiteral("select pvipvcod, pviseq, pviprocod, pviuvecod, pvsta, pviqtde, pviqtdeate, "
                                "pviqtdeatecar from pvi join pv on pvcod = pvipvcod and pvempparcod = pvipvempparcod "
                                "where pvempparcod = :0 and pvcarcod = :1 and pviqtdeate > 0 order by pvipvcod, "
                                "pviprocod, pviuvecod, pviseq")),
        produtos(QStringLiteral("select uvecodbar, pviprocod, pviuvecod, prodes, uvedes, sum(pviqtdeate), "
                                "sum(pviqtdeatecar) from pvi join pv on pvcod = pvipvcod and pvempparcod = pvipvempparcod "
                                "join pro on procod = pviprocod join uve on uveprocod = pviprocod and uvecod = pviuvecod "
                                "where pvempparcod = :0 and pvcarcod = :1 group by uvecodbar, pviprocod, pviuvecod, "
                                "prodes, uvedes order by uvecodbar, pviprocod, pviuvecod")),
        contagens(QStringLiteral("select cciprocod, cciuvecod, cciqtde from cci where ccicccod = :0"));
    using Relogio = std::chrono::steady_clock;
    Relogio::duration tempoAnalise{}, tempoSimples{};
    for (auto _ : state) {
        const auto t0 = Relogio::now();
        TAnaliseConfCega a = CarregarAnaliseConfCega(db, 1, 1);
        RatearItens(a);
        const auto t1 = Relogio::now();
        itens.Open(QVariantList{1, 900});
        produtos.Open(QVariantList{1, 900});
        contagens.Open(QVariantList{1});
        benchmark::DoNotOptimize(itens.RecordCount() + produtos.RecordCount() + contagens.RecordCount());
        const auto t2 = Relogio::now();
        if (a.Itens.size() != kItens || a.Produtos.size() != kProdutos) {
            state.SkipWithError("the analysis read other items");
            break;
        }
        tempoAnalise += t1 - t0;
        tempoSimples += t2 - t1;
    }
    state.counters["itens"] = kItens;
    bench::Razao(state, "analise/sql", double(tempoAnalise.count()) / double(tempoSimples.count()), 3);
}
BENCHMARK(BM_AnaliseConfCega)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(bench::Tamanho(2.0, 0.000001));

} // namespace

int main(int argc, char** argv) { return tavoren::bench::Executar(argc, argv); }
