// The report server's request and its page: the address built from the company's configuration with every value
// encoded (a stand-in server records the request), no server set refused, and a member of the result-page base
// showing the progress and the page, a server error, a stalled server, and a window closed mid-load.
#include "framework/data/Sessao.h"
#include "platform/ClienteHTTP.h"
#include "reports/UnFormBaseRelJasper.h"
#include "reports/UnFormNavegador.h"
#include "reports/UnRelatorioJasper.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ProgramaExterno.h"
#include "tests/support/ScriptedAnswers.h"
#include "tests/support/ServidorHTTPTeste.h"

#include <QLabel>
#include <QProgressBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>
#include <QUrlQuery>

namespace tavoren::test {
namespace {

const QString kNome = QStringLiteral("ANA & JOSÉ Conceição");

class ServidorRelatorioTest : public CadastroTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so the session user and the conf row written here are the
        // last values set before a test body starts.
        CadastroTest::SetUp();
        // No test adds P_USU itself; this number is what has to come back as P_USU=12 in the
        // request.
        Sessao().Usuario = 12;
        // The server's whole base address goes into conf_jasper_ip and the port stays empty, so
        // nothing may be added between the base and the path. The path is stored without a leading
        // slash, and the built address has to supply it.
        db().exec(QStringLiteral("update conf set conf_jasper_ip = '%1', conf_jasper_porta = '', conf_jasper_caminho = "
                                 "'jasperphp/gerarRelatorio.php', conf_jasper_banco = 'tavoren' where confempparcod = 1")
                      .arg(servidor.Base())
                      .toUtf8());
    }
    // The request's pairs as the server decodes them.
    static QStringList pares(const QByteArray& alvo)
    {
        QStringList l;
        // The query is split while still encoded and only then is each name and value decoded.
        // Decoding first would cut the name at its ampersand and yield an extra pair, hiding
        // whether the sender had encoded it.
        for (const auto& [n, v] : QUrlQuery(QUrl(QString::fromLatin1(alvo)).query(QUrl::FullyEncoded))
                                      .queryItems(QUrl::FullyDecoded))
            l << n + QLatin1Char('=') + v;
        return l;
    }
    // Built with the fixture, before SetUp runs, so its address already exists when the conf row
    // is written.
    ServidorHTTPTeste servidor;
    ScriptedAnswers respostas;
};

TEST_F(ServidorRelatorioTest, TheServerReadsTheRequestAsBuilt)
{
    // Types 1 to 3 add a formato pair; 0 and 7 lie on either side of that range and must add none,
    // with the rest of the request unchanged.
    for (int tipo : {0, 1, 2, 3, 7}) {
        TRelatorioWebBrowser r(QStringLiteral("tv_cliente_sem_venda"));
        r.AdicionarParametroInteiro(QStringLiteral("P_EMP"), 1);
        r.AdicionarParametro(QStringLiteral("P_NOME"), kNome);
        // An empty text is still sent, and arrives as P_DIA=0 rather than as a missing or empty
        // pair.
        r.AdicionarParametro(QStringLiteral("P_DIA"), QString());
        const QString url = r.MontarURL(tipo);
        EXPECT_TRUE(url.startsWith(servidor.Base() + QStringLiteral("/jasperphp/gerarRelatorio.php?db=tavoren&"
                                                                    "relatorio=tv_cliente_sem_venda")))
            << url.toStdString();
        try {
            ObterURL(url); // the stand-in's 404: the request is what matters
        } catch (const EErroHTTP&) {
        }
        QStringList esperado = {"db=tavoren", "relatorio=tv_cliente_sem_venda"};
        // The type is one-based and the list zero-based: type 2 reads item 1 and expects
        // formato=xls between the report name and P_USU.
        if (tipo >= 1 && tipo <= 3)
            esperado << QStringLiteral("formato=") + QStringList{"pdf", "xls", "html"}.at(tipo - 1);
        esperado << "P_USU=12" << "P_EMP=1" << "P_NOME=" + kNome << "P_DIA=0";
        ASSERT_FALSE(servidor.Pedidos().isEmpty());
        EXPECT_TRUE(servidor.Pedidos().last().startsWith("/jasperphp/gerarRelatorio.php?")) << tipo;
        // The lists are compared in order, so a missing, extra or moved pair fails as much as a
        // wrong value.
        EXPECT_EQ(pares(servidor.Pedidos().last()), esperado) << tipo;
    }
}

