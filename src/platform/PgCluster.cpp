/*
 * Creates, starts, stops and describes a private PostgreSQL cluster kept under one root folder and
 * reached through a Unix socket, with TCP as an option. ensureRunning is the main path: init makes
 * the cluster when there is none, then a running server is adopted or start launches one.
 * m_socketDir ties the parts together: the constructor guesses it, prepareSocketDir or the running
 * server's postmaster.pid settles it, and connectionParams hands it out. Run as root, the program
 * passes the server commands to the postgres account and gives it the folders. ClusterStartLock is
 * a separate file lock that lets one process at a time prepare the cluster.
 */
#include "PgCluster.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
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
    // Changes this one entry and nothing below it, so folders and files are handed over one by
    // one.
    if (::chown(QFile::encodeName(path).constData(), pg.uid, pg.gid) != 0)
        throw ClusterError(QStringLiteral("Cannot hand the folder %1 to the postgres account.").arg(path));
}
} // namespace

PgCluster::PgCluster(Options options) : m_opt(std::move(options))
{
    m_asPostgres = ::geteuid() == 0;
    m_socketDir = m_opt.socketDir.isEmpty() ? QDir(m_opt.root).filePath(QStringLiteral("socket")) : m_opt.socketDir;
    if (m_opt.socketDir.isEmpty() && QFile::encodeName(m_socketDir).size() > kSocketPathMax) {
        // Deep home folders do not fit a Unix socket path: a private folder under the temporary folder does.
        m_socketInTemp = true;
        // Empty until prepareSocketDir has made the folder for the first time and noted it in
        // socket.path.
        m_socketDir = rememberedSocketDir();
    }
    // A server that is already up may listen in another folder than the options give now; its own
    // record takes precedence.
    if (const QString servidor = serverSocketDir(); !servidor.isEmpty())
        m_socketDir = servidor;
}

