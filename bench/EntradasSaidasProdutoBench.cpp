// "Entradas e Saidas por Produto" (TFrmRelNFI) over 200,000 exit invoice items of a month: the screen's grouped
// selection and its totals opened as the screen opens them, against the bare grouped select of the same items (per
// product and packaging, the same sums), in one run. "relatorio/simples" is the ratio, the median over rounds, its aim
// (at most 3) stated with it.
#include "BancoBench.h"
#include "ExecucaoBench.h"
#include "framework/data/EventosConsulta.h"
#include "reports/sales/UnRelPrecMedio.h"

#include <vector>

using namespace tavoren;

namespace {

using bench::Ms;
using bench::Relogio;

void BM_EntradasSaidasProduto(benchmark::State& state)
{
    // A clone of this call's own: each repetition sets up its rows afresh.
    bench::BancoClonado banco;
    const int itens = bench::Tamanho(200000, 400), porNota = 20, produtos = bench::Tamanho(500, 10);
    bench::BancoClonado::Executar(
        QStringLiteral(
            "insert into par (parcod, pardes) values (50, 'CLIENTE');"
            "insert into cli (cliparcod) values (50);"
            "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp) values "
            "  (920, 'VENDA', 'S', 'A', 'VE', 'GC', 'NF');"
            "insert into marcas (marcascod, marcasdes) values (1, 'MARCA') on conflict do nothing;"
            "insert into depp (deppcod, deppdes) values (1, 'DEP') on conflict do nothing;"
            "insert into secp (secpcod, secpdes, secpdeppcod) values (1, 'SEC', 1) on conflict do nothing;"
            "insert into cat (catcod, catdes, catsecpcod) values (1, 'CAT', 1) on conflict do nothing;"
            "insert into scat (scatcod, scatdes, scatcatcod) values (1, 'SCAT', 1) on conflict do nothing;"
            "insert into seg (segcod, segdes, segscatcod) values (1, 'SEGMENTO', 1) on conflict do nothing;"
            "insert into sseg (ssegcod, ssegdes) values (1, 'SACO') on conflict do nothing;"
            "insert into pro (procod, prodes, promarcascod, prosegcod, prossegcod, prodeppcod, prounem, proncm) "
            "  select 1000 + g, 'PRODUTO ' || g, 1, 1, 1, 1, 'UN', '10063021' from generate_series(1, %3) g;"
            "insert into uve (uveprocod, uvetipo, uvedes, uveun, uvemult, uvessegcod, uvecom, uvepesobruto) "
            "  select 1000 + g, 'P', 'SACO', 'UN', 1, 1, 'S', 25 from generate_series(1, %3) g;"
            "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdlan, nfdemi, nfvl) "
            "  select g, 1, 50, g, '1', 920, 'FT', date '2026-11-01' + g % 28, date '2026-11-01' + g % 28, 0 "
            "  from generate_series(1, %1 / %2) g;"
            "insert into nfi (nfinfnum, nfinfserie, nfinfparcod, nfinfempparcod, nfiseq, nfipprocod, nfipuvessegcod, "
            "  nficfopcod, nfiqtde, nfi_qtde_bon, nfivt, nfipuvemult) select g, '1', 50, 1, s, 1001 + (g * %2 + s) % %3, "
            "  1, 5102, 1 + s, 0, 10 * s, 1 from generate_series(1, %1 / %2) g, generate_series(1, %2) s; analyze")
            .arg(itens)
            .arg(porNota)
            .arg(produtos));
    TFiltrosPrecoMedio f;
    f.Empresa = 1;
    f.Natureza = 1;
    f.De = QDate(2026, 11, 1);
    f.Ate = QDate(2026, 11, 30);
    const TTrechoSQL s = SQLPrecoMedio::NotasItens(f), t = SQLPrecoMedio::TotaisNotasItens(f);
    const QString simples = QStringLiteral(
        "select nfipprocod, nfipuvessegcod, sum(nfiqtde), sum(nfivt) from nf join nfi on nfinfnum = nfnum and "
        "nfinfserie = nfserie and nfinfempparcod = nfempparcod and nfinfparcod = nfparcod where nfdlan between "
        "'2026-11-01' and '2026-11-30' group by nfipprocod, nfipuvessegcod");
    // Rounds of the two readings in turn, after one that warms the server's caches; a ratio is taken within each round
    // (its readings saw the same load of the shared machine) and the medians are reported.
    std::vector<double> relatorio, bare, razao;
    for (auto _ : state) {
        for (int rodada = 0; rodada <= bench::Tamanho(5, 1); ++rodada) {
            auto inicio = Relogio::now();
            TQuery q(s.Texto);
            q.Open(s.Parametros());
            const QVariantList totais = AbrirConsultaValor(t.Texto, t.Parametros()).toList();
            if (q.RecordCount() != produtos || totais.value(1).toDouble() <= 0)
                state.SkipWithError("the report read other rows");
            const double msRelatorio = Ms(inicio);

            inicio = Relogio::now();
            TQuery b(simples);
            b.Open();
            if (b.RecordCount() != produtos)
                state.SkipWithError("the bare select read other rows");
            const double msBare = Ms(inicio);
            if (rodada == 0)
                continue;
            relatorio.push_back(msRelatorio);
            bare.push_back(msBare);
            razao.push_back(msRelatorio / msBare);
        }
    }
    state.counters["ms_relatorio"] = bench::Mediana(relatorio);
    state.counters["ms_simples"] = bench::Mediana(bare);
    bench::Razao(state, "relatorio/simples", bench::Mediana(razao), 3);
}
BENCHMARK(BM_EntradasSaidasProduto)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
