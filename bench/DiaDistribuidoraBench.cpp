// A day at the distributor (tests/scenario/dia: the morning's data, three workstations typing orders at once,
// approval, two loads invoiced at once, NF-e, titles and the cash desk, the evening's reconciliation) run with 10
// and with 100 orders per workstation, each day on a database of its own. "custo100/custo10" is the time per order
// of the larger day over that of the smaller: the cost per order stays flat, at most 1,5. The morning (the registers
// typed before any order) is timed on its own, "s_manha". Run by hand, it starts a private cluster of its own.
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

// The day with `pedidos` orders per workstation: milliseconds per order typed, the morning left out (the same
// registers typed whatever the orders), or a negative value when its books did not reconcile. `manha`: the
// morning's milliseconds.
double CustoPorPedido(int pedidos, double& manha)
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
    return ms / (dia.Estacoes() * pedidos);
}

void BM_DiaDistribuidora(benchmark::State& state)
{
    double dez = 0, cem = 0, manha = 0;
    for (auto _ : state) {
        dez = CustoPorPedido(10, manha);
        cem = bench::Minimo() ? dez : CustoPorPedido(100, manha);
    }
    if (dez <= 0 || cem <= 0) {
        state.SkipWithError("the day did not reconcile");
        return;
    }
    state.counters["ms_por_pedido_10"] = dez;
    state.counters["ms_por_pedido_100"] = cem;
    state.counters["custo100/custo10"] = cem / dez;
    state.counters["s_manha"] = manha / 1000;
}
BENCHMARK(BM_DiaDistribuidora)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarksTelas(argc, argv); }
