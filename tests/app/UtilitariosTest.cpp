// Backup and import requests against services on loopback, the query tool and the registry helper.

#include "app/UnFormBckUp.h"
#include "app/UnFormImportPC.h"
#include "app/UnFormValidaQuery.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/ValoresRegistro.h"
#include "framework/data/UnRegistroWindows.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include <QAbstractButton>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tavoren::test {
namespace {

// A service on loopback: answers each connection with `resposta` (nothing when empty) and keeps what it received.
struct Servico {
    QTcpServer servidor;
    QByteArray resposta, recebido;
    explicit Servico(QByteArray r) : resposta(std::move(r))
    {
        // No port is given, so the system picks a free one; the tests read it with serverPort()
        // and write it where the screen looks for it.
        servidor.listen(QHostAddress::LocalHost);
        // The service runs in the test's own thread, so it answers only while the code being
        // tested lets events be processed.
        QObject::connect(&servidor, &QTcpServer::newConnection, [this] {
            // The socket is a child of the server and goes away with it.
            QTcpSocket* s = servidor.nextPendingConnection();
            // Bytes may arrive in several pieces, so they are appended and not assigned.
            QObject::connect(s, &QTcpSocket::readyRead, [this, s] { recebido += s->readAll(); });
            if (!resposta.isEmpty())
                s->write(resposta);
        });
    }
};

// Logs in and sends the screens to services on loopback, with a temporary folder as the
// installation folder. The screens under test read their ports from there or from the settings, so
// each test writes the port before it clicks.
class UtilitariosTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        Sessao().ServidorConexao = QStringLiteral("127.0.0.1");
        // Sets how long the screens wait for lines, which the silent service test runs into. It is
        // a stored setting that outlives the test, so TearDown removes the whole Rede group.
        QSettings(QStringLiteral("Tavoren"), QStringLiteral("Tavoren")).setValue(QStringLiteral("Rede/EsperaLinhas"), 500);
        // Opening a file for writing doesn't create its folder, so this one must exist before
        // arquivoInicio runs.
        QDir().mkpath(m_inst.path() + QStringLiteral("/tavoren"));
        sql(QStringLiteral("update conf set confdirinst = '%1'").arg(m_inst.path()).toUtf8().constData());
    }
    void TearDown() override
    {
        QSettings(QStringLiteral("Tavoren"), QStringLiteral("Tavoren")).remove(QStringLiteral("Rede"));
        CadastroTest::TearDown();
    }
    void arquivoInicio(const QByteArray& texto)
    {
        QFile f(m_inst.path() + QStringLiteral("/tavoren/startTavoren.INI"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto);
    }
    // Runs one backup on a fresh form and copies the memo's text before the form is destroyed.
    QString backup()
    {
        TFormBckUp f;
        Achar<QAbstractButton>(&f, "tbExecutar")->click();
        return f.Memo1->toPlainText();
    }
    QTemporaryDir m_inst;
    ScriptedAnswers respostas;
};

// The reply mixes both line endings, has an empty line and ends with z!!!. The memo must show just
// the two text lines, and the screen must not have sent anything to the service.
TEST_F(UtilitariosTest, BackupShowsTheServiceLinesOnly)
{
    Servico s("linha um\r\n\r\nlinha dois\nz!!!\n");
    arquivoInicio("[Backup]\r\nPorta=" + QByteArray::number(s.servidor.serverPort()) + "\r\n");
    EXPECT_EQ(backup(), "linha um\nlinha dois");
    EXPECT_TRUE(s.recebido.isEmpty());
}

