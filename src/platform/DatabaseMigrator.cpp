#include "DatabaseMigrator.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace tavoren {

namespace {
QStringList scripts(const QString& folder)
{
    QDir dir(folder);
    QStringList names = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    return names;
}

QByteArray readScript(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw pg::PgError(QStringLiteral("cannot read %1").arg(path));
    return f.readAll();
}

void runScript(pg::Connection& db, const QString& path, const QByteArray& sql)
{
    try {
        db.exec(sql);
    } catch (const pg::PgError& e) {
        throw pg::PgError(QStringLiteral("%1: %2").arg(QFileInfo(path).fileName(), e.message()), e.sqlState(),
                          e.connectionLost());
    }
}

// Runs `work` in one transaction: all of it lands or none.
template <typename F>
void inTransaction(pg::Connection& db, F&& work)
{
    db.exec(QByteArrayLiteral("begin"));
    try {
        work();
        db.exec(QByteArrayLiteral("commit"));
    } catch (...) {
        try {
            db.exec(QByteArrayLiteral("rollback"));
        } catch (...) {
        }
        throw;
    }
}

// Every workstation of a shared server may start an upgrade at once: one waits for the other.
constexpr qint64 kMigrationLock = 0x7461766f72656e; // "tavoren"
} // namespace

QStringList appliedMigrations(pg::Connection& db)
{
    QStringList out;
    pg::Result r = db.exec(QByteArrayLiteral(
        "select name from schema_migrations order by name"));
    for (int i = 0; i < r.rows(); ++i)
        out << r.text(i, 0);
    return out;
}

MigrationReport migrateDatabase(pg::Connection& db, const MigrationOptions& options)
{
    static const QRegularExpression kName(QStringLiteral("^\\d{4}_[A-Za-z0-9_]+\\.sql$"));
    MigrationReport report;
    db.execParams(QByteArrayLiteral("select pg_advisory_lock($1)"), {QByteArray::number(kMigrationLock)});
    struct Unlock {
        pg::Connection& db;
        ~Unlock()
        {
            try {
                db.execParams(QByteArrayLiteral("select pg_advisory_unlock($1)"), {QByteArray::number(kMigrationLock)});
            } catch (...) {
            }
        }
    } unlock{db};

    db.exec(QByteArrayLiteral("create table if not exists schema_migrations ("
                              " name text primary key,"
                              " applied_at timestamptz not null default now())"));
    db.exec(QByteArrayLiteral("create table if not exists schema_seed ("
                              " applied_at timestamptz not null default now())"));
    const QStringList done = appliedMigrations(db);
    const bool fresh = db.exec(QByteArrayLiteral("select 1 from schema_seed")).rows() == 0;

    const QString migDir = options.scriptRoot + QStringLiteral("/migrations");
    for (const QString& name : scripts(migDir)) {
        if (!kName.match(name).hasMatch())
            throw pg::PgError(QStringLiteral("%1: a migration is named NNNN_what.sql").arg(name));
        if (done.contains(name))
            continue;
        const QString path = migDir + u'/' + name;
        const QByteArray sql = readScript(path);
        if (options.progress)
            options.progress(name);
        inTransaction(db, [&] {
            runScript(db, path, sql);
            db.execParams(QByteArrayLiteral("insert into schema_migrations(name) values ($1)"), {name.toUtf8()});
        });
        report.applied << name;
    }

    const QString fnDir = options.scriptRoot + QStringLiteral("/functions");
    const QStringList fnFiles = scripts(fnDir);
    if (!fnFiles.isEmpty()) {
        inTransaction(db, [&] {
            for (const QString& name : fnFiles) {
                if (options.progress)
                    options.progress(name);
                runScript(db, fnDir + u'/' + name, readScript(fnDir + u'/' + name));
            }
        });
        report.functionFiles = int(fnFiles.size());
    }

    if (fresh) {
        const QString seedDir = options.scriptRoot + QStringLiteral("/seed");
        inTransaction(db, [&] {
            for (auto it = options.seedSettings.cbegin(); it != options.seedSettings.cend(); ++it)
                db.execParams(QByteArrayLiteral("select set_config($1, $2, true)"),
                              {QStringLiteral("tavoren.%1").arg(it.key()).toUtf8(), it.value().toUtf8()});
            for (const QString& name : scripts(seedDir)) {
                if (options.progress)
                    options.progress(name);
                runScript(db, seedDir + u'/' + name, readScript(seedDir + u'/' + name));
            }
            db.exec(QByteArrayLiteral("insert into schema_seed default values"));
        });
        report.seeded = true;
    }
    return report;
}

} // namespace tavoren