QString PgCluster::serverSocketDir() const
{
    // postmaster.pid: pid, data folder, start time, port, then the first socket folder.
    QFile pid(dataDir() + QStringLiteral("/postmaster.pid"));
    if (!pid.open(QIODevice::ReadOnly))
        return {};
    // The socket folder is the fifth line, index 4; a shorter file gives an empty string.
    const QList<QByteArray> lines = pid.readAll().split('\n');
    return lines.size() > 4 ? QFile::decodeName(lines.at(4).trimmed()) : QString();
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

// Leaves pg_ctl time to give up by itself after waitSeconds and report why, before run kills it:
// with 60 seconds the limit is (2 * 60 + 30) * 1000 = 150000 ms.
int PgCluster::pgCtlTimeoutMs() const { return (2 * m_opt.waitSeconds + 30) * 1000; }

// initdb writes PG_VERSION into the data folder, so its presence tells a cluster from a folder
// that merely exists.
bool PgCluster::initialized() const { return QFileInfo::exists(dataDir() + QStringLiteral("/PG_VERSION")); }

PgCluster::RunResult PgCluster::run(const QString& program, const QStringList& args, int timeoutMs) const
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    // The current folder may be closed to the postgres account, and the server programs complain
    // when they cannot enter it; the root folder is open to all accounts.
    p.setWorkingDirectory(QDir::rootPath());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    p.setProcessEnvironment(env);
    if (m_asPostgres) {
        // The "--" ends runuser's own options, so that "-D" and the like reach the program.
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
    // A program that crashed has no meaningful exit code; -1 keeps it from passing for success.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return r;
}

void PgCluster::prepareFolders()
{
    // Runs before each initdb and each start, and before prepareSocketDir, which by default
    // creates its folder inside this root.
    QDir root(m_opt.root);
    if (!root.mkpath(QStringLiteral(".")) || !QFileInfo(m_opt.root).isWritable())
        throw ClusterError(QStringLiteral("The database folder %1 cannot be created or is not writable.")
                               .arg(m_opt.root));
    ::chmod(QFile::encodeName(m_opt.root).constData(), 0700);
    if (m_asPostgres) {
        const PostgresAccount pg = postgresAccount();
        giveToPostgres(m_opt.root, pg);
        if (QFileInfo::exists(dataDir()))
            giveToPostgres(dataDir(), pg);
        // The postgres account must be able to walk down to the cluster: grant traversal (not listing) on
        // ancestors that deny it, such as a private home folder.
        for (QString dir = QFileInfo(m_opt.root).absolutePath(); dir != QStringLiteral("/");
             dir = QFileInfo(dir).absolutePath()) {
            struct stat st {};
            const QByteArray d = QFile::encodeName(dir);
            // Only the execute bit for others is added: 0700 becomes 0701, which lets an account
            // pass through without listing. The mask 07777 strips the file type from st_mode.
            if (::stat(d.constData(), &st) == 0 && !(st.st_mode & S_IXOTH))
                ::chmod(d.constData(), (st.st_mode & 07777) | S_IXOTH);
        }
    }
}

QString PgCluster::rememberedSocketDir() const
{
    QFile f(QDir(m_opt.root).filePath(QStringLiteral("socket.path")));
    return f.open(QIODevice::ReadOnly) ? QFile::decodeName(f.readAll().trimmed()) : QString();
}

void PgCluster::prepareSocketDir()
{
    if (!m_socketInTemp) {
        // Worked out again from the options, because the constructor may have put the folder of an
        // earlier server here.
        m_socketDir = m_opt.socketDir.isEmpty() ? QDir(m_opt.root).filePath(QStringLiteral("socket")) : m_opt.socketDir;
        if (!QFileInfo::exists(m_socketDir)) {
            QDir().mkpath(QFileInfo(m_socketDir).absolutePath());
            const QByteArray d = QFile::encodeName(m_socketDir);
            // mkdir sets mode 0700 from the first moment, which mkpath would leave to the umask;
            // mkpath therefore makes only the parents. An existing folder is left as it is and
            // judged by checkSocketDir.
            if (::mkdir(d.constData(), 0700) != 0)
                throw ClusterError(QStringLiteral("The socket folder %1 cannot be created.").arg(m_socketDir));
            ::chmod(d.constData(), 0700); // whatever the umask left
            if (m_asPostgres)
                giveToPostgres(m_socketDir, postgresAccount());
        }
        checkSocketDir();
        return;
    }
    m_socketDir = rememberedSocketDir();
    struct stat st {};
    // A remembered folder can vanish when the temporary folder is emptied; a new one is then made
    // and noted in its place.
    if (m_socketDir.isEmpty() || ::lstat(QFile::encodeName(m_socketDir).constData(), &st) != 0) {
        // A name nobody can guess, made at once with mode 0700 (mkdtemp fails rather than take an existing one).
        QString base = QDir::tempPath();
        // "/tavoren-XXXXXX" adds 15 bytes, so a base of at most 84 bytes gives a path of at most
        // 99, within kSocketPathMax.
        if (QFile::encodeName(base).size() > kSocketPathMax - 16)
            base = QStringLiteral("/tmp");
        QByteArray name = QFile::encodeName(base) + "/tavoren-XXXXXX";
        if (!::mkdtemp(name.data()))
            throw ClusterError(QStringLiteral("The socket folder cannot be created under %1.").arg(base));
        m_socketDir = QFile::decodeName(name);
        // Noted at once, so that the next run of the program finds this random name again.
        QFile f(QDir(m_opt.root).filePath(QStringLiteral("socket.path")));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(name + '\n') < 0)
            throw ClusterError(QStringLiteral("Cannot write %1.").arg(f.fileName()));
        f.close();
        if (m_asPostgres)
            giveToPostgres(m_socketDir, postgresAccount());
    }
    checkSocketDir();
}

void PgCluster::checkSocketDir() const
{
    // The cluster trusts local connections and the program trusts the server it finds there: the folder must be
    // this user's own (the server account's when run as root), and nobody else may enter it.
    struct stat st {};
    // lstat does not follow links: a symbolic link is seen as itself and fails the S_ISDIR test
    // below, even when it points to a proper folder.
    const bool exists = ::lstat(QFile::encodeName(m_socketDir).constData(), &st) == 0;
    bool owned = exists && st.st_uid == ::geteuid();
    if (exists && !owned && m_asPostgres)
        owned = st.st_uid == postgresAccount().uid;
    // The mask 077 covers all rights of group and others: 0700 passes, while 0750 leaves 050 and
    // is refused.
    if (!exists || !S_ISDIR(st.st_mode) || !owned || (st.st_mode & 077) != 0)
        throw ClusterError(QStringLiteral("The database's socket folder %1 is not a private folder of this user: "
                                          "someone else made it, or others may enter it. The database is not "
                                          "started; remove the folder and start the program again.")
                               .arg(m_socketDir));
}

