// The payables and receivables report screens offscreen: per screen one table of control states and the lines the
// desktop viewer stand-in receives, each screen's edge cases among them (the accounting version of the settled
// receivables, "Todos" as text, as index and as code, the three kinds unchecked, "Em Custódia", the second user
// line, the debit and credit screen opening on the server's date), and every screen reached by its menu key.
#include "framework/data/EventosConsulta.h"
#include "framework/dispatch/UnDespacho.h"
#include "framework/dispatch/UnTelas.h"
#include "reports/TelasFiltrosRelatorio.h"
#include "reports/UnFormRelCPagCentroCusto.h"
#include "reports/UnFormRelCPagGrupoConta.h"
#include "reports/UnFormRelCPagQuitado.h"
#include "reports/UnFormRelCPagResumo.h"
#include "reports/UnFormRelCRecebAberto.h"
#include "reports/UnFormRelCRecebQuitado.h"
#include "reports/UnFormRelCRecebResumo.h"
#include "reports/UnFormRelDebCred.h"
#include "reports/UnFormRelDemonstrativoConta.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ProgramaExterno.h"
#include "tests/support/ScriptedAnswers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QRadioButton>
#include <QTemporaryDir>

#include <functional>

namespace tavoren::test {
namespace {

// The fixture shared by these tests. SetUp logs in user 30 and reads the server's date; conferir
// then compares what the viewer double received with lists built from that user and date.
// GoogleTest makes a new fixture for each TEST_F, so folder, viewer double and scripted answers do
// not carry over between tests.
class RelatoriosFinanceirosTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        // The viewer's report path is later compared relative to this folder, so the variable and
        // m_pasta must name the same directory.
        qputenv("TAVOREN_HOME", QFile::encodeName(m_pasta.path()));
        viewer.InstalarVisualizador();
        // The number of this user is what conferir expects in the P_USU=30 line; logging in
        // another one means changing both, and the last line of the account statement as well.
        Entrar(30, QStringLiteral("tavoren"));
        // Taken from the server and not from the local clock, in the yyyy-MM-dd form the date
        // lines use. datas() reads it, so expected lists can be built only after SetUp.
        hoje = ObterDataHoraServidor().date().toString(QStringLiteral("yyyy-MM-dd"));
    }
    void TearDown() override
    {
        // The environment belongs to the whole process; left set, the variable would still name
        // this test's temporary folder after its removal.
        qunsetenv("TAVOREN_HOME");
        CadastroTest::TearDown();
    }

