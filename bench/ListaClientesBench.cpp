// The client list of the register's "Relação" over 100,000 clients, every filter at its default, against the bare
// statement that reads the same clients and their parties, in turn (counter "lista/sql"). The list computes each
// client's available limit and main collection type inside its one statement; the ratio is what to watch.
// Run by hand, it starts a private cluster of its own.
#include "BancoBench.h"
#include "framework/data/Sessao.h"
#include "registers/clients/ClienteConsultas.h"

#include <chrono>

using namespace tavoren;

namespace {

struct Banco : bench::BancoClonado {
    Banco()
    {
        const int ultimo = 999 + bench::Tamanho(100000, 1000);
        TQuery carga(QStringLiteral(
            "insert into tc (tccod, tcdes, tctdoc) values (1, 'BOLETO', 'BL') on conflict do nothing;"
            "insert into par (parcod, pardes, parfan, parsit) "
            "select g, 'CLIENTE ' || g, 'FANTASIA ' || g, 'A' from generate_series(1000, 100999) g;"
            "insert into cli (cliparcod, clibloq, clilim) select g, 'N', g % 1000 from generate_series(1000, 100999) g;"
            "insert into clitc (clitccliparcod, clitctccod, clitcseq) select g, 1, 1 from generate_series(1000, 100999) g;"
            "analyze par; analyze cli; analyze clitc").replace(QStringLiteral("100999"), QString::number(ultimo)));
        carga.ExecSQL();
        Sessao().Empresa = 1;
    }
};

Banco& banco()
{
    static Banco b;
    return b;
}

// The list and the bare statement in turn, so that both see the same load: "lista/sql" is the ratio to watch.
void BM_ListaClientes(benchmark::State& state)
{
    banco();
    TFiltroListaClientes f;
    f.Empresa = 1;
    QVariantList p;
    TQuery lista(SQLListaClientes(f, p));
    TQuery simples(QStringLiteral("select cliparcod, pardes, parfan, clilim from cli join par on parcod = cliparcod "
                                  "where clibloq = 'N' order by pardes"));
    using Relogio = std::chrono::steady_clock;
    Relogio::duration tempoLista{}, tempoSimples{};
    int linhas = 0;
    for (auto _ : state) {
        const auto t0 = Relogio::now();
        lista.Close();
        lista.Open(p);
        linhas = lista.RecordCount();
        benchmark::DoNotOptimize(lista.Fields(1).AsString());
        const auto t1 = Relogio::now();
        simples.Close();
        simples.Open();
        benchmark::DoNotOptimize(simples.Fields(1).AsString());
        const auto t2 = Relogio::now();
        if (simples.RecordCount() != linhas) {
            state.SkipWithError("the list and the bare statement read other clients");
            return;
        }
        tempoLista += t1 - t0;
        tempoSimples += t2 - t1;
    }
    state.counters["linhas"] = linhas;
    bench::Razao(state, "lista/sql", double(tempoLista.count()) / double(tempoSimples.count()), 3);
}
BENCHMARK(BM_ListaClientes)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(bench::Tamanho(2.0, 0.000001));

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
