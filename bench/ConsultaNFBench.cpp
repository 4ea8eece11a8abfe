// The invoice consultation's search over 100,000 invoices of 10 items: the statement the screen builds (every filter
// bound, item filters as EXISTS, names by joins) opened with its totals summed from the rows, against a bare select
// of the same invoices' rows, in the same run. "pesquisa/simples" must stay within 3. Run by hand, it starts a
// private cluster of its own.
#include "BancoBench.h"
#include "framework/data/DataSet.h"
#include "framework/data/Sessao.h"
#include "invoicing/outgoing/ConsultaNF.h"

#include <chrono>

using namespace tavoren;

namespace {

using bench::Ms;
using bench::Relogio;

// The first size is ten times the second's hundredfold step down, 100,000 or 1,000 invoices; the
// seed, the final check and the reported count all follow this one constant.
const int kNotas = bench::Tamanho(100000, 1000);

// Seeds the rows once, on construction. Codes are derived by modulo so that each reference finds
// its row: client 1001 + g % 500 runs from 1001 to 1500, the same range as 1000 + g for g from 1
// to 500.
struct Banco : bench::BancoClonado {
    Banco()
    {
        // The size is set by replacing the text "100000" wherever it occurs in the statement, so
        // the invoices, their nfe rows and their items shrink together. A new literal containing
        // those digits would be rewritten too.
        Executar(QStringLiteral("insert into par (parcod, pardes, parsit) select 1000 + g, 'CLIENTE ' || g, 'A' from "
                 "generate_series(1, 500) g;"
                 "insert into cli (cliparcod, clicontricms) select 1000 + g, 'S' from generate_series(1, 500) g;"
                 "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod, opnfesp, opnfnat, opnfsit) values "
                 "(1, 'VENDA', 'GC', 'VE', 'NF', 'S', 'A');"
                 "insert into tc (tccod, tcdes, tctdoc) values (1, 'DINHEIRO', 'DH');"
                 "insert into plpg (plpgcod, plpgdes) values (1, 'A VISTA');"
                 "insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
                 "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
                 "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) select g, 'PRODUTO ' || g, 1, 1,"
                 " '10063021' from generate_series(1, 50) g;"
                 "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nftccod, nfplpgcod,"
                 " nfvl, nfvlpro, nfvlipi, nfvlicmsst, nfvlfrete, nfvlseguro, nfvloutrasdesp, nfvlisento, nfvloutros,"
                 " nfcadhorario, nfdtemi, nfdtsai, nfcadusuparcod, nfrcaparcod, nfobs) select g, 1, 1001 + g % 500, g,"
                 " '1', 1, 'FT', 1, 1, 100 + g % 97, 100 + g % 97, 0, 0, 0, 0, 0, 0, 0, now(), now(), now(), 2, 1001,"
                 " 'OBS' from generate_series(1, 100000) g;"
                 "insert into nfe (nfe_nfcod, nfe_infprot_nprot) select g, '1530000' || g from "
                 "generate_series(1, 100000) g;"
                 "insert into nfi (nfinfcod, nfiseq, nfiprocod, nfiuvecod, nfiqtde, nfivl, nficfopcod) select g, s,"
                 " 1 + (g + s) % 50, 1, 1, 10, 5102 from generate_series(1, 100000) g, generate_series(1, 10) s;"
                 "analyze nf; analyze nfi; analyze nfe; analyze par; analyze cli")
                 .replace(QStringLiteral("100000"), QString::number(kNotas)));
        // Matches the company and the registering user written in the seeded invoices.
        Sessao().Empresa = 1;
        Sessao().Usuario = 2;
    }
};

void BM_ConsultaNF(benchmark::State& state)
{
    // Static, so the seeding happens on the first call, before the timed loop, and later calls
    // reuse the same rows.
    static Banco banco;
    TFiltroConsultaNF filtro;
    filtro.Empresas = {1};
    filtro.QualquerData = true;
    QVariantList parametros;
    const QString sql = SQLConsultaNF(filtro, parametros);
    // Assigned, not summed, in each iteration: the counters show the last one, and with three
    // iterations the earlier two serve as warm-up.
    double pesquisa = 0, simples = 0;
    int notas = 0;
    for (auto _ : state) {
        {
            const auto inicio = Relogio::now();
            TQuery q(sql);
            q.Open(parametros);
            // Totalling comes before the clock is read, so walking the rows counts as search time;
            // the query's destruction, at the end of the block, does not.
            notas = TotalizarConsultaNF(q).Notas;
            pesquisa = Ms(inicio);
        }
        {
            const auto inicio = Relogio::now();
            // Every seeded invoice is 'FT', so this filter drops none and both sides cover the
            // same kNotas invoices.
            TQuery q(QStringLiteral("select * from nf where nfempparcod = :0 and nfsta <> 'EX' order by nfcadhorario"));
            q.Open(1);
            benchmark::DoNotOptimize(q.RecordCount());
            simples = Ms(inicio);
        }
    }
    // Tests for equality, so invoices counted twice fail as well as missing ones.
    if (notas != kNotas)
        state.SkipWithError("the search did not find every invoice");
    state.counters["notas"] = notas;
    state.counters["pesquisa_ms"] = pesquisa;
    state.counters["simples_ms"] = simples;
    // For example, 240 ms against 100 ms gives 2.4, within the limit of 3.
    bench::Razao(state, "pesquisa/simples", pesquisa / simples, 3);
}
BENCHMARK(BM_ConsultaNF)->Unit(benchmark::kMillisecond)->Iterations(bench::Tamanho(3, 1));

} // namespace

int main(int argc, char** argv)
{
    return bench::ExecutarBenchmarks(argc, argv);
}
