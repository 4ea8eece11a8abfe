// The managerial reports screen against a report server on loopback: the request each button makes (report, the
// values percent-encoded and read back intact), the codes it requires, and a company without a report server.
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/EventosMensagem.h"
#include "reports/UnFormNavegador.h"
#include "reports/managerial/UnGerencial.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ScriptedAnswers.h"
#include "tests/support/ServidorHTTPTeste.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

namespace tavoren::test {
namespace {

// Clicks the print buttons of the managerial screen and checks what reaches a loopback HTTP
// server. SetUp points company 1's report settings at that server, a click adds a request to its
// list, and Pedido decodes the request into name=value pairs for comparison. Tests therefore take
// the request count before clicking and use it as the index of the new request. The refusals are
// checked the other way round: the message must appear and the count must stay put.
class GerencialTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        db().exec(QStringLiteral("update conf set conf_jasper_ip = '%1', conf_jasper_porta = '', conf_jasper_caminho = "
                                 "'jasperphp/gerarRelatorio.php', conf_jasper_banco = 'tavoren' where confempparcod = 1")
                      .arg(servidor.Base())
                      .toUtf8());
        // Kept as text because it is joined straight into the expected P_USU pairs. It is the
        // highest usuid linked to the session's Usuario, or 0 when there is none, so P_USU here is
        // not the session number itself.
        usuario = linhas("select coalesce(max(usuid), 0) from usu where usufunparcod = " +
                         QByteArray::number(Sessao().Usuario));
    }
    void TearDown() override
    {
        // Report windows are top-level and are not owned by the test's form, so they would outlive
        // it and be found by a later test that looks for an open one. The loop walks a returned
        // list, which deleting a window does not alter.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TFormNavegador*>(w))
                delete w;
        CadastroTest::TearDown();
    }
    // The pairs of the first request after the n-th, as the server decodes them; none when nothing came.
    QStringList Pedido(qsizetype n)
    {
        // The macro leaves its function with a bare return on failure, which would not compile in
        // one returning a QStringList, hence the lambda. That return ends only the lambda, so the
        // size is checked again before indexing.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(servidor.Pedidos().size() > n, 10000); }();
        if (servidor.Pedidos().size() <= n)
            return {};
        QStringList l;
        // The query stays encoded until it has been split into pairs, and only then are names and
        // values decoded. An encoded & inside a value thus cannot cut the pair in two, and
        // 01%2F03%2F2024 comes back as 01/03/2024.
        for (const auto& [nome, v] : QUrlQuery(QUrl(QString::fromLatin1(servidor.Pedidos().at(n))).query(QUrl::FullyEncoded))
                                         .queryItems(QUrl::FullyDecoded))
            l << nome + u'=' + v;
        return l;
    }
    void Clicar(TFormGerencial& f, const char* botao) { Achar<QAbstractButton>(&f, botao)->click(); }

    ServidorHTTPTeste servidor;
    ScriptedAnswers respostas;
    QString usuario;
};

