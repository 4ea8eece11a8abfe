// The representative's activity tabs on the harness's database.

#include "registers/staff/RCAAtividades.h"
#include "reports/UnDMImpressao.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace tavoren::test {
namespace {

// Seeds two representatives and two clients, builds the activity tabs for representative 30 and
// works them by object name, then checks the rows found, the totals shown and the parameters sent
// to the reports. The widget learns which representative is on show through a callback, and its
// query members are read directly. A title of representative 31 owed by a client of 30, and one
// blocked client out of two, make a filter on the wrong column change the numbers. Printing works
// on a tab's last selection, so the select click has to come before the print click.
class RCAAtividadesTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        // Title 3 is owed by client 50, whose own representative is 30, but carries 31 itself.
        // Representative 30 therefore has 100 + 40 = 140 in titles, and 147 would mean that the
        // client's representative was used.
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
        // The name, code and phone given here are what the printed reports are later expected to
        // carry as RcaDes, RcaCod and RcaFone.
        m_a = std::make_unique<TRCAAtividades>(
            [] { return TRepresentanteMostrado{30, QStringLiteral("ANA RCA"), QStringLiteral("51999990000")}; });
    }
    void TearDown() override
    {
        // The widget goes before the base class tears down, so its queries do not outlive what the
        // harness provides.
        m_a.reset();
        CadastroTest::TearDown();
    }
    void clicar(const char* nome) { Achar<QAbstractButton>(m_a.get(), nome)->click(); }
    QString rotulo(const char* nome) { return Achar<QLabel>(m_a.get(), nome)->text(); }
    std::unique_ptr<TRCAAtividades> m_a;
};

TEST_F(RCAAtividadesTest, WalletTakesTheRepresentativeFromTheTitleAndTheClientFromTheDebtor)
{
    // With no debtor typed the selection is titles 1 and 2. The panel pads the count to two digits
    // and writes the sum with a decimal comma.
    clicar("bbSelect");
    EXPECT_EQ(m_a->QueryCart.RecordCount(), 2);
    EXPECT_EQ(rotulo("PanelCart"), QString::fromUtf8("Qt.Títulos: 02              Total: 140,00"));
    // Client 50 owes titles 1 and 3. The debtor narrows the selection without replacing the
    // representative, so only title 1 is left.
    Redigitar(Achar<QLineEdit>(m_a.get(), "EditPar2"), QStringLiteral("50"));
    clicar("bbSelect");
    ASSERT_EQ(m_a->QueryCart.RecordCount(), 1);
    EXPECT_EQ(m_a->QueryCart[u"parcod"].AsInteger(), 50);
}

