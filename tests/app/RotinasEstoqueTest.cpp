// The stock screens opened from the new installation's menu panel by their routines, as the support login sees them:
// the entry update, the entry lots (held back while a full stock count of the company is open), the stock count
// control, the count entry, the adjustments, the entry invoice maintenance and the pending, divergent, damaged goods
// and receipt screens; and the menu's stock-count gates by the kind of count open.
#include "JanelaTest.h"
#include "app/UnMenuArvore.h"
#include "stock/adjustments/UnFormAjusteEst.h"
#include "stock/counts/UnContagemEst.h"
#include "stock/counts/UnCtrlContagemEst.h"
#include "stock/maintenance/UnManEstPend.h"
#include "goods/maintenance/UnManNFEnt.h"
#include "stock/lots/UnEntrLote.h"
#include "stock/release/UnAtuEntr.h"
#include "stock/transfers/UnFormTransfEstoque.h"

namespace tavoren::test {
namespace {

// Opens stock screens by caption and routine code from the menu panel, then looks each window up
// by class name. The tests that open screens first run the InstalarTelas functions they need and
// then MontarMenuArvore, before they call AbrirRotinaMenu. What holds a screen back is a row in
// inventario: inv_sta 'AB' blocks it, and changing that to 'FE' releases it. Notices are answered
// and read back through the fixture's respostas. The last test goes past the panel and runs the
// items on MainMenu1() directly.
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

// The menu is built once and the same routine is run twice, first with a count open and then with
// it closed. The row is written after MontarMenuArvore, so the gate has to look at the table when
// the routine is run, not when the menu is built.
TEST_F(RotinasEstoqueTest, TheEntryLotsOpenFromTheirRoutineUnlessACountIsOpen)
{
    InstalarTelasEntradaLote();
    MontarMenuArvore(QStringLiteral("tavoren"), nullptr, QString());
    sql("insert into inventario (inv_empparcod, inv_parcial, inv_sta) values (1, 'N', 'AB')");
    // The notice comes up inside AbrirRotinaMenu, so its answer has to be queued before the call.
    respostas.Responder(mrOk);
    AbrirRotinaMenu(QStringLiteral("Entrada de Lote"), QStringLiteral("78"));
    EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(kMensagemContagemAberta));
    EXPECT_EQ(TelaAberta(QStringLiteral("TFormEntrLote")), nullptr);

    // The count is closed, not deleted: a row that stays in the table with another state must no
    // longer block.
    sql("update inventario set inv_sta = 'FE'");
    EXPECT_TRUE(AbrirRotinaMenu(QStringLiteral("Entrada de Lote"), QStringLiteral("78")));
    auto* tela = qobject_cast<TFormEntrLote*>(TelaAberta(QStringLiteral("TFormEntrLote")));
    ASSERT_NE(tela, nullptr) << "the screen itself, not the not-yet-built message";
    // Compares only the part of the title before the first " - "; whatever the screen appends
    // after it is left open.
    EXPECT_EQ(tela->windowTitle().section(QStringLiteral(" - "), 0, 0), "Manutenção de Entrada de Lote");
    EXPECT_TRUE(tela->tbBuscar->isEnabled());
    EXPECT_FALSE(tela->tbGravar->isEnabled()) << "nothing to save before an invoice is chosen";
}

// Same two steps as for the entry lots: refused while company 1 has a full count open, opened once
// it is closed.
TEST_F(RotinasEstoqueTest, TheTransferOpensFromItsRoutineUnlessACountIsOpen)
{
    InstalarTelasTransferenciaEstoque();
    MontarMenuArvore(QStringLiteral("tavoren"), nullptr, QString());
    sql("insert into inventario (inv_empparcod, inv_parcial, inv_sta) values (1, 'N', 'AB')");
    respostas.Responder(mrOk);
    AbrirRotinaMenu(QStringLiteral("Transferência entre Filiais"), QStringLiteral("402"));
    EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(kMensagemContagemAberta));
    EXPECT_EQ(TelaAberta(QStringLiteral("TFormTransfEstoque")), nullptr);

    sql("update inventario set inv_sta = 'FE'");
    EXPECT_TRUE(AbrirRotinaMenu(QStringLiteral("Transferência entre Filiais"), QStringLiteral("402")));
    auto* tela = qobject_cast<TFormTransfEstoque*>(TelaAberta(QStringLiteral("TFormTransfEstoque")));
    ASSERT_NE(tela, nullptr) << "the screen itself, not the not-yet-built message";
    EXPECT_TRUE(tela->windowTitle().startsWith(QStringLiteral("to - "))) << tela->windowTitle().toStdString();
    EXPECT_EQ(tela->PageControl1->tabText(0), "Transferência");
    EXPECT_EQ(tela->PageControl1->tabText(1), "Consulta");
    EXPECT_TRUE(tela->tbNovo->isEnabled());
    EXPECT_FALSE(tela->tbGravar->isEnabled()) << "nothing to save before a transfer is started";
    // Starting a transfer must fill in the source company by itself, as nothing is typed before
    // the field is read.
    tela->tbNovo->click();
    EXPECT_EQ(tela->EditEmpOrigCod->text(), "1") << "the new installation's company";
}

