// "Clientes X Produtos" for 5,000 clients of 20 products each (one sales invoice a client): the print's two statements
// - the clients with their sums and every client's products in one statement - opened into queries as the screen opens
// them, against two bare statements of the same invoice items: the sums per client straight from nf and nfi (the
// master's summary) and the items themselves (the detail's rows), in turn in one run. Both sides reach the items by the
// same join (nfinfcod). "relatorio/simples" is the ratio; target: at most 5.
#include "BancoBench.h"
#include "ExecucaoBench.h"
#include "framework/data/Sessao.h"
#include "reports/sales/UnRelCliCompPro.h"

#include <vector>

using namespace tavoren;

namespace {

using bench::Ms;
using bench::Relogio;

void BM_ClientesProdutos(benchmark::State& state)
{
    // A clone of this call's own: each repetition sets up its rows afresh.
    bench::BancoClonado banco;
    const int clientes = bench::Tamanho(5000, 50), produtos = 20;
    Sessao().Empresa = 1;
    bench::BancoClonado::Executar(
        QStringLiteral(
            "insert into mun (muncod, mundes, munufsigla) values (99001, 'BRASILIA', 'DF');"
            "insert into par (parcod, pardes, parmuncod) select 1000 + g, 'CLIENTE ' || g, 99001 "
            "  from generate_series(1, %1) g;"
            "insert into cli (cliparcod) select 1000 + g from generate_series(1, %1) g;"
            "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp) values "
            "  (920, 'VENDA', 'S', 'A', 'VE', 'GC', 'NF');"
            "insert into marcas (marcascod, marcasdes) values (1, 'MARCA') on conflict do nothing;"
            "insert into depp (deppcod, deppdes) values (1, 'DEP') on conflict do nothing;"
            "insert into sseg (ssegcod, ssegdes) values (1, 'SACO') on conflict do nothing;"
            "insert into seg (segcod, segdes) select 100 + g, 'PRODUTO ' || g from generate_series(1, %2) g;"
            "insert into pro (procod, prodes, promarcascod, prosegcod, prossegcod, prodeppcod, prounem, proncm) "
            "  select 100 + g, 'PRODUTO ' || g, 1, 100 + g, 1, 1, 'UN', '10063021' from generate_series(1, %2) g;"
            "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdlan, nfdemi, nfvl) "
            "  select g, 1, 1000 + g, g, '1', 920, 'FT', date '2026-11-01' + g % 28, date '2026-11-01' + g % 28, 0 "
            "  from generate_series(1, %1) g;"
            "insert into nfi (nfinfnum, nfinfserie, nfinfparcod, nfinfempparcod, nfiseq, nfipprocod, nfipuvessegcod, "
            "  nficfopcod, nfiqtde, nfi_qtde_bon, nfivt, nfipuvemult) select g, '1', 1000 + g, 1, p, 100 + p, 1, 5102, "
            "  1 + p, 0, 10 * p, 1 from generate_series(1, %1) g, generate_series(1, %2) p; analyze")
            .arg(clientes)
            .arg(produtos));
    TFiltrosCliCompPro f;
    f.Empresa = 1;
    f.Inicio = QDate(2026, 11, 1);
    f.Fim = QDate(2026, 11, 30);
    const TTrechoSQL mestre = SQLCliCompPro::Clientes(f), detalhe = SQLCliCompPro::Produtos(f, true);
    const QString deItens = QStringLiteral(
        "from nf join nfi on nfinfcod = nfcod where nfdemi between '2026-11-01' and '2026-11-30'");
    const QString somas = QStringLiteral("select nfparcod, sum(nfiqtde), sum(nfi_qtde_bon), sum(nfivt) ") + deItens +
                          QStringLiteral(" group by nfparcod");
    const QString itens = QStringLiteral("select nfparcod, nfipprocod, nfiqtde, nfi_qtde_bon, nfivt ") + deItens;
    // Each side's figure is the median of its rounds, taken in turn: one round of each swung the ratio from 1.7 to
    // 4.1 on a loaded machine.
    std::vector<double> relatorios, simplesVoltas;
    for (auto _ : state) {
        const int voltas = 1 + bench::Tamanho(5, 1);
        for (int volta = 0; volta < voltas; ++volta) { // the first warms the server's caches
            auto inicio = Relogio::now();
            TQuery qCli(mestre.Texto), qPro(detalhe.Texto);
            qCli.Open(mestre.Parametros());
            qPro.Open(detalhe.Parametros());
            if (qCli.RecordCount() != clientes || qPro.RecordCount() != clientes * produtos)
                state.SkipWithError("the report read other rows");
            const double relatorio = Ms(inicio);

            inicio = Relogio::now();
            TQuery a(somas), b(itens);
            a.Open();
            b.Open();
            if (a.RecordCount() != clientes || b.RecordCount() != clientes * produtos)
                state.SkipWithError("the bare statement read other rows");
            const double simples = Ms(inicio);
            if (volta > 0) {
                relatorios.push_back(relatorio);
                simplesVoltas.push_back(simples);
            }
        }
    }
    const double relatorio = bench::Mediana(relatorios), simples = bench::Mediana(simplesVoltas);
    state.counters["ms_relatorio"] = relatorio;
    state.counters["ms_simples"] = simples;
    bench::Razao(state, "relatorio/simples", relatorio / simples, 5);
}
BENCHMARK(BM_ClientesProdutos)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
