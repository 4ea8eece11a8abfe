// The invoice draft selection opened from the new installation's menu panel by its routine ("Faturamento" >
// "Imprimir Rascunho"), as the support login sees it.
#include "JanelaTest.h"
#include "app/UnMenuArvore.h"
#include "invoicing/TelasFaturamento.h"

namespace tavoren::test {
namespace {

class RotinasRascunhoTest : public JanelaTest {};

TEST_F(RotinasRascunhoTest, TheDraftSelectionOpensFromItsRoutine)
{
    InstalarTelasFaturamento();
    MontarMenuArvore(QStringLiteral("tavoren"), nullptr, QString());
    EXPECT_TRUE(AbrirRotinaMenu(QStringLiteral("Imprimir Rascunho"), QStringLiteral("185")));
    QWidget* tela = TelaAberta(QStringLiteral("TFormImprRascNF"));
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->windowTitle().section(QStringLiteral(" - ["), 0, 0), QStringLiteral("Imprimir Rascunho"));
}

} // namespace
} // namespace tavoren::test