    // One row of a screen's table, filled by position. A case that changes only the format still
    // has to write nullptr for the report to reach the last field, as the PDF and XLS cases do.
    struct Caso {
        const char* caso;
        std::function<void(QWidget&)> acao;
        std::vector<std::pair<const char*, QString>> trocas; // lines that differ from the screen as it opens
        const char* relatorio = nullptr;                      // another report than the screen's
        const char* formato = "VIS";
    };
    // Each case on a new screen: its controls set, "&Imprimir", the viewer's report, format and lines.
    template <class T> void conferir(const char* relatorio, const QStringList& abertura, const std::vector<Caso>& casos)
    {
        // A fresh screen per case keeps one case's controls from leaking into the next, so trocas
        // is always relative to the opening state and never to the previous case.
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.caso);
            T f;
            f.show();
            c.acao(f);
            respostas.Limpar();
            respostas.AceitarAvisos();
            // The handler is called directly, after the case has set its controls and the scripted
            // answers have been reset to accept notices.
            f.bbImprimirClick();
            const QStringList a = viewer.Argumentos();
            // Guards the fixed positions read below: 3 is the report path, 4 the format, and the
            // parameter lines start at 6. On failure ASSERT returns from conferir only: the
            // remaining cases are skipped, but the calling test goes on after the call.
            ASSERT_GE(a.size(), 6);
            EXPECT_EQ(QDir(m_pasta.path()).relativeFilePath(a.at(3)),
                      QStringLiteral("relatorios/") + QLatin1String(c.relatorio ? c.relatorio : relatorio));
            EXPECT_EQ(a.at(4), QLatin1String(c.formato));
            // The user line comes before the lines of the screen, so the abertura lists leave it
            // out.
            QStringList esperado = QStringList{QStringLiteral("P_USU=30")} + abertura;
            // The equals sign is part of the match, so a change to P_CART leaves P_CARTCLI alone,
            // and P_ANTECIPAR leaves P_ANTECIPARPERIODO alone. Only existing lines are rewritten:
            // a name missing from the list adds nothing, and a name that occurs twice is changed
            // in both places.
            for (const auto& [nome, valor] : c.trocas)
                for (QString& linha : esperado)
                    if (linha.startsWith(QLatin1String(nome) + QLatin1Char('=')))
                        linha = QLatin1String(nome) + QLatin1Char('=') + valor;
            // Whole lists are compared, so a missing, extra or reordered line fails just as a
            // wrong value does.
            EXPECT_EQ(a.mid(6), esperado);
        }
    }
    // setText does not emit editingFinished as leaving the field by keyboard would, which is why
    // cases that need the exit handling call EditValorExit themselves.
    static void texto(QWidget& f, const char* nome, const QString& t) { Achar<QLineEdit>(&f, nome)->setText(t); }
    static void marcar(QWidget& f, const char* nome, bool v = true)
    {
        // QAbstractButton is the common base of check boxes and radio buttons, so one helper
        // serves both the chk/cb boxes and the rg options.
        Achar<QAbstractButton>(&f, nome)->setChecked(v);
    }
    static void item(QWidget& f, const char* nome, int i) { Achar<QComboBox>(&f, nome)->setCurrentIndex(i); }
    static void nenhumTipo(QWidget& f)
    {
        // An unchecked kind still sends its line, with 0 in place of CRO, CRV or CRC; the line
        // does not disappear.
        for (const char* n : {"chkCRFORN", "chkCRVALE", "chkCRCLI"})
            marcar(f, n, false);
    }
    // The range lines of a screen as it opens.
    QStringList datas(const char* sufixo, bool qualquer = true)
    {
        // datas("1") on 2024-03-05 gives P_DTQD1=N, P_DTDE1=2024-03-05, P_DTATE1=2024-03-05.
        // Screens that send a P_TPDT line between the first two pass false and write the P_DTQD
        // line themselves, since order counts.
        QStringList l;
        if (qualquer)
            l << QStringLiteral("P_DTQD%1=N").arg(QLatin1String(sufixo));
        l << QStringLiteral("P_DTDE%1=").arg(QLatin1String(sufixo)) + hoje
          << QStringLiteral("P_DTATE%1=").arg(QLatin1String(sufixo)) + hoje;
        return l;
    }

    QString hoje;
    // Declared before viewer, so it is destroyed after it; the directory is deleted with the
    // fixture.
    QTemporaryDir m_pasta;
    TProgramaExternoDuplo viewer;
    ScriptedAnswers respostas;
};

