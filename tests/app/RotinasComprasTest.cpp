// The purchase order screen opened from the new installation's menu panel by its routine, as the support login sees
// it.
#include "JanelaTest.h"
#include "app/UnMenuArvore.h"
#include "purchasing/UnFormPedCompra.h"

namespace tavoren::test {
namespace {

class RotinasComprasTest : public JanelaTest {};

TEST_F(RotinasComprasTest, ThePurchaseOrderOpensFromItsRoutine)
{
    InstalarTelasCompras();
    MontarMenuArvore(QStringLiteral("tavoren"), nullptr, QString());
    EXPECT_TRUE(AbrirRotinaMenu(QStringLiteral("Pedidos de Compra"), QStringLiteral("67")));
    QWidget* tela = TelaAberta(QStringLiteral("TFormPedCompra"));
    ASSERT_NE(tela, nullptr);
    EXPECT_NE(qobject_cast<TFormPedCompra*>(tela), nullptr) << "the screen itself, not the not-yet-built message";
}

} // namespace
} // namespace tavoren::test
