#include "platform/DatabaseMigrator.h"
#include "platform/EmbeddedDatabase.h"
#include "platform/InstallSettings.h"
#include "tests/support/DatabaseTest.h"
#include "tests/support/ScriptsTeste.h"

#include <QDir>
#include <QTemporaryDir>

using namespace tavoren;

namespace {
class Migration : public test::DatabaseTest {
protected:
    // A run over the program's scripts with `planted` added, as a later release adds them.
    MigrationOptions withScripts(std::initializer_list<std::pair<const char*, const char*>> planted)
    {
        root = test::CopiarScripts(dir);
        for (const auto& [name, sql] : planted)
            test::GravarScript(root, name, sql);
        MigrationOptions opt;
        opt.scriptRoot = root;
        return opt;
    }
    QTemporaryDir dir;
    QString root;
};
} // namespace

TEST_F(Migration, TemplateIsCurrentSoASecondRunAppliesNothing)
{
    const QStringList before = appliedMigrations(db());
    ASSERT_FALSE(before.isEmpty());
    EXPECT_TRUE(before.contains("0001_frame.sql"));
    const MigrationReport r = migrateDatabase(db());
    EXPECT_TRUE(r.applied.isEmpty());
    EXPECT_EQ(r.functionFiles, 0); // unchanged since the template applied them
    EXPECT_FALSE(r.seeded);        // the installation's files belong to a new installation only
    EXPECT_TRUE(r.seedFiles.isEmpty()) << r.seedFiles.join(u' ').toStdString(); // run in their present text
    EXPECT_EQ(r.release, ReleasePrograma());
    EXPECT_EQ(appliedMigrations(db()), before);
    EXPECT_EQ(db().exec("select count(*) from usu").text(0, 0), "1");
}

TEST_F(Migration, ALaterMigrationUpgradesInPlaceAndFunctionsAreReappliedWhenTheyChange)
{
    QTemporaryDir dir;
    const QString root = test::CopiarScripts(dir);
    db().exec("insert into par (parcod, pardes) values (77, 'KEEP ME'); update conf set confrelease = 13301");
    test::GravarScript(root, "migrations/9001_later.sql", "alter table par add column parnovo integer default 5;");
    test::GravarScript(root, "functions/f_teste.sql",
                       "create or replace function f_teste() returns integer language sql as 'select 41';");
    MigrationOptions opt;
    opt.scriptRoot = root;
    QStringList steps;
    opt.progress = [&](const QString& s) { steps << s; };
    MigrationReport r = migrateDatabase(db(), opt);
    EXPECT_EQ(r.applied, QStringList{"9001_later.sql"});
    EXPECT_EQ(r.functionFiles, QDir(root + "/functions").entryList({"*.sql"}, QDir::Files).size()); // ours too
    EXPECT_EQ(steps.first(), "migração 9001_later.sql");
    // the release moves last, once everything is in
    EXPECT_EQ(steps.last(), QStringLiteral("versão do banco de dados 13301 -> %1").arg(ReleasePrograma()));
    EXPECT_EQ(r.releaseBefore, 13301);
    EXPECT_EQ(db().exec("select confrelease from conf").text(0, 0), QString::number(ReleasePrograma()));
    EXPECT_EQ(db().exec("select pardes || parnovo from par where parcod = 77").text(0, 0), "KEEP ME5");

    // migrations are applied once; functions again only when a file of them changed
    EXPECT_EQ(migrateDatabase(db(), opt).functionFiles, 0);
    test::GravarScript(root, "functions/f_teste.sql",
                       "create or replace function f_teste() returns integer language sql as 'select 42';");
    r = migrateDatabase(db(), opt);
    EXPECT_TRUE(r.applied.isEmpty());
    EXPECT_GT(r.functionFiles, 0);
    EXPECT_EQ(db().exec("select f_teste()").text(0, 0), "42");
}

