// Taxation per product in bulk, in one run: "&Selecionar" over every product, "&Alterar", Ctrl+F7 from the first row
// and "&Gravar" (every combination written) on the screen, against bare inserts of the same rows - one prepared
// insert per combination in one transaction, what a save row by row would cost at the least - on the same database
// ("tela/insercoes", target at most 5). The products are stocked by 3 companies of one state whose price books
// name 5 states: 5 combinations a product. Done for 1,000 and for 10,000 products: the milliseconds a product
// ("ms_produto_1000", "ms_produto_10000", "produto10000/produto1000" at most 1.5: the work grows with the products
// alone). Run by hand, it starts a private cluster of its own.
#include "BancoBench.h"
#include "RegrasBench.h"
#include "TelasBench.h"
#include "fiscalbooks/taxrules/UnFormTribPro.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/widgets/DBGrid.h"
#include "tests/support/ScriptedAnswers.h"

#include <QAbstractButton>
#include <QTest>

#include <vector>

using namespace tavoren;

namespace {

const int kPequeno = bench::Tamanho(1000, 50);
const int kGrande = bench::Tamanho(10000, 500);

struct Banco : bench::BancoClonado {
    Banco()
    {
        TControleTransacao::DefinirDatabase(&dbkuo());
        Sessao().Empresa = 1;
        Sessao().Usuario = 2;
        bench::EmpresasComLivros({{101, "FILIAL 1", 3550308}, {102, "FILIAL 2", 3550308}});
    }
    // `n` products stocked by the three companies, without rules.
    static void Produtos(int n)
    {
        Executar("delete from tribpro; delete from est; delete from pro;");
        ExecutarComando(QStringLiteral("insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) "
                                       "select g, 'PRODUTO ' || g, 1, 1, '10063021' from generate_series(1, :0) g"),
                        n);
        ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod) select e, g from "
                                       "generate_series(1, :0) g cross join (values (1), (101), (102)) as c (e)"),
                        n);
        Executar("analyze pro; analyze est; analyze tribpro");
    }
};

// The screen's road; the milliseconds it took.
double Tela(int n)
{
    test::ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    auto* f = new TFormTribPro;
    f->show();
    const auto inicio = bench::Relogio::now();
    f->tbSelecionar->click();
    f->tbAlterar->click();
    bench::RepetirEGravar(*f, respostas, 1);
    const double ms = bench::Ms(inicio);
    delete f;
    if (AbrirConsultaValor(QStringLiteral("select count(*) from tribpro")).toInt() != 5 * n)
        throw std::runtime_error("not every combination was written");
    return ms;
}

// The same rows, one insert each.
double Insercoes(int n)
{
    bench::BancoClonado::Executar(QStringLiteral("delete from tribpro"));
    const auto inicio = bench::Relogio::now();
    static const int dono = 0;
    TControleTransacao::Executar(&dono, [&] {
        TQuery q(QStringLiteral("insert into tribpro (tribproregtribcod,tribprouforig,tribproufdest,tribprogtcod,"
                                "tribproprocod) values (:0,:1,:2,:3,:4)"));
        static const char* const destinos[] = {"SP", "RJ", "MG", "PR", "SC"};
        for (int p = 1; p <= n; ++p)
            for (const char* d : destinos) {
                q.SetParams(QVariantList{1, QStringLiteral("SP"), QString::fromLatin1(d), 1, p});
                q.ExecSQL();
            }
    });
    return bench::Ms(inicio);
}

void BM_TribPro(benchmark::State& state)
{
    static Banco banco;
    std::vector<double> razoes, porProdutoPequeno, porProdutoGrande, planas;
    for (auto _ : state) {
        Banco::Produtos(kPequeno);
        const double pequeno = Tela(kPequeno);
        Banco::Produtos(kGrande);
        const double grande = Tela(kGrande);
        const double insercoes = Insercoes(kGrande);
        razoes.push_back(grande / insercoes);
        porProdutoPequeno.push_back(pequeno / kPequeno);
        porProdutoGrande.push_back(grande / kGrande);
        planas.push_back((grande / kGrande) / (pequeno / kPequeno));
    }
    bench::Razao(state, "tela/insercoes", bench::Mediana(razoes), 5);
    state.counters["ms_produto_1000"] = bench::Mediana(porProdutoPequeno);
    state.counters["ms_produto_10000"] = bench::Mediana(porProdutoGrande);
    bench::Razao(state, "produto10000/produto1000", bench::Mediana(planas), 1.5);
}
BENCHMARK(BM_TribPro)->Unit(benchmark::kSecond)->Iterations(bench::Tamanho(3, 1));

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarksTelas(argc, argv); }