TEST_F(RCAAtividadesTest, PortfolioTitlesAndTheExchangePanel)
{
    // Of the two clients of representative 30 only 50 has clibloq 'S'; without this box the list
    // holds both, as the printing test shows.
    Achar<QCheckBox>(m_a.get(), "CBBloqueados")->setChecked(true);
    clicar("bbSelCli");
    ASSERT_EQ(m_a->QueryCli.RecordCount(), 1);
    EXPECT_EQ(m_a->QueryCli[u"parcod"].AsInteger(), 50);
    EXPECT_EQ(rotulo("PanelCli"), "Qt.Clientes: 01");

    // The blocked filter belongs to the client list: the title of client 51, who is not blocked,
    // is still counted here.
    clicar("bbSelTit");
    EXPECT_EQ(m_a->QueryTit.RecordCount(), 2);
    EXPECT_EQ(rotulo("PanelTit"), QString::fromUtf8("Qt.Títulos: 02              Total: 140,00"));
    // Both titles have doctccod 1, so the summary joins them in a single row of 100 + 40.
    ASSERT_EQ(m_a->QueryTitCob.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(m_a->QueryTitCob[u"valor"].AsFloat(), 140);

    // An empty discount: total equal to the value; each piece padded to its width.
    EXPECT_EQ(TRCAAtividades::PainelFaturado(false, 3, 1000, 0),
              QStringLiteral("Qt.Trocas: 03     ") + QStringLiteral("Valor: 1.000,00") + QString(10, ' ')
                  + QStringLiteral("Desconto: 0,00") + QString(11, ' ') + QStringLiteral("Total: 1.000,00")
                  + QString(10, ' '));
    // This test inserts no invoice, so all it asks is that the exchange query opens.
    clicar("bbSelTroca");
    EXPECT_TRUE(m_a->QueryTroca.Active());
}

// Each tab prints its last selection: nothing without rows; otherwise its project with the company's city and day,
// the representative, the tab's count and values, and the rows listed.
TEST_F(RCAAtividadesTest, TabsPrintTheirLastSelection)
{
    // The report's Data parameter starts with the city of company 1, which needs a municipality
    // for that.
    sql("insert into mun (muncod, mundes, munufsigla) values (900, 'PORTO ALEGRE', 'RS'); update par set parmuncod = 900 "
        "where parcod = 1");
    // The viewer hook receives the finished run and here does nothing. It sits on the shared
    // DMImpressao object, so it is put back at the end of the test.
    DMImpressao().Visualizador = [](const QString&) {};
    ScriptedAnswers respostas;
    respostas.Responder(mrOk);
    clicar("bbImprCli");
    EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8("Não há o que ser Impresso"));
    // Kept to tell a new run from an old one: if the later click printed nothing, the last PDF
    // would still be this one and the assertion would stop the test.
    const QString antes = DMImpressao().UltimaExecucao().Pdf;

    clicar("bbSelCli");
    clicar("bbImprCli");
    const TDMImpressao::TExecucao& cli = DMImpressao().UltimaExecucao();
    ASSERT_NE(cli.Pdf, antes);
    EXPECT_EQ(cli.Projeto, QStringLiteral("RCARelCli.RAV"));
    EXPECT_TRUE(cli.ArquivoProjeto.endsWith(QStringLiteral("/RAV/RCARelCli.RAV")));
    // The locale is fixed so that the month's name does not depend on the machine; the quoted 'de'
    // is literal text in the format.
    const QString hoje = QLocale(QLocale::Portuguese, QLocale::Brazil)
                             .toString(QDate::currentDate(), QStringLiteral("dd 'de' MMMM 'de' yyyy"));
    EXPECT_EQ(cli.Parametro(QStringLiteral("Data")), QStringLiteral("PORTO ALEGRE, ") + hoje);
    EXPECT_EQ(cli.Parametro(QStringLiteral("RcaDes")), QStringLiteral("ANA RCA"));
    EXPECT_EQ(cli.Parametro(QStringLiteral("RcaCod")), QStringLiteral("30"));
    EXPECT_EQ(cli.Parametro(QStringLiteral("RcaFone")), QStringLiteral("51999990000"));
    EXPECT_EQ(cli.Parametro(QStringLiteral("QtdeClientes")), QStringLiteral("2"));
    EXPECT_EQ(cli.Linhas, 2);

    // The checks on the client report are finished by now, because UltimaExecucao speaks of the
    // latest run only.
    clicar("bbSelTit");
    clicar("BitBtn1");
    const TDMImpressao::TExecucao& tit = DMImpressao().UltimaExecucao();
    EXPECT_EQ(tit.Projeto, QStringLiteral("RCARelTitAbRes.RAV"));
    EXPECT_EQ(tit.Parametro(QStringLiteral("Total")), QStringLiteral("140"));
    EXPECT_EQ(tit.Parametro(QStringLiteral("QtdeTitulos")), QStringLiteral("2"));
    EXPECT_EQ(tit.Linhas, 2);
    // Prints the summary by type from the same selection, hence one row where the title report had
    // two.
    clicar("bbImprTitCob");
    EXPECT_EQ(DMImpressao().UltimaExecucao().Projeto, QStringLiteral("RCARelTitAbCob.RAV"));
    EXPECT_EQ(DMImpressao().UltimaExecucao().Linhas, 1);

    // Exchanges: the typed percent, the discount and the total, each with its cents.
    sql("insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod) values (9, 'TROCA', 'G', 'TR');"
        "insert into nf (nfcod, nfempparcod, nfnum, nfserie, nfparcod, nfrcaparcod, nfopnfcod, nfsta, nfdtemi, nfdtlan, "
        "  nfdtsai, nfvl) values (900, 1, 77, '1', 50, 30, 9, 'FT', now(), now(), now(), 200);"
        "insert into nfi (nfinfcod, nfiprocod, nfiqtde, nfivl) values (900, 1, 1, 200)");
    // The percent is typed before selecting and printing: 10 percent of the invoice's 200 gives a
    // discount of 20,00 and a total of 180,00.
    Redigitar(Achar<QLineEdit>(m_a.get(), "EditPercDescTroca"), QStringLiteral("10"));
    clicar("bbSelTroca");
    ASSERT_EQ(m_a->QueryTroca.RecordCount(), 1);
    clicar("bbImprTroca");
    const TDMImpressao::TExecucao& troca = DMImpressao().UltimaExecucao();
    EXPECT_EQ(troca.Projeto, QStringLiteral("RCARelTrocas.RAV"));
    EXPECT_EQ(troca.Parametro(QStringLiteral("Valor")), QStringLiteral("200,00"));
    EXPECT_EQ(troca.Parametro(QStringLiteral("percdesc")), QStringLiteral("10,00"));
    EXPECT_EQ(troca.Parametro(QStringLiteral("Desconto")), QStringLiteral("20,00"));
    EXPECT_EQ(troca.Parametro(QStringLiteral("Total")), QStringLiteral("180,00"));
    EXPECT_EQ(troca.Parametro(QStringLiteral("QtdeTitulos")), QStringLiteral("1"));
    DMImpressao().Visualizador = nullptr;
}

} // namespace
} // namespace tavoren::test
