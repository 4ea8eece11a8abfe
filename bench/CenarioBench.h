#pragma once
// The scenario benches' measure (the week's, the month's): the scenario at volume 1, a middle volume and a larger one,
// each on a database of its own, with the morning's registers left out (typed whatever the volume, timed on their own
// as "s_manha"). The growth is the marginal cost of a document: what the documents added from the middle volume to
// the larger one cost each, over what those added from volume 1 to the middle one cost each
// ("marginal<larger>/marginal<middle>"), so that the fixed start of a scenario, paid once at any volume, weighs on
// neither side. A scenario whose first step adds few documents against its run's spread takes a middle volume further
// from 1, and runs each volume more than once, keeping its fastest run (the one the shared machine slowed least).
// Beside it, "documento<larger>/documento1": the cost per document at the larger volume over that at volume 1, the
// whole run's figures on both sides (the growth a user sees between a small and a large installation). The test
// command runs volume 1 only, once.
#include "BancoBench.h"
#include "ExecucaoBench.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <iostream>
#include <string>

namespace tavoren::bench {

// One scenario of class `Cenario` at `volume`: the milliseconds of `executar(cenario)`, the morning left out, or a
// negative value when its books did not reconcile; its documents (`documentos(cenario)`) into `documentos`. Its artefacts, if
// it keeps any, go to a folder that is not kept.
template <class Cenario, class Executar, class Documentos>
double CustoCenario(int volume, double& manha, int& documentos, Executar executar, Documentos contar)
{
    BancoClonado banco;
    TControleTransacao::DefinirDatabase(&dbkuo());
    Sessao().Empresa = 1;
    Sessao().Usuario = 2;
    Sessao().Login = QStringLiteral("tavoren");
    QTemporaryDir artefatos;
    const bool proprios = !qEnvironmentVariableIsSet("TAVOREN_ARTEFATOS");
    if (proprios)
        qputenv("TAVOREN_ARTEFATOS", QFile::encodeName(artefatos.path()));
    double ms = -1;
    {
        Cenario cenario(banco.Parametros(), volume);
        const auto inicio = std::chrono::steady_clock::now();
        executar(cenario);
        manha = double(cenario.Duracao(QStringLiteral("manhã")));
        ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count() - manha;
        std::cerr << cenario.Relatorio().toStdString() << "\n";
        documentos = contar(cenario);
        if (!cenario.Falhas().isEmpty()) {
            std::cerr << cenario.Falhas().join(u'\n').toStdString() << "\n";
            ms = -1;
        }
    }
    if (proprios)
        qunsetenv("TAVOREN_ARTEFATOS");
    TControleTransacao::DefinirDatabase(nullptr);
    return ms;
}

// The three sizes and their counters; `custo(volume, manha, documentos)` is one size's CustoCenario, run `rodadas`
// times at each volume (the fastest kept).
template <class Custo>
void MedirCenario(benchmark::State& state, int meio, int maior, const char* oque, double alvo, int rodadas, Custo custo)
{
    double um = 0, medio = 0, grande = 0, manha = 0;
    int docsUm = 0, docsMedio = 0, docsGrande = 0;
    // The fastest of the volume's runs, or a negative value when one did not reconcile.
    const auto melhor = [&](int volume, int& documentos) {
        double r = -1;
        for (int i = 0; i < (Minimo() ? 1 : rodadas); ++i) {
            int docs = 0;
            const double ms = custo(volume, manha, docs);
            if (ms <= 0)
                return -1.0;
            if (r < 0 || ms < r) {
                r = ms;
                documentos = docs;
            }
        }
        return r;
    };
    for (auto _ : state) {
        um = melhor(1, docsUm);
        if (!Minimo()) {
            medio = um > 0 ? melhor(meio, docsMedio) : -1;
            grande = medio > 0 ? melhor(maior, docsGrande) : -1;
        }
    }
    if (um <= 0 || (!Minimo() && (medio <= 0 || grande <= 0))) {
        state.SkipWithError((std::string(oque) + " did not reconcile").c_str());
        return;
    }
    const std::string m = std::to_string(meio), n = std::to_string(maior);
    state.counters["documentos_1"] = docsUm;
    state.counters["ms_por_documento_1"] = um / qMax(docsUm, 1);
    state.counters["s_manha"] = manha / 1000;
    if (Minimo()) {
        Razao(state, "marginal" + n + "/marginal" + m, 1, alvo);
        Razao(state, "documento" + n + "/documento1", 1, alvo);
        return;
    }
    if (docsMedio <= docsUm || docsGrande <= docsMedio) {
        state.SkipWithError((std::string(oque) + " made no more documents at a larger volume").c_str());
        return;
    }
    const double baixo = (medio - um) / (docsMedio - docsUm), alto = (grande - medio) / (docsGrande - docsMedio);
    state.counters["documentos_" + m] = docsMedio;
    state.counters["documentos_" + n] = docsGrande;
    state.counters["ms_por_documento_" + n] = grande / docsGrande;
    state.counters["ms_marginal_" + m] = baixo;
    state.counters["ms_marginal_" + n] = alto;
    Razao(state, "marginal" + n + "/marginal" + m, alto / baixo, alvo);
    Razao(state, "documento" + n + "/documento1", (grande / docsGrande) / (um / qMax(docsUm, 1)), alvo);
}

} // namespace tavoren::bench
