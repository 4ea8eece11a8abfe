// The free product codes the register offers for a typed code, with 100,000 products registered (one code in ten
// free, as deletions leave them): the list of 50 against a bare select of 50 codes from the product table.
// "livres/select50" is the median over rounds of the ratio of the two mean times in a round; it stays small because
// the list reads the free codes the triggers of pro and est keep, backwards along their key, 50 index entries as
// the bare select reads 50. The tables are vacuumed as the server's autovacuum leaves them, so both statements read
// their codes from the index alone. Run by hand, it starts a private cluster of its own.
#include "BancoBench.h"
#include "products/record/UnDMProduto.h"

#include <chrono>
#include <vector>

using namespace tavoren;

namespace {

struct Banco : bench::BancoClonado {
    Banco()
    {
        Executar(QStringLiteral("insert into marcas values (1, 'MARCA'); insert into depp values (1, 'DEPARTAMENTO');"
                                "insert into app (appcod, appdes) values (1, 'GERAL'); insert into ce values (1, "
                                "'COMISSAO'); insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) "
                                "select g, 'PRODUTO ' || g, 1, 1, '19053100' from generate_series(1, %1) g "
                                "where g % 10 <> 0; insert into est (estempparcod, estprocod, estappcod, estcecod) "
                                "select 1, procod, 1, 1 from pro; select setval('seq_pro', %1)")
                     .arg(bench::Tamanho(100000, 1000)));
        Executar(QStringLiteral("vacuum analyze pro"));
        Executar(QStringLiteral("vacuum analyze est"));
        Executar(QStringLiteral("vacuum analyze pro_codigo_livre"));
    }
};

// Mean milliseconds of one run of the statement, which must give 50 rows.
double Medir(const QString& sql, const QVariant& parametros, int vezes)
{
    using Relogio = std::chrono::steady_clock;
    TQuery q{sql};
    const auto inicio = Relogio::now();
    for (int i = 0; i < vezes; ++i) {
        q.Open(parametros);
        if (q.RecordCount() != 50)
            throw std::runtime_error("expected 50 rows");
    }
    return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count() / vezes;
}

// Rounds of both statements in turn, the ratio taken in each round (its two measurements saw the same load of the
// shared machine) and its median reported.
void BM_CodigosLivres(benchmark::State& state)
{
    static Banco banco;
    const QString livres = TDMProduto::ListagemCodigosLivres().SQL();
    const QString bare = QStringLiteral("select procod from pro order by procod desc limit 50");
    const int kVezes = bench::Tamanho(20, 1);
    std::vector<double> lista, select50, razao;
    for (auto _ : state) {
        Medir(livres, QStringLiteral("%"), kVezes); // warm-up
        Medir(bare, QVariant(), kVezes);
        for (int rodada = 0; rodada < bench::Tamanho(15, 1); ++rodada) {
            lista.push_back(Medir(livres, QStringLiteral("%"), kVezes));
            select50.push_back(Medir(bare, QVariant(), kVezes));
            razao.push_back(lista.back() / select50.back());
        }
    }
    state.counters["ms_livres"] = bench::Mediana(lista);
    state.counters["ms_select50"] = bench::Mediana(select50);
    bench::Razao(state, "livres/select50", bench::Mediana(razao), 3);
}
BENCHMARK(BM_CodigosLivres)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
