// Every point of a save at which the connection can go, met by the data layer itself: a screen's save of three
// transactions, each a statement sent alone and a queue of two, through the relay that cuts it there - or, at the
// same point, the server restarted instead, or the session ended by the server. Each case ends with the tables
// holding each transaction whole or not at all, the user told once what the server holds, and the same screen's
// next save writing what is left, each row once. The server is a cluster of this test's own: it is restarted and
// replaced by a copy of itself (a standby taking over) under the other tests' feet otherwise.
#include "framework/crud/EventosPermissao.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FilaComandos.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/widgets/EventosMensagem.h"
#include "tests/support/DatabaseTest.h"
#include "tests/support/ReencaminhadorPg.h"
#include "tests/support/ScriptedAnswers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <unistd.h>

#include <functional>
#include <memory>
#include <vector>

using namespace tavoren;
using namespace tavoren::test;

namespace {

using Corte = ReencaminhadorPg::Corte;

// A screen's save of the transactions it has pending, in order, the way screens write them: each one a statement
// sent alone and a queue of two, marked saved once committed and not written again; a failure shown by the screen's
// own catch (after words of its own), and the save stopped there.
class TTelaTransacoes {
public:
    std::vector<int> Pendentes{1, 2, 3};
    // Run inside transaction `t` after its first statement (a clerk who leaves the save waiting).
    std::function<void(int t)> AposPrimeira;

    void Gravar()
    {
        while (!Pendentes.empty()) {
            const int t = Pendentes.front();
            try {
                TControleTransacao::Executar(this, [&] {
                    ExecutarComando(QStringLiteral("insert into mov (t, v) values (:0, 1)"), t);
                    if (AposPrimeira)
                        AposPrimeira(t);
                    TFilaComandos fila;
                    fila.Enviar(QStringLiteral("insert into mov (t, v) values (:0, 2)"), t);
                    fila.Enviar(QStringLiteral("insert into mov (t, v) select :0, 3"), t);
                    fila.Receber();
                    fila.Receber();
                });
            } catch (const std::exception& e) {
                MostrarMensagem(QStringLiteral("Erro ao gravar a transação %1.\r\n").arg(t) + QString::fromUtf8(e.what()),
                                tmAdvertencia);
                return;
            }
            Pendentes.erase(Pendentes.begin());
        }
    }
};

class CortesConexaoTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_cluster = TestCluster::create().release();
        // The orphan removal of a later run stops and removes it should this process die.
        QFile dono(s_cluster->root() + QStringLiteral("/owner.pid"));
        if (dono.open(QIODevice::WriteOnly))
            dono.write(QByteArray::number(::getpid()));
    }
    static void TearDownTestSuite()
    {
        s_cluster->destroy();
        delete s_cluster;
        s_cluster = nullptr;
    }

    void SetUp() override
    {
        m_banco = cloneTemplate(*s_cluster);
        administrar(
            "create table mov (t int, v int);"
            // A commit the server still carries out: it waits while the test holds its lock (1), or sleeps (2: a
            // restart ends the lock's holder too, which would let it through).
            "create table esperar (e int);"
            "create function f_esperar() returns trigger language plpgsql as $$ begin if exists (select 1 from "
            "esperar where e = 1) then perform pg_advisory_xact_lock(282); elsif exists (select 1 from esperar "
            "where e = 2) then perform pg_sleep(30); end if; return null; end $$;"
            "create constraint trigger esperar after insert on mov deferrable initially deferred for each row "
            "when (new.t = 2 and new.v = 3) execute function f_esperar()");
        m_rele = std::make_unique<ReencaminhadorPg>(s_cluster->appRole(m_banco));
        dbkuo().Open(m_rele->Parametros());
        AtivarRecuperacaoConexao(dbkuo(), [] {
            Sessao().Numero = RegistrarSessaoUsuario(1, 2, QStringLiteral("10.0.0.7"));
            return true;
        });
        Sessao().Numero = RegistrarSessaoUsuario(1, 2, QStringLiteral("10.0.0.7"));
        respostas.AceitarAvisos();
    }
    void TearDown() override
    {
        dbkuo().DefinirRecuperacao(nullptr);
        dbkuo().Close();
        dbkuo().LimiteTransacaoOciosa = -1;
        m_rele.reset();
        Sessao().Numero = 0;
        s_cluster->cluster().ensureRunning(); // a case that failed halfway may have left it stopped
        dropDatabase(*s_cluster, m_banco);
    }

    // A statement on a connection of the test's own, as the program's role (a new one each time: a restart
    // ends the sessions).
    QString administrar(const char* sql)
    {
        pg::Connection c;
        c.open(s_cluster->appRole(m_banco));
        const pg::Result r = c.exec(sql);
        return r.rows() > 0 ? r.text(0, 0) : QString();
    }
    // Each transaction as "t:vvv", the values it wrote in order (a row written twice shows).
    QString gravado()
    {
        return administrar("select coalesce(string_agg(t || ':' || vs, ' ' order by t), '') from (select t, "
                           "string_agg(v::text, '' order by v) vs from mov group by t) m");
    }
    static void reiniciar()
    {
        s_cluster->cluster().stop();
        s_cluster->cluster().start();
    }
    // Waits until the session `processo` waits on a lock or sleeps (5 seconds at most).
    void aguardarEspera(int processo)
    {
        QElapsedTimer t;
        t.start();
        const QByteArray sql = "select count(*) from pg_stat_activity where wait_event_type in ('Lock', 'Timeout') "
                               "and pid = " + QByteArray::number(processo);
        while (administrar(sql.constData()) != QLatin1String("1") && t.elapsed() < 5000)
            QThread::msleep(20);
    }

    static TestCluster* s_cluster;
    QString m_banco;
    std::unique_ptr<ReencaminhadorPg> m_rele;
    ScriptedAnswers respostas;
};

