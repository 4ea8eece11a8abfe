// The title summary tabs over 100,000 titles - both directions, the summary by each of the four groupings and the
// chart's statement, opened into queries as the tab opens them - against the bare aggregates that produce the same
// summaries (the titles of the direction and period grouped by the same key, open and settled values summed, and the
// chart's two sums) from doc alone, opened into queries, in one run. "resumo/select" is the ratio of the tabs'
// selections to the bare aggregates, over the groupings and directions; target: at most 3.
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
    // A clone of this call's own: each repetition sets up its rows afresh.
    bench::BancoClonado banco;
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
            for (bool pagar : {false, true})
                for (const char* chave : {"doctccod", "cast(date_part('year', d) as integer), cast(date_part('month', "
                                                      "d) as integer), cast(date_part('day', d) as integer)",
                                          "cast(date_part('year', d) as integer), cast(date_part('month', d) as "
                                          "integer)",
                                          "cast(date_part('year', d) as integer)"}) {
                    // An open title by its due date, a settled one by its settlement date, as the tab reads them.
                    const QString titulos = QStringLiteral(
                        " from (select doctccod, docsta, docv, docjurosb, docdescb, case when docsta = 'BA' then "
                        "docdbai else docdvenc end as d from doc where doctipo in %1) t where d between :0 and :1")
                                                .arg(pagar ? u"('CPF','CPO','CPV')" : u"('CRC','CRO','CRV')");
                    const QVariantList periodo{QDateTime(f.Inicio, QTime(0, 0)), QDateTime(f.Fim, QTime(23, 59, 59))};
                    TQuery q(QStringLiteral("select %1, sum(case when docsta <> 'BA' then docv end), sum(case when "
                                            "docsta = 'BA' then docv + docjurosb - docdescb end)")
                                 .arg(QLatin1String(chave)) +
                             titulos + QStringLiteral(" group by %1 order by %1").arg(QLatin1String(chave)));
                    q.Open(periodo);
                    TQuery grafico(QStringLiteral("select docsta = 'BA', sum(docv + docjurosb - docdescb)") + titulos +
                                   QStringLiteral(" group by 1 order by 1"));
                    grafico.Open(periodo);
                    if (q.IsEmpty() || grafico.RecordCount() != 2)
                        state.SkipWithError("the bare aggregate lost its rows");
                }
            bare = Ms(inicio) / vezes;
        }
    }
    state.counters["ms_resumo"] = resumo;
    state.counters["ms_agregado"] = bare;
    bench::Razao(state, "resumo/select", resumo / bare, 3);
}
BENCHMARK(BM_ResumoTitulos)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
