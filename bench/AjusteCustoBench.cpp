// New real and purchase costs for 10,000 products applied through the cost adjustment screen ("&Aplicar" over the
// typed grid, one transaction) against one UPDATE giving the same costs to 10,000 twin products, in the same run;
// target: "tela/update" at most 10. The stored costs of each product and its twin must come out equal. Counters:
// each side's milliseconds, the screen's selection apart, and the ratio's median over the rounds. Run by hand, it
// starts a private cluster of its own.
#include "PrecificacaoTelasBench.h"
#include "TelasBench.h"
#include "products/costs/UnFormAjusteCusto.h"
#include "tests/support/ScriptedAnswers.h"

#include <QLineEdit>

using namespace tavoren;

namespace {

struct Banco : bench::BancoPrecificacao {
    // The twins' stock rows at the same costs.
    static void Carregar(int n)
    {
        CarregarProdutosGemeos(n, QStringLiteral("estcustoreal, estcustocompra"),
                               QStringLiteral("5 + (g %% %1) %% 11, 6 + (g %% %1) %% 7")
                                   .arg(n)
                                   .replace(QStringLiteral("%%"), QStringLiteral("%")));
    }
};

using bench::Ms;
using bench::Relogio;

// The new costs of a product of the round: its twin in the other department gets the same.
double NovoReal(int produto, int rodada, int n) { return 10 + ((produto - 1) % n) % 13 + rodada; }
double NovaCompra(int produto, int rodada, int n) { return 11 + ((produto - 1) % n) % 17 + rodada; }

bench::TempoTela PelaTela(int rodada, int n)
{
    test::ScriptedAnswers respostas;
    auto* f = new TFormAjusteCusto;
    f->EditFDepCod->setText(QStringLiteral("1"));
    f->EditNumRegistros->clear();
    bench::TempoTela t;
    auto inicio = Relogio::now();
    f->tbSelecionarClick();
    t.selecao = Ms(inicio);
    if (f->QueryPro.RecordCount() != n)
        throw std::runtime_error("the screen did not select every product");
    // The costs typed in the grid.
    for (f->QueryPro.First(); !f->QueryPro.Eof(); f->QueryPro.Next()) {
        const int p = f->QueryPro["procod"].AsInteger();
        f->QueryPro.Edit();
        f->QueryPro["ncustoreal"].SetAsFloat(NovoReal(p, rodada, n));
        f->QueryPro["ncustocompra"].SetAsFloat(NovaCompra(p, rodada, n));
        f->QueryPro.Post();
    }
    respostas.Responder(mrYes).Responder(mrOk);
    inicio = Relogio::now();
    f->bbAplicarClick();
    t.aplicacao = Ms(inicio);
    if (respostas.Ultima().mensagem != QStringLiteral("Custo aplicado com sucesso."))
        throw std::runtime_error("the screen did not apply: " + respostas.Ultima().mensagem.toStdString());
    delete f;
    return t;
}

double PorUpdate(int rodada, int n)
{
    const auto inicio = Relogio::now();
    ExecutarComando(QStringLiteral("update est set estcustoreal = 10 + ((estprocod - 1) % :0) % 13 + :1, "
                                   "estcustocompra = 11 + ((estprocod - 1) % :0) % 17 + :1 where estempparcod = 1 "
                                   "and estprocod in (select procod from pro where prodeppcod = 2)"),
                    QVariantList{n, rodada, n, rodada});
    return Ms(inicio);
}

void Conferir(int n)
{
    const int diferentes =
        AbrirConsultaValor(QStringLiteral("select count(*) from est a join est b on b.estempparcod = 1 and "
                                          "b.estprocod = a.estprocod + :0 where a.estempparcod = 1 and a.estprocod <= :0 "
                                          "and (a.estcustoreal <> b.estcustoreal or a.estcustocompra <> "
                                          "b.estcustocompra)"),
                           QVariantList{n, n})
            .toInt();
    if (diferentes != 0)
        throw std::runtime_error(std::to_string(diferentes) + " costs differ between the screen and the UPDATE");
}

void BM_AjusteCusto(benchmark::State& state)
{
    // A clone of this call's own: each repetition sets up its rows afresh.
    Banco banco;
    const int n = bench::Tamanho(10000, 100);
    Banco::Carregar(n);
    bench::MedirTelaContraUpdate(
        state, 10, [n](int r) { return PelaTela(r, n); }, [n](int r) { return PorUpdate(r, n); }, [n] { Conferir(n); });
}
BENCHMARK(BM_AjusteCusto)->Unit(benchmark::kMillisecond)->Iterations(bench::Tamanho(5, 1));

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarksTelas(argc, argv); }
