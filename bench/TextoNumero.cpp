// Speed of the text and number routines that grids and print layouts call per cell and per line.
#include "EventosTexto.h"
#include "FormatoNumero.h"

#include <benchmark/benchmark.h>

using namespace tavoren;

static void BM_FormatFloatMoeda(benchmark::State& state)
{
    const QString mascara = QStringLiteral("#,##0.00");
    double v = 1234567.891;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatFloat(mascara, v));
        v += 0.01;
    }
}
BENCHMARK(BM_FormatFloatMoeda);

static void BM_TruncarDuasCasas(benchmark::State& state)
{
    double v = 1.13;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TruncarDuasCasas(v));
        v += 0.001;
    }
}
BENCHMARK(BM_TruncarDuasCasas);

static void BM_AlinharTexto(benchmark::State& state)
{
    const QString texto = QStringLiteral("PRODUTO DE TESTE");
    for (auto _ : state)
        benchmark::DoNotOptimize(AlinharTexto(texto, 42, u'e', true));
}
BENCHMARK(BM_AlinharTexto);

static void BM_QuebrarTextoLinhas(benchmark::State& state)
{
    QString texto;
    for (int i = 0; i < 40; ++i)
        texto += QStringLiteral("Mercadoria entregue conforme pedido, sem avarias.\r\n");
    for (auto _ : state)
        benchmark::DoNotOptimize(QuebrarTextoLinhas(texto, 131, true, true));
}
BENCHMARK(BM_QuebrarTextoLinhas);

static void BM_RemoverAcentos(benchmark::State& state)
{
    const QString texto = QStringLiteral("AVENIDA JOÃO PESSOA, Nº 1500 - SÃO JOSÉ DOS CAMPOS - 50% À VISTA");
    for (auto _ : state)
        benchmark::DoNotOptimize(RemoverAcentos(texto, true, false));
}
BENCHMARK(BM_RemoverAcentos);

BENCHMARK_MAIN();
