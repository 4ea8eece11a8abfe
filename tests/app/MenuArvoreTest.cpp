// The menu panel's tree, filtered by rights and by the search text, and the access history.

#include "JanelaTest.h"
#include "app/UnMenuArvore.h"
#include "framework/dispatch/UnDespacho.h"

#include <QTreeWidget>

namespace tavoren::test {
namespace {

// Replaces the menu with a small one and checks which routines a login gets from MontarMenuArvore,
// with and without a search. Building the tree also decides what AbrirRotinaMenu accepts
// afterwards, so a test builds it before opening a routine. Opening a routine writes to
// hist_acesso, which PodarHistoricoAcesso cuts down.
class MenuArvoreTest : public JanelaTest {
protected:
    void SetUp() override
    {
        JanelaTest::SetUp();
        // The trees are compared whole, so menu rows left from the base set-up would show up as
        // extra lines.
        sql("delete from menu");
        // Groups carry their own code in the third column and have no number or form; routines
        // carry the code of their group. Row 13, with 'N' in the sixth column, is in no tree, not
        // even tavoren's. Row 22, with 'S' in the last column, shows for tavoren but not for joao.
        sql("insert into menu values "
            "(10, 'Cadastros', 10, '', '', 'S', 'N'),"
            "(11, 'Bancos', 10, '1', 'formban', 'S', 'N'),"
            "(12, 'Países', 10, '2', 'formpais', 'S', 'N'),"
            "(13, 'Inativa', 10, '3', 'formuf', 'N', 'N'),"
            "(20, 'Preços', 20, '', '', 'S', 'N'),"
            "(21, 'Lista', 20, '4', 'formlp', 'S', 'N'),"
            "(22, 'Secreta', 20, '5', 'formroi', 'S', 'S'),"
            "(23, 'Precificação', 20, '6', 'formtb', 'S', 'N'),"
            "(30, 'Vazio', 30, '', '', 'S', 'N'),"
            "(31, 'Rotina Vazia', 30, '6', 'formtc', 'S', 'N')");
        sql("insert into relatorio values (1, 'R', '<r/>')");
        // The third column places a report: 10 puts it under Cadastros after the routines, 0 sends
        // it to the separate group RELATORIOS PERSONALIZADOS.
        sql("insert into menurel values (1, 'Relatório Livre', 0, '90', 'relivre', 'S', 'N', 1), "
            "(2, 'Relatório de Bancos', 10, '91', 'relbancos', 'S', 'N', 1)");
        // joao holds formroi and still does not see Secreta, so the last column of its row
        // outranks the right. He lacks formtc, and without its single routine the group Vazio is
        // left out too.
        usuario("joao", 50, {"formban", "formlp", "formroi", "relivre"});
    }

