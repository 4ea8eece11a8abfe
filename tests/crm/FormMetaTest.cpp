// The goal administration screen: configured by its keys' kinds (the plain keys get representative x category),
// a goal typed and saved, saved again after the wholesale goals added their targets to its rows, and its refusals.
#include "crm/goals/UnFormMeta.h"
#include "tests/registers/RegistrosTest.h"
#include "tests/support/Digitacao.h"

#include "framework/widgets/DBGrid.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Drives the goal screen through its own handlers and datasets, then reads the saved rows back
// with SQL. The seeded representatives 30 and 31 become the screen's groups, and the category or
// `distri` rows its items, so they must exist before a screen opens. A goal goes in by a fixed
// order: Novo or Alterar, the description, the targets through alvo(), then Gravar.
class FormMetaTest : public RegistrosTest {
protected:
    void SetUp() override
    {
        RegistrosTest::SetUp();
        respostas.AceitarAvisos();
        sql("insert into par (parcod, pardes) values (30, 'ANA VENDEDORA'), (31, 'BRUNO VENDEDOR');"
            "insert into rca (rcaparcod) values (30), (31);"
            "insert into distri (distri_cod, distri_des) values (1, 'NORTE'), (2, 'SUL');"
            "insert into cat (catcod, catdes) values (5, 'BEBIDAS')");
    }
    TFormMeta* tela(bool configurar = true)
    {
        auto* f = abrir<TFormMeta>("formmeta");
        // Without this call the screen keeps kinds 1 and 6, which the first test checks; with it
        // the items are the `distri` rows 1 and 2.
        if (configurar)
            f->Configurar(1, 11, QString(), true);
        return f;
    }
    // The group chosen, then the item's target typed.
    static void alvo(TFormMeta* f, int grupo, int item, const char* coluna, double valor)
    {
        // A failed ASSERT_TRUE leaves only this helper, so the calling test runs on; the macro
        // also needs the function to return void.
        ASSERT_TRUE(f->QGrupo.Locate(QStringLiteral("grupocod"), grupo));
        // Both keys are needed because an item code repeats under each group: item 1 exists for 30
        // and for 31.
        ASSERT_TRUE(f->QItem.Locate(QStringLiteral("grupocod;itemcod"), QVariantList{grupo, item}));
        f->QItem.Edit();
        f->QItem[QString::fromLatin1(coluna)].SetValue(valor);
        f->QItem.Post();
    }
};

TEST_F(FormMetaTest, PlainKeysGetRepresentativesByCategory)
{
    TFormMeta* f = tela(false);
    EXPECT_EQ(f->TipoGrupo(), 1);
    EXPECT_EQ(f->TipoItem(), 6);
    EXPECT_EQ(f->GroupBoxItem->title(), QStringLiteral("CATEGORIA"));
    EXPECT_EQ(f->QGrupo.RecordCount(), 2);
    EXPECT_EQ(f->QItem.RecordCount(), 1) << "the current representative's one category";
}

TEST_F(FormMetaTest, AGoalSavedAgainKeepsTheWholesaleTargets)
{
    TFormMeta* f = tela();
    f->tbNovoClick();
    Redigitar(f->EditDescricao, QStringLiteral("meta norte"));
    alvo(f, 30, 1, "metaiobjvl", 1000);
    alvo(f, 31, 2, "metaiobjqt", 40);
    ASSERT_TRUE(f->tbGravarClick());
    const int codigo = f->Codigo();
    ASSERT_GT(codigo, 0);
    // The description typed in small letters is stored in capitals, and kinds 1 and 11 are stored
    // as words.
    EXPECT_EQ(valor("select metades || ' ' || metagrupo || ' ' || metaitem from meta"),
              QStringLiteral("META NORTE VENDEDOR DISTRIBUICAO"));
    // Only group 30 gets these values, so the rows of 31 must still show '-' for them.
    sql("update metai set metaiobjvlpremio = 5, metaiobjposcli = 12, metaiobjposclitipo = 'V' "
        "where metaigrupocod = 30");
    f->tbAlterarClick();
    alvo(f, 30, 1, "metaiobjvl", 1100);
    alvo(f, 31, 2, "metaiobjqt", 0); // cleared: the row goes
    alvo(f, 31, 1, "metaiobjpeso", 7);
    ASSERT_TRUE(f->tbGravarClick());
    // 30:1 goes from 1000 to 1100 and keeps its 5 and 12, 31:2 is gone, 31:1 is new. Without
    // coalesce one null column would turn the whole line null.
    EXPECT_EQ(linhas("select metaigrupocod || ':' || metaiitemcod || ' ' || coalesce(metaiobjvl::text, '-') || ' ' || "
                     "coalesce(metaiobjqt::text, '-') || ' ' || coalesce(metaiobjpeso::text, '-') || ' ' || "
                     "coalesce(metaiobjvlpremio::text, '-') || ' ' || coalesce(metaiobjposcli::text, '-') from metai "
                     "order by 1"),
              QStringLiteral("30:1 1100.0000 - - 5.0000 12.0000;31:1 - - 7.0000 - -"));
    FotografarTela(f, TRetrato{nullptr, -1, {{"EditDescricao", "META NORTE"}}});
}

TEST_F(FormMetaTest, TwoTargetsOnAnItemAreRefused)
{
    TFormMeta* f = tela();
    f->tbNovoClick();
    ASSERT_TRUE(f->QItem.Locate(QStringLiteral("grupocod;itemcod"), QVariantList{30, 1}));
    f->QItem.Edit();
    f->QItem[u"metaiobjvl"].SetValue(10);
    f->QItem[u"metaiobjqt"].SetValue(2);
    EXPECT_ANY_THROW(f->QItem.Post());
    // Drops the refused edit, so the save below finds no item with a target.
    f->QItem.Cancel();
    Redigitar(f->EditDescricao, QStringLiteral("sem itens"));
    EXPECT_FALSE(f->tbGravarClick());
    EXPECT_EQ(respostas.TextosMensagens().last(), QStringLiteral("Informe os dados de pelo menos um item."));
    EXPECT_EQ(valor("select count(*) from meta"), QStringLiteral("0"));
}

} // namespace
