// The representative's activity tabs on the harness's database.

#include "CadastroTest.h"
#include "RCAAtividades.h"
#include "ScriptedAnswers.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace tavoren::test {
namespace {

// Checks which titles and clients the activity tabs pick for representative 30, by clicking their
// buttons and reading the queries and total labels. SetUp gives that representative two clients,
// one of them blocked, and adds a title of the same client under representative 31. That odd title
// shows whether a tab goes by the representative on the title or by the one on the client.
class RCAAtividadesTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        sql("insert into par (parcod, pardes, parsit) values (30, 'ANA RCA', 'A'), (31, 'BIA RCA', 'A'),"
            " (50, 'MERCADO', 'A'), (51, 'PADARIA', 'A');"
            "insert into rca (rcaparcod) values (30), (31);"
            "insert into loc values (1, 'CENTRO') on conflict do nothing;"
            "insert into cli (cliparcod, clircaparcod, cliloccod, clibloq) values (50, 30, 1, 'S'), (51, 30, 1, 'N');"
            "insert into tc (tccod, tcdes, tctdoc) values (1, 'BOLETO', 'BL');"
            "insert into doc (docempparcod, doccod, doctipo, docsta, docdevparcod, docrcaparcod, docdvenc, docv,"
            " doctccod, docdlan) values"
            " (1, 1, 'CRC', 'LA', 50, 30, current_date, 100, 1, now()),"
            " (1, 2, 'CRC', 'LA', 51, 30, current_date, 40, 1, now()),"
            " (1, 3, 'CRC', 'LA', 50, 31, current_date, 7, 1, now())");
        // The widget asks this function for its representative, so every tab here works for 30.
        m_a = std::make_unique<TRCAAtividades>([] { return 30; });
    }
    void TearDown() override
    {
        // The widget and the queries it owns go before the base fixture is taken down.
        m_a.reset();
        CadastroTest::TearDown();
    }
    void clicar(const char* nome) { Achar<QAbstractButton>(m_a.get(), nome)->click(); }
    QString rotulo(const char* nome) { return Achar<QLabel>(m_a.get(), nome)->text(); }
    std::unique_ptr<TRCAAtividades> m_a;
};

TEST_F(RCAAtividadesTest, WalletTakesTheRepresentativeFromTheTitleAndTheClientFromTheDebtor)
{
    clicar("bbSelect");
    // Titles 1 and 2 add up to 100 + 40 = 140. The title of 7 stays out although its client
    // belongs to 30, because the title itself names 31.
    EXPECT_EQ(m_a->QueryCart.RecordCount(), 2);
    EXPECT_EQ(rotulo("PanelCart"), QString::fromUtf8("Qt.Títulos: 02              Total: 140,00"));
    Redigitar(Achar<QLineEdit>(m_a.get(), "EditPar2"), QStringLiteral("50"));
    clicar("bbSelect");
    // Client 50 owes two titles, but the filter adds to the representative's and does not replace
    // it, so one remains.
    ASSERT_EQ(m_a->QueryCart.RecordCount(), 1);
    EXPECT_EQ(m_a->QueryCart[u"parcod"].AsInteger(), 50);
}

TEST_F(RCAAtividadesTest, PortfolioTitlesAndTheExchangePanel)
{
    Achar<QCheckBox>(m_a.get(), "CBBloqueados")->setChecked(true);
    clicar("bbSelCli");
    // Only client 50 has clibloq "S"; 51 drops out once the box is checked.
    ASSERT_EQ(m_a->QueryCli.RecordCount(), 1);
    EXPECT_EQ(m_a->QueryCli[u"parcod"].AsInteger(), 50);
    EXPECT_EQ(rotulo("PanelCli"), "Qt.Clientes: 01");

    clicar("bbSelTit");
    EXPECT_EQ(m_a->QueryTit.RecordCount(), 2);
    EXPECT_EQ(rotulo("PanelTit"), QString::fromUtf8("Qt.Títulos: 02              Total: 140,00"));
    // Both titles have tccod 1, so they fall into one summary row of 140.
    ASSERT_EQ(m_a->QueryTitCob.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(m_a->QueryTitCob[u"valor"].AsFloat(), 140);

    // An empty discount: total equal to the value; each piece padded to its width.
    EXPECT_EQ(TRCAAtividades::PainelFaturado(false, 3, 1000, 0),
              QStringLiteral("Qt.Trocas: 03     ") + QStringLiteral("Valor: 1.000,00") + QString(10, ' ')
                  + QStringLiteral("Desconto: 0,00") + QString(11, ' ') + QStringLiteral("Total: 1.000,00")
                  + QString(10, ' '));
    clicar("bbSelTroca");
    // SetUp adds no exchanges, so the check is only that the query opens.
    EXPECT_TRUE(m_a->QueryTroca.Active());
}

} // namespace
} // namespace tavoren::test