    // The tree as text lines: groups as they are, routines indented.
    QStringList arvore(const QString& login, const QString& busca = {})
    {
        QTreeWidget t;
        MontarMenuArvore(login, &t, busca);
        QStringList linhas;
        for (int i = 0; i < t.topLevelItemCount(); ++i) {
            QTreeWidgetItem* g = t.topLevelItem(i);
            // The " +" records an expanded group, so comparing the lines also checks that a search
            // opens the groups and the plain tree leaves them closed.
            linhas << g->text(0) + (g->isExpanded() ? QStringLiteral(" +") : QString());
            for (int j = 0; j < g->childCount(); ++j)
                linhas << QStringLiteral("  ") + g->child(j)->text(0);
        }
        return linhas;
    }
};

TEST_F(MenuArvoreTest, TreeShowsOnlyWhatTheLoginMaySee)
{
    // Group captions come out in capitals without accents, Preços as PRECOS, while routines keep
    // their text and get their number in front.
    EXPECT_EQ(arvore(QStringLiteral("joao")),
              (QStringList{"CADASTROS", "  1-Bancos", "PRECOS", "  4-Lista", "RELATORIOS PERSONALIZADOS",
                           "  90-Relatório Livre"}));
    // SetUp gives tavoren no rights, yet the tree has every active row. Number 6 stands on two
    // routines, so a number alone does not identify one.
    EXPECT_EQ(arvore(QStringLiteral("tavoren")),
              (QStringList{"CADASTROS", "  1-Bancos", "  2-Países", "  91-Relatório de Bancos", "PRECOS", "  4-Lista",
                           "  5-Secreta", "  6-Precificação", "VAZIO", "  6-Rotina Vazia", "RELATORIOS PERSONALIZADOS",
                           "  90-Relatório Livre"}));
    // A login with no rights sees nothing; a quote in the login is only data.
    EXPECT_TRUE(arvore(QStringLiteral("o'brien")).isEmpty());
}

// Vazio matches none of these searches and drops out, whereas CADASTROS stays without a matching
// routine because a report hangs under it.
TEST_F(MenuArvoreTest, SearchIgnoresAccentsAndCaseAndMatchesGroups)
{
    // Reports pass when any routine or group matches, so they come along.
    EXPECT_EQ(arvore(QStringLiteral("tavoren"), QStringLiteral("PRECIFICACAO")),
              (QStringList{"CADASTROS +", "  91-Relatório de Bancos", "PRECOS +", "  6-Precificação",
                           "RELATORIOS PERSONALIZADOS +", "  90-Relatório Livre"}));
    // A group's description finds all its routines.
    const QStringList precos = arvore(QStringLiteral("tavoren"), QStringLiteral("preco"));
    // "preco" is not contained in "precificacao", so 6-Precificação is here through its group and
    // not through its own name.
    EXPECT_EQ(precos, (QStringList{"CADASTROS +", "  91-Relatório de Bancos", "PRECOS +", "  4-Lista", "  5-Secreta",
                                   "  6-Precificação", "RELATORIOS PERSONALIZADOS +", "  90-Relatório Livre"}));
    EXPECT_TRUE(arvore(QStringLiteral("tavoren"), QStringLiteral("zzz")).isEmpty());
}

TEST_F(MenuArvoreTest, RoutineOutsideTheTreeCannotBeOpened)
{
    // A null tree is accepted: the call still sets the routines that AbrirRotinaMenu checks
    // against, here those of joao. Países is active but outside his rights, so it is refused.
    MontarMenuArvore(QStringLiteral("joao"), nullptr, QString());
    EXPECT_FALSE(AbrirRotinaMenu(QStringLiteral("Países"), QStringLiteral("2")));
    EXPECT_EQ(TelaAberta(QStringLiteral("TFormPais")), nullptr);

    // The history row is written for the session's user, and the queries below look for 50.
    Sessao().Usuario = 50;
    EXPECT_TRUE(AbrirRotinaMenu(QStringLiteral("Bancos"), QStringLiteral("1")));
    EXPECT_NE(TelaAberta(QStringLiteral("TFormBan")), nullptr);
    const QString primeira = valor("select ha_data from hist_acesso where ha_usuparcod = 50 and ha_menuform = 'formban'");
    // Makes the second opening visible: an untouched row would now be an hour older than primeira
    // and fail the last check.
    sql("update hist_acesso set ha_data = ha_data - interval '1 hour'");
    EXPECT_TRUE(AbrirRotinaMenu(QStringLiteral("Bancos"), QStringLiteral("1")));
    // The second opening refreshes the row of this user and form instead of adding another.
    EXPECT_EQ(inteiro("select count(*) from hist_acesso where ha_usuparcod = 50"), 1);
    EXPECT_GE(valor("select ha_data from hist_acesso where ha_usuparcod = 50"), primeira);
}

TEST_F(MenuArvoreTest, TrimmingKeepsTheTenNewestMenuOpenings)
{
    // Each opening is 100 + i minutes old, so k100 is the newest and k114 the oldest.
    for (int i = 0; i < 15; ++i) {
        sql(QStringLiteral("insert into menu values (%1, 'R%1', 10, '%1', 'k%1', 'S', 'N')").arg(100 + i).toUtf8().constData());
        sql(QStringLiteral("insert into hist_acesso values (2, 'k%1', now() - interval '%1 minutes')").arg(100 + i)
                .toUtf8()
                .constData());
    }
    PodarHistoricoAcesso();
    EXPECT_EQ(inteiro("select count(*) from hist_acesso where ha_usuparcod = 2"), 10);
    EXPECT_EQ(inteiro("select min(substr(ha_menuform, 2)::int) from hist_acesso"), 100);
    // The ten rows kept run from k100 to k109; k110 to k114 are gone.
    EXPECT_EQ(inteiro("select max(substr(ha_menuform, 2)::int) from hist_acesso"), 109);
}

} // namespace
} // namespace tavoren::test
