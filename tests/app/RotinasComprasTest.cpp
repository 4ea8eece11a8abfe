// The purchase order screen and its consultation opened from the new installation's menu panel by their routines, as
// the support login sees them.
#include "JanelaTest.h"
#include "app/UnMenuArvore.h"
#include "purchasing/UnFormConsultaPC.h"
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

TEST_F(RotinasComprasTest, TheConsultationOpensFromItsRoutine)
{
    InstalarTelasCompras();
    MontarMenuArvore(QStringLiteral("tavoren"), nullptr, QString());
    EXPECT_TRUE(AbrirRotinaMenu(QStringLiteral("Consulta Pedido de Compra"), QStringLiteral("63")));
    auto* tela = qobject_cast<TFormConsultaPC*>(TelaAberta(QStringLiteral("TFormConsultaPC")));
    ASSERT_NE(tela, nullptr) << "the screen itself, not the not-yet-built message";
    EXPECT_EQ(tela->windowTitle().section(QStringLiteral(" - "), 0, 0), QStringLiteral("Consulta Pedido de Compra"));
}

} // namespace
} // namespace tavoren::test
