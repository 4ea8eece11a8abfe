// The utility bill entry opened from the new installation's menu panel by its routine, as the support login sees it.
#include "JanelaTest.h"
#include "app/UnMenuArvore.h"
#include "goods/TelasEntrada.h"
#include "goods/utilitybills/UnFormNFEntradaAguaEnergiaGas.h"

namespace tavoren::test {
namespace {

class RotinasEntradaServicoTest : public JanelaTest {};

TEST_F(RotinasEntradaServicoTest, TheUtilityBillEntryOpensFromItsRoutine)
{
    InstalarTelasEntrada();
    MontarMenuArvore(QStringLiteral("tavoren"), nullptr, QString());
    EXPECT_TRUE(AbrirRotinaMenu(QStringLiteral("Entrada de Água/Energia Elétrica/Gás"), QStringLiteral("76")));
    QWidget* tela = TelaAberta(QStringLiteral("TFormNFEntradaAguaEnergiaGas"));
    ASSERT_NE(tela, nullptr);
    EXPECT_NE(qobject_cast<TFormNFEntradaAguaEnergiaGas*>(tela), nullptr)
        << "the screen itself, not the not-yet-built message";
}

} // namespace
} // namespace tavoren::test
