// The accounting postings of "Ambiente Dexion" for a month of 20,000 open entries of two titles each, both settled
// through a desk with an accounting account (five lines an entry: 100,000 lines), against a month of 1,000 entries
// in the same run: the time per entry is held flat, "custo20000/custo1000" at most 1,5 (the file reads three
// statements whatever the month's size and joins them in memory; about 0,45 in the Debug build). Run by hand, it
// starts a private cluster of its own.
#include "BancoBench.h"

#include "fiscalbooks/accounting/LancamentosDexion.h"
#include "framework/data/EventosConsulta.h"

#include <QTemporaryDir>

using namespace tavoren;

namespace {

const int kGrande = bench::Tamanho(20000, 100);
const int kPequeno = bench::Tamanho(1000, 10);

struct Banco : bench::BancoClonado {
    Banco()
    {
        Executar(QStringLiteral(
                     "insert into par (parcod, pardes, parsit) select 1000 + g, 'FORNECEDOR ' || g, 'A' from "
                     "generate_series(1, 200) g;"
                     "insert into forn (forparcod, forcodcont, forcodhistcont) select 1000 + g, '2.1.' || g, 100 + g "
                     "from generate_series(1, 200) g on conflict do nothing;"
                     "insert into conta (conta_id, conta_descricao, conta_conta_contabil) values (31, 'COMPRAS', "
                     "'4.1.01') on conflict (conta_id) do update set conta_conta_contabil = '4.1.01';"
                     "insert into cx (cxcod, cxdes, cx_conta_contabil) values (5, 'BANCO', '1.1.02') on conflict do "
                     "nothing;"
                     // November the large month, October the small one.
                     "insert into cpr (cprempparcod, cprcod, cprtipo, cprparcod, cprsta, cprdemi, cprdlan, cprvt, "
                     "cprobs, cpr_conta_id, cprdocnum) select 1, g, 'P', 1001 + g % 200, 'A', m.inicio + (g % 28), "
                     "m.inicio + (g % 28), 1000, 'LANCAMENTO ' || g, 31, g from (select 1 as de, %1 as ate, "
                     "date '2026-11-01' as inicio union all select %1 + 1, %1 + %2, date '2026-10-01') m, "
                     "generate_series(m.de, m.ate) g;"
                     "insert into doc (docempparcod, doccod, doctipo, docsta, docv, docdemi, doc_conta_id, "
                     "docdevparcod, doc_notafiscal, docobs) select 1, cprcod * 2 + p, 'P', 'BA', 500, cprdemi, 31, "
                     "cprparcod, cprdocnum::text, 'PARCELA ' || p from cpr, generate_series(0, 1) p;"
                     "insert into cde (cdecprpgcprempparcod, cdecprpgcprcod, cdecprpgcod, cdedoccod) select 1, cprcod, "
                     "p + 1, cprcod * 2 + p from cpr, generate_series(0, 1) p;"
                     "insert into cxmv (cxmvempparcod, cxmvcod, cxmvcxcod, cxmvdoccod, cxmvsta, cxmvv, cxmv_d_conc, "
                     "cxmvdlanc, cxmvnumdoc, cxmv_conta_id, cxmvobs, cxmvparcod) select 1, doccod, 5, doccod, 'B', "
                     "500, docdemi + 10, docdemi + 10, doc_notafiscal || '/' || doccod, 31, '', docdevparcod from doc "
                     "where docempparcod = 1;"
                     "analyze cpr; analyze doc; analyze cde; analyze cxmv")
                     .arg(kGrande)
                     .arg(kPequeno));
    }
};

double Lancamentos(const QDate& inicio, const QDate& fim, int esperados)
{
    QTemporaryDir pasta;
    const auto t = bench::Relogio::now();
    const TResultadoLancamentosDexion r = GerarLancamentosDexion(dbkuo(), {inicio, fim, 1, pasta.path()});
    const double ms = bench::Ms(t);
    if (r.Lancamentos != esperados || r.Linhas != 5 * esperados)
        throw std::runtime_error("unexpected postings");
    return ms;
}

void BM_LancamentosDexion(benchmark::State& state)
{
    static Banco banco;
    double grande = 0, pequeno = 0;
    for (auto _ : state) {
        Lancamentos(QDate(2026, 10, 1), QDate(2026, 10, 31), kPequeno); // warm-up
        grande = Lancamentos(QDate(2026, 11, 1), QDate(2026, 11, 30), kGrande);
        pequeno = Lancamentos(QDate(2026, 10, 1), QDate(2026, 10, 31), kPequeno);
    }
    state.counters["ms_20000"] = grande;
    state.counters["ms_1000"] = pequeno;
    bench::Razao(state, "custo20000/custo1000", (grande / kGrande) / (pequeno / kPequeno), 1.5);
}
BENCHMARK(BM_LancamentosDexion)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
