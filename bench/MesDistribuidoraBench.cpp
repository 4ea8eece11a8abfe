// A month at the distributor (tests/scenario/dia/MesDistribuidora.h: the week on the main road as its first week,
// the service desk's week, the prints' week and the month's end, each evening's books) at one, two and four times
// the volume, each month on a database of its own. "marginal4/marginal2" is what a document (DocumentosMes():
// orders, goods entries, loads and outgoing invoices) added from twice to four times the volume costs over what one
// added from once to twice costs: at most 1,5 (bench/CenarioBench.h); "documento4/documento1", the cost per document
// of the month at four times the volume over that of the month at once, grows by at most half (1,5) too. The morning's registers, typed whatever the
// volume, are left out and timed on their own ("s_manha"). Run by hand, it starts a private cluster of its own.
#include "CenarioBench.h"
#include "TelasBench.h"
#include "tests/scenario/dia/MesDistribuidora.h"

using namespace tavoren;

namespace {

void BM_MesDistribuidora(benchmark::State& state)
{
    bench::MedirCenario(state, 2, 4, "the month", 1.5, 1, [](int volume, double& manha, int& documentos) {
        return bench::CustoCenario<cenario::TMesDistribuidora>(
            volume, manha, documentos, [](cenario::TMesDistribuidora& m) { m.ExecutarMes(); },
            [](const cenario::TMesDistribuidora& m) { return m.DocumentosMes(); });
    });
}
BENCHMARK(BM_MesDistribuidora)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarksTelas(argc, argv); }
