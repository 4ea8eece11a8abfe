// Releasing entry invoices through TServicoAtualizacaoEntrada (each invoice taken from NA, its stock rows locked,
// the blocked stock lowered through the stock function with its movement, last entry and costs with their averages)
// against bare UPDATEs of the same rows (the invoice's status, then one UPDATE of est per line with the same
// columns), in the same run, over 200 invoices of 20 lines; and the service's time per invoice at 20 invoices over
// that at 200 (at most 1.5: flat). "servico/update" is the first ratio, "custo200/custo20" the second. Run by hand, it
// starts a private cluster of its own.
#include "BancoBench.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"
#include "stock/release/UnServicoAtualizarEntrada.h"

#include <chrono>

using namespace tavoren;

namespace {

constexpr int kLinhas = 20;

struct Banco : bench::BancoClonado {
    Banco()
    {
        TControleTransacao::DefinirDatabase(&dbkuo());
        Executar("insert into par (parcod, pardes) values (900, 'FORNECEDOR');"
                 "insert into unidade (uncod, undes) values ('CX', 'CAIXA') on conflict do nothing;"
                 "insert into marcas (marcascod, marcasdes) values (1, 'MARCA') on conflict do nothing;"
                 "insert into depp (deppcod, deppdes) values (1, 'DEPTO') on conflict do nothing;"
                 "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfbloqest, opnfcv) "
                 "values (900, 'COMPRA', 'E', 'A', 'CO', 'G', 'N', 'S');"
                 "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) "
                 "select g, 'PRODUTO ' || g, 1, 1, '10063021' from generate_series(1, 4400) g;"
                 "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult) "
                 "select g, g, 'V', 'CAIXA', 'CX', 12 from generate_series(1, 4400) g;"
                 "insert into est (estempparcod, estprocod, estqtde, estqtdecont, estqtderes, estqtdebloq, "
                 "estqtdepend, estqtdediverg, estcustocompra, estcustoreal) "
                 "select 1, g, 100, 100, 0, 0, 0, 0, 10, 10 from generate_series(1, 4400) g;"
                 // Invoices 1..200 (the 200 released at once), 201..220 (the 20); line i of invoice n: product
                 // (n - 1) * 20 + i.
                 "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nftipoemissao, "
                 "nfdtemi) select n, 1, 900, n, '1', 900, 'NA', 'T', current_date from generate_series(1, 220) n;"
                 "insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiseq, nfiprocod, "
                 "nfiuvecod, nfiqtde, nfiuvemult, nficustocompra, nficustoreal, nfivlunit, nficadhorario) "
                 "select n, 1, 900, n, '1', i, (n - 1) * 20 + i, (n - 1) * 20 + i, 2, 12, 288, 288, 144, now() "
                 "from generate_series(1, 220) n, generate_series(1, 20) i;"
                 "analyze est; analyze nf; analyze nfi");
    }
    // Every invoice waiting again with its units blocked, the costs as they were.
    static void Repor()
    {
        Executar("update nf set nfsta = 'NA'; update est set estqtdebloq = 24, estcustocompra = 10, "
                 "estcustoreal = 10, estcustocompramedio = 0, estcustorealmedio = 0");
    }
};

using Relogio = std::chrono::steady_clock;

double Servico(int primeira, int ultima)
{
    TServicoAtualizacaoEntrada s;
    for (int n = primeira; n <= ultima; ++n)
        s.AdicionarNota(n, n, QStringLiteral("CO"), 900, 900, QStringLiteral("1"));
    const auto inicio = Relogio::now();
    s.Atualizar(true, true);
    return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

// The same rows by bare statements, in one transaction: the status, then each line's stock row.
double Bare(int primeira, int ultima)
{
    const auto inicio = Relogio::now();
    TControleTransacao::Executar(&inicio, [&] {
        for (int n = primeira; n <= ultima; ++n) {
            ExecutarComando(QStringLiteral("update nf set nfsta = 'SA' where nfsta = 'NA' and nfcod = :0"), n);
            for (int i = 1; i <= kLinhas; ++i)
                ExecutarComando(QStringLiteral("update est set estqtdebloq = estqtdebloq - :0, estforparcodultentr = "
                                               ":1, estdtultentr = now(), estqtdeultentr = :2, estnfultentr = :3, "
                                               "estcustocompra = :4, estcustoreal = :5, estcustocompramedio = :6, "
                                               "estcustorealmedio = :7 where estprocod = :8 and estempparcod = 1"),
                                QVariantList{24, 900, 24, n, 12, 12, 10.3871, 10.3871, (n - 1) * kLinhas + i});
        }
    });
    return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

void BM_LiberacaoEntrada(benchmark::State& state)
{
    static Banco banco;
    double servico = 0, bare = 0, servico20 = 0;
    for (auto _ : state) {
        Banco::Repor();
        Servico(1, 200); // warm-up
        Banco::Repor();
        bare = Bare(1, 200);
        Banco::Repor();
        servico = Servico(1, 200);
        servico20 = Servico(201, 220);
    }
    state.counters["ms_servico200"] = servico;
    state.counters["ms_update200"] = bare;
    state.counters["ms_servico20"] = servico20;
    bench::Razao(state, "servico/update", servico / bare, 5);
    bench::Razao(state, "custo200/custo20", (servico / 200) / (servico20 / 20), 1.5);
}
BENCHMARK(BM_LiberacaoEntrada)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
