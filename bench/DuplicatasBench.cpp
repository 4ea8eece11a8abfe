// The duplicata selection over 100,000 receivable installments of 10,000 invoices ("Não Efetivados", every filter
// off but the company and the kind "DP") - with the buyer's billing address, locality, municipality, the entry's own
// invoice and the installments counted per invoice - opened into a query, against a bare select of the same
// installments' own columns as many as the selection's (22) in its order, in one run, both read by one process (no parallel
// workers on either side). "selecao/select" is the ratio of the two; target: at most 3. "selecao/select_estreito"
// compares with 7 of them, as the other listings' benches do. Each the median over rounds.
#include "BancoBench.h"
#include "finance/slips/UnImpressaoDuplicata.h"

#include <vector>

using namespace tavoren;

namespace {

using bench::Ms;
using bench::Relogio;

void BM_SelecaoDuplicatas(benchmark::State& state)
{
    const int entradas = bench::Tamanho(10000, 100);
    // A clone of this call's own: each repetition sets up its rows afresh.
    bench::BancoClonado banco;
    bench::BancoClonado::Executar(
        QStringLiteral(
            "insert into mun (muncod, mundes, munufsigla) values (1, 'CIDADE', 'RS') on conflict do nothing;"
            "insert into loc (loccod, locdes) values (1, 'CENTRO') on conflict do nothing;"
            "insert into par (parcod, pardes, parmuncod) select g, 'CLIENTE ' || g, 1 from generate_series(100, 1099) g;"
            "insert into cli (cliparcod, cliruacob, climuncodcob, cliloccod) select g, 'RUA ' || g, 1, 1 "
            "  from generate_series(100, 1099) g;"
            "insert into tc (tccod, tcdes, tctdoc) values (1, 'DUPLICATA', 'DP');"
            "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfvl) select g, 1, 100 + g % 1000, g, "
            "  '1', 'FT', 1000 from generate_series(1, %1) g;"
            "insert into cpr (cprcod, cprempparcod, cprnfcod, cprtipo, cprparcod, cprdocnum, cprdocserie, cprdlan, cprvt) "
            "  select g, 1, g, 'CRC', 100 + g % 1000, g, '1', date '2026-01-01' + g % 365, 1000 from generate_series(1, %1) g;"
            "insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgv, cprpgsta, cprpgtccod, cprpgdvenc) "
            "  select 1, g, p, 100, 'A', 1, date '2026-02-01' + g % 365 + p * 30 from generate_series(1, %1) g, "
            "  generate_series(1, 10) p; analyze")
            .arg(entradas));
    // Both sides read by one process each: the session allows four workers a gather, which the selection's plan
    // takes and a bare select of the rows never does, so the ratio set four processes against one.
    bench::BancoClonado::Executar(QStringLiteral("set max_parallel_workers_per_gather = 0"));
    TFiltrosDuplicata filtros;
    filtros.Empresa = 1;
    filtros.Efetivados = false;
    filtros.QualquerData = true;
    const TTrechoSQL s = SQLSelecaoDuplicatas(filtros);

    // Rounds of the three readings in turn, after one that warms the server's caches; the ratios are taken within
    // each round (its readings saw the same load of the shared machine) and the medians are reported.
    std::vector<double> selecao, bare, narrow, razao, razaoEstreito;
    for (auto _ : state) {
        for (int rodada = 0; rodada <= bench::Tamanho(5, 1); ++rodada) {
            auto inicio = Relogio::now();
            TQuery lista(s.Texto);
            lista.Open(s.Parametros());
            if (lista.RecordCount() != entradas * 10)
                state.SkipWithError("the selection lost rows");
            const double msSelecao = Ms(inicio);

            // The same rows as wide as the selection (22 columns of their own), and as narrow as the bare ones of the
            // other listings' benches (7), each sorted as the selection sorts them (a date, then the entry and the
            // installment), as the other listings' bare reads are.
            inicio = Relogio::now();
            TQuery simples(QStringLiteral(
                "select cast('X' as char(1)) as chk, cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgparc, cprpgdvenc, "
                "cprpgdvenco, cprpgv, cprpgmultav, cprpgmultaperc, cprpgmoradiav, cprpgmoradiaperc, cprpgdescv, "
                "cprpgdescperc, cprpgtccod, cprpgtccodo, cprpgobs, cprpgsta, cprpgcodo, cprpgefetcod, cprpgdbai, cprpgvbai "
                "from cprpg where cprpgcprempparcod = :0 order by cprpgdvenc, cprpgcprcod, cprpgcod"));
            simples.Open(1);
            if (simples.RecordCount() != entradas * 10)
                state.SkipWithError("the bare select lost rows");
            const double msBare = Ms(inicio);

            inicio = Relogio::now();
            TQuery estreito(QStringLiteral("select cast('X' as char(1)) as chk, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv, "
                                           "cprpgtccod, cprpgsta from cprpg where cprpgcprempparcod = :0 "
                                           "order by cprpgdvenc, cprpgcprcod, cprpgcod"));
            estreito.Open(1);
            if (estreito.RecordCount() != entradas * 10)
                state.SkipWithError("the narrow select lost rows");
            const double msEstreito = Ms(inicio);
            if (rodada == 0)
                continue;
            selecao.push_back(msSelecao);
            bare.push_back(msBare);
            narrow.push_back(msEstreito);
            razao.push_back(msSelecao / msBare);
            razaoEstreito.push_back(msSelecao / msEstreito);
        }
    }
    state.counters["ms_selecao"] = bench::Mediana(selecao);
    state.counters["ms_select"] = bench::Mediana(bare);
    state.counters["ms_select_estreito"] = bench::Mediana(narrow);
    bench::Razao(state, "selecao/select", bench::Mediana(razao), 3);
    bench::Razao(state, "selecao/select_estreito", bench::Mediana(razaoEstreito), 5);
}
BENCHMARK(BM_SelecaoDuplicatas)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