TEST_F(RelatoriosFinanceirosTest, OpenReceivables)
{
    // Gives the screen's list the kinds BO and CH, so it has to run before conferir builds the
    // first screen. Rows that already exist are left as they are.
    sql("insert into tc (tccod, tcdes, tctdoc) values (901, 'BOLETO', 'BO'), (902, 'CHEQUE', 'CH') on conflict do nothing");
    const QStringList abertura = datas("1") + datas("2") +
        QStringList{"P_EMP=0", "P_CLI=0", "P_GRUPOCLI=0", "P_RCA=0", "P_NF=0", "P_DOCNUM=0", "P_NNUM=0", "P_POSICAO=0",
                    "P_TCTDOC=Todos", "P_CARCOD=0", "P_CONTAG=0", "P_CARTCLI=0", "P_CRFORN=CRO", "P_CRVALE=CRV",
                    "P_CRCLI=CRC", "P_COB=0", "P_CART=0", "P_SIT=0", "P_CUSTODIA=0", "P_DEPOSITAR=0", "P_ANTECIPAR=0",
                    "P_ANTECIPARPERIODO=0", "P_CC=0", "P_AVALISTA=0", "P_AGRUP=0", "P_CLASSIF=0", "P_AV=0", "P_LOC=0",
                    "P_VL=0", "P_RENE=N"};
    conferir<TFormRelCRecebAberto>(
        "tv_creceb_aberto", abertura,
        {{"as it opens: every kind included, \"Todos\" sent as its text", [](QWidget&) {}, {}},
         {"the three kinds unchecked", nenhumTipo, {{"P_CRFORN", "0"}, {"P_CRVALE", "0"}, {"P_CRCLI", "0"}}},
         {"a document kind of the database, the value with its comma, several companies and portfolios",
          [](QWidget& f) {
              auto* tipo = Achar<QComboBox>(&f, "cbTipoCobranca");
              // Greater than zero rules out both -1, which findText returns when the text is
              // absent, and the first entry of the list.
              EXPECT_EQ(tipo->findText(QStringLiteral("CH")) > 0, true);
              tipo->setCurrentText(QStringLiteral("CH"));
              texto(f, "EditValor", QStringLiteral("12,5"));
              // The typed decimal comma has to arrive as a point: 12,5 is expected as P_VL=12.5.
              static_cast<TFormRelCRecebAberto&>(f).EditValorExit();
              // With this word in the code edit, the codes are taken from the companion Des edit:
              // P_EMP is expected as 1,2 and not as the word.
              texto(f, "EditEmp", QStringLiteral("VÁRIOS"));
              texto(f, "EditEmpDes", QStringLiteral("1,2"));
              texto(f, "EditCartCli", QStringLiteral("4"));
              // The leading zeros must survive, so this number travels as text.
              texto(f, "EditNNum", QStringLiteral("000123"));
              texto(f, "EditCarCod", QStringLiteral("55"));
          },
          {{"P_TCTDOC", "CH"}, {"P_VL", "12.5"}, {"P_EMP", "1,2"}, {"P_CARTCLI", "4"}, {"P_NNUM", "000123"},
           {"P_CARCOD", "55"}}},
         {"every list and group on another item, renegotiated, as PDF",
          [](QWidget& f) {
              // For these radio groups the number after the underscore is the value sent:
              // rgPosicao_2 gives P_POSICAO=2 and rgTipoconta_1 gives P_SIT=1. The format group
              // differs, with rgFormato_1 giving PDF.
              marcar(f, "rgPosicao_2");
              marcar(f, "rgTipoconta_1");
              item(f, "cbCustodia", 2);
              item(f, "cbDeposito", 1);
              item(f, "cbAntecipacao", 4);
              item(f, "cbAntecipacaoPeriodo", 3);
              item(f, "cbAvalista", 2);
              item(f, "cbAgrup", 5);
              item(f, "cbOrdem", 4);
              marcar(f, "cbRenegociado");
              // Turns P_DTQD2 from N to S only; the two date lines of that range are still
              // expected with today's date.
              marcar(f, "cbQualquerdata2");
              marcar(f, "rgFormato_1");
          },
          {{"P_POSICAO", "2"}, {"P_SIT", "1"}, {"P_CUSTODIA", "2"}, {"P_DEPOSITAR", "1"}, {"P_ANTECIPAR", "4"},
           {"P_ANTECIPARPERIODO", "3"}, {"P_AVALISTA", "2"}, {"P_AGRUP", "5"}, {"P_CLASSIF", "4"}, {"P_RENE", "S"},
           {"P_DTQD2", "S"}},
          nullptr, "PDF"}});
}

TEST_F(RelatoriosFinanceirosTest, SettledReceivables)
{
    const QStringList abertura = QStringList{"P_DTQD1=N", "P_TPDT1=1"} + datas("1", false) +
        QStringList{"P_DTQD2=N", "P_TPDT2=1"} + datas("2", false) +
        QStringList{"P_EMP=0", "P_CRFORN=CRO", "P_CRVALE=CRV", "P_CRCLI=CRC", "P_CLI=0", "P_GRUPOCLI=0", "P_RCA=0",
                    "P_NF=0", "P_DOCNUM=0", "P_NNUM=0", "P_TCTDOC=0", "P_CARCOD=0", "P_FUNCBAI=0", "P_CONTA=0", "P_TC=0",
                    "P_CC=0", "P_AGRUP=0", "P_STA=0", "P_CLASSIF=0", "P_VALOR=0"};
    conferir<TFormRelCRecebQuitado>(
        "tv_creceb_quitada", abertura,
        {{"as it opens: \"Todos\" sent as its index", [](QWidget&) {}, {}},
         {"\"Emitir relatório Contábil\": the accounting report with the same lines",
          [](QWidget& f) { marcar(f, "chkRelContabil"); }, {}, "tv_creceb_quitada_contabil"},
         {"a collection kind by its index, the anticipated, the payment range by its second kind",
          [](QWidget& f) {
              // Chosen by text but sent as its position in the list, 8 here, so kinds added ahead
              // of CH would change the expected number.
              Achar<QComboBox>(&f, "cbTipoCobranca")->setCurrentText(QStringLiteral("CH"));
              item(f, "cbStatus", 1);
              // Date kinds are sent as index plus one, so index 1 gives 2, while cbAgrup and
              // cbOrdem below send the bare index, 6 and 5.
              item(f, "cbTipoDt1", 1);
              item(f, "cbTipoDt2", 1);
              item(f, "cbAgrup", 6);
              item(f, "cbOrdem", 5);
              texto(f, "EditValor", QStringLiteral("10"));
              // The collection edit feeds P_TC, not a parameter named after the edit; its list 3,4
              // comes from EditCobDes.
              texto(f, "EditCob", QStringLiteral("VÁRIOS"));
              texto(f, "EditCobDes", QStringLiteral("3,4"));
              nenhumTipo(f);
          },
          {{"P_TCTDOC", "8"}, {"P_STA", "AN"}, {"P_TPDT1", "2"}, {"P_TPDT2", "2"}, {"P_AGRUP", "6"}, {"P_CLASSIF", "5"},
           {"P_VALOR", "10"}, {"P_TC", "3,4"}, {"P_CRFORN", "0"}, {"P_CRVALE", "0"}, {"P_CRCLI", "0"}}}});
}

