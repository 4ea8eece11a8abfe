// The commission per representative's summary over 100,000 invoice items of 50 representatives (sales and returns,
// a voucher each): the statement the screen opens (sd.vw_fat's joins, the window totals, the vouchers of sd.vw_cpr),
// against a bare SQL of the same sums straight from nf and nfi, in the same run. "resumo/simples" must stay within
// 3. Run by hand, it starts a private cluster of its own.
#include "BancoBench.h"
#include "framework/data/DataSet.h"
#include "framework/data/Sessao.h"
#include "reports/sales/UnFormRelComissao.h"

#include <QDate>

using namespace tavoren;

namespace {

using bench::Ms;
using bench::Relogio;

// Items are seeded ten to an invoice, so both sizes must stay multiples of ten for the "itens"
// counter to match the rows in nfi.
const int kItens = bench::Tamanho(100000, 1000);

struct Banco : bench::BancoClonado {
    Banco()
    {
        const int notas = kItens / 10;
        // At full size this seeds 10,000 invoices, and every tenth is a return. The representative
        // is 2001 + g % 50, so 2001, 2011, 2021, 2031 and 2041 get returns only and the other 45
        // get sales only. The items of an invoice are worth 11 to 20, 155 in all, at 3 percent
        // commission. The closing analyze gives the planner statistics for the new rows before
        // anything is timed.
        Executar(QStringLiteral("insert into par (parcod, pardes, parfan, parsit) select 2000 + g, 'RCA ' || g, 'R' || g,"
                                " 'A' from generate_series(1, 50) g;"
                                "insert into rca (rcaparcod, rcasupparcod) select 2000 + g, 0 from generate_series(1, 50) g;"
                                "insert into par (parcod, pardes, parsit) values (3000, 'CLIENTE', 'A');"
                                "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod, opnfesp, opnfnat, opnfsit) values "
                                "(1, 'VENDA', 'GC', 'VE', 'NF', 'S', 'A'), (2, 'DEVOLUCAO', 'GC', 'DC', 'NF', 'E', 'A');"
                                "insert into tdvnf (tdvnf_id, tdvnf_descricao, tdvnf_penalidade) values (1, 'AVARIA', 2);"
                                "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdtemi,"
                                " nfrcaparcod, nfmotivdevolnfcod) select g, 1, 3000, g, '1', case when g % 10 = 0 then 2"
                                " else 1 end, 'FT', current_date, 2001 + g % 50, 1 from generate_series(1, %1) g;"
                                "insert into nfi (nfinfcod, nfiseq, nfiprocod, nfiqtde, nfivl, nfipcrceperccom) select g, s,"
                                " s, 1, 10 + s, 3 from generate_series(1, %1) g, generate_series(1, 10) s;"
                                "insert into cpr (cprempparcod, cprcod, cprtipo, cprdevparcod) select 1, g, 'CRV', 2000 + g"
                                " from generate_series(1, 50) g;"
                                "insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgsta, cprpgv, cprpgdvenc)"
                                " select 1, g, 1, 'A', 20, current_date from generate_series(1, 50) g;"
                                "analyze nf; analyze nfi; analyze par; analyze rca; analyze cpr; analyze cprpg")
                     .arg(notas));
        Sessao().Empresa = 1;
        Sessao().Usuario = 2;
    }
};

void BM_ComissaoRCA(benchmark::State& state)
{
    // Built on the first call and kept for the process. Both statements only read, so repetitions
    // can share the rows.
    static Banco banco;
    const QDate hoje = QDate::currentDate();
    // Each iteration overwrites these, so the counters show the last one, when earlier iterations
    // have already warmed the caches.
    double resumo = 0, simples = 0;
    int linhas = 0;
    for (auto _ : state) {
        {
            const auto inicio = Relogio::now();
            TQuery q(SQLComissaoResumo());
            // The period is the single day on which the seed dates its invoices and vouchers.
            AtribuirParametrosComissao(q, hoje, hoje, 1, 0, 0);
            q.Open();
            linhas = q.RecordCount();
            resumo = Ms(inicio);
        }
        {
            const auto inicio = Relogio::now();
            // The sums are split by operation type, with returns ('DC') in columns of their own.
            // The 2 added to a return's percentage is the penalty seeded in tdvnf. One sales
            // invoice gives 155 * 3 / 100 = 4.65 of commission, one return 155 * 5 / 100 = 7.75.
            TQuery q(QStringLiteral(
                "select nfrcaparcod, sum(case when o.opnftopnfcod <> 'DC' then nfivl else 0 end), "
                "sum(case when o.opnftopnfcod <> 'DC' then nfivl * nfipcrceperccom / 100.0 else 0 end), "
                "sum(case when o.opnftopnfcod = 'DC' then nfivl else 0 end), "
                "sum(case when o.opnftopnfcod = 'DC' then nfivl * (nfipcrceperccom + 2) / 100.0 else 0 end) "
                "from nf join nfi on nfinfcod = nfcod join opnf o on o.opnfcod = nfopnfcod "
                "where nfsta <> 'EX' and nfempparcod = 1 and nfdtemi between :0 and :1 group by nfrcaparcod"));
            q.Open(QVariantList{hoje, hoje});
            benchmark::DoNotOptimize(q.RecordCount());
            simples = Ms(inicio);
        }
    }
    // A representative with returns only must still have a row, so any count but 50 means the
    // ratio compared different work.
    if (linhas != 50)
        state.SkipWithError("the summary did not list every representative");
    state.counters["itens"] = kItens;
    state.counters["resumo_ms"] = resumo;
    state.counters["simples_ms"] = simples;
    bench::Razao(state, "resumo/simples", resumo / simples, 3);
}
BENCHMARK(BM_ComissaoRCA)->Unit(benchmark::kMillisecond)->Iterations(bench::Tamanho(3, 1));

} // namespace

int main(int argc, char** argv)
{
    return bench::ExecutarBenchmarks(argc, argv);
}
