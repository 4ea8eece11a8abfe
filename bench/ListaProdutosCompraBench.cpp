// The supplier's product list of the purchase order (sd.vw_est with the supplier's links and the company's sales of
// the last months, MontarListaProdutosCompra) for a supplier of 5,000 products over 500,000 sales invoice lines,
// against the bare aggregate of the same lines per product in the same run ("lista/agregado"), and the list's time
// per product for a supplier of 500 products over 50,000 lines (another company) over that at 5,000
// ("custo5000/custo500": at most 1.5, flat). Run by hand, it starts a private cluster of its own.
#include "BancoBench.h"

#include "purchasing/UnListaProdutosCompra.h"

#include <chrono>

using namespace tavoren;

namespace {

// The products of the two companies: 5,000 and 500 when measuring.
const int kGrande = bench::Tamanho(5000, 100), kPequena = bench::Tamanho(500, 10);

struct Banco : bench::BancoClonado {
    Banco()
    {
        Executar("insert into par (parcod, pardes) values (900, 'FORNECEDOR GRANDE'), (901, 'FORNECEDOR PEQUENO'),"
                 " (902, 'EMPRESA DOIS'), (950, 'CLIENTE');"
                 "insert into emp (empparcod) values (902) on conflict do nothing;"
                 "insert into forn (forparcod, forpze, formargsegest) values (900, 10, 5), (901, 10, 5);"
                 "insert into unidade (uncod, undes) values ('CX', 'CAIXA') on conflict do nothing;"
                 "insert into marcas (marcascod, marcasdes) values (1, 'MARCA') on conflict do nothing;"
                 "insert into depp (deppcod, deppdes) values (1, 'DEPTO') on conflict do nothing;"
                 "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta) values"
                 " (500, 'VENDA', 'S', 'A', 'VE', 'GC');"
                 "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) "
                 "select g, 'PRODUTO ' || g, 1, 1, '10063021' from generate_series(1, 5500) g;"
                 "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult) "
                 "select g, g, 'V', 'CAIXA', 'CX', 1 from generate_series(1, 5500) g");
        Empresa(1, 900, 1, kGrande, 1);
        Empresa(902, 901, 5001, kPequena, 50001);
        Executar("analyze est; analyze fpe; analyze nf; analyze nfi; analyze pro; analyze uve");
    }
    // A company's stock rows of `produtos` products from `primeiro`, the supplier's links to them and 100 sales lines
    // of each over the last 120 days, in invoices of 10 lines numbered from `nota`.
    static void Empresa(int empresa, int fornecedor, int primeiro, int produtos, int nota)
    {
        Executar(QStringLiteral(
                     "insert into est (estempparcod, estprocod, estqtde, estqtdemin) "
                     "select %1, g, mod(g, 50), mod(g, 3) * 10 from generate_series(%3, %3 + %4 - 1) g;"
                     "insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpetipo, fpemult) "
                     "select %1, g, %2, 'P', 6 from generate_series(%3, %3 + %4 - 1) g;"
                     "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfsta, nfopnfcod, nfdtemi) "
                     "select n, %1, 950, n, 'FT', 500, now() - (mod(n, 120) || ' days')::interval "
                     "from generate_series(%5, %5 + %4 * 10 - 1) n;"
                     "insert into nfi (nfinfcod, nfiprocod, nfiuvecod, nfiqtde, nfiuvemult, nfivl) "
                     "select n, %3 + mod((n - %5) * 10 + i, %4), %3 + mod((n - %5) * 10 + i, %4), 1 + mod(i, 4), 1, 10 "
                     "from generate_series(%5, %5 + %4 * 10 - 1) n, generate_series(0, 9) i")
                     .arg(empresa)
                     .arg(fornecedor)
                     .arg(primeiro)
                     .arg(produtos)
                     .arg(nota));
    }
};

using Relogio = std::chrono::steady_clock;

// Opens the statement and reads every row; the milliseconds and the rows read.
double Medir(const QString& sql, const QVariantList& parametros, int& linhas)
{
    const auto inicio = Relogio::now();
    TQuery q;
    q.SetSQL(sql);
    q.Open(parametros);
    linhas = 0;
    for (q.First(); !q.Eof(); q.Next())
        ++linhas;
    return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

double Lista(int empresa, int fornecedor, int& linhas)
{
    TFiltroProdutosCompra f;
    f.Empresa = empresa;
    f.Fornecedor = fornecedor;
    const TConsultaProdutosCompra c = MontarListaProdutosCompra(f);
    return Medir(c.SQL, c.Parametros, linhas);
}

// The same sales lines summed per product and month, nothing else.
const char* const kAgregado =
    "select nfiprocod, sum(nfiqtde * nfiuvemult) filter (where nfdtemi < date_trunc('month', current_date) - interval "
    "'2 month'), sum(nfiqtde * nfiuvemult) filter (where nfdtemi >= date_trunc('month', current_date) - interval "
    "'2 month' and nfdtemi < date_trunc('month', current_date) - interval '1 month'), sum(nfiqtde * nfiuvemult) "
    "filter (where nfdtemi >= date_trunc('month', current_date) - interval '1 month' and nfdtemi < "
    "date_trunc('month', current_date)), sum(nfiqtde * nfiuvemult) filter (where nfdtemi >= date_trunc('month', "
    "current_date)) from nf join nfi on nfinfcod = nfcod join opnf on opnfcod = nfopnfcod where nfempparcod = :0 and "
    "nfsta <> 'EX' and opnftopnfcod in ('VE', 'VI', 'VV') and nfdtemi >= date_trunc('month', current_date) - "
    "interval '3 month' group by nfiprocod";

void BM_ListaProdutosCompra(benchmark::State& state)
{
    static Banco banco;
    double lista = 0, agregado = 0, lista500 = 0;
    int linhas = 0, linhasAgregado = 0, linhas500 = 0;
    for (auto _ : state) {
        Lista(1, 900, linhas); // warm-up
        agregado = Medir(QString::fromLatin1(kAgregado), {1}, linhasAgregado);
        lista = Lista(1, 900, linhas);
        lista500 = Lista(902, 901, linhas500);
    }
    state.counters["ms_lista5000"] = lista;
    state.counters["ms_agregado5000"] = agregado;
    state.counters["ms_lista500"] = lista500;
    state.counters["linhas5000"] = linhas;
    state.counters["linhas500"] = linhas500;
    bench::Razao(state, "lista/agregado", lista / agregado, 3);
    bench::Razao(state, "custo5000/custo500", (lista / kGrande) / (lista500 / kPequena), 1.5);
}
BENCHMARK(BM_ListaProdutosCompra)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
