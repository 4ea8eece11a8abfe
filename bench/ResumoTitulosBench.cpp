// The title summary tabs over 100,000 titles - both directions, the summary by each of the four groupings and the
// chart's statement, opened into queries as the tab opens them - against a bare select of the same titles' own
// columns opened into a query, in one run. "resumo/select" is the ratio of one tab's selection (the mean over the
// groupings and directions) to the bare select; target: at most 3.
#include "BancoBench.h"
#include "ExecucaoBench.h"
#include "finance/accountentry/UnFrameFormCPRPagResumo.h"
#include "framework/data/EventosConsulta.h"

using namespace tavoren;

namespace {

using bench::Ms;
using bench::Relogio;

void BM_ResumoTitulos(benchmark::State& state)
{
    static bench::BancoClonado banco;
    const int titulos = bench::Tamanho(100000, 2000);
    bench::BancoClonado::Executar(
        QStringLiteral(
            "insert into par (parcod, pardes) select g, 'PARCEIRO ' || g from generate_series(100, 1099) g;"
            "insert into doc (docempparcod, doccod, doctipo, docsta, docv, docjurosb, docdescb, docnum, doctccod, "
            "  docdvenc, docdbai, docdevparcod) select 1 + g % 2, g, (array['CRC','CRO','CPF','CPO'])[1 + g % 4], "
            "  case when g % 3 = 0 then 'BA' else 'LA' end, 10 + g % 97, g % 3, g % 2, g::text, 10 + g % 4, "
            "  date '2026-01-01' + g % 365, case when g % 3 = 0 then date '2026-01-01' + (g + 7) % 365 end, "
            "  100 + g % 1000 from generate_series(1, %1) g; analyze")
            .arg(titulos));
    TFiltroResumoTitulos f;
    f.Inicio = QDate(2026, 1, 1);
    f.Fim = QDate(2026, 12, 31);
    double resumo = 0, bare = 0;
    for (auto _ : state) {
        for (int volta = 0; volta < 2; ++volta) { // the first warms the server's caches
            auto inicio = Relogio::now();
            int vezes = 0;
            for (bool pagar : {false, true})
                for (TAgrupamentoResumo a : {TAgrupamentoResumo::TipoCobranca, TAgrupamentoResumo::Dia,
                                             TAgrupamentoResumo::Mes, TAgrupamentoResumo::Ano}) {
                    f.Pagar = pagar;
                    f.Agrupamento = a;
                    TQuery q, grafico;
                    ReabrirDataSet(q, SQLResumoTitulos(f));
                    ReabrirDataSet(grafico, SQLGraficoResumoTitulos(f));
                    if (q.IsEmpty() || grafico.RecordCount() != 2)
                        state.SkipWithError("the summary lost its rows");
                    ++vezes;
                }
            resumo = Ms(inicio) / vezes;

            inicio = Relogio::now();
            TQuery simples(QStringLiteral("select doccod, docsta, doctccod, docdvenc, docdbai, docv, docjurosb, "
                                          "docdescb from doc where doctipo in ('CRC','CRO','CRV')"));
            simples.Open();
            if (simples.RecordCount() != titulos / 2)
                state.SkipWithError("the bare select lost rows");
            bare = Ms(inicio);
        }
    }
    state.counters["ms_resumo"] = resumo;
    state.counters["ms_select"] = bare;
    state.counters["resumo/select"] = resumo / bare;
}
BENCHMARK(BM_ResumoTitulos)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
