/*
 * Opens libpq connections, runs SQL on them and turns failures into PgError. open() comes first:
 * it connects and sets up the session, and statements sent without a connection throw. The exec
 * functions block until the server answers and pass the raw pg_result to check(). That either
 * hands it to a Result, which frees it when destroyed, or frees it there and throws. A session
 * counts as lost by the connection's status or by SessionEnded(). ServerSentences() stands apart:
 * it works on message text alone.
 */
#include "PgConnection.h"

#include <libpq-fe.h>

#include <algorithm>

namespace tavoren::pg {

// Cuts the text at "\n" and "\r" and writes each kept piece behind the separator that came before
// it. "ERROR:  duplicate key\nDETAIL:  key exists." becomes "Duplicate key\nKey exists."
QString ServerSentences(const QString& message)
{
    static const QStringList sentences{QStringLiteral("ERROR:"), QStringLiteral("FATAL:"), QStringLiteral("PANIC:"),
                                       QStringLiteral("DETAIL:"), QStringLiteral("HINT:")};
    // libpq ends its text with the statement and its context, on lines of their own ("\n"); a caller that wraps
    // the text goes on after a "\r".
    static const QStringList context{QStringLiteral("QUERY:"), QStringLiteral("CONTEXT:")};
    QString out;
    bool inContext = false, caret = false;
    qsizetype start = 0;
    QChar sep;
    // With <= an empty message, or the empty piece after a final separator, still gets its round;
    // the break on `end` is what stops the loop.
    while (start <= message.size()) {
        qsizetype end = start;
        while (end < message.size() && message[end] != u'\n' && message[end] != u'\r')
            ++end;
        const QString piece = message.mid(start, end - start);
        // A context may run over several lines, so dropping goes on across each "\n" and ends only
        // at a "\r", where the caller's own text resumes.
        if (sep == u'\r')
            inContext = false;
        bool keep = !inContext;
        if (keep && std::any_of(context.begin(), context.end(), [&](const QString& l) { return piece.startsWith(l); }))
            inContext = true, keep = false;
        else if (keep && caret && piece.trimmed() == QLatin1String("^"))
            keep = false;
        caret = keep && piece.startsWith(QLatin1String("LINE "));
        if (caret)
            keep = false;
        if (keep) {
            QString text = piece;
            for (const QString& label : sentences)
                if (piece.startsWith(label)) {
                    text = piece.mid(label.size()).trimmed();
                    if (!text.isEmpty())
                        text[0] = text[0].toUpper();
                    break;
                }
            // A dropped piece takes its leading separator with it. When the first piece is
            // dropped, `out` begins with a separator, which the final trimmed() removes.
            if (!sep.isNull())
                out += sep;
            out += text;
        }
        if (end >= message.size())
            break;
        sep = message[end];
        start = end + 1;
    }
    return out.trimmed();
}

// The severity must be the non-localized one, since it is compared with English words. ERROR with
// 57014 (statement cancelled) gives false: the session lives on.
bool SessionEnded(const QString& severity, const QString& sqlState)
{
    return severity == QLatin1String("FATAL") || severity == QLatin1String("PANIC")
           || sqlState.startsWith(QLatin1String("08")) || sqlState == QLatin1String("57P01")
           || sqlState == QLatin1String("57P02") || sqlState == QLatin1String("57P03");
}

PgError::PgError(const QString& message, const QString& sqlState, bool connectionLost, const QString& table,
                 const QString& constraint)
    : std::runtime_error(message.toStdString()), m_message(message), m_sqlState(sqlState), m_table(table),
      m_constraint(constraint), m_connectionLost(connectionLost)
{
}

QString ConnectionParams::describe() const
{
    return QStringLiteral("%1@%2:%3/%4").arg(user, host).arg(port).arg(database);
}

QString ConnectionParams::networkHost() const
{
    // A leading slash is how libpq tells a socket folder from a host name.
    return host.startsWith(u'/') || host.isEmpty() ? QStringLiteral("localhost") : host;
}

Result::Result(pg_result* r) : m_res(r) {}
// The source is left null, so its destructor frees nothing and the pg_result keeps a single owner.
Result::Result(Result&& o) noexcept : m_res(o.m_res) { o.m_res = nullptr; }
Result& Result::operator=(Result&& o) noexcept
{
    // Without this test a self-move would clear the result and then keep the dangling pointer.
    if (this != &o) {
        if (m_res)
            PQclear(m_res);
        m_res = o.m_res;
        o.m_res = nullptr;
    }
    return *this;
}
Result::~Result()
{
    if (m_res)
        PQclear(m_res);
}
// A default-constructed or moved-from Result counts as empty: no rows, no columns.
int Result::rows() const { return m_res ? PQntuples(m_res) : 0; }
int Result::columns() const { return m_res ? PQnfields(m_res) : 0; }
bool Result::isNull(int row, int col) const { return PQgetisnull(m_res, row, col); }
// The pointer belongs to the pg_result and dies with this Result; copy the bytes to keep them
// longer.
const char* Result::rawValue(int row, int col) const { return PQgetvalue(m_res, row, col); }
int Result::rawLength(int row, int col) const { return PQgetlength(m_res, row, col); }
// SQL NULL comes out as an empty string, just like ''; isNull() tells them apart.
QString Result::text(int row, int col) const
{
    return QString::fromUtf8(PQgetvalue(m_res, row, col), PQgetlength(m_res, row, col));
}
QString Result::columnName(int col) const { return QString::fromUtf8(PQfname(m_res, col)); }
// PQfnumber folds an unquoted name to lower case: "Total" finds column total, and a mixed-case
// column needs its double quotes inside `name`.
int Result::columnIndex(const char* name) const { return m_res ? PQfnumber(m_res, name) : -1; }
unsigned int Result::columnType(int col) const { return PQftype(m_res, col); }
int Result::columnModifier(int col) const { return PQfmod(m_res, col); }
QString Result::commandTuples() const { return m_res ? QString::fromLatin1(PQcmdTuples(m_res)) : QString(); }

Connection::~Connection() { close(); }

void Connection::open(const ConnectionParams& p)
{
    close();
    // These byte arrays own the text that `vals` points to, so they must outlive the
    // PQconnectdbParams call.
    const QByteArray host = p.host.toUtf8(), port = QByteArray::number(p.port), db = p.database.toUtf8(),
                     user = p.user.toUtf8(), pass = p.password.toUtf8(), app = p.applicationName.toUtf8(),
                     timeout = QByteArray::number(p.connectTimeoutSeconds),
                     idle = QByteArray::number(p.keepalivesIdleSeconds),
                     interval = QByteArray::number(p.keepalivesIntervalSeconds),
                     count = QByteArray::number(p.keepalivesCount);
    std::vector<const char*> keys{"host", "port", "dbname", "user", "application_name", "connect_timeout",
                                  "client_encoding", "keepalives", "keepalives_idle", "keepalives_interval",
                                  "keepalives_count"};
    std::vector<const char*> vals{host.constData(), port.constData(), db.constData(), user.constData(),
                                  app.constData(), timeout.constData(), "UTF8", "1", idle.constData(),
                                  interval.constData(), count.constData()};
    if (p.host.contains(u',')) {
        // A server and its standbys: only the one in charge (not in recovery) takes the program's writes.
        keys.push_back("target_session_attrs");
        vals.push_back("read-write");
    }
    // With no password key libpq falls back on its own sources, such as PGPASSWORD or the password
    // file.
    if (!p.password.isEmpty()) {
        keys.push_back("password");
        vals.push_back(pass.constData());
    }
    // libpq finds the end of both arrays by the null key, so nothing may be pushed after it.
    keys.push_back(nullptr);
    vals.push_back(nullptr);
    // The final 0 keeps dbname a plain name: one containing "=" is not expanded as a connection
    // string.
    m_conn = PQconnectdbParams(keys.data(), vals.data(), 0);
    if (!m_conn || PQstatus(m_conn) != CONNECTION_OK) {
        // The text lives in the connection, so it is copied before close(). A failed attempt still
        // returns a pg_conn that has to be finished.
        const QString msg = m_conn ? QString::fromUtf8(PQerrorMessage(m_conn)).trimmed()
                                   : QStringLiteral("out of memory");
        close();
        throw PgError(msg, {}, true);
    }
    m_params = p;
    // Server notices ("already exists, skipping") are not for the user's terminal.
    PQsetNoticeProcessor(m_conn, [](void*, const char*) {}, nullptr);
    // Statements of the program read dates in one form, whatever the server's defaults are.
    exec(QByteArrayLiteral("SET DateStyle = 'ISO, DMY'"));
}

void Connection::close()
{
    if (m_conn) {
        PQfinish(m_conn);
        m_conn = nullptr;
    }
}

bool Connection::isOpen() const { return m_conn && PQstatus(m_conn) == CONNECTION_OK; }

// Takes ownership of `r` in every case. A null `r` is treated as a fatal error whose text comes
// from the connection.
Result Connection::check(pg_result* r)
{
    const ExecStatusType st = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
    if (st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK || st == PGRES_EMPTY_QUERY || st == PGRES_COPY_IN
        || st == PGRES_COPY_OUT)
        return Result(r);
    QString msg, state, table, constraint, severity;
    if (r) {
        // The error fields point into `r`, hence the copies before PQclear. A field the server did
        // not send is null and becomes an empty string.
        msg = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
        state = QString::fromLatin1(PQresultErrorField(r, PG_DIAG_SQLSTATE));
        table = QString::fromUtf8(PQresultErrorField(r, PG_DIAG_TABLE_NAME));
        constraint = QString::fromUtf8(PQresultErrorField(r, PG_DIAG_CONSTRAINT_NAME));
        severity = QString::fromLatin1(PQresultErrorField(r, PG_DIAG_SEVERITY_NONLOCALIZED));
        PQclear(r);
    }
    // libpq marks the connection bad only once it has read the end of the stream, which may come after the
    // server's farewell: the farewell itself says the session is over.
    const bool lost = PQstatus(m_conn) != CONNECTION_OK || SessionEnded(severity, state);
    // When the server ends the session the result only says the connection closed; the connection's own
    // message keeps the cause (e.g. "terminating connection due to administrator command").
    if (msg.isEmpty() || lost) {
        const QString conn = QString::fromUtf8(PQerrorMessage(m_conn)).trimmed();
        // The connection's message goes first, and is left out when the result already contains
        // it.
        if (!conn.isEmpty() && !msg.contains(conn))
            msg = msg.isEmpty() ? conn : conn + u'\n' + msg;
    }
    throw PgError(msg, state, lost, table, constraint);
}

Result Connection::exec(const QString& sql) { return exec(sql.toUtf8()); }

// With several statements in one PQexec, the Result is that of the last one executed. Values
// travel as text and come back as text, hence no lengths or formats.
Result Connection::execRaw(const QByteArray& sql, int count, const unsigned int* types, const char* const* values)
{
    if (!m_conn)
        throw PgError(QStringLiteral("no connection to the database server"), {}, true);
    return check(count == 0 ? PQexec(m_conn, sql.constData())
                            : PQexecParams(m_conn, sql.constData(), count, types, values, nullptr, nullptr, 0));
}

Result Connection::exec(const QByteArray& sql)
{
    if (!m_conn)
        throw PgError(QStringLiteral("no connection to the database server"), {}, true);
    return check(PQexec(m_conn, sql.constData()));
}

Result Connection::execParams(const QString& sql, const std::vector<Param>& params)
{
    return execParams(sql.toUtf8(), params);
}

// Goes around execRaw when there are no parameters, because a count of 0 there means the simple
// protocol, which would accept several statements.
Result Connection::execParams(const QByteArray& sql, const std::vector<Param>& params)
{
    if (!m_conn)
        throw PgError(QStringLiteral("no connection to the database server"), {}, true);
    std::vector<const char*> values(params.size());
    // Only pointers are stored, so `params` must live until the call returns. An empty byte array
    // gives a pointer to "", so it arrives as '' and not as NULL.
    for (size_t i = 0; i < params.size(); ++i)
        values[i] = params[i] ? params[i]->constData() : nullptr;
    if (params.empty()) // keep the extended protocol: one statement, as the name promises
        return check(PQexecParams(m_conn, sql.constData(), 0, nullptr, nullptr, nullptr, nullptr, 0));
    return execRaw(sql, int(params.size()), nullptr, values.data());
}

// Anything but idle counts: a command in progress, an open or failed block, and the unknown state
// of a broken connection.
bool Connection::inTransaction() const
{
    return m_conn && PQtransactionStatus(m_conn) != PQTRANS_IDLE;
}

bool Connection::closedByServer()
{
    if (!m_conn)
        return false;
    if (PQstatus(m_conn) != CONNECTION_OK)
        return true;
    // Inside a transaction the socket is not read, so false there does not prove that the server
    // is still present.
    if (PQtransactionStatus(m_conn) != PQTRANS_IDLE)
        return false;
    // Reads whatever is waiting on the socket without blocking: a server ending the session sends its farewell
    // and then closes the stream, which the second read meets; an open and quiet connection reads nothing.
    for (int leitura = 0; leitura < 2; ++leitura)
        if (PQconsumeInput(m_conn) == 0 || PQstatus(m_conn) != CONNECTION_OK)
            return true;
    return false;
}

// libpq's number form: 15.4 gives 150004; 0 when not connected.
int Connection::serverVersion() const { return m_conn ? PQserverVersion(m_conn) : 0; }

// Doubles inner quotes: a"b becomes "a""b". Going byte by byte is sound in UTF-8, where the
// quote's byte never occurs inside a longer character.
QByteArray Connection::quoteIdentifier(const QString& name)
{
    QByteArray out = "\"";
    for (char c : name.toUtf8()) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
    return out;
}

} // namespace tavoren::pg
