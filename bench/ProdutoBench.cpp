// Saving one new product (checks, product, stock row, packaging, supplier, automatic barcodes, the copy to the two
// other companies) with 1,000 products registered and with 100,000: "100000/1000" is the ratio of the two times of
// a save, which stays near 1 when nothing in a save grows with the register. Each register is a clone of its own,
// filled, vacuumed, analysed and checkpointed before any save is timed; the two sides' rounds then run in turn,
// each on a fresh session warmed by a few saves, and each side is the median of its rounds, so that neither the
// fill's aftermath nor the machine's load at one moment weighs on one side only. Before measuring, the plans of the
// statements that look across the register are printed. Run by hand, it starts a private cluster of its own.
#include "BancoBench.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "products/record/UnDMProduto.h"
#include "products/record/UnServicoProduto.h"
#include "tests/products/ProdutoTeste.h"

#include <vector>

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
                             "select e, g, 20, 'F' || g") + faixa + QStringLiteral(", unnest(array[1, 10, 11]) e")})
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

// One round on `banco`: a fresh session warmed by `aquecimento` saves, then the mean milliseconds of `vezes` saves.
double Rodada(const Banco& banco, int aquecimento, int vezes)
{
    banco.Conectar();
    TDMProduto dm;
    TServicoCRUDProduto servico(dm);
    dm.QPro.Open(0);
    for (int i = 0; i < aquecimento; ++i)
        GravarUm(dm, servico);
    const auto inicio = bench::Relogio::now();
    for (int i = 0; i < vezes; ++i)
        GravarUm(dm, servico);
    return bench::Ms(inicio) / vezes;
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
    // Clones of this call's own: each repetition sets up its rows afresh.
    Banco mil, cemMil;
    const int kRodadas = bench::Tamanho(7, 1), kVezes = bench::Tamanho(15, 2), kAquecimento = bench::Tamanho(5, 1);
    const auto tabelas = {"pro", "uve", "est", "fpe"};
    double pequeno = 0, grande = 0;
    for (auto _ : state) {
        mil.Conectar();
        Banco::Carregar(1, 1000);
        mil.Assentar(tabelas);
        cemMil.Conectar();
        Banco::Carregar(1, bench::Tamanho(100000, 2000));
        cemMil.Assentar(tabelas);
        MostrarPlanos();
        std::vector<double> pequenas, grandes;
        for (int r = 0; r < kRodadas; ++r) {
            // Either side first by turns, so that neither always follows the other's session.
            if (r % 2 == 0)
                pequenas.push_back(Rodada(mil, kAquecimento, kVezes));
            grandes.push_back(Rodada(cemMil, kAquecimento, kVezes));
            if (r % 2 == 1)
                pequenas.push_back(Rodada(mil, kAquecimento, kVezes));
        }
        pequeno = bench::Mediana(pequenas);
        grande = bench::Mediana(grandes);
    }
    state.counters["ms_1000"] = pequeno;
    state.counters["ms_100000"] = grande;
    bench::Razao(state, "100000/1000", grande / pequeno, 1.5);
}
BENCHMARK(BM_GravarProduto)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
