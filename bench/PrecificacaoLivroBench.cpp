// The price book pricing screen over one book at 1,000 and at 10,000 products, in five rounds:
// - the selection: "selecao_por_produto" = the selection's cost per product at 10,000 over its cost at 1,000, which
//   stays near 1 (target: at most 1.5) when no step of the statement or of loading the grid grows with the count;
// - a 5 % rise of every current price through the screen (selection, F11, "Gravar": each row in a transaction of
//   its own) against one UPDATE doing the same to a twin book; the stored prices of the two books must come out
//   equal. "tela/update" at each count, and "crescimento/update" = the 10,000 ratio over the 1,000 one, which stays
//   near 1 when the screen's cost per saved row does not grow with the count (the UPDATE's own cost per row falls
//   as the rows grow, so this figure carries that fall too); "gravacao_por_produto" = the save's cost per row at
//   10,000 over its cost at 1,000.
// Counters are medians over the rounds, a ratio's median taken over the ratios of each round. Run by hand, it starts
// a private cluster of its own.
#include "PrecificacaoTelasBench.h"
#include "TelasBench.h"
#include "framework/widgets/DBGrid.h"
#include "products/pricing/UnFormPrecificacaoLivro.h"
#include "products/pricing/UnFrameFormPrecoFiltros.h"
#include "tests/support/ScriptedAnswers.h"

#include <QLineEdit>


using namespace tavoren;

namespace {

struct Banco : bench::BancoPrecificacao {
    Banco()
    {
        // IRPJ and CSLL in the retail STP; the company is the products' supplier.
        Executar("update emp set emppercirpj = 1.2, empperccsll = 1.08 where empparcod = 1;"
                 "insert into forn (forparcod) values (1)");
    }

