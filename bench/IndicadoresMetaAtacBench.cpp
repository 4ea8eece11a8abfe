// The wholesale goals' indicators, in one run. "indicadores/agregado": the indicators of one item (a representative
// of the company's goal: billed, net, costs, positivation, ticket, quarter mean, this month, the client and product
// counts) over a year of 100,000 invoice lines, against the bare aggregate of the same year's lines of sd.vw_fat
// (sum and distinct invoices per representative): at most 3. Medians of three runs each. Run by hand, it starts a
// private cluster of its own.
#include "BancoBench.h"
#include "TelasBench.h"
#include "crm/goals/UnMetaAtac.h"
#include "framework/data/Sessao.h"

#include <vector>

using namespace tavoren;

namespace {

using bench::Mediana;

const int kNotas = bench::Tamanho(10000, 100); // ten lines each

struct Banco : bench::BancoClonado {
    Banco()
    {
        // Invoice and client agree on the representative: invoice 7 goes to client 10008 with 30 +
        // 8 % 5 = 33, which is also that client's clircaparcod. Its date is 7 days back; none is
        // older than 364 days, so all fall inside the year measured. The lines use products 501 to
        // 700, the range inserted into pro. The analyze statements come last, to give the planner
        // statistics of the loaded rows. :n is replaced as plain text, so a cast such as ::numeric
        // added here would be altered too.
        Executar(QStringLiteral(
                     "insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfesp) values "
                     "  (1, 'VENDA', 'S', 'VE', 'G', 'NF');"
                     "insert into par (parcod, pardes, parsit, pardcad) select 30 + g, 'VENDEDOR ' || g, 'A', "
                     "  current_date - 900 from generate_series(0, 4) g;"
                     "insert into rca (rcaparcod) select 30 + g from generate_series(0, 4) g;"
                     "insert into par (parcod, pardes, parsit, pardcad) select 10000 + g, 'CLIENTE ' || g, 'A', "
                     "  current_date - g from generate_series(1, 500) g;"
                     "insert into cli (cliparcod, clircaparcod) select 10000 + g, 30 + g % 5 from generate_series(1, 500) g;"
                     "insert into marcas (marcascod, marcasdes) values (1, 'GERAL') on conflict do nothing;"
                     "insert into depp (deppcod, deppdes) values (1, 'ALIMENTOS') on conflict do nothing;"
                     "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) select 500 + g, 'PRODUTO ' "
                     "  || g, 1, 1, '10063021' from generate_series(1, 200) g on conflict do nothing;"
                     "insert into nf (nfcod, nfempparcod, nfparcod, nfrcaparcod, nfnum, nfserie, nfopnfcod, nfsta, "
                     "  nfdtemi, nfcadhorario) select g, 1, 10000 + g % 500 + 1, 30 + (g % 500 + 1) % 5, g, '1', 1, "
                     "  'FT', current_date - g % 365, current_date - g % 365 from generate_series(1, :n) g;"
                     "insert into nfi (nfinfcod, nfiseq, nfiprocod, nfiqtde, nfivl, nfivltab, nficustocompra, "
                     "  nficadhorario) select g, s, 500 + (g + s) % 200 + 1, 1, 10 + s, 11 + s, 6, current_date - g % "
                     "  365 from generate_series(1, :n) g, generate_series(1, 10) s;"
                     "analyze par; analyze cli; analyze nf; analyze nfi; analyze opnf; analyze pro")
                     .replace(QStringLiteral(":n"), QString::number(kNotas)));
        Sessao().Empresa = 1;
        Sessao().Usuario = 2;
        Sessao().Login = QStringLiteral("tavoren");
    }
};

void BM_IndicadoresMetaAtac(benchmark::State& state)
{
    static Banco banco;
    const QDate hoje = QDate::currentDate();
    const QDate inicio(hoje.year(), hoje.month(), 1);
    // 30 is the first of the five seeded representatives. The period is the whole current month:
    // from 1 February, one month on and one day back gives 28 or 29 February.
    const TFiltroIndicadores f =
        FiltroIndicadoresItem(0, 1, 30, 1, inicio, inicio.addMonths(1).addDays(-1), hoje);
    // The upper bound is exclusive and receives tomorrow's date, so today's invoices are read as
    // well.
    const QString agregado = QStringLiteral(
        "select fat_rca_cod, sum(fat_vl), count(distinct fat_nf_cod) from sd.vw_fat where fat_nf_dtemi >= :0 and "
        "fat_nf_dtemi < :1 group by fat_rca_cod");
    for (auto _ : state) {
        std::vector<double> indicadores, agregados;
        int linhas = 0, grupos = 0;
        // The two queries alternate, so that a change in the machine's load tends to fall on both.
        // The row counts checked afterwards are those of the last turn.
        for (int i = 0; i < 3; ++i) {
            indicadores.push_back(bench::MedirConsulta(SQLIndicadoresMetaAtac(), ValoresIndicadores(f), &linhas));
            agregados.push_back(
                bench::MedirConsulta(agregado, QVariantList{hoje.addYears(-1), hoje.addDays(1)}, &grupos));
        }
        // One item gives one row, and representatives 30 to 34 give five groups; an empty or wider
        // read ends the run before a ratio is reported.
        if (linhas != 1 || grupos != 5) {
            state.SkipWithError("the indicators or the aggregate read other rows");
            return;
        }
        state.counters["linhas_nota"] = kNotas * 10;
        state.counters["ms_indicadores"] = Mediana(indicadores);
        state.counters["ms_agregado"] = Mediana(agregados);
        // A ratio of medians, not a median of ratios: 60 ms against 25 ms gives 2.4, under the
        // limit of 3.
        bench::Razao(state, "indicadores/agregado", Mediana(indicadores) / Mediana(agregados), 3);
    }
}
// One iteration is enough because the three turns are inside it; a second would assign the
// counters anew.
BENCHMARK(BM_IndicadoresMetaAtac)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarksTelas(argc, argv); }
