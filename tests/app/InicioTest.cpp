// The program's start-up against the real server: leftover files, the marker, the release check, the report
// viewer's settings file and the daily stock snapshot, step by step and as one sequence.

#include "AppTest.h"
#include "app/UnInicio.h"
#include "app/UnLogin.h"
#include "app/UnMenuPrincipal.h"
#include "app/UnPrincipal.h"
#include "dfe/DFeTipoEvento.h"
#include "platform/IniFile.h"
#include "platform/InstallSettings.h"
#include "tests/support/ScriptedAnswers.h"
#include "tests/support/ScriptsTeste.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTreeWidget>

#include <latch>
#include <optional>
#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Runs the program's start-up against a scratch database and folder, first each step by itself and
// then the whole of IniciarPrograma or ExecutarPrograma. The fixture supplies a fixed clock, a
// folder and a database location through opcoes(), while EtapasInicio() holds replaceable steps,
// such as the login, that the tests swap for lambdas. ScriptedAnswers must be alive before the
// start-up is called, because it answers the dialogs and records the messages that the checks read
// afterwards. Results are then checked in the returned state, the files left in the folder and
// rows counted in the database.
void escrever(const QString& caminho, const QByteArray& conteudo)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
}

// A file that cannot be opened reads as empty, the same as an empty file, so a test that needs to
// tell them apart asks QFile::exists instead.
QByteArray ler(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The digits after "r" are followed by the two digits after "v": r133.v02 gives 133 * 100 + 2 =
// 13302, and r140.v10 gives 14010. The short legend r7.v3 gives 7, not 703. Text without a number
// after the "r" gives 0, even when a "v02" follows, as in rabc.v02.1.
TEST(ReleasePrograma, FormadoDaLegenda)
{
    const std::pair<const char*, int> casos[] = {
        {"r133.v02.25.02.20", 13302}, {"r140.v10.01.01.01", 14010}, {"r7.v3", 7}, {"release", 0}, {"", 0},
        {"rabc.v02.1", 0},
    };
    for (const auto& [legenda, release] : casos)
        EXPECT_EQ(ObterReleasePrograma(QString::fromUtf8(legenda)), release) << legenda;
}

// Equal releases pass silently. A difference in either direction shows one warning of type 8, and
// what follows depends on the login: joao is stopped, tavoren sees the same text and goes on.
TEST(ReleasePrograma, VerificacaoNosDoisSentidosESuporte)
{
    const QString bancoSuperior =
        QStringLiteral("Versão do banco de dados (13303) superior à versão da aplicação (13302). Para continuar "
                       "atualize o Tavoren.");
    const QString programaSuperior =
        QStringLiteral("Versão do Tavoren (13302) superior à versão do banco de dados (13301). Para continuar "
                       "atualize o banco.");
    struct Caso {
        int banco;
        const char* login;
        bool continua;
        QString mensagem;
    };
    const Caso casos[] = {
        {13302, "joao", true, {}},
        {13303, "joao", false, bancoSuperior},
        {13301, "joao", false, programaSuperior},
        {13303, "tavoren", true, bancoSuperior},
        {13301, "tavoren", true, programaSuperior},
        {13303, "TAVOREN", false, bancoSuperior}, // the support login is compared exactly
    };
    for (const Caso& c : casos) {
        // A new recorder for each case keeps the message counts separate, so exactly one message
        // can be demanded per mismatch.
        ScriptedAnswers respostas;
        respostas.AceitarAvisos();
        EXPECT_EQ(VerificarRelease(13302, c.banco, QString::fromUtf8(c.login)), c.continua) << c.banco << c.login;
        if (c.mensagem.isEmpty()) {
            EXPECT_TRUE(respostas.Mensagens().isEmpty()) << c.banco << c.login;
        } else {
            // The size is asserted before Ultima() is read, since with no message recorded there
            // would be no last one to look at.
            ASSERT_EQ(respostas.Mensagens().size(), 1) << c.banco << c.login;
            EXPECT_EQ(respostas.Ultima().mensagem, c.mensagem);
            EXPECT_EQ(respostas.Ultima().tipo, 8);
        }
    }
}

// Shared fixture of the start-up tests. EtapasInicio() is global state, so it is emptied on both
// sides of each test; a test installs its own steps after SetUp.
class InicioTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        EtapasInicio() = {};
        // With the clock at 10 May 2024, 08:30, the first snapshot must be dated 9 May, the day
        // before the start.
        agora = QDateTime(QDate(2024, 5, 10), QTime(8, 30));
    }
    void TearDown() override
    {
        // The installed lambdas capture the fixture or locals of the test body, which do not
        // outlive the test, so they must not remain in the global steps.
        EtapasInicio() = {};
        AppTest::TearDown();
    }
    TOpcoesInicio opcoes()
    {
        TOpcoesInicio o;
        o.argumentos = {QStringLiteral("tavoren")};
        o.pasta = pasta();
        o.localizarBanco = localizador();
        o.senhaConsulta = [] { return QStringLiteral("abcdefg"); };
        // The lambda reads the member at each call, so a change to agora also reaches options that
        // were built earlier.
        o.agora = [this] { return agora; };
        o.progresso = [](const QString&) {};
        return o;
    }
    // A login that enters `login` in company 1 as user 2 (the support user's party).
    void loginComo(const QString& login)
    {
        // Stands in for the login screen: it fills the session and reports success, without a
        // password check or an online row. The counter lets a test prove whether the start-up got
        // as far as the login.
        EtapasInicio().EfetuarLogin = [this, login] {
            ++logins;
            Sessao().Empresa = 1;
            Sessao().Usuario = 2;
            Sessao().Login = login;
            return true;
        };
    }
    // A second company and stock rows of the first.
    void estoque()
    {
        // Company 1 gets two stock rows, products 10 and 11, the second all zeros; company 3 gets
        // none. Snapshots of company 1 therefore have two items each, and that of company 3 has a
        // header without items.
        sql("insert into par (parcod, pardes, parfan, parcnpjcpf, parierg) values (3, 'FILIAL', 'FILIAL', '*', '');"
            "insert into emp (empparcod) values (3);"
            "insert into est (estempparcod, estprocod, estqtde, estqtdecont, estcustocompra, estcustoreal) values "
            "(1, 10, 5, 4, 2.5, 3.25), (1, 11, 0, 0, 0, 0)");
    }
    QString confIni() const { return QDir(pasta()).filePath(QStringLiteral("conf.ini")); }

    QDateTime agora;
    int logins = 0;
};

