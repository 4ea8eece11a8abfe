#include "DatabaseMigrator.h"

#include "InstallSettings.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <utility>
#include <vector>

namespace tavoren {

MigrationError::MigrationError(const QString& folder, const QString& script, const pg::PgError& cause)
    : pg::PgError(QStringLiteral("%1: %2").arg(script, cause.message()), cause.sqlState(), cause.connectionLost(),
                  cause.table(), cause.constraint()),
      m_folder(folder), m_script(script), m_reason(cause.message())
{
}

NewerDatabaseError::NewerDatabaseError(int databaseRelease, int programRelease)
    : pg::PgError(MensagemBancoSuperior(databaseRelease, programRelease)), m_database(databaseRelease)
{
}

namespace {

const QByteArray kLockKey = QByteArray::number(kMigrationLock);

struct Script {
    QString name;
    QByteArray sql;
};

std::vector<Script> scripts(const QString& folder)
{
    std::vector<Script> out;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            throw pg::PgError(QStringLiteral("cannot read %1").arg(f.fileName()));
        out.push_back({name, f.readAll()});
    }
    return out;
}

void runScript(pg::Connection& db, const QString& folder, const Script& script)
{
    try {
        db.exec(script.sql);
    } catch (const pg::PgError& e) {
        throw MigrationError(folder, script.name, e);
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

// The function files as they are now: applied again only when this changed (or a migration ran, which may have
// dropped what they define). A seed file's is its own, so it runs again where it changed.
QString digest(const std::vector<Script>& files)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const Script& s : files) {
        h.addData(s.name.toUtf8());
        h.addData(QByteArrayView("\0", 1));
        h.addData(s.sql);
        h.addData(QByteArrayView("\0", 1));
    }
    return QString::fromLatin1(h.result().toHex());
}

// The seed files this database has, by name, with the digest of the text each ran in.
QMap<QString, QString> seedFilesRun(pg::Connection& db)
{
    QMap<QString, QString> out;
    const pg::Result r = db.exec(QByteArrayLiteral("select name, digest from schema_seed_files"));
    for (int i = 0; i < r.rows(); ++i)
        out.insert(r.text(i, 0), r.text(i, 1));
    return out;
}

void recordSeedFile(pg::Connection& db, const Script& s)
{
    db.execParams(QByteArrayLiteral("insert into schema_seed_files(name, digest) values ($1, $2) "
                                    "on conflict (name) do update set digest = excluded.digest, applied_at = now()"),
                  {s.name.toUtf8(), digest({s}).toUtf8()});
}

// What the scripts create must belong to the database's owner, whoever runs them, or the program could not
// alter it later: a superuser or a member of the owner's role works as the owner; anyone else is refused.
bool actAsOwner(pg::Connection& db, const std::function<void(const QString&)>& progress)
{
    const pg::Result r = db.exec(QByteArrayLiteral(
        "select pg_get_userbyid(d.datdba), current_user, pg_has_role(current_user, d.datdba, 'MEMBER'), d.datname "
        "from pg_database d where d.datname = current_database()"));
    const QString owner = r.text(0, 0);
    if (owner == r.text(0, 1))
        return false;
    if (r.text(0, 2) != u't')
        throw pg::PgError(QStringLiteral("O papel %1 não é o dono do banco de dados %2 (o dono é %3): a atualização "
                                         "roda como o dono, que é quem o programa usa.")
                              .arg(r.text(0, 1), r.text(0, 3), owner));
    db.exec("set role " + pg::Connection::quoteIdentifier(owner));
    if (progress)
        progress(QStringLiteral("como o dono do banco de dados, %1").arg(owner));
    return true;
}

// Columns holding secrets: those the program must read back in clear (it logs in to outside services with them)
// and the users' password hashes. The read-only report role sees every other column of these tables, never these.
const std::pair<const char*, const char*> kColunasSecretas[] = {
    {"conf", "conf_regua_email_senha"},
    {"usu", "ususenha"},
    {"boleto", "bolclientsecret"},
    {"boleto", "bol_email_senha"},
};

} // namespace

QStringList appliedMigrations(pg::Connection& db)
{
    QStringList out;
    pg::Result r = db.exec(QByteArrayLiteral("select name from schema_migrations order by name"));
    for (int i = 0; i < r.rows(); ++i)
        out << r.text(i, 0);
    return out;
}

int databaseRelease(pg::Connection& db)
{
    if (db.exec(QByteArrayLiteral("select to_regclass('public.conf') is null")).text(0, 0) == u't')
        return 0;
    return db.exec(QByteArrayLiteral("select coalesce(max(confrelease), 0) from conf")).text(0, 0).toInt();
}

