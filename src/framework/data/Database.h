#pragma once
// The program's one database connection `dbkuo` and the errors of the dataset layer.
//
// Every query, dataset and routine of the program runs on `dbkuo()` unless it is given another TDatabase. The
// connection data module connects it at start-up; tests point it at their own database with Open(params).
// Statements are sent with PQexecParams: values never enter the SQL text (see ComandoSQL.h for the markers).

#include "PgConnection.h"

#include <QString>
#include <QVariant>

#include <exception>
#include <functional>
#include <initializer_list>
#include <stdexcept>

namespace tavoren {

class TDataSet;

// A misuse of a dataset or field found by the layer itself ("Field 'x' not found", "Dataset not in edit or insert
// mode", "Field 'x' must have a value", "'abc' is not a valid integer value", "Update failed"). Errors of the
// server arrive as pg::PgError.
class EDatabaseError : public std::runtime_error {
public:
    explicit EDatabaseError(const QString& message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

// The silent exception: handlers (BeforePost, BeforeDelete ...) call Abort() to stop the operation without a
// message; the application's error handler ignores it.
class EAbort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};
[[noreturn]] void Abort();

class TDatabase {
public:
    TDatabase() = default;
    TDatabase(const TDatabase&) = delete;
    TDatabase& operator=(const TDatabase&) = delete;

    QString DatabaseName = QStringLiteral("dbkuo");
    QString AliasName = QStringLiteral("Tavoren"); // the data source the connection came from ("Tavoren_Ext")

    // The seconds after which the server ends this connection's session when a transaction stays idle in it (a
    // frozen workstation holding locks); 0 no limit; below 0 the user's setting (EsperaBloqueio.h). Read by Open.
    int LimiteTransacaoOciosa = -1;
    // Connects (closing a previous connection first). Throws pg::PgError when the server cannot be reached.
    void Open(const pg::ConnectionParams& params);
    void Close();
    bool Connected() const { return m_conn.isOpen(); }
    const pg::ConnectionParams& Params() const { return m_conn.params(); }

    // Transactions, read committed. StartTransaction inside a transaction throws EDatabaseError; Commit of a
    // transaction that a failed statement aborted rolls it back and throws (it never reports success);
    // Commit and Rollback without a transaction do nothing.
    void StartTransaction();
    void Commit();
    void Rollback();
    bool InTransaction() const; // a lost connection has none

    // Applies the cached updates of several datasets as one save: StartTransaction, ApplyUpdates of each in
    // order, Commit, then CommitUpdates of each. On failure: Rollback, every dataset keeps its pending records,
    // the error passes on. Throws EDatabaseError inside a running transaction (like StartTransaction).
    void ApplyUpdates(std::initializer_list<TDataSet*> dataSets);

    // The libpq connection, for the layer and the routines.
    pg::Connection& Connection() { return m_conn; }

    // Runs an already translated statement ($1..$n) with the values bound as typed parameters (ComandoSQL.h).
    // Throws pg::PgError.
    pg::Result ExecTranslated(const QByteArray& sql, const QVariant* values, int count);

private:
    pg::Connection m_conn;
};

// The program-wide connection.
TDatabase& dbkuo();

// The read-only reporting role (`consulta`), for text a user types: `AbrirBancoConsulta` opens `Banco` on dbkuo's
// server and database as that role, with the password start-up hands over (the installation's settings); without
// one it throws EDatabaseError.
void DefinirSenhaConsulta(std::function<QString()> Senha);
void AbrirBancoConsulta(TDatabase& Banco);

} // namespace tavoren
