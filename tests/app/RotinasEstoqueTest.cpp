// The entry update screen opened from the new installation's menu panel by its routine, as the support login sees it.
#include "JanelaTest.h"
#include "app/UnMenuArvore.h"
#include "stock/release/UnAtuEntr.h"

namespace tavoren::test {
namespace {

class RotinasEstoqueTest : public JanelaTest {};

TEST_F(RotinasEstoqueTest, TheEntryUpdateOpensFromItsRoutine)
{
    InstalarTelasEstoqueEntrada();
    MontarMenuArvore(QStringLiteral("tavoren"), nullptr, QString());
    EXPECT_TRUE(AbrirRotinaMenu(QStringLiteral("Atualização de Entradas"), QStringLiteral("71")));
    QWidget* tela = TelaAberta(QStringLiteral("TFormAtuEntr"));
    ASSERT_NE(tela, nullptr);
    EXPECT_NE(qobject_cast<TFormAtuEntr*>(tela), nullptr) << "the screen itself, not the not-yet-built message";
}

} // namespace
} // namespace tavoren::test
