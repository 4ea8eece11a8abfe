// Adding items on the other outgoing invoices screen, in one run: the mean time of adding the items from the 191st to
// the 200th against that of the 11th to the 20th ("item200/item20", at most 1.5: an item's cost does not grow with the
// items already on the invoice: each writes the header and its own row to the clerk's pending slot, nothing more), the
// median of five invoices. Each item is typed as the clerk does: product code (its packaging and cost loaded),
// quantity (its taxes proposed), Enter. Run by hand, it starts a private cluster of its own.
#include "EntradaBench.h"
#include "TelasBench.h"
#include "invoicing/outgoing/UnOutrasNFEs.h"
#include "tests/support/ScriptedAnswers.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <chrono>
#include <vector>

using namespace tavoren;

namespace {

const int kItens = bench::Tamanho(200, 20);

// 500 products in stock in company 1 of the Federal District, taxed at 18% to a client there under an outgoing
// operation that moves the stock, numbered by a layout of its own.
struct Banco : bench::BancoClonado {
    Banco()
    {
        bench::PrepararProdutosFornecedor(QStringLiteral("19053100"));
        Executar("update par set parmuncod = 5300108 where parcod = 1;"
                 "update est set estqtde = 1000, estqtdecont = 1000, estcustoreal = 10 where estempparcod = 1;"
                 "insert into par (parcod, pardes, parmuncod, parsit) values (50, 'CLIENTE', 5300108, 'A');"
                 "insert into cli (cliparcod, clicontricms) values (50, 'S');"
                 "insert into lp (lpcod, lpdes, lpuf, lpempparcod) values (1, 'LIVRO DF', 'DF', 1);"
                 "insert into gt (gtcod, gtdes, gtcstcod, gtcfopcod, gtaliqicms, gtpercredbc) values"
                 "  (20, 'OUTRAS SAIDAS 18', '000', 5949, 18, 0);"
                 "insert into trib (tribncm, tribregtribcod, tribuforig, tribufdest, tribgtcod) values"
                 "  ('19053100', 1, 'DF', 'DF', 20);"
                 "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp,"
                 "  opnf_nao_mov_est, opnfestpend) values (700, 'REMESSA', 'S', 'A', 'OU', 'GC', 'NF', 'N', 'N');"
                 "insert into lay (laycod, laydes) values (7, 'OUTRAS SAIDAS') on conflict (laycod) do update set laydes = excluded.laydes;"
                 "insert into el (elempparcod, ellaycod, elnfnum, elnfserie) values (1, 7, 800, '3');"
                 "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (1, 700, 7)");
    }
};

void BM_ItensOutrasNFEs(benchmark::State& state)
{
    static Banco banco;
    test::ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    std::vector<double> razoes, tempos20, tempos200;
    for (auto _ : state) {
        double ms20 = 0, ms200 = 0;
        auto* f = new TFormOutrasNFEs;
        f->show();
        f->tbNovo->click();
        f->QueryNF[u"nfparcod"].SetAsInteger(50);
        f->QueryNF[u"nfopnfcod"].SetAsInteger(700);
        f->CarregarOperacao();
        using Relogio = std::chrono::steady_clock;
        for (int i = 1; i <= kItens; ++i) {
            const auto inicio = Relogio::now();
            f->Edit10->setText(QString::number(i));
            f->Edit10Exit();
            f->EditQtde->setText(QStringLiteral("2"));
            f->EditQtdeExit();
            f->IncluirItem();
            const double ms = std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
            if (i > 10 && i <= 20)
                ms20 += ms / 10;
            if (i > kItens - 10)
                ms200 += ms / 10;
        }
        if (f->QueryNFI.RecordCount() != kItens)
            state.SkipWithError("not every item was added");
        f->QueryNF.Cancel();
        delete f;
        // The next invoice starts with no pending one to offer back.
        bench::BancoClonado::Executar(
            QStringLiteral("delete from nfi where nfinfcod < 0; delete from nf where nfcod < 0"));
        tempos20.push_back(ms20);
        tempos200.push_back(ms200);
        razoes.push_back(ms200 / ms20);
    }
    state.counters["ms_item20"] = bench::Mediana(tempos20);
    state.counters["ms_item200"] = bench::Mediana(tempos200);
    bench::Razao(state, "item200/item20", bench::Mediana(razoes), 1.5);
}
BENCHMARK(BM_ItensOutrasNFEs)->Unit(benchmark::kSecond)->Iterations(bench::Tamanho(5, 1));

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarksTelas(argc, argv); }
