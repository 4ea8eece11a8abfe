// The number and text routines that grids, print layouts and exports call per cell, each against what Qt or the
// standard library does in its place, in turn (counter "<routine>/<bare>": what their own rules cost over the bare
// operation). FormatFloat reads its mask on every call where QLocale formats a fixed form; TruncarDuasCasas
// truncates the decimal digits the value is written with (1.13 stays 1.13, where truncating its binary value gives
// 1.12), so its bare operation is the standard library's own decimal round trip: the value written with 15
// significant digits, cut after two decimals and read back (one multiply and trunc costs some fifteen times less
// than any such conversion, and reads 1.13 wrong); RemoverAcentos maps each character through one table where Qt
// decomposes and drops the marks.
#include "ExecucaoBench.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdlib>

using namespace tavoren;

namespace {

// Runs `rotina` and `base` a hundred times each per iteration, in turn, so that both see the same load; the ratio
// `contador` is held at most `alvo`.
template <class Rotina, class Base>
void EmTurno(benchmark::State& state, const char* contador, double alvo, Rotina rotina, Base base)
{
    using Relogio = std::chrono::steady_clock;
    Relogio::duration r{}, b{};
    for (auto _ : state) {
        const auto t0 = Relogio::now();
        for (int i = 0; i < 100; ++i)
            rotina();
        const auto t1 = Relogio::now();
        for (int i = 0; i < 100; ++i)
            base();
        const auto t2 = Relogio::now();
        r += t1 - t0;
        b += t2 - t1;
    }
    bench::Razao(state, contador, double(r.count()) / double(b.count()), alvo);
}

void BM_FormatFloatMoeda(benchmark::State& state)
{
    const QString mascara = QStringLiteral("#,##0.00");
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    // The two write the same text, or the comparison says nothing.
    if (FormatFloat(mascara, 1234567.891) != brasil.toString(1234567.891, 'f', 2))
        std::abort();
    double v = 1234567.891, w = v;
    EmTurno(
        state, "FormatFloat/QLocale", 3,
        [&] {
            benchmark::DoNotOptimize(FormatFloat(mascara, v));
            v += 0.01;
        },
        [&] {
            benchmark::DoNotOptimize(brasil.toString(w, 'f', 2));
            w += 0.01;
        });
}
BENCHMARK(BM_FormatFloatMoeda);

void BM_TruncarDuasCasas(benchmark::State& state)
{
    double v = 1.13, w = v;
    EmTurno(
        state, "TruncarDuasCasas/to_chars", 3,
        [&] {
            benchmark::DoNotOptimize(TruncarDuasCasas(v));
            v += 0.001;
        },
        [&] {
            char texto[40];
            char* fim = std::to_chars(texto, texto + sizeof texto, w, std::chars_format::general, 15).ptr;
            if (char* ponto = std::find(texto, fim, '.'); fim - ponto > 3)
                fim = ponto + 3;
            double d = 0;
            std::from_chars(texto, fim, d);
            benchmark::DoNotOptimize(d);
            w += 0.001;
        });
}
BENCHMARK(BM_TruncarDuasCasas);

void BM_RemoverAcentos(benchmark::State& state)
{
    const QString texto = QStringLiteral("AVENIDA JOÃO PESSOA, Nº 1500 - SÃO JOSÉ DOS CAMPOS - 50% À VISTA");
    EmTurno(
        state, "RemoverAcentos/normalized", 1,
        [&] { benchmark::DoNotOptimize(RemoverAcentos(texto, true, false)); },
        [&] {
            QString plano = texto.normalized(QString::NormalizationForm_D);
            plano.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
            benchmark::DoNotOptimize(plano);
        });
}
BENCHMARK(BM_RemoverAcentos);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::Executar(argc, argv); }
