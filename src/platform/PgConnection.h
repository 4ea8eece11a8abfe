#pragma once
// Thin RAII layer over libpq. Everything above (the dataset layer, the migrator, the harness) talks to the server
// through these two classes, so error text, SQLSTATE and connection status reach callers in one shape.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

struct pg_conn;
struct pg_result;

namespace tavoren::pg {

// A failure reported by libpq or the server. `sqlState` is empty for client-side failures (no connection).
class PgError : public std::runtime_error {
public:
    PgError(const QString& message, const QString& sqlState = {}, bool connectionLost = false,
            const QString& table = {}, const QString& constraint = {});
    QString message() const { return m_message; }
    QString sqlState() const { return m_sqlState; }
    bool connectionLost() const { return m_connectionLost; }
    // The table the error names (PG_DIAG_TABLE_NAME): for a foreign key refusing a deletion, the referring table.
    QString table() const { return m_table; }
    // The constraint the error names (PG_DIAG_CONSTRAINT_NAME): for a unique key refusing a row, the key's name.
    QString constraint() const { return m_constraint; }

private:
    QString m_message;
    QString m_sqlState;
    QString m_table;
    QString m_constraint;
    bool m_connectionLost;
};

// Whether an error of the server ends the session: a FATAL or PANIC severity (a restart, a failover, the session
// ended by the administrator or by a timeout), or an SQLSTATE of the connection classes (08xxx, 57P01-57P03),
// whatever libpq has read of the stream after it. Such an error is a lost connection (PgError::connectionLost).
bool SessionEnded(const QString& severity, const QString& sqlState);

// The sentences of libpq's text of a server error, for a person: the severity label ("ERROR:  ") and the labels
// of the detail and hint dropped, each sentence starting with a capital, the statement context, its line and its
// caret left out; lines that are not libpq's kept as they stand.
QString ServerSentences(const QString& message);

// Where a server is and who logs in. Values are handed to libpq as keyword/value pairs, never spliced into a
// connection string, so no value can change another.
struct ConnectionParams {
    // Host name, address or Unix socket folder; several, separated by commas, for a server and its standbys: the
    // connection goes to the first one that accepts writes (target_session_attrs=read-write).
    QString host;
    int port = 5432; // the same port for every host
    QString database;
    QString user;
    QString password; // never logged
    QString applicationName = QStringLiteral("Tavoren");
    int connectTimeoutSeconds = 10;
    // TCP keepalives (ignored on a Unix socket): a workstation that froze, or whose network went, is found dead by
    // the server within about idle + interval x count seconds, and its locks are given back.
    int keepalivesIdleSeconds = 30;
    int keepalivesIntervalSeconds = 10;
    int keepalivesCount = 3;

    QString describe() const; // for messages: no password
    // The server as a network client names it: "localhost" for a Unix socket folder (or no host).
    QString networkHost() const;
};

class Result {
public:
    Result() = default;
    explicit Result(pg_result* r);
    Result(Result&&) noexcept;
    Result& operator=(Result&&) noexcept;
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;
    ~Result();

    int rows() const;
    int columns() const;
    bool isNull(int row, int col) const;
    const char* rawValue(int row, int col) const; // NUL-terminated text form
    int rawLength(int row, int col) const;
    QString text(int row, int col) const;
    QString columnName(int col) const;
    int columnIndex(const char* name) const; // -1 when absent
    unsigned int columnType(int col) const;  // type Oid
    int columnModifier(int col) const;
    QString commandTuples() const;           // rows touched by INSERT/UPDATE/DELETE
    pg_result* raw() const { return m_res; }

private:
    pg_result* m_res = nullptr;
};

using Param = std::optional<QByteArray>; // text form; nullopt is SQL NULL

class Connection {
public:
    Connection() = default;
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void open(const ConnectionParams& params); // throws PgError
    void close();
    bool isOpen() const;
    const ConnectionParams& params() const { return m_params; }

    // Runs one or more statements without parameters (scripts, DDL). Throws PgError.
    Result exec(const QString& sql);
    Result exec(const QByteArray& sql);
    Result exec(const char* sql) { return exec(QByteArray(sql)); }
    // Runs one statement with $1..$n bound as text parameters; the server infers their types.
    Result execParams(const QByteArray& sql, const std::vector<Param>& params);
    Result execParams(const QString& sql, const std::vector<Param>& params);
    Result execParams(const char* sql, const std::vector<Param>& params) { return execParams(QByteArray(sql), params); }

    // The one way statements reach the server: without parameters through the simple protocol (so scripts of
    // several statements run), otherwise as one statement with `count` text parameters (nullptr is NULL) whose
    // types are given as Oids (0: inferred by the server).
    Result execRaw(const QByteArray& sql, int count, const unsigned int* types, const char* const* values);

    bool inTransaction() const;
    // True when the server has closed this connection while it was idle (a restart, a failover, the session
    // ended by the server): what arrived on the socket is read without waiting, nothing is sent.
    bool closedByServer();
    int serverVersion() const;
    pg_conn* raw() const { return m_conn; }

    static QByteArray quoteIdentifier(const QString& name);

    // A result the caller took from libpq itself (a statement sent in pipeline mode), owned and checked as the exec
    // functions check theirs: an error throws the same PgError.
    Result check(pg_result* r);

private:
    pg_conn* m_conn = nullptr;
    ConnectionParams m_params;
};

} // namespace tavoren::pg