TEST_F(RelatoriosFinanceirosTest, ReceivablesSummary)
{
    // P_APR is the presentation index plus one: the opening value 8 is index 7, and index 0 in the
    // last case gives 1.
    const QStringList abertura = datas("1") + datas("2") +
        QStringList{"P_EMP=0", "P_CLI=0", "P_GRUPOCLI=0", "P_RCA=0", "P_NF=0", "P_DOCNUM=0", "P_NNUM=0", "P_POSICAO=0",
                    "P_TCTDOC=Todos", "P_CARCOD=0", "P_CARTCLI=0", "P_CRFORN=CRO", "P_CRVALE=CRV", "P_CRCLI=CRC", "P_COB=0",
                    "P_CART=0", "P_SIT=0", "P_STA=0", "P_APR=8", "P_CUSTODIA=0", "P_ANTECIPAR=0", "P_DEPOSITAR=0",
                    "P_ANTECIPACAO=0"};
    conferir<TFormRelCRecebResumo>(
        "tv_creceb_resumo", abertura,
        {{"as it opens: presented by representative", [](QWidget&) {}, {}},
         {"\"Em Custódia\" and \"Antecipáveis\" checked",
          [](QWidget& f) {
              // Picked by its text, so the case does not depend on the position of the entry; the
              // screen must turn it into the code CS.
              Achar<QComboBox>(&f, "cbStatus")->setCurrentText(QStringLiteral("Em Custódia"));
              // The names cross here: this check box sets P_ANTECIPACAO, while the rgAntecipacao
              // group in the next case sets P_ANTECIPAR.
              marcar(f, "chkAntecipavel");
          },
          {{"P_STA", "CS"}, {"P_ANTECIPACAO", "1"}}},
         {"each status code, the presentation by area, the anticipation group",
          [](QWidget& f) {
              item(f, "cbStatus", 2);
              item(f, "cbApresentacao", 0);
              marcar(f, "rgAntecipacao_2");
              item(f, "cbCustodia", 1);
              item(f, "cbDeposito", 2);
              nenhumTipo(f);
          },
          {{"P_STA", "AC"}, {"P_APR", "1"}, {"P_ANTECIPAR", "2"}, {"P_CUSTODIA", "1"}, {"P_DEPOSITAR", "2"},
           {"P_CRFORN", "0"}, {"P_CRVALE", "0"}, {"P_CRCLI", "0"}}}});
}

// The three payables screens by their second range share most lines.
QStringList LinhasPagar(const QStringList& datas1, const QStringList& datas2, bool agrup, bool grupoCli, bool sit,
                        bool rateio)
{
    // The two ranges number their kinds differently. The first sends the bare index and opens as
    // 0; the second sends index plus one and opens as 1. The date lists are passed in because this
    // free function cannot reach the fixture's datas().
    QStringList l = QStringList{"P_DTQD1=N", "P_TPDT1=0"} + datas1 + QStringList{"P_DTQD2=N", "P_TPDT2=1"} + datas2 +
        QStringList{"P_EMP=0", "P_PAR=0", "P_TC=0", "P_FUNCBAI=0", "P_CXB=0"};
    // The optional lines are inserted at the place where the screen sends them; appending them at
    // the end would break the ordered comparison.
    if (agrup)
        l << "P_AGRUP=0";
    l << "P_CONTA=0" << "P_NF=0" << "P_DOCNUM=0" << "P_VL=0" << "P_OBS=0" << "P_CLASSIF=0" << "P_CLASSIFORDEM=D"
      << "P_CC=0" << "P_NOTAINI=0" << "P_NOTAFIM=0";
    if (grupoCli)
        l << "P_GRUPOCLI=0";
    if (sit)
        l << "P_SITCONTA=0";
    if (rateio)
        l << "P_CCRINI=0" << "P_CCRFIM=0";
    return l;
}