// Three of the entries go: a.MB, b.mb and the hidden .oculto.MB, so the extension is matched
// without regard to case. The longer extension .MBX and a folder named e.MB stay.
TEST_F(InicioTest, ApagaSoOsArquivosMB)
{
    const QDir dir(pasta());
    for (const char* nome : {"a.MB", "b.mb", ".oculto.MB", "c.txt", "d.MBX"})
        escrever(dir.filePath(QLatin1String(nome)), "x");
    ASSERT_TRUE(dir.mkdir(QStringLiteral("e.MB")));
    EXPECT_EQ(ApagarArquivosMB(pasta()), 3);
    // QDir leaves hidden entries out of a listing unless asked, so without the Hidden flag a
    // surviving .oculto.MB would go unnoticed.
    QStringList resta = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    resta.sort();
    EXPECT_EQ(resta, (QStringList{QStringLiteral("c.txt"), QStringLiteral("d.MBX"), QStringLiteral("e.MB")}));
    // A folder that does not exist counts as nothing deleted and is no error.
    EXPECT_EQ(ApagarArquivosMB(pasta() + QStringLiteral("/nao-existe")), 0);
}

// The settings file is written anew as a whole: the foreign section and the old keys of [Jasper]
// must both vanish. The comparison is byte for byte, so key order, letter case and CRLF line ends
// are part of what is held fixed.
TEST_F(InicioTest, ConfIniSoComJasperLegivelSoPeloDono)
{
    escrever(confIni(), "[Outra]\r\nchave=1\r\n[Jasper]\r\nurl=velha\r\nextra=2\r\n");
    pg::ConnectionParams p;
    p.host = QStringLiteral("db.exemplo.lan");
    p.port = 5433;
    p.database = QStringLiteral("tavoren");
    GravarConfRelatorios(pasta(), p, QStringLiteral("abcdefg"));
    EXPECT_EQ(ler(confIni()), QByteArray("[Jasper]\r\n"
                                         "driverName=org.postgresql.Driver\r\n"
                                         "url=jdbc:postgresql://db.exemplo.lan:5433/tavoren\r\n"
                                         "userName=consulta\r\n"
                                         "passWord=abcdefg\r\n"));
    // The file holds a password, so not one permission bit may remain for group or others. The
    // mask keeps just those bits and the result must be empty, whatever the owner's bits are.
    const QFile::Permissions outros = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                      | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(QFile::permissions(confIni()) & outros, QFile::Permissions());
    EXPECT_TRUE(QFile::permissions(confIni()) & QFile::ReadOwner);

    // The embedded database's socket folder is no JDBC host.
    p.host = QStringLiteral("/home/u/.local/share/Tavoren/pgsql/socket");
    p.port = 5432;
    // Writing over the existing file must replace the address and the password of the first call.
    GravarConfRelatorios(pasta(), p, QStringLiteral("hijklmn"));
    EXPECT_TRUE(ler(confIni()).contains("url=jdbc:postgresql://localhost:5432/tavoren\r\n"));
    EXPECT_TRUE(ler(confIni()).contains("passWord=hijklmn\r\n"));
}

