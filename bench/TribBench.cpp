// Taxation by NCM in bulk, in one run: "&Selecionar" over every NCM, "&Alterar", then - measured - Ctrl+F7 from the
// first row and "&Gravar" (every combination written) on the screen, against one bare upsert of the same rows (one
// statement over them all) on the same database ("tela/upsert", target at most 10). Each NCM has one product stocked
// by 4 companies of 4 states whose price books name 5 states: 20 combinations an NCM, 500 NCMs. Run by hand, it
// starts a private cluster of its own.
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

const int kNCMs = bench::Tamanho(500, 25);
constexpr int kCombinacoes = 20;

struct Banco : bench::BancoClonado {
    Banco()
    {
        TControleTransacao::DefinirDatabase(&dbkuo());
        Sessao().Empresa = 1;
        Sessao().Usuario = 2;
        bench::EmpresasComLivros({{101, "FILIAL RJ", 3304557}, {102, "FILIAL MG", 3106200}, {103, "FILIAL PR", 4106902}});
        Executar("update emp set empregtribcod = 1 where empparcod = 1");
        ExecutarComando(QStringLiteral("insert into ncm (ncmnum, ncmdes) select lpad(g::text, 8, '0'), 'NCM ' || g "
                                       "from generate_series(1, :0) g"),
                        kNCMs);
        ExecutarComando(QStringLiteral("insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) "
                                       "select g, 'PRODUTO ' || g, 1, 1, lpad(g::text, 8, '0') "
                                       "from generate_series(1, :0) g"),
                        kNCMs);
        ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod) select e, g from "
                                       "generate_series(1, :0) g cross join (values (1), (101), (102), (103)) as c (e)"),
                        kNCMs);
        Executar("analyze ncm; analyze pro; analyze est; analyze lp; analyze trib");
    }
};

// The screen's Ctrl+F7 and save; the milliseconds they took.
double Tela()
{
    bench::BancoClonado::Executar(QStringLiteral("delete from trib"));
    test::ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    auto* f = new TFormTrib;
    f->show();
    f->tbSelecionar->click();
    f->tbAlterar->click();
    const auto inicio = bench::Relogio::now();
    bench::RepetirEGravar(*f, respostas, 1);
    const double ms = bench::Ms(inicio);
    delete f;
    if (AbrirConsultaValor(QStringLiteral("select count(*) from trib")).toInt() != kCombinacoes * kNCMs)
        throw std::runtime_error("not every combination was written");
    return ms;
}

// The same rows, one upsert over them all.
double Upsert()
{
    bench::BancoClonado::Executar(QStringLiteral("delete from trib"));
    const auto inicio = bench::Relogio::now();
    static const int dono = 0;
    TControleTransacao::Executar(&dono, [&] {
        ExecutarComando(QStringLiteral("insert into trib (tribregtribcod,tribuforig,tribufdest,tribgtcod,tribncm) "
                                       "select 1, o.uf, d.uf, 1, lpad(g::text, 8, '0') from generate_series(1, :0) g "
                                       "cross join (values ('SP'), ('RJ'), ('MG'), ('PR')) as o (uf) "
                                       "cross join (values ('SP'), ('RJ'), ('MG'), ('PR'), ('SC')) as d (uf) "
                                       "on conflict (tribregtribcod,tribuforig,tribufdest,tribncm) "
                                       "do update set tribgtcod = excluded.tribgtcod"),
                        kNCMs);
    });
    return bench::Ms(inicio);
}

void BM_Trib(benchmark::State& state)
{
    static Banco banco;
    std::vector<double> razoes, telas;
    for (auto _ : state) {
        const double tela = Tela();
        razoes.push_back(tela / Upsert());
        telas.push_back(tela);
    }
    bench::Razao(state, "tela/upsert", bench::Mediana(razoes), 10);
    state.counters["ms_tela"] = bench::Mediana(telas);
}
BENCHMARK(BM_Trib)->Unit(benchmark::kSecond)->Iterations(bench::Tamanho(3, 1));

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarksTelas(argc, argv); }