TEST_F(RelatoriosFinanceirosTest, SettledPayables)
{
    // The flags read: grouping and client group present, account situation and apportionment range
    // absent.
    conferir<TFormRelCPagQuitado>(
        "tv_conta_pag_quitada", LinhasPagar(datas("1", false), datas("2", false), true, true, false, false),
        {{"as it opens", [](QWidget&) {}, {}},
         {"the observation and value as likes, ascending, the notes' range, the desks chosen",
          [](QWidget& f) {
              texto(f, "EditObs", QStringLiteral("ALUGUEL"));
              texto(f, "EditValor", QStringLiteral("99,90"));
              // Converts the comma before printing; the value is then wrapped for a like, so 99,90
              // is expected as %99.90%. The observation gets the same percent signs.
              static_cast<TFormRelCPagQuitado&>(f).EditValorExit();
              // Checked means ascending: P_CLASSIFORDEM goes from the opening D to A.
              marcar(f, "cbClassifOrdem");
              texto(f, "EditNfIni", QStringLiteral("10"));
              texto(f, "EditNfFim", QStringLiteral("20"));
              texto(f, "EditCXB", QStringLiteral("VÁRIOS"));
              texto(f, "EditCXBDes", QStringLiteral("1,3"));
              // Index 2 of the first list is sent as 2, and index 1 of the second list also as 2,
              // because only the second adds one.
              item(f, "cbTipoDt1", 2);
              item(f, "cbTipoDt2", 1);
              item(f, "cbAgrup", 6);
              marcar(f, "rgFormato_2");
          },
          {{"P_OBS", "%ALUGUEL%"}, {"P_VL", "%99.90%"}, {"P_CLASSIFORDEM", "A"}, {"P_NOTAINI", "10"}, {"P_NOTAFIM", "20"},
           {"P_CXB", "1,3"}, {"P_TPDT1", "2"}, {"P_TPDT2", "2"}, {"P_AGRUP", "6"}},
          nullptr, "XLS"}});
}

TEST_F(RelatoriosFinanceirosTest, PayablesByCostCentre)
{
    // The reverse of the settled screen's flags: no grouping or client group, but the account
    // situation and the apportionment range.
    conferir<TFormRelCPagCentroCusto>(
        "tv_conta_pag_centro_custo", LinhasPagar(datas("1", false), datas("2", false), false, false, true, true),
        {{"as it opens: no grouping, no client group", [](QWidget&) {}, {}},
         {"the pending accounts and the apportionment's range",
          [](QWidget& f) {
              marcar(f, "rgSitConta_2");
              texto(f, "EditCCRIni", QStringLiteral("3"));
              texto(f, "EditCCRFim", QStringLiteral("9"));
              marcar(f, "cbQualquerdata1");
          },
          {{"P_SITCONTA", "2"}, {"P_CCRINI", "3"}, {"P_CCRFIM", "9"}, {"P_DTQD1", "S"}}}});
    // A separate screen, since those in conferir are gone by now. It need not be shown: findChild
    // works on the child objects as soon as the constructor has made them.
    TFormRelCPagCentroCusto f;
    EXPECT_EQ(f.findChild<QWidget*>(QStringLiteral("cbAgrup")), nullptr);
    // Colons and outer spaces are dropped, so only the wording of the caption is checked.
    EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("Label_EditFuncB"))->text().remove(u':').trimmed(),
              "Funcionário do Lançamento");
}

