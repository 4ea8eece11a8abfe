/*
 * Brings a private PostgreSQL cluster to the point where the program can log in. ensure takes the
 * start lock, reads the secrets, starts the cluster, uses a superuser connection for roles and
 * database, then reconnects as the program's role to migrate. The order matters: the database
 * names the roles as owner and grantee, so they must exist first, and the migration needs both.
 * Failures surface as exceptions, except a database newer than the program, which is reported and
 * accepted.
 */
#include "EmbeddedDatabase.h"

#include <QStandardPaths>

#include <libpq-fe.h>

#include <cstring>

namespace tavoren {

namespace {
// Hashes the password on the client and returns the hash as a quoted SQL literal, ready to paste
// into a statement. libpq allocates both buffers, so each is released with PQfreemem once its
// content has been used or copied.
QByteArray scramLiteral(pg::Connection& c, const QString& role, const QString& password)
{
    char* enc = PQencryptPasswordConn(c.raw(), password.toUtf8().constData(), role.toUtf8().constData(),
                                      "scram-sha-256");
    if (!enc)
        throw pg::PgError(QString::fromUtf8(PQerrorMessage(c.raw())).trimmed());
    char* lit = PQescapeLiteral(c.raw(), enc, std::strlen(enc));
    PQfreemem(enc);
    if (!lit)
        throw pg::PgError(QString::fromUtf8(PQerrorMessage(c.raw())).trimmed());
    QByteArray out(lit);
    PQfreemem(lit);
    return out;
}

void ensureRole(pg::Connection& super, const QString& role, const QString& password)
{
    const bool exists =
        super.execParams(QByteArrayLiteral("select 1 from pg_roles where rolname = $1"), {role.toUtf8()}).rows() > 0;
    const QByteArray verb = exists ? "alter" : "create";
    // Role statements take no bound parameters, so the name and hash are written into the text,
    // each with its own quoting. An existing role gets its password set again, which keeps the
    // server in step with the settings.
    super.exec(verb + " role " + pg::Connection::quoteIdentifier(role) + " login password "
               + scramLiteral(super, role, password));
}
} // namespace

void ensureRoles(pg::Connection& super, const InstallSecrets& secrets)
{
    ensureRole(super, QLatin1String(kAppRole), secrets.appPassword);
    ensureRole(super, QLatin1String(kReportRole), secrets.reportPassword);
}

void ensureDatabase(pg::Connection& super, const QString& database)
{
    // An existing database is left as it is: the owner, encoding and grants below apply only when
    // it is created.
    if (super.execParams(QByteArrayLiteral("select 1 from pg_database where datname = $1"), {database.toUtf8()}).rows())
        return;
    // template0 accepts an encoding other than the one the cluster's default template has.
    super.exec("create database " + pg::Connection::quoteIdentifier(database) + " owner "
               + pg::Connection::quoteIdentifier(QLatin1String(kAppRole)) + " encoding 'UTF8' template template0");
    // PostgreSQL lets every role connect to a new database by default; this withdraws that before
    // the report role alone is granted it back. The owner keeps its own rights.
    super.exec("revoke all on database " + pg::Connection::quoteIdentifier(database) + " from public");
    super.exec("grant connect on database " + pg::Connection::quoteIdentifier(database) + " to "
               + pg::Connection::quoteIdentifier(QLatin1String(kReportRole)));
}

QString EmbeddedDatabase::defaultRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Tavoren/pgsql");
}

pg::ConnectionParams EmbeddedDatabase::ensure(const QString& root, const InstallSecrets& secrets,
                                              MigrationReport* report,
                                              const std::function<void(const QString&)>& progress)
{
    return ensure(root, [&secrets] { return secrets; }, report, progress);
}

pg::ConnectionParams EmbeddedDatabase::ensure(const QString& root, const std::function<InstallSecrets()>& loadSecrets,
                                              MigrationReport* report,
                                              const std::function<void(const QString&)>& progress)
{
    // Held until the function returns, so the migration also runs inside the turn.
    const ClusterStartLock turn(root, progress);
    const InstallSecrets secrets = loadSecrets();
    PgCluster cluster({root});
    cluster.ensureRunning();
    {
        pg::Connection super;
        super.open(cluster.connectionParams(QStringLiteral("postgres")));
        ensureRoles(super, secrets);
        ensureDatabase(super, QLatin1String(kDatabase));
    }
    pg::ConnectionParams params = cluster.connectionParams(QLatin1String(kDatabase), QLatin1String(kAppRole));
    params.password = secrets.appPassword;
    pg::Connection owner;
    owner.open(params);
    MigrationOptions opt;
    opt.seedSettings.insert(QStringLiteral("senha_suporte"), secrets.supportPassword);
    opt.progress = progress;
    MigrationReport r;
    try {
        r = migrateDatabase(owner, opt);
    } catch (const NewerDatabaseError& e) {
        // The program was put back to an older release: nothing is changed, and the start's release check says so.
        if (progress)
            progress(e.message());
        // Equal values make the report show no change of release.
        r.releaseBefore = r.release = e.databaseRelease();
    }
    if (report)
        *report = r;
    return params;
}

} // namespace tavoren
