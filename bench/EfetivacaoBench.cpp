// Finalising a load's installments through TServicoEfetivacaoComContas::Efetivar: one title per installment, settled
// with its cash movement, each installment locked and re-read, its invoice stamped once nothing stays open. The same
// work at 100 and at 2,000 installments (two per invoice); "custo2000/custo100" is the time per installment at 2,000
// over that at 100 (at most 1.5: flat). Run by hand, it starts a private cluster of its own.
#include "BancoBench.h"
#include "finance/services/UnServicoEfetivacaoComContas.h"
#include "framework/data/DataSet.h"
#include "framework/data/Sessao.h"

#include <chrono>

using namespace tavoren;

namespace {

struct Banco : bench::BancoClonado {
    Banco()
    {
        Executar("insert into cx (cxcod, cxdes) values (1, 'CAIXA');"
                 "insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tclancx) values (1, 'DINHEIRO', 'DH', 'S', 'S');"
                 "insert into par (parcod, pardes) values (50, 'CLIENTE'); insert into cli (cliparcod) values (50)");
        Sessao().Empresa = 1;
        Sessao().Usuario = 2;
    }
    // `n` invoices of load `carga` from `primeira`, each with an entry of two open installments.
    static QList<int> Notas(int carga, int primeira, int n)
    {
        Executar(QStringLiteral("insert into nf (nfcod, nfempparcod, nfnum, nfparcod, nfsta, nfcarcod) "
                                "select g, 1, g, 50, 'FT', %3 from generate_series(%1, %2) g;"
                                "insert into cpr (cprempparcod, cprcod, cprtipo, cprnfcod, cprdevparcod, cprdocnum, "
                                "cpr_conta_id) select 1, g, 'CRC', g, 50, g, 1 from generate_series(%1, %2) g;"
                                "insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgsta, cprpgv, "
                                "cprpgtccod, cprpgdvenc, cprpgdpag, cprpgparc) select 1, g, p, 'A', 50.25, 1, "
                                "current_date + 30 * p, current_date, p || '/2' from generate_series(%1, %2) g, "
                                "generate_series(1, 2) p; analyze nf; analyze cpr; analyze cprpg")
                     .arg(primeira)
                     .arg(primeira + n - 1)
                     .arg(carga));
        QList<int> codigos;
        for (int i = 0; i < n; ++i)
            codigos << primeira + i;
        return codigos;
    }
};

using Relogio = std::chrono::steady_clock;

// Milliseconds to finalise `parcelas` installments of a new load.
double Efetivar(int carga, int primeira, int parcelas)
{
    const QList<int> notas = Banco::Notas(carga, primeira, parcelas / 2);
    TQuery q(SQLParcelasEfetivacao(TTipoEfetivacao::NF, notas));
    q.SetCachedUpdates(true);
    q.Open();
    TDataSource ds(&q);
    for (q.First(); !q.Eof(); q.Next()) {
        q.Edit();
        q["check"].SetAsString(QStringLiteral("X"));
        q.Post();
    }
    const auto inicio = Relogio::now();
    TServicoEfetivacaoComContas(TTipoEfetivacao::NF).Efetivar(1, carga, ds);
    return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

void BM_Efetivacao(benchmark::State& state)
{
    // A clone of this call's own: each repetition sets up its rows afresh.
    Banco banco;
    double ms100 = 0, ms2000 = 0;
    for (auto _ : state) {
        Efetivar(1, 1, 50); // warm-up
        ms100 = Efetivar(2, 1001, 100);
        ms2000 = Efetivar(3, 2001, 2000);
    }
    state.counters["ms_100"] = ms100;
    state.counters["ms_2000"] = ms2000;
    bench::Razao(state, "custo2000/custo100", (ms2000 / 2000) / (ms100 / 100), 1.5);
}
BENCHMARK(BM_Efetivacao)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
