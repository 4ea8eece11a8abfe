// "Relatório de Estoque - Preços" over a company's 1,000 stock rows and then over the same stock grown to 50,000, all
// priced in one book: the per-product selection and its totals as the screen runs them, per row, in one run. "por_linha_50k/por_linha_1k" is
// the ratio of the time per row at 50,000 to that at 1,000; target: at most 1.5 (flat).
#include "BancoBench.h"
#include "ExecucaoBench.h"
#include "framework/data/EventosConsulta.h"
#include "reports/stock/UnRelEstPreco.h"

using namespace tavoren;

namespace {

using bench::Ms;
using bench::Relogio;

// Milliseconds per row of the selection and its totals over the `linhas` products of book `livro`.
double PorLinha(int linhas, int livro, benchmark::State& state)
{
    TFiltrosRelEstPreco f;
    f.Empresa = 1;
    f.Livro = livro;
    const TTrechoSQL s = SQLRelEstPreco::PorProduto(f), t = SQLRelEstPreco::Totais(f);
    double melhor = 0;
    for (int volta = 0; volta < 3; ++volta) { // the best of three, the first warming the caches
        const auto inicio = Relogio::now();
        TQuery q(s.Texto);
        q.Open(s.Parametros());
        const QVariantList totais = AbrirConsultaValor(t.Texto, t.Parametros()).toList();
        if (q.RecordCount() != linhas || totais.value(3).toInt() != linhas)
            state.SkipWithError("the selection read other rows");
        const double ms = Ms(inicio);
        melhor = volta == 0 ? ms : std::min(melhor, ms);
    }
    return melhor / linhas;
}

// The products from `de` to `ate`, all priced in book 1.
void Preencher(int de, int ate)
{
    bench::BancoClonado::Executar(
        QStringLiteral(
            "insert into pro (procod, prodes, promarcascod, prosegcod, prossegcod, prodeppcod, prounem, proncm, "
            "  proembmaster) select 1000 + g, 'PRODUTO ' || g, 1, 1, 1, 1, 'UN', '10063021', g % 5 "
            "  from generate_series(%1, %2) g;"
            "insert into uve (uveprocod, uvetipo, uvedes, uveun, uvemult) select 1000 + g, 'P', 'SACO', 'UN', 1 "
            "  from generate_series(%1, %2) g;"
            "insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpetipo) select 1, 1000 + g, 70, 'P' "
            "  from generate_series(%1, %2) g;"
            "insert into est (estempparcod, estprocod, estqtde, estcustoreal, estcustocompra, estdispven, estforalinha, "
            "  estcstpiscofinscod) select 1, 1000 + g, g % 50, 10, 9, 'S', 'N', '01' from generate_series(%1, %2) g;"
            "insert into preco (precolpcod, precoprocod, precovlvendaatual) select 1, 1000 + g, 15 "
            "  from generate_series(%1, %2) g; analyze")
            .arg(de)
            .arg(ate));
}

void BM_EstoquePrecos(benchmark::State& state)
{
    // A clone of this call's own: each repetition sets up its rows afresh.
    bench::BancoClonado banco;
    const int pequeno = bench::Tamanho(1000, 20), grande = bench::Tamanho(50000, 100);
    bench::BancoClonado::Executar(QStringLiteral(
        "insert into marcas (marcascod, marcasdes) values (1, 'MARCA') on conflict do nothing;"
        "insert into depp (deppcod, deppdes) values (1, 'DEP') on conflict do nothing;"
        "insert into sseg (ssegcod, ssegdes) values (1, 'SACO') on conflict do nothing;"
        "insert into seg (segcod, segdes) values (1, 'SEGMENTO') on conflict do nothing;"
        "insert into regtrib (regtribcod, regtribdes) values (1, 'NORMAL') on conflict do nothing;"
        "update emp set empregtribcod = 1;"
        "insert into cstpiscofins (cstpiscofins_cod, cstpiscofins_regtribcod) values ('01', 1) on conflict do nothing;"
        "insert into par (parcod, pardes) values (70, 'FORNECEDOR');"
        "insert into forn (forparcod) values (70);"
        "insert into lp (lpcod, lpdes) values (1, 'LIVRO 1') on conflict do nothing"));
    double porPequeno = 0, porGrande = 0;
    for (auto _ : state) {
        // The same company's stock at 1,000 rows, then grown to 50,000.
        Preencher(1, pequeno);
        porPequeno = PorLinha(pequeno, 1, state);
        Preencher(pequeno + 1, grande);
        porGrande = PorLinha(grande, 1, state);
    }
    state.counters["ms_linha_1k"] = porPequeno;
    state.counters["ms_linha_50k"] = porGrande;
    bench::Razao(state, "por_linha_50k/por_linha_1k", porGrande / porPequeno, 1.5);
}
BENCHMARK(BM_EstoquePrecos)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
