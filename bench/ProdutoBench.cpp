// Saving one new product (checks, product, stock row, packaging, supplier, automatic barcodes, the copy to the two
// other companies) with 1,000 products registered and again with 100,000: "100000/1000" is the ratio of the two
// mean times, which stays near 1 when nothing in a save grows with the register. Before measuring, the plans of
// the statements that look across the register are printed. Run by hand, it starts a private cluster of its own.
#include "BancoBench.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "products/record/UnDMProduto.h"
#include "products/record/UnServicoProduto.h"
#include "tests/products/ProdutoTeste.h"

#include <chrono>

using namespace tavoren;

namespace {

struct Banco : bench::BancoClonado {
    Banco()
    {
        Executar("insert into par (parcod, pardes) values (10, 'FILIAL 10'), (11, 'FILIAL 11'), (20, 'FORNECEDOR');"
                 "insert into emp (empparcod) values (10), (11); insert into conf (confempparcod) values (10), (11);"
                 "insert into forn values (20); insert into marcas values (1, 'MARCA'); "
                 "insert into depp values (1, 'DEPARTAMENTO'); insert into app (appcod, appdes) values (1, 'GERAL');"
                 "insert into ce values (1, 'COMISSAO');"
                 "update conf set confgerarcodbarauto = 'S' where confempparcod = 1;"
                 "select setval('seq_pro', 1000000); select setval('uve_uvecod_seq', 1000000)");
        TControleTransacao::DefinirDatabase(&dbkuo());
        Sessao().Empresa = 1;
        Sessao().Usuario = 1;
    }

    // Products de..ate as the register keeps them: one packaging with its barcode, a stock row and the supplier in
    // each company.
    static void Carregar(int de, int ate)
    {
        const QString faixa = QStringLiteral(" from generate_series(%1, %2) g").arg(de).arg(ate);
        for (const QString& sql :
             {QStringLiteral("insert into pro (procod, prodes, prodesreduzida, proref, promarcascod, prodeppcod, proncm) "
                             "select g, 'PRODUTO ' || g, 'PROD ' || g, 'R' || g, 1, 1, '19053100'") + faixa,
              QStringLiteral("insert into uve (uvecod, uveprocod, uvetipo, uvedes, uvecodbar) "
                             "select g, g, 'P', 'UNIDADE', f_gerar_codbar(g::text, 'EAN13')") + faixa,
              QStringLiteral("insert into est (estempparcod, estprocod, estappcod, estcecod, estcstpiscofinscod) "
                             "select e, g, 1, 1, '01'") + faixa + QStringLiteral(", unnest(array[1, 10, 11]) e"),
              QStringLiteral("insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpecodproforn) "
                             "select e, g, 20, 'F' || g") + faixa + QStringLiteral(", unnest(array[1, 10, 11]) e"),
              QStringLiteral("analyze pro; analyze uve; analyze est; analyze fpe")})
            Executar(sql);
    }
};

int g_numero = 0;

void GravarUm(TDMProduto& dm, TServicoCRUDProduto& servico)
{
    servico.Novo();
    test::Preencher(dm, QStringLiteral("NOVO PRODUTO %1").arg(++g_numero));
    servico.Gravar();
}

// Mean milliseconds of one save over `vezes` saves.
double Medir(TDMProduto& dm, TServicoCRUDProduto& servico, int vezes)
{
    using Relogio = std::chrono::steady_clock;
    const auto inicio = Relogio::now();
    for (int i = 0; i < vezes; ++i)
        GravarUm(dm, servico);
    return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count() / vezes;
}

void MostrarPlanos()
{
    const char* const planos[] = {
        "select procod from pro where trim(prodes) = 'PRODUTO 77' and procod <> 0",
        "select procod from pro where trim(prodesreduzida) = 'PROD 77' and procod <> 0",
        "select procod,prodes,uvedes from pro join uve on procod = uveprocod "
        "where uvecodbar = '2000000000770' and uvecod <> 0 limit 1",
        "update uve set uvecodbar = f_gerar_codbar(case when uveprocod between 0 and 99999 and uvecod between 0 and "
        "99999 then lpad(cast(uveprocod as text), 5, '0') || lpad(cast(uvecod as text), 5, '0') else '1' || "
        "lpad(cast(uvecod as text), 10, '0') end, 'EAN13') where (uvecodbar is null or uvecodbar = '')",
        "select empparcod from emp where empparcod <> 1 and not exists "
        "(select 1 from fpe where fpeempparcod = empparcod and fpeprocod = 77)",
    };
    for (const char* sql : planos)
        Banco::MostrarPlano(QString::fromUtf8(sql));
}

void BM_GravarProduto(benchmark::State& state)
{
    // A clone of this call's own: each repetition sets up its rows afresh.
    Banco banco;
    const int kVezes = bench::Tamanho(100, 2);
    double pequeno = 0, grande = 0;
    for (auto _ : state) {
        TDMProduto dm;
        TServicoCRUDProduto servico(dm);
        dm.QPro.Open(0);
        Banco::Carregar(1, 1000);
        Medir(dm, servico, bench::Tamanho(10, 1)); // warm-up
        pequeno = Medir(dm, servico, kVezes);
        Banco::Carregar(1001, bench::Tamanho(100000, 2000));
        MostrarPlanos();
        Medir(dm, servico, bench::Tamanho(10, 1));
        grande = Medir(dm, servico, kVezes);
    }
    state.counters["ms_1000"] = pequeno;
    state.counters["ms_100000"] = grande;
    bench::Razao(state, "100000/1000", grande / pequeno, 1.5);
}
BENCHMARK(BM_GravarProduto)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
