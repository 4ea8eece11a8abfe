// A brand applied to 10,000 marked products through the product administration ("&Aplicar" over the marked list, one
// transaction) against one UPDATE giving the brand to 10,000 twin products, in the same run; target: "tela/update"
// at most 10. The run also writes what the page shows (the address of the row shown, the other-expense type, both
// credit flags), as the screen does. Counters: each side's milliseconds, the selection apart, and the ratio's median
// over the rounds. Run by hand, it starts a private cluster of its own.
#include "PrecificacaoTelasBench.h"
#include "TelasBench.h"
#include "products/promotions/UnFormAdmProduto.h"
#include "tests/support/ScriptedAnswers.h"

#include <QLineEdit>

using namespace tavoren;

namespace {

struct Banco : bench::BancoPrecificacao {
    // The twins and a second brand.
    static void Carregar(int n)
    {
        CarregarProdutosGemeos(n);
        Executar("insert into marcas values (2, 'OUTRA')");
    }
};

using bench::Ms;
using bench::Relogio;

// Brands alternate between the rounds: 2, 1, 2 ...
int Marca(int rodada) { return rodada % 2 == 1 ? 2 : 1; }

bench::TempoTela PelaTela(int rodada, int n)
{
    test::ScriptedAnswers respostas;
    auto* f = new TFormAdmProduto;
    f->Edit("EditFDepCod")->setText(QStringLiteral("1"));
    f->Edit("EditNumRegistros")->clear();
    bench::TempoTela t;
    auto inicio = Relogio::now();
    f->tbSelecionarClick();
    t.selecao = Ms(inicio);
    if (f->QueryPro.RecordCount() != n)
        throw std::runtime_error("the screen did not select every product");
    for (f->QueryPro.First(); !f->QueryPro.Eof(); f->QueryPro.Next()) {
        f->QueryPro.Edit();
        f->QueryPro["chk"].SetAsString(QStringLiteral("X"));
        f->QueryPro.Post();
    }
    f->QueryPro.First();
    f->Edit("EditAMarcaCod")->setText(QString::number(Marca(rodada)));
    respostas.Responder(mrYes).Responder(mrOk);
    inicio = Relogio::now();
    f->bbAplicarClick();
    t.aplicacao = Ms(inicio);
    if (!respostas.Ultima().mensagem.startsWith(QStringLiteral("Número de Produtos alterados: ")))
        throw std::runtime_error("the screen did not apply: " + respostas.Ultima().mensagem.toStdString());
    delete f;
    return t;
}

double PorUpdate(int rodada)
{
    const auto inicio = Relogio::now();
    ExecutarComando(QStringLiteral("update pro set promarcascod = :0 where prodeppcod = 2"), Marca(rodada));
    return Ms(inicio);
}

void Conferir(int n)
{
    const int diferentes =
        AbrirConsultaValor(QStringLiteral("select count(*) from pro a join pro b on b.procod = a.procod + :0 "
                                          "where a.procod <= :1 and a.promarcascod <> b.promarcascod"),
                           QVariantList{n, n})
            .toInt();
    if (diferentes != 0)
        throw std::runtime_error(std::to_string(diferentes) + " brands differ between the screen and the UPDATE");
}

void BM_AdmProduto(benchmark::State& state)
{
    // A clone of this call's own: each repetition sets up its rows afresh.
    Banco banco;
    const int n = bench::Tamanho(10000, 100);
    Banco::Carregar(n);
    bench::MedirTelaContraUpdate(
        state, 10, [n](int r) { return PelaTela(r, n); }, [](int r) { return PorUpdate(r); }, [n] { Conferir(n); });
}
BENCHMARK(BM_AdmProduto)->Unit(benchmark::kMillisecond)->Iterations(bench::Tamanho(5, 1));

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarksTelas(argc, argv); }
