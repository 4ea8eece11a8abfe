// Every report filter screen the menu opens, run for a month through the report runner's stand-in on a new
// installation: the viewer (or the print manager, then the viewer) receives the request the screen builds, the
// typed period in it (tests/scenario/dia/RelatoriosMes.h).
#include "tests/scenario/dia/RelatoriosMes.h"
#include "tests/support/CadastroTest.h"

using namespace tavoren;
using namespace tavoren::test;

namespace {

class RelatoriosMenuTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
    }
};

TEST_F(RelatoriosMenuTest, EveryReportScreenHandsItsFiltersToTheViewer)
{
    const QDate inicio(2026, 11, 1), fim(2026, 11, 30);
    const QList<cenario::TRelatorioRodado> rodados = cenario::RodarTelasRelatorio(inicio, fim);
    QSet<QString> classes;
    for (const cenario::TRelatorioRodado& r : rodados) {
        classes.insert(r.Classe);
        EXPECT_TRUE(r.Falha.isEmpty()) << r.Chave.toStdString() << " (" << r.Classe.toStdString()
                                       << "): " << r.Falha.toStdString();
        if (r.Recusa.isEmpty())
            EXPECT_FALSE(r.Relatorio.isEmpty()) << r.Chave.toStdString();
        else // a new installation has no load, production order, product or book to choose
            EXPECT_TRUE(QStringList({"TFormRelMapaSepConsolidado", "TFormRelOrdProdCBConsolidado",
                                     "TFormRelEvolPrVenda", "TFormRelCadastroProduto"})
                            .contains(r.Classe))
                << r.Classe.toStdString() << ": " << r.Recusa.toStdString();
    }
    // Among them the summaries the month reconciles with the books.
    for (const char* c : {"TFormRelCPagResumo", "TFormRelCRecebResumo", "TFormRelVenAcum", "TFormRelPosicaoEstoque"})
        EXPECT_TRUE(classes.contains(QString::fromLatin1(c))) << c;
}

} // namespace
