#include "PgCluster.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavoren {

namespace {
constexpr int kSocketPathMax = 100; // sun_path is 108 bytes; ".s.PGSQL.NNNNN" must fit too

struct PostgresAccount {
    uid_t uid = 0;
    gid_t gid = 0;
};

PostgresAccount postgresAccount()
{
    const passwd* pw = ::getpwnam("postgres");
    if (!pw)
        throw ClusterError(QStringLiteral(
            "The PostgreSQL server cannot run as root and there is no 'postgres' account to run it; "
            "install the package postgresql-15 or run the program as an ordinary user."));
    return {pw->pw_uid, pw->pw_gid};
}

void giveToPostgres(const QString& path, const PostgresAccount& pg)
{
    if (::chown(QFile::encodeName(path).constData(), pg.uid, pg.gid) != 0)
        throw ClusterError(QStringLiteral("Cannot hand the folder %1 to the postgres account.").arg(path));
}
} // namespace

PgCluster::PgCluster(Options options) : m_opt(std::move(options))
{
    m_asPostgres = ::geteuid() == 0;
    m_socketDir = m_opt.socketDir.isEmpty() ? QDir(m_opt.root).filePath(QStringLiteral("socket")) : m_opt.socketDir;
    if (QFile::encodeName(m_socketDir).size() > kSocketPathMax) {
        // Deep home folders do not fit a Unix socket path; a short folder named after the cluster does.
        const QByteArray h = QCryptographicHash::hash(QFile::encodeName(m_opt.root), QCryptographicHash::Sha1).toHex();
        m_socketDir = QStringLiteral("/tmp/tavoren-%1-%2").arg(::geteuid()).arg(QString::fromLatin1(h.left(12)));
    }
}

QString PgCluster::binDir()
{
    // An explicit setting that points nowhere is an error, not a reason to look elsewhere.
    const QString env = qEnvironmentVariable("TAVOREN_PG_BINDIR");
    const QStringList candidates{env.isEmpty() ? QStringLiteral("/usr/lib/postgresql/15/bin") : env};
    for (const QString& dir : candidates) {
        if (QFileInfo(dir + QStringLiteral("/initdb")).isExecutable()
            && QFileInfo(dir + QStringLiteral("/pg_ctl")).isExecutable())
            return dir;
    }
    throw ClusterError(QStringLiteral("The PostgreSQL 15 server programs (initdb, pg_ctl) were not found in %1. "
                                      "Install the package postgresql-15 (scripts/install-deps) or set "
                                      "TAVOREN_PG_BINDIR.")
                           .arg(candidates.join(QStringLiteral(", "))));
}

QString PgCluster::dataDir() const { return QDir(m_opt.root).filePath(QStringLiteral("data")); }
QString PgCluster::logFile() const { return QDir(m_opt.root).filePath(QStringLiteral("postgresql.log")); }

bool PgCluster::initialized() const { return QFileInfo::exists(dataDir() + QStringLiteral("/PG_VERSION")); }

PgCluster::RunResult PgCluster::run(const QString& program, const QStringList& args, int timeoutMs) const
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setWorkingDirectory(QDir::rootPath());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    p.setProcessEnvironment(env);
    if (m_asPostgres) {
        QStringList full{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--"), program};
        full << args;
        p.start(QStringLiteral("runuser"), full);
    } else {
        p.start(program, args);
    }
    RunResult r;
    if (!p.waitForStarted(10000)) {
        r.output = p.errorString();
        return r;
    }
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(2000);
        r.output = QStringLiteral("timed out after %1 s").arg(timeoutMs / 1000);
        return r;
    }
    r.output = QString::fromLocal8Bit(p.readAll()).trimmed();
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return r;
}

void PgCluster::prepareFolders()
{
    QDir root(m_opt.root);
    if (!root.mkpath(QStringLiteral(".")) || !QFileInfo(m_opt.root).isWritable())
        throw ClusterError(QStringLiteral("The database folder %1 cannot be created or is not writable.")
                               .arg(m_opt.root));
    if (!QDir().mkpath(m_socketDir))
        throw ClusterError(QStringLiteral("The socket folder %1 cannot be created.").arg(m_socketDir));
    // Only the owner may reach the socket: the embedded cluster trusts local connections.
    ::chmod(QFile::encodeName(m_socketDir).constData(), 0700);
    ::chmod(QFile::encodeName(m_opt.root).constData(), 0700);
    if (m_asPostgres) {
        const PostgresAccount pg = postgresAccount();
        giveToPostgres(m_opt.root, pg);
        giveToPostgres(m_socketDir, pg);
        if (QFileInfo::exists(dataDir()))
            giveToPostgres(dataDir(), pg);
        // The postgres account must be able to walk down to the cluster: grant traversal (not listing) on
        // ancestors that deny it, such as a private home folder.
        for (QString dir = QFileInfo(m_opt.root).absolutePath(); dir != QStringLiteral("/");
             dir = QFileInfo(dir).absolutePath()) {
            struct stat st {};
            const QByteArray d = QFile::encodeName(dir);
            if (::stat(d.constData(), &st) == 0 && !(st.st_mode & S_IXOTH))
                ::chmod(d.constData(), (st.st_mode & 07777) | S_IXOTH);
        }
    }
}