TestCluster* CortesConexaoTest::s_cluster = nullptr;

TEST_F(CortesConexaoTest, EveryPointOfASaveCutOrRestartedEndsWithWhatTheServerHoldsToldOnceAndTheNextSaveWorks)
{
    using R = ReencaminhadorPg;
    const QByteArray primeira = "values ($1, 1)", filaPrimeira = "values ($1, 2)", filaUltima = "select $1, 3",
                     prova = "f_provar_gravacao", consultaProva = "from transacao_gravada where";
    // The session's first statement on a connection opened again.
    const QByteArray sessao = "SET SESSION CHARACTERISTICS";
    enum Modo { Cortada, Reiniciada };
    const struct {
        const char* caso;
        std::vector<Corte> cortes; // the first at the second transaction's statement (or the third's BEGIN)
        TTrabalhoPerdido trabalho;
        bool esperarCommit = false; // the COMMIT waits at the server on the test's lock
    } casos[] = {
        {"before the statement sent alone reaches the server", {{R::AntesDoEnvio, primeira, 2}}, TTrabalhoPerdido::Desfeito},
        {"before its answer", {{R::AntesDoResultado, primeira, 2}}, TTrabalhoPerdido::Desfeito},
        {"after its answer, before its sync's", {{R::AntesDaSincronizacao, primeira, 2}}, TTrabalhoPerdido::Desfeito},
        {"before the queue's first statement reaches the server", {{R::AntesDoEnvio, filaPrimeira, 2}},
         TTrabalhoPerdido::Desfeito},
        {"before the queue's first answer", {{R::AntesDoResultado, filaPrimeira, 2}}, TTrabalhoPerdido::Desfeito},
        {"before the queue's last answer", {{R::AntesDoResultado, filaUltima, 2}}, TTrabalhoPerdido::Desfeito},
        {"at the queue's sync", {{R::AntesDaSincronizacao, filaUltima, 2}}, TTrabalhoPerdido::Desfeito},
        {"before the commit's proof reaches the server", {{R::AntesDoEnvio, prova, 2}}, TTrabalhoPerdido::Desfeito},
        {"before the commit's proof's answer", {{R::AntesDoResultado, prova, 2}}, TTrabalhoPerdido::Desfeito},
        {"the COMMIT on its way", {{R::AntesDoEnvio, "COMMIT", 2}}, TTrabalhoPerdido::Desfeito},
        {"the COMMIT at the server, still running", {{R::DepoisDoEnvio, "COMMIT", 2}}, TTrabalhoPerdido::Desfeito, true},
        {"the COMMIT made, its answer lost", {{R::AntesDoResultado, "COMMIT", 2}}, TTrabalhoPerdido::Concluido},
        {"the COMMIT's answer read, the connection gone before its end", {{R::AntesDaSincronizacao, "COMMIT", 2}},
         TTrabalhoPerdido::Concluido},
        {"after the commit, before the next transaction", {{R::AntesDoEnvio, "BEGIN", 3}}, TTrabalhoPerdido::Nenhum},
        {"at the queue's sync, and again while the connection is opened again",
         {{R::AntesDaSincronizacao, filaUltima, 2}, {R::AntesDoResultado, sessao, 1}}, TTrabalhoPerdido::Desfeito},
        {"the COMMIT's answer lost, and again while its proof is asked for",
         {{R::AntesDoResultado, "COMMIT", 2}, {R::AntesDoResultado, consultaProva, 1}}, TTrabalhoPerdido::Concluido},
    };
    for (const Modo modo : {Cortada, Reiniciada})
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(modo == Cortada ? "cut: " : "restarted: ") + c.caso);
            administrar("delete from mov");
            if (c.esperarCommit)
                administrar(modo == Cortada ? "insert into esperar values (1)" : "insert into esperar values (2)");
            // The test's lock, held while the case runs where the COMMIT waits on it.
            pg::Connection trava;
            trava.open(s_cluster->appRole(m_banco));
            trava.exec("select pg_advisory_lock(282)");
            std::vector<Corte> cortes = c.cortes;
            for (Corte& corte : cortes)
                if (modo == Reiniciada)
                    corte.EmVez = [&, esperar = c.esperarCommit && corte.ponto == R::DepoisDoEnvio](int processo) {
                        if (esperar)
                            aguardarEspera(processo);
                        reiniciar();
                    };
            m_rele->Cortar(cortes);
            respostas.Limpar();
            TTelaTransacoes tela;
            tela.Gravar();
            EXPECT_TRUE(m_rele->Cortou());
            EXPECT_EQ(respostas.TextosMensagens(), QStringList{MensagemConexaoPerdida(c.trabalho, true)})
                << "told once, by the recovery";
            const bool desfeito = c.trabalho == TTrabalhoPerdido::Desfeito;
            const QString esperado = desfeito ? QStringLiteral("1:123") : QStringLiteral("1:123 2:123 3:123");
            EXPECT_EQ(gravado(), esperado);
            EXPECT_FALSE(dbkuo().InTransaction());
            // The server holds its last word: a commit that was still running is over.
            trava.close(); // a restart ended it already
            if (c.esperarCommit) {
                QThread::msleep(100);
                EXPECT_EQ(gravado(), esperado) << "a commit told undone stays undone";
                administrar("delete from esperar");
            }
            // The same screen saves what is left, and a transaction typed since.
            tela.Pendentes.push_back(4);
            respostas.Limpar();
            tela.Gravar();
            EXPECT_EQ(respostas.TextosMensagens(), QStringList{});
            EXPECT_EQ(gravado(), QStringLiteral("1:123 2:123 3:123 4:123")) << "every row written once";
        }
}