// The snapshot is keyed by company and day: the first call returns true and writes, a later one
// for the same pair returns false and writes nothing. A different company or the next day starts a
// new one.
TEST_F(InicioTest, FechamentoDiarioUmPorEmpresaEDia)
{
    estoque();
    dbkuo().Open(params());
    EXPECT_TRUE(GerarFechamentoEstoqueDiario(1, 2, agora));
    // Three hours later is 11:30 of the same day, so the time of day must not take part in the
    // comparison.
    EXPECT_FALSE(GerarFechamentoEstoqueDiario(1, 2, agora.addSecs(3 * 3600)));
    // Checked after a call that wrote and one that found the snapshot present: neither path may
    // leave its transaction open on the shared connection.
    EXPECT_FALSE(dbkuo().InTransaction());

    const pg::Result f = db().exec("select estfechcod, estfechcadusuparcod, estfechcadhorario, estfechacao, "
                                   "estfechdt, estfechsta from estfech where estfechempparcod = 1");
    ASSERT_EQ(f.rows(), 1);
    EXPECT_EQ(f.text(0, 1), QStringLiteral("2"));
    EXPECT_EQ(f.text(0, 2), QStringLiteral("2024-05-10 08:30:00"));
    EXPECT_EQ(f.text(0, 3), QStringLiteral("INSERT DIARIO"));
    EXPECT_EQ(f.text(0, 4), QStringLiteral("2024-05-09")); // the day before the start
    EXPECT_EQ(f.text(0, 5), QStringLiteral("AA"));
    const pg::Result itens = db().exec(
        QStringLiteral("select estfechiprocod, estfechiqtde, estfechiqtdecont, estfechicustocompra, estfechicustoreal "
                       "from estfechi where estfechiestfechcod = %1 order by 1")
            .arg(f.text(0, 0)));
    ASSERT_EQ(itens.rows(), 2);
    EXPECT_EQ(itens.text(0, 0), QStringLiteral("10"));
    // The values are compared as numbers, so the count of decimals the server prints does not
    // matter. All four have exact binary forms, which makes plain equality reliable.
    EXPECT_EQ(itens.text(0, 1).toDouble(), 5.0);
    EXPECT_EQ(itens.text(0, 2).toDouble(), 4.0);
    EXPECT_EQ(itens.text(0, 3).toDouble(), 2.5);
    EXPECT_EQ(itens.text(0, 4).toDouble(), 3.25);

    // Another company has its own snapshot, also without stock rows; the next day takes a new one.
    EXPECT_TRUE(GerarFechamentoEstoqueDiario(3, 2, agora));
    EXPECT_EQ(inteiro("select count(*) from estfech where estfechempparcod = 3"), 1);
    EXPECT_EQ(inteiro("select count(*) from estfechi join estfech on estfechcod = estfechiestfechcod "
                      "where estfechempparcod = 3"),
              0);
    EXPECT_TRUE(GerarFechamentoEstoqueDiario(1, 2, agora.addDays(1)));
    EXPECT_EQ(inteiro("select count(*) from estfech where estfechempparcod = 1"), 2);
    // Two items for each of the two days of company 1, and none for company 3, make 4.
    EXPECT_EQ(inteiro("select count(*) from estfechi"), 4);
}

