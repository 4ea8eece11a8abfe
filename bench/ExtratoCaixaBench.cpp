// The cash movement statement over a desk's movements (its rows read and its totals summed from them, as the screen
// shows them) against a bare select of the same rows, in one run: the statement's per-row cost at 1,000 and at 100,000
// movements, and its cost over the bare select's at 100,000, each the median over rounds of the three readings.
#include "BancoBench.h"
#include "finance/services/UnExtratoCaixa.h"

#include <chrono>
#include <vector>

using namespace tavoren;

namespace {

using Relogio = std::chrono::steady_clock;

// `n` movements on desk `caixa`, ten a day from 01/01/2020, alternately credit and debit accounts, each with what a
// month's movements carry: the title it settles (its installment, invoice and collection type), its partner and its
// cost centre.
void Movimentos(int caixa, int primeiro, int n)
{
    bench::BancoClonado::Executar(
        QStringLiteral("insert into doc (docempparcod, doccod, docsta, docparc, doc_notafiscal, docdevparcod, doctccod) "
                       "select 1, g, 'BA', '1/' || (1 + g % 3), 'NF' || g, 100 + g % 500, 1 from generate_series(%2, %3) g;"
                       "insert into cxmv (cxmvempparcod, cxmvcod, cxmvcxcod, cxmvtcxmvcod, cxmvdlanc, cxmv_d_conc, "
                       "cxmvv, cxmvsta, cxmvtipo, cxmv_conta_id, cxmvnumdoc, cxmvdoccod, cxmvparcod, cxmv_cc_id, "
                       "cxmvtccod) "
                       "select 1, g, %1, 1, date '2020-01-01' + (g - %2) / 10, date '2020-01-01' + (g - %2) / 10, "
                       "10 + g % 7, 'B', 'C', 900 + g % 2, g::text, g, 100 + g % 500, 1 + g % 5, 1 "
                       "from generate_series(%2, %3) g; analyze doc; analyze cxmv")
            .arg(caixa)
            .arg(primeiro)
            .arg(primeiro + n - 1));
}

TFiltroExtrato Filtro(int caixa)
{
    TFiltroExtrato f;
    f.De = QDate(2020, 1, 1);
    f.Ate = QDate(2100, 1, 1);
    f.Caixas = {caixa};
    return f;
}

// Milliseconds to open the query and walk its rows, and to sum the statement's totals from them when asked; the rows
// read.
double Ler(const QString& sql, const QVariant& parametros, int& linhas, bool totais = false)
{
    const auto inicio = Relogio::now();
    TQuery q{sql};
    if (totais)
        DeclararCamposExtrato(q); // the screen's dataset
    q.SetParams(parametros);
    q.Open();
    linhas = 0;
    for (q.First(); !q.Eof(); q.Next())
        ++linhas;
    if (totais)
        benchmark::DoNotOptimize(TotaisExtrato(q).SaldoFinal);
    return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

void BM_ExtratoCaixa(benchmark::State& state)
{
    // A clone of this call's own: each repetition sets up its rows afresh.
    bench::BancoClonado banco;
    bench::BancoClonado::Executar(
        "insert into cx (cxcod, cxdes, cxempparcod) values (1, 'PEQUENO', 1), (2, 'GRANDE', 1);"
        "insert into conta (conta_id, conta_descricao, conta_tipo) values (900, 'VENDAS', 'R'), (901, 'DESPESAS', 'D');"
        "insert into par (parcod, pardes) select g, 'CLIENTE ' || g from generate_series(100, 599) g;"
        "insert into centro_custo (cc_id, cc_descricao) select g, 'CENTRO ' || g from generate_series(1, 5) g;"
        "insert into tc (tccod, tcdes, tctdoc) values (1, 'DUPLICATA', 'DP') on conflict do nothing;"
        "analyze par; analyze centro_custo; analyze tc");
    Movimentos(1, 1, 1000);
    const int movimentos = bench::Tamanho(100000, 2000);
    Movimentos(2, 10001, movimentos);
    // Rounds of the three readings in turn; a ratio is taken within each round (its readings saw the same load of the
    // shared machine) and the medians are reported.
    std::vector<double> extrato1000, extrato100000, bare100000, razao, custo;
    for (auto _ : state) {
        int n = 0;
        const TConsultaExtrato pequeno = SQLExtratoMovimentos(Filtro(1));
        const TConsultaExtrato grande = SQLExtratoMovimentos(Filtro(2));
        Ler(pequeno.SQL, pequeno.Parametros, n, true); // warm-up
        for (int rodada = 0; rodada < bench::Tamanho(5, 1); ++rodada) {
            extrato1000.push_back(Ler(pequeno.SQL, pequeno.Parametros, n, true));
            if (n != 1000)
                state.SkipWithError("the small statement lost rows");
            extrato100000.push_back(Ler(grande.SQL, grande.Parametros, n, true));
            if (n != movimentos)
                state.SkipWithError("the large statement lost rows");
            bare100000.push_back(Ler(QStringLiteral("select * from cxmv where cxmvcxcod = :0 and cxmv_d_conc between :1 "
                                                    "and :2 order by cxmv_d_conc, cxmvcod"),
                                     QVariantList{2, QDate(2020, 1, 1), QDate(2100, 1, 1)}, n));
            razao.push_back(extrato100000.back() / bare100000.back());
            custo.push_back((extrato100000.back() / movimentos) / (extrato1000.back() / 1000));
        }
    }
    state.counters["ms_extrato1000"] = bench::Mediana(extrato1000);
    state.counters["ms_extrato100000"] = bench::Mediana(extrato100000);
    state.counters["ms_select100000"] = bench::Mediana(bare100000);
    bench::Razao(state, "extrato/select", bench::Mediana(razao), 3);
    bench::Razao(state, "custo100000/custo1000", bench::Mediana(custo), 1.5);
}
BENCHMARK(BM_ExtratoCaixa)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