// The server ends the session in the middle of the save: the administrator (while a statement runs, and while the
// save waits between two statements, met by the queue), or its own limit on a transaction left idle. Its farewell
// (a FATAL error) is a lost connection wherever it is met.
TEST_F(CortesConexaoTest, ASessionTheServerEndsInTheMiddleOfASaveIsALostTransaction)
{
    using R = ReencaminhadorPg;
    const auto encerrar = [&](int processo) {
        administrar(QByteArray("select pg_terminate_backend(" + QByteArray::number(processo) + ", 5000)").constData());
    };
    const struct {
        const char* caso;
        std::vector<Corte> cortes;
        int limiteOcioso; // seconds; 0: none
    } casos[] = {
        {"ended while the statement sent alone runs", {{R::AntesDoResultado, "values ($1, 1)", 2, encerrar}}, 0},
        {"ended before the queue's first statement", {{R::AntesDoEnvio, "values ($1, 2)", 2, encerrar}}, 0},
        {"ended while the COMMIT's answer is on its way", {{R::AntesDoResultado, "COMMIT", 2, encerrar}}, 0},
        {"idle in the transaction past the server's limit", {}, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        administrar("delete from mov");
        dbkuo().LimiteTransacaoOciosa = c.limiteOcioso;
        dbkuo().Open(m_rele->Parametros()); // the limit is the session's
        m_rele->Cortar(c.cortes);
        respostas.Limpar();
        TTelaTransacoes tela;
        if (c.limiteOcioso > 0)
            tela.AposPrimeira = [&](int t) {
                if (t == 2)
                    QThread::msleep(c.limiteOcioso * 1000 + 500);
            };
        tela.Gravar();
        const bool commit = QByteArray(c.caso).contains("COMMIT");
        // The COMMIT's answer held back while the session was ended: the commit was made.
        const TTrabalhoPerdido trabalho = commit ? TTrabalhoPerdido::Concluido : TTrabalhoPerdido::Desfeito;
        EXPECT_EQ(respostas.TextosMensagens(), QStringList{MensagemConexaoPerdida(trabalho, true)});
        EXPECT_EQ(gravado(), commit ? QStringLiteral("1:123 2:123 3:123") : QStringLiteral("1:123"));
        EXPECT_FALSE(dbkuo().InTransaction());
        tela.AposPrimeira = {};
        dbkuo().LimiteTransacaoOciosa = -1;
        tela.Pendentes.push_back(4);
        respostas.Limpar();
        tela.Gravar();
        EXPECT_EQ(respostas.TextosMensagens(), QStringList{});
        EXPECT_EQ(gravado(), QStringLiteral("1:123 2:123 3:123 4:123"));
    }
}

// A save given up by its owner after the server ended its session: the rollback ends the transaction without a
// word of libpq's, and the next statement opens the connection again, telling that nothing was being saved.
TEST_F(CortesConexaoTest, ARollbackAfterTheServerEndedTheSessionEndsTheTransactionQuietly)
{
    const QString processo = AbrirConsultaValor(QStringLiteral("select pg_backend_pid()")).toString();
    dbkuo().StartTransaction();
    ExecutarComando(QStringLiteral("insert into mov (t, v) values (1, 1)"));
    administrar(qPrintable(QStringLiteral("select pg_terminate_backend(%1, 5000)").arg(processo)));
    EXPECT_NO_THROW(dbkuo().Rollback());
    EXPECT_FALSE(dbkuo().InTransaction());
    EXPECT_EQ(respostas.TextosMensagens(), QStringList{});
    TTelaTransacoes tela;
    tela.Gravar();
    EXPECT_EQ(respostas.TextosMensagens(), QStringList{MensagemConexaoPerdida(TTrabalhoPerdido::Nenhum, true)});
    EXPECT_EQ(gravado(), QStringLiteral("1:123 2:123 3:123"));
}

// A standby takes over without the save's last commit, whose answer the failover cut off, and other workstations
// commit there first (the lost transaction's id is another's there): the proof the commit writes is not on the new
// server, so the user is told the save was undone, and the next save writes it there.
TEST_F(CortesConexaoTest, ACommitLostInAFailoverIsToldUndoneWhereTheStandbyNeverReceivedIt)
{
    TTelaTransacoes tela;
    tela.Pendentes = {1};
    tela.Gravar();
    // The standby: a copy of the server as it stands now, put in its place later on the same socket.
    PgCluster& primario = s_cluster->cluster();
    primario.stop();
    QByteArray pasta = QFile::encodeName(QDir::tempPath() + QStringLiteral("/tavoren-test-XXXXXX"));
    ASSERT_TRUE(::mkdtemp(pasta.data()));
    const QString raiz = QFile::decodeName(pasta);
    struct Remover {
        QString raiz;
        ~Remover() { QDir(raiz).removeRecursively(); }
    } remover{raiz};
    ASSERT_EQ(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), primario.dataDir(), raiz + QStringLiteral("/data")}),
              0);
    PgCluster standby(PgCluster::Options{raiz, primario.port(), true, QStringLiteral("postgres"), primario.socketDir()});
    struct Parar {
        PgCluster& c;
        ~Parar() { c.stop(); }
    } parar{standby};
    primario.start();
    AbrirConsultaValor(QStringLiteral("select 1")); // the restart met here, not in the save
    respostas.Limpar();

    tela.Pendentes = {2, 3};
    m_rele->Cortar({{ReencaminhadorPg::AntesDoResultado, "COMMIT", 1, [&](int) {
                         primario.stop();
                         standby.start();
                         // Other workstations take the ids the lost transaction had on the old server.
                         administrar("do $$ begin for i in 1..50 loop perform pg_current_xact_id(); commit; end loop; "
                                     "end $$");
                     }}});
    tela.Gravar();
    EXPECT_TRUE(m_rele->Cortou());
    EXPECT_EQ(respostas.TextosMensagens(), QStringList{MensagemConexaoPerdida(TTrabalhoPerdido::Desfeito, true)});
    EXPECT_EQ(gravado(), QStringLiteral("1:123"));
    respostas.Limpar();
    tela.Gravar();
    EXPECT_EQ(respostas.TextosMensagens(), QStringList{});
    EXPECT_EQ(gravado(), QStringLiteral("1:123 2:123 3:123"));
    dbkuo().Close();
    standby.stop();
    primario.start();
}

} // namespace
