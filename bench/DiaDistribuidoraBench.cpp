// A day at the distributor (tests/scenario/dia: the morning's data, three workstations typing orders at once,
// approval, two loads invoiced at once, NF-e, titles and the cash desk, the evening's reconciliation) run with 10, 20
// and 100 orders per workstation, each day on a database of its own. "marginal100/marginal20" is what an order added
// from 20 to 100 a workstation costs over what one added from 10 to 20 costs: the day's fixed start weighs on neither
// side, and the cost of an order stays flat, at most 1,5. The morning (the registers typed before any order) is
// timed on its own, "s_manha". Run by hand, it starts a private cluster of its own.
#include "BancoBench.h"
#include "TelasBench.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "tests/scenario/dia/DiaDistribuidora.h"

#include <QApplication>

#include <chrono>
#include <iostream>

using namespace tavoren;

namespace {

using Relogio = std::chrono::steady_clock;

// The day with `pedidos` orders per workstation: its milliseconds, the morning left out (the same registers typed
// whatever the orders), or a negative value when its books did not reconcile. `manha`: the morning's milliseconds;
// `feitos`: the orders typed.
double CustoDia(int pedidos, double& manha, int& feitos)
{
    bench::BancoClonado banco;
    TControleTransacao::DefinirDatabase(&dbkuo());
    Sessao().Empresa = 1;
    Sessao().Usuario = 2;
    Sessao().Login = QStringLiteral("tavoren");
    cenario::TDiaDistribuidora dia(banco.Parametros(), pedidos);
    const auto inicio = Relogio::now();
    dia.Executar();
    manha = double(dia.Duracao(QStringLiteral("manhã")));
    const double ms = std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count() - manha;
    std::cerr << dia.Relatorio().toStdString() << "\n";
    if (!dia.Falhas().isEmpty()) {
        std::cerr << dia.Falhas().join(u'\n').toStdString() << "\n";
        return -1;
    }
    TControleTransacao::DefinirDatabase(nullptr);
    feitos = dia.Estacoes() * pedidos;
    return ms;
}

void BM_DiaDistribuidora(benchmark::State& state)
{
    double dez = 0, vinte = 0, cem = 0, manha = 0;
    int pedidosDez = 0, pedidosVinte = 0, pedidosCem = 0;
    for (auto _ : state) {
        dez = CustoDia(10, manha, pedidosDez);
        if (!bench::Minimo()) {
            vinte = dez > 0 ? CustoDia(20, manha, pedidosVinte) : -1;
            cem = vinte > 0 ? CustoDia(100, manha, pedidosCem) : -1;
        }
    }
    if (dez <= 0 || (!bench::Minimo() && (vinte <= 0 || cem <= 0))) {
        state.SkipWithError("the day did not reconcile");
        return;
    }
    state.counters["ms_por_pedido_10"] = dez / pedidosDez;
    state.counters["s_manha"] = manha / 1000;
    if (bench::Minimo()) {
        bench::Razao(state, "marginal100/marginal20", 1, 1.5);
        return;
    }
    const double baixo = (vinte - dez) / (pedidosVinte - pedidosDez), alto = (cem - vinte) / (pedidosCem - pedidosVinte);
    state.counters["ms_por_pedido_100"] = cem / pedidosCem;
    state.counters["ms_marginal_20"] = baixo;
    state.counters["ms_marginal_100"] = alto;
    bench::Razao(state, "marginal100/marginal20", alto / baixo, 1.5);
}
BENCHMARK(BM_DiaDistribuidora)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarksTelas(argc, argv); }
