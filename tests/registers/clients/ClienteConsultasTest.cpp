// The client register's "Consulta" page on the harness's database: the statement's colours and totals, the client
// list's filters and the client stock marks written by the register's save.

#include "framework/crud/EventosPermissao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosTela.h"
#include "registers/clients/ClienteConsultas.h"
#include "registers/clients/UnFormCli.h"
#include "reports/UnDMImpressao.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QPointer>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace tavoren::test {
namespace {

// Drives the consultation page of the client form against a small seeded database and reads the
// outcome from its datasets, labels and stored rows. SetUp logs in and inserts three clients: 50
// with five titles, 51 blocked, 52 with a limit, a plan and a collection type. A test then calls
// abrir, which shows a TFormCli, opens one client and hands back the consultation object inside
// it. The lookups by control name search the form held in m_tela, so they work only after abrir.
// Answers to message boxes are queued in respostas before the click that raises them.
class ClienteConsultasTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        DefinirMenuAtual(QStringLiteral("formcli"));
        // Due and payment dates are offsets from current_date, so the delays are the same on
        // whatever day the tests run. Title 2 was paid on its due date and title 3 seven days
        // after it (due 9 days ago, paid 2 days ago); 4 and 5 fall due in 30 days. The open ones
        // add up to 100 + 70 + 30 = 200.
        sql("insert into par (parcod, pardes, parsit) values (50, 'MERCADO BOM', 'A'), (51, 'BLOQUEADO NOVO', 'A'),"
            " (52, 'COMPLETO', 'A'), (60, 'AVALISTA', 'A');"
            "insert into cli (cliparcod, clibloq, clilim, cli_plano_pagamento) values (50, 'N', 0, 0),"
            " (51, 'S', 0, 0), (52, 'N', 900, 3);"
            "insert into tc (tccod, tcdes, tctdoc) values (1, 'BOLETO', 'BL');"
            "insert into clitc values (52, 1, 1);"
            "insert into doc (docempparcod, doccod, doctipo, docsta, docdevparcod, docdvenc, docdpag, docdbai, docv,"
            " doctccod, docavalistaparcod, doc_notafiscal, docparc) values"
            " (1, 1, 'CRC', 'LA', 50, current_date - 10, null, null, 100, 1, null, '900', '1'),"   // late, open
            " (1, 2, 'CRC', 'BA', 50, current_date - 5, current_date - 5, current_date - 5, 200, 1, null, '901', ''),"
            " (1, 3, 'CRC', 'BA', 50, current_date - 9, current_date - 2, current_date - 2, 50, 1, null, '902', ''),"
            " (1, 4, 'CRC', 'LA', 50, current_date + 30, null, null, 70, 1, 60, '903', ''),"
            " (1, 5, 'CRC', 'LA', 50, current_date + 30, null, null, 30, 1, null, '904', '')");
    }
    void TearDown() override
    {
        // The form goes before the base fixture is torn down. The QPointer is null if the form was
        // already destroyed, and deleting null does nothing.
        delete m_tela.data();
        InstalarManipuladorExcecao({});
        CadastroTest::TearDown();
    }
    // Returns null when the form has no child named ConsultasCliente, hence the ASSERT_NE after
    // each call. Call it once per test: m_tela holds a single form, and that is the one TearDown
    // deletes.
    TClienteConsultas* abrir(int cliente)
    {
        m_tela = new TFormCli;
        MostrarAtiva(m_tela);
        m_tela->QueryCli.Open(cliente);
        return m_tela->findChild<TClienteConsultas*>(QStringLiteral("ConsultasCliente"));
    }
    template <class T> T* achar(const char* nome) { return Achar<T>(m_tela, nome); }
    QString rotulo(const char* nome) { return achar<QLabel>(nome)->text(); }

    ScriptedAnswers respostas;
    QPointer<TFormCli> m_tela;
};