QString lastAppliedMigration(pg::Connection& db)
{
    if (db.exec(QByteArrayLiteral("select to_regclass('public.schema_migrations') is null")).text(0, 0) == u't')
        return {};
    const pg::Result r = db.exec(
        QByteArrayLiteral("select name from schema_migrations order by applied_at desc, name desc limit 1"));
    return r.rows() ? r.text(0, 0) : QString();
}

void grantReportAccess(pg::Connection& owner)
{
    const QString papel = QLatin1String(kReportRole);
    if (owner.execParams(QByteArrayLiteral("select 1 from pg_roles where rolname = $1"), {papel.toUtf8()}).rows() == 0)
        throw pg::PgError(QStringLiteral("O papel de consulta %1 não existe no servidor: crie-o (docs/deployment.md) "
                                         "e rode a atualização de novo.")
                              .arg(papel));
    const QByteArray rep = pg::Connection::quoteIdentifier(papel);
    const QByteArray banco =
        pg::Connection::quoteIdentifier(owner.exec(QByteArrayLiteral("select current_database()")).text(0, 0));
    owner.exec("grant connect on database " + banco + " to " + rep + ";"
               "grant usage on schema public to " + rep + ";"
               "grant select on all tables in schema public to " + rep + ";"
               "alter default privileges in schema public grant select on tables to " + rep + ";");
    QMap<QByteArray, QByteArrayList> secretas;
    for (const auto& [tabela, coluna] : kColunasSecretas)
        secretas[tabela] << coluna;
    for (auto it = secretas.cbegin(); it != secretas.cend(); ++it) {
        // A table-wide grant overrides column grants, so the table's grant is replaced by one per column.
        const pg::Result cols = owner.execParams(
            QByteArrayLiteral("select column_name from information_schema.columns where table_schema = 'public' "
                              "and table_name = $1 and not (column_name = any($2::text[])) order by ordinal_position"),
            {it.key(), "{" + it.value().join(',') + "}"});
        if (cols.rows() == 0)
            continue; // table not created yet
        QByteArrayList lista;
        for (int i = 0; i < cols.rows(); ++i)
            lista << pg::Connection::quoteIdentifier(cols.text(i, 0));
        const QByteArray tabela = "public." + pg::Connection::quoteIdentifier(QString::fromLatin1(it.key()));
        owner.exec("revoke select on " + tabela + " from " + rep + ";"
                   "grant select (" + lista.join(',') + ") on " + tabela + " to " + rep + ";");
    }
}

