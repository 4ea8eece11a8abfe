// The title and cash movement data modules: what their saves stamp and record, and amounts read exactly.
#include "finance/services/UnDMCaixa.h"
#include "finance/services/UnDMDoc.h"
#include "tests/support/CadastroTest.h"

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Each test starts logged in as user 2, with desk 1 closed on 10 January 2026 and one receivable,
// code 11, in status LA. The expected strings further down are built from these seeded values.
class ModulosTituloTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        sql("insert into cx (cxcod, cxdes) values (1, 'CAIXA');"
            "insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech) values (1, 1, '2026-01-10');"
            "insert into doc (docempparcod, doccod, doctipo, docsta, docv, docnum, docdsta) values "
            "  (1, 11, 'CRC', 'LA', 12345678901.2345, '000011', '2026-01-02 08:00')");
    }
};

// A title saved through its module carries the user, the server's status time (unless the caller set one) and its
// history row; an amount of fifteen digits reads back exact; a movement saved records its status history.
TEST_F(ModulosTituloTest, SavesStampAndRecordTheirHistory)
{
    TDMDoc doc;
    // The key goes in as title code first, then company.
    doc.Abrir(QVariantList{11, 1});
    EXPECT_EQ(doc.Q[u"docv"].AsDecimal().Texto(), QStringLiteral("12345678901.2345"));
    doc.Alterar();
    doc.Q[u"docobs"].SetAsString(QStringLiteral("CONFERIDO"));
    // Taking 0.0001 away changes only the last of the fifteen digits, 2345 to 2344, so any
    // rounding on the way to the database and back would show in the check below.
    doc.Q[u"docv"].SetAsDecimal(doc.Q[u"docv"].AsDecimal() - *TDecimal::DeTexto("0.0001"));
    ASSERT_TRUE(doc.Gravar());
    doc.Alterar();
    doc.Q[u"docsta"].SetAsString(QStringLiteral("AC"));
    // The first save left this field alone and gets the server's time; here a past date is set,
    // which the save must keep.
    doc.Q[u"docdsta"].SetAsDateTime(QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
    ASSERT_TRUE(doc.Gravar());
    EXPECT_EQ(valor("select docv || docobs || docfunparcod from doc where doccod = 11"),
              QStringLiteral("12345678901.2344CONFERIDO2"));
    // The LA row dates from today and the AC row from 1 March 2026, so the descending order puts
    // LA first. The flag tells the stamped time (true) from the typed one (false).
    EXPECT_EQ(valor("select string_agg(trim(docsdocsta) || (docsd::date = current_date)::text || docsfunparcod, ' ' "
                    "order by docsd desc) from docs where docsdoccod = 11"),
              QStringLiteral("LAtrue2 ACfalse2"));

    TDMCx caixa;
    QString aviso;
    caixa.Aviso = [&](const QString& a) { aviso = a; };
    // The closing day itself is still closed; the day after it is the first one accepted.
    EXPECT_FALSE(caixa.ValidarDataLancamento(1, QDate(2026, 1, 10)));
    EXPECT_EQ(aviso, QStringLiteral("Data de Lançamento não permitida. Caixa fechado para a Data : 10/01/2026"));
    EXPECT_TRUE(caixa.ValidarDataLancamento(1, QDate(2026, 1, 11)));
    EXPECT_FALSE(TDMCx::DataAposFechamento(0, QDate(2026, 1, 11))) << "no desk";

    TDMCxmv mv;
    mv.Novo();
    mv.Q[u"cxmvempparcod"].SetAsInteger(1);
    mv.Q[u"cxmvcxcod"].SetAsInteger(1);
    mv.Q[u"cxmvtipo"].SetAsString(QStringLiteral("C"));
    mv.Q[u"cxmvv"].SetAsDecimal(*TDecimal::DeTexto("10.0001"));
    mv.Q[u"cxmvdlanc"].SetAsDateTime(QDateTime(QDate(2026, 1, 12), QTime(8, 0)));
    mv.Q[u"cxmvsta"].SetAsString(QStringLiteral("B"));
    mv.Q[u"cxmvobs"].SetAsString(QStringLiteral("ABERTURA"));
    ASSERT_TRUE(mv.Gravar());
    mv.Alterar();
    mv.Q[u"cxmvsta"].SetAsString(QStringLiteral("X"));
    ASSERT_TRUE(mv.Gravar());
    EXPECT_EQ(valor("select cxmvv || cxmvsta || cxmvfunparcod from cxmv"), QStringLiteral("10.0001X2"));
    // A null end time marks the status still in force: saving X ended the B row and opened its
    // own. Nulls last keeps the open row second even if both start at the same instant.
    EXPECT_EQ(valor("select string_agg(cxmvscxmvsta || (cxmvsdhf is null)::text || cxmvsobs, ' ' "
                    "order by cxmvsdhi, cxmvsdhf nulls last) from cxmvs"),
              QStringLiteral("BfalseABERTURA XtrueABERTURA"));
}

} // namespace