void PgCluster::init()
{
    if (initialized())
        return;
    const QString bin = binDir();
    prepareFolders();
    if (QDir(dataDir()).exists() && !QDir(dataDir()).isEmpty())
        throw ClusterError(QStringLiteral("The database folder %1 is not empty and holds no database cluster.")
                               .arg(dataDir()));
    const RunResult r = run(bin + QStringLiteral("/initdb"),
                            {QStringLiteral("-D"), dataDir(), QStringLiteral("-U"), m_opt.superuser,
                             QStringLiteral("-A"), QStringLiteral("trust"), QStringLiteral("-E"),
                             QStringLiteral("UTF8"), QStringLiteral("--locale=C.UTF-8"), QStringLiteral("-N")},
                            180000);
    if (r.exitCode != 0)
        throw ClusterError(QStringLiteral("Creating the database cluster in %1 failed: %2").arg(dataDir(), r.output));
    QString conf = QStringLiteral("\n# Tavoren: private cluster on a Unix socket only\n"
                                  "listen_addresses = ''\n"
                                  "unix_socket_directories = '%1'\n"
                                  "unix_socket_permissions = 0700\n"
                                  "port = %2\n"
                                  "max_connections = 200\n"
                                  "timezone = 'America/Sao_Paulo'\n")
                       .arg(m_socketDir)
                       .arg(m_opt.port);
    if (m_opt.fastAndLoose)
        conf += QStringLiteral("fsync = off\nsynchronous_commit = off\nfull_page_writes = off\n"
                               "shared_buffers = 64MB\n");
    const QString confPath = dataDir() + QStringLiteral("/postgresql.auto.conf");
    QFile f(confPath);
    if (!f.open(QIODevice::Append) || f.write(conf.toUtf8()) < 0)
        throw ClusterError(QStringLiteral("Cannot write %1.").arg(confPath));
    f.close();
    if (m_asPostgres)
        giveToPostgres(confPath, postgresAccount());
}

bool PgCluster::running() const
{
    if (!initialized())
        return false;
    const RunResult r = run(binDir() + QStringLiteral("/pg_ctl"), {QStringLiteral("status"), QStringLiteral("-D"), dataDir()}, 30000);
    return r.exitCode == 0;
}

QString PgCluster::logTail() const
{
    QFile f(logFile());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const qint64 size = f.size();
    if (size > 2000)
        f.seek(size - 2000);
    return QString::fromUtf8(f.readAll()).trimmed();
}

void PgCluster::start()
{
    const QString bin = binDir();
    prepareFolders();
    const RunResult r = run(bin + QStringLiteral("/pg_ctl"),
                            {QStringLiteral("start"), QStringLiteral("-D"), dataDir(), QStringLiteral("-l"),
                             logFile(), QStringLiteral("-w"), QStringLiteral("-t"), QStringLiteral("60"),
                             QStringLiteral("-s")},
                            90000);
    if (r.exitCode != 0)
        throw ClusterError(QStringLiteral("The database server did not start (%1). Log %2:\n%3")
                               .arg(r.output, logFile(), logTail()));
}

void PgCluster::stop()
{
    if (!initialized())
        return;
    run(binDir() + QStringLiteral("/pg_ctl"),
        {QStringLiteral("stop"), QStringLiteral("-D"), dataDir(), QStringLiteral("-m"), QStringLiteral("fast"),
         QStringLiteral("-w"), QStringLiteral("-t"), QStringLiteral("60"), QStringLiteral("-s")},
        90000);
}

void PgCluster::ensureRunning()
{
    init();
    if (!running())
        start();
}

pg::ConnectionParams PgCluster::connectionParams(const QString& database, const QString& user) const
{
    pg::ConnectionParams p;
    p.host = m_socketDir;
    p.port = m_opt.port;
    p.database = database;
    p.user = user.isEmpty() ? m_opt.superuser : user;
    return p;
}

} // namespace tavoren
