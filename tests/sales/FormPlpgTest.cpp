// The payment plans register driven by its components' names: the condition normalised as it is typed and its
// installments and average term derived from it; a plan used by a client or an order kept.
#include "framework/crud/EventosPermissao.h"
#include "framework/data/EventosTexto.h"
#include "framework/widgets/ControlesDados.h"
#include "sales/admin/UnFormPlpg.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include <QCheckBox>
#include <QPointer>
#include <QToolButton>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Each test gets its own open register, reached only by component names, so the typing, focus and
// click paths run as they would for a user. Dialog answers are queued in respostas before the
// click that raises the dialog, because the click returns only once the dialog is answered.
class FormPlpgTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        DefinirMenuAtual(QStringLiteral("formpp"));
        f = new TFormPlpg;
        MostrarAtiva(f);
    }
    void TearDown() override
    {
        // The form goes before the base fixture is torn down. The QPointer turns null if the form
        // has already been destroyed, and deleting null does nothing.
        delete f.data();
        CadastroTest::TearDown();
    }
    void clicar(const char* nome) { Achar<QToolButton>(f, nome)->click(); }

    QPointer<TFormPlpg> f;
    ScriptedAnswers respostas;
};

TEST_F(FormPlpgTest, TheConditionIsStoredSortedWithItsInstallmentsAndAverageTerm)
{
    // A new plan is available, not negotiated, not for the sales force, principal, with no financial percentage.
    clicar("tbNovo");
    Redigitar(Achar(f, "DBEdit1"), QStringLiteral("TRES VEZES"));
    // The typed text carries two defects handled at different moments: the space is dropped while
    // typing, whereas the empty item between the two semicolons survives until the focus leaves
    // the field.
    Redigitar(Achar(f, "DBEdit3"), QStringLiteral("60; 30;;90"));
    EXPECT_EQ(Achar(f, "DBEdit3")->text(), QStringLiteral("60;30;;90")) << "the blank is refused as it is typed";
    Achar(f, "DBEdit1")->setFocus(); // leaving the condition writes it
    EXPECT_EQ(Achar(f, "DBEdit3")->text(), QStringLiteral("30;60;90"));
    // The choice counts from zero: index 2 is stored as plpgcol 3 in the row expected below.
    Achar<TDBComboBox>(f, "DBComboBoxColuna")->Escolher(2);
    clicar("tbGravar");
    EXPECT_TRUE(respostas.TextosMensagens().isEmpty()) << respostas.TextosMensagens().join('|').toStdString();
    // Numbered after the installation's plan at sight.
    EXPECT_EQ(linhas("select plpgcod, plpgdes, plpgcondicao, plpgnumparc, plpgpzmedio, plpgcol, plpgtipo, plpgpercfin, "
                     "plpgdisp, plpgnegociado, plpgdispfv from plpg order by plpgcod"),
              QStringLiteral("10,A VISTA,0,1,0,1,P,0.0000,S,N,N;11,TRES VEZES,30;60;90,3,60,3,P,0.0000,S,N,N"));
    // The derived values also reach the screen: 30, 60 and 90 make 3 installments, and their
    // average is 180 / 3 = 60 days.
    EXPECT_EQ(Achar(f, "DBEdit5")->text(), QStringLiteral("3"));
    EXPECT_EQ(f->PanelCodigo->text(), QStringLiteral(" Código => 11"));

    // More conditions, by their rule alone.
    const struct {
        const char* condicao;
        int parcelas;
        int prazo;
    } casos[] = {{"0", 1, 0}, {"10;15", 2, 12}, {"30", 1, 30}, {"28;14;7", 3, 16}};
    // The average drops its fraction: 10 and 15 give 12.5, kept as 12, and 28, 14 and 7 give 49 /
    // 3, kept as 16. A lone 0 still counts as one installment, with a term of 0.
    for (const auto& c : casos) {
        int parcelas = 0, prazo = 0;
        TDMPlpg::CalcularCondicao(OrdenarListaNumeros(QString::fromLatin1(c.condicao)), parcelas, prazo);
        EXPECT_EQ(parcelas, c.parcelas) << c.condicao;
        EXPECT_EQ(prazo, c.prazo) << c.condicao;
    }
}