// Two threads, each with its own connection, ask for the same snapshot at the same moment. One
// must write it and the other must report false without an error, so a collision may not surface
// as an exception. Five different days repeat the race.
TEST_F(InicioTest, DuasEstacoesAoMesmoTempoFazemUmFechamento)
{
    estoque();
    for (int dia = 0; dia < 5; ++dia) {
        const QDateTime quando = agora.addDays(dia);
        // A std::latch cannot be reset, so each day needs a new one. It holds both threads until
        // their connections are open; otherwise the time taken to connect could keep the two calls
        // from overlapping.
        std::latch largada(2);
        // Each thread writes only the slot of its own index, and the slots are read after both
        // joins, so no lock is needed.
        bool gerou[2] = {false, false};
        QString erro[2];
        auto estacao = [&](int i) {
            try {
                TDatabase banco;
                banco.Open(params());
                largada.arrive_and_wait();
                gerou[i] = GerarFechamentoEstoqueDiario(1, 2, quando, banco);
            } catch (const std::exception& e) {
                // An exception that leaves a std::thread function ends the whole process, so its
                // text is carried out and judged on the test's own thread.
                erro[i] = QString::fromUtf8(e.what());
            }
        };
        std::thread a(estacao, 0), b(estacao, 1);
        a.join();
        b.join();
        EXPECT_TRUE(erro[0].isEmpty()) << qPrintable(erro[0]);
        EXPECT_TRUE(erro[1].isEmpty()) << qPrintable(erro[1]);
        // The two answers must differ: two times true would be a double snapshot, two times false
        // a day without one.
        EXPECT_NE(gerou[0], gerou[1]) << dia;
    }
    EXPECT_EQ(inteiro("select count(*) from estfech"), 5);
    EXPECT_EQ(inteiro("select count(distinct estfechdt) from estfech"), 5);
    // Five days with the two stock rows of company 1 make 10 items, so the losing thread added
    // none.
    EXPECT_EQ(inteiro("select count(*) from estfechi"), 10);
}

// A failure while the items are written must take the header with it. A header left alone would
// count as the day's snapshot, and the items would never be made up for.
TEST_F(InicioTest, FechamentoQueFalhaNaoDeixaMetade)
{
    estoque();
    // Product 11 has quantity 0 and breaks this constraint, while the header row in estfech is not
    // touched by it. The error therefore comes from the items.
    sql("alter table estfechi add constraint so_positivos check (estfechiqtde > 0)");
    dbkuo().Open(params());
    EXPECT_THROW(GerarFechamentoEstoqueDiario(1, 2, agora), pg::PgError);
    EXPECT_FALSE(dbkuo().InTransaction());
    EXPECT_EQ(inteiro("select count(*) from estfech"), 0);
}

// The marker file ends the start-up with one warning, before the login and before anything is
// written to the folder or the database.
TEST_F(InicioTest, MarcadorEncerraSemLoginNemGravacao)
{
    escrever(QDir(pasta()).filePath(QLatin1String(kMarcadorInicio)), "");
    // This login would succeed and pass any release check, so a count of 0 shows that the marker
    // alone stopped the start.
    loginComo(QStringLiteral("tavoren"));
    ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    const TResultadoInicio r = IniciarPrograma(opcoes());
    EXPECT_EQ(r.estado, TResultadoInicio::Marcador);
    EXPECT_EQ(logins, 0);
    ASSERT_EQ(respostas.Mensagens().size(), 1);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("O sistema será executado apenas pelo atalho criado na instalação!"));
    EXPECT_EQ(respostas.Ultima().tipo, 8);
    EXPECT_FALSE(r.janelaPrincipal);
    EXPECT_FALSE(QFile::exists(confIni()));
    EXPECT_EQ(inteiro("select count(*) from estfech"), 0);
    EXPECT_EQ(inteiro("select count(*) from usuonline"), 0);
}

