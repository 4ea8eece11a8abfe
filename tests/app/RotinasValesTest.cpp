// The voucher screens - entry with its lists, settlement, receipt and renegotiation - opened from the new
// installation's menu panel by their routines, as the support login sees them.
#include "JanelaTest.h"
#include "app/UnMenuArvore.h"
#include "finance/TelasFinanceiro.h"

namespace tavoren::test {
namespace {

class RotinasValesTest : public JanelaTest {};

TEST_F(RotinasValesTest, EachVoucherScreenOpensFromItsRoutine)
{
    InstalarTelasFinanceiro();
    MontarMenuArvore(QStringLiteral("tavoren"), nullptr, QString());
    const struct {
        const char* descricao;
        const char* atalho;
        const char* classe;
    } rotinas[] = {{"Lançamento de Vales", "210", "TFormLancVale"},
                   {"Baixa de Vales", "197", "TFormBaiVale"},
                   {"Renegociação de Vales", "214", "TFormRenDocVale"}};
    for (const auto& r : rotinas) {
        EXPECT_TRUE(AbrirRotinaMenu(QString::fromUtf8(r.descricao), QString::fromLatin1(r.atalho))) << r.descricao;
        QWidget* tela = TelaAberta(QString::fromLatin1(r.classe));
        ASSERT_NE(tela, nullptr) << r.classe;
        EXPECT_NE(tela->metaObject()->className(), QByteArray("tavoren::TFormBase")) << "the screen itself: " << r.classe;
    }
}

} // namespace
} // namespace tavoren::test
