// The day at the distributor on a shared server (tests/scenario/dia: a PostgreSQL server on TCP loopback with
// password authentication, the workstations reaching it by the data source of their odbc.ini), each day on a server
// of its own, 10 orders per workstation:
// - with 3, 8 and 16 sales workstations typing at once: "ms_pedido_N" is a workstation's time per order (from
//   "Novo" to the save); "custo16/custo3" their ratio, at most 2;
// - with 8 workstations, a second round typed by six of them while the other two invoice the loads, and the same
//   round typed after the invoicing: "durante/sem_faturamento" the ratio of their times per order, at most 1.5.
// Every day must reconcile (books, numbers, deadlocks 0), or the benchmark fails. With TAVOREN_BENCH_ESPERAS set, each
// day's server logs the lock waits past 5 ms and the run prints them by lock and statement (count, milliseconds
// waited), what the typing waits on. With TAVOREN_BENCH_REGISTRO naming a folder, each day's server logs every
// statement with its duration and session and its log is copied there (where a run's time goes).
#include "TelasBench.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "tests/scenario/dia/DiaDistribuidora.h"
#include "tests/scenario/dia/ServidorCompartilhado.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QStringList>

#include <iostream>

using namespace tavoren;
using namespace tavoren::cenario;

namespace {

constexpr int kPedidos = 10;

// The lock waits of a day's server by lock and statement: each wait past the threshold ends in the log with
// "acquired ... after N ms", its statement a few lines below.
void MostrarEsperas(const TServidorCompartilhado& servidor, int estacoes)
{
    const QStringList linhas = servidor.Log(QStringLiteral(" acquired ")).split(u'\n');
    QMap<QString, QPair<int, double>> esperas;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const qsizetype a = linhas[i].indexOf(QStringLiteral(" acquired "));
        if (a < 0)
            continue;
        QString comando;
        for (qsizetype j = i + 1; j < linhas.size() && j < i + 6 && comando.isEmpty(); ++j)
            if (linhas[j].contains(QStringLiteral("STATEMENT:")))
                comando = linhas[j].section(QStringLiteral("STATEMENT:"), 1).trimmed().left(100);
        const QString trava = linhas[i].mid(a + 10).section(QStringLiteral(" on "), 0, 0);
        auto& e = esperas[trava + QStringLiteral(" | ") + comando];
        ++e.first;
        e.second += linhas[i].section(QStringLiteral(" after "), 1).section(u' ', 0, 0).toDouble();
    }
    std::cerr << "Esperas por travas, " << estacoes << " estações:\n";
    for (auto it = esperas.cbegin(); it != esperas.cend(); ++it)
        std::cerr << "  " << it.value().first << " x " << qRound(it.value().second) << " ms  "
                  << it.key().toStdString() << "\n";
}

// The day on a new shared server; false when it did not reconcile.
bool Dia(int estacoes, TOpcoesDia::TSegundaRodada segunda, double& primeira, double& segundaMs)
{
    TServidorCompartilhado servidor;
    const bool esperas = qEnvironmentVariableIsSet("TAVOREN_BENCH_ESPERAS");
    const QString registro = qEnvironmentVariable("TAVOREN_BENCH_REGISTRO");
    if (esperas || !registro.isEmpty()) {
        pg::Connection adm;
        adm.open(servidor.Administrador());
        if (esperas) {
            adm.exec("alter system set log_lock_waits = on");
            adm.exec("alter system set deadlock_timeout = '5ms'");
        }
        if (!registro.isEmpty()) {
            adm.exec("alter system set log_min_duration_statement = 0");
            adm.exec("alter system set log_line_prefix = '%m [%p] %x '");
        }
        adm.exec("select pg_reload_conf()");
    }
    dbkuo().Open(servidor.Parametros());
    TControleTransacao::DefinirDatabase(&dbkuo());
    Sessao().Empresa = 1;
    Sessao().Usuario = 2;
    Sessao().Login = QStringLiteral("tavoren");
    TOpcoesDia o;
    o.estacoes = estacoes;
    o.home = servidor.Home();
    o.segundaRodada = segunda;
    TDiaDistribuidora dia(servidor.Parametros(), kPedidos, o);
    dia.Executar();
    std::cerr << dia.Relatorio().toStdString() << "\n";
    const bool ok = dia.Falhas().isEmpty();
    if (!ok)
        std::cerr << dia.Falhas().join(u'\n').toStdString() << "\n";
    primeira = dia.MsPorPedido(false);
    segundaMs = dia.MsPorPedido(true);
    TControleTransacao::DefinirDatabase(nullptr);
    dbkuo().Close();
    if (esperas)
        MostrarEsperas(servidor, estacoes);
    if (!registro.isEmpty()) {
        const QString destino = QDir(registro).filePath(
            QStringLiteral("dia_%1_%2.log").arg(estacoes).arg(static_cast<int>(segunda)));
        QFile::remove(destino);
        QFile::copy(servidor.ArquivoLog(), destino);
    }
    return ok;
}

void BM_ServidorCompartilhado(benchmark::State& state)
{
    using TSegunda = TOpcoesDia::TSegundaRodada;
    double tres = 0, oito = 0, dezesseis = 0, durante = 0, sem = 0, ignorado = 0;
    bool ok = true;
    for (auto _ : state) {
        // Under the test command only the smallest day and the day typed during the invoicing.
        ok = Dia(3, TSegunda::Nenhuma, tres, ignorado) && ok;
        dezesseis = tres;
        if (!bench::Minimo())
            ok = Dia(16, TSegunda::Nenhuma, dezesseis, ignorado) && ok;
        ok = Dia(8, TSegunda::DuranteFaturamento, oito, durante) && ok;
        sem = durante;
        if (!bench::Minimo())
            ok = Dia(8, TSegunda::DepoisFaturamento, ignorado, sem) && ok;
    }
    if (!ok || tres <= 0 || sem <= 0) {
        state.SkipWithError("a day did not reconcile");
        return;
    }
    state.counters["ms_pedido_3"] = tres;
    state.counters["ms_pedido_8"] = oito;
    state.counters["ms_pedido_16"] = dezesseis;
    bench::Razao(state, "custo16/custo3", dezesseis / tres, 2);
    state.counters["ms_pedido_durante_faturamento"] = durante;
    state.counters["ms_pedido_sem_faturamento"] = sem;
    bench::Razao(state, "durante/sem_faturamento", durante / sem, 1.5);
}
BENCHMARK(BM_ServidorCompartilhado)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarksTelas(argc, argv); }