// Whole start-ups follow one another on the same folder and database, which makes the order of the
// cases matter. The two refusals come first, while conf.ini is still the old one and estfech is
// empty; after the first accepted start those checks could no longer hold.
TEST_F(InicioTest, SequenciaCompletaEVerificacaoDeRelease)
{
    estoque();
    escrever(QDir(pasta()).filePath(QStringLiteral("sobra.MB")), "x");
    // The old section serves as a witness: it must survive the refused starts byte for byte and be
    // gone after an accepted one.
    escrever(confIni(), "[Velha]\r\nx=1\r\n");
    struct Caso {
        int release;
        const char* login;
        TResultadoInicio::Estado estado;
        int mensagens;
    };
    const Caso casos[] = {
        {13303, "joao", TResultadoInicio::Encerrar, 1},
        {13301, "joao", TResultadoInicio::Encerrar, 1},
        {13302, "joao", TResultadoInicio::Executar, 0},
        {13303, "tavoren", TResultadoInicio::Executar, 1},
        {13301, "tavoren", TResultadoInicio::Executar, 1},
    };
    for (const Caso& c : casos) {
        // The database's release is changed before each start; the program's own stays 13302
        // throughout.
        sql(qPrintable(QStringLiteral("update conf set confrelease = %1").arg(c.release)));
        loginComo(QString::fromUtf8(c.login));
        ScriptedAnswers respostas;
        respostas.AceitarAvisos();
        const TResultadoInicio r = IniciarPrograma(opcoes());
        EXPECT_EQ(r.estado, c.estado) << c.release << c.login;
        EXPECT_EQ(respostas.Mensagens().size(), c.mensagens) << c.release << c.login;
        EXPECT_EQ(r.releasePrograma, 13302);
        EXPECT_EQ(r.releaseBanco, c.release);
        if (c.estado == TResultadoInicio::Encerrar) {
            // Refused before any step after the login: no window, no modules, the settings file as it was, no
            // snapshot.
            EXPECT_FALSE(r.janelaPrincipal);
            EXPECT_FALSE(r.donoModulos);
            EXPECT_EQ(ler(confIni()), QByteArray("[Velha]\r\nx=1\r\n"));
            EXPECT_EQ(inteiro("select count(*) from estfech"), 0);
            continue;
        }
        ASSERT_TRUE(r.janelaPrincipal);
        EXPECT_EQ(r.janelaPrincipal->windowTitle(),
                  QStringLiteral("Tavoren - Sistema Integrado de Gestão  -  [%1]").arg(QString::fromUtf8(c.login).toUpper()));
        EXPECT_TRUE(r.janelaPrincipal->windowState() & Qt::WindowMaximized);
        EXPECT_TRUE(ler(confIni()).startsWith("[Jasper]\r\n"));
        EXPECT_FALSE(ler(confIni()).contains("Velha"));
        EXPECT_EQ(r.dmComp->Alias(), QStringLiteral("Tavoren"));
        EXPECT_TRUE(dbkuo().Connected());
        EXPECT_FALSE(QFile::exists(QDir(pasta()).filePath(QStringLiteral("sobra.MB"))));
        // The process number serves as the identifier of the report data, which keeps programs
        // running at the same time on one machine apart.
        EXPECT_EQ(Sessao().IdentificadorDadosRelatorio, QString::number(QCoreApplication::applicationPid()));
    }
    // The shared event readers convert the CT-e's event codes.
    bool ok = false;
    EXPECT_EQ(dfe::StrToTpEventoDFe(ok, QStringLiteral("110180"), QStringLiteral("CTe")), dfe::teComprovanteEntregaCTe);
    EXPECT_TRUE(ok);
    // One snapshot for the day, made by the first start.
    EXPECT_EQ(inteiro("select count(*) from estfech"), 1);
    EXPECT_EQ(inteiro("select count(*) from estfechi"), 2);
    // All five starts reached the login, the refused ones too: the release is judged after it,
    // because the answer depends on who logged in.
    EXPECT_EQ(logins, 5);
}

// A database without its release (an upgrade cut off half-way, before or after it made the configuration table):
// release 0 and the message that asks for the upgrade, never the server's error; without the table nothing can log
// in, so the start ends before the login.
TEST_F(InicioTest, BancoSemReleaseMandaAtualizarOBanco)
{
    // The steps build on each other in one database: first the row goes, then the column, then the
    // table. With the row missing the login still runs once; in the two later states the start
    // ends before it.
    const struct {
        const char* caso;
        const char* preparo;
        int logins;
    } casos[] = {
        {"the configuration row not written yet", "delete from conf", 1},
        {"the release column not made yet", "alter table conf drop column confrelease cascade", 0},
        {"the configuration table not made yet", "drop table conf cascade", 0},
    };
    for (const auto& c : casos) {
        sql(c.preparo);
        // The counter belongs to the fixture and would otherwise add up over the cases.
        logins = 0;
        loginComo(QStringLiteral("joao"));
        ScriptedAnswers respostas;
        respostas.AceitarAvisos();
        // The result is made inside the try block but read after it. An exception is reported as a
        // failure of that case, and the loop goes on to the next one.
        std::optional<TResultadoInicio> r;
        try {
            r.emplace(IniciarPrograma(opcoes()));
        } catch (const std::exception& e) {
            ADD_FAILURE() << c.caso << ": " << e.what();
            continue;
        }
        EXPECT_EQ(r->estado, TResultadoInicio::Encerrar) << c.caso;
        EXPECT_EQ(r->releaseBanco, 0) << c.caso;
        // Comparing the whole list demands exactly one message: the one for program release 13302
        // against database release 0.
        EXPECT_EQ(respostas.TextosMensagens(), QStringList{MensagemProgramaSuperior(13302, 0)}) << c.caso;
        EXPECT_EQ(logins, c.logins) << c.caso;
        EXPECT_FALSE(r->janelaPrincipal) << c.caso;
    }
}

