// The finance registers' data module against the test's database.
#include "finance/model/UnDMFin.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/Digitacao.h"

using namespace tavoren;
using namespace tavoren::test;

namespace {

class DMFinTest : public CadastroTest {};

// A new collection type starts with its flags "N" and key 0, and takes its key from seq_tc when saved; a cash desk
// with bank data needs its bank; the account kinds' directions.
TEST_F(DMFinTest, RegistersTakeTheirDefaultsKeysAndChecks)
{
    sql("select setval('seq_tc', 30)");
    TDMFin dm;
    dm.QueryTC.Open(QVariantList{0});
    dm.QueryTC.Insert();
    EXPECT_EQ(dm.QueryTC[u"tccod"].AsInteger(), 0);
    for (const char* c : {"tcbaidoc", "tclancx", "tccancdoc", "tccom", "tcstaac"})
        EXPECT_EQ(dm.QueryTC[c].AsString(), QStringLiteral("N")) << c;
    dm.QueryTC[u"tcdes"].SetAsString(QStringLiteral("PIX"));
    dm.QueryTC[u"tctdoc"].SetAsString(QStringLiteral("CHDV"));
    dm.QueryTC.Post();
    EXPECT_EQ(linhas("select tccod, tcdes, tctdoc, tclancx from tc where tcdes = 'PIX'"),
              QStringLiteral("31,PIX,CHDV,N"));

    dm.QueryCx.Open(QVariantList{0, 1});
    dm.QueryCx.Insert();
    dm.QueryCx[u"cxdes"].SetAsString(QStringLiteral("GAVETA"));
    dm.QueryCx[u"cxag"].SetAsString(QStringLiteral("1234"));
    try {
        dm.QueryCx.Post();
        ADD_FAILURE() << "an agency without its bank was saved";
    } catch (const TExcecaoDataSet& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Informe o banco."));
    }
    dm.QueryCx[u"cxag"].Clear();
    dm.QueryCx.Post();
    EXPECT_EQ(linhas("select cxdes, cxempparcod, cxtipo from cx"), QStringLiteral("GAVETA,1,CAIXA"));

    EXPECT_EQ(TDMFin::DirecaoConta(QStringLiteral("E")), QLatin1Char('C'));
    EXPECT_EQ(TDMFin::DirecaoConta(QStringLiteral("R")), QLatin1Char('C'));
    EXPECT_EQ(TDMFin::DirecaoConta(QStringLiteral("S")), QLatin1Char('D'));
    EXPECT_EQ(TDMFin::DirecaoConta(QStringLiteral("P")), QLatin1Char('D'));
}

} // namespace
