// The load divergences of a load of 300 orders (5,000 item rows of 50 products): the screen opening the load
// (AbrirCarga: the load record and its totals, products, items and lots) and spreading a smaller load quantity over
// every product's lines (AplicarQuantidade, each line through the item check), against the bare statements of what
// it reads - the load record with its totals' statement (the load data module, no screen), the load's item rows
// summed per product and packaging, the item rows themselves and their lots, straight from pv, pvi and pvilote -
// in turn, in one run (counter "tela/sql", at most 3 wanted). Run by hand, it
// starts a private cluster of its own.
#include "BancoBench.h"
#include "TelasBench.h"
#include "framework/data/Sessao.h"
#include "logistics/loads/UnFormDivCar.h"
#include "tests/support/ScriptedAnswers.h"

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
                     "insert into cli (cliparcod) values (50) on conflict do nothing;"
                     "insert into marcas (marcascod, marcasdes) values (1, 'MARCA') on conflict do nothing;"
                     "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA') on conflict do nothing;"
                     "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) select 1000 + g, 'PRODUTO ' "
                     "  || g, 1, 1, '10063021' from generate_series(1, %3) g;"
                     "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uvemult, uvessegcod, uveun, uvecom) select "
                     "  50000 + g, 1000 + g, 'P', 'UN', 1, 1, 'UN', 'S' from generate_series(1, %3) g;"
                     "insert into est (estempparcod, estprocod, estqtde, estendresumido) select 1, 1000 + g, 1000, "
                     "  'RUA ' || (g % 7) from generate_series(1, %3) g;"
                     "insert into car (carcod, carempparcod, carsta) values (900, 1, 'MP');"
                     "insert into pv (pvcod, pvempparcod, pvsta, pvsit, pvcliparcod, pvcarcod) select g, 1, 'MP', "
                     "  'APROVADO', 50, 900 from generate_series(1, %1) g;"
                     "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviuvessegcod, pviqtde, "
                     "  pviqtdeate, pviqtdeatecar, pvivlven, pvivltotal) select 1 + g % %1, 1, 1000 + 1 + g % %3, "
                     "  50000 + 1 + g % %3, g, 1, 4 + g % 5, 4 + g % 5, 4 + g % 5, 2.5, 2.5 * (4 + g % 5) from "
                     "  generate_series(1, %2) g;"
                     "analyze pv; analyze pvi; analyze est; analyze pro; analyze uve")
                     .arg(kPedidos)
                     .arg(kItens)
                     .arg(kProdutos));
        Sessao().Empresa = 1;
    }
};

void BM_DivergenciasCarga(benchmark::State& state)
{
    static Banco banco;
    test::ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    auto* f = new TFormDivCar;
    f->show();
    const QString daCarga = QStringLiteral(" on pvipvcod = pvcod and pvipvempparcod = pvempparcod where pvcarcod = :0 "
                                           "and pvempparcod = :1 and pviqtdeate > 0");
    TQuery itens(QStringLiteral("select pviprocod, pviuvecod, sum(pviqtdeate), sum(pviqtdeatecar) from pv join pvi") +
                 daCarga + QStringLiteral(" group by pviprocod, pviuvecod")),
        ipv(QStringLiteral("select pvi.* from pv join pvi") + daCarga),
        lotes(QStringLiteral("select pvilote.* from pv join pvilote on pvilotepvipvcod = pvcod and pvilotepvempparcod = "
                             "pvempparcod where pvcarcod = :0 and pvempparcod = :1"));
    TDMCarregamento registro;
    using Relogio = std::chrono::steady_clock;
    Relogio::duration tempoTela{}, tempoSimples{};
    for (auto _ : state) {
        const auto t0 = Relogio::now();
        f->AbrirCarga(900);
        f->tbAlterarClick();
        for (f->QueryItens.First(); !f->QueryItens.Eof(); f->QueryItens.Next())
            f->AplicarQuantidade(std::floor(f->QueryItens[u"pviqtdeate"].AsFloat() * 0.8));
        const auto t1 = Relogio::now();
        for (TQuery* q : {&registro.QCar, &itens, &ipv, &lotes}) {
            q->Close();
            q->Open(QVariantList{900, 1});
        }
        benchmark::DoNotOptimize(ipv.Fields(0).AsString());
        const auto t2 = Relogio::now();
        if (f->QueryIPV.Active() && (ipv.RecordCount() != kItens || itens.RecordCount() != kProdutos)) {
            state.SkipWithError("the screen and the bare statements read other items");
            break;
        }
        if (f->Digitadas().size() != kProdutos) {
            state.SkipWithError("not every product was spread");
            break;
        }
        tempoTela += t1 - t0;
        tempoSimples += t2 - t1;
    }
    delete f;
    state.counters["itens"] = kItens;
    bench::Razao(state, "tela/sql", double(tempoTela.count()) / double(tempoSimples.count()), 3);
}
BENCHMARK(BM_DivergenciasCarga)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(bench::Tamanho(2.0, 0.000001));

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarksTelas(argc, argv); }
