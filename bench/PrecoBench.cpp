// The price of one packaging as the order screens read it from f_preco (the book, four arguments left null, the
// product code as the search text, restricted to product and packaging), with 1,000 products priced in the book and
// again with 100,000: "100000/1000" is the ratio of the two mean times, at most 1.5: it stays near 1 when the function
// prices only what its search text names. Before measuring, the statement's plan is printed. Run by hand, it starts
// a private cluster of its own.
#include "BancoBench.h"
#include "framework/data/Sessao.h"

#include <chrono>
#include <random>

using namespace tavoren;

namespace {

struct Banco : bench::BancoClonado {
    Banco()
    {
        // The installation's company is under regime 1 with its PIS/COFINS situation '01': the rates are set here.
        Executar("update par set parmuncod = 3550308 where parcod = 1;"
                 "update emp set emppercdespfixa = 5 where empparcod = 1;"
                 "insert into marcas values (1, 'MARCA'); insert into depp values (1, 'DEPARTAMENTO');"
                 "insert into app (appcod, appdes) values (1, 'GERAL'); insert into ce values (1, 'COMISSAO');"
                 "insert into gt (gtcod, gtdes, gtaliqicms, gtaliqefet) values (1, 'ICMS 12', 12, 12);"
                 "insert into trib (tribncm, tribregtribcod, tribuforig, tribufdest, tribgtcod) "
                 "values ('19053100', 1, 'SP', 'SP', 1);"
                 "insert into cstpiscofins (cstpiscofins_cod, cstpiscofins_regtribcod, cstpiscofins_aliq_pis, "
                 "cstpiscofins_aliq_cofins) values ('01', 1, 1.65, 7.6) on conflict (cstpiscofins_cod, "
                 "cstpiscofins_regtribcod) do update set cstpiscofins_aliq_pis = excluded.cstpiscofins_aliq_pis, "
                 "cstpiscofins_aliq_cofins = excluded.cstpiscofins_aliq_cofins;"
                 "insert into lp (lpcod, lpdes, lpuf, lpempparcod, lppercfrete) values (1, 'LIVRO SP', 'SP', 1, 2)");
        Sessao().Empresa = 1;
    }

    // Products de..ate as the registers keep them: a unit and a pack of 12 for sale, a stock row, the price in book 1.
    static void Carregar(int de, int ate)
    {
        const QString faixa = QStringLiteral(" from generate_series(%1, %2) g").arg(de).arg(ate);
        for (const QString& sql :
             {QStringLiteral("insert into pro (procod, prodes, proref, promarcascod, prodeppcod, proncm) "
                             "select g, 'PRODUTO ' || g, 'R' || g, 1, 1, '19053100'") + faixa,
              QStringLiteral("insert into uve (uvecod, uveprocod, uvetipo, uvedes, uvemult, uvecodbar) "
                             "select 2 * g + k, g, case k when 0 then 'P' else 'A' end, "
                             "case k when 0 then 'UNIDADE' else 'CAIXA 12' end, case k when 0 then 1 else 12 end, "
                             "f_gerar_codbar((2 * g + k)::text, 'EAN13')") + faixa + QStringLiteral(", generate_series(0, 1) k"),
              QStringLiteral("insert into est (estempparcod, estprocod, estappcod, estcecod, estcstpiscofinscod) "
                             "select 1, g, 1, 1, '01'") + faixa,
              QStringLiteral("insert into preco (precolpcod, precoprocod, precoperccom, precomargideal, "
                             "precovlvendafuturo, precovlvendaatual) select 1, g, 3, 10, 10 + g % 7, 10 + g % 5") + faixa,
              QStringLiteral("analyze pro; analyze uve; analyze est; analyze preco")})
            Executar(sql);
    }
};

const QVariant kNulo = QVariant::fromValue(nullptr);

const char* const kPreco = "select round(fprvltab,2),round(fprvlven,2),fprindicest,fprindiceipi,fprstp "
                           "from f_preco(:0,:1,:2,:3,:4,:5,null) where fprprocod = :6 and fprembcod = :7";

// Mean milliseconds of one price read over `vezes` products drawn from 1..`produtos`.
double Medir(int produtos, int vezes)
{
    std::mt19937 sorteio(7);
    std::uniform_int_distribution<int> produto(1, produtos);
    TQuery q{QString::fromUtf8(kPreco)};
    using Relogio = std::chrono::steady_clock;
    const auto inicio = Relogio::now();
    for (int i = 0; i < vezes; ++i) {
        const int p = produto(sorteio);
        q.Close();
        q.SetParams(QVariantList{1, kNulo, kNulo, kNulo, kNulo, QString::number(p), p, 2 * p + 1});
        q.Open();
        if (q.IsEmpty())
            throw std::runtime_error("no price for product " + std::to_string(p));
    }
    return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count() / vezes;
}

void BM_PrecoEmbalagem(benchmark::State& state)
{
    // A clone of this call's own: each repetition sets up its rows afresh.
    Banco banco;
    const int kVezes = bench::Tamanho(500, 5), kGrande = bench::Tamanho(100000, 2000);
    double pequeno = 0, grande = 0;
    for (auto _ : state) {
        Banco::Carregar(1, 1000);
        Medir(1000, bench::Tamanho(50, 1)); // warm-up
        pequeno = Medir(1000, kVezes);
        Banco::Carregar(1001, kGrande);
        Banco::MostrarPlano(QString::fromUtf8(kPreco),
                            QVariantList{1, kNulo, kNulo, kNulo, kNulo, QStringLiteral("77"), 77, 155});
        Medir(kGrande, bench::Tamanho(50, 1));
        grande = Medir(kGrande, kVezes);
    }
    state.counters["ms_1000"] = pequeno;
    state.counters["ms_100000"] = grande;
    bench::Razao(state, "100000/1000", grande / pequeno, 1.5);
}
BENCHMARK(BM_PrecoEmbalagem)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
