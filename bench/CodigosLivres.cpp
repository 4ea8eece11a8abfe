// The free product codes the register offers for a typed code, with 100,000 products registered (one code in ten
// free, as deletions leave them): the list of 50 against a bare select of 50 codes from the product table.
// "livres/select50" is the ratio of the two mean times; it stays small because the list walks down from the
// sequence's last value and stops at 50 free codes instead of reading every code. Run by hand, it starts a private
// cluster of its own.
#include "BancoBench.h"
#include "products/record/UnDMProduto.h"

#include <chrono>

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
                                "select 1, procod, 1, 1 from pro; select setval('seq_pro', %1); analyze pro; "
                                "analyze est")
                     .arg(bench::Tamanho(100000, 1000)));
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

void BM_CodigosLivres(benchmark::State& state)
{
    static Banco banco;
    const QString livres = TDMProduto::ListagemCodigosLivres().SQL();
    const QString bare = QStringLiteral("select procod from pro order by procod desc limit 50");
    const int kVezes = bench::Tamanho(200, 1);
    double lista = 0, select50 = 0;
    for (auto _ : state) {
        Medir(livres, QStringLiteral("%"), bench::Tamanho(20, 1)); // warm-up
        Medir(bare, QVariant(), bench::Tamanho(20, 1));
        lista = Medir(livres, QStringLiteral("%"), kVezes);
        select50 = Medir(bare, QVariant(), kVezes);
    }
    state.counters["ms_livres"] = lista;
    state.counters["ms_select50"] = select50;
    state.counters["livres/select50"] = lista / select50;
}
BENCHMARK(BM_CodigosLivres)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
