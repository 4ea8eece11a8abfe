#pragma once
// A private PostgreSQL cluster driven through initdb and pg_ctl: the embedded database of a workstation and the
// throw-away cluster of a test run. It listens on a Unix socket only. The server refuses to run as root, so when
// the effective user is root the server programs run as the `postgres` account and the cluster's folders are
// handed to it.

#include "PgConnection.h"

#include <QString>
#include <QStringList>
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
        QString socketDir;  // empty: <root>/socket, or a short folder under /tmp when that path is too long
    };

    explicit PgCluster(Options options);

    // The folder of initdb and pg_ctl: $TAVOREN_PG_BINDIR, else PostgreSQL 15's folder. Throws ClusterError.
    static QString binDir();

    QString dataDir() const;
    QString socketDir() const { return m_socketDir; }
    QString logFile() const;
    int port() const { return m_opt.port; }

    bool initialized() const;
    bool running() const;
    void init();            // initdb, once; throws ClusterError
    void start();           // waits until the server accepts connections; throws ClusterError with the log's tail
    void stop();            // fast shutdown; no error when not running
    void ensureRunning();   // init when needed, start when not running

    pg::ConnectionParams connectionParams(const QString& database, const QString& user = {}) const;

private:
    struct RunResult {
        int exitCode = -1;
        QString output;
    };
    RunResult run(const QString& program, const QStringList& args, int timeoutMs) const;
    void prepareFolders();
    QString logTail() const;

    Options m_opt;
    QString m_socketDir;
    bool m_asPostgres = false;
};

} // namespace tavoren
