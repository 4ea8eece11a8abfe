// A connection the server ends (a restart, a failover, the administrator) met by the program's connection: opened
// again, the user told what became of the work in hand, nothing of a lost transaction written on the new one, and
// the login session carried over or asked again.
#include "DbkuoTest.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FilaComandos.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/data/ValoresRegistro.h"
#include "tests/support/ReencaminhadorPg.h"
#include "tests/support/ScriptedAnswers.h"

#include <optional>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class ConexaoPerdidaTest : public DbkuoTest {
protected:
    void SetUp() override
    {
        DbkuoTest::SetUp();
        respostas.AceitarAvisos();
        AtivarRecuperacaoConexao(dbkuo(), [this] {
            ++logins;
            Sessao().Numero = RegistrarSessaoUsuario(1, 2, QStringLiteral("10.0.0.7"));
            return true;
        });
        sql("create table mov (v int)");
        Sessao().Numero = RegistrarSessaoUsuario(1, 2, QStringLiteral("10.0.0.7"));
    }
    void TearDown() override
    {
        dbkuo().DefinirRecuperacao(nullptr);
        GravarValorRegistro(QStringLiteral("Conexao/EsperaReconexao"), QString());
        Sessao().Numero = 0;
        DbkuoTest::TearDown();
    }
    // The server ends the program's connection, as a restart does, and waits until its backend is gone.
    void derrubar()
    {
        const QString pid = AbrirConsultaValor(QStringLiteral("select pg_backend_pid()")).toString();
        sql(qPrintable(QStringLiteral("select pg_terminate_backend(%1, 5000)").arg(pid)));
    }
    void inserir(int v) { ExecutarComando(QStringLiteral("insert into mov values (:0)"), v); }
    QString aviso() const { return respostas.TextosMensagens().value(0); }

    ScriptedAnswers respostas;
    int logins = 0;
};

TEST_F(ConexaoPerdidaTest, AnIdleConnectionIsOpenedAgainBeforeTheNextStatementAndTheSessionMovesWithIt)
{
    derrubar();
    inserir(1);
    EXPECT_EQ(aviso(), MensagemConexaoPerdida(TTrabalhoPerdido::Nenhum, true));
    EXPECT_EQ(dbkuo().Reconexoes(), 1);
    EXPECT_EQ(valor("select string_agg(v::text, ',') from mov"), QStringLiteral("1"));
    // The session's edit marks live with its server connection: the session row follows the new one.
    EXPECT_EQ(AbrirConsultaValor(QStringLiteral("select usuonlinepid = pg_backend_pid() from usuonline where "
                                                "usuonlinesessao = :0"),
                                 Sessao().Numero)
                  .toBool(),
              true);
    EXPECT_EQ(logins, 0);
}

TEST_F(ConexaoPerdidaTest, ALostTransactionIsUndoneWholeAndNothingOfItIsWrittenOnTheNewConnection)
{
    dbkuo().StartTransaction();
    inserir(1);
    derrubar();
    EXPECT_THROW(inserir(2), EConexaoPerdida);
    EXPECT_EQ(aviso(), MensagemConexaoPerdida(TTrabalhoPerdido::Desfeito, true));
    // Until its owner ends it the transaction stays lost: a later statement of it would write alone.
    EXPECT_THROW(inserir(3), EConexaoPerdida);
    EXPECT_TRUE(dbkuo().InTransaction());
    EXPECT_THROW(dbkuo().Commit(), EConexaoPerdida);
    EXPECT_FALSE(dbkuo().InTransaction());
    // The screen's save runs again on the new connection.
    TControleTransacao::Executar(this, [&] { inserir(4); });
    EXPECT_EQ(valor("select string_agg(v::text, ',') from mov"), QStringLiteral("4"));
    EXPECT_EQ(respostas.TextosMensagens().size(), 1) << "the user is told once";
}

TEST_F(ConexaoPerdidaTest, ACommitCutOffByTheLossIsAskedAfterOnTheNewConnection)
{
    // The connection goes while the commit runs (a deferred check that ends its own session): the server undid it.
    sql("create function f_cai() returns trigger language plpgsql as $$ begin perform "
        "pg_terminate_backend(pg_backend_pid()); perform pg_sleep(1); return null; end $$");
    sql("create constraint trigger cai after insert on mov deferrable initially deferred for each row "
        "when (new.v = 9) execute function f_cai()");
    dbkuo().StartTransaction();
    inserir(9);
    EXPECT_THROW(dbkuo().Commit(), EConexaoPerdida);
    EXPECT_EQ(aviso(), MensagemConexaoPerdida(TTrabalhoPerdido::Desfeito, true));
    EXPECT_FALSE(dbkuo().InTransaction());
    EXPECT_EQ(valor("select count(*) from mov"), QStringLiteral("0"));
}

