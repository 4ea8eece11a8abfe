// The divergent quantity screen's list (SQLQuantidadeDivergente, opened as the screen opens it: cached updates, every
// row read into its fields) over 100,000 products of the company against a bare select of the same stock rows and
// their products (PQexecParams, every value read), in the same run: "lista/nua", at most 3. Run by hand, it starts a private cluster of its own.
#include "BancoBench.h"

#include "stock/maintenance/UnMnQtdeDiverg.h"

#include <libpq-fe.h>

using namespace tavoren;

namespace {

struct Banco : bench::BancoClonado {
    pg::Connection bruta;
    int produtos = bench::Tamanho(100000, 200);

    Banco()
    {
        Executar(QStringLiteral(
                     "insert into marcas (marcascod, marcasdes) values (1, 'MARCA') on conflict do nothing;"
                     "insert into depp (deppcod, deppdes) values (1, 'DEPTO') on conflict do nothing;"
                     "insert into seg (segcod, segdes) select g, 'SEGMENTO ' || g from generate_series(1, 50) g;"
                     "insert into sseg (ssegcod, ssegdes) values (1, 'CAIXA'), (2, 'FARDO');"
                     "insert into pro (procod, prodes, proref, promarcascod, prodeppcod, prosegcod, prossegcod, proncm) "
                     "select g, 'PRODUTO ' || g, 'R' || g, 1, 1, 1 + mod(g, 50), 1 + mod(g, 2), '10063021' "
                     "from generate_series(1, %1) g;"
                     "insert into est (estempparcod, estprocod, estqtde, estqtdediverg) "
                     "select 1, g, 100, mod(g, 7) from generate_series(1, %1) g;"
                     "analyze pro; analyze est; analyze seg; analyze sseg")
                     .arg(produtos));
        bruta.open(Parametros());
    }
    ~Banco() { bruta.close(); }
};

double Lista(int& linhas)
{
    const auto inicio = bench::Relogio::now();
    TQuery q(SQLQuantidadeDivergente());
    q.SetCachedUpdates(true);
    q.Open(1);
    linhas = 0;
    double soma = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        ++linhas;
        soma += q[u"estqtdediverg"].AsFloat();
        benchmark::DoNotOptimize(q[u"descricao"].AsString());
    }
    benchmark::DoNotOptimize(soma);
    return bench::Ms(inicio);
}

double Nua(PGconn* conn, int& linhas)
{
    const auto inicio = bench::Relogio::now();
    // The company's stock rows with their products' own columns, one join on the key: a bad plan of the screen's
    // statement shows against it.
    const QByteArray texto = "select e.*, p.prodes, p.proref from est e join pro p on p.procod = e.estprocod where "
                             "e.estempparcod = $1";
    const Oid tipos[1] = {23};
    const char* valores[1] = {"1"};
    PGresult* r = PQexecParams(conn, texto.constData(), 1, tipos, valores, nullptr, nullptr, 0);
    linhas = PQntuples(r);
    for (int i = 0; i < linhas; ++i)
        for (int c = 0; c < PQnfields(r); ++c)
            benchmark::DoNotOptimize(PQgetvalue(r, i, c));
    PQclear(r);
    return bench::Ms(inicio);
}

void BM_ListaQtdeDiverg(benchmark::State& state)
{
    static Banco banco;
    double tLista = 0, tNua = 0;
    int linhas = 0, linhasNua = 0;
    for (auto _ : state) {
        Lista(linhas); // warm-up
        Nua(banco.bruta.raw(), linhasNua);
        std::vector<double> l, n;
        for (int i = 0; i < bench::Tamanho(5, 1); ++i) {
            n.push_back(Nua(banco.bruta.raw(), linhasNua));
            l.push_back(Lista(linhas));
        }
        tLista = bench::Mediana(l);
        tNua = bench::Mediana(n);
    }
    if (linhas != banco.produtos || linhasNua != linhas)
        state.SkipWithError("the list lost rows");
    state.counters["ms_lista"] = tLista;
    state.counters["ms_nua"] = tNua;
    state.counters["produtos"] = linhas;
    bench::Razao(state, "lista/nua", tLista / tNua, 3);
}
BENCHMARK(BM_ListaQtdeDiverg)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