TEST_F(RelatoriosFinanceirosTest, PayablesByAccountGroup)
{
    // Grouping and account situation are sent, client group and apportionment range are not.
    // Grouping goes out as the bare index, so index 2 gives P_AGRUP=2.
    conferir<TFormRelCPagGrupoConta>(
        "tv_conta_pag_grupo_conta", LinhasPagar(datas("1", false), datas("2", false), true, false, true, false),
        {{"as it opens: grouped by cost centre", [](QWidget&) {}, {}},
         {"by the cost centre's second level, the approved accounts",
          [](QWidget& f) {
              item(f, "cbAgrup", 2);
              marcar(f, "rgSitConta_1");
          },
          {{"P_AGRUP", "2"}, {"P_SITCONTA", "1"}}}});
}

TEST_F(RelatoriosFinanceirosTest, PayablesSummary)
{
    // This screen has one date range, so its parameter names carry no number.
    const QStringList abertura = QStringList{"P_DTQD=N", "P_TPDT=0"} + datas("", false) +
        QStringList{"P_EMP=0", "P_SIT=0", "P_FORN=0", "P_GCONTA=0", "P_CONTA=0", "P_APR=1"};
    conferir<TFormRelCPagResumo>(
        "tv_cpag_resumo", abertura,
        {{"as it opens", [](QWidget&) {}, {}},
         {"by account group, the overdue, one company, supplier and account",
          [](QWidget& f) {
              // The presentation is sent as index plus one: it opens as 1, and index 5 gives 6.
              item(f, "cbApresentacao", 5);
              marcar(f, "rgTipoconta_1");
              texto(f, "EditEmp", QStringLiteral("1"));
              texto(f, "EditForn", QStringLiteral("20"));
              texto(f, "EditConta", QStringLiteral("7"));
              texto(f, "EditGConta", QStringLiteral("2"));
          },
          {{"P_APR", "6"}, {"P_SIT", "1"}, {"P_EMP", "1"}, {"P_FORN", "20"}, {"P_CONTA", "7"}, {"P_GCONTA", "2"}}}});
}

TEST_F(RelatoriosFinanceirosTest, AccountStatementSendsTheUserTwice)
{
    // With the line conferir puts in front, P_USU=30 is expected both first and last. No P_DTQD
    // line is listed, in keeping with the missing check box tested below.
    conferir<TFormRelDemonstrativoConta>(
        "tv_demonstrativo_conta",
        datas("", false) + QStringList{"P_EMP=0", "P_GRUPOCONTA=0", "P_CONTA=0", "P_APR=0", "P_USU=30"},
        {{"as it opens: the runner's user first, the screen's last", [](QWidget&) {}, {}},
         {"by account classification, one group",
          [](QWidget& f) {
              // Unlike the payables summary, this screen sends the bare presentation index: it
              // opens as 0 and index 1 gives 1.
              item(f, "cbApresentacao", 1);
              texto(f, "EditGC", QStringLiteral("4"));
          },
          {{"P_APR", "1"}, {"P_GRUPOCONTA", "4"}}}});
    TFormRelDemonstrativoConta f;
    EXPECT_EQ(f.findChild<QWidget*>(QStringLiteral("cbQualquerdata")), nullptr) << "no \"Qualquer data\"";
}

TEST_F(RelatoriosFinanceirosTest, DebitCreditOpensOnTheServersDate)
{
    // The order is sent as index plus one: it opens as 1, and index 2 gives 3.
    conferir<TFormRelDebCred>(
        "tv_debito_credito",
        QStringList{"P_DTQD=N"} + datas("", false) + QStringList{"P_SUP=0", "P_RCA=0", "P_CLASSIF=1"},
        {{"as it opens: today's range, not a date of 2001", [](QWidget&) {}, {}},
         {"ordered by balance, a supervisor and a representative, any date",
          [](QWidget& f) {
              item(f, "cbOrdem", 2);
              texto(f, "EditSup", QStringLiteral("5"));
              texto(f, "EditRCA", QStringLiteral("6"));
              marcar(f, "cbQualquerdata");
              // Only the start date moves, so P_DTATE must still be today's. Checking any date
              // does not suppress the range: P_DTQD=S goes out together with both dates.
              Achar<QDateEdit>(&f, "Dti")->setDate(QDate(2024, 3, 1));
          },
          {{"P_CLASSIF", "3"}, {"P_SUP", "5"}, {"P_RCA", "6"}, {"P_DTQD", "S"}, {"P_DTDE", "2024-03-01"}}}});
}