TEST_F(Migration, AFailingMigrationIsRolledBackAndNamedAndThePreviousOnesStay)
{
    db().exec("update conf set confrelease = 13301");
    const MigrationOptions opt =
        withScripts({{"migrations/9001_good.sql", "create table done_before (x int);"},
                     {"migrations/9002_broken.sql", "create table half_done (x int); select * from no_such_table;"},
                     {"migrations/9003_after.sql", "create table never_reached (x int);"}});
    try {
        migrateDatabase(db(), opt);
        FAIL() << "a broken migration must fail";
    } catch (const MigrationError& e) {
        EXPECT_TRUE(e.message().startsWith("9002_broken.sql: ")) << e.message().toStdString();
        EXPECT_EQ(e.folder(), "migrations");
        EXPECT_EQ(e.script(), "9002_broken.sql");
        EXPECT_TRUE(e.reason().contains("no_such_table")) << e.reason().toStdString();
        EXPECT_EQ(e.sqlState(), "42P01");
    }
    EXPECT_EQ(db().exec("select concat(to_regclass('done_before') is null, to_regclass('half_done') is null, "
                        "to_regclass('never_reached') is null)")
                  .text(0, 0),
              "ftt");
    EXPECT_EQ(lastAppliedMigration(db()), "9001_good.sql");
    EXPECT_FALSE(appliedMigrations(db()).contains("9002_broken.sql"));
    EXPECT_EQ(databaseRelease(db()), 13301); // the release is not moved over a half-done upgrade
    EXPECT_FALSE(db().inTransaction());
}

// A database of a later release is left as it is; the scripts run as the database's owner whoever connects, and
// a role that is neither the owner nor may act as it is refused.
TEST_F(Migration, ANewerDatabaseIsRefusedAndTheScriptsRunAsTheOwner)
{
    const MigrationOptions opt = withScripts({{"migrations/9001_later.sql", "create table tabela_nova (x int);"}});
    db().exec("update conf set confrelease = 13303");
    try {
        migrateDatabase(db(), opt);
        FAIL() << "a newer database must be refused";
    } catch (const NewerDatabaseError& e) {
        EXPECT_EQ(e.databaseRelease(), 13303);
        EXPECT_EQ(e.message(), MensagemBancoSuperior(13303, ReleasePrograma()));
    }
    EXPECT_FALSE(appliedMigrations(db()).contains("9001_later.sql"));
    EXPECT_EQ(databaseRelease(db()), 13303);

    db().exec("update conf set confrelease = 13302");
    pg::ConnectionParams rep = params();
    rep.user = QLatin1String(kReportRole);
    rep.password = cluster().secrets().reportPassword;
    pg::Connection consulta;
    consulta.open(rep);
    try {
        migrateDatabase(consulta, opt);
        FAIL() << "the report role may not migrate";
    } catch (const pg::PgError& e) {
        EXPECT_TRUE(e.message().startsWith("O papel consulta não é o dono do banco de dados")) << qPrintable(e.message());
    }
    pg::Connection super;
    super.open(cluster().superuser(databaseName()));
    EXPECT_EQ(migrateDatabase(super, opt).applied, QStringList{"9001_later.sql"});
    EXPECT_EQ(db().exec("select tableowner from pg_tables where tablename = 'tabela_nova'").text(0, 0), "tavoren");
    EXPECT_NE(super.exec("select current_user").text(0, 0), "tavoren"); // its own role again afterwards
}

TEST_F(Migration, BadlyNamedMigrationIsRefused)
{
    EXPECT_THROW(migrateDatabase(db(), withScripts({{"migrations/later.sql", "select 1;"}})), pg::PgError);
}

