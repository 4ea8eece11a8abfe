/*
 * Gives the tests a throwaway PostgreSQL cluster with a migrated template database. `instance`
 * attaches to a cluster already running when a state file names it, else creates one for this
 * process and marks it with the process id. `writeState` and `attach` are the two ends of that
 * file and must agree on its keys. `m_owned` decides who stops the server and removes its folders:
 * the creator does, an attached process does not.
 */
#include "TestCluster.h"

#include "platform/DatabaseMigrator.h"
#include "platform/EmbeddedDatabase.h"
#include "platform/FileUtil.h"
#include "platform/IniFile.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace tavoren::test {

namespace {
// The state file holds no port, so `attach` assumes this one: a cluster shared through
// `writeState` must have been created on it.
constexpr int kPort = 5432;
const QString kSection = QStringLiteral("cluster");
const QString kOwnerFile = QStringLiteral("owner.pid");

// Clusters live in the machine's temporary folder even where the test main moved the run's own into its folder of
// the run (TAVOREN_TEST_CLUSTER_TMP): that folder goes at exit, and a dead run's cluster must stay findable.
QString pastaClusters()
{
    const QString pasta = qEnvironmentVariable("TAVOREN_TEST_CLUSTER_TMP");
    return pasta.isEmpty() ? QDir::tempPath() : pasta;
}

// A test binary that died (a crash, an abort, a kill) cannot remove its cluster; the next run that starts one
// removes the clusters whose owning process is gone. Clusters of a CTest run have no owner file: its cleanup
// step removes them.
void removeOrphanedClusters()
{
    const QDir tmp(pastaClusters());
    for (const QString& name : tmp.entryList({QStringLiteral("tavoren-test-*")}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString root = tmp.filePath(name);
        QFile owner(root + u'/' + kOwnerFile);
        if (!owner.open(QIODevice::ReadOnly))
            continue;
        const pid_t pid = owner.readAll().trimmed().toInt();
        // Signal 0 sends nothing and only asks whether the process exists. Only ESRCH means it is
        // gone; EPERM is a live process of another user. An empty or unreadable id becomes 0,
        // which kill() would take for the caller's own process group.
        if (pid <= 0 || ::kill(pid, 0) == 0 || errno != ESRCH)
            continue;
        // The server may have outlived its test binary, so it is stopped before its files go.
        PgCluster orphan(PgCluster::Options{root, kPort, true});
        orphan.stop();
        QDir(root).removeRecursively();
        QDir(orphan.socketDir()).removeRecursively();
    }
}
} // namespace

std::unique_ptr<TestCluster> TestCluster::create(int port, const QString& tcpAddress)
{
    // mkdtemp writes the final name over the X's, hence a buffer of its own. The prefix must match
    // the pattern in removeOrphanedClusters, or dead clusters would not be found.
    QByteArray tmpl = QFile::encodeName(pastaClusters()) + "/tavoren-test-XXXXXX";
    if (!::mkdtemp(tmpl.data()))
        throw std::runtime_error("cannot create a temporary folder for the test cluster");
    std::unique_ptr<TestCluster> c(new TestCluster);
    c->m_root = QFile::decodeName(tmpl);
    c->m_owned = true;
    c->m_secrets = randomInstallSecrets();
    PgCluster::Options opcoes{c->m_root, port, true};
    opcoes.tcpAddress = tcpAddress;
    // Started and restarted while the whole test run loads the machine.
    opcoes.waitSeconds = 300;
    c->m_cluster = std::make_unique<PgCluster>(opcoes);
    try {
        c->m_cluster->init();
        c->m_cluster->start();
        pg::Connection super;
        super.open(c->superuser());
        // Before the template, because buildTemplate connects with the application role.
        ensureRoles(super, c->m_secrets);
        c->buildTemplate();
    } catch (...) {
        // destroy() also clears `m_owned`, so the destructor that runs as the exception leaves
        // does not repeat it.
        c->destroy();
        throw;
    }
    return c;
}

// Drops and remakes the template, so migrations start from an empty database. They run as the
// application role and not as the superuser, since PostgreSQL gives a table to the role that
// creates it.
void TestCluster::buildTemplate()
{
    {
        pg::Connection super;
        super.open(superuser());
        super.exec("drop database if exists " + pg::Connection::quoteIdentifier(QLatin1String(kTemplateDatabase)));
        ensureDatabase(super, QLatin1String(kTemplateDatabase));
    }
    pg::Connection owner;
    owner.open(appRole(QLatin1String(kTemplateDatabase)));
    MigrationOptions opt;
    opt.seedSettings.insert(QStringLiteral("senha_suporte"), m_secrets.supportPassword);
    migrateDatabase(owner, opt);
}

// Neither starts the server nor takes ownership: the root and passwords come from the file, and
// the cluster is left running when this object goes.
std::unique_ptr<TestCluster> TestCluster::attach(const QString& stateFile)
{
    IniFile ini(stateFile);
    if (!ini.sectionExists(kSection))
        throw std::runtime_error(("no test cluster state in " + stateFile).toStdString());
    std::unique_ptr<TestCluster> c(new TestCluster);
    c->m_root = ini.readString(kSection, QStringLiteral("root"));
    c->m_secrets.supportPassword = ini.readString(kSection, QStringLiteral("support"));
    c->m_secrets.appPassword = ini.readString(kSection, QStringLiteral("app"));
    c->m_secrets.reportPassword = ini.readString(kSection, QStringLiteral("report"));
    c->m_cluster = std::make_unique<PgCluster>(PgCluster::Options{c->m_root, kPort, true});
    return c;
}

TestCluster& TestCluster::instance()
{
    // Made at the first call and destroyed at the normal exit of the process, which stops an owned
    // cluster. If making it throws, the next call tries again.
    static std::unique_ptr<TestCluster> cluster = [] {
        const QString state = qEnvironmentVariable("TAVOREN_TEST_CLUSTER_STATE");
        if (!state.isEmpty() && QFile::exists(state))
            return attach(state);
        removeOrphanedClusters();
        auto own = create();
        QFile owner(own->root() + u'/' + kOwnerFile);
        if (owner.open(QIODevice::WriteOnly))
            owner.write(QByteArray::number(::getpid()));
        return own;
    }();
    return *cluster;
}

TestCluster::~TestCluster()
{
    if (m_owned)
        destroy();
}

void TestCluster::writeState(const QString& stateFile) const
{
    IniFile ini(stateFile);
    ini.setAutoSave(false);
    // The file carries the three passwords.
    ini.setOwnerOnly(true);
    ini.writeString(kSection, QStringLiteral("root"), m_root);
    ini.writeString(kSection, QStringLiteral("support"), m_secrets.supportPassword);
    ini.writeString(kSection, QStringLiteral("app"), m_secrets.appPassword);
    ini.writeString(kSection, QStringLiteral("report"), m_secrets.reportPassword);
    if (!ini.save())
        throw std::runtime_error(ini.errorString().toStdString());
}

// The server stops before its folders are removed. `m_cluster` may still be null if creation
// failed early, and an empty root must be skipped because QDir takes an empty path for the current
// folder.
void TestCluster::destroy()
{
    if (m_cluster)
        m_cluster->stop();
    if (!m_root.isEmpty()) {
        QDir(m_root).removeRecursively();
        if (m_cluster)
            QDir(m_cluster->socketDir()).removeRecursively();
    }
    m_owned = false;
}

pg::ConnectionParams TestCluster::superuser(const QString& database) const
{
    return m_cluster->connectionParams(database);
}

// The same role and password as appRole, but over TCP, for which `create` takes the address;
// `attach` sets none.
pg::ConnectionParams TestCluster::appRoleTcp(const QString& database) const
{
    pg::ConnectionParams p = m_cluster->tcpConnectionParams(database, QLatin1String(kAppRole));
    p.password = m_secrets.appPassword;
    return p;
}

pg::ConnectionParams TestCluster::appRole(const QString& database) const
{
    pg::ConnectionParams p = m_cluster->connectionParams(database, QLatin1String(kAppRole));
    p.password = m_secrets.appPassword;
    return p;
}

} // namespace tavoren::test
