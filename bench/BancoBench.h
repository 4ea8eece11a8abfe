#pragma once
// What the benchmarks that talk to the server share: a database cloned from the test template with dbkuo connected
// to it (dropped when the run ends), and a main that gives them a QCoreApplication. Run by hand, the cluster is a
// private one of the run's own.
#include "ExecucaoBench.h"
#include "framework/data/DataSet.h"
#include "platform/PgConnection.h"
#include "tests/support/DatabaseTest.h"
#include "tests/support/TestCluster.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <chrono>
#include <ctime>
#include <initializer_list>

#include <iostream>

namespace tavoren::bench {

// Mean milliseconds of one transaction on dbkuo doing `trabalho`, rolled back so every round starts alike.
template <class F> double MedirTransacao(int vezes, F trabalho)
{
    const auto inicio = Relogio::now();
    for (int i = 0; i < vezes; ++i) {
        dbkuo().StartTransaction();
        trabalho();
        dbkuo().Rollback();
    }
    return Ms(inicio) / vezes;
}

// A saving routine (`gravar`) against its bare statements (`inserir`), one transaction each, warmed first; counters:
// each side's mean milliseconds and "gravar/inserir", held at most `alvo`.
template <class I, class G> void MedirGravarContraInserir(benchmark::State& state, double alvo, I inserir, G gravar)
{
    double bruto = 0, gravacao = 0;
    for (auto _ : state) {
        const int aquecimento = Tamanho(5, 1), vezes = Tamanho(30, 1);
        MedirTransacao(aquecimento, inserir);
        MedirTransacao(aquecimento, gravar);
        bruto = MedirTransacao(vezes, inserir);
        gravacao = MedirTransacao(vezes, gravar);
    }
    state.counters["ms_inserir"] = bruto;
    state.counters["ms_gravar"] = gravacao;
    Razao(state, "gravar/inserir", gravacao / bruto, alvo);
}

// A screen's list (`listar`, which returns the rows it shows) against a bare statement of the same rows (`simples`,
// open with `valores`: the rows' own table, no join the screen needs), in turn, in one run, so that a bad plan of the
// screen's statement shows; each round must read `esperadas` rows on both sides. Counters: "notas" (the
// rows) and "lista/sql", held at most `alvo`.
template <class L>
void MedirListaContraSQL(benchmark::State& state, double alvo, L listar, TQuery& simples, const QVariant& valores,
                         int esperadas)
{
    Relogio::duration tempoLista{}, tempoSimples{};
    for (auto _ : state) {
        const auto t0 = Relogio::now();
        const int linhas = listar();
        const auto t1 = Relogio::now();
        simples.Close();
        simples.Open(valores);
        benchmark::DoNotOptimize(simples.Fields(0).AsString());
        const auto t2 = Relogio::now();
        if (linhas != simples.RecordCount() || simples.RecordCount() != esperadas) {
            state.SkipWithError("the screen and the bare statement read other rows");
            break;
        }
        tempoLista += t1 - t0;
        tempoSimples += t2 - t1;
    }
    state.counters["notas"] = esperadas;
    Razao(state, "lista/sql", double(tempoLista.count()) / double(tempoSimples.count()), alvo);
}

// Milliseconds to open `sql` with its values and read every row; the row count into `linhas` when asked.
inline double MedirConsulta(const QString& sql, const QVariant& parametros, int* linhas = nullptr)
{
    const auto inicio = Relogio::now();
    TQuery q(sql);
    q.Open(parametros);
    const int n = q.RecordCount();
    if (linhas)
        *linhas = n;
    benchmark::DoNotOptimize(n);
    return Ms(inicio);
}

class BancoClonado {
public:
    BancoClonado()
        : m_nome(test::cloneTemplate(test::TestCluster::instance()))
    {
        dbkuo().Open(Parametros());
    }
    ~BancoClonado()
    {
        dbkuo().Close();
        test::dropDatabase(test::TestCluster::instance(), m_nome);
    }
    BancoClonado(const BancoClonado&) = delete;
    BancoClonado& operator=(const BancoClonado&) = delete;

    // Runs statements without parameters (several separated by ';') on dbkuo.
    static void Executar(const QString& sql)
    {
        TQuery q{sql};
        q.ExecSQL();
    }

    // Prints the server's plan of a statement (its values bound) to stderr.
    static void MostrarPlano(const QString& sql, const QVariant& parametros = QVariant())
    {
        TQuery plano{QStringLiteral("explain ") + sql};
        plano.SetParams(parametros);
        plano.Open();
        std::cerr << sql.toStdString() << "\n";
        for (plano.First(); !plano.Eof(); plano.Next())
            std::cerr << "  " << plano.Fields(0).AsString().toStdString() << "\n";
    }

    // The filled `tabelas` (names the bench writes, never outside input) vacuumed and analysed and every dirty page
    // written out, as autovacuum and the checkpointer would leave them a while after a fill: ended here, before a
    // side is timed, neither the vacuum of a fresh table, the hint bits of its first reading nor a checkpoint of the
    // fill's WAL lands inside one side's timing, and both sides start from the same state.
    void Assentar(std::initializer_list<const char*> tabelas) const
    {
        for (const char* tabela : tabelas)
            Executar(QStringLiteral("vacuum analyze ") + QLatin1String(tabela));
        pg::Connection super; // a checkpoint is the superuser's
        super.open(test::TestCluster::instance().superuser(m_nome));
        super.exec("checkpoint");
    }

    // dbkuo on this clone again, its server session a new one: the sides of a ratio kept on two clones, measured in
    // turn.
    void Conectar() const { dbkuo().Open(Parametros()); }

    // The program's role on the cloned database, for further connections.
    pg::ConnectionParams Parametros() const { return test::TestCluster::instance().appRole(m_nome); }

private:
    QString m_nome;
};

inline int ExecutarBenchmarks(int argc, char** argv)
{
    // The installation's time zone, as the test cluster's: "today" is one day on both sides around midnight UTC.
    qputenv("TZ", "America/Sao_Paulo");
    tzset();
    QCoreApplication app(argc, argv);
    return Executar(argc, argv);
}

} // namespace tavoren::bench
