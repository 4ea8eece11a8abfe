#pragma once
// The scenario benches' measure (the week's, the month's): the scenario at volume 1 and at a larger volume, each on
// a database of its own, the time per document of each with the morning's registers left out (typed whatever the
// volume, timed on their own as "s_manha"), and "custo<n>/custo1". The test command runs volume 1 only.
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

// One scenario of class `Cenario` at `volume`: milliseconds per document (`documentos(cenario)`) after
// `executar(cenario)`, the morning left out, or a negative value when its books did not reconcile. Its artefacts, if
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
    return ms < 0 ? ms : ms / qMax(documentos, 1);
}

// The pair of sizes and their counters; `custo(volume, manha, documentos)` is one size's CustoCenario.
template <class Custo> void MedirCenario(benchmark::State& state, int maior, const char* oque, Custo custo)
{
    double um = 0, grande = 0, manha = 0;
    int docsUm = 0, docsGrande = 0;
    for (auto _ : state) {
        um = custo(1, manha, docsUm);
        grande = Minimo() ? um : custo(maior, manha, docsGrande);
    }
    if (um <= 0 || grande <= 0) {
        state.SkipWithError((std::string(oque) + " did not reconcile").c_str());
        return;
    }
    const std::string n = std::to_string(maior);
    state.counters["documentos_1"] = docsUm;
    state.counters["documentos_" + n] = docsGrande;
    state.counters["ms_por_documento_1"] = um;
    state.counters["ms_por_documento_" + n] = grande;
    state.counters["custo" + n + "/custo1"] = grande / um;
    state.counters["s_manha"] = manha / 1000;
}

} // namespace tavoren::bench