TEST_F(FormPlpgTest, RequiredFieldsAreNamedAndAPlanInUseIsNotDeleted)
{
    clicar("tbNovo");
    Redigitar(Achar(f, "DBEdit1"), QStringLiteral("A VISTA"));
    // The save is refused with a message, so its answer has to be waiting before the click.
    respostas.Responder(mrOk);
    clicar("tbGravar");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("É obrigatório o preenchimento do campo \"Condição\""));
    Redigitar(Achar(f, "DBEdit3"), QStringLiteral("0"));
    Achar(f, "DBEdit1")->setFocus();
    Achar<TDBComboBox>(f, "DBComboBoxColuna")->Escolher(0);
    clicar("tbGravar");
    EXPECT_EQ(linhas("select plpgcod, plpgnumparc, plpgpzmedio from plpg where plpgcod <> 10"), QStringLiteral("11,1,0"));

    const struct {
        const char* uso;
        const char* recusa;
    } usos[] = {
        {"insert into par (parcod, pardes) values (50, 'CLIENTE'); insert into cli (cliparcod, cli_plano_pagamento) "
         "values (50, 11)",
         "Exclusão Rejeitada. Plano de Pagamento está sendo utilizado em Cliente!"},
        {"insert into pv (pvcod, pvempparcod, pvplpgcod, pvsta) values (70, 1, 11, 'EX')",
         "Exclusão Rejeitada. Plano de Pagamento está sendo utilizado em Pedidos de Venda!"},
    };
    // Each case makes plan 11 used in one way only. The order counts as a use even though its
    // status is EX.
    for (const auto& u : usos) {
        sql(u.uso);
        // Two dialogs follow one another: mrYes confirms the deletion, then mrOk closes the
        // refusal, which is therefore the last message.
        respostas.Responder(mrYes).Responder(mrOk);
        clicar("tbExcluir");
        EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(u.recusa));
        EXPECT_EQ(valor("select count(*) from plpg where plpgcod <> 10"), "1");
        EXPECT_EQ(Achar(f, "DBEdit1")->text(), QStringLiteral("A VISTA")) << "the plan stays shown";
        // Both uses are removed so that the next case is refused for its own reason and the final
        // deletion finds none left.
        sql("delete from cli; delete from pv");
    }
    // Negotiated installments do not hold a plan.
    sql("insert into pvplpg (pvplpgpvcod, pvplpgparc, pvplpgv) values (70, 1, 10)");
    // One answer is enough here: the deletion goes through, so the last message is the
    // confirmation itself.
    respostas.Responder(mrYes);
    clicar("tbExcluir");
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("tem certeza que deseja excluir o Plano de Pagamento\r\n\"A VISTA\"?"));
    EXPECT_EQ(valor("select count(*) from plpg where plpgcod <> 10"), "0");
}

TEST_F(FormPlpgTest, PlanRegisterRenders)
{
    sql("insert into plpg (plpgcod, plpgdes, plpgcondicao, plpgnumparc, plpgpzmedio, plpgcol, plpgtipo, plpgpercfin, "
        "plpgdisp, plpgnegociado, plpgdispfv) values (4, '30/60/90 DIAS', '30;60;90', 3, 60, 5, 'D', 1.5, 'S', 'N', 'S')");
    // The row was written straight to the table, so the register has to be opened on its key
    // before the screen is compared. The stored 1.5 is expected as 1,50.
    f->DM->QPlpg.Open(4);
    FotografarTela(f, {nullptr, -1, {{"PanelCodigo", QStringLiteral(" Código => 4")}, {"DBEdit1", QStringLiteral("30/60/90 DIAS")},
                                     {"DBEdit3", QStringLiteral("30;60;90")}, {"DBEdit2", QStringLiteral("1,50")}}});
}

} // namespace