TEST_F(Migration, SeedHoldsACompanyAndTheSupportLoginWithTheInstallationPassword)
{
    const pg::Result r = db().execParams(
        QByteArray("select u.usufunparcod, c.confrelease from usu u, conf c, emp e "
                   "where u.usulogin = 'tavoren' and f_senha_confere(u.ususenha, $1) and c.confempparcod = e.empparcod"),
        {cluster().secrets().supportPassword.toUtf8()});
    ASSERT_EQ(r.rows(), 1);
    EXPECT_EQ(r.text(0, 1), "13302");
    // the password is stored only as its salted slow hash, never in the clear nor as a bare digest
    EXPECT_EQ(db().execParams(QByteArray("select count(*) from usu where usulogin = 'tavoren' and (ususenha = $1"
                                         " or ususenha = md5($1) or ususenha not like '$2%')"),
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

// The places keep their names as the reference writes them (accents and letter case), the country codes the
// reference leaves without a name by code only; the name comparison reads the municipality's index.
TEST_F(Migration, ReferencePlacesKeepTheirNamesAsGiven)
{
    const std::pair<const char*, const char*> casos[] = {
        {"select string_agg(muncod || '=' || mundes, '|' order by muncod) from mun where muncod in (1100015, 2207108, "
         "2705705, 3133758, 3545803, 3550308, 5300108, 9999999)",
         "1100015=Alta Floresta D'Oeste|2207108=Olho D'Água do Piauí|2705705=Olho d'Água das Flores|"
         "3133758=Itaú de Minas|3545803=Santa Bárbara d'Oeste|3550308=São Paulo|5300108=Brasília|9999999=EXTERIOR"},
        {"select string_agg(ufsigla || '=' || ufdes, '|' order by ufsigla) from uf where ufsigla in ('EX', 'GO', 'PA', "
         "'SP')",
         "EX=EXTERIOR|GO=Goiás|PA=Pará|SP=São Paulo"},
        {"select string_agg(paiscod || '=' || paisdes, '|' order by paiscod) from pais where paiscod in (1058, 6781, "
         "7600, 8958, 9903, 9946, 9950, 9970)",
         "1058=BRASIL|6781=|7600=SUDÃO DO SUL|8958=|9903=|9946=|9950=|9970="},
        // every municipality of the reference, not a sample only, has its letter case back
        {"select count(*) from mun where muncod <> 9999999 and mundes = upper(mundes)", "0"},
        {"select count(*) || '|' || count(*) filter (where mundes ~ '[áãâéêíóôõúç]') from mun", "5571|2343"},
    };
    for (const auto& [sql, esperado] : casos)
        EXPECT_EQ(db().exec(sql).text(0, 0), QString::fromUtf8(esperado)) << sql;

    db().exec("set enable_seqscan = off");
    for (const char* padrao : {"SAO PAULO", "itaú de%"}) {
        const pg::Result plano = db().execParams(
            "explain select muncod from mun where f_texto_comparavel(mundes) like f_texto_comparavel($1)", {padrao});
        QString texto;
        for (int i = 0; i < plano.rows(); ++i)
            texto += plano.text(i, 0) + u'\n';
        EXPECT_TRUE(texto.contains("mun_mundes_comparavel")) << texto.toStdString();
    }
}

// Packagings saved with only the older layout's weights keep them in the columns the registers write: each copied
// where the register's column is empty (null or 0), a weight of the register's own never overwritten.
TEST_F(Migration, PackagingWeightsOfTheOlderLayoutMoveWhereTheRegistersWriteThem)
{
    QTemporaryDir dir;
    const QString root = test::CopiarScripts(dir);
    db().exec("delete from schema_migrations where name = '0400_packaging_weights.sql';"
              "insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
              "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
              "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (1, 'ARROZ', 1, 1, '10063021');"
              "insert into uve (uvecod, uveprocod, uvedes, uvepesob, uvepesol, uvevol, uvepesobruto, uvepesoliq, "
              "  uvevolume) values (1, 1, 'SO ANTIGAS', 5, 4.5, 1, 0, 0, 0), (2, 1, 'SO DO CADASTRO', 9, 9, 9, 2, 1.5, 3),"
              "  (3, 1, 'MISTA', 9, 6, null, 7, null, 0), (4, 1, 'NENHUMA', null, 0, null, 0, 0, null)");
    MigrationOptions opt;
    opt.scriptRoot = root;
    EXPECT_EQ(migrateDatabase(db(), opt).applied, QStringList{"0400_packaging_weights.sql"});
    EXPECT_EQ(db().exec("select string_agg(concat_ws('/', uvepesobruto, uvepesoliq, uvevolume), ';' order by uvecod) "
                        "from uve where uveprocod = 1")
                  .text(0, 0),
              "5.0000/4.5000/1.0000;2.0000/1.5000/3.0000;7.0000/6.0000/0.0000;0.0000/0.0000");
}

// The invoices' printed marks on a server upgraded with invoices and histories written before them: printed is an
// 'IM' row of the invoice's own history (company, partner, number, series), whatever the invoice's status says now;
// from then on the history's writes keep the marks.
TEST_F(Migration, PrintedMarksAreFilledFromTheHistories)
{
    QTemporaryDir dir;
    const QString root = test::CopiarScripts(dir);
    db().exec("delete from schema_migrations where name = '2670_invoice_printed_mark.sql';"
              "drop function f_nfs_impressa cascade; drop function f_nfs_impressa_esvaziada cascade;"
              "drop function f_nf_impressa_nota cascade; alter table nf drop column nfimpressa;"
              "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nftipoemissao) values"
              " (1, 1, 10, 1, '1', 'IM', 'T'), (2, 1, 10, 2, '1', 'IM', 'T'), (3, 1, 10, 3, '1', 'CA', 'T'),"
              " (4, 1, 10, 4, '1', 'FT', 'T');"
              "insert into nfs (nfsnfempparcod, nfsnfparcod, nfsnfnum, nfsnfserie, nfsnfsta, nfsdhi, nfsdhf) values"
              " (1, 10, 1, '1', 'IM', now(), null), (1, 10, 3, '1', 'IM', now(), now()), (1, 10, 3, '1', 'CA', now(), null),"
              " (2, 10, 4, '1', 'IM', now(), null), (1, 10, 4, '2', 'IM', now(), null), (1, 11, 4, '1', 'IM', now(), null)");
    MigrationOptions opt;
    opt.scriptRoot = root;
    EXPECT_EQ(migrateDatabase(db(), opt).applied, QStringList{"2670_invoice_printed_mark.sql"});
    EXPECT_EQ(db().exec("select string_agg(nfcod || nfimpressa, ' ' order by nfcod) from nf where nfcod <= 4").text(0, 0),
              "1S 2N 3S 4N");
    db().exec("insert into nfs (nfsnfempparcod, nfsnfparcod, nfsnfnum, nfsnfserie, nfsnfsta, nfsdhi) values"
              " (1, 10, 4, '1', 'IM', now())");
    EXPECT_EQ(db().exec("select nfimpressa from nf where nfcod = 4").text(0, 0), "S");
}

// The names migration on an installation that changed some names: only names still the reference's in another
// form are written; a name of the installation's own stays.
TEST_F(Migration, ReferenceNamesMigrationKeepsAnInstallationsOwnNames)
{
    QTemporaryDir dir;
    const QString root = test::CopiarScripts(dir);
    db().exec("delete from schema_migrations where name = '0013_reference_names_as_given.sql';"
              "update mun set mundes = 'SAMPA' where muncod = 3550308;"
              "update mun set mundes = 'ITAU DE MINAS' where muncod = 3133758;"
              "update uf set ufdes = 'PARA' where ufsigla = 'PA';"
              "update pais set paisdes = 'MEU PAIS' where paiscod = 9946;"
              "update pais set paisdes = 'BANCOS CENTRAIS' where paiscod = 9950;");
    MigrationOptions opt;
    opt.scriptRoot = root;
    EXPECT_EQ(migrateDatabase(db(), opt).applied, QStringList{"0013_reference_names_as_given.sql"});
    EXPECT_EQ(db().exec("select string_agg(mundes, '|' order by muncod) from mun where muncod in (3133758, 3550308)")
                  .text(0, 0),
              "Itaú de Minas|SAMPA");
    EXPECT_EQ(db().exec("select ufdes from uf where ufsigla = 'PA'").text(0, 0), "Pará");
    EXPECT_EQ(db().exec("select string_agg(paiscod || '=' || paisdes, '|' order by paiscod) from pais where paiscod "
                        "in (9946, 9950)")
                  .text(0, 0),
              "9946=MEU PAIS|9950=");
}

// The menu of a later release on an installation: routines matched by code, a new one added and a changed one
// rewritten, one the release no longer has removed unless a user-defined report is placed under it; the users'
// rights and access history (by screen key) and a routine the installation switched off stay. Once applied, the
// same menu is not applied again.
TEST_F(Migration, ALaterReleasesMenuReachesAnInstallationAndKeepsItsRights)
{
    db().exec("insert into priv (privusulogin, privmenuform, priva, privi, prive) values "
              "  ('joao', 'formgerencial', 'S', 'S', 'N'), ('joao', 'formcli', 'S', 'N', 'N'), "
              "  ('joao', 'formantiga', 'S', 'S', 'S');"
              "insert into hist_acesso values (2, 'formgerencial', '2026-12-01 10:00');"
              "update menu set menuativo = 'N' where menuform = 'formcbo';"
              "insert into menu (menucod, menudes, menugrupo, menuatalho, menuform) values "
              "  (99000, 'Grupo Antigo', 99000, '', ''), (99001, 'Rotina Antiga', 99000, '998', 'formantiga'), "
              "  (99100, 'Outro Grupo Antigo', 99100, '', '');"
              "insert into menurel (menucod, menudes, menugrupo, menuatalho, menuform) values "
              "  (1, 'Vendas do Mês', 99000, '', 'rel1')");
    const int rotinas = db().exec("select count(*) from menu where menucod < 99000").text(0, 0).toInt();
    const QString direitos = test::ConteudoTabelas(db(), {"priv", "hist_acesso", "menurel"});

    const MigrationOptions opt = withScripts({});
    test::EditarScript(root, "seed/0002_menu.sql", "    (24001, 'Gerencial', 24000, '399', 'formgerencial');",
                       "    (24001, 'Painel Gerencial', 24000, '399', 'formgerencial'),\n"
                       "    (24002, 'Rotina Nova', 24000, '400', 'formnova');");
    const MigrationReport r = migrateDatabase(db(), opt);
    EXPECT_EQ(r.seedFiles, QStringList{"0002_menu.sql"});
    EXPECT_EQ(linhas("select menucod, menudes, menugrupo, menuatalho, menuform, menuativo from menu "
                     "where menucod in (1001, 24001, 24002) or menucod >= 99000 order by menucod"),
              "1001,C.B.O.s - Códigos Brasileiros de Ocupações,1000,1,formcbo,N;"
              "24001,Painel Gerencial,24000,399,formgerencial,S;24002,Rotina Nova,24000,400,formnova,S;"
              "99000,Grupo Antigo,99000,,,S");
    EXPECT_EQ(db().exec("select count(*) from menu where menucod < 99000").text(0, 0).toInt(), rotinas + 1);
    EXPECT_EQ(test::ConteudoTabelas(db(), {"priv", "hist_acesso", "menurel"}), direitos);

    const QString menu = test::ConteudoTabelas(db(), {"menu"});
    EXPECT_TRUE(migrateDatabase(db(), opt).seedFiles.isEmpty());
    EXPECT_EQ(test::ConteudoTabelas(db(), {"menu"}), menu);
}

// A database set up before the seed files were recorded one by one runs them all once: each is written for a
// database that already has its rows, so on a new installation's own nothing changes, and the installation's
// files (the company, the support login) are not among them.
TEST_F(Migration, SeedFilesRunOnADatabaseThatHasTheirRowsChangeNothing)
{
    const QString antes = test::ConteudoTabelas(db());
    db().exec("drop table schema_seed_files");
    const MigrationReport r = migrateDatabase(db());
    EXPECT_EQ(r.seedFiles, QDir(":/db/seed").entryList({"*.sql"}, QDir::Files, QDir::Name));
    EXPECT_FALSE(r.seeded);
    EXPECT_EQ(test::ConteudoTabelas(db()), antes);
    EXPECT_TRUE(migrateDatabase(db()).seedFiles.isEmpty());
}

// The payroll's and the anticipation's accounts and the purchases' collection types reach an existing database for
// what it has not configured itself; what it has is kept, an account of its own under a default's code too.
TEST_F(Migration, AccountAndPurchaseDefaultsFillOnlyWhatAnInstallationLacks)
{
    const char* folha = "select concat_ws(',', confcontafolhacontacod, cfcfolhasalariocontacod, "
                        "cfcfolhainssfuncionariocontacod, cfcfolhainssempregadorcontacod, cfcfolhavtempregadorcontacod, "
                        "cfcfolhavrempregadorcontacod, cfcfolhavaempregadorcontacod, cfcfolhafgtscontacod, cfcfolhatccod) "
                        "|| ' ' || (select string_agg(conta_id || '=' || conta_descricao, ',' order by conta_id) from "
                        "conta where conta_id between 760 and 799 or conta_id >= 900) from confconta";
    const char* compras = "select string_agg(tccod::text, ',' order by tccod) from tc where tcdispcompra = 'S'";
    const char* antecipacao = "select concat_ws(',', confcontaanteciptittaxa, confcontataxacartao, (select "
                              "confcontaestornoantecip from conf where confempparcod = 1)) || ' ' || (select "
                              "string_agg(conta_id || '=' || conta_descricao, ',' order by conta_id) from conta where "
                              "conta_id between 840 and 842 or conta_id = 5) from confconta";
    const char* semFolha = "delete from confconta; delete from conta where conta_id >= 760;";
    const struct {
        const char* caso;
        const char* antes;
        const char* consulta;
        const char* esperado;
    } casos[] = {
        {"no payroll configured", semFolha, folha,
         "760,760,761,762,763,764,765,766,11 760=SALÁRIOS,761=INSS DO FUNCIONÁRIO,762=INSS EMPREGADOR,763=VALE "
         "TRANSPORTE EMPREGADOR,764=VALE REFEIÇÃO EMPREGADOR,765=VALE ALIMENTAÇÃO EMPREGADOR,766=FGTS"},
        {"an account of the distributor's under a code of the defaults",
         "delete from confconta; delete from conta where conta_id >= 760;"
         "insert into conta (conta_id, conta_descricao, conta_tipo) values (760, 'ALUGUEL', 'D'), (900, 'FRETES', 'D')",
         folha,
         "901,901,761,762,763,764,765,766,11 760=ALUGUEL,761=INSS DO FUNCIONÁRIO,762=INSS EMPREGADOR,763=VALE "
         "TRANSPORTE EMPREGADOR,764=VALE REFEIÇÃO EMPREGADOR,765=VALE ALIMENTAÇÃO EMPREGADOR,766=FGTS,900=FRETES,"
         "901=SALÁRIOS"},
        {"the distributor's payroll configuration, part of it",
         "delete from confconta; delete from conta where conta_id >= 760;"
         "insert into confconta (confcontacod, confcontafolhacontacod, cfcfolhainssempregadorcontacod, cfcfolhatccod) "
         "values (1, 20, 23, 12)",
         folha,
         "20,760,761,23,763,764,765,766,12 760=SALÁRIOS,761=INSS DO FUNCIONÁRIO,763=VALE TRANSPORTE EMPREGADOR,"
         "764=VALE REFEIÇÃO EMPREGADOR,765=VALE ALIMENTAÇÃO EMPREGADOR,766=FGTS"},
        {"no portfolio type", "delete from confconta; update tc set tctdoc = 'DH' where tccod = 11", folha,
         "760,760,761,762,763,764,765,766 760=SALÁRIOS,761=INSS DO FUNCIONÁRIO,762=INSS EMPREGADOR,763=VALE "
         "TRANSPORTE EMPREGADOR,764=VALE REFEIÇÃO EMPREGADOR,765=VALE ALIMENTAÇÃO EMPREGADOR,766=FGTS"},
        {"no type offered to purchases", "update tc set tcdispcompra = 'N'", compras, "10,13"},
        {"the distributor's choice of types for purchases",
         "update tc set tcdispcompra = case when tccod = 12 then 'S' else 'N' end", compras, "12"},
        {"an anticipation fee configured, an account of the distributor's of a default's name",
         "delete from conta where conta_id between 840 and 842;"
         "insert into conta (conta_id, conta_descricao, conta_tipo) values (5, 'TAXA DE OPERAÇÃO DE CARTÃO', 'D');"
         "update confconta set confcontaanteciptittaxa = 23, confcontataxacartao = null;"
         "update conf set confcontaestornoantecip = null",
         antecipacao, "23,5,842 5=TAXA DE OPERAÇÃO DE CARTÃO,842=ESTORNO DE ANTECIPAÇÃO"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        db().exec(c.antes);
        const QStringList arquivos{"0720_purchase_collection_types.sql", "0760_payroll_accounts.sql",
                                   "0840_anticipation_accounts.sql"};
        db().exec("delete from schema_seed_files where name like any ('{0720%,0760%,0840%}')");
        EXPECT_EQ(migrateDatabase(db()).seedFiles, arquivos);
        EXPECT_EQ(db().exec(c.consulta).text(0, 0).toStdString(), c.esperado);
    }
}

// The plan at sight that the order, the purchase order and the client register offer: a new installation has it,
// and a database without any plan of its own gets it when the file runs there; one that has plans keeps them alone.
// The register numbers the next plan after it.
TEST_F(Migration, TheSightPlanReachesOnlyADatabaseWithoutPlans)
{
    const char* planos = "select string_agg(concat_ws('/', plpgcod, plpgdes, plpgcondicao, plpgnumparc, plpgpzmedio, "
                         "plpgcol, plpgtipo, plpgdisp, plpgnegociado, plpgdispfv), ',' order by plpgcod) from plpg";
    EXPECT_EQ(db().exec(planos).text(0, 0), QStringLiteral("10/A VISTA/0/1/0/1/P/S/N/N"));
    EXPECT_EQ(db().exec("select nextval('plpg_plpgcod_seq')").text(0, 0), QStringLiteral("11"));
    const struct {
        const char* caso;
        const char* antes;
        const char* esperado;
    } casos[] = {
        {"no plan of its own", "delete from plpg", "10/A VISTA/0/1/0/1/P/S/N/N"},
        {"plans of its own, none at sight",
         "delete from plpg; insert into plpg (plpgcod, plpgdes, plpgcondicao, plpgnumparc, plpgpzmedio, plpgcol, "
         "plpgtipo, plpgdisp) values (10, '28 DIAS', '28', 1, 28, 5, 'P', 'S')",
         "10/28 DIAS/28/1/28/5/P/S/N/N"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        db().exec(c.antes);
        db().exec("delete from schema_seed_files where name like '2690%'");
        EXPECT_EQ(migrateDatabase(db()).seedFiles, QStringList{QStringLiteral("2690_sight_payment_plan.sql")});
        EXPECT_EQ(db().exec(planos).text(0, 0).toStdString(), c.esperado);
    }
}

// A seed file a later release adds runs once on an existing database, each in its own transaction: one that fails
// leaves nothing of itself, the one before it stays recorded, and once mended the next run goes on from it. The
// installation's values are not there for it: a seed file cannot reach the support login's password.
TEST_F(Migration, ALaterSeedFileRunsOnceAndOneThatFailsLeavesTheOnesBeforeIt)
{
    db().exec("update conf set confrelease = 13301");
    MigrationOptions opt = withScripts(
        {{"seed/9001_bom.sql", "insert into conta (conta_id, conta_descricao) values (9001, 'BOM') on conflict do nothing;"},
         {"seed/9002_ruim.sql", "insert into conta (conta_id, conta_descricao) values (9002, 'RUIM');"
                                "select current_setting('tavoren.senha_suporte');"}});
    opt.seedSettings.insert(QStringLiteral("senha_suporte"), cluster().secrets().supportPassword);
    try {
        migrateDatabase(db(), opt);
        FAIL() << "a broken seed file must fail";
    } catch (const MigrationError& e) {
        EXPECT_EQ(e.folder(), "seed");
        EXPECT_EQ(e.script(), "9002_ruim.sql");
        EXPECT_TRUE(e.reason().contains("tavoren.senha_suporte")) << e.reason().toStdString();
    }
    EXPECT_EQ(linhas("select string_agg(conta_id::text, ',' order by conta_id) from conta where conta_id > 9000"), "9001");
    EXPECT_EQ(linhas("select string_agg(name, ',' order by name) from schema_seed_files where name like '9%'"),
              "9001_bom.sql");
    EXPECT_EQ(databaseRelease(db()), 13301);

    test::GravarScript(root, "seed/9002_ruim.sql", "insert into conta (conta_id, conta_descricao) values (9002, 'RUIM');");
    EXPECT_EQ(migrateDatabase(db(), opt).seedFiles, QStringList{"9002_ruim.sql"});
    EXPECT_EQ(linhas("select string_agg(conta_id::text, ',' order by conta_id) from conta where conta_id > 9000"),
              "9001,9002");
    EXPECT_TRUE(migrateDatabase(db(), opt).seedFiles.isEmpty());
}