TEST_F(ClienteConsultasTest, StatementColoursTotalsAndSituation)
{
    // The last rule that matches wins.
    const struct {
        // Days late, whether paid, and the guarantor's code, 0 meaning none. Four days late, paid
        // and guaranteed by 60 satisfies several rules and must come out purple, while the same
        // title without a guarantor is fuchsia. An invalid QColor() stands for no colour of its
        // own.
        int atraso;
        bool pago;
        int avalista;
        QColor cor;
    } casos[] = {{3, false, 0, Qt::red},
                 {0, true, 0, QColor(0x00, 0x80, 0x00)},
                 {4, true, 0, QColor(0xFF, 0x00, 0xFF)},
                 {4, true, 60, QColor(0x80, 0x00, 0x80)},
                 {0, false, 0, QColor()}};
    for (const auto& c : casos)
        EXPECT_EQ(CorTituloExtrato(c.atraso, c.pago, c.avalista), c.cor) << c.atraso << c.pago << c.avalista;

    TClienteConsultas* c = abrir(50);
    ASSERT_NE(c, nullptr);
    // "Aberto": the three unsettled titles; the instalment joins the invoice number.
    EXPECT_EQ(c->QueryExt.RecordCount(), 3);
    // Locate also moves the cursor, and the two field checks that follow read the row it stops on.
    EXPECT_TRUE(c->QueryExt.Locate(QStringLiteral("creceb_cod"), 1));
    EXPECT_EQ(c->QueryExt[u"nota_fiscal"].AsString(), "900-1");
    EXPECT_EQ(c->QueryExt[u"creceb_atraso"].AsInteger(), 10);
    // The labels cover the whole filtered statement, not the located row: three titles, 100 + 70 +
    // 30.
    EXPECT_EQ(rotulo("LabelQtdeExt"), QString::fromUtf8("Nº registros: 3"));
    EXPECT_EQ(rotulo("LabelTotalExt"), "Total: 200,00");

    // "Quitado" with "Atraso": the title paid late only.
    achar<QComboBox>("ComboSta")->setCurrentIndex(2);
    // Qt emits activated only when the user picks an entry, not on setCurrentIndex, so the test
    // emits it to make the statement reload.
    emit achar<QComboBox>("ComboSta")->activated(2);
    EXPECT_EQ(c->QueryExt.RecordCount(), 2);
    achar<QCheckBox>("CBAtraso")->click();
    ASSERT_EQ(c->QueryExt.RecordCount(), 1);
    // Title 2 was settled on its due date, so the delay filter drops it and leaves title 3 with
    // its 50.
    EXPECT_EQ(c->QueryExt[u"creceb_cod"].AsInteger(), 3);
    EXPECT_EQ(rotulo("LabelTotalExt"), "Total: 50,00");

    // The summary: the largest delay and the overdue principal of the company.
    EXPECT_EQ(c->QDados[u"maior_atraso"].AsInteger(), 10);
    // Only title 1 is both unpaid and past its due date; the 70 and the 30 are still to fall due
    // and stay out.
    EXPECT_DOUBLE_EQ(c->QDados[u"vencido"].AsFloat(), 100);
    EXPECT_DOUBLE_EQ(c->QDados[u"maior_compra"].AsFloat(), 0);
    // The total is checked for null, not for zero: a reader using AsFloat alone could not tell the
    // two apart.
    EXPECT_TRUE(c->QDados[u"total_compra"].IsNull());
}

TEST_F(ClienteConsultasTest, ARepresentativeSeesOnlyHisOwnClientsPages)
{
    // Only client 52 is tied to representative 30. Client 50 keeps no representative and serves as
    // somebody else's client.
    sql("insert into par (parcod, pardes) values (30, 'JOAO RCA'); insert into rca (rcaparcod) values (30);"
        "update cli set clircaparcod = 30 where cliparcod = 52");
    Entrar(30, QStringLiteral("joao"));
    TClienteConsultas* c = abrir(50);
    ASSERT_NE(c, nullptr);
    // isHidden looks at the widget's own hidden flag, whereas isVisible would also be false
    // because of a hidden parent or another current tab.
    EXPECT_TRUE(achar<QTabWidget>("PageControlConsulta")->isHidden());
    EXPECT_FALSE(c->QueryExt.Active());
    // The same form goes on to the representative's own client, which shows that the pages are
    // decided again for each client opened and do not stay hidden.
    m_tela->QueryCli.Close();
    m_tela->QueryCli.Open(52);
    EXPECT_FALSE(achar<QTabWidget>("PageControlConsulta")->isHidden());
}

