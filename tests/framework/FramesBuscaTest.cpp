/*
 * Exercises two small search widgets: a month panel that reports the chosen period through a
 * callback, and a search box that turns its text into an SQL condition. The panel is driven by
 * clicks, while the box's condition is also run against a real table to prove which rows it finds.
 */
#include "DbkuoTest.h"
#include "framework/search/FrameEditBusca.h"
#include "framework/widgets/FramePainelMeses.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace tavoren;

namespace {

TEST(TFramePainelMeses, MovesByWholeMonths)
{
    TFramePainelMeses f;
    QList<QPair<QDate, QDate>> periodos;
    f.AoMudarPeriodo = [&](const QDate& i, const QDate& fim) { periodos << qMakePair(i, fim); };
    f.DefinirMes(QDate(2024, 1, 20));
    EXPECT_TRUE(periodos.isEmpty()); // setting the month fires nothing
    f.sbProxMes->click();
    // The buttons in sb are indexed by month number, so index 3 jumps straight to March of the
    // year shown.
    f.sb[3]->click();
    f.sbAntMes->click();
    f.sbAntMes->click();
    f.sbProxAno->click();
    EXPECT_EQ(periodos, (QList<QPair<QDate, QDate>>{{QDate(2024, 2, 1), QDate(2024, 2, 29)},
                                                    {QDate(2024, 3, 1), QDate(2024, 3, 31)},
                                                    {QDate(2024, 2, 1), QDate(2024, 2, 29)},
                                                    {QDate(2024, 1, 1), QDate(2024, 1, 31)},
                                                    {QDate(2025, 1, 1), QDate(2025, 1, 31)}}));
    EXPECT_EQ(f.lbAno->text(), QStringLiteral("2025"));
    EXPECT_TRUE(f.sb[1]->isChecked());
    f.HabilitarPainel(false);
    EXPECT_FALSE(f.sb[12]->isEnabled());
    EXPECT_FALSE(f.sbProxAno->isEnabled());
}

class FrameEditBuscaTest : public test::DbkuoTest {};

TEST_F(FrameEditBuscaTest, FilterFindsTheTextLiterally)
{
    // Row 11 would match if the typed percent sign acted as a wildcard, and row 12 if the search
    // looked inside the text instead of at its start.
    sql("insert into par (parcod, pardes) values (10, 'O''NEIL 5%'), (11, 'O''NEIL 55'), (12, 'XO''NEIL 5%')");
    TFrameEditBusca frame;
    TQuery q(QStringLiteral("select parcod, pardes from par"));
    q.Open();
    QString filtro;
    frame.MontarFiltro({&q["parcod"], &q["pardes"]}, filtro);
    EXPECT_EQ(filtro, QString());
    // This prompt sits in the box as ordinary text, yet it must count as no search, hence the
    // empty filter above.
    EXPECT_EQ(frame.EditBusca->text(), QStringLiteral("PESQUISAR"));

    frame.EditBuscaEnter();
    EXPECT_EQ(frame.EditBusca->text(), QString());
    QTest::keyClicks(frame.EditBusca, QStringLiteral("o'neil 5%"));
    EXPECT_EQ(frame.ObterTextoBusca(), QStringLiteral("O'NEIL 5%"));
    frame.MontarFiltro({&q["parcod"], &q["pardes"]}, filtro);
    // The false "1 <> 1" opens the list so that the column tests can follow it with "or". The
    // quote is doubled and the typed percent sign escaped; the last one is the wildcard.
    EXPECT_EQ(filtro, QStringLiteral(" and (\n     1 <> 1 \n or cast(parcod as varchar(20)) like 'O''NEIL 5\\%%' \n"
                                     " or cast(pardes as varchar(20)) like 'O''NEIL 5\\%%' \n)"));
    // The filter begins with "and", so the query needs a where clause before it.
    TQuery achados(QStringLiteral("select parcod from par where parcod > 0 ") + filtro);
    achados.Open();
    ASSERT_EQ(achados.RecordCount(), 1);
    EXPECT_EQ(achados["parcod"].AsInteger(), 10);
}

} // namespace
