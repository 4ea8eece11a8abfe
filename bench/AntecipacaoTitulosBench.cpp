// Opening the anticipation list over 10,000 open cheques - its statement with the party, collection type and client
// group joins and each title's days, fee and card fee computed by the statement itself - into the screen's query,
// against a bare select of the same titles' own columns opened into a query, in one run. "antecipar/select" is the
// ratio of the two; target: at most 3 (a call of a row-returning function per title made it some 30).
#include "BancoBench.h"
#include "finance/receivables/UnFormAntTit.h"

using namespace tavoren;

namespace {

using bench::Ms;
using bench::Relogio;

void BM_ListaAntecipacao(benchmark::State& state)
{
    // A clone of this call's own: each repetition sets up its rows afresh.
    bench::BancoClonado banco;
    const int titulos = bench::Tamanho(10000, 200);
    bench::BancoClonado::Executar(
        QStringLiteral(
            "insert into cliente_grupo (cg_codigo, cg_descricao) values (1, 'GERAL');"
            "insert into par (parcod, pardes, parfan) select g, 'CLIENTE ' || g, 'C' || g "
            "  from generate_series(100, 1099) g;"
            "insert into cli (cliparcod, cli_cg_codigo) select g, 1 from generate_series(100, 1099) g;"
            "insert into doc (docempparcod, doccod, doctipo, docsta, docv, docnum, doctccod, docdvenc, docdlan, "
            "  docdevparcod, doc_notafiscal, docparc) select 1, g, 'CRC', 'LA', 10 + g % 97, g::text, 12, "
            "  current_date + g % 120, now(), 100 + g % 1000, (g / 3)::text, '1' from generate_series(1, %1) g;"
            "analyze")
            .arg(titulos));
    TFiltrosAntecipacao filtros;
    filtros.Empresa = 1;
    filtros.QualquerData = true;
    filtros.Taxa = *TDecimal::DeTexto("2.5");
    filtros.DataAntecipacao = QDate::currentDate();
    const TTrechoSQL lista = SQLTitulosAntecipar(filtros);
    double antecipar = 0, bare = 0;
    for (auto _ : state) {
        for (int volta = 0; volta < 2; ++volta) { // the first warms the server's caches
            auto inicio = Relogio::now();
            TQuery q(lista.Texto);
            q.SetParams(lista.Valores);
            q.Open();
            if (q.RecordCount() != titulos || q[u"vltaxa"].IsNull())
                state.SkipWithError("the list lost rows");
            antecipar = Ms(inicio);

            inicio = Relogio::now();
            TQuery simples(QStringLiteral("select cast('' as varchar(1)) as check, docempparcod, doccod, docsta, "
                                          "docdlan, docdvenc, doc_notafiscal, docparc, docdevparcod, docv, docnum, "
                                          "docbancod, docag, doccc, docobs, doctccod from doc where doctipo in "
                                          "('CRC','CRO') and docdbai is null and docsta in ('LA') and "
                                          "docempparcod = :0 order by docdvenc, docnum, doccod"));
            simples.Open(1);
            if (simples.RecordCount() != titulos)
                state.SkipWithError("the bare select lost rows");
            bare = Ms(inicio);
        }
    }
    state.counters["ms_antecipar"] = antecipar;
    state.counters["ms_select"] = bare;
    bench::Razao(state, "antecipar/select", antecipar / bare, 3);
}
BENCHMARK(BM_ListaAntecipacao)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