TEST_F(ClienteConsultasTest, ClientListNewClientsAndBoundFilters)
{
    TClienteConsultas* c = abrir(50);
    ASSERT_NE(c, nullptr);
    achar<QComboBox>("ComboBloqRel")->setCurrentIndex(2); // "Todos"
    achar<QCheckBox>("CBNovos")->setChecked(true);
    // The list runs on this click, so the combo and the check box can be set beforehand without
    // emitting their signals.
    achar<QToolButton>("bbSelecionar")->click();
    // Client 52 has its limit, plan and collection type; 51 is blocked.
    ASSERT_EQ(c->QRelCli.RecordCount(), 1);
    // Client 50 counts as new: its limit and plan are 0 and it has no collection type.
    EXPECT_EQ(c->QRelCli[u"cliparcod"].AsInteger(), 50);
    EXPECT_EQ(m_tela->StatusBar1->TextoPainel(0), " Qtde de Clientes: 1");

    // The main collection type and the available limit come with each row.
    achar<QCheckBox>("CBNovos")->setChecked(false);
    achar<QToolButton>("bbSelecionar")->click();
    EXPECT_EQ(c->QRelCli.RecordCount(), 3);
    ASSERT_TRUE(c->QRelCli.Locate(QStringLiteral("cliparcod"), 52));
    EXPECT_EQ(c->QRelCli[u"tipocobranca"].AsString(), "BL - BOLETO");
    // Client 52 has no titles, so its full limit of 900 is available.
    EXPECT_DOUBLE_EQ(c->QRelCli[u"limdisp"].AsFloat(), 900);

    // A typed CEP is a value, never SQL.
    TFiltroListaClientes f;
    // The quote would end an SQL literal if the text were joined into the statement.
    // SQLListaClientes must put it in the parameter list p instead, wrapped in % for a partial
    // match.
    f.Cep = QStringLiteral("9'0");
    QVariantList p;
    EXPECT_FALSE(SQLListaClientes(f, p).contains(QLatin1String("9'0")));
    EXPECT_TRUE(p.contains(QStringLiteral("%9'0%")));
}

// The list prints by its model, with the representative of the filter and the count, listing the rows.
TEST_F(ClienteConsultasTest, ClientListPrintsByItsModel)
{
    TClienteConsultas* c = abrir(50);
    ASSERT_NE(c, nullptr);
    // An empty viewer keeps the prints from opening anything on screen; what was printed is read
    // from UltimaExecucao.
    DMImpressao().Visualizador = [](const QString&) {};
    respostas.Responder(mrOk);
    achar<QToolButton>("bbImprimir")->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Nao há o que ser Impresso"));

    sql("insert into par (parcod, pardes) values (30, 'ANA VENDEDORA'); insert into rca (rcaparcod) values (30);"
        "update cli set clircaparcod = 30 where cliparcod in (50, 52)");
    // The representative's code and the description its lookup shows.
    Redigitar(achar<QLineEdit>("EditRCARel"), QStringLiteral("30"));
    achar<QLineEdit>("EditRCARelDes")->setText(QStringLiteral("ANA VENDEDORA"));
    achar<QComboBox>("ComboBloqRel")->setCurrentIndex(2);
    achar<QToolButton>("bbSelecionar")->click();
    // Clients 50 and 52 now belong to representative 30; 51 does not and is filtered out even with
    // every blocking state selected.
    ASSERT_EQ(c->QRelCli.RecordCount(), 2);
    achar<QToolButton>("bbImprimir")->click();
    // Read through this reference before the next print, which makes another execution the last
    // one.
    const TDMImpressao::TExecucao& analitico = DMImpressao().UltimaExecucao();
    EXPECT_EQ(analitico.Projeto, QStringLiteral("ListaCli.RAV"));
    EXPECT_EQ(analitico.Parametro(QStringLiteral("Vendedor")), QStringLiteral("ANA VENDEDORA"));
    EXPECT_EQ(analitico.Parametro(QStringLiteral("QtdeClientes")), QStringLiteral("2"));
    EXPECT_EQ(analitico.Linhas, 2);
    achar<QRadioButton>("RGModeloImpr_1")->click();
    achar<QToolButton>("bbImprimir")->click();
    EXPECT_EQ(DMImpressao().UltimaExecucao().Projeto, QStringLiteral("ListaCliSintetico.RAV"));
    // The viewer was set outside the fixture's own state and TearDown does not touch it, so it is
    // put back here.
    DMImpressao().Visualizador = nullptr;
}

