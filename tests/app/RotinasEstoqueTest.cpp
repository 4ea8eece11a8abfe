// The stock screens opened from the new installation's menu panel by their routines, as the support login sees them:
// the entry update, and the entry lots (held back while a full stock count of the company is open).
#include "JanelaTest.h"
#include "app/UnMenuArvore.h"
#include "stock/lots/UnEntrLote.h"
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

TEST_F(RotinasEstoqueTest, TheEntryLotsOpenFromTheirRoutineUnlessACountIsOpen)
{
    InstalarTelasEntradaLote();
    MontarMenuArvore(QStringLiteral("tavoren"), nullptr, QString());
    sql("insert into inventario (inv_empparcod, inv_parcial, inv_sta) values (1, 'N', 'AB')");
    respostas.Responder(mrOk);
    AbrirRotinaMenu(QStringLiteral("Entrada de Lote"), QStringLiteral("78"));
    EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(kMensagemContagemAberta));
    EXPECT_EQ(TelaAberta(QStringLiteral("TFormEntrLote")), nullptr);

    sql("update inventario set inv_sta = 'FE'");
    EXPECT_TRUE(AbrirRotinaMenu(QStringLiteral("Entrada de Lote"), QStringLiteral("78")));
    auto* tela = qobject_cast<TFormEntrLote*>(TelaAberta(QStringLiteral("TFormEntrLote")));
    ASSERT_NE(tela, nullptr) << "the screen itself, not the not-yet-built message";
    EXPECT_EQ(tela->windowTitle().section(QStringLiteral(" - "), 0, 0), "Manutenção de Entrada de Lote");
    EXPECT_TRUE(tela->tbBuscar->isEnabled());
    EXPECT_FALSE(tela->tbGravar->isEnabled()) << "nothing to save before an invoice is chosen";
}

} // namespace
} // namespace tavoren::test
