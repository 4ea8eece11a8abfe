// The voucher screen's open and settled lists over 100,000 vouchers ("&Selecionar" of each tab: the statement with its
// joins and f_atraso, the rows opened into the tab's query, counted and summed for the summary) against a bare select
// of the same rows' own columns opened into a query, in one run. "abertos/select" and "quitados/select" are the
// ratios; target: at most 3 each.
#include "BancoBench.h"
#include "TelasBench.h"
#include "finance/vouchers/UnFormLancVale.h"
#include "framework/data/Sessao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QCheckBox>

using namespace tavoren;

namespace {

using bench::Ms;
using bench::Relogio;

void BM_ListasVales(benchmark::State& state)
{
    // A clone of this call's own: each repetition sets up its rows afresh.
    bench::BancoClonado banco;
    const int n = bench::Tamanho(100000, 1000);
    // Four in five open, the rest settled.
    bench::BancoClonado::Executar(
        QStringLiteral(
            "insert into par (parcod, pardes, parfone) select g, 'FUNCIONARIO ' || g, '5133330000' "
            "from generate_series(100, 1099) g;"
            "insert into tc (tccod, tcdes, tctdoc) values (30, 'VALE', 'VL');"
            "insert into doc (docempparcod, doccod, doctipo, docsta, docv, docnum, doctccod, docdvenc, docdlan, "
            "  docdbai, docdpag, docdevparcod, docobs) select 1, g, 'CRV', case when g % 5 = 0 then 'BA' else 'LA' end, "
            "  10 + g % 97, g::text, 30, date '2026-01-01' + g % 365, now(), case when g % 5 = 0 then now() end, "
            "  case when g % 5 = 0 then current_date end, 100 + g % 1000, 'VALE ' || g "
            "  from generate_series(1, %1) g; analyze")
            .arg(n));
    Sessao().Empresa = 1;
    test::ScriptedAnswers respostas;
    auto* f = new TFormLancVale;
    for (const char* nome : {"CBQDataAb", "CBQDataQui"})
        f->findChild<QCheckBox*>(QLatin1String(nome))->setChecked(true);
    double abertos = 0, quitados = 0, simplesAb = 0, simplesQui = 0;
    const auto simples = [](const char* condicao, int esperados) {
        const auto inicio = Relogio::now();
        TQuery q(QStringLiteral("select docempparcod, doccod, docdvenc, docv, docdevparcod, doctccod, docdlan, docnum, "
                                "docbancod, docag, doccc, docsta, docdbai, docdpag, docobs from doc where "
                                "docempparcod = :0 and doctipo = 'CRV' and %1")
                     .arg(QLatin1String(condicao)));
        q.Open(1);
        if (q.RecordCount() != esperados)
            throw std::runtime_error("the bare select lost rows");
        return Ms(inicio);
    };
    for (auto _ : state) {
        for (int volta = 0; volta < 2; ++volta) { // the first warms the server's caches
            auto inicio = Relogio::now();
            f->bbSelAbClick();
            abertos = Ms(inicio);
            inicio = Relogio::now();
            f->bbSelQuiClick();
            quitados = Ms(inicio);
            if (f->QuantidadeLista(false) != n - n / 5 || f->QuantidadeLista(true) != n / 5)
                state.SkipWithError("a list lost rows");
            simplesAb = simples("trim(docsta) not in ('BA','RN','EX','DD')", n - n / 5);
            simplesQui = simples("docsta = 'BA'", n / 5);
        }
    }
    delete f;
    state.counters["ms_abertos"] = abertos;
    state.counters["ms_quitados"] = quitados;
    bench::Razao(state, "abertos/select", abertos / simplesAb, 3);
    bench::Razao(state, "quitados/select", quitados / simplesQui, 3);
}
BENCHMARK(BM_ListasVales)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarksTelas(argc, argv); }
