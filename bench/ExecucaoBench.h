#pragma once
// How every benchmark runs. By hand each measures at its full size. Under the test command (TAVOREN_BENCH_MINIMO set,
// bench/CMakeLists.txt) each runs once at its smallest size: it must get to its end without an error, and no figure
// it reports is asserted, so that a bench that breaks fails the run while the measuring stays outside it.
#include "platform/MemoriaProcesso.h"
#include "tests/support/PastasUsuarioTeste.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <QtGlobal>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

namespace tavoren::bench {

inline bool Minimo()
{
    static const bool minimo = qEnvironmentVariableIsSet("TAVOREN_BENCH_MINIMO");
    return minimo;
}

// `medida` when measuring, `minimo` under the test command (a count of rows, rounds, iterations or seconds).
template <class T> T Tamanho(T medida, T minimo) { return Minimo() ? minimo : medida; }

using Relogio = std::chrono::steady_clock;

// Milliseconds since `desde`.
inline double Ms(Relogio::time_point desde)
{
    return std::chrono::duration<double, std::milli>(Relogio::now() - desde).count();
}

// The calling thread's processor time in milliseconds: what a workstation spends on its own, apart from its waits
// for the server and for a processor on a shared machine.
inline double CpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The median of a run's figures (the upper one of an even count), 0 for none.
inline double Mediana(std::vector<double> v)
{
    if (v.empty())
        return 0.0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// A ratio's aim, stated in the bench's own source beside the counter it holds: the figure of `contador` is held
// at most `maximo`. It is reported as a counter of its own, "<=" followed by the counter's name, which the bench
// table (scripts/bench-table) reads against the figure; under the test command no figure is compared.
inline void Alvo(benchmark::State& state, const std::string& contador, double maximo)
{
    state.counters["<=" + contador] = maximo;
}

// A ratio counter and its aim together.
inline void Razao(benchmark::State& state, const std::string& contador, double valor, double maximo)
{
    state.counters[contador] = valor;
    Alvo(state, contador, maximo);
}

// The report the command line asks for (--benchmark_format: console, json or csv), remembering whether a
// benchmark reported an error (SkipWithError).
class RelatorioBench : public benchmark::BenchmarkReporter {
public:
    RelatorioBench() : m_exibicao(benchmark::CreateDefaultDisplayReporter()) {}
    bool ReportContext(const Context& contexto) override
    {
        m_exibicao->SetOutputStream(&GetOutputStream());
        m_exibicao->SetErrorStream(&GetErrorStream());
        return m_exibicao->ReportContext(contexto);
    }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (r.error_occurred)
                falhou = true;
        m_exibicao->ReportRuns(runs);
    }
    void Finalize() override { m_exibicao->Finalize(); }
    bool falhou = false;

private:
    benchmark::BenchmarkReporter* m_exibicao; // the library's own, kept by it for the run
};

// Settings, data and desktop folders of the run's own: benchmarks run beside each other and beside other build
// folders' (the user's own settings would carry one run's printer port into another). Once per run.
inline void PastasProprias()
{
    static QTemporaryDir pastas;
    static bool feito = false;
    if (!feito)
        test::RedirecionarPastasUsuario(pastas.path());
    feito = true;
}

// Runs the benchmarks the command line selects; 1 when one of them reported an error or none ran. Under the test
// command a benchmark without a count of its own runs one iteration. The memory is kept as the program keeps it.
inline int Executar(int argc, char** argv)
{
    ReterMemoriaLiberada();
    PastasProprias();
    std::vector<char*> args(argv, argv + argc);
    std::string umaVez = "--benchmark_min_time=0.000001";
    if (Minimo())
        args.insert(args.begin() + 1, umaVez.data());
    int n = int(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&n, args.data());
    if (benchmark::ReportUnrecognizedArguments(n, args.data()))
        return 1;
    RelatorioBench relatorio;
    const size_t executados = benchmark::RunSpecifiedBenchmarks(&relatorio);
    benchmark::Shutdown();
    return relatorio.falhou || executados == 0 ? 1 : 0;
}

} // namespace tavoren::bench
