// The data module base through a small descendant on a table of its own: configuration read from its statements,
// opening with a filter, new keys, saving alone or inside a caller's transaction, and two instances at once.

#include "DbkuoTest.h"
#include "framework/data/ComandoSQL.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/data/UnDataModuleBase.h"
#include "framework/data/UnExcecaoDataSet.h"

#include <functional>
#include <stdexcept>

using namespace tavoren;

namespace {

// A movement-like table keyed by company and code, its update statements written out.
class TDMTeste : public TDataModuleBase {
public:
    // The parameters carry the names of the fields that fill them. The code comes first here while
    // the other two statements name the company first, and the configuration test expects the key
    // order of the latter.
    static constexpr const char* kInsercao = "insert into cxteste (cxtcod, cxtemp, cxtdes, cxtvl, cxtqtd, cxtsta) "
                                             "values (:cxtcod, :cxtemp, :cxtdes, :cxtvl, :cxtqtd, :cxtsta)";
    // The insert is a parameter so that a test can pass a malformed one while the other statements
    // stay valid. The OLD_ parameters take the values as read, which finds the row even after its
    // key fields were edited.
    static TUpdateSQL Escritas(const QString& insert)
    {
        return TUpdateSQL(QStringLiteral("update cxteste set cxtdes = :cxtdes, cxtvl = :cxtvl, cxtqtd = :cxtqtd, "
                                         "cxtsta = :cxtsta where cxtemp = :OLD_cxtemp and cxtcod = :OLD_cxtcod"),
                          insert,
                          QStringLiteral("delete from cxteste where cxtemp = :OLD_cxtemp and cxtcod = :OLD_cxtcod"));
    }

