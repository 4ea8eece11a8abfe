// A week at the distributor (tests/scenario/dia/SemanaDistribuidora.h: Monday's buying and goods entries, three days
// of selling with the card-payment desk's coupons, Friday's payments, each evening's reconciliation) at one and at
// five times the volume (orders per workstation, purchase orders and entries, loads), each week on a database of its
// own. "custo5/custo1" is the time per document (orders, goods entries, loads) of the larger week over that of the
// smaller: it grows by at most half (1,5). The morning's registers, typed whatever the volume, are left out of both
// and timed on their own ("s_manha"). Run by hand, it starts a private cluster of its own.
#include "BancoBench.h"
#include "TelasBench.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "tests/scenario/dia/SemanaDistribuidora.h"

#include <chrono>
#include <iostream>

using namespace tavoren;

namespace {

using Relogio = std::chrono::steady_clock;

// The week at `volume`: milliseconds per document, the morning left out, or a negative value when its books did not
// reconcile. `manha`: the morning's milliseconds; `documentos`: how many.
double CustoPorDocumento(int volume, double& manha, int& documentos)
{
    bench::BancoClonado banco;
    TControleTransacao::DefinirDatabase(&dbkuo());
    Sessao().Empresa = 1;
    Sessao().Usuario = 2;
    Sessao().Login = QStringLiteral("tavoren");
    cenario::TSemanaDistribuidora semana(banco.Parametros(), volume);
    const auto inicio = Relogio::now();
    semana.ExecutarSemana();
    manha = double(semana.Duracao(QStringLiteral("manhã")));
    const double ms = std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count() - manha;
    std::cerr << semana.Relatorio().toStdString() << "\n";
    documentos = semana.Documentos();
    TControleTransacao::DefinirDatabase(nullptr);
    if (!semana.Falhas().isEmpty()) {
        std::cerr << semana.Falhas().join(u'\n').toStdString() << "\n";
        return -1;
    }
    return ms / qMax(documentos, 1);
}

void BM_SemanaDistribuidora(benchmark::State& state)
{
    double um = 0, cinco = 0, manha = 0;
    int docsUm = 0, docsCinco = 0;
    for (auto _ : state) {
        um = CustoPorDocumento(1, manha, docsUm);
        cinco = bench::Minimo() ? um : CustoPorDocumento(5, manha, docsCinco);
    }
    if (um <= 0 || cinco <= 0) {
        state.SkipWithError("the week did not reconcile");
        return;
    }
    state.counters["documentos_1"] = docsUm;
    state.counters["documentos_5"] = docsCinco;
    state.counters["ms_por_documento_1"] = um;
    state.counters["ms_por_documento_5"] = cinco;
    state.counters["custo5/custo1"] = cinco / um;
    state.counters["s_manha"] = manha / 1000;
}
BENCHMARK(BM_SemanaDistribuidora)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarksTelas(argc, argv); }