TEST_F(ClienteConsultasTest, ClientStockMarksAreWrittenByTheSave)
{
    // Both products are stocked by company 1, but only 701 already has a row for client 50, with a
    // stock of 5. The long updates fill in the party and client fields so that the save is not
    // refused for missing data.
    sql("insert into marcas (marcascod, marcasdes) values (1, 'M') on conflict do nothing;"
        "insert into depp (deppcod, deppdes) values (1, 'D') on conflict do nothing;"
        "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (700, 'ARROZ', 1, 1, '10063021'),"
        " (701, 'FEIJAO', 1, 1, '07133319');"
        "insert into uve (uveprocod, uvetipo, uvessegcod) values (700, 'P', 7), (701, 'P', 8);"
        "insert into est (estempparcod, estprocod) values (1, 700), (1, 701);"
        "insert into estcli values (50, 701, 8, 2, 5, 10);"
        "insert into ra values (1, 'MERCADO'); insert into loc values (1, 'CENTRO');"
        "insert into plpg (plpgcod, plpgdes, plpgcondicao, plpgnumparc, plpgpzmedio) values (1, 'A VISTA', '0', 1, 0);"
        "update par set parcontricms = 'N', parcnpjcpf = '11222333000181', parierg = 'ISENTO', parfan = 'BOM',"
        " parrua = 'RUA A', parbai = 'CENTRO', pardddfone = '51', parfone = '32120000', paremail = 'a@b.com', parcep = '90010000', parmuncod = 4314902, parpaiscod = 1058"
        " where parcod = 50;"
        "update cli set cliracod = 1, cliloccod = 1, cli_plano_pagamento = 1, clista = 'M', clicontricms = 'N', cli_ie_ent = 'ISENTO', clinroent = '1', clinrocob = '1', clicontato = 'ANA', cliruaent = 'RUA A', clibaient = 'CENTRO',"
        " clicepent = '90010000', climuncodent = 4314902, clifoneent = '32120000', clicontent = 'ANA', clicontcob = 'ANA', clifonecob = '32120000', cliruacob = 'RUA A', clibaicob = 'CENTRO',"
        " clicepcob = '90010000', climuncodcob = 4314902 where cliparcod = 50");
    TClienteConsultas* c = abrir(50);
    ASSERT_NE(c, nullptr);
    // Two rows although estcli holds one: the grid also offers products the client has not been
    // marked for.
    ASSERT_EQ(c->QueryEstCli.RecordCount(), 2);
    achar<QToolButton>("tbAlterar")->click();
    ASSERT_TRUE(m_tela->QueryCli.IsEditing());
    // Both marked, then saved with the client.
    respostas.Responder(mrYes);
    achar<TDBGrid>("DBGridEstCli")->ClicarTitulo(0);
    achar<QToolButton>("tbGravar")->click();
    // Product 700 gets a new row with segment 7 from its uve row and a stock of 0, while 701 keeps
    // its stored 5. Marking must not reset what was there.
    EXPECT_EQ(valor("select string_agg(estcliprocod || ':' || estcliuvessegcod || ':' || estcliest, ',' order by "
                    "estcliprocod) from estcli where estcliparcod = 50"),
              "700:7:0.0000,701:8:5.0000");
}

} // namespace
} // namespace tavoren::test