// Two different failures: a start file without the [Backup] section, so there is no port to use,
// and a service that accepts the connection but never writes, so the wait runs out.
TEST_F(UtilitariosTest, BackupWithoutItsSectionOrWithASilentService)
{
    respostas.AceitarAvisos();
    arquivoInicio("[Outra]\r\nPorta=1\r\n");
    backup();
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(QString::fromUtf8("Não foi possível obter a porta do arquivo:")));

    Servico mudo("");
    arquivoInicio("[Backup]\r\nPorta=" + QByteArray::number(mudo.servidor.serverPort()) + "\r\n");
    backup();
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(
        QString::fromUtf8("Problema no backup! Contate o suporte técnico.\r\nTempo de espera esgotado")));
}

// The chosen option goes out as two lines ending in \r\n, the command and then 69. The closing
// "fim" of the reply is not shown in the memo.
TEST_F(UtilitariosTest, ImportSendsTheChosenCommand)
{
    Servico s("importando\nok\nfim\n");
    // The import takes its port from the settings and not from the start file. The key is removed
    // at the end so that it doesn't stay for later runs.
    QSettings(QStringLiteral("Tavoren"), QStringLiteral("Tavoren")).setValue(QStringLiteral("ImportarPC/Porta"),
                                                                            s.servidor.serverPort());
    TFormImportPC f;
    Achar<QRadioButton>(&f, "RadioGroup1_4")->setChecked(true);
    Achar<QAbstractButton>(&f, "tbExecutar")->click();
    EXPECT_EQ(s.recebido, "ImportarEstoque\r\n69\r\n");
    EXPECT_EQ(f.Memo1->toPlainText(), "importando\nok");
    QSettings(QStringLiteral("Tavoren"), QStringLiteral("Tavoren")).remove(QStringLiteral("ImportarPC"));
}

// Counting 50 million generated rows takes far longer than the limit of 1 second, so the statement
// has to be cut off. The bound of 20 seconds is wide on purpose: a slow machine passes, a query
// left to run on does not.
TEST_F(UtilitariosTest, QueryToolCutsAStatementOverTheReportingLimitAndSaysSo)
{
    DefinirSenhaConsulta([this] { return cluster().secrets().reportPassword; });
    GravarValorRegistro(QStringLiteral("Conexao/LimiteConsulta"), QStringLiteral("1"));
    // Clears the limit on every way out, including the early return of a failed ASSERT; otherwise
    // later queries would be cut after 1 second too.
    const auto desfazer = qScopeGuard([] { GravarValorRegistro(QStringLiteral("Conexao/LimiteConsulta"), QString()); });
    TFormValidaQuery f;
    respostas.AceitarAvisos();
    f.Memo1->setPlainText(QStringLiteral("select count(*) from generate_series(1, 50000000)"));
    QElapsedTimer relogio;
    relogio.start();
    Achar<QAbstractButton>(&f, "bbSelecionar")->click();
    EXPECT_LT(relogio.elapsed(), 20000);
    EXPECT_FALSE(f.QExecutaQuery.Active());
    EXPECT_EQ(respostas.Ultima().mensagem,
              "A consulta passou do limite de 1 segundos e foi interrompida.\r\nRestrinja a consulta ou peça ao suporte "
              "um limite maior (Conexao/LimiteConsulta).");
    // The connection goes on: the next text runs.
    f.Memo1->setPlainText(QStringLiteral("select 7 as n"));
    Achar<QAbstractButton>(&f, "bbSelecionar")->click();
    ASSERT_TRUE(f.QExecutaQuery.Active());
    EXPECT_EQ(f.QExecutaQuery[u"n"].AsInteger(), 7);
}