TEST_F(ServidorRelatorioTest, NoServerSetIsRefusedWithWhereToSetIt)
{
    // A single blank, not an empty text, has to count as no server set.
    db().exec("update conf set conf_jasper_ip = ' ' where confempparcod = 1");
    try {
        TRelatorioWebBrowser r(QStringLiteral("tv_cliente_sem_venda"));
        // The refusal must come from the constructor itself; reaching this line means a report was
        // created without a server.
        ADD_FAILURE() << "no server set";
    } catch (const ERelatorioNaoConfigurado& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  "Os relatórios Jasper não estão configurados no sistema.\nAcesse a rotina \"Parametros\" na aba "
                  "\"Relatórios Jasper\" para realizar a configuração.\nPreencha o campo \"IP Servidor\".");
    }
}

// A member of the result-page base: one report, one parameter.
class TFormRelTeste : public TFormBaseRelJasper {
public:
    void tbGerarClick() override
    {
        // The base's own step comes before the report is built and shown. The report is a local,
        // destroyed on return while the page is still loading, so Exibir has to take what it needs
        // from it before it returns.
        TFormBaseRelJasper::tbGerarClick();
        TRelatorioWebBrowser r(QStringLiteral("tv_cliente_sem_venda"));
        r.AdicionarParametro(QStringLiteral("P_NOME"), kNome);
        Exibir(r);
    }
};

TEST_F(ServidorRelatorioTest, TheResultPageShowsProgressThePageAndEveryFailureAsAMessage)
{
    // This repeats the report and parameter of TFormRelTeste so that the registered addresses
    // equal the ones the form will request. Change one without the other and the prepared answers
    // no longer match.
    TRelatorioWebBrowser modelo(QStringLiteral("tv_cliente_sem_venda"));
    modelo.AdicionarParametro(QStringLiteral("P_NOME"), kNome);
    const auto alvo = [&](int tipo) { return modelo.MontarURL(tipo).mid(servidor.Base().size()).toLatin1(); };
    QByteArray pagina = "<html><body><h1>Clientes sem venda</h1>";
    // A long answer, for the progress to show, whose padding the page does not show.
    pagina += "<!--" + QByteArray(200000, ' ') + "--></body></html>";
    servidor.Responder(alvo(3), {200, pagina, "text/html; charset=utf-8"});
    servidor.Responder(alvo(1), {500, "erro interno", "text/plain"});
    servidor.NaoResponder(alvo(2));

    auto f = std::make_unique<TFormRelTeste>();
    // A short limit makes the stalled case end in about 1.5 seconds, well within the 10 seconds
    // allowed for each failure below.
    f->Visor->TempoLimiteMs = 1500;
    f->show();
    EXPECT_FALSE(Achar<QWidget>(f.get(), "gbEndereco")->isVisibleTo(f.get())); // not the support login

    // HTML: the progress reaches 100% and the page shows.
    Achar<QAbstractButton>(f.get(), "rgFormato_0")->setChecked(true);
    f->tbGerarClick();
    EXPECT_EQ(f->PageControl1->currentWidget(), f->TabSheet2);
    EXPECT_TRUE(f->Visor->Carregando());
    EXPECT_TRUE(TProgramaExternoDuplo::Aguardar([&] { return !f->Visor->Carregando(); }));
    EXPECT_EQ(f->lbPerc->text(), "100%");
    EXPECT_EQ(f->ProgressBar1->value(), f->ProgressBar1->maximum());
    EXPECT_TRUE(f->Visor->WebBrowser1->isVisibleTo(f.get()));
    EXPECT_TRUE(f->Visor->WebBrowser1->toPlainText().contains(QStringLiteral("Clientes sem venda")));
    // docs/relatorio-servidor-resultado.png: the report the page fetched from the server and shows.
    FotografarTela(f.get(), {.Abas = "PageControl1", .Aba = 1,
                             .Textos = {{"tbGerar", "&Gerar"}, {"tbSair", "&Sair"}, {"WebBrowser1", "Clientes sem venda"}}});

    // A server error and a stalled server: a message on the page and a warning, no blank page.
    const struct {
        // Button order differs from type order: rgFormato_0 asked for the HTML of type 3, while
        // rgFormato_1 meets the error set on type 1 and rgFormato_2 the silence set on type 2.
        const char* formato;
        QString mensagem;
    } falhas[] = {
        {"rgFormato_1", QStringLiteral("O servidor de relatórios respondeu com erro (HTTP 500); o relatório não foi gerado.")},
        {"rgFormato_2", QStringLiteral("O servidor de relatórios não respondeu a tempo. Tente novamente mais tarde.")},
    };
    for (const auto& c : falhas) {
        // Cleared on each pass so the list compared below holds this failure's message alone; the
        // answer is queued before the click because the warning appears while the test is waiting.
        respostas.Limpar();
        respostas.Responder(mrOk);
        Achar<QAbstractButton>(f.get(), c.formato)->setChecked(true);
        f->tbGerarClick();
        EXPECT_TRUE(TProgramaExternoDuplo::Aguardar([&] { return !f->Visor->Carregando(); }, 10000)) << c.formato;
        EXPECT_EQ(respostas.TextosMensagens(), QStringList{c.mensagem}) << c.formato;
        EXPECT_EQ(respostas.Ultima().tipo, tmAdvertencia);
        EXPECT_EQ(f->Visor->LabelInfo->text(), c.mensagem);
        EXPECT_TRUE(f->Visor->LabelInfo->isVisibleTo(f.get()));
    }

    // Closed mid-load: the fetch is dropped and nothing is shown afterwards.
    respostas.Limpar();
    // The last pass left rgFormato_2 checked, so this load meets the stalled address and is sure
    // to be still running when the form is destroyed.
    f->tbGerarClick();
    EXPECT_TRUE(f->Visor->Carregando());
    f.reset();
    // The wait outlasts the 1500 ms limit, so a load that had survived the form would have timed
    // out and left a message by now.
    QTest::qWait(2500);
    EXPECT_TRUE(respostas.Mensagens().isEmpty());
}

