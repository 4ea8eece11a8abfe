#pragma once
// A private PostgreSQL cluster driven through initdb and pg_ctl: the embedded database of a workstation and the
// throw-away cluster of a test run. It listens on a Unix socket, and on a TCP address only when one is given (a
// shared server: password authentication by scram-sha-256 there). The server refuses to run as root, so when
// the effective user is root the server programs run as the `postgres` account and the cluster's folders are
// handed to it.

#include "PgConnection.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>

namespace tavoren {

class ClusterError : public std::runtime_error {
public:
    explicit ClusterError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

class PgCluster {
public:
    struct Options {
        QString root;       // holds data/, the log file and, when the path is short enough, the socket folder
        int port = 5432;    // names the socket file
        bool fastAndLoose = false; // fsync and synchronous commit off: for test clusters only
        QString superuser = QStringLiteral("postgres");
        // Empty: <root>/socket, or, when that path is too long for a socket, a folder with a random name under
        // the temporary folder (remembered in <root>/socket.path).
        QString socketDir;
        // Empty: the Unix socket only. Else the address the server also listens on, by TCP at `port`, where every
        // role logs in by password (scram-sha-256); the Unix socket stays open to the cluster's own user.
        QString tcpAddress;
        // How long start and stop wait for the server (pg_ctl's -t, which counts its own polls: on a loaded
        // machine it runs longer than that in real time, so the kill of a pg_ctl that hangs comes well after).
        int waitSeconds = 60;
    };

    explicit PgCluster(Options options);

    // The folder of initdb and pg_ctl: $TAVOREN_PG_BINDIR, else PostgreSQL 15's folder. Throws ClusterError.
    static QString binDir();

    QString dataDir() const;
    // Where the server's socket is: the running server's own (postmaster.pid), else the one it will use.
    QString socketDir() const { return m_socketDir; }
    QString logFile() const;
    int port() const { return m_opt.port; }

    bool initialized() const;
    bool running() const;
    void init();            // initdb, once; throws ClusterError
    // Waits until the server accepts connections; throws ClusterError with the log's tail. The socket folder must
    // be a private folder of this user (of the postgres account when run as root): a folder someone else made,
    // or that others may enter, is refused and the server is not started.
    void start();
    void stop();            // fast shutdown; no error when not running
    // Init when needed, start when not running; a running server's socket folder is checked as start checks it.
    void ensureRunning();

    pg::ConnectionParams connectionParams(const QString& database, const QString& user = {}) const;
    // The same through the TCP address (tcpAddress set); the password is the caller's.
    pg::ConnectionParams tcpConnectionParams(const QString& database, const QString& user) const;

private:
    struct RunResult {
        int exitCode = -1;
        QString output;
    };
    RunResult run(const QString& program, const QStringList& args, int timeoutMs) const;
    int pgCtlTimeoutMs() const;
    void prepareFolders();
    void prepareSocketDir();
    void checkSocketDir() const;
    QString rememberedSocketDir() const;
    QString serverSocketDir() const; // '' when no server left its pid file
    QString logTail() const;

    Options m_opt;
    QString m_socketDir;
    bool m_socketInTemp = false; // the folder under the temporary folder, made on demand
    bool m_asPostgres = false;
};

// Two program starts at once on one cluster folder take turns: held while a start creates, starts and prepares
// the cluster (lock file <root>/start.lock, released when the process ends however it ends). `waiting` is told
// when another start holds it.
class ClusterStartLock {
public:
    explicit ClusterStartLock(const QString& root, const std::function<void(const QString&)>& waiting = {});
    ~ClusterStartLock();
    ClusterStartLock(const ClusterStartLock&) = delete;
    ClusterStartLock& operator=(const ClusterStartLock&) = delete;

private:
    int m_fd = -1;
};

} // namespace tavoren
