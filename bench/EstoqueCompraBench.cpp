// The stock on order recomputed by f_tratar_estoquecompra (the company's stock rows locked, then the open orders'
// items totalled into estqtdecompra) against one bare UPDATE from the same aggregate, in the same run, over 100,000
// products and 2,000 open orders of 50 items; and the function's time per product at 10,000 products (200 orders)
// over that at 100,000 (at most 1.5: flat). "funcao/update" is the first ratio, "custo100k/custo10k" the second. Run by
// hand, it starts a private cluster of its own.
#include "BancoBench.h"

#include <chrono>

using namespace tavoren;

namespace {

// The products of the two companies: 100,000 and 10,000 when measuring.
const int kGrande = bench::Tamanho(100000, 1000), kPequena = bench::Tamanho(10000, 100);

struct Banco : bench::BancoClonado {
    Banco()
    {
        Executar(QStringLiteral("insert into par (parcod, pardes) values (900, 'FORNECEDOR'), (902, 'EMPRESA DOIS');"
                 "insert into emp (empparcod) values (902) on conflict do nothing;"
                 "insert into unidade (uncod, undes) values ('CX', 'CAIXA') on conflict do nothing;"
                 "insert into marcas (marcascod, marcasdes) values (1, 'MARCA') on conflict do nothing;"
                 "insert into depp (deppcod, deppdes) values (1, 'DEPTO') on conflict do nothing;"
                 "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) "
                 "select g, 'PRODUTO ' || g, 1, 1, '10063021' from generate_series(1, 100000) g;"
                 "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult) "
                 "select g, g, 'V', 'CAIXA', 'CX', 12 from generate_series(1, 100000) g")
                 .replace(QStringLiteral("100000"), QString::number(kGrande)));
        Empresa(1, kGrande, kGrande / 50, 1);
        Empresa(902, kPequena, kPequena / 50, 100001);
        Executar("analyze est; analyze pc; analyze pci; analyze uve");
    }
    // A company's stock rows of products 1..produtos and its open orders of 50 items each (orders from `primeiro`).
    static void Empresa(int empresa, int produtos, int pedidos, int primeiro)
    {
        Executar(QStringLiteral(
                     "insert into est (estempparcod, estprocod, estqtde, estqtdecont, estqtderes, estqtdebloq, "
                     "estqtdepend, estqtdediverg) select %1, g, 0, 0, 0, 0, 0, 0 from generate_series(1, %2) g;"
                     "insert into pc (pccod, pcempparcod, pcsta, pcforparcod) select g, %1, 'AA', 900 "
                     "from generate_series(%4, %4 + %3 - 1) g;"
                     "insert into pci (pcipccod, pcipcempparcod, pciprocod, pciuvecod, pciqtde, pciuvemult) "
                     "select p, %1, 1 + mod((p - %4) * 50 + i, %2), 1 + mod((p - %4) * 50 + i, %2), 2, 6 "
                     "from generate_series(%4, %4 + %3 - 1) p, generate_series(0, 49) i")
                     .arg(empresa)
                     .arg(produtos)
                     .arg(pedidos)
                     .arg(primeiro));
    }
};

using Relogio = std::chrono::steady_clock;

double Medir(const QString& sql)
{
    bench::BancoClonado::Executar(QStringLiteral("update est set estqtdecompra = 0"));
    const auto inicio = Relogio::now();
    bench::BancoClonado::Executar(sql);
    return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

const char* const kUpdateNu =
    "update est set estqtdecompra = c.qtde from (select pciprocod, sum(pciqtde * coalesce(nullif(pciuvemult, 0), 1) "
    "* coalesce(nullif(uvemult, 0), 1)) as qtde from pc join pci on pcipccod = pccod left join uve on uvecod = "
    "pciuvecod and uveprocod = pciprocod where pcempparcod = 1 and pcsta = 'AA' group by pciprocod) c "
    "where estempparcod = 1 and estprocod = c.pciprocod";

void BM_EstoqueCompra(benchmark::State& state)
{
    static Banco banco;
    double funcao = 0, update = 0, funcao10k = 0;
    for (auto _ : state) {
        Medir(QStringLiteral("select f_tratar_estoquecompra(1)")); // warm-up
        update = Medir(QString::fromLatin1(kUpdateNu));
        funcao = Medir(QStringLiteral("select f_tratar_estoquecompra(1)"));
        funcao10k = Medir(QStringLiteral("select f_tratar_estoquecompra(902)"));
    }
    state.counters["ms_funcao100k"] = funcao;
    state.counters["ms_update100k"] = update;
    state.counters["ms_funcao10k"] = funcao10k;
    bench::Razao(state, "funcao/update", funcao / update, 3);
    bench::Razao(state, "custo100k/custo10k", (funcao / kGrande) / (funcao10k / kPequena), 1.5);
}
BENCHMARK(BM_EstoqueCompra)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