TEST_F(GerencialTest, EachButtonAsksTheServerForItsReport)
{
    TFormGerencial f;
    f.show();
    const QDate primeiro = Achar<QDateEdit>(&f, "D1VenAcum")->date();
    const QDate ultimo = Achar<QDateEdit>(&f, "D2VenAcum")->date();
    // The month comes from the server's clock, not the workstation's. For 15/02/2024 the expected
    // range would be 01/02/2024 to 29/02/2024.
    const QDate hoje = ObterDataHoraServidor().date();
    EXPECT_EQ(primeiro, QDate(hoje.year(), hoje.month(), 1));
    EXPECT_EQ(ultimo, QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
    const QString de = primeiro.toString(QStringLiteral("dd/MM/yyyy")), ate = ultimo.toString(QStringLiteral("dd/MM/yyyy"));
    const QStringList cabeca = {"db=tavoren"};
    respostas.AceitarAvisos(); // the stand-in's 404 on the report window
    // The cases share one form and run in order, so what one types is still there for the next;
    // they use separate groups of fields. Codes are expected as numbers: 007 is sent as 7 and an
    // empty filter as 0.
    const struct {
        const char* caso;
        std::function<void()> acao;
        const char* botao;
        QStringList pares; // after db=tavoren
    } casos[] = {
        {"accumulated sales, every filter empty, a code with leading zeros",
         [&] { Achar<QLineEdit>(&f, "EditMarcaVenAcum")->setText(QStringLiteral("007")); }, "bbImprVenAcum",
         QStringList{"relatorio=tv_venda_acumulada", "P_USU=" + usuario, "P_DTDE=" + de, "P_DTATE=" + ate, "P_EMP=0",
                     "P_SUP=0", "P_RCA=0", "P_FORN=0", "P_DEPP=0", "P_SECP=0", "P_CAT=0", "P_SCAT=0", "P_MARCA=7",
                     "P_FAM=0", "P_GRUPOCLI=0", "P_LOC=0", "P_APR=4"}},
        {"the commission summary with a company and no representative",
         [&] { Achar<QLineEdit>(&f, "EditEmpComiss")->setText(QStringLiteral("1")); }, "bbImprComiss",
         QStringList{"relatorio=tv_comissao_vendedor", "P_DTDE=" + de, "P_DTATE=" + ate, "P_EMP=1", "P_RCA=0",
                     "P_USU=" + usuario}},
        {"the stock position, a pasted text as 0",
         [&] {
             Achar<QLineEdit>(&f, "EditEmpPosEst")->setText(QStringLiteral("1"));
             // Text that is not a whole number must go out as P_FORN=0, neither as 12 nor as a
             // stray extra pair after the &.
             Achar<QLineEdit>(&f, "EditFornPosEst")->setText(QStringLiteral("12 & 13"));
         },
         "bbImprPosEst",
         QStringList{"relatorio=tv_posicao_estoque", "P_EMP=1", "P_FORN=0", "P_APP=0", "P_DEPP=0", "P_SECP=0", "P_CAT=0",
                     "P_SCAT=0", "P_USU=" + usuario}},
        {"the technical sheet",
         [&] {
             Achar<QLineEdit>(&f, "EditEmpFichaTec")->setText(QStringLiteral("1"));
             Achar<QLineEdit>(&f, "EditProCBFichaTec")->setText(QStringLiteral("55"));
         },
         "bbImprFichaTec", QStringList{"relatorio=tv_ficha_tecnica_producao", "P_EMP=1", "P_PROCB=55", "P_USU=" + usuario}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        c.acao();
        const auto n = servidor.Pedidos().size();
        Clicar(f, c.botao);
        // The lists are compared in order, so moving a parameter fails the test just as a wrong
        // value does.
        EXPECT_EQ(Pedido(n), cabeca + c.pares);
    }
    // The dates' "/" go encoded and arrive intact.
    EXPECT_TRUE(f.UltimosParametros().contains(QStringLiteral("P_EMP=1&"))) << f.UltimosParametros().toStdString();
}

TEST_F(GerencialTest, RequiredCodesAndNoReportServer)
{
    TFormGerencial f;
    f.show();
    const struct {
        const char* caso;
        std::function<void()> acao;
        const char* botao;
        const char* mensagem;
    } casos[] = {
        {"no company", [] {}, "bbImprComiss", "Informe a Empresa."},
        {"the detail without a representative",
         [&] {
             // The company is filled in so that the check for it passes and the one for the
             // representative is reached. With the combo left at its initial choice, the other
             // test prints the same report with P_RCA=0.
             Achar<QLineEdit>(&f, "EditEmpComiss")->setText(QStringLiteral("1"));
             Achar<QComboBox>(&f, "CBAprComiss")->setCurrentIndex(1);
         },
         "bbImprComiss", "Informe o Vendedor."},
        {"no company for the stock", [] {}, "bbImprPosEst", "Informe a Empresa."},
        {"no basket product", [&] { Achar<QLineEdit>(&f, "EditEmpFichaTec")->setText(QStringLiteral("1")); },
         "bbImprFichaTec", "Informe o Produto Cesta Básica."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        c.acao();
        const auto n = servidor.Pedidos().size();
        // The answer has to be queued before the click, since the message is raised and answered
        // while the click is still running.
        respostas.Responder(mrOk);
        Clicar(f, c.botao);
        EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(respostas.Ultima().tipo, tmInformacao);
        // A request sent by mistake would arrive a little after the click; without this wait the
        // count would match simply because nothing had had time to come in.
        QTest::qWait(100);
        EXPECT_EQ(servidor.Pedidos().size(), n);
    }
    // A company without a report server: the routine's warning, no window.
    db().exec("update conf set conf_jasper_ip = ' ' where confempparcod = 1");
    respostas.Responder(mrOk);
    Clicar(f, "bbImprVenAcum");
    EXPECT_EQ(respostas.Ultima().tipo, tmAdvertencia);
    // None of the refused clicks above should have left a report window either, so one found here
    // fails the test whichever click opened it.
    bool janela = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        janela = janela || qobject_cast<TFormNavegador*>(w);
    EXPECT_FALSE(janela);
}

// docs/gerencial.png: the accumulated sales page, the company typed as a clerk types it and named by what its lookup
// found.
TEST_F(GerencialTest, Screenshot)
{
    // The expected name is read from the database instead of being written here. It must not be
    // empty, or a lookup that found nothing would still match the blank field.
    const QString empresa = valor("select pardes from par where parcod = 1");
    ASSERT_FALSE(empresa.isEmpty());
    TFormGerencial f;
    MostrarAtiva(&f);
    DigitarESair(Achar<QLineEdit>(&f, "EditEmpVenAcum"), QStringLiteral("1"));
    FotografarTela(&f, {.Abas = "PageControl1", .Aba = 0,
                        .Textos = {{"Panel9", "GERENCIAL [V14.02.15.1]"}, {"EditEmpVenAcum", "1"},
                                   {"EditEmpDesVenAcum", empresa}, {"bbImprVenAcum", "&Imprimir"}}});
}

} // namespace
} // namespace tavoren::test
