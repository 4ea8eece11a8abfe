// A search list over 100,000 parties: the listing SELECT as the search window rewrites it for the name column,
// opened with a typed pattern and a limit of 200 rows, as each key typed in the list does, against the same
// statement sent bare through libpq on the same connection, in turn (counter "lista/libpq": what the dataset adds
// to the server's answer). Before measuring, the plan of each search is printed and must use an index (EXPLAIN); a
// plan without one fails the benchmark. Run by hand, it starts a private cluster of its own.
#include "BancoBench.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/FormL.h"

#include <chrono>
#include <iostream>

using namespace tavoren;

namespace {

// The cloned database loaded with the parties.
struct Banco : bench::BancoClonado {
    Banco()
    {
        TQuery carga(QStringLiteral(
            "insert into par (parcod, pardes, parfan) "
            "select g, 'CLIENTE ' || (array['ANA','BRUNO','CARLA','DIEGO','ELISA','FABIO','GISELE','HUGO'])[g % 8 + 1] "
            "|| ' ' || (array['SILVA','SOUZA','OLIVEIRA','PEREIRA','LIMA','COSTA','ALVES','ROCHA','DIAS','MELO'])[g % 10 + 1] "
            "|| ' ' || g, 'FANTASIA ' || g from generate_series(1000, 100999) g"));
        carga.ExecSQL();
        TQuery analise(QStringLiteral("analyze par"));
        analise.ExecSQL();
    }
};

Banco& banco()
{
    static Banco b;
    return b;
}

// The listing of a party register, as the search window leaves it after the user moved to the name column.
QString SQLBusca()
{
    return ReescreverSQLBusca(AjustarLimiteSQL(QStringLiteral("select parcod, pardes, parfan from par "
                                                              "where pardes like :0 order by parcod"),
                                               true, 200),
                              QStringLiteral("pardes"), TOrdemBusca::obManter);
}

// Prints the plan and tells whether it reads an index.
bool PlanoUsaIndice(const QString& padrao)
{
    TQuery plano(QStringLiteral("explain ") + SQLBusca());
    plano.Open(padrao);
    QString texto;
    for (plano.First(); !plano.Eof(); plano.Next())
        texto += plano.Fields(0).AsString() + QLatin1Char('\n');
    static QStringList mostrados; // the benchmark body runs several times: one print per pattern
    if (!mostrados.contains(padrao)) {
        mostrados << padrao;
        std::cerr << "plan for " << padrao.toStdString() << ":\n" << texto.toStdString();
    }
    return texto.contains(QLatin1String("Index"));
}

void Buscar(benchmark::State& state, const QString& digitado)
{
    banco();
    const QString padrao = MontarPadraoBusca(digitado, true);
    if (!PlanoUsaIndice(padrao)) {
        state.SkipWithError("the search plan reads no index");
        return;
    }
    TQuery q(SQLBusca());
    // The statement as it reaches the server: its one marker as libpq numbers it.
    const QByteArray sql = SQLBusca().replace(QStringLiteral(":0"), QStringLiteral("$1")).toUtf8();
    const std::vector<pg::Param> valor{padrao.toUtf8()};
    using Relogio = std::chrono::steady_clock;
    Relogio::duration lista{}, bare{};
    int linhas = 0;
    for (auto _ : state) {
        const auto t0 = Relogio::now();
        q.Close();
        q.Params(0).Value = padrao;
        q.Open();
        linhas = q.RecordCount();
        benchmark::DoNotOptimize(q.Fields(1).AsString());
        const auto t1 = Relogio::now();
        const pg::Result r = dbkuo().Connection().execParams(sql, valor);
        benchmark::DoNotOptimize(r.rawValue(0, 1));
        const auto t2 = Relogio::now();
        if (r.rows() != linhas) {
            state.SkipWithError("the bare statement read other rows");
            return;
        }
        lista += t1 - t0;
        bare += t2 - t1;
    }
    state.counters["linhas"] = linhas;
    bench::Razao(state, "lista/libpq", double(lista.count()) / double(bare.count()), 1.5);
}

// Many parties match: the list fills its 200 rows.
void BM_BuscaAmpla(benchmark::State& state) { Buscar(state, QStringLiteral("SOUZA")); }
// Few parties match.
void BM_BuscaEstreita(benchmark::State& state) { Buscar(state, QStringLiteral("CARLA OLIVEIRA 4242")); }

BENCHMARK(BM_BuscaAmpla)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(bench::Tamanho(1.0, 0.000001));
BENCHMARK(BM_BuscaEstreita)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(bench::Tamanho(1.0, 0.000001));

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