MigrationReport migrateDatabase(pg::Connection& db, const MigrationOptions& options)
{
    static const QRegularExpression kName(QStringLiteral("^\\d{4}_[A-Za-z0-9_]+\\.sql$"));
    const auto progress = [&options](const QString& line) {
        if (options.progress)
            options.progress(line);
    };
    MigrationReport report;
    if (db.execParams(QByteArrayLiteral("select pg_try_advisory_lock($1)"), {kLockKey}).text(0, 0) != u't') {
        report.waited = true;
        progress(QStringLiteral("Outra atualização deste banco de dados está em andamento: aguardando que termine..."));
        db.execParams(QByteArrayLiteral("select pg_advisory_lock($1)"), {kLockKey});
    }
    struct Unlock {
        pg::Connection& db;
        bool resetRole = false;
        ~Unlock()
        {
            try {
                if (resetRole)
                    db.exec(QByteArrayLiteral("reset role"));
                db.execParams(QByteArrayLiteral("select pg_advisory_unlock($1)"), {kLockKey});
            } catch (...) {
            }
        }
    } unlock{db};
    unlock.resetRole = actAsOwner(db, options.progress);

    report.releaseBefore = databaseRelease(db);
    if (report.releaseBefore > options.release)
        throw NewerDatabaseError(report.releaseBefore, options.release);

    db.exec(QByteArrayLiteral("create table if not exists schema_migrations ("
                              " name text primary key,"
                              " applied_at timestamptz not null default now());"
                              "create table if not exists schema_seed ("
                              " applied_at timestamptz not null default now());"
                              "create table if not exists schema_seed_files ("
                              " name text primary key,"
                              " digest text not null,"
                              " applied_at timestamptz not null default now());"
                              "create table if not exists schema_functions ("
                              " digest text not null,"
                              " applied_at timestamptz not null default now())"));
    const QStringList done = appliedMigrations(db);
    const bool fresh = db.exec(QByteArrayLiteral("select 1 from schema_seed")).rows() == 0;

    const QString migDir = options.scriptRoot + QStringLiteral("/migrations");
    const std::vector<Script> migrations = scripts(migDir);
    for (const Script& m : migrations)
        if (!kName.match(m.name).hasMatch())
            throw pg::PgError(QStringLiteral("%1: a migration is named NNNN_what.sql").arg(m.name));
    for (const Script& m : migrations) {
        if (done.contains(m.name))
            continue;
        progress(QStringLiteral("migração %1").arg(m.name));
        inTransaction(db, [&] {
            runScript(db, QStringLiteral("migrations"), m);
            db.execParams(QByteArrayLiteral("insert into schema_migrations(name) values ($1)"), {m.name.toUtf8()});
        });
        report.applied << m.name;
    }

    const std::vector<Script> functions = scripts(options.scriptRoot + QStringLiteral("/functions"));
    const QString functionsDigest = digest(functions);
    const pg::Result lastDigest = db.exec(QByteArrayLiteral("select digest from schema_functions"));
    if (!functions.empty()
        && (!report.applied.isEmpty() || lastDigest.rows() == 0 || lastDigest.text(0, 0) != functionsDigest)) {
        inTransaction(db, [&] {
            for (const Script& f : functions) {
                progress(QStringLiteral("funções %1").arg(f.name));
                runScript(db, QStringLiteral("functions"), f);
            }
            db.exec(QByteArrayLiteral("delete from schema_functions"));
            db.execParams(QByteArrayLiteral("insert into schema_functions(digest) values ($1)"),
                          {functionsDigest.toUtf8()});
        });
        report.functionFiles = int(functions.size());
    }

    // A new database: the installation's files and then the seed, all in one transaction, so a set-up that fails
    // leaves nothing and the next run sets it up again. An existing one: each seed file it has not run in its
    // present text, each in its own transaction; a database of before these records runs them all once, as they
    // are written to run on a database that already has their rows or the distributor's own.
    const std::vector<Script> seed = scripts(options.scriptRoot + QStringLiteral("/seed"));
    const auto runSeed = [&](const Script& s) {
        progress(QStringLiteral("dados iniciais %1").arg(s.name));
        runScript(db, QStringLiteral("seed"), s);
        recordSeedFile(db, s);
        report.seedFiles << s.name;
    };
    if (fresh) {
        const std::vector<Script> installation = scripts(options.scriptRoot + QStringLiteral("/installation"));
        inTransaction(db, [&] {
            for (auto it = options.seedSettings.cbegin(); it != options.seedSettings.cend(); ++it)
                db.execParams(QByteArrayLiteral("select set_config($1, $2, true)"),
                              {QStringLiteral("tavoren.%1").arg(it.key()).toUtf8(), it.value().toUtf8()});
            for (const Script& s : installation) {
                progress(QStringLiteral("dados iniciais %1").arg(s.name));
                runScript(db, QStringLiteral("installation"), s);
            }
            for (const Script& s : seed)
                runSeed(s);
            db.exec(QByteArrayLiteral("insert into schema_seed default values"));
        });
        report.seeded = true;
    } else {
        const QMap<QString, QString> run = seedFilesRun(db);
        for (const Script& s : seed)
            if (run.value(s.name) != digest({s}))
                inTransaction(db, [&] { runSeed(s); });
    }

    // Every run: a table a migration added is readable by the report role from the release that adds it, and a
    // column it added to a table with secrets too.
    progress(QStringLiteral("permissões do papel de consulta %1").arg(QLatin1String(kReportRole)));
    inTransaction(db, [&] { grantReportAccess(db); });

    // Last: a start reads the release only once everything above is in.
    if (db.exec(QByteArrayLiteral("select to_regclass('public.conf') is not null")).text(0, 0) == u't')
        inTransaction(db, [&] {
            db.execParams(QByteArrayLiteral("update conf set confrelease = $1::integer "
                                            "where confrelease is distinct from $1::integer"),
                          {QByteArray::number(options.release)});
        });
    report.release = databaseRelease(db);
    if (report.release != report.releaseBefore)
        progress(QStringLiteral("versão do banco de dados %1 -> %2").arg(report.releaseBefore).arg(report.release));
    return report;
}

bool waitForMigrations(pg::Connection& db, const std::function<void(const QString& line)>& waiting)
{
    bool waited = false;
    while (db.execParams(QByteArrayLiteral("select pg_try_advisory_lock_shared($1)"), {kLockKey}).text(0, 0) != u't') {
        if (!waited && waiting)
            waiting(QStringLiteral("O banco de dados está sendo atualizado para uma nova versão: aguardando o fim da "
                                   "atualização..."));
        waited = true;
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(200);
    }
    db.execParams(QByteArrayLiteral("select pg_advisory_unlock_shared($1)"), {kLockKey});
    return waited;
}

} // namespace tavoren
