// Bank slips printed to "<Arquivo>" in one run of the 237 layout: the cost per slip of 10,000 slips against that of
// 1,000 in the same run ("custo10000/custo1000", at most 1.5 - a slip's lines never grow with the slips
// before it), with the milliseconds of each; medians of three runs. The rows come from one statement, as the printing screen's selection
// does. The desktop is a temporary folder and the file is not opened. Run by hand, it starts a private cluster of
// its own.
#include "BancoBench.h"
#include "finance/slips/UnImpressaoBoleto.h"
#include "framework/routines/ImpressaoTexto.h"
#include "tests/support/AbridorArquivos.h"

#include <QTemporaryDir>

#include <vector>

using namespace tavoren;

namespace {

using bench::Ms;
using bench::Relogio;

double Imprimir(int slips)
{
    TQuery q(QStringLiteral(
        "select date '2024-04-03' + (g % 60) as venc, timestamp '2024-03-04 09:30' as lanc, '1001-1/' || g as "
        "documento, cast(100 + g % 900 as numeric(15,4)) as valor, 'CLIENTE ' || g as pardes, '11222333000181' as "
        "parcnpjcpf, 'RUA DAS FLORES ' || g as cliruacob, 'CENTRO' as clibaicob, '01001-000' as clicepcob, "
        "'Sao Paulo' as mundes, 'SP' as munufsigla, 237 as tcban, 700 as nfpvcarcod, 70 as nfrcaparcod, 'CARLOS' as "
        "apelido, 'X' as chk from generate_series(1, :0) g"));
    q.Open(slips);
    const auto inicio = Relogio::now();
    TImpressaoTexto run(QString::fromLatin1(kPortaArquivo), QStringLiteral("Boleto.txt"));
    run.Preparar(SequenciaBoleto());
    ImprimirBoletos(run, q, QStringLiteral("chk"), 237);
    run.Fechar();
    return Ms(inicio);
}

void BM_BoletosArquivo(benchmark::State& state)
{
    static bench::BancoClonado banco;
    QTemporaryDir desktop;
    qputenv("XDG_DESKTOP_DIR", desktop.path().toUtf8());
    test::AbridorArquivos abridor;
    const int pequeno = bench::Tamanho(1000, 20), grande = bench::Tamanho(10000, 200);
    double msPequeno = 0, msGrande = 0;
    for (auto _ : state) {
        Imprimir(pequeno); // warm-up
        std::vector<double> p, g;
        for (int i = 0; i < 3; ++i) {
            p.push_back(Imprimir(pequeno));
            g.push_back(Imprimir(grande));
        }
        msPequeno = bench::Mediana(p);
        msGrande = bench::Mediana(g);
    }
    state.counters["ms_1000"] = msPequeno;
    state.counters["ms_10000"] = msGrande;
    bench::Razao(state, "custo10000/custo1000", (msGrande / grande) / (msPequeno / pequeno), 1.5);
}
BENCHMARK(BM_BoletosArquivo)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