    // Passes the base its select, the field definitions and the update statements; table, keys,
    // sequence and listing statements are then derived without further setup. Only cxtdes is
    // declared required, so it alone can hold a save back with a message.
    explicit TDMTeste(QObject* Dono = nullptr, TUpdateSQL Atualizacao = Escritas(kInsercao))
        : TDataModuleBase({QStringLiteral("select * from cxteste where cxtcod = :0"),
                           {TFieldDef("cxtcod").DisplayLabel("Código"), TFieldDef("cxtdes").DisplayLabel("Descrição").Required(),
                            TFieldDef("cxtemp"), TFieldDef("cxtvl"), TFieldDef("cxtqtd"), TFieldDef("cxtsta")},
                           std::move(Atualizacao)},
                          Dono)
    {
    }
    // Optional hook for saving dependent rows; left empty it does nothing.
    std::function<void(TDMTeste&)> aposAplicar;

protected:
    // Runs after the module's own row was written and before the transaction is confirmed, so an
    // exception thrown from here undoes both, as the dependent rows test shows.
    void AposAplicarAtualizacoes() override
    {
        if (aposAplicar)
            aposAplicar(*this);
    }
};

// Notes the calls around a save in order. The module receives only its address, so it must outlive
// the use of the module.
struct TObservador : IObservadorDataModule {
    QStringList chamadas;
    void AntesGravar(TDataSet&) override { chamadas << QStringLiteral("antes"); }
    void AposGravar(TDataSet&) override { chamadas << QStringLiteral("apos"); }
};

class DataModuleBaseTest : public test::DbkuoTest {
protected:
    // The modules take their transactions from TControleTransacao, which is pointed at the test
    // database here. The sequence is called seq_ plus the table name because that is the name the
    // module arrives at by itself.
    void SetUp() override
    {
        DbkuoTest::SetUp();
        TControleTransacao::DefinirDatabase(&dbkuo());
        sql("create table cxteste (cxtcod integer not null, cxtemp integer not null, cxtdes varchar(40) not null, "
            "cxtvl numeric(12,2), cxtqtd integer, cxtsta char(2), primary key (cxtemp, cxtcod));"
            "create sequence seq_cxteste;"
            "create table cxtesteitem (cxticod integer not null, cxtidet varchar(20) not null)");
    }
    // The rollback comes first because an exception midway can leave a transaction open. The
    // database pointer is cleared before the base tears down, so it is not left for a later test.
    void TearDown() override
    {
        dbkuo().Rollback();
        TControleTransacao::DefinirDatabase(nullptr);
        DbkuoTest::TearDown();
    }
    // Fills what the table demands except cxtcod, which is left at the zero set by Novo: the save
    // replaces it with a value from the sequence.
    static void novo(TDMTeste& dm, const QString& descricao, const QString& status = QStringLiteral("AB"))
    {
        dm.Novo();
        dm.Q["cxtemp"].SetAsInteger(1);
        dm.Q["cxtdes"].SetAsString(descricao);
        dm.Q["cxtsta"].SetAsString(status);
    }
    // The condition is pasted into the statement as it is, so it must be SQL written in the test.
    // The transaction test expects 0 while a save is unconfirmed, so the count has to see
    // committed rows only.
    int contar(const char* onde = "true") { return valor(QByteArray("select count(*) from cxteste where ") + onde).toInt(); }
};

TEST_F(DataModuleBaseTest, ConfiguresItselfFromItsStatements)
{
    TDMTeste dm;
    EXPECT_EQ(dm.NomeTabela(), "cxteste");
    EXPECT_EQ(dm.CamposChave(), (QStringList{"cxtemp", "cxtcod"})); // in the order the statement names them
    EXPECT_EQ(dm.NomeSequencia(), "seq_cxteste");
    EXPECT_EQ(dm.CampoChave(), "cxtcod");
    EXPECT_EQ(dm.CampoDescricao(), "cxtdes");
    // Both statements are put together from the table, the key field and the description field
    // checked above; the search differs by its bound like condition.
    EXPECT_EQ(dm.SQLListagem(), "select cxtcod,cxtdes from cxteste order by cxtdes");
    EXPECT_EQ(dm.SQLBusca(), "select cxtcod,cxtdes from cxteste where cxtdes like :0 order by cxtdes");
    EXPECT_TRUE(dm.objectName().isEmpty());

    // Generated statements name a single key here, so CamposChave has one entry although the
    // table's primary key has two columns.
    TDMTeste gerado(nullptr, TUpdateSQL::Table(QStringLiteral("cxteste"), {QStringLiteral("cxtcod")}));
    EXPECT_EQ(gerado.NomeTabela(), "cxteste");
    EXPECT_EQ(gerado.CamposChave(), QStringList{"cxtcod"});

    // A name read from the statements that is no plain identifier never reaches a generated statement.
    const char* const insercoes[] = {"insert into cxteste; drop table cxtesteitem; -- (a) values (1)",
                                     "insert into \"cxteste\" (cxtcod) values (:cxtcod)",
                                     "insert cxteste values (1)"};
    // The three inserts carry extra text after a semicolon, a quoted table name and no into. The
    // constructor itself has to throw, so no module with such a name comes to exist.
    for (const char* i : insercoes)
        EXPECT_THROW(TDMTeste(nullptr, TDMTeste::Escritas(QString::fromUtf8(i))), std::invalid_argument) << i;
}

TEST_F(DataModuleBaseTest, OpensWithItsOwnConditionOrAFilterInItsPlace)
{
    // The values follow the column order of the create table: code, company, description, value,
    // quantity, status.
    sql("insert into cxteste values (1, 1, 'PRIMEIRO', 10, 1, 'AB'), (2, 1, 'SEGUNDO', 20, 2, 'FC'), "
        "(3, 1, 'TERCEIRO', 30, 3, 'AB')");
    TDMTeste dm;
    dm.Abrir(2);
    EXPECT_EQ(dm.Q.RecordCount(), 1);
    EXPECT_EQ(dm.Q["cxtdes"].AsString(), "SEGUNDO");

    // Rows 1 and 3 have status AB, but only row 3 exceeds 15 with its 30. The filter takes the
    // place of the condition on the code, so no code is asked for.
    dm.AbrirComFiltro(QStringLiteral("cxtsta = :0 and cxtvl > :1"), QVariantList{"AB", 15});
    EXPECT_EQ(dm.Q.SQL(), "select * from cxteste where cxtsta = :0 and cxtvl > :1 ");
    EXPECT_EQ(dm.Q.RecordCount(), 1);
    EXPECT_EQ(dm.Q["cxtcod"].AsInteger(), 3);
    // The value is bound: it cannot widen the filter.
    dm.AbrirComFiltro(QStringLiteral("cxtsta = :0"), QStringLiteral("AB' or 'a'='a"));
    EXPECT_TRUE(dm.Q.IsEmpty());
    // A plain Abrir after a filter goes back to the module's own statement, so a filter does not
    // stick.
    dm.Abrir(1);
    EXPECT_EQ(dm.Q.SQL(), dm.SQLBase());
    EXPECT_EQ(dm.Q["cxtdes"].AsString(), "PRIMEIRO");

    // Only the outer WHERE is replaced.
    const struct {
        const char* sql;
        const char* esperado;
    } casos[] = {
        {"select * from cxmv where cxmvcod = :0", "select * from cxmv where x = :0 "},
        {"select a from t where a = :0 order by a", "select a from t where x = :0 order by a"},
        {"select a, (select max(b) from u where u.k = t.k) m from t where a = :0 group by a",
         "select a, (select max(b) from u where u.k = t.k) m from t where x = :0 group by a"},
        {"select 'where' w from t WHERE a = 1 limit 5", "select 'where' w from t where x = :0 limit 5"},
        {"select a from t -- where\n where a = 1;", "select a from t -- where\n where x = :0 ;"},
        {"select a from t order by a", "select a from t where x = :0 order by a"},
        {"select nowhere from t", "select nowhere from t where x = :0 "},
    };
    // Among the cases are a where inside a subquery, inside a string, inside a comment and as the
    // end of another word, all of which must be passed over. Without an outer where the condition
    // goes before the order by, and a closing semicolon is kept.
    for (const auto& c : casos)
        EXPECT_EQ(SubstituirCondicaoWhere(QString::fromUtf8(c.sql), QStringLiteral("x = :0")), QString::fromUtf8(c.esperado))
            << c.sql;
}

TEST_F(DataModuleBaseTest, NewRecordsTakeKeysFromTheSequenceAndTwoInstancesWorkSideBySide)
{
    TDMTeste dm1, dm2;
    TObservador observador;
    dm1.DefinirObservador(&observador);

    dm1.Novo();
    // Novo fills numbers with 0 and texts with an empty string instead of leaving NULL. The code
    // stays 0 until the record is saved.
    EXPECT_EQ(dm1.Q["cxtcod"].AsInteger(), 0);
    EXPECT_EQ(dm1.Q["cxtvl"].Value(), 0);
    EXPECT_EQ(dm1.Q["cxtqtd"].Value(), 0);
    EXPECT_EQ(dm1.Q["cxtdes"].AsString(), "");

    // A missing required field: no post, one message per field, nothing written.
    EXPECT_FALSE(dm1.Gravar());
    EXPECT_EQ(dm1.Mensagens(), QStringList{"É obrigatório o preenchimento do campo \"Descrição\""});
    EXPECT_TRUE(dm1.Q.IsEditing());
    // Posting directly goes past the collected messages: the same missing field that made Gravar
    // return false now raises an exception.
    EXPECT_THROW(dm1.Q.Post(), TExcecaoDataSet);

    dm1.Q["cxtemp"].SetAsInteger(1);
    dm1.Q["cxtdes"].SetAsString(QStringLiteral("CAIXA UM"));
    novo(dm2, QStringLiteral("CAIXA DOIS"));
    // dm2 is saved first although dm1 started its record earlier. It gets code 1 and dm1 gets 2,
    // which shows that the key is drawn on saving and not in Novo.
    EXPECT_TRUE(dm2.Gravar());
    EXPECT_TRUE(dm1.Gravar());
    EXPECT_EQ(linhas("select cxtcod, cxtdes from cxteste order by cxtcod"), "1,CAIXA DOIS;2,CAIXA UM");
    // With no transaction around it, Gravar commits by itself and then forgets its cached changes.
    EXPECT_FALSE(dm1.Q.UpdatesPending());
    EXPECT_EQ(observador.chamadas, (QStringList{"antes", "antes", "apos", "apos"}));

    // An edit of an existing row is written by its two keys.
    dm1.Alterar();
    dm1.Alterar(); // already editing: nothing
    dm1.Q["cxtvl"].SetAsFloat(12.5);
    EXPECT_TRUE(dm1.Gravar());
    EXPECT_EQ(valor("select cxtvl from cxteste where cxtcod = 2"), "12.50");
}

TEST_F(DataModuleBaseTest, SavingInsideACallersTransactionLeavesTheCommitToTheCaller)
{
    TDMTeste dm;
    // Only the address is used, as the mark of who owns the transaction: the same one has to be
    // given to Iniciar, Confirmar and Cancelar.
    const int tela = 0;
    TControleTransacao::Iniciar(&tela);
    novo(dm, QStringLiteral("DA TELA"));
    EXPECT_TRUE(dm.Gravar());
    EXPECT_EQ(contar(), 0);          // not committed yet
    EXPECT_TRUE(dm.Q.UpdatesPending()); // forgotten only once the caller confirms
    TControleTransacao::Confirmar(&tela);
    // The caller does this after confirming. Left out, the insertion would remain pending although
    // its row is already stored.
    dm.Q.CommitUpdates();
    EXPECT_EQ(contar(), 1);

    // The caller rolls back: nothing stays, and the module saves the same change again.
    TControleTransacao::Iniciar(&tela);
    dm.Alterar();
    dm.Q["cxtdes"].SetAsString(QStringLiteral("ALTERADA"));
    EXPECT_TRUE(dm.Gravar());
    TControleTransacao::Cancelar(&tela);
    EXPECT_EQ(contar("cxtdes = 'DA TELA'"), 1);
    // The change outlives the caller's rollback because CommitUpdates was not called; the database
    // still has DA TELA while the module holds ALTERADA.
    EXPECT_TRUE(dm.Q.UpdatesPending());
    // No transaction is open now, so this call confirms its own work and clears the pending
    // change.
    dm.AplicarAtualizacoes();
    EXPECT_FALSE(dm.Q.UpdatesPending());
    EXPECT_EQ(contar("cxtdes = 'ALTERADA'"), 1);
}

TEST_F(DataModuleBaseTest, DependentRowsAreSavedInTheSameTransaction)
{
    TDMTeste dm;
    bool falhar = true;
    dm.aposAplicar = [&](TDMTeste& m) {
        // The code read here is already the final one from the sequence, so a dependent row can
        // refer to its parent.
        ExecutarComando(QStringLiteral("insert into cxtesteitem values (:0, 'ITEM')"), m.Q["cxtcod"].AsInteger());
        if (falhar)
            throw std::runtime_error("falha no item");
    };
    novo(dm, QStringLiteral("COM ITEM"));
    EXPECT_THROW(dm.Gravar(), std::runtime_error);
    EXPECT_EQ(contar(), 0);
    EXPECT_EQ(valor("select count(*) from cxtesteitem"), "0");
    // The failed save took back both rows, but the record stays in the module for another attempt.
    EXPECT_TRUE(dm.Q.UpdatesPending());

    falhar = false;
    EXPECT_TRUE(dm.Gravar());
    // Code 1 even though this was the second attempt. PostgreSQL does not take sequence values
    // back on rollback, so a key drawn again would have been 2: the record kept the one from the
    // first try.
    EXPECT_EQ(linhas("select cxtcod, cxtdes, cxticod from cxteste join cxtesteitem on cxticod = cxtcod"),
              "1,COM ITEM,1");
}

} // namespace