// The first query has '::' and a colon inside a string, which must reach the server as typed and
// not be taken for parameters.
TEST_F(UtilitariosTest, QueryToolSendsTheTextAsTypedAndReadsOnly)
{
    DefinirSenhaConsulta([this] { return cluster().secrets().reportPassword; });
    TFormValidaQuery f;
    f.Memo1->setPlainText(QStringLiteral("select '2024-03-05'::date as d, 'a:b' as t, lower('X') as l"));
    Achar<QAbstractButton>(&f, "bbSelecionar")->click();
    ASSERT_TRUE(f.QExecutaQuery.Active());
    EXPECT_EQ(f.QExecutaQuery[u"d"].AsDate(), QDate(2024, 3, 5));
    EXPECT_EQ(f.QExecutaQuery[u"l"].AsString(), "x");

    // Nothing typed writes: not a write of its own, not one after ending the read-only transaction, not the
    // password column read by the reporting role.
    sql("insert into ra values (98, 'Y')");
    // Writes all rows of both tables as one text in key order, so any changed, added or deleted
    // row shows up in the comparison.
    const auto estado = [&] {
        return valor("select string_agg(ra::text, ',' order by racod) from ra") +
               valor("select string_agg(usu::text, ',' order by usuid) from usu");
    };
    const QString antes = estado();
    respostas.AceitarAvisos();
    // Three different barriers: the read-only transaction stops the insert and the delete hidden
    // in a with clause; a text with several commands is refused whole, so its commit or rollback
    // never runs; and the role has no right to the password column.
    const struct {
        const char* texto;
        const char* mensagem;
    } casos[] = {
        {"insert into ra values (99, 'X')", "read-only"},
        {"commit; delete from ra; select 1", "cannot insert multiple commands"},
        {"rollback; update usu set ususenha = md5('x') where usulogin = 'tavoren'", "cannot insert multiple commands"},
        {"with x as (delete from ra returning *) select * from x", "read-only"},
        {"select usulogin, ususenha from usu", "permission denied"},
    };
    for (const auto& c : casos) {
        f.Memo1->setPlainText(QString::fromUtf8(c.texto));
        Achar<QAbstractButton>(&f, "bbSelecionar")->click();
        EXPECT_FALSE(f.QExecutaQuery.Active()) << c.texto;
        EXPECT_TRUE(respostas.Ultima().mensagem.contains(QLatin1String(c.mensagem)))
            << c.texto << ": " << qPrintable(respostas.Ultima().mensagem);
    }
    EXPECT_EQ(estado(), antes);
    // The reporting role reads the rest of the users' row.
    f.Memo1->setPlainText(QStringLiteral("select usulogin from usu where usulogin = 'tavoren'"));
    Achar<QAbstractButton>(&f, "bbSelecionar")->click();
    ASSERT_TRUE(f.QExecutaQuery.Active());
    EXPECT_EQ(f.QExecutaQuery[u"usulogin"].AsString(), "tavoren");
}

TEST_F(UtilitariosTest, RegistryHelperDefaults)
{
    // Names never written give 0, an empty text and, for a date, the fallback passed in, read day
    // first: 05/03/2024 is 5 March. With an empty fallback the server's date is used.
    TRegistroWindows r;
    EXPECT_EQ(r.LerInteiro(QStringLiteral("NuncaGravado")), 0);
    EXPECT_EQ(r.LerTexto(QStringLiteral("NuncaGravado")), "");
    EXPECT_EQ(r.LerData(QStringLiteral("NuncaGravado"), QStringLiteral("05/03/2024")).date(), QDate(2024, 3, 5));
    EXPECT_EQ(r.LerData(QStringLiteral("NuncaGravado"), QString()).date(), ObterDataHoraServidor().date());
    const QDateTime momento(QDate(2024, 3, 5), QTime(18, 0));
    // Days are counted from 30 December 1899, and the time is a fraction of a day: 5 March 2024 is
    // day 45356, and 18:00 adds 18/24 = 0.75.
    EXPECT_DOUBLE_EQ(TRegistroWindows::DataParaReal(momento), 45356.75);
    r.GravarReal(QStringLiteral("UltimaExportacao"), TRegistroWindows::DataParaReal(momento));
    // Reads the stored number back as the same moment. The empty fallback would give the server's
    // date, so getting 2024 back shows the stored value was used.
    EXPECT_EQ(r.LerData(QStringLiteral("UltimaExportacao"), QString()), momento);
    r.Fechar();
}

} // namespace
} // namespace tavoren::test
