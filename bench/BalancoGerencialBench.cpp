// The management balance's eight pages, each entered on the screen as the user does (its statements, its grids, its
// chart and its totals), over 1,000 titles and then, in the same run and the same database, over 100,000 titles
// with 20,000 stock rows, 100,000 cash movements and 10,000 order and invoice lines of the day: the time of all the
// pages per title at 100,000 over that at 1,000 ("custo100000/custo1000", target: at most 1.5 - a page's cost
// grows with its rows, never faster), the median of three rounds at each size. Run by hand, it starts a private
// cluster of its own.
#include "BancoBench.h"
#include "TelasBench.h"
#include "framework/data/Sessao.h"
#include "reports/managerial/UnBalanco_Gerencial.h"
#include "reports/managerial/UnDMBG.h"

#include <QTabWidget>

#include <vector>

using namespace tavoren;

namespace {

const int kPequeno = bench::Tamanho(1000, 100);
const int kGrande = bench::Tamanho(100000, 1000);

struct Banco : bench::BancoClonado {
    Banco()
    {
        Executar(QStringLiteral(
            "insert into par (parcod, pardes) select 10000 + g, 'PARCEIRO ' || g from generate_series(1, 200) g;"
            "insert into tforn (tforcod, tfordes) values ('M', 'MERCADORIA');"
            "insert into forn (forparcod, fortforcod) select 10000 + g, 'M' from generate_series(1, 50) g;"
            "insert into conta (conta_id, conta_descricao, conta_tipo) values (951, 'VENDAS', 'R'), (952, 'ALUGUEL', 'D');"
            "insert into cx (cxcod, cxdes) select g, 'CAIXA ' || g from generate_series(1, 20) g;"
            "insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
            "insert into depp (deppcod, deppdes) select g, 'DEPARTAMENTO ' || g from generate_series(1, 8) g;"
            "insert into secp (secpcod, secpdes, secpdeppcod) select g, 'SECAO', g from generate_series(1, 8) g;"
            "insert into cat (catcod, catdes, catsecpcod) select g, 'CATEGORIA', g from generate_series(1, 8) g;"
            "insert into scat (scatcod, scatdes, scatcatcod) select g, 'SUB', g from generate_series(1, 8) g;"
            "insert into seg (segcod, segdes, segscatcod) select g, 'SEG', g from generate_series(1, 8) g;"
            // Half the desks closed a month ago, after movements of their own.
            "insert into cxmv (cxmvempparcod, cxmvcod, cxmvcxcod, cxmvsta, cxmvv, cxmv_conta_id, cxmv_d_conc, cxmvdlanc)"
            " select 1, g, g, 'B', 100, 951, current_date - 40, current_date - 40 from generate_series(1, 10) g;"
            "insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech, cxfsaldo) select 1, g, current_date - 30, 500"
            " from generate_series(1, 10) g;"));
        Sessao().Empresa = 1;
    }
    // The rows from `de` + 1 to `ate`: titles, movements, products with stock and a supplier, the day's lines.
    void Acrescentar(int de, int ate)
    {
        const auto faixa = [&](int divisor) {
            return QStringLiteral("generate_series(%1, %2) g").arg(de / divisor + 1).arg(ate / divisor);
        };
        Executar(QStringLiteral(
                     "insert into doc (docempparcod, doccod, doctipo, docsta, docdvenc, docv, doctccod, docdevparcod,"
                     " docdlan, docnum) select 1, g, (array['CRC', 'CRO', 'CPF', 'CPO'])[1 + g % 4],"
                     " case when g % 10 = 0 then 'BA' else 'AB' end, current_date - (g % 120) + 20, 10 + g % 90,"
                     " (array[10, 11, 12, 13])[1 + g % 4], 10001 + g % 200, now(), 'D' || g from %1;"
                     "insert into cxmv (cxmvempparcod, cxmvcod, cxmvcxcod, cxmvsta, cxmvv, cxmv_conta_id, cxmv_d_conc,"
                     " cxmvdlanc) select 1, 100 + g, 1 + g % 20, 'B', 5 + g % 50, 951 + g % 2, current_date - g % 10,"
                     " current_date - g % 10 from %1;"
                     "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm, prosegcod)"
                     " select g, 'PRODUTO ' || g, 1, 1 + g % 8, '10063021', 1 + g % 8 from %2;"
                     "insert into est (estempparcod, estprocod, estqtde, estcre) select 1, g, 1 + g % 30, 2.5 from %2;"
                     "insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpetipo) select 1, g, 10001 + g % 50, 'P'"
                     " from %2;"
                     "insert into pv (pvcod, pvempparcod, pvparcod, pvcliparcod, pvopnfcod, pvsta, pvdlanc)"
                     " select g, 1, 10001 + g % 50, 10101, 10, 'AA', now() from %3;"
                     "insert into pvi (pvipvcod, pvipvempparcod, pviseq, pviprocod, pviqtde, pviqtdeate, pvivvate)"
                     " select g, 1, 1, 1, 10, 8, 2.5 from %3;"
                     "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdemi, nfrcaparcod)"
                     " select g, 1, 10101, g, '1', 10, 'FT', current_date, 10001 + g % 50 from %3;"
                     "insert into nfi (nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiseq, nfiprocod, nfiqtde,"
                     " nfivt, nficre, nfipuvemult) select 1, 10101, g, '1', 1, 1, 8, 20, 1.5, 1 from %3;"
                     "analyze doc; analyze cxmv; analyze est; analyze pro; analyze fpe; analyze pv; analyze pvi;"
                     " analyze nf; analyze nfi")
                     .arg(faixa(1), faixa(5), faixa(10)));
    }
};

// Milliseconds of entering every page once.
double Paginas(TFormBalanco_Gerencial& f)
{
    const auto inicio = bench::Relogio::now();
    for (int p = 0; p < f.PageControl1->count(); ++p)
        f.PageControl1->setCurrentIndex(p);
    return bench::Ms(inicio);
}

void BM_BalancoGerencial(benchmark::State& state)
{
    // A clone of this call's own: each repetition sets up its rows afresh.
    Banco banco;
    double custoPequeno = 0, custoGrande = 0;
    int titulosVencidos = 0;
    for (auto _ : state) {
        banco.Acrescentar(0, kPequeno);
        auto* f = new TFormBalanco_Gerencial;
        f->show();
        const auto medir = [&] {
            Paginas(*f); // warm
            std::vector<double> t;
            for (int i = 0; i < bench::Tamanho(3, 1); ++i)
                t.push_back(Paginas(*f));
            return bench::Mediana(t);
        };
        custoPequeno = medir() / kPequeno;
        banco.Acrescentar(kPequeno, kGrande);
        custoGrande = medir() / kGrande;
        titulosVencidos = DMBG().QueryInad_Det.RecordCount();
        delete f;
    }
    if (titulosVencidos < kGrande / 4)
        state.SkipWithError("the overdue page did not list the overdue titles");
    state.counters["titulos"] = kGrande;
    state.counters["ms_titulo1000"] = custoPequeno;
    state.counters["ms_titulo100000"] = custoGrande;
    bench::Razao(state, "custo100000/custo1000", custoGrande / custoPequeno, 1.5);
}
BENCHMARK(BM_BalancoGerencial)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarksTelas(argc, argv); }
