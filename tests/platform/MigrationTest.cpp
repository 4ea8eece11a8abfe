#include "DatabaseMigrator.h"
#include "DatabaseTest.h"
#include "EmbeddedDatabase.h"
#include "InstallSettings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

using namespace tavoren;

namespace {
// A copy of the program's scripts on disk, so a test can add a migration the way a later release would.
QString copyScripts(const QTemporaryDir& dir)
{
    QDirIterator it(":/db", QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString dst = dir.path() + src.mid(1);
        QDir().mkpath(QFileInfo(dst).absolutePath());
        QFile::copy(src, dst);
    }
    for (const char* sub : {"migrations", "functions", "seed"})
        QDir().mkpath(dir.path() + "/db/" + sub);
    return dir.path() + "/db";
}

void addScript(const QString& root, const QString& name, const QByteArray& sql)
{
    QFile f(root + "/" + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(sql);
}

class Migration : public test::DatabaseTest {};
} // namespace

TEST_F(Migration, TemplateIsCurrentSoASecondRunAppliesNothing)
{
    const QStringList before = appliedMigrations(db());
    ASSERT_FALSE(before.isEmpty());
    EXPECT_TRUE(before.contains("0001_frame.sql"));
    const MigrationReport r = migrateDatabase(db());
    EXPECT_TRUE(r.applied.isEmpty());
    EXPECT_FALSE(r.seeded); // the seed belongs to a new installation only
    EXPECT_EQ(appliedMigrations(db()), before);
    EXPECT_EQ(db().exec("select count(*) from usu").text(0, 0), "1");
}

TEST_F(Migration, ALaterMigrationUpgradesInPlaceAndFunctionsAreReapplied)
{
    QTemporaryDir dir;
    const QString root = copyScripts(dir);
    db().exec("insert into par (parcod, pardes) values (77, 'KEEP ME')");
    addScript(root, "migrations/9001_later.sql", "alter table par add column parnovo integer default 5;");
    addScript(root, "functions/f_teste.sql",
              "create or replace function f_teste() returns integer language sql as 'select 41';");
    MigrationOptions opt;
    opt.scriptRoot = root;
    QStringList steps;
    opt.progress = [&](const QString& s) { steps << s; };
    MigrationReport r = migrateDatabase(db(), opt);
    EXPECT_EQ(r.applied, QStringList{"9001_later.sql"});
    EXPECT_EQ(r.functionFiles, QDir(root + "/functions").entryList({"*.sql"}, QDir::Files).size()); // ours too
    EXPECT_TRUE(steps.contains("9001_later.sql"));
    EXPECT_EQ(db().exec("select pardes || parnovo from par where parcod = 77").text(0, 0), "KEEP ME5");

    // functions are re-applied on every upgrade, migrations only once
    addScript(root, "functions/f_teste.sql",
              "create or replace function f_teste() returns integer language sql as 'select 42';");
    r = migrateDatabase(db(), opt);
    EXPECT_TRUE(r.applied.isEmpty());
    EXPECT_EQ(db().exec("select f_teste()").text(0, 0), "42");
}

TEST_F(Migration, AFailingMigrationIsRolledBackAndNamed)
{
    QTemporaryDir dir;
    const QString root = copyScripts(dir);
    addScript(root, "migrations/9002_broken.sql", "create table half_done (x int); select * from no_such_table;");
    MigrationOptions opt;
    opt.scriptRoot = root;
    try {
        migrateDatabase(db(), opt);
        FAIL() << "a broken migration must fail";
    } catch (const pg::PgError& e) {
        EXPECT_TRUE(e.message().startsWith("9002_broken.sql: ")) << e.message().toStdString();
        EXPECT_EQ(e.sqlState(), "42P01");
    }
    EXPECT_EQ(db().exec("select to_regclass('half_done') is null").text(0, 0), "t");
    EXPECT_FALSE(appliedMigrations(db()).contains("9002_broken.sql"));
    EXPECT_FALSE(db().inTransaction());
}

TEST_F(Migration, BadlyNamedMigrationIsRefused)
{
    QTemporaryDir dir;
    const QString root = copyScripts(dir);
    addScript(root, "migrations/later.sql", "select 1;");
    MigrationOptions opt;
    opt.scriptRoot = root;
    EXPECT_THROW(migrateDatabase(db(), opt), pg::PgError);
}

TEST_F(Migration, SeedHoldsACompanyAndTheSupportLoginWithTheInstallationPassword)
{
    const pg::Result r = db().execParams(
        QByteArray("select u.usufunparcod, c.confrelease from usu u, conf c, emp e "
                   "where u.usulogin = 'tavoren' and u.ususenha = md5($1) and c.confempparcod = e.empparcod"),
        {cluster().secrets().supportPassword.toUtf8()});
    ASSERT_EQ(r.rows(), 1);
    EXPECT_EQ(r.text(0, 1), "13302");
    // the password is stored only as its digest
    EXPECT_EQ(db().execParams(QByteArray("select count(*) from usu where ususenha = $1"),
                              {cluster().secrets().supportPassword.toUtf8()})
                  .text(0, 0),
              "0");
}

TEST_F(Migration, SeedWithoutTheSupportPasswordSettingFails)
{
    // a fresh, empty database: the seed must not invent a password
    const QString name = databaseName() + "_empty";
    {
        pg::Connection super;
        super.open(cluster().superuser());
        super.exec("create database " + pg::Connection::quoteIdentifier(name) + " owner tavoren");
    }
    {
        pg::Connection c;
        c.open(cluster().appRole(name));
        EXPECT_THROW(migrateDatabase(c), pg::PgError);
    }
    test::dropDatabase(cluster(), name);
}

TEST_F(Migration, ReportRoleReadsButCannotWrite)
{
    pg::ConnectionParams p = params();
    p.user = kReportRole;
    p.password = cluster().secrets().reportPassword;
    pg::Connection c;
    c.open(p);
    EXPECT_EQ(c.exec("select count(*) from conf").text(0, 0), "1");
    try {
        c.exec("delete from conf");
        FAIL();
    } catch (const pg::PgError& e) {
        EXPECT_EQ(e.sqlState(), "42501");
    }
}

TEST_F(Migration, ReportRoleReadsEveryColumnButTheSecrets)
{
    pg::ConnectionParams p = params();
    p.user = QLatin1String(kReportRole);
    p.password = cluster().secrets().reportPassword;
    pg::Connection rep;
    rep.open(p);
    EXPECT_EQ(rep.exec("select count(*) from conf where confempparcod = 1").text(0, 0), "1");
    EXPECT_NO_THROW(rep.exec("select confempparcod, confrelease from conf"));
    EXPECT_THROW(rep.exec("select conf_regua_email_senha from conf"), pg::PgError);
    EXPECT_THROW(rep.exec("select * from conf"), pg::PgError);
    EXPECT_THROW(rep.exec("update conf set confrelease = confrelease"), pg::PgError);

    // a start after an upgrade that added a column grants it too, still without the secret
    db().exec("alter table conf add column conf_coluna_nova integer");
    grantReportAccess(db());
    EXPECT_NO_THROW(rep.exec("select conf_coluna_nova from conf"));
    EXPECT_THROW(rep.exec("select conf_regua_email_senha from conf"), pg::PgError);
}
