// The price simulation: each sales packaging's price for the base price, times each payment column's factor (1
// for a factor of 0, none for a column without a plan), and the columns titled by their plans.
#include "products/pricing/UnFormPrecoSimulacao.h"

#include "PrecoTeste.h"
#include "framework/widgets/DBGrid.h"

namespace tavoren::test {
namespace {

class FormPrecoSimulacaoTest : public PrecoTeste {};

TEST_F(FormPrecoSimulacaoTest, PackagingPricesPerPaymentColumn)
{
    sql("insert into plpg (plpgcod, plpgdes, plpgtipo, plpgcol, plpgpercfin, plpgpzmedio) values "
        "  (1, 'A PRAZO 7', 'P', 1, 1.05, 7), (2, 'A PRAZO 30', 'P', 2, 0, 30), (3, 'OUTRO', 'X', 3, 2, 1)");
    TFormPrecoSimulacao f;
    f.Livro = 1;
    f.Produto = 100;
    f.EditPrecoBase->setText("10,00");
    f.AtualizarSimulacao();
    EXPECT_EQ(f.findChild<QLineEdit*>("EditLPDes")->text(), "LIVRO SP");
    ASSERT_EQ(f.QuerySim.RecordCount(), 2); // the caixa is not for sale
    const struct {
        double unidade, fardo; // FARDO 6 at -5 %: 57
        bool nulo;
    } esperado[] = {{10.5, 59.85, false}, {10, 57, false}, {0, 0, true}};
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n + 1);
        const QString campo = QStringLiteral("preco%1").arg(n + 1);
        f.QuerySim.First();
        EXPECT_EQ(f.QuerySim[campo].IsNull(), esperado[n].nulo);
        EXPECT_NEAR(f.QuerySim[campo].AsFloat(), esperado[n].unidade, 1e-9);
        f.QuerySim.Next();
        EXPECT_NEAR(f.QuerySim[campo].AsFloat(), esperado[n].fardo, 1e-9);
    }
    f.QuerySim.Last();
    EXPECT_EQ(f.QuerySim["preco"].DisplayText(), "57,00") << "money as money";
    EXPECT_EQ(f.QuerySim["preco1"].DisplayText(), "59,85");
    EXPECT_EQ(f.QuerySim["uvemult"].DisplayText(), "6");
    EXPECT_EQ(f.DBGridSim->Columns(2)->TitleCaption(), "C1 - 07");
    EXPECT_EQ(f.DBGridSim->Columns(3)->TitleCaption(), "C2 - 30");

    f.Produto = 999; // no packagings: the titles stay
    f.AtualizarSimulacao();
    EXPECT_TRUE(f.QuerySim.IsEmpty());
    EXPECT_EQ(f.DBGridSim->Columns(2)->TitleCaption(), "C1 - 07");
}

} // namespace
} // namespace tavoren::test
