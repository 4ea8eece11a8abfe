// The retail cash desk's summary as "&Selecionar" runs it - the titles made, the installments still open, the titles
// per collection type and the two totals - over 1,000 and then 100,000 counter invoices of the day, each with one
// installment received by a title and one still open. "custo100000/custo1000" is the time per invoice at the full
// size over that at 1,000 (at most 1.5: flat). Run by hand, it starts a private cluster of its own.
#include "BancoBench.h"
#include "ExecucaoBench.h"
#include "countercash/retail/UnResumoCxVarejo.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"

using namespace tavoren;

namespace {

using bench::Ms;
using bench::Relogio;

// Invoices `primeira` .. `primeira + n - 1` of counter orders, the first installment received, the second open.
void Notas(int primeira, int n)
{
    bench::BancoClonado::Executar(
        QStringLiteral(
            "insert into pv (pvcod, pvempparcod, pvsta, pvca, pvparcod, pvcliparcod, pv_apelido) "
            "select g, 1, 'FT', 'BL', 7, 50, 'CLIENTE ' || g from generate_series(%1, %2) g;"
            "insert into nf (nfcod, nfempparcod, nfnum, nfserie, nfparcod, nfsta) "
            "select g, 1, g, '1', 50, 'FT' from generate_series(%1, %2) g;"
            "insert into nfi (nfinfcod, nfinfempparcod, nfinfnum, nfinfserie, nfinfparcod, nfippcod, nfiprocod) "
            "select g, 1, g, '1', 50, g, 1 from generate_series(%1, %2) g;"
            "insert into cpr (cprempparcod, cprcod, cprtipo, cprnfcod, cprdevparcod, cprparcod, cprdocnum, "
            "cprdocserie, cpr_conta_id, cprdlan, cprfunparcod) select 1, g, 'CRC', g, 50, 50, g, '1', 1, "
            "localtimestamp, 2 from generate_series(%1, %2) g;"
            "insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgsta, cprpgv, cprpgtccod, cprpgdvenc) "
            "select 1, g, p, case when p = 1 then 'E' else 'A' end, 10.25, 1, current_date + 30 * p "
            "from generate_series(%1, %2) g, generate_series(1, 2) p;"
            "insert into doc (docempparcod, doccod, doctipo, docsta, docv, docdescb, docjurosb, docnum, doctccod, "
            "docdvenc, docdlan, docdevparcod, doc_cx_ef, docfunparcod) select 1, g, 'CRC', 'BA', 10.25, 0, 0, "
            "g::text, 1, current_date, localtimestamp, 50, 1, 2 from generate_series(%1, %2) g;"
            "insert into cde (cdecprpgcprempparcod, cdecprpgcprcod, cdecprpgcod, cdedoccod) "
            "select 1, g, 1, g from generate_series(%1, %2) g;"
            "analyze pv; analyze nf; analyze nfi; analyze cpr; analyze cprpg; analyze doc; analyze cde")
            .arg(primeira)
            .arg(primeira + n - 1));
}

// Milliseconds of one summary of the day; `notas` the invoices it must find.
double Resumo(int notas, benchmark::State& state)
{
    TFiltroResumoCxVarejo f;
    f.Empresa = 1;
    f.Inicio = f.Fim = ObterDataHoraServidor().date();
    const auto inicio = Relogio::now();
    TQuery ef, nef, res;
    for (auto [q, sql] : {std::pair{&nef, SQLNaoEfetivadasCxVarejo()}, std::pair{&ef, SQLEfetivadasCxVarejo()},
                          std::pair{&res, SQLResumoCxVarejo()}}) {
        q->SetSQL(sql);
        q->SetParams(ValoresResumoCxVarejo(sql, f));
        q->Open();
    }
    const auto total = [&](const QString& sql) { return AbrirConsultaValor(sql, ValoresResumoCxVarejo(sql, f)); };
    total(SQLTotalEfetivadoCxVarejo());
    total(SQLTotalNaoEfetivadoCxVarejo());
    const double ms = Ms(inicio);
    if (ef.RecordCount() != notas || nef.RecordCount() != notas || res.RecordCount() != 1)
        state.SkipWithError("the summary lost rows");
    return ms;
}

void BM_ResumoCxVarejo(benchmark::State& state)
{
    // A clone of this call's own: each repetition sets up its rows afresh.
    bench::BancoClonado banco;
    bench::BancoClonado::Executar(
        "insert into par (parcod, pardes) values (50, 'CLIENTE'), (7, 'VENDEDOR') on conflict do nothing;"
        "insert into cli (cliparcod) values (50) on conflict do nothing;"
        "insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tclancx) values (1, 'DINHEIRO', 'DH', 'S', 'S') "
        "on conflict do nothing");
    Sessao().Empresa = 1;
    const int pequeno = 1000, grande = bench::Tamanho(100000, 3000);
    double msPequeno = 0, msGrande = 0;
    for (auto _ : state) {
        Notas(1, pequeno);
        Resumo(pequeno, state); // warms the server's caches
        msPequeno = Resumo(pequeno, state);
        Notas(pequeno + 1, grande - pequeno);
        Resumo(grande, state);
        msGrande = Resumo(grande, state);
    }
    state.counters["ms_1000"] = msPequeno;
    state.counters["ms_grande"] = msGrande;
    bench::Razao(state, "custo_grande/custo1000", (msGrande / grande) / (msPequeno / pequeno), 1.5);
}
BENCHMARK(BM_ResumoCxVarejo)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