// A refused release is an orderly end, so the exit code is 0, unlike the 1 expected when the
// connection or a later step fails.
TEST_F(InicioTest, FimPedidoPelaVerificacaoEncerraSemLacoDeMensagens)
{
    sql("update conf set confrelease = 13303");
    loginComo(QStringLiteral("joao"));
    QList<QWidget*> encerradas;
    EtapasInicio().Encerrar = [&](QWidget* janela) { encerradas << janela; };
    bool janela = false;
    // The step would hand out a working provisional window, so the flag reveals a call that should
    // not have been made.
    EtapasInicio().CriarJanelaPrincipal = [&] {
        janela = true;
        return CriarJanelaPrincipalProvisoria();
    };
    ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    EXPECT_EQ(ExecutarPrograma(opcoes()), 0); // returns at once: the loop is not entered
    EXPECT_FALSE(janela) << "no main window is made for a refused workstation";
    EXPECT_TRUE(encerradas.isEmpty());
    EXPECT_EQ(respostas.TextosMensagens().size(), 1);
}

// A workstation of another release, through the real login screen: a user of the company is refused once the
// password is known good, and the database is as it was, every table (the online row, the password stored again
// as bcrypt, the day's stock snapshot) and every sequence; the support login still goes on and writes the day.
TEST_F(InicioTest, ReleaseRecusadaNaoGravaNadaNoBanco)
{
    estoque();
    sql("insert into par (parcod, pardes, parfan, parcnpjcpf, parierg) values (4, 'JOAO', 'JOAO', '*', '');"
        "insert into usu (usulogin, ususenha, usufunparcod) values ('joao', md5('segredo'), 4);"
        "insert into usuemp values (4, 1)");
    // The comparison reads through a separate superuser connection, so the rights of the program's
    // own login cannot hide a table or a sequence from it.
    pg::Connection super;
    super.open(cluster().superuser(databaseName()));
    auto banco = [&super] {
        // PostgreSQL reports last_value as null for a sequence not used yet. Without coalesce the
        // joined text would be null too, and string_agg would drop that sequence from the list.
        const pg::Result seq = super.exec("select string_agg(schemaname || '.' || sequencename || '=' || "
                                          "coalesce(last_value, 0), ',' order by schemaname, sequencename) "
                                          "from pg_sequences");
        return ConteudoTabelas(super) + u'#' + seq.text(0, 0);
    };
    // The inner lambda runs later, when the login screen opens inside IniciarPrograma, so login
    // and password are captured by copy.
    auto entrar = [](const QString& login, const QString& senha) {
        return [=](QWidget& janela) {
            auto& tela = dynamic_cast<TFormLogin&>(janela);
            tela.ComboEmp->setCurrentIndex(0);
            tela.EditUsuario->setText(login);
            tela.EditSenha->setText(senha);
            return int(mrOk);
        };
    };
    ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    for (const int release : {13301, 13303}) {
        sql(qPrintable(QStringLiteral("update conf set confrelease = %1").arg(release)));
        // Taken after the release was changed, so the test's own update does not count as a
        // difference.
        const QString antes = banco();
        respostas.Limpar();
        respostas.ResponderDialogo(entrar(QStringLiteral("joao"), QStringLiteral("segredo")));
        const TResultadoInicio r = IniciarPrograma(opcoes());
        EXPECT_EQ(r.estado, TResultadoInicio::Encerrar) << release;
        EXPECT_EQ(respostas.Dialogos().size(), 1) << "the login screen does not come back";
        // The text depends on the direction: 13303 is above 13302, so the database is the newer
        // side; with 13301 it is the program.
        EXPECT_EQ(respostas.TextosMensagens(),
                  QStringList{release > 13302 ? MensagemBancoSuperior(release, 13302)
                                              : MensagemProgramaSuperior(13302, release)});
        EXPECT_FALSE(r.janelaPrincipal);
        EXPECT_FALSE(QFile::exists(confIni()));
        EXPECT_EQ(banco(), antes) << release;
    }
    // The md5 digest must still be there, since a login that goes through replaces it with a
    // bcrypt hash.
    EXPECT_EQ(inteiro("select count(*) from usu where ususenha = md5('segredo')"), 1);

    // The same password, a wrong one: refused as always, before the release is asked.
    respostas.Limpar();
    // The database still has release 13303 from the loop, yet the one message is about the
    // password. The second reply is needed because the login screen comes back after a wrong one.
    respostas.ResponderDialogo(entrar(QStringLiteral("joao"), QStringLiteral("errada"))).ResponderDialogo(mrCancel);
    EXPECT_EQ(IniciarPrograma(opcoes()).estado, TResultadoInicio::LoginRecusado);
    EXPECT_EQ(respostas.TextosMensagens(), QStringList{QStringLiteral("Login e/ou senha incorretos!")});

    // The support login of the same old release goes on: the day's snapshot is written.
    respostas.Limpar();
    respostas.ResponderDialogo(entrar(QStringLiteral("tavoren"), cluster().secrets().supportPassword));
    const TResultadoInicio r = IniciarPrograma(opcoes());
    EXPECT_EQ(r.estado, TResultadoInicio::Executar);
    // The single message is the release warning, which the support login is shown before it goes
    // on.
    EXPECT_EQ(respostas.TextosMensagens().size(), 1);
    EXPECT_EQ(inteiro("select count(*) from estfech"), 1);
}

