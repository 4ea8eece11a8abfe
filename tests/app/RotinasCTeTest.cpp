// The CT-e entry screen opened from the new installation's menu panel by its routine, as the support login sees it.
#include "JanelaTest.h"
#include "app/UnMenuArvore.h"
#include "cte/issuing/TelasCTe.h"
#include "tests/support/Digitacao.h"

namespace tavoren::test {
namespace {

class RotinasCTeTest : public JanelaTest {};

TEST_F(RotinasCTeTest, TheCTeEntryOpensFromItsRoutine)
{
    InstalarTelasCTe();
    MontarMenuArvore(QStringLiteral("tavoren"), nullptr, QString());
    EXPECT_TRUE(AbrirRotinaMenu(QStringLiteral("Conhecimento de Transporte"), QStringLiteral("171")));
    QWidget* tela = TelaAberta(QStringLiteral("TFormCTe"));
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->metaObject()->className(), QByteArray("tavoren::TFormCTe"));
    FotografarTela(tela, {.Abas = "PageControl1", .Aba = 0, .Textos = {{"Label_ComboBoxRespSeguro", "Resp. Seguro"}, {"ComboBoxRespSeguro", "Remetente"}}});
}

} // namespace
} // namespace tavoren::test
