// The client list of the register's "Relação" over 100,000 clients, every filter at its default, against the bare
// statement that reads the same clients and their parties. The list computes each client's available limit and
// main collection type inside its one statement; the ratio of the two times is what to watch.
// Run by hand, it starts a private cluster of its own.
#include "BancoBench.h"
#include "ClienteConsultas.h"
#include "Sessao.h"

using namespace tavoren;

namespace {

struct Banco : bench::BancoClonado {
    Banco()
    {
        TQuery carga(QStringLiteral(
            "insert into tc (tccod, tcdes, tctdoc) values (1, 'BOLETO', 'BL') on conflict do nothing;"
            "insert into par (parcod, pardes, parfan, parsit) "
            "select g, 'CLIENTE ' || g, 'FANTASIA ' || g, 'A' from generate_series(1000, 100999) g;"
            "insert into cli (cliparcod, clibloq, clilim) select g, 'N', g % 1000 from generate_series(1000, 100999) g;"
            "insert into clitc (clitccliparcod, clitctccod, clitcseq) select g, 1, 1 from generate_series(1000, 100999) g;"
            "analyze par; analyze cli; analyze clitc"));
        carga.ExecSQL();
        Sessao().Empresa = 1;
    }
};

Banco& banco()
{
    static Banco b;
    return b;
}

void Abrir(benchmark::State& state, const QString& sql, const QVariantList& parametros)
{
    banco();
    TQuery q(sql);
    int linhas = 0;
    for (auto _ : state) {
        q.Open(parametros);
        linhas = q.RecordCount();
        benchmark::DoNotOptimize(q.Fields(1).AsString());
    }
    state.counters["linhas"] = linhas;
}

void BM_ListaClientes(benchmark::State& state)
{
    TFiltroListaClientes f;
    f.Empresa = 1;
    QVariantList p;
    const QString sql = SQLListaClientes(f, p);
    Abrir(state, sql, p);
}

void BM_SQLSimples(benchmark::State& state)
{
    Abrir(state, QStringLiteral("select cliparcod, pardes, parfan, clilim from cli join par on parcod = cliparcod "
                                "where clibloq = 'N' order by pardes"),
          {});
}

BENCHMARK(BM_ListaClientes)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_SQLSimples)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
