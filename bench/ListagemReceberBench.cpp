// The receivable documents listing over 100,000 titles - its statement with the party, collection type, place and
// role joins run by the listing's worker on a connection of its own, the count and total, and the rows opened into
// the screen's query - against a bare select of the same titles' own columns opened into a query, in one run.
// "listagem/select" is the ratio of the two; target: at most 3.
#include "BancoBench.h"
#include "finance/receivables/UnFormCReceb.h"

using namespace tavoren;

namespace {

using bench::Ms;
using bench::Relogio;

void BM_ListagemReceber(benchmark::State& state)
{
    // A clone of this call's own: each repetition sets up its rows afresh.
    bench::BancoClonado banco;
    bench::BancoClonado::Executar(
        "insert into mun (muncod, mundes, munufsigla) values (1, 'CIDADE', 'RS') on conflict do nothing;"
        "insert into par (parcod, pardes, parmuncod) select g, 'CLIENTE ' || g, 1 from generate_series(100, 1099) g;"
        "insert into cli (cliparcod) select g from generate_series(100, 1099) g;"
        "insert into tc (tccod, tcdes, tctdoc) values (1, 'CARTEIRA', 'DP');"
        "insert into doc (docempparcod, doccod, doctipo, docsta, docv, docnum, doctccod, docdvenc, docdlan, "
        "  docdevparcod) select 1, g, 'CRC', case when g % 5 = 0 then 'BA' else 'LA' end, 10 + g % 97, g::text, 1, "
        "  date '2026-01-01' + g % 365, now(), 100 + g % 1000 from generate_series(1, 100000) g; analyze");
    TFiltrosCReceb filtros;
    filtros.Empresa = 1;
    filtros.QualquerData = true;
    filtros.Situacao = 5; // "Todos"
    double listagem = 0, bare = 0;
    for (auto _ : state) {
        for (int volta = 0; volta < 2; ++volta) { // the first warms the server's caches
            auto inicio = Relogio::now();
            TThreadSelecionar trabalho(dbkuo().Params(), SQLTitulosReceber(filtros), 1);
            trabalho.start();
            trabalho.wait();
            TQuery lista;
            lista.AbrirComResultado(std::move(trabalho.Linhas()));
            if (lista.RecordCount() != 100000 || trabalho.Quantidade() != 100000 || !trabalho.Erro().isEmpty())
                state.SkipWithError("the listing lost rows");
            listagem = Ms(inicio);

            inicio = Relogio::now();
            TQuery simples(QStringLiteral("select cast('' as varchar(1)) as chk, docempparcod, doccod, doctipo, "
                                          "docsta, docnum, doctccod, docdvenc, docv, docdpag from doc where doctipo "
                                          "in ('CRC','CRO','CRV') and docempparcod = :0"));
            simples.Open(1);
            if (simples.RecordCount() != 100000)
                state.SkipWithError("the bare select lost rows");
            bare = Ms(inicio);
        }
    }
    state.counters["ms_listagem"] = listagem;
    state.counters["ms_select"] = bare;
    bench::Razao(state, "listagem/select", listagem / bare, 3);
}
BENCHMARK(BM_ListagemReceber)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
