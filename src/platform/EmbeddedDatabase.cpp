#include "EmbeddedDatabase.h"

#include <QMap>
#include <QStandardPaths>

#include <libpq-fe.h>

#include <cstring>

namespace tavoren {

namespace {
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
    super.exec(verb + " role " + pg::Connection::quoteIdentifier(role) + " login password "
               + scramLiteral(super, role, password));
}
} // namespace

void ensureRoles(pg::Connection& super, const InstallSecrets& secrets)
{
    ensureRole(super, QLatin1String(kAppRole), secrets.appPassword);
    ensureRole(super, QLatin1String(kReportRole), secrets.reportPassword);
}

// Columns holding secrets: those the program must read back in clear (it logs in to outside services with them)
// and the users' password hashes. The read-only report role sees every other column of these tables, never these.
const std::pair<const char*, const char*> kColunasSecretas[] = {
    {"conf", "conf_regua_email_senha"},
    {"usu", "ususenha"},
};

void grantReportAccess(pg::Connection& owner)
{
    const QByteArray rep = pg::Connection::quoteIdentifier(QLatin1String(kReportRole));
    owner.exec("grant usage on schema public to " + rep + ";"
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

void ensureDatabase(pg::Connection& super, const QString& database)
{
    if (super.execParams(QByteArrayLiteral("select 1 from pg_database where datname = $1"), {database.toUtf8()}).rows())
        return;
    super.exec("create database " + pg::Connection::quoteIdentifier(database) + " owner "
               + pg::Connection::quoteIdentifier(QLatin1String(kAppRole)) + " encoding 'UTF8' template template0");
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
    const MigrationReport r = migrateDatabase(owner, opt);
    grantReportAccess(owner);
    if (report)
        *report = r;
    return params;
}

} // namespace tavoren
