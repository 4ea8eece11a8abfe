// The re-pricing of open orders (TAtualizacaoPrecoPedido, what "&Atualizar" of TFormAtuPrecPed runs) over 100 and over
// 1,000 orders of five lines each, in one run: "por_pedido" is the cost of one order at 1,000 over its cost at 100, to
// stay flat (target: at most 1.5) since each order is locked, read and written by its own key. Each round runs inside
// a transaction that is rolled back, so every round starts from the same prices. Run by hand, it starts a private
// cluster of its own.
#include "BancoBench.h"
#include "framework/data/Sessao.h"
#include "sales/rules/UnAtualizacaoPrecoPedido.h"


using namespace tavoren;

namespace {

struct Banco : bench::BancoClonado {
    Banco()
    {
        // 50 products of the older layout priced in book 1 and in column 3 of its telemarketing table; orders
        // 1..1000 approved, "TA", of client 50 on plan 1, each with five products at 1,00.
        Executar("insert into marcas values (1, 'MARCA'); insert into depp values (1, 'DEPARTAMENTO');"
                 "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) "
                 "  select g, 'PRODUTO ' || g, 1, 1, '19053100' from generate_series(1, 50) g;"
                 "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uvemult, uvessegcod) "
                 "  select g, g, 'P', 'UN', 1, 10 from generate_series(1, 50) g;"
                 "insert into lp (lpcod, lpdes, lpempparcod) values (1, 'LIVRO', 1);"
                 "insert into preco (precolpcod, precoprocod, precovlvendaatual) select 1, g, 10 + g % 7 "
                 "  from generate_series(1, 50) g;"
                 "insert into tabelas_preco (tp_lp_codigo, tp_pro_codigo, tp_disp) select 1, g, 'S' "
                 "  from generate_series(1, 50) g;"
                 "insert into clp (clpcod, clpdes) values (3, 'COLUNA 3') on conflict (clpcod) do nothing;"
                 "alter table tp_tl add column if not exists tp_cl_3 numeric(15, 4);"
                 "insert into tp_tl (tp_cl_lpcod, tp_cl_procod, tp_cl_ssegcod, tp_cl_3) "
                 "  select 1, g, 10, 10 + g % 7 from generate_series(1, 50) g;"
                 "insert into pp (ppcod, ppdes, ppclpcod, ppcom) values (1, 'A VISTA', 3, 'S');"
                 "insert into par (parcod, pardes) values (50, 'CLIENTE');"
                 "insert into cli (cliparcod, clicontricms, clilpcod) values (50, 'S', 1);"
                 "insert into pv (pvcod, pvempparcod, pvsta, pvcliparcod, pvppcod, pvca) "
                 "  select g, 1, 'AA', 50, 1, 'TA' from generate_series(1, 1000) g;"
                 "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvecod, pviuvessegcod, pviqtde, "
                 "  pviqtdeate, pviqtdeatecar, pviuvemult, pvivv, pvivvate) "
                 "  select g, 1, 1 + (g * 5 + k) % 50, k + 1, 1 + (g * 5 + k) % 50, 10, 2, 2, 2, 1, 1, 1 "
                 "  from generate_series(1, 1000) g, generate_series(0, 4) k;"
                 "analyze pv; analyze pvi; analyze tp_tl; analyze tabelas_preco");
        Sessao().Empresa = 1;
    }
};

Banco& banco()
{
    static Banco b;
    return b;
}

// Milliseconds of one re-pricing of orders 1..`pedidos`, rolled back.
double Medir(int pedidos)
{
    QList<int> codigos;
    for (int p = 1; p <= pedidos; ++p)
        codigos << p;
    TAtualizacaoPrecoPedido atualizacao(1);
    dbkuo().StartTransaction();
    const auto inicio = bench::Relogio::now();
    const TResultadoAtualizacaoPreco r = atualizacao.Atualizar(codigos);
    const double ms = bench::Ms(inicio);
    dbkuo().Rollback();
    if (r.Atualizados.size() != pedidos)
        throw std::runtime_error("orders left as they were");
    return ms;
}

void BM_AtualizacaoPrecoPedido(benchmark::State& state)
{
    banco();
    const int kPoucos = bench::Tamanho(100, 2), kMuitos = bench::Tamanho(1000, 10);
    const int kRodadas = bench::Tamanho(3, 1);
    std::vector<double> poucos, muitos;
    for (auto _ : state) {
        Medir(kPoucos); // warm-up
        for (int r = 0; r < kRodadas; ++r) {
            poucos.push_back(Medir(kPoucos));
            muitos.push_back(Medir(kMuitos));
        }
    }
    const double p = bench::Mediana(poucos), m = bench::Mediana(muitos);
    state.counters["ms_100"] = p;
    state.counters["ms_1000"] = m;
    state.counters["ms_pedido_100"] = p / kPoucos;
    state.counters["ms_pedido_1000"] = m / kMuitos;
    bench::Razao(state, "por_pedido", (m / kMuitos) / (p / kPoucos), 1.5);
}
BENCHMARK(BM_AtualizacaoPrecoPedido)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
