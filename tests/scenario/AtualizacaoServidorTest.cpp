// A shared server set up and brought to the program's release by the upgrade command (tavoren --atualizar-banco),
// on a server of the test's own on TCP loopback with password authentication, found by the data source of the
// machine's odbc.ini: an empty database set up and the day run on it; an installation of a past commit upgraded
// with its data and the day run again; two commands at once; a migration that fails half-way; workstations that
// start while the command runs, and those of the old release once it has.
#include "app/AtualizacaoBanco.h"
#include "app/UnDMComp.h"
#include "app/UnInicio.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/widgets/FormAguarde.h"
#include "platform/DatabaseMigrator.h"
#include "tests/scenario/dia/DiaDistribuidora.h"
#include "tests/scenario/dia/ServidorCompartilhado.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ScriptedAnswers.h"
#include "tests/support/ScriptsTeste.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <iostream>
#include <mutex>
#include <thread>

using namespace tavoren;
using namespace tavoren::cenario;

namespace {

// An installation of the previous release: the db folder as it stood when 0535 landed, before 0700, 0740 and 0760
// (0760 adds the tables folhai and confconta), and before the seed files 0720 and 0760. Kept in the repository
// (`git archive 4b71032b db | gzip -9n` of that commit), so the upgrade runs on every clone, shallow ones too.
constexpr const char* kScriptsAnteriores = "tests/scenario/fixtures/release13301_db.tar.gz";
constexpr int kReleaseAnterior = 13301;
constexpr const char* kLegendaAnterior = "r133.v01.25.02.20";

struct TExecucao {
    int codigo = -1;
    QStringList saida, erro;
    QString texto() const { return (saida + erro).join(u'\n'); }
};

QStringList linhas(const QByteArray& texto)
{
    QStringList l = QString::fromUtf8(texto).split(u'\n');
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

int migracoesDoPrograma() { return int(QDir(QStringLiteral(":/db/migrations")).entryList({"*.sql"}, QDir::Files).size()); }

// The routines and groups of the program's menu, as its seed file lists them.
int rotinasDoMenu()
{
    QFile f(QStringLiteral(":/db/seed/0002_menu.sql"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return int(QString::fromUtf8(f.readAll()).count(QRegularExpression(QStringLiteral("^    \\(\\d+, '"),
                                                                          QRegularExpression::MultilineOption)));
}

class AtualizacaoServidorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        servidor = std::make_unique<TServidorCompartilhado>(TBancoInicial::Vazio);
        segredos = randomInstallSecrets();
        // The workstations of this process find the server by the data source, as the installed program does.
        qputenv("ODBCINI", QFile::encodeName(servidor->OdbcIni()));
        respostas.AceitarAvisos();
        EtapasInicio() = {};
    }
    void TearDown() override
    {
        EtapasInicio() = {};
        dbkuo().Rollback();
        TControleTransacao::DefinirDatabase(nullptr);
        dbkuo().DefinirRecuperacao(nullptr);
        dbkuo().Close();
        qunsetenv("ODBCINI");
        servidor.reset();
    }

    // The program started as the installer starts it on a machine whose odbc.ini names the server: no display.
    std::unique_ptr<QProcess> iniciarComando()
    {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), servidor->Home());
        for (const char* v : {"ODBCINI", "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QLatin1String(v));
        p->setProcessEnvironment(env);
        p->start(test::CaminhoCompilacao(TAVOREN_PROGRAMA), {QLatin1String(kComandoAtualizarBanco)});
        return p;
    }
    static TExecucao aguardar(QProcess& p)
    {
        EXPECT_TRUE(p.waitForFinished(180000)) << "the command did not end";
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, linhas(p.readAllStandardOutput()),
                linhas(p.readAllStandardError())};
    }
    TExecucao comando()
    {
        auto p = iniciarComando();
        return aguardar(*p);
    }
    // The same command in this process, over the scripts of `raiz` (a later release's, planted by the test).
    TExecucao comandoAqui(const QString& raiz, int release = ReleasePrograma())
    {
        TExecucao e;
        std::mutex m;
        TOpcoesAtualizacao o;
        o.arquivosOdbc = {servidor->OdbcIni()};
        o.migracao.scriptRoot = raiz;
        o.migracao.release = release;
        o.segredos = [this] { return segredos; };
        o.saida = [&](const QString& l) { std::lock_guard g(m); e.saida << l; };
        o.erro = [&](const QString& l) { std::lock_guard g(m); e.erro << l; };
        e.codigo = AtualizarBanco(o);
        return e;
    }
    // The installation as the previous release left it, from the scripts of `raiz`.
    void instalarVersaoAnterior(const QString& raiz)
    {
        pg::Connection c;
        c.open(servidor->Parametros());
        MigrationOptions m;
        m.scriptRoot = raiz;
        m.release = kReleaseAnterior;
        m.seedSettings.insert(QStringLiteral("senha_suporte"), segredos.supportPassword);
        migrateDatabase(c, m);
    }
    QString valor(const char* sql)
    {
        pg::Connection c;
        c.open(servidor->Parametros());
        return c.exec(sql).text(0, 0);
    }
    // A workstation's start on the server (odbc.ini), of the program whose release label reads `legenda`.
    TResultadoInicio iniciarEstacao(const char* legenda, const std::function<void(const QString&)>& progresso = {})
    {
        EtapasInicio() = {};
        EtapasInicio().EfetuarLogin = [] {
            Sessao().Empresa = 1;
            Sessao().Usuario = 2;
            Sessao().Login = QStringLiteral("joao");
            return true;
        };
        EtapasInicio().LegendaRelease = [legenda] { return QString::fromLatin1(legenda); };
        TOpcoesInicio o;
        o.argumentos = {QStringLiteral("tavoren")};
        o.pasta = pasta.path();
        o.senhaConsulta = [this] { return segredos.reportPassword; };
        o.progresso = progresso ? progresso : [](const QString&) {};
        return IniciarPrograma(o);
    }
    // The report role reads `tabelas` (added by the upgrade) and every column but the secret ones.
    void conferirConsulta(const QStringList& tabelas)
    {
        pg::Connection c;
        c.open(servidor->Consulta());
        for (const QString& t : tabelas)
            EXPECT_NO_THROW(c.exec("select count(*) from " + t)) << qPrintable(t);
        EXPECT_NO_THROW(c.exec("select confrelease, confempparcod from conf"));
        EXPECT_NO_THROW(c.exec("select usulogin from usu"));
        for (const char* secreta : {"select conf_regua_email_senha from conf", "select ususenha from usu"})
            EXPECT_THROW(c.exec(secreta), pg::PgError) << secreta;
        EXPECT_THROW(c.exec("delete from conf"), pg::PgError);
    }
    // The day at the distributor on the server, its workstations reaching it by the data source.
    void executarDia()
    {
        dbkuo().Open(servidor->Parametros());
        TControleTransacao::DefinirDatabase(&dbkuo());
        Sessao().Empresa = 1;
        Sessao().Usuario = 2;
        Sessao().Login = QStringLiteral("tavoren");
        Sessao().Numero = 0;
        TOpcoesDia o;
        o.estacoes = 3;
        o.home = servidor->Home();
        TDiaDistribuidora dia(servidor->Parametros(), 3, o);
        dia.Executar();
        std::cout << dia.Relatorio().toStdString() << std::endl;
        EXPECT_TRUE(dia.Falhas().isEmpty()) << dia.Falhas().join(u'\n').toStdString();
        TControleTransacao::DefinirDatabase(nullptr);
        dbkuo().Close();
    }

    std::unique_ptr<TServidorCompartilhado> servidor;
    InstallSecrets segredos;
    QTemporaryDir pasta; // the workstation's program folder
    test::ScriptedAnswers respostas;
};

TEST_F(AtualizacaoServidorTest, AnEmptyDatabaseSetUpByTheCommandRunsTheDay)
{
    const TExecucao e = comando();
    std::cout << e.texto().toStdString() << std::endl;
    ASSERT_EQ(e.codigo, 0) << e.texto().toStdString();
    EXPECT_TRUE(e.erro.isEmpty()) << e.texto().toStdString();
    const QString release = QString::number(ReleasePrograma());
    EXPECT_TRUE(e.saida.first().startsWith(QStringLiteral("Atualizando o banco de dados tavoren@127.0.0.1:")))
        << e.texto().toStdString();
    for (const QString& passo :
         {QStringLiteral("  migração 0001_frame.sql"), QStringLiteral("  funções estoque.sql"),
          QStringLiteral("  dados iniciais 0001_installation.sql"),
          QStringLiteral("  permissões do papel de consulta consulta"),
          QStringLiteral("  versão do banco de dados 0 -> ") + release})
        EXPECT_TRUE(e.saida.contains(passo)) << qPrintable(passo) << "\n" << e.texto().toStdString();
    EXPECT_EQ(e.saida.last(),
              QStringLiteral("Banco de dados na versão %1: %2 migrações aplicadas.").arg(release).arg(migracoesDoPrograma()));

    // The new installation's support login takes the SenhaSuporte of the machine the command ran on, and the
    // command says where that is.
    const InstallSecrets daMaquina = loadInstallSecrets();
    EXPECT_TRUE(e.texto().contains(installSettingsPath()));
    pg::Connection c;
    c.open(servidor->Parametros());
    EXPECT_EQ(c.execParams("select count(*) from usu where usulogin = 'tavoren' and f_senha_confere(ususenha, $1)",
                           {daMaquina.supportPassword.toUtf8()})
                  .text(0, 0),
              "1");
    EXPECT_EQ(c.exec("select confrelease from conf").text(0, 0), release);
    EXPECT_EQ(c.exec("select count(*) from pg_tables where schemaname = 'public' and tableowner <> 'tavoren'").text(0, 0),
              "0");
    conferirConsulta({QStringLiteral("folhai"), QStringLiteral("pv")});

    executarDia();
}

TEST_F(AtualizacaoServidorTest, AnInstallationOfAPastCommitIsBroughtToTodaysWithItsDataAndTheDayRunsAgain)
{
    QTemporaryDir dir;
    QString anterior;
    // A clone that lost the archive fails here, naming it, instead of passing without an upgrade.
    EXPECT_THROW(test::ScriptsDoArquivo(dir, dir.filePath(QStringLiteral("sem_arquivo.tar.gz"))), std::runtime_error);
    ASSERT_NO_THROW(anterior = test::ScriptsDoArquivo(dir, test::CaminhoFonte(kScriptsAnteriores)));
    // The complete payroll's routine as a routine added since (its screen came after that commit).
    const QByteArray rotinaNova = "    (13007, 'Folhas de Pagamento - Completa', 13000, '222', 'formfolhapagcompleta'),\n";
    test::EditarScript(anterior, QStringLiteral("seed/0002_menu.sql"), rotinaNova, {});
    instalarVersaoAnterior(anterior);
    QString direitos;
    {
        pg::Connection c;
        c.open(servidor->Parametros());
        // That release's runner kept no record of the seed files one by one.
        c.exec("drop table schema_seed_files");
        ASSERT_EQ(c.exec("select to_regclass('folhai') is null").text(0, 0), "t");
        ASSERT_EQ(c.exec("select count(*) from menu where menuform = 'formfolhapagcompleta'").text(0, 0), "0");
        c.exec("insert into par (parcod, pardes, parcnpjcpf, parierg, parfan, parsit, pardcad, pardua) "
               "values (nextval('seq_par'), 'CLIENTE DA VERSAO ANTERIOR', '*', '', 'ANTERIOR', 'A', now(), now());"
               "insert into est (estempparcod, estprocod, estqtde, estqtdecont, estcustocompra, estcustoreal) "
               "values (1, 999, 0, 7, 2.5, 3.25);" // counted but not in stock: the day's stock checks hold
               // a user's rights and recent screens, and an account of the distributor's under a default's code
               "insert into priv (privusulogin, privmenuform, priva, privi, prive) values "
               "  ('joao', 'formcli', 'S', 'S', 'N'), ('joao', 'formpv', 'S', 'S', 'S'), "
               "  ('joao', 'formfolhapagcompleta', 'S', 'N', 'N');"
               "insert into hist_acesso values (2, 'formcli', now());"
               "insert into conta (conta_id, conta_descricao, conta_tipo) values (760, 'ALUGUEL', 'D')");
        direitos = test::ConteudoTabelas(c, {QStringLiteral("priv"), QStringLiteral("hist_acesso")});
    }
    // A workstation of today's release is refused by the previous release's database.
    {
        const TResultadoInicio r = iniciarEstacao(kLegendaRelease);
        EXPECT_EQ(r.estado, TResultadoInicio::Encerrar);
        EXPECT_EQ(respostas.TextosMensagens().value(0), MensagemProgramaSuperior(ReleasePrograma(), kReleaseAnterior));
    }
    respostas.Limpar();

    const TExecucao e = comando();
    std::cout << e.texto().toStdString() << std::endl;
    ASSERT_EQ(e.codigo, 0) << e.texto().toStdString();
    for (const char* nova : {"0700_stock_last_entry_lot_packaging.sql", "0740_category_managers.sql",
                             "0760_payroll_employees_accounts.sql"})
        EXPECT_TRUE(e.saida.contains(QStringLiteral("  migração ") + QLatin1String(nova))) << nova;
    EXPECT_FALSE(e.saida.contains(QStringLiteral("  migração 0535_utility_bills.sql")));
    // The menu and the defaults the seed brings, written for a database that has its rows; never the files of a
    // new installation (the company, the support login).
    for (const char* semente : {"0002_menu.sql", "0424_national_cfop.sql", "0720_purchase_collection_types.sql",
                                "0760_payroll_accounts.sql", "0840_anticipation_accounts.sql"})
        EXPECT_TRUE(e.saida.contains(QStringLiteral("  dados iniciais ") + QLatin1String(semente))) << semente;
    for (const char* instalacao : {"0001_installation.sql", "0003_company_sequences.sql", "0004_main_road_defaults.sql",
                                   "0005_card_payment_desk.sql"})
        EXPECT_FALSE(e.texto().contains(QLatin1String(instalacao))) << instalacao;
    EXPECT_TRUE(e.saida.contains(
        QStringLiteral("  versão do banco de dados %1 -> %2").arg(kReleaseAnterior).arg(ReleasePrograma())));
    EXPECT_EQ(valor("select count(*) from schema_migrations"), QString::number(migracoesDoPrograma()));
    EXPECT_EQ(valor("select count(*) from par where pardes = 'CLIENTE DA VERSAO ANTERIOR'"), "1");
    EXPECT_EQ(valor("select concat_ws('/', estqtdecont, estcustoreal, estqtdeue) from est where estprocod = 999"),
              "7.0000/3.2500/0.0000");
    conferirConsulta({QStringLiteral("folhai"), QStringLiteral("confconta")});

    // The release's menu with the routine added since; the users' rights and recent screens as they were.
    EXPECT_EQ(valor("select count(*) from menu"), QString::number(rotinasDoMenu()));
    EXPECT_EQ(valor("select concat_ws(',', menucod, menudes, menugrupo, menuform) from menu "
                    "where menuform = 'formfolhapagcompleta'"),
              "13007,Folhas de Pagamento - Completa,13000,formfolhapagcompleta");
    {
        pg::Connection c;
        c.open(servidor->Parametros());
        EXPECT_EQ(test::ConteudoTabelas(c, {QStringLiteral("priv"), QStringLiteral("hist_acesso")}), direitos);
    }
    // The payroll's accounts and the purchases' collection types; the distributor's account kept.
    EXPECT_EQ(valor("select conta_descricao from conta where conta_id = 760"), "ALUGUEL");
    EXPECT_EQ(valor("select concat_ws(',', s.conta_descricao, f.conta_descricao, c.cfcfolhatccod) from confconta c "
                    "join conta s on s.conta_id = c.cfcfolhasalariocontacod "
                    "join conta f on f.conta_id = c.cfcfolhafgtscontacod"),
              "SALÁRIOS,FGTS,11");
    EXPECT_EQ(valor("select string_agg(tccod::text, ',' order by tccod) from tc where tcdispcompra = 'S'"), "10,13");

    // Run again, it finds nothing to do and changes nothing.
    {
        pg::Connection c;
        c.open(servidor->Parametros());
        const QString antes = test::ConteudoTabelas(c);
        const TExecucao outra = comando();
        ASSERT_EQ(outra.codigo, 0) << outra.texto().toStdString();
        EXPECT_EQ(outra.saida.last(),
                  QStringLiteral("Nada a aplicar: o banco de dados já está na versão %1.").arg(ReleasePrograma()))
            << outra.texto().toStdString();
        EXPECT_EQ(test::ConteudoTabelas(c), antes);
    }

    // Today's workstation starts; one of the previous release is refused now, as the support login is not.
    {
        const TResultadoInicio r = iniciarEstacao(kLegendaRelease);
        EXPECT_EQ(r.estado, TResultadoInicio::Executar);
        EXPECT_TRUE(respostas.TextosMensagens().isEmpty()) << respostas.TextosMensagens().join(u'\n').toStdString();
    }
    {
        const TResultadoInicio r = iniciarEstacao(kLegendaAnterior);
        EXPECT_EQ(r.estado, TResultadoInicio::Encerrar);
        EXPECT_EQ(r.releaseBanco, ReleasePrograma());
        EXPECT_EQ(respostas.TextosMensagens().value(0), MensagemBancoSuperior(ReleasePrograma(), kReleaseAnterior));
    }

    executarDia();
}

TEST_F(AtualizacaoServidorTest, TwoCommandsAtOnceOneWaitsForTheOtherAndNothingIsAppliedTwice)
{
    // Both start while a run holds the database, so they meet there for certain.
    pg::Connection outra;
    outra.open(servidor->Parametros());
    outra.execParams("select pg_advisory_lock($1)", {QByteArray::number(kMigrationLock)});
    auto a = iniciarComando();
    auto b = iniciarComando();
    const QDeadlineTimer prazo(60000);
    while (outra.exec("select count(*) from pg_stat_activity where application_name = 'Tavoren --atualizar-banco' "
                      "and wait_event_type = 'Lock'")
               .text(0, 0)
               != "2") {
        ASSERT_FALSE(prazo.hasExpired()) << "the two commands never waited for the run";
        QTest::qWait(50);
    }
    outra.execParams("select pg_advisory_unlock($1)", {QByteArray::number(kMigrationLock)});
    const TExecucao ea = aguardar(*a), eb = aguardar(*b);
    ASSERT_EQ(ea.codigo, 0) << ea.texto().toStdString();
    ASSERT_EQ(eb.codigo, 0) << eb.texto().toStdString();
    const QString espera =
        QStringLiteral("  Outra atualização deste banco de dados está em andamento: aguardando que termine...");
    EXPECT_TRUE(ea.saida.contains(espera) && eb.saida.contains(espera)) << ea.texto().toStdString() << "\n"
                                                                        << eb.texto().toStdString();
    // One set the database up; the other found it done.
    const TExecucao& primeira = ea.saida.contains(QStringLiteral("  migração 0001_frame.sql")) ? ea : eb;
    const TExecucao& segunda = &primeira == &ea ? eb : ea;
    EXPECT_TRUE(primeira.saida.contains(QStringLiteral("  dados iniciais 0001_installation.sql")));
    EXPECT_FALSE(segunda.texto().contains(QStringLiteral("migração ")));
    EXPECT_FALSE(segunda.texto().contains(QStringLiteral("funções ")));
    EXPECT_FALSE(segunda.texto().contains(QStringLiteral("dados iniciais ")));
    EXPECT_EQ(segunda.saida.last(),
              QStringLiteral("Nada a aplicar: o banco de dados já está na versão %1.").arg(ReleasePrograma()));
    EXPECT_EQ(valor("select count(*) || '/' || count(distinct name) from schema_migrations"),
              QStringLiteral("%1/%1").arg(migracoesDoPrograma()));
    EXPECT_EQ(valor("select (select count(*) from schema_seed) || '/' || (select count(*) from usu) || '/' || "
                    "(select count(*) from conf)"),
              "1/1/1");
}

// A later release whose second migration fails: the first stays, the database keeps its release (the new
// workstations are refused), the command says which failed and why; once mended it goes on from there.
TEST_F(AtualizacaoServidorTest, AMigrationThatFailsHalfWayLeavesThePreviousOnesAndSaysWhichAndWhy)
{
    instalarVersaoAnterior(QStringLiteral(":/db"));
    QTemporaryDir dir;
    const QString raiz = test::CopiarScripts(dir);
    test::GravarScript(raiz, "migrations/9001_boa.sql", "create table tabela_boa (x integer);");
    test::GravarScript(raiz, "migrations/9002_ruim.sql",
                       "create table tabela_pela_metade (x integer); insert into tabela_que_nao_existe values (1);");
    test::GravarScript(raiz, "migrations/9003_depois.sql", "create table tabela_depois (x integer);");
    TExecucao e = comandoAqui(raiz);
    EXPECT_EQ(e.codigo, 1);
    ASSERT_GE(e.erro.size(), 3) << e.texto().toStdString();
    EXPECT_TRUE(e.erro[0].startsWith(QStringLiteral("A migração 9002_ruim.sql falhou, e nada dela ficou gravado: ")))
        << e.texto().toStdString();
    EXPECT_TRUE(e.erro[0].contains(QStringLiteral("tabela_que_nao_existe"))) << e.texto().toStdString();
    EXPECT_EQ(e.erro[1], QStringLiteral("O banco de dados ficou na migração 9001_boa.sql, a última concluída."));
    EXPECT_TRUE(e.erro[2].startsWith(QStringLiteral("A versão do banco de dados continua %1").arg(kReleaseAnterior)));
    EXPECT_EQ(valor("select concat(to_regclass('tabela_boa') is null, to_regclass('tabela_pela_metade') is null, "
                    "to_regclass('tabela_depois') is null, (select confrelease from conf))"),
              QStringLiteral("ftt%1").arg(kReleaseAnterior));
    {
        const TResultadoInicio r = iniciarEstacao(kLegendaRelease);
        EXPECT_EQ(r.estado, TResultadoInicio::Encerrar);
        EXPECT_EQ(respostas.TextosMensagens().value(0), MensagemProgramaSuperior(ReleasePrograma(), kReleaseAnterior));
    }

    test::GravarScript(raiz, "migrations/9002_ruim.sql", "create table tabela_pela_metade (x integer);");
    e = comandoAqui(raiz);
    ASSERT_EQ(e.codigo, 0) << e.texto().toStdString();
    EXPECT_FALSE(e.saida.contains(QStringLiteral("  migração 9001_boa.sql")));
    EXPECT_TRUE(e.saida.contains(QStringLiteral("  migração 9002_ruim.sql")));
    EXPECT_EQ(e.saida.last(), QStringLiteral("Banco de dados na versão %1: 2 migrações aplicadas.").arg(ReleasePrograma()));
}

// A workstation that starts while the command runs waits for it, telling its user, and then starts on the new
// release; the table the upgrade added is the report role's to read.
TEST_F(AtualizacaoServidorTest, AWorkstationStartingWhileTheCommandRunsWaitsAndStartsOnTheNewRelease)
{
    instalarVersaoAnterior(QStringLiteral(":/db"));
    QTemporaryDir dir;
    const QString raiz = test::CopiarScripts(dir);
    // The upgrade holds on in its migration until the workstation waits for it.
    constexpr int kPortao = 4242;
    test::GravarScript(raiz, "migrations/9001_tabela_nova.sql",
                       QStringLiteral("create table tabela_nova (x integer); select pg_advisory_xact_lock(%1);")
                           .arg(kPortao)
                           .toUtf8());
    pg::Connection portao;
    portao.open(servidor->Parametros());
    portao.execParams("select pg_advisory_lock($1)", {QByteArray::number(kPortao)});
    TExecucao e;
    std::thread atualizacao([&] { e = comandoAqui(raiz); });
    const QDeadlineTimer prazo(60000);
    while (portao.exec("select count(*) from pg_stat_activity where application_name = 'Tavoren --atualizar-banco' "
                       "and wait_event_type = 'Lock'")
               .text(0, 0)
               != "1") {
        if (prazo.hasExpired())
            break;
        QTest::qWait(50);
    }
    QStringList progresso;
    QString janela;
    const TResultadoInicio r = iniciarEstacao(kLegendaRelease, [&](const QString& linha) {
        progresso << linha;
        if (linha.contains(QStringLiteral("aguardando o fim da atualização"))) {
            // The user sees the wait window while the start waits.
            if (TFormAguarde* aguarde = FormAguarde()) {
                janela = aguarde->Label1->text();
                test::FotografarTela(aguarde, {.Textos = {{"Label1", "Atualizando o banco de dados"}, {"Label2", "Aguarde..."}}});
            }
            portao.execParams("select pg_advisory_unlock($1)", {QByteArray::number(kPortao)});
        }
    });
    atualizacao.join();
    EXPECT_TRUE(progresso.contains(QStringLiteral(
        "O banco de dados está sendo atualizado para uma nova versão: aguardando o fim da atualização...")))
        << progresso.join(u'\n').toStdString();
    EXPECT_EQ(janela, QStringLiteral("Atualizando o banco de dados"));
    EXPECT_EQ(FormAguarde(), nullptr); // closed once the start went on
    ASSERT_EQ(e.codigo, 0) << e.texto().toStdString();
    EXPECT_TRUE(e.saida.contains(QStringLiteral("  migração 9001_tabela_nova.sql")));
    EXPECT_EQ(r.estado, TResultadoInicio::Executar);
    EXPECT_EQ(r.releaseBanco, ReleasePrograma());
    EXPECT_TRUE(respostas.TextosMensagens().isEmpty()) << respostas.TextosMensagens().join(u'\n').toStdString();
    conferirConsulta({QStringLiteral("tabela_nova")});
}

// What the command refuses changes nothing: a database of a later release, a data source not configured, a role
// that does not own the database, a command line of another form.
TEST_F(AtualizacaoServidorTest, RefusalsChangeNothing)
{
    instalarVersaoAnterior(QStringLiteral(":/db"));
    QTemporaryDir dir;
    const QString raiz = test::CopiarScripts(dir);
    test::GravarScript(raiz, "migrations/9001_nova.sql", "create table tabela_nova (x integer);");

    TExecucao e = comandoAqui(raiz, kReleaseAnterior - 1);
    EXPECT_EQ(e.codigo, 1);
    EXPECT_EQ(e.erro, QStringList{MensagemBancoSuperior(kReleaseAnterior, kReleaseAnterior - 1)
                                  + QStringLiteral(" Nada foi aplicado.")});

    TOpcoesAtualizacao o;
    o.fonte = QStringLiteral("Outra");
    o.arquivosOdbc = {servidor->OdbcIni()};
    QStringList erro;
    o.saida = [](const QString&) {};
    o.erro = [&](const QString& l) { erro << l; };
    EXPECT_EQ(AtualizarBanco(o), 1);
    EXPECT_TRUE(erro.value(0).startsWith(QStringLiteral("A fonte de dados \"Outra\" não está em ")));

    // odbc.ini naming the server with the report role
    const pg::ConnectionParams rep = servidor->Consulta();
    QFile ini(dir.filePath(QStringLiteral("consulta.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(QStringLiteral("[Tavoren]\nServername=%1\nPort=%2\nDatabase=%3\nUsername=%4\nPassword=%5\n")
                  .arg(rep.host)
                  .arg(rep.port)
                  .arg(rep.database, rep.user, rep.password)
                  .toUtf8());
    ini.close();
    o.fonte = QStringLiteral("Tavoren");
    o.arquivosOdbc = {ini.fileName()};
    o.migracao.scriptRoot = raiz;
    o.segredos = [this] { return segredos; };
    erro.clear();
    EXPECT_EQ(AtualizarBanco(o), 1);
    EXPECT_TRUE(erro.value(0).contains(QStringLiteral("O papel consulta não é o dono do banco de dados tavoren")))
        << erro.join(u'\n').toStdString();

    EXPECT_EQ(valor("select concat(to_regclass('tabela_nova') is null, (select confrelease from conf))"),
              QStringLiteral("t%1").arg(kReleaseAnterior));
    EXPECT_EQ(ExecutarAtualizacaoBanco({"tavoren", "--atualizar-banco", "Tavoren", "demais"}), 2);
}

} // namespace