    // Products de..ate in a department, with a last entry and a supplier rule, priced alike in both books.
    static void Carregar(int de, int ate, int departamento)
    {
        const QString faixa = QStringLiteral(" from generate_series(%1, %2) g").arg(de).arg(ate);
        for (const QString& sql :
             {QStringLiteral("insert into pro (procod, prodes, proref, promarcascod, prodeppcod, proncm) "
                             "select g, 'PRODUTO ' || g, 'R' || g, 1, %1, '19053100'")
                      .arg(departamento) +
                  faixa,
              QStringLiteral("insert into uve (uvecod, uveprocod, uvetipo, uvedes, uvemult) "
                             "select g, g, 'P', 'UNIDADE', 1") +
                  faixa,
              QStringLiteral("insert into est (estempparcod, estprocod, estappcod, estcecod, estcstpiscofinscod, "
                             "estvlnfultentr, estvlfreteultentr, estforparcodultentr, estcustocompra, estcustoreal, "
                             "estvlcredicmsultentr, estaprovcredicms) "
                             "select 1, g, 1, 1, '01', 5 + g % 11, 0.5, 1, 5.5 + g % 11, 5 + g % 11, 0.6, 'S'") +
                  faixa,
              QStringLiteral("insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpefrete, fpefretetipovalor) "
                             "select 1, g, 1, 10, 'P'") +
                  faixa,
              QStringLiteral("insert into preco (precolpcod, precoprocod, precoperccom, precomargideal, "
                             "precomarkupideal, precovlvendafuturo, precovlvendaatual, precodisp) select l, g, 3, 10, "
                             "40, round(10 + (g % 997) / 7.0, 4), round(10 + (g % 331) / 3.0, 4), 'S'") +
                  faixa + QStringLiteral(", generate_series(1, 2) l"),
              QStringLiteral("analyze pro; analyze uve; analyze est; analyze fpe; analyze preco")})
            Executar(sql);
    }
};

using bench::Mediana;
using bench::Ms;
using bench::Relogio;

// Milliseconds of the rise through the screen for the department's products, by step.
struct TempoTela {
    double selecao = 0, ajuste = 0, gravacao = 0;
    double Total() const { return selecao + ajuste + gravacao; }
};

TempoTela PelaTela(int departamento, int produtos)
{
    test::ScriptedAnswers respostas;
    auto* f = new TFormPrecificacaoLivro;
    f->Filtros->EditDepCod->setText(QString::number(departamento));
    f->Filtros->EditLPCod->setText(QStringLiteral("1"));
    TempoTela t;
    auto inicio = Relogio::now();
    f->bbSelClick();
    t.selecao = Ms(inicio);
    if (f->QueryPreco.RecordCount() != produtos)
        throw std::runtime_error("the selection listed " + std::to_string(f->QueryPreco.RecordCount()) + " rows");
    inicio = Relogio::now();
    f->tbAlterarClick();
    for (int i = 0; i < f->DBGrid2->ColumnCount(); ++i)
        if (f->DBGrid2->Columns(i)->FieldName == QLatin1String("precovlvendaatual"))
            f->DBGrid2->SetSelectedIndex(i);
    respostas.ResponderTexto(QStringLiteral("5"));
    f->AjustarPercentual();
    t.ajuste = Ms(inicio);
    inicio = Relogio::now();
    respostas.Responder(mrYes);
    f->tbGravarClick();
    t.gravacao = Ms(inicio);
    if (!f->Consultando())
        throw std::runtime_error("the screen did not save");
    delete f;
    return t;
}

void BM_PrecificacaoLivro(benchmark::State& state)
{
    // A clone of this call's own: each repetition sets up its rows afresh.
    Banco banco;
    const int mil = bench::Tamanho(1000, 20), dezMil = bench::Tamanho(10000, 200);
    Banco::Carregar(1, mil, 1);
    Banco::Carregar(mil + 1, mil + dezMil, 2);
    std::vector<double> sel1, sel10, tela1, tela10, upd1, upd10, grav1, grav10, ajuste1, ajuste10, razao1, razao10,
        selecao, gravacao;
    for (auto _ : state) {
        const TempoTela t1 = PelaTela(1, mil);
        const double u1 = bench::PorUpdate("precovlvendaatual", 1);
        const TempoTela t10 = PelaTela(2, dezMil);
        const double u10 = bench::PorUpdate("precovlvendaatual", 2);
        bench::ConferirIguais("precovlvendaatual");
        sel1.push_back(t1.selecao);
        sel10.push_back(t10.selecao);
        tela1.push_back(t1.Total());
        tela10.push_back(t10.Total());
        upd1.push_back(u1);
        upd10.push_back(u10);
        grav1.push_back(t1.gravacao);
        grav10.push_back(t10.gravacao);
        ajuste1.push_back(t1.ajuste);
        ajuste10.push_back(t10.ajuste);
        razao1.push_back(t1.Total() / u1);
        razao10.push_back(t10.Total() / u10);
        selecao.push_back((t10.selecao / dezMil) / (t1.selecao / mil));
        gravacao.push_back((t10.gravacao / dezMil) / (t1.gravacao / mil));
    }
    state.counters["selecao_ms_1000"] = Mediana(sel1);
    state.counters["selecao_ms_10000"] = Mediana(sel10);
    bench::Razao(state, "selecao_por_produto", Mediana(selecao), 1.5);
    state.counters["tela_ms_1000"] = Mediana(tela1);
    state.counters["tela_ms_10000"] = Mediana(tela10);
    state.counters["ajuste_ms_1000"] = Mediana(ajuste1);
    state.counters["ajuste_ms_10000"] = Mediana(ajuste10);
    state.counters["gravacao_ms_1000"] = Mediana(grav1);
    state.counters["gravacao_ms_10000"] = Mediana(grav10);
    bench::Razao(state, "gravacao_por_produto", Mediana(gravacao), 1.5);
    state.counters["update_ms_1000"] = Mediana(upd1);
    state.counters["update_ms_10000"] = Mediana(upd10);
    bench::Razao(state, "tela/update_1000", Mediana(razao1), 5);
    bench::Razao(state, "tela/update_10000", Mediana(razao10), 5);
    bench::Razao(state, "crescimento/update", Mediana(razao10) / Mediana(razao1), 1.5);
}
BENCHMARK(BM_PrecificacaoLivro)->Unit(benchmark::kSecond)->Iterations(bench::Tamanho(5, 1));

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarksTelas(argc, argv); }
