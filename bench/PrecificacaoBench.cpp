// A 5 % rise of every listed future price through the pricing screen (selection, F11 for every listed product,
// "Gravar") against one UPDATE doing the same to a twin book, at 1,000 and at 10,000 products, in five rounds. The
// stored values of the two books must come out equal. Counters: each side's milliseconds, the screen's steps at each
// count, its processor time on the workstation ("cpu": the rest is the server's), "tela/update" at each count, and
// "crescimento" = the screen's cost per product at 10,000 over its cost per product at 1,000, which stays near 1 (at
// most 1.2) when that cost does not grow with the count (no scan of every row per product or per saved row). The UPDATE
// is no yardstick for that growth: its own cost per row falls as the rows grow ("crescimento/update", the 10,000 ratio
// over the 1,000 one, shows both growths together). Run by hand, it starts a private cluster of its own.
#include "PrecificacaoTelasBench.h"
#include "TelasBench.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosDataSet.h"
#include "products/pricing/UnFormPreco.h"
#include "products/pricing/UnFrameFormPrecoFiltros.h"
#include "tests/support/ScriptedAnswers.h"

#include <QApplication>
#include <QLineEdit>


using namespace tavoren;

namespace {

struct Banco : bench::BancoPrecificacao {
    // Products de..ate in a department, priced alike in both books.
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
                             "estcustoreal) select 1, g, 1, 1, '01', 5 + g % 11") +
                  faixa,
              QStringLiteral("insert into preco (precolpcod, precoprocod, precoperccom, precomargideal, "
                             "precovlvendafuturo, precovlvendaatual) select l, g, 3, 10, "
                             "round(10 + (g % 997) / 7.0, 4), 10 + g % 5") +
                  faixa + QStringLiteral(", generate_series(1, 2) l"),
              QStringLiteral("analyze pro; analyze uve; analyze est; analyze preco")})
            Executar(sql);
    }
};

using bench::Mediana;
using bench::Ms;
using bench::Relogio;

// Milliseconds of the rise through the screen for the department's products, by step.
struct TempoTela {
    double selecao = 0, ajuste = 0, gravacao = 0, cpu = 0;
    double Total() const { return selecao + ajuste + gravacao; }
};

TempoTela PelaTela(int departamento)
{
    test::ScriptedAnswers respostas;
    auto* f = new TFormPreco;
    f->Filtros->EditDepCod->setText(QString::number(departamento));
    f->Filtros->EditLPCod->setText(QStringLiteral("1"));
    TempoTela t;
    const double cpu = bench::CpuMs();
    auto inicio = Relogio::now();
    f->bbSelClick();
    t.selecao = Ms(inicio);
    inicio = Relogio::now();
    f->tbAlterarClick();
    for (int i = 0; i < f->DBGrid2->ColumnCount(); ++i)
        if (f->DBGrid2->Columns(i)->FieldName == QLatin1String("precovlvendafuturo"))
            f->DBGrid2->SetSelectedIndex(i);
    respostas.ResponderTexto(QStringLiteral("5"));
    respostas.ResponderDialogo([](QWidget&) { return int(mrYes); }); // the password
    PressionarTeclaCtrl(Qt::Key_Control);
    f->AjustarPercentual();
    SoltarTeclaCtrl(Qt::Key_Control);
    t.ajuste = Ms(inicio);
    inicio = Relogio::now();
    respostas.Responder(mrYes);
    f->tbGravarClick();
    t.gravacao = Ms(inicio);
    t.cpu = bench::CpuMs() - cpu;
    if (!f->Consultando())
        throw std::runtime_error("the screen did not save");
    delete f;
    return t;
}

// Each iteration is one round of the four measurements in turn; the counters are medians over the rounds, a
// ratio's median taken over the ratios of each round (whose measurements saw the same load).
void BM_AumentoPrecoFuturo(benchmark::State& state)
{
    // A clone of this call's own: each repetition sets up its rows afresh.
    Banco banco;
    const int mil = bench::Tamanho(1000, 20), dezMil = bench::Tamanho(10000, 200);
    Banco::Carregar(1, mil, 1);
    Banco::Carregar(mil + 1, mil + dezMil, 2);
    std::vector<double> tela1, upd1, tela10, upd10, selecao1, ajuste1, gravacao1, selecao10, ajuste10, gravacao10,
        cpu1, cpu10, razao1, razao10, crescimento;
    for (auto _ : state) {
        const TempoTela t1 = PelaTela(1);
        const double u1 = bench::PorUpdate("precovlvendafuturo", 1);
        const TempoTela t10 = PelaTela(2);
        const double u10 = bench::PorUpdate("precovlvendafuturo", 2);
        bench::ConferirIguais("precovlvendafuturo");
        tela1.push_back(t1.Total());
        upd1.push_back(u1);
        tela10.push_back(t10.Total());
        upd10.push_back(u10);
        cpu1.push_back(t1.cpu);
        cpu10.push_back(t10.cpu);
        selecao1.push_back(t1.selecao);
        ajuste1.push_back(t1.ajuste);
        gravacao1.push_back(t1.gravacao);
        selecao10.push_back(t10.selecao);
        ajuste10.push_back(t10.ajuste);
        gravacao10.push_back(t10.gravacao);
        razao1.push_back(t1.Total() / u1);
        razao10.push_back(t10.Total() / u10);
        crescimento.push_back((t10.Total() / dezMil) / (t1.Total() / mil));
    }
    state.counters["tela_ms_1000"] = Mediana(tela1);
    state.counters["update_ms_1000"] = Mediana(upd1);
    state.counters["tela_ms_10000"] = Mediana(tela10);
    state.counters["update_ms_10000"] = Mediana(upd10);
    state.counters["cpu_ms_1000"] = Mediana(cpu1);
    state.counters["cpu_ms_10000"] = Mediana(cpu10);
    state.counters["selecao_ms_1000"] = Mediana(selecao1);
    state.counters["ajuste_ms_1000"] = Mediana(ajuste1);
    state.counters["gravacao_ms_1000"] = Mediana(gravacao1);
    state.counters["selecao_ms_10000"] = Mediana(selecao10);
    state.counters["ajuste_ms_10000"] = Mediana(ajuste10);
    state.counters["gravacao_ms_10000"] = Mediana(gravacao10);
    bench::Razao(state, "tela/update_1000", Mediana(razao1), 5);
    bench::Razao(state, "tela/update_10000", Mediana(razao10), 5);
    bench::Razao(state, "crescimento", Mediana(crescimento), 1.2);
    // The ratio to the UPDATE at 10,000 over the one at 1,000: above the screen's growth by the UPDATE's own.
    bench::Razao(state, "crescimento/update", Mediana(razao10) / Mediana(razao1), 1.5);
}
BENCHMARK(BM_AumentoPrecoFuturo)->Unit(benchmark::kSecond)->Iterations(bench::Tamanho(5, 1));

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarksTelas(argc, argv); }