TEST_F(RotinasEstoqueTest, TheCountAndAdjustmentScreensOpenFromTheirRoutines)
{
    InstalarTelasContagemEstoque();
    InstalarTelasAjusteEstoque();
    InstalarTelasManutencaoEntrada();
    InstalarTelasManutencaoEstoque();
    MontarMenuArvore(QStringLiteral("tavoren"), nullptr, QString());
    const struct {
        const char* rotina;
        const char* atalho;
        const char* classe;
        const char* titulo;
    } rotinas[] = {{"Controle da Contagem de Estoque", "91", "TFrmCtrlContagemEst", "Controle da Contagem de Estoque"},
                   {"Contagem de Estoque", "89", "TFrmContagemEst", "Contagem de Estoque"},
                   {"Ajustes de Estoque", "85", "TFormAjusteEst", "Manutenção de Ajustes de Estoque"},
                   {"Manutenção de Notas de Entrada", "82", "TFormManNFEnt", "Manutenção de Notas de Entrada"},
                   {"Estoque Pendente", "95", "TFormManEstPend", "Manutenção de estoque pendente"},
                   {"Quantidade Divergente", "97", "TFormMnQtdeDiverg", "Manutenção da Quantidade Divergente"},
                   {"Avarias", "88", "TFormAvarias", "Avarias"},
                   {"Autorização de Recebimento de Mercadorias", "72", "TFormAutRec",
                    "Autorização de Recebimento de Mercadorias"}};
    // The windows are opened one after the other and none is closed, which is why the count
    // control, first in the table, can still be found after the loop.
    for (const auto& r : rotinas) {
        SCOPED_TRACE(r.rotina);
        EXPECT_TRUE(AbrirRotinaMenu(QString::fromUtf8(r.rotina), QString::fromLatin1(r.atalho)));
        QWidget* tela = TelaAberta(QString::fromLatin1(r.classe));
        ASSERT_NE(tela, nullptr);
        // metaObject() is virtual and gives the name of the real class, so a plain TFormBase shows
        // up here even though the window was found under the expected name. The QByteArray makes
        // it a comparison of text, not of pointers.
        EXPECT_NE(qobject_cast<TFormBase*>(tela)->metaObject()->className(), QByteArray("tavoren::TFormBase"))
            << "the screen itself, not the not-yet-built stand-in";
        EXPECT_EQ(tela->windowTitle().section(QStringLiteral(" - "), 0, 0), QString::fromUtf8(r.titulo));
    }
    auto* controle = qobject_cast<TFrmCtrlContagemEst*>(TelaAberta(QStringLiteral("TFrmCtrlContagemEst")));
    ASSERT_NE(controle, nullptr);
    EXPECT_TRUE(controle->tbAbrir->isEnabled()) << "no open count: ready to open one";
}

// Runs every gated item twice, once per kind of count. With 'N' each item of the list must give
// the notice and open nothing; with 'S' the same items must be let through. The item in qualquer
// must be refused both times.
TEST_F(RotinasEstoqueTest, TheMenuGatesHoldBackTheirScreensByTheKindOfCountOpen)
{
    // The menu items that a full count of the company holds back, and the one that any count does.
    const char* const completa[] = {"venfatfat", "venfatfatPed", "venfatcancnf", "VenFatEstCanNF",
                                    "ManutenoNotaFiscaldeSada1", "transfernciaentreFiliais1", "vendevnf", "venpvpvoa",
                                    "venpedvarejo", "VenPedpvAdmin", "venpvbalcao", "venpvcb", "codevfor",
                                    "codevforncar", "confnf", "confmf", "ComEnLote", "CompEntrNfProd", "ComEntrLote"};
    const char* const qualquer = "venpvpvop";
    for (const char* parcial : {"N", "S"}) {
        // Emptying the table first leaves exactly one open count on each pass, so the 'N' row of
        // the first pass can't still block the items on the second.
        sql(QStringLiteral("delete from inventario; insert into inventario (inv_empparcod, inv_parcial, inv_sta) "
                           "values (1, '%1', 'AB')").arg(QLatin1String(parcial)).toUtf8().constData());
        // inv_parcial 'N' means the count is not partial, that is, a full one.
        const bool cheia = *parcial == 'N';
        for (const char* item : completa) {
            SCOPED_TRACE(QStringLiteral("%1 with a count '%2'").arg(QLatin1String(item), QLatin1String(parcial))
                             .toStdString());
            // The item's definition supplies both the class to look for and the gate to ask.
            const TItemMenuPrincipal* definicao = ItemMenuPrincipal(QString::fromLatin1(item));
            ASSERT_NE(definicao, nullptr);
            if (cheia) {
                respostas.Responder(mrOk);
                MainMenu1()->Executar(QString::fromLatin1(item));
                EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(kMensagemContagemAberta));
                // One item, venfatfatPed, gives the notice as a warning; the others give it as
                // information.
                EXPECT_EQ(respostas.Ultima().tipo,
                          QLatin1String(item) == QLatin1String("venfatfatPed") ? tmAdvertencia : tmInformacao);
                EXPECT_EQ(TelaAberta(QString::fromLatin1(definicao->classe)), nullptr);
            } else {
                // Only the gate is asked here and the item is not run, so the test needs no
                // screens installed.
                EXPECT_FALSE(TMenuPrincipal::ContagemEstoqueAberta(definicao->portao)) << "a rotating count lets it open";
            }
        }
        // Outside the inner loop and without a test of cheia, so the refusal is checked for the
        // full and for the partial count.
        respostas.Responder(mrOk);
        MainMenu1()->Executar(QString::fromLatin1(qualquer));
        EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(kMensagemContagemAberta)) << parcial;
        EXPECT_EQ(TelaAberta(QStringLiteral("TFormPV")), nullptr);
    }
}

} // namespace
} // namespace tavoren::test
