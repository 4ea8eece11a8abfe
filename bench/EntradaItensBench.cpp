// Adding items on the goods entry screen, in one run: the mean time of adding the items from the 491st to the 500th
// against that of the 41st to the 50th ("item500/item50", at most 1.5: an item's cost does not grow with the items
// already on the invoice), the median of five entries. Each item is typed as the clerk does: product code, quantity, value, CST, CFOP, base,
// Enter. Run by hand, it starts a private cluster of its own.
#include "EntradaBench.h"
#include "TelasBench.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "goods/entry/UnFormNF.h"
#include "tests/support/ScriptedAnswers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>

#include <chrono>
#include <vector>

using namespace tavoren;

namespace {

const int kItens = bench::Tamanho(500, 50);

struct Banco : bench::BancoClonado {
    Banco()
    {
        bench::PrepararProdutosFornecedor(QStringLiteral("19053100"));
        Executar("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp, "
                 "  opnftipoemissaonf) values (500, 'COMPRA', 'E', 'A', 'CO', 'GC', 'NF', 'T')");
    }
};

void BM_ItensEntrada(benchmark::State& state)
{
    static Banco banco;
    test::ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    std::vector<double> razoes, tempos50, tempos500;
    for (auto _ : state) {
        double ms50 = 0, ms500 = 0;
        auto* f = new TFormNF;
        f->show();
        f->findChild<QAbstractButton*>(QStringLiteral("tbNovo"))->click();
        f->QueryNF[u"nfopnfcod"].SetAsInteger(500);
        f->EditCNPJ->setText(QStringLiteral("11222333000181"));
        f->EditCNPJExit();
        using Relogio = std::chrono::steady_clock;
        for (int i = 1; i <= kItens; ++i) {
            const auto inicio = Relogio::now();
            f->Edit10->setText(QString::number(i));
            f->Edit10Exit();
            f->EditQtde->setText(QStringLiteral("2"));
            f->EditValor->setText(QStringLiteral("10,00"));
            f->EditValorExit();
            f->EditCST->setText(QStringLiteral("000"));
            f->EditCFOP->setText(QStringLiteral("1102"));
            f->EditBCICMS->setText(QStringLiteral("10,00"));
            f->EditAliqICMSExit(); // leaving the base: the "other" value follows it
            f->IncluirItem();
            const double ms = std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
            if (i > 40 && i <= 50)
                ms50 += ms / 10;
            if (i > kItens - 10)
                ms500 += ms / 10;
        }
        if (f->QueryNFI.RecordCount() != kItens)
            state.SkipWithError("not every item was added");
        f->QueryNF.Cancel();
        delete f;
        tempos50.push_back(ms50);
        tempos500.push_back(ms500);
        razoes.push_back(ms500 / ms50);
    }
    state.counters["ms_item50"] = bench::Mediana(tempos50);
    state.counters["ms_item500"] = bench::Mediana(tempos500);
    bench::Razao(state, "item500/item50", bench::Mediana(razoes), 1.5);
}
BENCHMARK(BM_ItensEntrada)->Unit(benchmark::kSecond)->Iterations(bench::Tamanho(5, 1));

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarksTelas(argc, argv); }
