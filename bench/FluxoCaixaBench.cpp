// The cash flow's two sheets over a year of 100,000 movements and titles - the daily and the monthly statement
// opened into queries, as the screen's selection opens them - against the bare aggregates that produce the same
// sums (the view's values of the month by type, description and day, and of the year by type, description and
// month) opened into queries, in one run. "folhas/select" is the ratio of both sheets together to both aggregates;
// target: at most 3.
#include "BancoBench.h"
#include "ExecucaoBench.h"
#include "finance/cash/UnFluxoCaixa.h"
#include "framework/data/EventosConsulta.h"

using namespace tavoren;

namespace {

using bench::Ms;
using bench::Relogio;

void BM_FluxoCaixa(benchmark::State& state)
{
    // A clone of this call's own: each repetition sets up its rows afresh.
    bench::BancoClonado banco;
    const int linhas = bench::Tamanho(100000, 2000);
    // Three fifths movements on four accounts and five desks, two fifths titles of both directions and four
    // collection types, spread over 2026; a tenth of the movements voided.
    bench::BancoClonado::Executar(
        QStringLiteral(
            "insert into tc (tccod, tcdes) select 900 + g, 'COBRANCA ' || g from generate_series(1, 4) g;"
            "insert into conta (conta_id, conta_descricao, conta_tipo) select 900 + g, 'CONTA ' || g, "
            "  (array['R','D'])[1 + g % 2] from generate_series(1, 4) g;"
            "insert into cx (cxcod, cxdes) select 900 + g, 'CAIXA ' || g from generate_series(1, 5) g;"
            "insert into cxmv (cxmvempparcod, cxmvcod, cxmvcxcod, cxmvtipo, cxmvv, cxmvdlanc, cxmv_d_conc, cxmvsta, "
            "  cxmv_conta_id) select 1, g, 901 + g % 5, (array['C','D'])[1 + g % 2], 10 + g % 97, "
            "  timestamp '2026-01-01 08:00' + (g % 365) * interval '1 day', date '2026-01-01' + g % 365, "
            "  case when g % 10 = 0 then 'X' else 'B' end, 901 + g % 4 from generate_series(1, %1) g;"
            "insert into doc (docempparcod, doccod, doctipo, docsta, docv, docdescb, docnum, doctccod, docdvenc) "
            "  select 1, g, (array['CRC','CRO','CPF','CPO'])[1 + g % 4], 'LA', 10 + g % 89, g % 2, g::text, "
            "  901 + g % 4, date '2026-01-01' + g % 365 from generate_series(1, %2) g; analyze")
            .arg(linhas * 3 / 5)
            .arg(linhas * 2 / 5));
    const QDate hoje(2026, 6, 15);
    double folhas = 0, bare = 0;
    for (auto _ : state) {
        for (int volta = 0; volta < 2; ++volta) { // the first warms the server's caches
            auto inicio = Relogio::now();
            TQuery diaria, mensal;
            ReabrirDataSet(diaria, SQLFluxoCaixaDiario(hoje));
            ReabrirDataSet(mensal, SQLFluxoCaixaMensal(hoje));
            if (diaria.RecordCount() < 7 + 4 || mensal.RecordCount() < 7 + 4)
                state.SkipWithError("a sheet lost its rows");
            folhas = Ms(inicio);

            inicio = Relogio::now();
            TQuery dias(QStringLiteral("select tipo, descricao, cast(date_part('day', dt) as integer), sum(vl) from "
                                       "sd.vw_fluxo_caixa where dt between '2026-06-01' and '2026-06-30' group by 1, "
                                       "2, 3"));
            dias.Open();
            TQuery meses(QStringLiteral("select tipo, descricao, cast(date_part('month', dt) as integer), sum(vl) "
                                        "from sd.vw_fluxo_caixa where dt between '2026-01-01' and '2026-12-31' group "
                                        "by 1, 2, 3"));
            meses.Open();
            if (dias.IsEmpty() || meses.RecordCount() < 12)
                state.SkipWithError("the bare aggregates lost rows");
            bare = Ms(inicio);
        }
    }
    state.counters["ms_folhas"] = folhas;
    state.counters["ms_agregados"] = bare;
    bench::Razao(state, "folhas/select", folhas / bare, 3);
}
BENCHMARK(BM_FluxoCaixa)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