TEST_F(RelatoriosFinanceirosTest, APastedTextInACodeEditIsRefused)
{
    TFormRelCRecebAberto f;
    f.show();
    // Set from code, the text reaches the edit as a paste would, without key presses, so the check
    // made on printing is the one under test.
    texto(f, "EditCli", QStringLiteral("1 or 1=1"));
    // The answer has to be queued before the click, because the message is raised while the
    // handler runs.
    respostas.Responder(mrOk);
    f.bbImprimirClick();
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(QStringLiteral("O código informado em \"Parceiro\" não é válido")))
        << respostas.Ultima().mensagem.toStdString();
    // The refusal must stop the print before the viewer is given anything; the message alone would
    // not prove that.
    EXPECT_TRUE(viewer.Argumentos(300).isEmpty());
}

TEST_F(RelatoriosFinanceirosTest, EveryScreenOpensFromItsMenuKey)
{
    // Registers the filter screens before the loop opens them by key.
    InstalarTelasFiltrosRelatorio();
    // Titles are compared whole, version and spacing included, so a change to a screen's title has
    // to be repeated here.
    const struct {
        const char* chave;
        const char* classe;
        const char* titulo;
    } telas[] = {
        {"formrelcrecebaberto", "TFormRelCRecebAberto", "RELATÓRIO DE CONTAS A RECEBER EM ABERTO [v24.09.30.1]"},
        {"formrelcrecebquitado", "TFormRelCRecebQuitado", "RELATÓRIO DE CONTAS A RECEBER QUITADAS [v24.02.29.1]"},
        {"formrelcrecebresumo", "TFormRelCRecebResumo", "RELATÓRIO DE CONTAS A RECEBER RESUMO [v17.11.21.1]"},
        {"formrelcpagquitado", "TFormRelCPagQuitado", "RELATÓRIO DE CONTAS A PAGAR QUITADO [v21.04.22.1]"},
        {"formrelcpagcentrocusto", "TFormRelCPagCentroCusto", "RELATÓRIO DE CONTAS A PAGAR POR CENTRO DE CUSTO [v22.07.01.1]"},
        {"formrelcpaggrupoconta", "TFormRelCPagGrupoConta", "RELATÓRIO DE CONTAS A PAGAR POR GRUPO DE CONTAS [v19.08.19.1]"},
        {"formrelcpagresumo", "TFormRelCPagResumo", "RELATÓRIO DE CONTAS A PAGAR RESUMO [v16.04.20.1]"},
        {"formreldemonstrativoconta", "TFormRelDemonstrativoConta", "RELATÓRIO DEMONSTRATIVO DE CONTA[v21.04.30.1]"},
        {"formreldebcred", "TFormRelDebCred", "RELATÓRIO DE DÉBITO/CRÉDITO [v17.06.01.1]"},
        {"formrel", "TFormCriacaoFiltrosJasper", "FILTROS DE RELATÓRIOS [v16.02.03.01]"},
    };
    for (const auto& t : telas) {
        SCOPED_TRACE(t.chave);
        // Exactly one menu row must carry the key: none would leave the screen unreachable from
        // the menu, and two would be a duplicate entry.
        EXPECT_EQ(valor(QStringLiteral("select count(*) from menu where menuform = '%1'").arg(QLatin1String(t.chave))), "1");
        ASSERT_TRUE(AbrirMenuForm(QString::fromLatin1(t.chave)));
        QWidget* aberta = nullptr;
        // The opened form is searched for among the application's windows. The visibility test
        // passes over closed forms that still exist, and the ending is compared because
        // className() includes the namespace.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && QLatin1String(w->metaObject()->className()).endsWith(QLatin1String(t.classe)))
                aberta = w;
        ASSERT_NE(aberta, nullptr);
        // The title label has one of two object names depending on the screen, so the second is
        // tried only when the first is not found.
        auto* faixa = aberta->findChild<QLabel*>(QStringLiteral("Panel5"));
        if (!faixa)
            faixa = aberta->findChild<QLabel*>(QStringLiteral("PanelTitulo"));
        ASSERT_NE(faixa, nullptr);
        EXPECT_EQ(faixa->text(), QString::fromUtf8(t.titulo));
        // Closed before the next key, so that at most one screen of the table is visible during a
        // search.
        aberta->close();
    }
    // The list of open screens outlives the loop, so it is cleared here rather than left for the
    // tests that follow.
    LimparTelasAbertas(ListaTelasAbertas());
}

} // namespace
} // namespace tavoren::test
