#include "platform/EmbeddedDatabase.h"
#include "tests/support/DatabaseTest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>
#include <gtest/gtest.h>

using namespace tavoren;

namespace {
struct EnvGuard {
    QByteArray name, old;
    bool had;
    EnvGuard(const char* n, const QByteArray& v) : name(n), old(qgetenv(n)), had(qEnvironmentVariableIsSet(n))
    {
        qputenv(n, v);
    }
    ~EnvGuard() { had ? qputenv(name, old) : qunsetenv(name); }
};
} // namespace

TEST(Cluster, MissingServerProgramsGiveAClearMessage)
{
    EnvGuard g("TAVOREN_PG_BINDIR", "/nonexistent/pg/bin");
    QTemporaryDir dir;
    PgCluster c({dir.filePath("c")});
    try {
        c.init();
        FAIL();
    } catch (const ClusterError& e) {
        EXPECT_TRUE(e.message().contains("initdb")) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("/nonexistent/pg/bin"));
    }
}

TEST(Cluster, UnwritableFolderGivesAClearMessage)
{
    QTemporaryDir dir;
    QFile f(dir.filePath("plainfile"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    PgCluster c({dir.filePath("plainfile/cluster")}); // a folder cannot be made below a file, not even by root
    try {
        c.init();
        FAIL();
    } catch (const ClusterError& e) {
        EXPECT_TRUE(e.message().contains("not writable")) << e.message().toStdString();
    }
}

TEST(Cluster, SocketInUseFailsWithTheServerLogInsteadOfHanging)
{
    test::TestCluster& running = test::TestCluster::instance();
    QTemporaryDir dir;
    PgCluster other({dir.path() + "/other", running.cluster().port(), true, "postgres", running.cluster().socketDir()});
    other.init();
    try {
        other.start();
        FAIL() << "two servers cannot share one socket";
    } catch (const ClusterError& e) {
        EXPECT_TRUE(e.message().contains("did not start")) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(".s.PGSQL.")) << e.message().toStdString();
    }
    // the running cluster is untouched
    pg::Connection c;
    c.open(running.superuser());
    EXPECT_EQ(c.exec("select 1").text(0, 0), "1");
}

// The embedded default as a workstation sees it: the first start creates cluster, roles and database and
// applies every migration; the next start reuses them and applies nothing.
TEST(EmbeddedDatabase, FirstStartCreatesSecondStartReuses)
{
    QTemporaryDir dir;
    const QString root = dir.path() + "/Dados d'Ana/Tavoren/pgsql"; // the socket folder reaches the server quoted
    const InstallSecrets secrets = randomInstallSecrets();
    PgCluster cluster({root});
    struct Stop {
        PgCluster& c;
        ~Stop() { c.stop(); }
    } stop{cluster};

    MigrationReport first;
    const pg::ConnectionParams p = EmbeddedDatabase::ensure(root, secrets, &first);
    EXPECT_TRUE(first.seeded);
    EXPECT_TRUE(first.applied.contains("0001_frame.sql"));
    EXPECT_TRUE(QFile::exists(root + "/postgresql.log"));
    EXPECT_EQ(p.user, "tavoren");
    {
        pg::Connection c;
        c.open(p);
        c.exec("insert into par (parcod, pardes) values (500, 'FICA')");
    }

    MigrationReport second;
    const pg::ConnectionParams p2 = EmbeddedDatabase::ensure(root, secrets, &second);
    EXPECT_TRUE(second.applied.isEmpty());
    EXPECT_FALSE(second.seeded);
    pg::Connection c;
    c.open(p2);
    EXPECT_EQ(c.exec("select pardes from par where parcod = 500").text(0, 0), "FICA");
    EXPECT_EQ(c.execParams(QByteArray("select count(*) from usu where usulogin = 'tavoren' and f_senha_confere(ususenha, $1)"),
                           {secrets.supportPassword.toUtf8()})
                  .text(0, 0),
              "1");
    // only the owner may reach the socket
    EXPECT_EQ(QFileInfo(cluster.socketDir()).permissions() & (QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup), 0);
}

// The embedded cluster trusts local connections, so its socket folder must be this user's own and closed to
// others. A folder someone else made first is refused, left as it is, and no server starts. A cluster folder too
// deep for a socket path gets a folder with a random name under the temporary folder, made again when it is gone.
TEST(EmbeddedDatabase, ASocketFolderMadeBySomeoneElseIsRefused)
{
    QTemporaryDir dir;
    const InstallSecrets secrets = randomInstallSecrets();
    auto abrirATodos = [](const QString& pasta) {
        QDir().mkpath(pasta);
        QFile::setPermissions(pasta, QFile::Permissions(0x7777));
    };
    auto recusada = [&secrets](const QString& raiz, const QString& pasta) {
        try {
            EmbeddedDatabase::ensure(raiz, secrets);
            ADD_FAILURE() << "started with " << pasta.toStdString();
        } catch (const ClusterError& e) {
            EXPECT_TRUE(e.message().contains(pasta)) << e.message().toStdString();
        }
        EXPECT_FALSE(PgCluster({raiz}).running());
        EXPECT_TRUE(QFileInfo(pasta).isDir()) << "someone else's folder is left alone";
    };

    const QString curta = dir.path() + "/curta";
    abrirATodos(curta + "/socket");
    recusada(curta, curta + "/socket");
    EXPECT_FALSE(QFile::exists(curta + "/data/PG_VERSION")) << "refused before the cluster is made";

    const QString funda = dir.path() + "/" + QString(90, u'p') + "/Tavoren/pgsql";
    struct Parar {
        QString raiz;
        ~Parar()
        {
            PgCluster c({raiz});
            c.stop();
            QDir(c.socketDir()).removeRecursively();
        }
    } parar{funda};
    pg::Connection c;
    c.open(EmbeddedDatabase::ensure(funda, secrets));
    const QString primeira = PgCluster({funda}).socketDir();
    EXPECT_TRUE(QFileInfo(primeira).fileName().startsWith("tavoren-")) << primeira.toStdString();
    EXPECT_FALSE(primeira.startsWith(funda));
    EXPECT_EQ(QFileInfo(primeira).permissions() & 0x0077, 0);
    c.close();

    // Stopped, its folder gone and made again by someone who saw the name: refused.
    PgCluster({funda}).stop();
    QDir(primeira).removeRecursively();
    abrirATodos(primeira);
    recusada(funda, primeira);
    if (::geteuid() == 0) {
        // Closed to others but another account's.
        QFile::setPermissions(primeira, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ASSERT_EQ(::chown(QFile::encodeName(primeira).constData(), 65534, 65534), 0);
        recusada(funda, primeira);
    }

    // Once it is removed a new one is made.
    QDir(primeira).removeRecursively();
    c.open(EmbeddedDatabase::ensure(funda, secrets));
    EXPECT_NE(PgCluster({funda}).socketDir(), primeira);
    EXPECT_EQ(c.exec("select count(*) from mun where muncod = 4314902").text(0, 0), "1");
}

TEST(InstallSettings, MissingSecretsAreDrawnOnceAndKeptOwnerOnly)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Tavoren/instalacao.ini");
    const InstallSecrets a = loadInstallSecrets(path);
    const InstallSecrets b = loadInstallSecrets(path);
    EXPECT_EQ(a.supportPassword, b.supportPassword);
    EXPECT_EQ(a.appPassword, b.appPassword);
    EXPECT_EQ(a.reportPassword.size(), 7);
    EXPECT_EQ(a.appPassword.size(), 8);
    EXPECT_NE(a.supportPassword, randomInstallSecrets().supportPassword);
    EXPECT_EQ(QFileInfo(path).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
}

TEST(InstallSettings, SecretsOfAFileThatCannotBeReadAreNeverDrawnAnew)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("instalacao.ini");
    const auto gravar = [&](const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    // Lines ended by a CR alone: the secrets are read as they are.
    gravar("[Instalacao]\rSenhaSuporte=suporte1\rSenhaBanco=banco123\rSenhaConsulta=consult\r");
    const InstallSecrets s = loadInstallSecrets(path);
    EXPECT_EQ(s.supportPassword, "suporte1");
    EXPECT_EQ(s.appPassword, "banco123");
    EXPECT_EQ(s.reportPassword, "consult");

    // A file that holds text but none of the secrets (here in UTF-16), or one that cannot be opened: a message
    // naming the file, and the file as it was.
    const QByteArray utf16("\xFF\xFE[\0I\0n\0s\0]\0", 12);
    gravar(utf16);
    try {
        loadInstallSecrets(path);
        ADD_FAILURE() << "secrets drawn over an unreadable file";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(path.toStdString()), std::string::npos) << e.what();
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), utf16);
    f.close();
    if (geteuid() != 0) { // root reads whatever the mode says
        ASSERT_TRUE(f.setPermissions(QFileDevice::WriteOwner));
        EXPECT_THROW(loadInstallSecrets(path), std::runtime_error);
    }
}
