// A week at the distributor (tests/scenario/dia/SemanaDistribuidora.h: Monday's buying and goods entries, three days
// of selling with the card-payment desk's coupons, Friday's payments, each evening's reconciliation) at one, three and
// five times the volume (orders per workstation, purchase orders and entries, loads), each week on a database of its
// own and each volume run twice, its faster week kept. "marginal5/marginal3" is what a document (orders, goods
// entries, loads) added from three to five times the volume costs over what one added from once to three times costs:
// at most 1,5 (bench/CenarioBench.h). From once to twice the week adds some 35 documents, about 9 s, against weeks of
// one volume that differ by seconds from run to run. The morning's registers, typed whatever the volume, are left out
// and timed on their own ("s_manha"). Run by hand, it starts a private cluster of its own.
#include "CenarioBench.h"
#include "TelasBench.h"
#include "tests/scenario/dia/SemanaDistribuidora.h"

using namespace tavoren;

namespace {

void BM_SemanaDistribuidora(benchmark::State& state)
{
    bench::MedirCenario(state, 3, 5, "the week", 1.5, 2, [](int volume, double& manha, int& documentos) {
        return bench::CustoCenario<cenario::TSemanaDistribuidora>(
            volume, manha, documentos, [](cenario::TSemanaDistribuidora& s) { s.ExecutarSemana(); },
            [](const cenario::TSemanaDistribuidora& s) { return s.Documentos(); });
    });
}
BENCHMARK(BM_SemanaDistribuidora)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarksTelas(argc, argv); }
