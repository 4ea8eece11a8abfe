// The goods entry against purchase orders opened from the new installation's menu panel by its routine, as the
// support login sees it.
#include "JanelaTest.h"
#include "app/UnMenuArvore.h"
#include "goods/orders/UnNFPedCompra.h"

namespace tavoren::test {
namespace {

class RotinasEntradaPedidoTest : public JanelaTest {};

TEST_F(RotinasEntradaPedidoTest, TheEntryAgainstOrdersOpensFromItsRoutine)
{
    InstalarTelasEntradaPedido();
    MontarMenuArvore(QStringLiteral("tavoren"), nullptr, QString());
    EXPECT_TRUE(AbrirRotinaMenu(QStringLiteral("Entrada de Mercadoria por Pedido de Compra"), QStringLiteral("80")));
    QWidget* tela = TelaAberta(QStringLiteral("TFormNFPedCompra"));
    ASSERT_NE(tela, nullptr);
    EXPECT_NE(qobject_cast<TFormNFPedCompra*>(tela), nullptr) << "the screen itself, not the not-yet-built message";
}

} // namespace
} // namespace tavoren::test