void PgCluster::init()
{
    if (initialized())
        return;
    // Looked up first, so that missing server programs are reported before any folder is created.
    const QString bin = binDir();
    prepareFolders();
    prepareSocketDir(); // a folder that start would refuse is refused before the cluster is made
    // An empty data folder is accepted. Anything in it without PG_VERSION may be someone's files
    // or a half-made cluster, and is left untouched.
    if (QDir(dataDir()).exists() && !QDir(dataDir()).isEmpty())
        throw ClusterError(QStringLiteral("The database folder %1 is not empty and holds no database cluster.")
                               .arg(dataDir()));
    // The superuser logs in without a password ("-A trust"), which is why the socket folder must
    // be private. "-N" skips the wait for the files to reach the disk.
    const RunResult r = run(bin + QStringLiteral("/initdb"),
                            {QStringLiteral("-D"), dataDir(), QStringLiteral("-U"), m_opt.superuser,
                             QStringLiteral("-A"), QStringLiteral("trust"), QStringLiteral("-E"),
                             QStringLiteral("UTF8"), QStringLiteral("--locale=C.UTF-8"), QStringLiteral("-N")},
                            180000);
    if (r.exitCode != 0)
        throw ClusterError(QStringLiteral("Creating the database cluster in %1 failed: %2").arg(dataDir(), r.output));
    // The socket folder is given at each start (it may change from one start to the next).
    QString conf = QStringLiteral("\n# Tavoren: private cluster on a Unix socket only\n"
                                  "listen_addresses = ''\n"
                                  "unix_socket_permissions = 0700\n"
                                  "port = %1\n"
                                  "max_connections = 200\n"
                                  "timezone = 'America/Sao_Paulo'\n")
                       .arg(m_opt.port);
    if (m_opt.fastAndLoose)
        conf += QStringLiteral("fsync = off\nsynchronous_commit = off\nfull_page_writes = off\n"
                               "shared_buffers = 64MB\n");
    // The file now names listen_addresses twice and the server takes the last one, so this block
    // must stay after the empty value above.
    if (!m_opt.tcpAddress.isEmpty())
        conf += QStringLiteral("listen_addresses = '%1'\npassword_encryption = 'scram-sha-256'\n").arg(m_opt.tcpAddress);
    // The server reads postgresql.auto.conf after postgresql.conf, so these settings override
    // those initdb wrote there.
    const QString confPath = dataDir() + QStringLiteral("/postgresql.auto.conf");
    QFile f(confPath);
    if (!f.open(QIODevice::Append) || f.write(conf.toUtf8()) < 0)
        throw ClusterError(QStringLiteral("Cannot write %1.").arg(confPath));
    f.close();
    if (m_asPostgres)
        giveToPostgres(confPath, postgresAccount());
    if (!m_opt.tcpAddress.isEmpty()) {
        // The cluster's own user on the socket without a password; every other role, and everyone over TCP, by password.
        const QString hbaPath = dataDir() + QStringLiteral("/pg_hba.conf");
        const QString mask = m_opt.tcpAddress.contains(u':') ? QStringLiteral("/128") : QStringLiteral("/32");
        QFile hba(hbaPath);
        // Truncating drops the trust rules initdb wrote. The server uses the first rule that
        // matches, so the superuser's line must come before "local all all", which would otherwise
        // ask it for a password.
        if (!hba.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || hba.write(QStringLiteral("local all %1 trust\nlocal all all scram-sha-256\nhost all all %2%3 scram-sha-256\n")
                             .arg(m_opt.superuser, m_opt.tcpAddress, mask)
                             .toUtf8())
                   < 0)
            throw ClusterError(QStringLiteral("Cannot write %1.").arg(hbaPath));
        hba.close();
        if (m_asPostgres)
            giveToPostgres(hbaPath, postgresAccount());
    }
}

bool PgCluster::running() const
{
    if (!initialized())
        return false;
    const RunResult r = run(binDir() + QStringLiteral("/pg_ctl"), {QStringLiteral("status"), QStringLiteral("-D"), dataDir()}, 30000);
    // "pg_ctl status" exits with 0 when a server runs on this data folder and with another code
    // when none does.
    return r.exitCode == 0;
}

QString PgCluster::logTail() const
{
    QFile f(logFile());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const qint64 size = f.size();
    // Only the last 2000 bytes are read, enough to show the cause in an error message however long
    // the log has grown.
    if (size > 2000)
        f.seek(size - 2000);
    return QString::fromUtf8(f.readAll()).trimmed();
}

