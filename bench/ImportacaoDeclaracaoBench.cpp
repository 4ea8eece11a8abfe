// Reading an import declaration into the import invoice's items, in one run: the time per good of a declaration of
// 500 goods (ten additions of 50) against that of one of 50 (one addition), the file read and every item written
// into the invoice's cache ("good500/good50", at most 1.5: a good's cost does not grow with the goods already read),
// the median of five runs. Run by hand, it starts a private cluster of its own.
#include "BancoBench.h"
#include "TelasBench.h"
#include "framework/data/Sessao.h"
#include "goods/imports/UnDMImportacao.h"
#include "goods/imports/UnServicoNFImportacao.h"
#include "purchasing/UnNotaImportacao.h"
#include "tests/goods/DeclaracaoImportacaoTeste.h"

#include <chrono>
#include <vector>

using namespace tavoren;

namespace {

const int kAdicoes = bench::Tamanho(10, 2);

// Milliseconds per good of reading a declaration of `adicoes` additions of 50 goods.
double PorBem(int adicoes)
{
    const QByteArray xml = test::DeclaracaoImportacao(std::vector<int>(size_t(adicoes), 50));
    TDMImportacao dm;
    TServicoNFImportacao servico(QStringLiteral("ENTRADA DE IMPORTAÇÃO"), &dm);
    servico.Novo();
    dm.QNF[u"nfparcod"].SetAsInteger(60);
    const auto inicio = std::chrono::steady_clock::now();
    TNotaFiscal di;
    di.CarregarTexto(xml);
    const int bens = servico.CarregarItensDeclaracao(di, QStringLiteral("50"));
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
    dm.QNF.Cancel();
    return bens > 0 ? ms / bens : 0;
}

void BM_ImportacaoDeclaracao(benchmark::State& state)
{
    static bench::BancoClonado banco;
    Sessao().Empresa = 1;
    std::vector<double> razoes, tempos50, tempos500;
    for (auto _ : state) {
        const double ms50 = PorBem(1), ms500 = PorBem(kAdicoes);
        tempos50.push_back(ms50);
        tempos500.push_back(ms500);
        razoes.push_back(ms500 / ms50);
    }
    state.counters["ms_good50"] = bench::Mediana(tempos50);
    state.counters["ms_good500"] = bench::Mediana(tempos500);
    bench::Razao(state, "good500/good50", bench::Mediana(razoes), 1.5);
}
BENCHMARK(BM_ImportacaoDeclaracao)->Unit(benchmark::kMillisecond)->Iterations(bench::Tamanho(5, 1));

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarksTelas(argc, argv); }