// Without a server the start ends before the login with exit code 1. The user gets the translated
// sentence, and the progress lines receive the technical text.
TEST_F(InicioTest, SemConexaoEncerraComAMensagemTraduzida)
{
    loginComo(QStringLiteral("tavoren"));
    TOpcoesInicio o = opcoes();
    QString linhas;
    o.progresso = [&](const QString& linha) { linhas += linha; };
    o.localizarBanco = [this](const QString&) {
        DatabaseLocation l;
        l.params = params();
        // A PostgreSQL client takes a host that begins with a slash as the folder of a Unix
        // socket. An ordinary folder has none, so the attempt fails without waiting for a network.
        l.params.host = pasta(); // no server there
        return l;
    };
    ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    EXPECT_EQ(ExecutarPrograma(o), 1);
    EXPECT_EQ(logins, 0);
    EXPECT_EQ(respostas.TextosMensagens(), QStringList{QStringLiteral("Não conseguiu conectar ao servidor.")});
    EXPECT_FALSE(linhas.isEmpty()); // the untranslated error for the operator
}

// Leaving the login must stop the start before the data modules, the settings file and the
// snapshot. The modules step is replaced by a flag, so that even an attempt to create them shows.
TEST_F(InicioTest, LoginDeixadoEncerraSemGravar)
{
    EtapasInicio().EfetuarLogin = [] { return false; };
    bool modulos = false;
    EtapasInicio().CriarModulosDados = [&](QObject*) { modulos = true; };
    const TResultadoInicio r = IniciarPrograma(opcoes());
    EXPECT_EQ(r.estado, TResultadoInicio::LoginRecusado);
    EXPECT_FALSE(modulos);
    EXPECT_FALSE(r.janelaPrincipal);
    EXPECT_FALSE(QFile::exists(confIni()));
    EXPECT_EQ(inteiro("select count(*) from estfech"), 0);
}

TEST_F(InicioTest, LoginPelaTelaSoComASenhaDoSuporte)
{
    // No automatic entry: the login screen comes up, and only the support login's own password enters.
    ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    auto entrar = [](const QString& senha) {
        return [senha](QWidget& janela) {
            auto& tela = dynamic_cast<TFormLogin&>(janela);
            tela.EditUsuario->setText(QStringLiteral("tavoren"));
            tela.EditSenha->setText(senha);
            return int(mrOk);
        };
    };
    // The correct support password is placed in the environment while the only scripted reply is
    // Cancel. If the variable let anyone in, the state would not be LoginRecusado.
    qputenv("TAVOREN_SENHA_SUPORTE", cluster().secrets().supportPassword.toUtf8());
    respostas.ResponderDialogo(mrCancel);
    EXPECT_EQ(IniciarPrograma(opcoes()).estado, TResultadoInicio::LoginRecusado);
    // Removed at once, so it cannot influence the login attempts that follow in this process.
    qunsetenv("TAVOREN_SENHA_SUPORTE");
    EXPECT_EQ(respostas.Dialogos().size(), 1);

    respostas.ResponderDialogo(entrar(QStringLiteral("errada"))).ResponderDialogo(mrCancel);
    EXPECT_EQ(IniciarPrograma(opcoes()).estado, TResultadoInicio::LoginRecusado);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Login e/ou senha incorretos!"));

    respostas.ResponderDialogo(entrar(cluster().secrets().supportPassword));
    const TResultadoInicio r = IniciarPrograma(opcoes());
    EXPECT_EQ(r.estado, TResultadoInicio::Executar);
    EXPECT_EQ(Sessao().Login, QStringLiteral("tavoren"));
    EXPECT_EQ(Sessao().Empresa, 1);
    EXPECT_EQ(Sessao().Usuario, 2);
    EXPECT_EQ(inteiro("select count(*) from usuonline"), 0) << "the support login is never recorded";
    EXPECT_EQ(inteiro("select count(*) from estfech where estfechempparcod = 1 and estfechcadusuparcod = 2"), 1);

    // The module is the program's; its menu item "Fechar" closes the main window.
    ASSERT_EQ(DMComp(), r.dmComp.get());
    ASSERT_TRUE(r.janelaPrincipal);
    // Qt may end the application when its last window closes. Turning the attribute off keeps this
    // close from reaching the event loop of the test process.
    r.janelaPrincipal->setAttribute(Qt::WA_QuitOnClose, false);
    r.janelaPrincipal->show();
    DMComp()->Sair1Click();
    EXPECT_FALSE(r.janelaPrincipal->isVisible());
}