void PgCluster::start()
{
    const QString bin = binDir();
    prepareFolders();
    prepareSocketDir();
    // pg_ctl hands -o to the shell, and the server reads the folder as a list: quoted for both.
    QString folder = m_socketDir;
    // Double quotes are doubled for the server's list, then each single quote is closed, escaped
    // and reopened for the shell. The folder /srv/d'x/socket ends up as -k '"/srv/d'\''x/socket"',
    // which the shell turns back into "/srv/d'x/socket" with its double quotes. The two steps
    // cannot change places.
    folder.replace(u'"', QLatin1String("\"\""));
    folder = u'"' + folder + u'"';
    folder.replace(u'\'', QLatin1String("'\\''"));
    // "-w" makes pg_ctl return once the server accepts connections or waitSeconds have passed, so
    // a caller can connect right after start.
    const RunResult r = run(bin + QStringLiteral("/pg_ctl"),
                            {QStringLiteral("start"), QStringLiteral("-D"), dataDir(), QStringLiteral("-l"),
                             logFile(), QStringLiteral("-o"), QStringLiteral("-k '%1'").arg(folder),
                             QStringLiteral("-w"), QStringLiteral("-t"), QString::number(m_opt.waitSeconds),
                             QStringLiteral("-s")},
                            pgCtlTimeoutMs());
    // pg_ctl itself says little about the cause; the reason for a refused start usually stands in
    // the server's log.
    if (r.exitCode != 0)
        throw ClusterError(QStringLiteral("The database server did not start (%1). Log %2:\n%3")
                               .arg(r.output, logFile(), logTail()));
}

void PgCluster::stop()
{
    if (!initialized())
        return;
    // Fast mode ends open sessions and rolls back their transactions instead of waiting for
    // clients to leave. The result is ignored, so stopping a cluster that is already down is no
    // error.
    run(binDir() + QStringLiteral("/pg_ctl"),
        {QStringLiteral("stop"), QStringLiteral("-D"), dataDir(), QStringLiteral("-m"), QStringLiteral("fast"),
         QStringLiteral("-w"), QStringLiteral("-t"), QString::number(m_opt.waitSeconds), QStringLiteral("-s")},
        pgCtlTimeoutMs());
}

void PgCluster::ensureRunning()
{
    // Takes no lock itself: two processes here at once could both find no cluster and both try to
    // create it, which holding a ClusterStartLock around the call prevents.
    init();
    if (running()) {
        // The folder comes from the server actually running and is checked before anyone connects.
        // If none can be read, the empty name fails that check.
        m_socketDir = serverSocketDir();
        checkSocketDir();
    } else {
        start();
    }
}

ClusterStartLock::ClusterStartLock(const QString& root, const std::function<void(const QString&)>& waiting)
{
    if (!QDir().mkpath(root))
        throw ClusterError(QStringLiteral("The database folder %1 cannot be created or is not writable.").arg(root));
    const QByteArray path = QFile::encodeName(QDir(root).filePath(QStringLiteral("start.lock")));
    // O_CLOEXEC matters here: the lock belongs to the open file, and a server started meanwhile
    // would otherwise inherit the descriptor and hold the lock long after this process let go.
    m_fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_fd < 0)
        throw ClusterError(QStringLiteral("Cannot open %1.").arg(QFile::decodeName(path)));
    // The first try does not block, so the waiting message appears only when the lock is not free
    // at once.
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
        return;
    if (waiting)
        waiting(QStringLiteral("Waiting for another start of the program to prepare the database..."));
    while (::flock(m_fd, LOCK_EX) != 0) {
        // A signal can interrupt the wait; that is no failure, and the lock is asked for again.
        if (errno != EINTR) {
            ::close(m_fd);
            // The descriptor is closed by hand before this, because the destructor does not run
            // for an object whose constructor throws.
            throw ClusterError(QStringLiteral("Cannot lock %1.").arg(QFile::decodeName(path)));
        }
    }
}

ClusterStartLock::~ClusterStartLock()
{
    ::close(m_fd); // releases the lock
}

pg::ConnectionParams PgCluster::connectionParams(const QString& database, const QString& user) const
{
    pg::ConnectionParams p;
    // libpq takes a host that begins with a slash as a socket folder, and the port then selects
    // the socket file in it. The value is settled once ensureRunning or start has returned.
    p.host = m_socketDir;
    p.port = m_opt.port;
    p.database = database;
    p.user = user.isEmpty() ? m_opt.superuser : user;
    return p;
}

pg::ConnectionParams PgCluster::tcpConnectionParams(const QString& database, const QString& user) const
{
    // Goes through the same defaults and then swaps the socket folder for the address, so it is of
    // use only when tcpAddress is set. The rules init writes ask for a password over TCP, which is
    // not filled in here.
    pg::ConnectionParams p = connectionParams(database, user);
    p.host = m_opt.tcpAddress;
    return p;
}

} // namespace tavoren
