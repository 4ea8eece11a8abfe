// The basket proposal's accumulated sales (SQLVendasAcumuladas over sd.vw_fat, by department, the month's invoices
// of the company) over 1,000,000 invoiced items, against the bare aggregate of the same items per department in the
// same run ("vendas/agregado": aim at most 2). Run by hand, it starts a private cluster of its own.
#include "BancoBench.h"

#include "serviceorders/baskets/UnServicoPropostaCesta.h"

#include <QDate>

using namespace tavoren;

namespace {

// Invoices of 10 items: 100,000 of them (1,000,000 items) when measuring.
const int kNotas = bench::Tamanho(100000, 100);

struct Banco : bench::BancoClonado {
    Banco()
    {
        Executar(QStringLiteral(
                     "insert into par (parcod, pardes) values (950, 'CLIENTE');"
                     "insert into marcas (marcascod, marcasdes) values (1, 'MARCA') on conflict do nothing;"
                     "insert into depp (deppcod, deppdes) select g, 'DEPTO ' || g from generate_series(1, 20) g "
                     "on conflict do nothing;"
                     "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta) values"
                     " (500, 'VENDA', 'S', 'A', 'VE', 'GC'), (501, 'DEVOLUCAO', 'E', 'A', 'DC', 'GC');"
                     "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) "
                     "select g, 'PRODUTO ' || g, 1, 1 + mod(g, 20), '10063021' from generate_series(1, 2000) g;"
                     "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfsta, nfopnfcod, nfdtemi) "
                     "select n, 1, 950, n, 'FT', case when mod(n, 50) = 0 then 501 else 500 end, "
                     "date_trunc('month', current_date)::date + mod(n, 25) from generate_series(1, %1) n;"
                     "insert into nfi (nfinfcod, nfiprocod, nfiuvecod, nfiqtde, nfiuvemult, nfivl, nficustoreal) "
                     "select n, 1 + mod(n * 10 + i, 2000), 1, 1 + mod(i, 4), 1, 10.25, 7.5 "
                     "from generate_series(1, %1) n, generate_series(0, 9) i;"
                     "analyze nf; analyze nfi; analyze pro; analyze opnf; analyze depp")
                     .arg(kNotas));
    }
};

// The same items summed per department and operation type, nothing else.
const char* const kAgregado =
    "select prodeppcod, opnftopnfcod, sum(round(nfivl, 2)) from nf join nfi on nfinfcod = nfcod join opnf on "
    "opnfcod = nfopnfcod join pro on procod = nfiprocod where nfempparcod = :0 and nfsta <> 'EX' and nfdtemi between "
    ":1 and :2 group by prodeppcod, opnftopnfcod";

void BM_VendasAcumuladas(benchmark::State& state)
{
    static Banco banco;
    const QDate hoje = QDate::currentDate();
    const QVariantList periodo{1, QDate(hoje.year(), hoje.month(), 1), QDate(hoje.year(), hoje.month(), hoje.daysInMonth())};
    const QString vendas = SQLVendasAcumuladas(QStringLiteral("Departamento"), true);
    double tempoVendas = 0, tempoAgregado = 0;
    int linhas = 0;
    for (auto _ : state) {
        bench::MedirConsulta(vendas, periodo); // warm-up
        tempoAgregado = bench::MedirConsulta(QString::fromLatin1(kAgregado), periodo);
        tempoVendas = bench::MedirConsulta(vendas, periodo, &linhas);
    }
    state.counters["ms_vendas"] = tempoVendas;
    state.counters["ms_agregado"] = tempoAgregado;
    state.counters["linhas"] = linhas;
    bench::Razao(state, "vendas/agregado", tempoVendas / tempoAgregado, 2);
}
BENCHMARK(BM_VendasAcumuladas)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
