// The disaggregation screen's list (SQLNotasDesagregacao: entry invoices not cut with a line of a main product of
// cuts, each with its distinct products and those of them that are cut) over 20,000 entry invoices of 5 lines, a
// fifth of them holding a main product and some excluded, waiting or already cut, against its bare SQL (the same
// invoices, joins and columns without the two counts per invoice), in the same run: "lista/nua";
// target: at most 3. Run by hand, it starts a private cluster of its own.
#include "BancoBench.h"

#include "stock/production/UnServicoDesagregacao.h"

#include <chrono>

using namespace tavoren;

namespace {

const int kNotas = bench::Tamanho(20000, 200);

struct Banco : bench::BancoClonado {
    Banco()
    {
        Executar(QStringLiteral(
                     "insert into par (parcod, pardes, parfan) values (900, 'FORNECEDOR', 'FORNECEDOR');"
                     "insert into marcas (marcascod, marcasdes) values (1, 'MARCA') on conflict do nothing;"
                     "insert into depp (deppcod, deppdes) values (1, 'DEPTO') on conflict do nothing;"
                     "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta) values"
                     " (700, 'COMPRA', 'E', 'A', 'CO', 'GC'), (701, 'DESCARTE', 'E', 'A', 'DC', 'GC');"
                     "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) "
                     "select g, 'PRODUTO ' || g, 1, 1, '02011000' from generate_series(1, 2000) g;"
                     // products 1..100 are main products of two cuts each
                     "insert into procorte select g, 1000 + g, 60 from generate_series(1, 100) g;"
                     "insert into procorte select g, 1500 + g, 40 from generate_series(1, 100) g;"
                     "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdtemi, nfvl, "
                     "nfdesaghorario) select n, 1, 900, n, '1', case when mod(n, 50) = 0 then 701 else 700 end, "
                     "case when mod(n, 30) = 0 then 'EX' when mod(n, 31) = 0 then 'NA' else 'SA' end, "
                     "date '2026-01-01' + mod(n, 90), 100, case when mod(n, 45) = 0 then now() end "
                     "from generate_series(1, %1) n;"
                     // every fifth invoice has a main product on its first line
                     "insert into nfi (nfinfcod, nfiseq, nfiprocod, nfiuvecod, nfiqtde, nfiuvemult, nficustocompra, "
                     "nficustoreal) select n, i + 1, case when i = 0 and mod(n, 5) = 0 then 1 + mod(n, 100) else "
                     "101 + mod(n * 5 + i, 1800) end, 1, 10, 1, 100, 80 "
                     "from generate_series(1, %1) n, generate_series(0, 4) i;"
                     "analyze nf; analyze nfi; analyze procorte; analyze opnf; analyze par")
                     .arg(kNotas));
    }
};

using Relogio = std::chrono::steady_clock;

// Opens the list and reads every row: the milliseconds and the rows.
double Medir(const QString& sql, int& linhas)
{
    const auto inicio = Relogio::now();
    TQuery q;
    q.SetSQL(sql);
    q.Open();
    linhas = 0;
    for (q.First(); !q.Eof(); q.Next())
        linhas += q[u"nfcod"].AsInteger() > 0;
    return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

void BM_ListaDesagregacao(benchmark::State& state)
{
    static Banco banco;
    const QString lista = SQLNotasDesagregacao();
    const QString nua = QStringLiteral(
        "select cast(' ' as varchar(1)) as check, f.nfdtemi, f.nfcod, f.nfnum, f.nfserie, p.parcod, p.parfan, "
        "f.nfvl as vl, cast(o.opnftopnfcod || '-' || o.opnfcod || '(' || o.opnfsta || ')' as varchar(10)) as opnf, "
        "0 as qtitemnf, 0 as qtitem from nf f join opnf o on o.opnfcod = f.nfopnfcod left join par p on p.parcod = "
        "f.nfparcod where o.opnfnat = 'E' and o.opnftopnfcod <> 'DC' and coalesce(f.nfsta, '') not in ('EX', 'NA') "
        "and f.nfdesaghorario is null and exists (select 1 from nfi i join procorte c on c.procorteprincprocod = "
        "i.nfiprocod where i.nfinfcod = f.nfcod) order by f.nfdtemi, f.nfnum");
    double tLista = 0, tNua = 0;
    int linhas = 0, linhasNua = 0;
    for (auto _ : state) {
        Medir(lista, linhas); // warm-up
        Medir(nua, linhasNua);
        tNua = Medir(nua, linhasNua);
        tLista = Medir(lista, linhas);
    }
    state.counters["ms_lista"] = tLista;
    state.counters["ms_nua"] = tNua;
    state.counters["notas"] = linhas;
    state.counters["notas_nua"] = linhasNua;
    bench::Razao(state, "lista/nua", tLista / tNua, 3);
}
BENCHMARK(BM_ListaDesagregacao)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