TEST_F(ServidorRelatorioTest, TheReportWindowLoadsReloadsAndIsLeftAloneWhenClosedMidLoad)
{
    servidor.Responder("/pagina", {200, "<html><body>Posição de estoque</body></html>", "text/html; charset=utf-8"});
    servidor.NaoResponder("/parada");
    // The window frees itself when closed; QPointer turns null at that moment, which is what the
    // wait near the end looks for.
    QPointer<TFormNavegador> f = AbrirNavegadorRelatorio(servidor.Base() + QStringLiteral("/pagina"));
    EXPECT_EQ(f->windowTitle(), "Visualizador de Relatórios Jasper");
    EXPECT_TRUE(TProgramaExternoDuplo::Aguardar([&] { return !f->Visor->Carregando(); }));
    EXPECT_TRUE(f->Visor->WebBrowser1->toPlainText().contains(QStringLiteral("Posição de estoque")));
    Achar<QAbstractButton>(f.data(), "tbAtualizar")->click();
    EXPECT_TRUE(TProgramaExternoDuplo::Aguardar([&] { return !f->Visor->Carregando(); }));
    // One request for opening and one for the reload: a page shown again without asking the server
    // would leave the count at 1.
    EXPECT_EQ(servidor.Pedidos().count("/pagina"), 2);

    f->AbrirEndereco(servidor.Base() + QStringLiteral("/parada"));
    EXPECT_TRUE(f->Visor->Carregando());
    Achar<QAbstractButton>(f.data(), "tbSair")->click();
    EXPECT_TRUE(TProgramaExternoDuplo::Aguardar([&] { return f.isNull(); })); // freed on close
    QTest::qWait(1500);
    EXPECT_TRUE(respostas.Mensagens().isEmpty());
}

} // namespace
} // namespace tavoren::test
