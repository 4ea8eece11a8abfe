// XML generator: a document's worth of fields (text that needs escaping, decimals, integers, dates).
#include "dfe/DFeUtil.h"
#include "dfe/Gerador.h"

#include <QDateTime>
#include <benchmark/benchmark.h>

using namespace tavoren::dfe;

// Every group opened here is closed by a call with a slash and the bare name, without the
// attributes given on opening; a new group needs the same pairing.
static void BM_GeradorItens(benchmark::State& state)
{
    const QDateTime dt(QDate(2024, 3, 5), QTime(10, 20, 30));
    for (auto _ : state) {
        // A new generator for each iteration, so the text of one document does not pile up on the
        // one before.
        TGerador g;
        g.GerarGrupo(QStringLiteral("infNFe versao=\"4.00\""));
        for (int i = 1; i <= state.range(0); ++i) {
            g.GerarGrupo(QStringLiteral("det nItem=\"%1\"").arg(i), QStringLiteral("H01"));
            g.GerarCampo(fcTexto, QStringLiteral("I02"), QStringLiteral("cProd"), 1, 60, 1, QString::number(i));
            // Accents, an ampersand, angle brackets, quotes and a double space in one value make
            // the generator do its text treatment on every item.
            g.GerarCampo(fcTexto, QStringLiteral("I04"), QStringLiteral("xProd"), 1, 120, 1,
                         QStringLiteral("Café & Açúcar  <especial> \"500g\""));
            g.GerarCampo(fcDigitos, QStringLiteral("I08"), QStringLiteral("CFOP"), 4, 4, 1, QStringLiteral("5102"));
            g.GerarCampo(fcDec4, QStringLiteral("I10"), QStringLiteral("qCom"), 1, 15, 1, 3.5);
            g.GerarCampo(fcDec10, QStringLiteral("I10a"), QStringLiteral("vUnCom"), 1, 21, 1, 12.3456789);
            g.GerarCampo(fcDec2, QStringLiteral("I11"), QStringLiteral("vProd"), 1, 15, 1, 43.21);
            g.GerarCampo(fcInteiro, QStringLiteral("N11"), QStringLiteral("orig"), 1, 1, 1, 0);
            g.GerarCampo(fcDataHora, QStringLiteral("X"), QStringLiteral("dh"), 19, 19, 0, dt);
            g.GerarGrupo(QStringLiteral("/det"));
        }
        g.GerarGrupo(QStringLiteral("/infNFe"));
        benchmark::DoNotOptimize(g.ArquivoFormatoXML);
    }
    // Counts det groups, not documents: with the argument 100, ten iterations report 1,000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_GeradorItens)->Arg(100);

static void BM_ValidarChave(benchmark::State& state)
{
    // Built outside the loop, so the time is that of the validation alone.
    const QString chave = QStringLiteral("35080599999090910270550010000000015180051273");
    for (auto _ : state)
        benchmark::DoNotOptimize(ValidarChaveAcessoDFe(chave));
}
BENCHMARK(BM_ValidarChave);

BENCHMARK_MAIN();
