#pragma once
// Brings a database to the program's release, the one road for the embedded database at start, the upgrade
// command on a shared server and the tests' template: db/migrations/NNNN_*.sql in order, each once and in its own
// transaction (recorded in table schema_migrations); then db/functions/*.sql, in one transaction, when they changed
// or a migration ran; then, for a database that had no schema yet, db/installation/*.sql; then each db/seed/*.sql
// the database has not run in its present text (recorded by name and digest in schema_seed_files: the menu and the
// defaults reach an upgraded database too); then the report role's rights; and last conf.confrelease moved to the
// program's release. All of it under one advisory lock, so two runs never overlap, and as the role that owns the
// database. The scripts are compiled into the program.

#include "PgConnection.h"
#include "ReleasePrograma.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

namespace tavoren {

// The advisory lock every run holds on its database for the whole run; a starting program waits on its shared form.
inline constexpr qint64 kMigrationLock = 0x7461766f72656e; // "tavoren"

struct MigrationOptions {
    QString scriptRoot = QStringLiteral(":/db"); // folder holding migrations/, functions/, installation/ and seed/
    // Values a new installation's files read as current_setting('tavoren.<key>'), e.g. the support login's
    // password. They are bound as parameters, never written into SQL text, and set for a new database only.
    QMap<QString, QString> seedSettings;
    // The release conf.confrelease is moved to once everything else is in; a database of a later one is refused.
    int release = ReleasePrograma();
    // One line per step, as the upgrade command prints it: a wait for another run, each script applied, the
    // report role's rights, the release.
    std::function<void(const QString& line)> progress;
};

struct MigrationReport {
    QStringList applied;   // migrations applied by this run, by file name
    int functionFiles = 0; // function files applied (0: unchanged since the last run and no migration ran)
    bool seeded = false;   // a new installation was set up
    QStringList seedFiles; // seed files run by this run, by file name
    bool waited = false;   // another run held the lock first
    int releaseBefore = 0; // conf.confrelease as found (0: none yet)
    int release = 0;       // conf.confrelease as left
};

// A script that failed: nothing of it was kept (its transaction rolled back); what committed before it stays.
// message() is "<file>: <server's text>".
class MigrationError : public pg::PgError {
public:
    MigrationError(const QString& folder, const QString& script, const pg::PgError& cause);
    QString folder() const { return m_folder; } // "migrations", "functions", "installation" or "seed"
    QString script() const { return m_script; }
    QString reason() const { return m_reason; } // the server's text
private:
    QString m_folder, m_script, m_reason;
};

// The database is of a later release than the program: nothing was applied. message() is the start-up's text.
class NewerDatabaseError : public pg::PgError {
public:
    NewerDatabaseError(int databaseRelease, int programRelease);
    int databaseRelease() const { return m_database; }

private:
    int m_database;
};

// Throws MigrationError naming the script that failed, NewerDatabaseError, or pg::PgError (the connection, the
// owner, a missing report role).
MigrationReport migrateDatabase(pg::Connection& db, const MigrationOptions& options = {});

// Names of the migrations recorded in the database.
QStringList appliedMigrations(pg::Connection& db);
// The migration that committed last ("" when none).
QString lastAppliedMigration(pg::Connection& db);
// conf.confrelease (the highest when several companies have a row); 0 without the table or a row.
int databaseRelease(pg::Connection& db);

// Gives the report role read access to everything the program's role owns, now and later, but the secret columns;
// the connection is the owner's. Part of every migration run.
void grantReportAccess(pg::Connection& owner);

// A program starting while a migration run holds the database (the upgrade command on a shared server): waits
// until the run ends, so what it reads next is the release the run left. `waiting` is told once when it has to
// wait; the wait polls, handing the caller's events on meanwhile. True when it waited.
bool waitForMigrations(pg::Connection& db, const std::function<void(const QString& line)>& waiting = {});

} // namespace tavoren
