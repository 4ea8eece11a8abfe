// A scan at the price checker (TFormConsultaPrecoProduto: the bar code typed and Enter, the product's price in its
// company's default book shown) among 100,000 products against the bare select of the scanned code's packaging
// ("select uvecod from uve where uvecodbar = :0"), in one run: "scan/select" is the ratio of the two mean times
// (target: at most 5), which stays low when the scan is answered through the bar code's index instead of every base
// price of the group. Before measuring, the scan's plan is printed. Run by hand, it starts a private cluster.
#include "BancoBench.h"
#include "TelasBench.h"
#include "framework/data/Sessao.h"
#include "products/pricing/UnFormConsultaPrecoProduto.h"

#include <QLineEdit>

#include <random>

using namespace tavoren;

namespace {

struct Banco : bench::BancoClonado {
    Banco()
    {
        const int produtos = bench::Tamanho(100000, 2000);
        const QString faixa = QStringLiteral(" from generate_series(1, %1) g").arg(produtos);
        Executar("insert into marcas values (1, 'MARCA'); insert into depp values (1, 'DEPARTAMENTO');"
                 "insert into lp (lpcod, lpdes, lpuf, lpempparcod) values (1, 'LIVRO SP', 'SP', 1);"
                 "update conf set conflpcod = 1 where confempparcod = 1");
        for (const QString& sql :
             {QStringLiteral("insert into pro (procod, prodes, prodesreduzida, proref, promarcascod, prodeppcod, "
                             "proncm) select g, 'PRODUTO ' || g, 'PROD ' || g, 'R' || g, 1, 1, '19053100'") + faixa,
              QStringLiteral("insert into uve (uvecod, uveprocod, uvetipo, uvedes, uvemult, uvecodbar) "
                             "select 2 * g + k, g, case k when 0 then 'P' else 'A' end, "
                             "case k when 0 then 'UNIDADE' else 'CAIXA 12' end, case k when 0 then 1 else 12 end, "
                             "f_gerar_codbar((2 * g + k)::text, 'EAN13')") + faixa + QStringLiteral(", generate_series(0, 1) k"),
              QStringLiteral("insert into preco (precolpcod, precoprocod, precovlvendaatual) "
                             "select 1, g, 10 + g % 5") + faixa,
              QStringLiteral("analyze pro; analyze uve; analyze preco")})
            Executar(sql);
        Sessao().Empresa = 1;
        m_produtos = produtos;
    }
    int m_produtos = 0;
};

Banco& banco()
{
    static Banco b;
    return b;
}

void BM_ConsultaPrecoProduto(benchmark::State& state)
{
    Banco& b = banco();
    const int kVezes = bench::Tamanho(300, 5);
    std::mt19937 sorteio(11);
    std::uniform_int_distribution<int> embalagem(2, 2 * b.m_produtos + 1);
    std::vector<QString> codigos;
    TQuery q(QStringLiteral("select uvecodbar from uve where uvecod = :0"));
    for (int i = 0; i < kVezes; ++i) {
        q.Open(embalagem(sorteio));
        codigos.push_back(q.Fields(0).AsString());
    }
    auto* tela = new TFormConsultaPrecoProduto;
    TQuery bare(QStringLiteral("select uvecod from uve where uvecodbar = :0"));
    double scan = 0, select = 0;
    for (auto _ : state) {
        // The scan's plan, and a warm-up of both.
        bench::BancoClonado::MostrarPlano(
            QStringLiteral("analyze select * from f_preco_base() b join lp on lpcod = b.fprbaselpcod join conf on "
                           "confempparcod = lpempparcod and conflpcod = b.fprbaselpcod join pro on procod = "
                           "b.fprbaseprocod join uve on uveprocod = procod and uvecod = b.fprbaseembcod where "
                           "uvecodbar = :0 limit 50"),
            codigos.front());
        for (const QString& c : codigos) {
            bare.Open(c);
            tela->EditParametro->setText(c);
            tela->Pesquisar();
        }
        auto inicio = bench::Relogio::now();
        for (const QString& c : codigos) {
            tela->EditParametro->setText(c);
            if (!tela->Pesquisar())
                throw std::runtime_error("no price for " + c.toStdString());
        }
        scan = bench::Ms(inicio) / kVezes;
        inicio = bench::Relogio::now();
        for (const QString& c : codigos) {
            bare.Open(c);
            if (bare.IsEmpty())
                throw std::runtime_error("no packaging for " + c.toStdString());
        }
        select = bench::Ms(inicio) / kVezes;
    }
    delete tela;
    state.counters["ms_scan"] = scan;
    state.counters["ms_select"] = select;
    bench::Razao(state, "scan/select", scan / select, 5);
}
BENCHMARK(BM_ConsultaPrecoProduto)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarksTelas(argc, argv); }
