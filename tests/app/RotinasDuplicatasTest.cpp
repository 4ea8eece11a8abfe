// The duplicata and promissory-note printing, the bank-slip listing and the due-date extension letters opened from
// the new installation's menu panel by their routines, as the support login sees them.
#include "JanelaTest.h"
#include "app/UnMenuArvore.h"
#include "finance/TelasFinanceiro.h"

namespace tavoren::test {
namespace {

class RotinasDuplicatasTest : public JanelaTest {};

TEST_F(RotinasDuplicatasTest, EachPrintingScreenOpensFromItsRoutine)
{
    InstalarTelasFinanceiro();
    MontarMenuArvore(QStringLiteral("tavoren"), nullptr, QString());
    const struct {
        const char* descricao;
        const char* atalho;
        const char* classe;
    } rotinas[] = {{"Imprimir Duplicatas", "183", "TFormImprDP"},
                   {"Imprimir Promissórias", "184", "TFormImprPromissoria"},
                   {"Listagem de Boletos", "186", "TFrmRelBol"},
                   {"Cartas de Prorrogações de Vencimentos", "243", "TFormECartaPr"}};
    for (const auto& r : rotinas) {
        EXPECT_TRUE(AbrirRotinaMenu(QString::fromUtf8(r.descricao), QString::fromLatin1(r.atalho))) << r.descricao;
        QWidget* tela = TelaAberta(QString::fromLatin1(r.classe));
        ASSERT_NE(tela, nullptr) << r.classe;
        EXPECT_NE(tela->metaObject()->className(), QByteArray("tavoren::TFormBase")) << "the screen itself: " << r.classe;
    }
}

} // namespace
} // namespace tavoren::test
