// Statements sent without waiting for each answer: results in the order sent, the first error stopping the rest
// and reported as the statement alone reports it, other statements meanwhile, the connection usable afterwards.

#include "DbkuoTest.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FilaComandos.h"
#include "framework/data/UnControleTransacao.h"

using namespace tavoren;
using namespace tavoren::test;

namespace {

class FilaComandosTest : public DbkuoTest {
protected:
    void SetUp() override
    {
        DbkuoTest::SetUp();
        sql("create table fila (k integer primary key, v text); create sequence fila_seq");
    }
    // The sequence moves outside any transaction: how many statements that take from it the server ran.
    QString sequencia() { return valor("select case when is_called then last_value else 0 end from fila_seq"); }
    // The error the statement alone gives, inside a transaction of its own.
    pg::PgError sozinho(const QString& comando, const QVariant& valores)
    {
        dbkuo().StartTransaction();
        try {
            ExecutarComando(comando, valores);
        } catch (const pg::PgError& e) {
            dbkuo().Rollback();
            return e;
        }
        dbkuo().Rollback();
        ADD_FAILURE() << "no error";
        return pg::PgError({});
    }
};

TEST_F(FilaComandosTest, ResultadosNaOrdemDeEnvioComOutroComandoNoMeio)
{
    dbkuo().StartTransaction();
    {
        TFilaComandos fila;
        fila.Enviar(QStringLiteral("insert into fila values (:0, :1) returning k * 10"), QVariantList{1, "um"});
        fila.Enviar(QStringLiteral("select count(*) from fila"));
        fila.Enviar(QStringLiteral("insert into fila values (:0, :1)"), QVariantList{2, QVariant()});
        EXPECT_EQ(fila.Pendentes(), 3);
        // A statement sent alone meanwhile runs after the queue's, whose results wait for their Receber.
        EXPECT_EQ(AbrirConsultaValor(QStringLiteral("select string_agg(k || ':' || coalesce(v, '-'), ',' order by k) "
                                                    "from fila")),
                  QVariant(QStringLiteral("1:um,2:-")));
        fila.Enviar(QStringLiteral("select :0::integer + 1"), 41);
        EXPECT_EQ(fila.Pendentes(), 4);
        EXPECT_EQ(fila.Receber().text(0, 0), QStringLiteral("10"));
        EXPECT_EQ(fila.Receber().text(0, 0), QStringLiteral("1")) << "the second statement saw the first";
        EXPECT_EQ(fila.Receber().commandTuples(), QStringLiteral("1"));
        EXPECT_EQ(fila.Receber().text(0, 0), QStringLiteral("42"));
        EXPECT_EQ(fila.Pendentes(), 0);
        EXPECT_THROW(fila.Receber(), std::logic_error);
    }
    EXPECT_TRUE(dbkuo().InTransaction());
    EXPECT_EQ(valor("select count(*) from fila"), "0") << "not committed yet, the statement between included";
    dbkuo().Commit();
    EXPECT_EQ(valor("select count(*) from fila"), "2");
}

TEST_F(FilaComandosTest, PrimeiroErroParaORestoComOErroDoComandoSozinho)
{
    sql("insert into fila values (1, 'um')");
    const QString duplicada = QStringLiteral("insert into fila values (:0, :1)");
    const pg::PgError esperado = sozinho(duplicada, QVariantList{1, "outra"});
    EXPECT_EQ(esperado.sqlState(), QStringLiteral("23505"));
    // Read as it comes, or read ahead by a statement sent alone before the queue is read.
    for (bool lidoAntes : {false, true}) {
        SCOPED_TRACE(lidoAntes);
        sql("delete from fila where k <> 1; select setval('fila_seq', 1, false)");
        dbkuo().StartTransaction();
        TFilaComandos fila;
        fila.Enviar(QStringLiteral("insert into fila values (nextval('fila_seq') + 10, 'antes') returning k"));
        fila.Enviar(duplicada, QVariantList{1, "outra"});
        fila.Enviar(QStringLiteral("insert into fila values (nextval('fila_seq') + 10, 'depois')"));
        if (lidoAntes) {
            // Run after the queue's: refused as after a failing statement sent alone.
            EXPECT_THROW(AbrirConsultaValor(QStringLiteral("select 7")), pg::PgError);
            // Sent after the failure was read: not run either.
            fila.Enviar(QStringLiteral("select nextval('fila_seq')"));
        }
        EXPECT_EQ(fila.Receber().text(0, 0), QStringLiteral("11"));
        try {
            fila.Receber();
            ADD_FAILURE() << "no error";
        } catch (const pg::PgError& e) {
            EXPECT_EQ(e.message(), esperado.message());
            EXPECT_EQ(e.sqlState(), esperado.sqlState());
            EXPECT_EQ(e.constraint(), esperado.constraint());
        }
        EXPECT_EQ(fila.Pendentes(), 0) << "the statements after it left the queue";
        EXPECT_EQ(sequencia(), "1") << "nothing after the error ran";
        EXPECT_TRUE(dbkuo().InTransaction());
        EXPECT_THROW(dbkuo().Commit(), pg::PgError) << "the transaction was aborted";
        EXPECT_FALSE(dbkuo().InTransaction());
        EXPECT_EQ(valor("select string_agg(v, ',') from fila"), "um")
            << "the statements before the error are undone with it";
        // The connection and the queue usable at once.
        EXPECT_EQ(AbrirConsultaValor(QStringLiteral("select 5")), QVariant(5));
        dbkuo().StartTransaction();
        fila.Enviar(QStringLiteral("select 6"));
        EXPECT_EQ(fila.Receber().text(0, 0), QStringLiteral("6"));
        dbkuo().Rollback();
    }
}

TEST_F(FilaComandosTest, ResultadosNaoLidosDescartadosESaveNaTransacaoDoDono)
{
    // A queue left with results unread gives the connection back as it was.
    dbkuo().StartTransaction();
    {
        TFilaComandos fila;
        fila.Enviar(QStringLiteral("select pg_sleep(0.05)"));
        fila.Enviar(QStringLiteral("select 1"));
    }
    EXPECT_EQ(AbrirConsultaValor(QStringLiteral("select 2")), QVariant(2));
    dbkuo().Commit();
    // In the controller's transaction: rolled back by its owner as a failing statement sent alone is.
    const char dono = 0;
    EXPECT_THROW(TControleTransacao::Executar(&dono,
                                              [] {
                                                  TFilaComandos fila;
                                                  fila.Enviar(QStringLiteral("insert into fila values (3, 'tres')"));
                                                  fila.Enviar(QStringLiteral("insert into fila values (3, 'de novo')"));
                                                  fila.Receber();
                                                  fila.Receber();
                                              }),
                 pg::PgError);
    EXPECT_FALSE(dbkuo().InTransaction());
    EXPECT_EQ(valor("select count(*) from fila"), "0");
    TControleTransacao::Executar(&dono, [] {
        TFilaComandos fila;
        fila.Enviar(QStringLiteral("insert into fila values (4, 'quatro')"));
        fila.Receber();
    });
    EXPECT_EQ(valor("select string_agg(v, ',') from fila"), "quatro");
}

// Outside a transaction each sync of the queue would commit what was sent before it: the queue refuses, sending
// nothing. Inside one nothing the caller was told failed is committed: a statement libpq would refuse to send is
// refused before it is sent (the statements before it kept for their Receber), and a deferred check failing at
// the commit reaches the caller with nothing of the queue committed.
TEST_F(FilaComandosTest, SoNumaTransacaoENadaQueFalhouFicaGravado)
{
    {
        TFilaComandos fila;
        EXPECT_THROW(fila.Enviar(QStringLiteral("insert into fila values (nextval('fila_seq'), 'fora')")),
                     EDatabaseError);
        EXPECT_EQ(fila.Pendentes(), 0);
    }
    EXPECT_EQ(sequencia(), "0") << "nothing was sent";
    EXPECT_FALSE(dbkuo().InTransaction());

    sql("create table filho (k integer references fila deferrable initially deferred)");
    QStringList marcadores;
    QVariantList valores;
    for (int i = 0; i <= 65535; ++i) {
        marcadores << QStringLiteral(":%1").arg(i);
        valores << i;
    }
    dbkuo().StartTransaction();
    {
        TFilaComandos fila;
        fila.Enviar(QStringLiteral("insert into fila values (1, 'um')"));
        fila.Enviar(QStringLiteral("insert into filho values (2)")); // no key 2: refused at the commit
        EXPECT_THROW(fila.Enviar(QStringLiteral("select ") + marcadores.join(u','), valores), EDatabaseError);
        EXPECT_EQ(fila.Pendentes(), 2);
        EXPECT_EQ(fila.Receber().commandTuples(), QStringLiteral("1"));
        EXPECT_EQ(fila.Receber().commandTuples(), QStringLiteral("1"));
    }
    try {
        dbkuo().Commit();
        ADD_FAILURE() << "committed";
    } catch (const pg::PgError& e) {
        EXPECT_EQ(e.sqlState(), QStringLiteral("23503"));
    }
    EXPECT_FALSE(dbkuo().InTransaction());
    EXPECT_EQ(valor("select count(*) from fila"), "0");
    EXPECT_EQ(valor("select count(*) from filho"), "0");
}

} // namespace
