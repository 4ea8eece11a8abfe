// The cheque custody list over 10,000 open cheques selected through the screen - its one statement with the party,
// client group, bank, account, cost centre and collection type joins and each cheque's days late - against a bare
// select of the same cheques' own columns opened into a query, in one run. "lista/select" is the ratio of the two;
// target: at most 3 (a lookup per calculated column and row made it six queries a row).
#include "BancoBench.h"
#include "TelasBench.h"
#include "finance/cheques/UnFormCustCheque.h"
#include "framework/data/Sessao.h"

using namespace tavoren;

namespace {

using bench::Ms;
using bench::Relogio;

void BM_ListaCustodia(benchmark::State& state)
{
    // A clone of this call's own: each repetition sets up its rows afresh.
    bench::BancoClonado banco;
    const int cheques = bench::Tamanho(10000, 200);
    bench::BancoClonado::Executar(
        QStringLiteral(
            "insert into cliente_grupo (cg_codigo, cg_descricao) values (1, 'GERAL');"
            "insert into par (parcod, pardes, parfan) select g, 'CLIENTE ' || g, 'C' || g "
            "  from generate_series(100, 1099) g;"
            "insert into cli (cliparcod, cli_cg_codigo) select g, 1 from generate_series(100, 1099) g;"
            "insert into ban (bancod, bandes) select g, 'BANCO ' || g from generate_series(1, 50) g "
            "  on conflict (bancod) do nothing;"
            "insert into conta (conta_id, conta_descricao, conta_tipo) values (900, 'VENDAS', 'R');"
            "insert into centro_custo (cc_id, cc_descricao, cc_nivel) values (10, 'LOJA', 1) "
            "  on conflict (cc_id) do nothing;"
            "insert into doc (docempparcod, doccod, doctipo, docsta, docv, docnum, doctccod, docdvenc, docdlan, "
            "  docdevparcod, doc_notafiscal, docbancod, doc_conta_id, doc_cc_id) select 1, g, 'CRC', 'LA', "
            "  10 + g % 97, g::text, 12, current_date + g % 120 - 60, now(), 100 + g % 1000, (g / 3)::text, "
            "  1 + g % 50, 900, 10 from generate_series(1, %1) g;"
            "analyze")
            .arg(cheques));
    Sessao().Empresa = 1;
    auto* f = new TFormCustCheque;
    f->CheckQData->setChecked(true);
    double lista = 0, bare = 0;
    for (auto _ : state) {
        for (int volta = 0; volta < 2; ++volta) { // the first warms the server's caches
            auto inicio = Relogio::now();
            f->ToolButton3Click();
            if (f->QueryDoc.RecordCount() != cheques || f->QueryDoc[u"banco"].AsString().isEmpty())
                state.SkipWithError("the list lost rows");
            lista = Ms(inicio);

            inicio = Relogio::now();
            TQuery simples(QStringLiteral("select cast(' ' as varchar(1)) as check, docdevparcod, doccod, "
                                          "docempparcod, doctipo, docsta, docdvenc, docv, docnum, doctccod, "
                                          "docbancod, docdescb, docjurosb, docdpag, docag, doccc, docdlan, "
                                          "doc_conta_id, doc_cc_id, doc_notafiscal, docobs from doc "
                                          "where doctipo in ('CRC','CRO') and docsta in ('LA') and "
                                          "docempparcod = :0 order by docdvenc, docnum, doccod"));
            simples.Open(1);
            if (simples.RecordCount() != cheques)
                state.SkipWithError("the bare select lost rows");
            bare = Ms(inicio);
        }
    }
    delete f;
    state.counters["ms_lista"] = lista;
    state.counters["ms_select"] = bare;
    bench::Razao(state, "lista/select", lista / bare, 3);
}
BENCHMARK(BM_ListaCustodia)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarksTelas(argc, argv); }