// An exception after a successful login must still end in an orderly way: exit code 1, a message
// with the cause, no half-written snapshot and the connection closed.
TEST_F(InicioTest, ErroDepoisDoLoginEncerraComOTexto)
{
    loginComo(QStringLiteral("tavoren"));
    // Without the items table the day's snapshot, which comes after the login, cannot be
    // completed; the server's error names the table, and the message must carry that name.
    sql("drop table estfechi");
    ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    EXPECT_EQ(ExecutarPrograma(opcoes()), 1);
    ASSERT_FALSE(respostas.Mensagens().isEmpty());
    EXPECT_TRUE(respostas.Ultima().mensagem.contains(QStringLiteral("estfechi"))) << qPrintable(respostas.Ultima().mensagem);
    EXPECT_EQ(inteiro("select count(*) from estfech"), 0);
    EXPECT_FALSE(dbkuo().Connected());
}

} // namespace

namespace {

// Adds nothing to the fixture; the separate name gives the tests with the real main window a suite
// of their own.
class InicioJanelaTest : public InicioTest {};

TEST_F(InicioJanelaTest, StartUpCreatesTheDataModulesInOrderAndTheMainWindow)
{
    // Has to come after SetUp, which empties the replaceable steps, and before IniciarPrograma,
    // which makes the window. The cast to TFormPrincipal further down confirms that the real
    // window was used.
    InstalarJanelaPrincipal();
    loginComo(QStringLiteral("tavoren"));
    ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    TResultadoInicio r = IniciarPrograma(opcoes());
    ASSERT_EQ(r.estado, TResultadoInicio::Executar);
    QStringList modulos;
    // QObject keeps its children in the order they were added, so this list of names is the order
    // of creation.
    for (QObject* m : r.donoModulos->children())
        modulos << m->objectName();
    EXPECT_EQ(modulos, (QStringList{"DMFeriado", "DMVen", "DMFin", "DMConf", "DMBG", "DMRCA", "DMCPRRel", "DMMapa",
                                    "DMLoc", "DMImpressao", "DMPVRel", "DMEtiqueta", "DMPVBalcaoBuscaPro",
                                    "DMPVBuscaPro"}));
    ASSERT_TRUE(qobject_cast<TFormPrincipal*>(r.janelaPrincipal.data()));
    EXPECT_NE(MainMenu1(), nullptr);
    EXPECT_NE(MainMenu1()->Item(QStringLiteral("confnf")), nullptr);
    EXPECT_EQ(r.janelaPrincipal->findChild<QLabel*>(QStringLiteral("LabelEmp"))->text(), "Empresa: EMPRESA PADRÃO");
    // The seeded menu shows as the tree when the window shows.
    r.janelaPrincipal->show();
    EXPECT_GT(r.janelaPrincipal->findChild<QTreeWidget*>(QStringLiteral("TreeMenu"))->topLevelItemCount(), 10);
    // Qt's own buttons speak Portuguese.
    QDialogButtonBox botoes(QDialogButtonBox::Yes | QDialogButtonBox::Cancel);
    EXPECT_EQ(botoes.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancelar"));
    // Button texts can contain an ampersand that marks the shortcut letter; it is removed before
    // the comparison.
    EXPECT_EQ(botoes.button(QDialogButtonBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Sim"));
    // This setting belongs to the class, not to one window. An action that does nothing is in
    // place during the close, and it is cleared afterwards so the next test does not inherit it.
    TFormPrincipal::DefinirTermino([] {});
    r.janelaPrincipal->close();
    TFormPrincipal::DefinirTermino({});
}

} // namespace