TEST_F(ConexaoPerdidaTest, WhileTheServerRefusesTheUserIsAskedAndMayStopWaiting)
{
    GravarValorRegistro(QStringLiteral("Conexao/EsperaReconexao"), QStringLiteral("1"));
    pg::Connection administrador;
    administrador.open(cluster().superuser());
    const auto permitir = [&](bool sim) {
        administrador.exec(QStringLiteral("alter database %1 allow_connections %2")
                               .arg(databaseName(), sim ? QStringLiteral("true") : QStringLiteral("false")));
    };
    permitir(false);
    derrubar();
    respostas.Responder(mrNo);
    EXPECT_THROW(inserir(1), EConexaoPerdida);
    EXPECT_EQ(aviso(), MensagemConexaoPerdida(TTrabalhoPerdido::Nenhum, false)
                           + QStringLiteral("\r\nDeseja continuar tentando?"));
    // The next statement tries again, and goes through once the server takes connections.
    permitir(true);
    respostas.Limpar();
    inserir(2);
    EXPECT_EQ(aviso(), MensagemConexaoPerdida(TTrabalhoPerdido::Nenhum, true));
    EXPECT_EQ(valor("select string_agg(v::text, ',') from mov"), QStringLiteral("2"));

    // A transaction lost while the server refuses: until its owner ends it, it throws what the user was told.
    permitir(false);
    dbkuo().StartTransaction();
    inserir(3);
    derrubar();
    respostas.Limpar();
    respostas.Responder(mrNo);
    EXPECT_THROW(inserir(4), EConexaoPerdida);
    try {
        dbkuo().Commit();
        ADD_FAILURE() << "a lost transaction committed";
    } catch (const EConexaoPerdida& e) {
        EXPECT_EQ(e.message(), MensagemConexaoPerdida(TTrabalhoPerdido::Desfeito, false));
    }
    EXPECT_FALSE(dbkuo().InTransaction());
    permitir(true);
    respostas.Limpar();
    inserir(5);
    EXPECT_EQ(aviso(), MensagemConexaoPerdida(TTrabalhoPerdido::Nenhum, true));
    EXPECT_EQ(valor("select string_agg(v::text, ',' order by v) from mov"), QStringLiteral("2,5"));
}

TEST_F(ConexaoPerdidaTest, ASessionTakenElsewhereMeanwhileAsksTheUserToLogInAgain)
{
    const qint64 antiga = Sessao().Numero;
    derrubar();
    sql("delete from usuonline");
    inserir(1);
    EXPECT_EQ(logins, 1);
    EXPECT_NE(Sessao().Numero, antiga);
    EXPECT_EQ(respostas.TextosMensagens(),
              (QStringList{MensagemConexaoPerdida(TTrabalhoPerdido::Nenhum, true),
                           QStringLiteral("A sua sessão foi encerrada enquanto a conexão estava perdida: entre "
                                          "novamente.")}));
}

// The connection lost after a queue's last result and before the server answered its sync (the restart comes
// between the two): the transaction is gone, whoever meets it first - the queue's last Receber, a statement that
// reads the queue ahead, or the commit after the queue was dropped unread (InTransaction() true before it). The
// user is told once that the work was undone, nothing of the transaction is written, and the next one runs.
TEST_F(ConexaoPerdidaTest, AQueueCutBeforeItsSyncsAnswerLosesTheTransactionWhoeverMeetsItFirst)
{
    test::ReencaminhadorPg rele(params());
    dbkuo().Open(rele.Parametros());
    const struct {
        const char* caso;
        std::function<void(std::optional<TFilaComandos>&)> encontrar;
    } casos[] = {
        {"the last Receber",
         [](std::optional<TFilaComandos>& fila) {
             fila->Receber();
             EXPECT_THROW(fila->Receber(), EConexaoPerdida);
         }},
        {"a statement reading the queue ahead",
         [this](std::optional<TFilaComandos>& fila) {
             EXPECT_THROW(inserir(4), EConexaoPerdida);
             fila->Receber();
             EXPECT_THROW(fila->Receber(), EConexaoPerdida) << "the sync's failure is the last statement's";
         }},
        {"the commit of a queue dropped unread",
         [](std::optional<TFilaComandos>& fila) {
             fila.reset();
             EXPECT_TRUE(dbkuo().InTransaction());
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        respostas.Limpar();
        rele.Cortar(test::ReencaminhadorPg::AntesDaSincronizacao, "select 3");
        dbkuo().StartTransaction();
        inserir(1);
        std::optional<TFilaComandos> fila(std::in_place);
        fila->Enviar(QStringLiteral("insert into mov values (2)"));
        fila->Enviar(QStringLiteral("insert into mov select 3"));
        c.encontrar(fila);
        EXPECT_TRUE(rele.Cortou());
        EXPECT_THROW(dbkuo().Commit(), EConexaoPerdida);
        EXPECT_FALSE(dbkuo().InTransaction());
        EXPECT_EQ(respostas.TextosMensagens(), QStringList{MensagemConexaoPerdida(TTrabalhoPerdido::Desfeito, true)});
        EXPECT_EQ(valor("select count(*) from mov"), QStringLiteral("0"));
        fila.reset();
        TControleTransacao::Executar(this, [&] { inserir(5); });
        EXPECT_EQ(valor("select string_agg(v::text, ',') from mov"), QStringLiteral("5"));
        sql("delete from mov");
    }
}

} // namespace
