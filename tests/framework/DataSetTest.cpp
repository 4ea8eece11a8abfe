// Datasets against the real server: states and the order of their events, fields, navigation, filters, calculated
// fields, cached updates through update objects, and data sources.

#include "DbkuoTest.h"
#include "framework/data/Arredondamento.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosMembros.h"

#include <QLineEdit>
#include <QSignalSpy>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class DataSetTest : public DbkuoTest {
protected:
    // The three rows differ on purpose: depevl is 10.5, NULL and 0, depeobs is filled only in row
    // 2, and depedt only in row 1. Tests that tell NULL from zero or from an empty text rely on
    // this.
    void SetUp() override
    {
        DbkuoTest::SetUp();
        sql("create table depe2 (depecod integer primary key, depedes varchar(40) not null, depeobs text,"
            " depevl numeric(15,4), depedt date)");
        sql("insert into depe2 values (1, 'VENDAS', null, 10.5, '2024-01-31'), (2, 'COMPRAS', 'x', null, null),"
            " (3, 'FISCAL', null, 0, null)");
    }
    // OnCalcFields filling "dobro" with twice the code, counting its runs.
    static void calcularDobro(TDataSet& q, int& calculos)
    {
        q.OnCalcFields = [&calculos](TDataSet& ds) {
            ++calculos;
            ds["dobro"].SetAsInteger(ds["depecod"].AsInteger() * 2);
        };
    }
    // Every event of a dataset (and its data source's state changes) appended to `log`.
    void registrar(TDataSet& q, TDataSource& ds, QStringList& log)
    {
        // Builds one handler per name. The name is a pointer copied into the lambda, which works
        // because string literals live for the whole program; the log is held by reference and
        // must outlive the dataset's last event.
        auto ev = [&log](const char* nome) { return [&log, nome](TDataSet&) { log << QString::fromLatin1(nome); }; };
        q.BeforeOpen = ev("BeforeOpen");
        q.AfterOpen = ev("AfterOpen");
        q.BeforeInsert = ev("BeforeInsert");
        q.AfterInsert = ev("AfterInsert");
        q.OnNewRecord = ev("OnNewRecord");
        q.BeforeEdit = ev("BeforeEdit");
        q.AfterEdit = ev("AfterEdit");
        q.BeforePost = ev("BeforePost");
        q.AfterPost = ev("AfterPost");
        q.BeforeCancel = ev("BeforeCancel");
        q.AfterCancel = ev("AfterCancel");
        q.BeforeDelete = ev("BeforeDelete");
        q.AfterDelete = ev("AfterDelete");
        q.BeforeScroll = ev("BeforeScroll");
        q.AfterScroll = ev("AfterScroll");
        ds.OnStateChange = [&log](TDataSource& s) {
            // Indexed by the number of the state, so the texts have to follow the order of
            // TDataSetState.
            static const char* const nomes[] = {"inactive", "browse", "edit", "insert", "calc"};
            log << QStringLiteral("State:") + QString::fromLatin1(nomes[int(s.State())]);
        };
    }
};

TEST_F(DataSetTest, EstadosEOrdemDosEventos)
{
    TUpdateSQL us = TUpdateSQL::Table(QStringLiteral("depe2"), {QStringLiteral("depecod")});
    TQuery q("select depecod, depedes from depe2 order by depecod", {}, &us);
    q.SetCachedUpdates(true);
    TDataSource ds(&q);
    QStringList log;
    registrar(q, ds, log);

    q.Open();
    // The state changes between the two open events, and the first scroll is reported after
    // AfterOpen, when the fields can already be read.
    EXPECT_EQ(log, (QStringList{"BeforeOpen", "State:browse", "AfterOpen", "AfterScroll"}));
    log.clear();
    q.Edit();
    q["depedes"].SetAsString(QStringLiteral("VENDAS 2"));
    q.Post();
    // Posting to the cache stays on the same record, so no scroll events appear here.
    EXPECT_EQ(log, (QStringList{"BeforeEdit", "State:edit", "AfterEdit", "BeforePost", "State:browse", "AfterPost"}));
    log.clear();
    q.Append();
    q["depecod"].SetAsInteger(9);
    q.Cancel();
    // Appending leaves the current record, hence BeforeScroll ahead of the state change.
    // OnNewRecord runs when the state is already insert, which lets a handler fill in fields. The
    // cancel afterwards reports no scroll.
    EXPECT_EQ(log, (QStringList{"BeforeInsert", "BeforeScroll", "State:insert", "OnNewRecord", "AfterInsert",
                                "AfterScroll", "BeforeCancel", "State:browse", "AfterCancel"}));
    EXPECT_EQ(q.RecordCount(), 3);
    log.clear();
    q.Delete();
    // A deletion in browse state scrolls to the neighbouring record without any change of state.
    EXPECT_EQ(log, (QStringList{"BeforeDelete", "BeforeScroll", "AfterDelete", "AfterScroll"}));
    log.clear();
    // Moving with a modified edit posts it; with an unmodified one cancels it.
    q.Edit();
    // Nothing was written since Edit, so the move cancels the edit; no BeforePost or AfterPost
    // shows up.
    q.Next();
    EXPECT_EQ(log, (QStringList{"BeforeEdit", "State:edit", "AfterEdit", "BeforeCancel", "State:browse",
                                "AfterCancel", "BeforeScroll", "AfterScroll"}));
    // Edit of an empty dataset inserts.
    TQuery vazio("select depecod from depe2 where false");
    vazio.Open();
    vazio.Edit();
    EXPECT_EQ(vazio.State(), TDataSetState::dsInsert);
}

// Handlers named as members of their owner run on their own events, after the handlers the dataset already had.
TEST(EventosMembros, MembrosDepoisDosTratadoresQueJaHavia)
{
    struct Dono {
        QStringList log;
        void Novo(TDataSet&) { log << QStringLiteral("novo"); }
        void Rolou(TDataSet&) { log << QStringLiteral("rolou"); }
        void Estado(TDataSource& s) { log << QStringLiteral("estado %1").arg(int(s.State())); }
    } dono;
    // A dataset without a statement is enough here, so this test needs neither the fixture nor a
    // database.
    TDataSet ds{TFieldDef("a").DataType(TFieldType::ftInteger)};
    TDataSource fonte(&ds);
    ds.AfterScroll = [&dono](TDataSet&) { dono.log << QStringLiteral("proprio"); };
    // Must come after the assignment to AfterScroll: the handler already there is kept and runs
    // first, whereas a later assignment would replace both. Events that are not named stay without
    // a handler, as the check on BeforePost shows.
    LigarEventos(&dono, fonte, {.OnNewRecord = &Dono::Novo, .AfterScroll = &Dono::Rolou, .OnStateChange = &Dono::Estado});
    EXPECT_FALSE(ds.BeforePost);
    // Calls the handler directly, before the dataset is open, to see the order of the two without
    // any other event in the log.
    ds.AfterScroll(ds);
    EXPECT_EQ(dono.log, (QStringList{"proprio", "rolou"}));

    dono.log.clear();
    ds.Open();
    ds.Append();
    // Looks for entries instead of comparing the whole log, since opening and appending also
    // scroll and change state.
    EXPECT_TRUE(dono.log.contains("novo")) << dono.log.join('|').toStdString();
    EXPECT_TRUE(dono.log.contains(QStringLiteral("estado %1").arg(int(TDataSetState::dsInsert))))
        << dono.log.join('|').toStdString();
}

TEST_F(DataSetTest, NavegacaoLocalizacaoEMarcadores)
{
    TQuery q("select * from depe2 order by depecod");
    q.Open();
    EXPECT_TRUE(q.Bof());
    EXPECT_FALSE(q.Eof());
    EXPECT_EQ(q.RecordCount(), 3);
    QStringList nomes;
    for (q.First(); !q.Eof(); q.Next())
        nomes << q["depedes"].AsString();
    EXPECT_EQ(nomes, (QStringList{"VENDAS", "COMPRAS", "FISCAL"}));
    // Eof becomes true when Next finds nothing further, while the cursor remains on the last
    // record.
    EXPECT_EQ(q.RecNo(), 3);
    q.Last();
    // Last sets Eof at once, without a Next that fails; Prior then clears it.
    EXPECT_TRUE(q.Eof());
    q.Prior();
    EXPECT_EQ(q.RecNo(), 2);
    EXPECT_FALSE(q.Eof());
    // Both options are needed: "fis" differs from FISCAL in case and is only its beginning.
    EXPECT_TRUE(q.Locate(QStringLiteral("depedes"), QStringLiteral("fis"), loCaseInsensitive | loPartialKey));
    EXPECT_EQ(q["depecod"].AsInteger(), 3);
    const TBookmark b = q.GetBookmark();
    // Several fields are separated by semicolons and compared with a list of values in the same
    // order. Code 1 exists and COMPRAS exists, but not in the same record, so nothing matches.
    EXPECT_FALSE(q.Locate(QStringLiteral("depecod;depedes"), QVariantList{1, QStringLiteral("COMPRAS")}));
    EXPECT_EQ(q.RecNo(), 3) << "a failed Locate does not move";
    // The text "1" finds the integer 1: the searched value is compared in the field's terms.
    EXPECT_TRUE(q.Locate(QStringLiteral("depecod"), QStringLiteral("1")));
    q.GotoBookmark(b);
    EXPECT_EQ(q["depedes"].AsString(), QStringLiteral("FISCAL"));
    // Lookup reads from record 2 and leaves the cursor on record 3.
    EXPECT_EQ(q.Lookup(QStringLiteral("depecod"), 2, QStringLiteral("depedes")), QVariant(QStringLiteral("COMPRAS")));
    EXPECT_EQ(q.RecNo(), 3);
    EXPECT_THROW(q.FieldByName(QStringLiteral("naoexiste")), EDatabaseError);
}

TEST_F(DataSetTest, CamposDeclaradosTiposEFormatos)
{
    // The definitions give labels and formats but no types or sizes, and leave depeobs out on
    // purpose.
    TQuery q("select * from depe2 where depecod = :0",
             {TFieldDef("depecod").DisplayLabel("Código").DisplayFormat("0000"),
              TFieldDef("depedes").DisplayLabel("Descrição").Required(),
              TFieldDef("depevl").DisplayFormat("#,##0.00"), TFieldDef("depedt").DisplayFormat("dd/mm/yyyy")});
    q.Open(1);
    ASSERT_EQ(q.FieldCount(), 4) << "only the declared fields exist";
    EXPECT_EQ(q.FindField(QStringLiteral("depeobs")), nullptr);
    EXPECT_EQ(q["depecod"].DisplayText(), QStringLiteral("0001"));
    // Type and size were not declared: they come from the column the server describes, here
    // varchar(40).
    EXPECT_EQ(q["depecod"].DataType(), TFieldType::ftInteger);
    EXPECT_EQ(q["depedes"].DataType(), TFieldType::ftString);
    EXPECT_EQ(q["depedes"].Size(), 40);
    EXPECT_EQ(q["depedes"].DisplayLabel(), QStringLiteral("Descrição"));
    EXPECT_EQ(q["depevl"].AsFloat(), 10.5);
    // DisplayText applies the declared format and gives two decimals, while AsString gives the
    // bare value; both use the decimal comma.
    EXPECT_EQ(q["depevl"].DisplayText(), QStringLiteral("10,50"));
    EXPECT_EQ(q["depevl"].AsString(), QStringLiteral("10,5"));
    EXPECT_EQ(q["depedt"].AsDate(), QDate(2024, 1, 31));
    EXPECT_EQ(q["depedt"].DisplayText(), QStringLiteral("31/01/2024"));
    // Writing needs edit state and converts texts to the field's type.
    EXPECT_THROW(q["depedes"].SetAsString(QStringLiteral("X")), EDatabaseError);
    q.Edit();
    q["depevl"].SetAsString(QStringLiteral("1234,5"));
    EXPECT_EQ(q["depevl"].AsFloat(), 1234.5);
    // Typed text may group thousands with points: "1.234,75" is read as 1234.75.
    q["depevl"].SetText(QStringLiteral("1.234,75"));
    EXPECT_EQ(q["depevl"].AsFloat(), 1234.75);
    // A point that groups no thousands is no separator: "1.5" is refused, not read as 15.
    EXPECT_THROW(q["depevl"].SetText(QStringLiteral("1.5")), EDatabaseError);
    EXPECT_THROW(q["depevl"].SetText(QStringLiteral("12.34,5")), EDatabaseError);
    // The two refused texts left the earlier value in place.
    EXPECT_EQ(q["depevl"].AsFloat(), 1234.75);
    // Points alone are accepted when each groups three digits, so this is a whole number and not a
    // fraction.
    q["depevl"].SetText(QStringLiteral("-1.234.567"));
    EXPECT_EQ(q["depevl"].AsFloat(), -1234567.0);
    q["depedt"].SetAsString(QStringLiteral("29/02/2024"));
    EXPECT_EQ(q["depedt"].AsDate(), QDate(2024, 2, 29));
    try {
        q["depecod"].SetAsString(QStringLiteral("12a"));
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("'12a' is not a valid integer value"));
    }
    // 29/02/2024 was accepted because 2024 is a leap year. 31/02 does not exist and is refused,
    // not carried over into March.
    EXPECT_THROW(q["depedt"].SetAsString(QStringLiteral("31/02/2024")), EDatabaseError);
    q["depedes"].SetAsString(QString(50, u'A'));
    EXPECT_EQ(q["depedes"].AsString().size(), 40) << "texts are cut to the field's size";
    q["depedt"].Clear();
    EXPECT_TRUE(q["depedt"].IsNull());
    EXPECT_FALSE(q["depedt"].AsDateTime().isValid());
    EXPECT_FALSE(q["depedt"].AsDate().isValid());
    // Asked during an edit that has not written depecod, so the old value equals the current one.
    EXPECT_EQ(q["depecod"].OldValue(), QVariant(1));
    // A required text left empty stops the post with the clerk's message, naming the label, whatever path shows it.
    q["depedes"].SetAsString(QString());
    try {
        q.Post();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("É obrigatório o preenchimento do campo \"Descrição\""));
    }
    // The refused post keeps the edit open, so the user can go on typing. The cancel after it
    // brings back all fields, also those written before the failure.
    EXPECT_EQ(q.State(), TDataSetState::dsEdit);
    q.Cancel();
    EXPECT_EQ(q["depedes"].AsString(), QStringLiteral("VENDAS"));
}

// The date of a date, of a wall-clock time late in the day and of a text, and none of a NULL.
TEST_F(DataSetTest, AsDateDeCadaTipo)
{
    // A time of 23:30 would fall on the next day under a shift to a zone further east, so it shows
    // whether AsDate keeps the clock's own date. The text is in day, month, year order.
    TQuery q("select date '2024-03-05' as d, timestamp '2024-03-05 23:30' as h, cast('05/03/2024' as varchar(10)) as t, "
             "cast(null as date) as n");
    q.Open();
    for (const char* c : {"d", "h", "t"})
        EXPECT_EQ(q[c].AsDate(), QDate(2024, 3, 5)) << c;
    EXPECT_FALSE(q["n"].AsDate().isValid());
}

TEST_F(DataSetTest, ValidacaoSomenteLeituraEOnChange)
{
    TQuery q("select depecod, depedes from depe2 order by depecod");
    q.Open();
    QStringList log;
    // Holding the field by reference works while the dataset stays open on the same statement;
    // another statement makes the fields again.
    TField& des = q["depedes"];
    // Validation runs with the new value already readable in the field. Throwing puts the old
    // value back and keeps OnChange from running, so the log ends with validate:PROIBIDO and has
    // no change entry for it.
    des.OnValidate = [&](TField& f) {
        log << QStringLiteral("validate:") + f.AsString();
        if (f.AsString() == u"PROIBIDO")
            throw EDatabaseError(QStringLiteral("não"));
    };
    des.OnChange = [&](TField& f) { log << QStringLiteral("change:") + f.AsString(); };
    q.Edit();
    des.SetAsString(QStringLiteral("NOVO"));
    EXPECT_THROW(des.SetAsString(QStringLiteral("PROIBIDO")), EDatabaseError);
    EXPECT_EQ(des.AsString(), QStringLiteral("NOVO")) << "a refused value is not kept";
    EXPECT_EQ(log, (QStringList{"validate:NOVO", "change:NOVO", "validate:PROIBIDO"}));
    q["depecod"].SetReadOnly(true);
    EXPECT_THROW(q["depecod"].SetAsInteger(5), EDatabaseError);
    q.Cancel();
}

TEST_F(DataSetTest, AtualizacoesEmCacheAplicadasNumaTransacao)
{
    // Written out by hand so that the key itself can be updated: the set clause uses the new
    // depecod, the where clause the one that was read.
    TUpdateSQL us(QStringLiteral("update depe2 set depecod = :depecod, depedes = :depedes where depecod = :OLD_depecod"),
                  QStringLiteral("insert into depe2 (depecod, depedes) values (:depecod, :depedes)"),
                  QStringLiteral("delete from depe2 where depecod = :OLD_depecod"));
    TQuery q("select depecod, depedes from depe2 order by depecod", {}, &us);
    q.SetCachedUpdates(true);
    q.Open();
    q.Edit();
    q["depecod"].SetAsInteger(10); // a changed key still finds its row by the old value
    q["depedes"].SetAsString(QStringLiteral("VENDAS ATACADO"));
    q.Post();
    EXPECT_EQ(q.UpdateStatus(), TUpdateStatus::usModified);
    // Leaves the modified row 1 behind in the cache and deletes row 2. One update, one deletion
    // and one insertion are then pending together.
    q.Next();
    q.Delete();
    q.Append();
    q["depecod"].SetAsInteger(4);
    q["depedes"].SetAsString(QStringLiteral("LOGISTICA"));
    q.Post();
    EXPECT_TRUE(q.UpdatesPending());
    EXPECT_EQ(valor("select string_agg(depecod::text, ',' order by depecod) from depe2"), QStringLiteral("1,2,3"))
        << "nothing is written before ApplyUpdates";
    // Opens a transaction of its own when none is open and commits it, which the last check of
    // this test confirms. The cache is cleared in a separate step, so a caller that still has to
    // commit can wait with that.
    q.ApplyUpdates();
    EXPECT_TRUE(q.UpdatesPending()) << "pending until CommitUpdates";
    q.CommitUpdates();
    EXPECT_FALSE(q.UpdatesPending());
    // Row 1 became 10, row 2 is gone, row 3 is untouched and 4 is new.
    EXPECT_EQ(valor("select string_agg(depecod || '=' || depedes, ',' order by depecod) from depe2"),
              QStringLiteral("3=FISCAL,4=LOGISTICA,10=VENDAS ATACADO"));
    EXPECT_FALSE(dbkuo().InTransaction());
}

// A row saved by statements of its own becomes as read while the other rows stay pending.
TEST_F(DataSetTest, UmRegistroConfirmadoAPartePassaASerOLido)
{
    // There is no update object, so the changes can only live in the cache; CommitRecord settles a
    // record without writing it.
    TQuery q("select depecod, depedes from depe2 order by depecod");
    q.SetCachedUpdates(true);
    q.Open();
    // Posts UM into record 1 and DOIS into record 2, so two records are pending before one of them
    // is settled.
    for (const char* d : {"UM", "DOIS"}) {
        q.Edit();
        q["depedes"].SetAsString(QString::fromLatin1(d));
        q.Post();
        q.Next();
    }
    q.First();
    q.Edit();
    q["depedes"].SetAsString(QStringLiteral("UM SALVO")); // a pending edit is posted first
    // Makes the current values the values as read: OldValue becomes UM SALVO and no longer VENDAS,
    // and the record counts as unmodified.
    q.CommitRecord();
    EXPECT_FALSE(q.IsEditing());
    EXPECT_EQ(q.UpdateStatus(), TUpdateStatus::usUnmodified);
    EXPECT_EQ(q["depedes"].OldValue().toString(), QStringLiteral("UM SALVO"));
    q.Next();
    EXPECT_EQ(q.UpdateStatus(), TUpdateStatus::usModified);
    EXPECT_EQ(q["depedes"].OldValue().toString(), QStringLiteral("COMPRAS")) << "the other row is still pending";
}

TEST_F(DataSetTest, FalhaNaAplicacaoNaoGravaNadaEMantemPendente)
{
    TUpdateSQL us = TUpdateSQL::Table(QStringLiteral("depe2"), {QStringLiteral("depecod")});
    TQuery q("select depecod, depedes from depe2 order by depecod", {}, &us);
    q.SetCachedUpdates(true);
    q.Open();
    q.Edit();
    q["depedes"].SetAsString(QStringLiteral("ALTERADO"));
    q.Post();
    q.Append();
    q["depecod"].SetAsInteger(2); // duplicate key: the insert fails after the update ran
    q["depedes"].SetAsString(QStringLiteral("DUPLICADO"));
    q.Post();
    // The update of row 1 succeeds and the insertion then breaks the primary key, so this
    // exercises undoing work that had already been done.
    EXPECT_THROW(q.ApplyUpdates(), pg::PgError);
    EXPECT_FALSE(dbkuo().InTransaction());
    EXPECT_EQ(valor("select depedes from depe2 where depecod = 1"), QStringLiteral("VENDAS")) << "rolled back";
    EXPECT_TRUE(q.UpdatesPending());
    // The user corrects and saves again.
    q.Last();
    // The rejected record is still an insertion in the cache, so correcting its key from 2 to 5 is
    // enough. The update of row 1 is sent again with it, as its first run was rolled back.
    q.Edit();
    q["depecod"].SetAsInteger(5);
    q.Post();
    q.ApplyUpdates();
    q.CommitUpdates();
    EXPECT_EQ(valor("select depedes from depe2 where depecod = 1"), QStringLiteral("ALTERADO"));
    EXPECT_EQ(valor("select depedes from depe2 where depecod = 5"), QStringLiteral("DUPLICADO"));

    // Inside a transaction of the caller the writes join it and the caller decides.
    q.First();
    q.Edit();
    q["depedes"].SetAsString(QStringLiteral("DE NOVO"));
    q.Post();
    dbkuo().StartTransaction();
    // Finds the transaction already open, so it neither begins nor ends one.
    q.ApplyUpdates();
    EXPECT_TRUE(dbkuo().InTransaction());
    dbkuo().Rollback();
    EXPECT_EQ(valor("select depedes from depe2 where depecod = 1"), QStringLiteral("ALTERADO"));
    // The rollback does not touch the cache; only CommitUpdates or CancelUpdates settles it.
    EXPECT_TRUE(q.UpdatesPending());
    q.CancelUpdates();
    EXPECT_FALSE(q.UpdatesPending());
    // Back to the values last confirmed by CommitUpdates, which is ALTERADO, not the VENDAS of the
    // first reading.
    EXPECT_EQ(q["depedes"].AsString(), QStringLiteral("ALTERADO"));
}

TEST_F(DataSetTest, ValorAntesDaEdicaoSoDoCampoEscritoEDoInicioDestaEdicao)
{
    TQuery q("select depecod, depedes from depe2 order by depecod");
    q.SetCachedUpdates(true);
    q.Open();
    // A null pointer is the answer for "no separate value from before", so callers have to test it
    // before reading through it.
    EXPECT_EQ(q.ValorAntesDaEdicao(q["depedes"]), nullptr) << "not editing";
    q.Edit();
    q["depedes"].SetAsString("PRIMEIRA");
    ASSERT_NE(q.ValorAntesDaEdicao(q["depedes"]), nullptr);
    // Copied out of the pointer, because the same question returns null as soon as the edit is
    // posted.
    const QVariant lido = *q.ValorAntesDaEdicao(q["depedes"]);
    EXPECT_EQ(q.ValorAntesDaEdicao(q["depecod"]), nullptr) << "a field not written holds its value from then";
    q.Post();
    EXPECT_EQ(q.ValorAntesDaEdicao(q["depedes"]), nullptr) << "posted";
    // A second edit of the changed record: the value before it is the first edit's, not the one read.
    q.Edit();
    q["depedes"].SetAsString("SEGUNDA");
    ASSERT_NE(q.ValorAntesDaEdicao(q["depedes"]), nullptr);
    EXPECT_EQ(q.ValorAntesDaEdicao(q["depedes"])->toString(), "PRIMEIRA");
    // The two notions part here: OldValue still gives the VENDAS that was read, while
    // ValorAntesDaEdicao gives PRIMEIRA, where this edit began.
    EXPECT_EQ(q["depedes"].OldValue(), lido);
    q.Cancel();
    // Cancelling goes back to the start of this edit and leaves the first, already posted change
    // in place.
    EXPECT_EQ(q["depedes"].AsString(), "PRIMEIRA");
    q.Insert();
    q["depedes"].SetAsString("NOVA");
    EXPECT_EQ(q.ValorAntesDaEdicao(q["depedes"]), nullptr) << "an inserted record has no value before";
    q.Cancel();
}

// A save the database refused is taken up again as what it was: a record inserted in the cache is an insertion again
// (the save's insertion checks run, Cancel takes it away), an edited one is an edit with its values as typed.
TEST_F(DataSetTest, RetomarEdicaoDepoisDeUmaRecusaVoltaAoEstadoDoRegistro)
{
    TUpdateSQL us = TUpdateSQL::Table(QStringLiteral("depe2"), {QStringLiteral("depecod")});
    TQuery q("select depecod, depedes from depe2 order by depecod", {}, &us);
    q.SetCachedUpdates(true);
    q.Open();
    // Taken before the insertion, to show later that cancelling it leaves no extra record behind.
    const int linhas = q.RecordCount();
    q.Append();
    q["depecod"].SetAsInteger(2); // the key of a row already there
    q["depedes"].SetAsString(QStringLiteral("NOVO"));
    q.Post();
    // A refused save alone does not reopen the record; RetomarEdicao has to be called for that.
    EXPECT_THROW(q.ApplyUpdates(), pg::PgError);
    EXPECT_FALSE(q.InsercaoRetomada());
    q.RetomarEdicao();
    // The record was never stored, so it comes back as an insertion and not as an edit, even
    // though it had been posted to the cache.
    EXPECT_EQ(q.State(), TDataSetState::dsInsert);
    EXPECT_TRUE(q.InsercaoRetomada()) << "the screen keeps what was typed beside the fields";
    EXPECT_EQ(q["depedes"].AsString(), QStringLiteral("NOVO")) << "as typed";
    q.Cancel();
    EXPECT_FALSE(q.InsercaoRetomada());
    EXPECT_EQ(q.RecordCount(), linhas) << "the never saved record goes with its Cancel";
    q.Append();
    EXPECT_FALSE(q.InsercaoRetomada()) << "a new record of the clerk's is no refused one";
    q.Cancel();
    EXPECT_FALSE(q.UpdatesPending());

    q.First();
    q.Edit();
    q["depedes"].SetAsString(QStringLiteral("ALTERADO"));
    q.Post();
    // No save was refused here: a posted change is taken up in the same way. As the row exists in
    // the table, the state is edit.
    q.RetomarEdicao();
    EXPECT_EQ(q.State(), TDataSetState::dsEdit);
    q.Cancel();
    EXPECT_EQ(q["depedes"].AsString(), QStringLiteral("ALTERADO")) << "the edit's cancel keeps the cached change";
    // The cancel above ended only the reopened edit; this one discards the cached change itself.
    q.CancelUpdates();
}

TEST_F(DataSetTest, VariosDataSetsNumaGravacao)
{
    // The not null on depecod is what makes the child's first insertion fail after the parent's
    // has run.
    sql("create table filho (id integer primary key, depecod integer not null)");
    TUpdateSQL usPai = TUpdateSQL::Table(QStringLiteral("depe2"), {QStringLiteral("depecod")});
    TUpdateSQL usFilho = TUpdateSQL::Table(QStringLiteral("filho"), {QStringLiteral("id")});
    TQuery pai("select depecod, depedes from depe2 where depecod = :0", {}, &usPai);
    TQuery filho("select id, depecod from filho where depecod = :0", {}, &usFilho);
    // No row has the code 7 yet, so both queries start empty and receive their first record below.
    for (TQuery* q : {&pai, &filho}) {
        q->SetCachedUpdates(true);
        q->Open(7);
    }
    pai.Append();
    pai["depecod"].SetAsInteger(7);
    pai["depedes"].SetAsString(QStringLiteral("NOVO"));
    pai.Post();
    filho.Append();
    filho["id"].SetAsInteger(1); // depecod left NULL: the child's insert fails after the parent's
    filho.Post();
    // The datasets are written in the order of the list within one transaction: the parent's
    // insertion is undone when the child's fails, and both stay pending.
    EXPECT_THROW(dbkuo().ApplyUpdates({&pai, &filho}), pg::PgError);
    EXPECT_EQ(valor("select count(*) from depe2 where depecod = 7"), QStringLiteral("0"));
    EXPECT_TRUE(pai.UpdatesPending());
    EXPECT_TRUE(filho.UpdatesPending());
    filho.Edit();
    filho["depecod"].SetAsInteger(7);
    filho.Post();
    // Applying through the database also settles the caches, so no CommitUpdates is called here,
    // unlike with ApplyUpdates of a single query.
    dbkuo().ApplyUpdates({&pai, &filho});
    EXPECT_FALSE(pai.UpdatesPending());
    EXPECT_FALSE(filho.UpdatesPending());
    EXPECT_EQ(valor("select count(*) from filho where depecod = 7"), QStringLiteral("1"));
}

TEST_F(DataSetTest, InstrucoesGeradasSoComCamposAlterados)
{
    sql("create table notas (id serial primary key, a varchar(10), b varchar(10), c varchar(10) default 'padrao')");
    sql("insert into notas (a, b, c) values ('a1', 'b1', 'c1')");
    // The last argument limits generated statements to the fields that were changed; the key alone
    // identifies the row.
    TUpdateSQL us = TUpdateSQL::Table(QStringLiteral("notas"), {QStringLiteral("id")}, true);
    // The id is filled by the server and descricao is an expression, not a column of the table, so
    // both are kept out of the written fields.
    TQuery q("select id, a, b, c, 'x'::varchar as descricao from notas",
             {TFieldDef("id").NoUpdate(), TFieldDef("a"), TFieldDef("b"), TFieldDef("c"),
              TFieldDef("descricao").NoUpdate()},
             &us);
    q.SetCachedUpdates(true);
    q.Open();
    q.Edit();
    q["b"].SetAsString(QStringLiteral("b2"));
    // The statement can be asked for during the edit and already contains the field just written.
    EXPECT_EQ(us.SQL(TUpdateKind::ukModify, q), QStringLiteral("update notas set \"b\" = :b where \"id\" = :OLD_id"));
    q.Post();
    // Someone else changes another column meanwhile: only b is written, so that change survives.
    sql("update notas set a = 'outro'");
    q.Append();
    q["a"].SetAsString(QStringLiteral("novo"));
    // Fields never written are left out instead of being sent as NULL, so the server fills id from
    // its sequence and c from its default.
    EXPECT_EQ(us.SQL(TUpdateKind::ukInsert, q), QStringLiteral("insert into notas (\"a\") values (:a)"));
    q.Post();
    q.ApplyUpdates();
    q.CommitUpdates();
    // The pieces are a = outro from the other change, b = b2 from this one and c = c1 as it was;
    // naming all columns would have put a1 back.
    EXPECT_EQ(valor("select a || b || c from notas where id = 1"), QStringLiteral("outrob2c1"));
    EXPECT_EQ(valor("select c from notas where a = 'novo'"), QStringLiteral("padrao")) << "NULL left to the default";
    // A row that vanished under us is not silently ignored.
    q.First();
    q.Edit();
    q["b"].SetAsString(QStringLiteral("b3"));
    q.Post();
    sql("delete from notas where id = 1");
    // An update that matches no row is no error for the server, so the exception comes from the
    // dataset and is an EDatabaseError, not a PgError.
    try {
        q.ApplyUpdates();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Update failed"));
    }
}

TEST_F(DataSetTest, SemCacheGravaACadaPostEDelete)
{
    TUpdateSQL us = TUpdateSQL::Table(QStringLiteral("depe2"), {QStringLiteral("depecod")});
    // Cached updates are never switched on here, so Post and Delete write to the table at once and
    // nothing is ever pending.
    TQuery q("select depecod, depedes from depe2 where depecod = :0", {}, &us);
    q.Open(3);
    q.Edit();
    q["depedes"].SetAsString(QStringLiteral("CONTABIL"));
    q.Post();
    EXPECT_EQ(valor("select depedes from depe2 where depecod = 3"), QStringLiteral("CONTABIL"));
    EXPECT_FALSE(q.UpdatesPending());
    q.Delete();
    EXPECT_EQ(valor("select count(*) from depe2 where depecod = 3"), QStringLiteral("0"));
    // A failed write leaves the record in insert state with what was typed.
    q.Append();
    q["depecod"].SetAsInteger(1);
    q["depedes"].SetAsString(QStringLiteral("REPETIDO"));
    // Code 1 is taken, so the server refuses the insertion while the post is under way.
    EXPECT_THROW(q.Post(), pg::PgError);
    EXPECT_EQ(q.State(), TDataSetState::dsInsert);
    EXPECT_EQ(q["depedes"].AsString(), QStringLiteral("REPETIDO"));
}

TEST_F(DataSetTest, CamposCalculadosEFiltro)
{
    // The two kinds differ: check is stored with each record and can be set by the user of the
    // dataset, while dobro is worked out by OnCalcFields.
    TQuery q("select depecod, depedes from depe2 order by depecod",
             {TFieldDef("check").InternalCalc(TFieldType::ftString, 1),
              TFieldDef("dobro").Calculated(TFieldType::ftInteger)});
    int calculos = 0;
    calcularDobro(q, calculos);
    q.SetCachedUpdates(true);
    q.Open();
    ASSERT_EQ(q.FieldCount(), 4) << "the columns, then the calculated fields";
    EXPECT_EQ(q["dobro"].AsInteger(), 2);
    // Records are counted from zero here, so 2 is the third one and its double is 6. The cursor
    // stays on the first.
    EXPECT_EQ(q.RecordValue(2, q["dobro"].Index()), QVariant(6));
    // Marks need no edit and are not changes to write.
    q.Next();
    // Set in plain browse state, which an ordinary field would refuse. Records 2 and 3 are marked.
    q["check"].SetAsString(QStringLiteral("X"));
    q.Last();
    q["check"].SetAsString(QStringLiteral("X"));
    EXPECT_FALSE(q.UpdatesPending());
    const int antes = calculos;
    q.First();
    EXPECT_EQ(q["dobro"].AsInteger(), 2);
    EXPECT_EQ(calculos, antes) << "a record is calculated once until it changes";
    q.Edit();
    q["depecod"].SetAsInteger(20);
    // Writing depecod makes the calculated value stale at once, so it is 40 before any post.
    EXPECT_EQ(q["dobro"].AsInteger(), 40);
    q.Cancel();

    q.SetFilter(QStringLiteral("check = 'X'"));
    q.SetFiltered(true);
    EXPECT_EQ(q.RecordCount(), 2);
    // The filter hides record 1, so the cursor ends on the first record that passes.
    EXPECT_EQ(q["depedes"].AsString(), QStringLiteral("COMPRAS"));
    EXPECT_EQ(q["check"].AsString(), QStringLiteral("X")) << "marks survive filtering";
    // The star at the end matches by beginning, so FISCAL passes along with code 1.
    q.SetFilter(QStringLiteral("(depecod = 1 or depedes = 'FIS*') and not depedes is null"));
    EXPECT_EQ(q.RecordCount(), 2);
    // With partial comparison off the star is an ordinary character; FISCAL drops out and code 1
    // remains.
    q.SetFilterOptions(foNoPartialCompare);
    EXPECT_EQ(q.RecordCount(), 1);
    q.SetFiltered(false);
    EXPECT_EQ(q.RecordCount(), 3);
    // The text is checked when it is set, even though filtering is switched off at this moment.
    EXPECT_THROW(q.SetFilter(QStringLiteral("depecod = ")), EDatabaseError);
}

// A walk that edits every record calculates none of them; the values before a change still show their calculated
// fields as they were (worked out when asked), during the edit and once it is posted to the cache.
TEST_F(DataSetTest, EdicaoNaoCalculaEValorAntigoDoCalculadoSegueOLido)
{
    TQuery q("select depecod, depedes from depe2 order by depecod",
             {TFieldDef("dobro").Calculated(TFieldType::ftInteger)});
    int calculos = 0;
    calcularDobro(q, calculos);
    q.SetCachedUpdates(true);
    q.Open();
    // Opening may already have calculated something, so the count starts again right before the
    // walk.
    calculos = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        q.Edit();
        // The codes become 11, 12 and 13. The loop never reads dobro, so nothing has to be worked
        // out.
        q["depecod"].SetAsInteger(q["depecod"].AsInteger() + 10);
        q.Post();
    }
    EXPECT_EQ(calculos, 0);
    q.First();
    // 11 doubled, now calculated on demand; its old value is 2, from the code 1 that was read.
    EXPECT_EQ(q["dobro"].AsInteger(), 22);
    EXPECT_EQ(q["dobro"].OldValue(), QVariant(2)) << "posted: the record as read";
    q.Next();
    q.Edit();
    // The second record goes from 2 to 12 and now to 30. The old value stays 4, twice the code
    // that was read, and not 24.
    q["depecod"].SetAsInteger(30);
    EXPECT_EQ(q["dobro"].OldValue(), QVariant(4)) << "the first change's values before it";
    q.Cancel();
    // The cancelled edit goes back to 12, the posted code, which doubles to 24.
    EXPECT_EQ(q["dobro"].AsInteger(), 24);
    // A record never changed: the value before the edit is the one before it, however the edit goes on.
    q.CancelUpdates();
    // The cache was emptied, so the codes are as read and the last record has 3: 7 doubles to 14
    // in the edit, and the old value is 6 before and after the post.
    q.Last();
    q.Edit();
    q["depecod"].SetAsInteger(7);
    EXPECT_EQ(q["dobro"].AsInteger(), 14);
    EXPECT_EQ(q["dobro"].OldValue(), QVariant(6));
    q.Post();
    EXPECT_EQ(q["dobro"].OldValue(), QVariant(6));
    EXPECT_EQ(q["depecod"].OldValue(), QVariant(3));
}

// A post finds a change in the fields written since the edit began, not in others; writing back the value read is
// no change.
TEST_F(DataSetTest, PostSoAcusaMudancaDeCampoEscrito)
{
    TQuery q("select depecod, depedes, depevl from depe2 order by depecod");
    q.SetCachedUpdates(true);
    q.Open();
    q.Edit();
    // An edit in which nothing was written is posted without turning the record into a changed
    // one.
    q.Post();
    q.Edit();
    // Same texts and numbers as read: writing alone does not count, the value has to differ when
    // the edit is posted.
    q["depedes"].SetAsString(QStringLiteral("VENDAS"));
    q["depevl"].SetAsFloat(10.5);
    q.Post();
    EXPECT_EQ(q.UpdateStatus(), TUpdateStatus::usUnmodified);
    q.Edit();
    q["depedes"].SetAsString(QStringLiteral("OUTRO"));
    q["depedes"].SetAsString(QStringLiteral("VENDAS"));
    q.Post();
    EXPECT_EQ(q.UpdateStatus(), TUpdateStatus::usUnmodified) << "changed and changed back";
    q.Edit();
    q["depevl"].SetAsFloat(11);
    q.Post();
    EXPECT_EQ(q.UpdateStatus(), TUpdateStatus::usModified);
    EXPECT_EQ(q["depevl"].OldValue().toDouble(), 10.5);
}

// A record changed by two edits of different fields keeps each field's value as read: the old values, what is
// marked as changed, the statement of the changed fields and the revert all see both changes and nothing else.
TEST_F(DataSetTest, DuasEdicoesDeCamposDiferentesGuardamOLidoDeCada)
{
    // Generating from changed fields only lets the test see from the statement which fields count
    // as changed.
    TUpdateSQL us = TUpdateSQL::Table(QStringLiteral("depe2"), {QStringLiteral("depecod")}, true);
    TQuery q("select depecod, depedes, depevl from depe2 where depecod = 1", {}, &us);
    // The extra field marca can be set outside an edit, and is there to show that marks are
    // neither changes nor part of the statement.
    q.SetFieldDefs({TFieldDef("depecod"), TFieldDef("depedes"), TFieldDef("depevl"),
                    TFieldDef("marca").InternalCalc(TFieldType::ftString, 1)});
    q.SetCachedUpdates(true);
    q.Open();
    const QString des = q["depedes"].AsString();
    const double vl = q["depevl"].AsFloat();
    EXPECT_FALSE(q["depedes"].Alterado());
    q.Edit();
    q["depedes"].SetAsString(QStringLiteral("PRIMEIRA"));
    EXPECT_TRUE(q["depedes"].Alterado()) << "written in the edit";
    q.Post();
    // Set between the two edits, after the record first changed, so it must not turn up as an old
    // value.
    q["marca"].SetAsString(QStringLiteral("X"));
    q.Edit();
    // The second edit writes another field. Each old value has to come from the reading, not from
    // the start of the latest edit.
    q["depevl"].SetAsFloat(vl + 1);
    q.Post();
    q["marca"].SetAsString(QStringLiteral("Y"));
    EXPECT_EQ(q["depedes"].OldValue().toString(), des);
    EXPECT_EQ(q["depevl"].OldValue().toDouble(), vl);
    EXPECT_EQ(q["depecod"].OldValue(), QVariant(1));
    EXPECT_EQ(q["marca"].OldValue().toString(), QString()) << "a mark as it stood when the record first changed";
    EXPECT_TRUE(q["depedes"].Alterado());
    EXPECT_TRUE(q["depevl"].Alterado());
    EXPECT_FALSE(q["depecod"].Alterado());
    // Both changed fields appear although they belong to different edits, and marca does not.
    EXPECT_EQ(us.SQL(TUpdateKind::ukModify, q),
              QStringLiteral("update depe2 set \"depedes\" = :depedes, \"depevl\" = :depevl where \"depecod\" = :OLD_depecod"));
    // Undoes both posted edits in one step and returns the mark to the empty text it had when the
    // record first changed.
    q.RevertRecord();
    EXPECT_EQ(q.UpdateStatus(), TUpdateStatus::usUnmodified);
    EXPECT_EQ(q["depedes"].AsString(), des);
    EXPECT_EQ(q["depevl"].AsFloat(), vl);
    EXPECT_EQ(q["marca"].AsString(), QString());
    EXPECT_FALSE(q["depevl"].Alterado());
}

// Values repeated from the row above are read as the row above holds them, nulls and longer texts between them too.
TEST_F(DataSetTest, ValoresRepetidosDaLinhaAcima)
{
    // Row 4 repeats a value seen before the nulls of row 3, and row 5 changes to values resembling
    // the earlier ones: AB begins like A, and 25 has the digits of 2.5. A wrong carry-over from
    // the row above would show in the list.
    TQuery q("select * from (values (1, 'A', 2.5), (2, 'A', 2.5), (3, null, null), (4, 'A', 2.5), (5, 'AB', 25),"
             " (6, 'AB', 25)) t(c, t, n) order by c");
    q.Open();
    QStringList lidos;
    // Each record becomes text, slash, number, with a dash for NULL, so the first one reads
    // "A/2,5".
    for (q.First(); !q.Eof(); q.Next())
        lidos << (q["t"].IsNull() ? QStringLiteral("-") : q["t"].AsString()) + u'/' +
                     (q["n"].IsNull() ? QStringLiteral("-") : FormatFloat("0.0", q["n"].AsFloat()));
    EXPECT_EQ(lidos, (QStringList{"A/2,5", "A/2,5", "-/-", "A/2,5", "AB/25,0", "AB/25,0"}));

    // Past the first rows, whether each number column repeats was decided: a repeating one that changes later, a
    // distinct one and one with nulls between equal values all read as the server sent them.
    TQuery n("select g, case when g <= 100 then 2.5 else g end as r, g * 1.5 as d, "
             "case when g % 3 = 0 then null else 7 end as z from generate_series(1, 150) g order by g");
    // The column r repeats 2.5 for a hundred rows and then follows g, d differs in each row, and z
    // is NULL at every third row with 7 in between.
    n.Open();
    int errados = 0;
    for (n.First(); !n.Eof(); n.Next()) {
        const int g = n["g"].AsInteger();
        // Adds one for a row in which any column is wrong. The value of z is compared only where
        // it should not be NULL, while the IsNull test covers both directions.
        errados += n["r"].AsFloat() != (g <= 100 ? 2.5 : g) || n["d"].AsFloat() != g * 1.5
                   || n["z"].IsNull() != (g % 3 == 0) || (g % 3 != 0 && n["z"].AsInteger() != 7);
    }
    EXPECT_EQ(n.RecordCount(), 150);
    EXPECT_EQ(errados, 0);
}

// Names found once give the dataset's fields until it makes them again (another statement's columns).
TEST_F(DataSetTest, CamposPorNomeAcompanhamOsCamposDoDataSet)
{
    TQuery q("select depecod, depedes from depe2 order by depecod");
    q.Open();
    // Names are found regardless of case, and a name the statement does not return gives a null
    // entry in its own position.
    TCamposPorNome campos{"depedes", "depevl", "DEPECOD"};
    // The list keeps the order of the names given above. It is read only before the query closes,
    // since the fields are made again for the next statement.
    const std::vector<TField*>& c = campos.De(q);
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0], q.FindField(u"depedes"));
    EXPECT_EQ(c[1], nullptr);
    EXPECT_EQ(c[2], q.FindField(u"depecod"));
    q.Close();
    q.SetSQL(QStringLiteral("select depevl, depedes from depe2 order by depecod"));
    q.Open();
    // Asked again after the new statement: depevl now exists and depecod no longer does, so the
    // null entry changes place.
    const std::vector<TField*>& d = campos.De(q);
    // Stops the test when the pointer is null, because the next check reads through it.
    ASSERT_NE(d[1], nullptr);
    EXPECT_EQ(d[1]->AsFloat(), 10.5);
    EXPECT_EQ(d[0]->AsString(), QStringLiteral("VENDAS"));
    EXPECT_EQ(d[2], nullptr);
}

// A range shows one value's records through the index, with the filter inside it; a post that writes the indexed
// field moves the record out, and cached changes and reopening keep it right.
TEST_F(DataSetTest, FaixaPorIndiceComFiltroEEdicao)
{
    // Adds two more VENDAS, so that the value belongs to the codes 1, 4 and 5 with others in
    // between.
    sql("insert into depe2 values (4, 'VENDAS', null, 1, null), (5, 'VENDAS', null, 2, null)");
    TQuery q("select depecod, depedes, depevl from depe2 order by depecod");
    q.SetCachedUpdates(true);
    q.Open();
    int rolagens = 0;
    q.AfterScroll = [&rolagens](TDataSet&) { ++rolagens; };
    // Walks the visible records from the start and leaves the cursor on the last one, so later
    // steps position themselves anew.
    auto codigos = [&q] {
        QList<int> c;
        for (q.First(); !q.Eof(); q.Next())
            c << q["depecod"].AsInteger();
        return c;
    };
    q.SetFaixa(QStringLiteral("depedes"), QStringLiteral("VENDAS"));
    // Setting the range scrolls exactly once, to the first record inside it.
    EXPECT_EQ(rolagens, 1);
    EXPECT_EQ(q["depecod"].AsInteger(), 1);
    EXPECT_EQ(codigos(), (QList<int>{1, 4, 5}));
    // Range and filter apply together: of the values 10.5, 1 and 2 within VENDAS, the one equal to
    // 1 is dropped.
    q.SetFilter(QStringLiteral("depevl > 1"));
    q.SetFiltered(true);
    EXPECT_EQ(codigos(), (QList<int>{1, 5}));
    q.SetFiltered(false);
    q.SetFaixa(QStringLiteral("depedes"), QStringLiteral("FISCAL"));
    EXPECT_EQ(codigos(), (QList<int>{3}));
    // A value that no record holds gives an empty view, not an error.
    q.SetFaixa(QStringLiteral("depedes"), QStringLiteral("NENHUM"));
    EXPECT_TRUE(q.IsEmpty());

    q.SetFaixa(QStringLiteral("depedes"), QStringLiteral("VENDAS"));
    q.Locate(QStringLiteral("depecod"), 4);
    q.Edit();
    q["depedes"].SetAsString(QStringLiteral("FISCAL"));
    // The post changes the field the range is built on, so record 4 leaves the view at once and is
    // found under FISCAL next.
    q.Post();
    EXPECT_EQ(codigos(), (QList<int>{1, 5}));
    q.SetFaixa(QStringLiteral("depedes"), QStringLiteral("FISCAL"));
    EXPECT_EQ(codigos(), (QList<int>{3, 4}));
    // Dropping the cached change has to move record 4 back under VENDAS for the range as well.
    q.CancelUpdates();
    q.SetFaixa(QStringLiteral("depedes"), QStringLiteral("VENDAS"));
    EXPECT_EQ(codigos(), (QList<int>{1, 4, 5}));

    q.Close();
    q.Open();
    EXPECT_EQ(codigos(), (QList<int>{1, 4, 5})) << "the range stays over a reopen";
    // Lifting the range shows all five records again; the filter was already switched off.
    q.CancelarFaixa();
    EXPECT_EQ(q.RecordCount(), 5);
}

// A range lifted for a walk over every record and set again shows what the walk left: a record changed in
// another field stays, one changed in the range's field, added or deleted meanwhile moves as it would have.
TEST_F(DataSetTest, FaixaSuspensaERepostaMostraOQueMudouNoIntervalo)
{
    sql("insert into depe2 values (4, 'VENDAS', null, 1, null), (5, 'VENDAS', null, 2, null)");
    TQuery q("select depecod, depedes, depevl from depe2 order by depecod");
    q.SetCachedUpdates(true);
    q.Open();
    // Sets the range afresh on each call and lists the codes it shows, so each comparison checks
    // the range as rebuilt at that moment.
    auto vendas = [&q] {
        q.SetFaixa(QStringLiteral("depedes"), QStringLiteral("VENDAS"));
        QList<int> c;
        for (q.First(); !q.Eof(); q.Next())
            c << q["depecod"].AsInteger();
        return c;
    };
    EXPECT_EQ(vendas(), (QList<int>{1, 4, 5}));
    // The steps run in order on the same dataset, so each expected list builds on the previous
    // ones: 5 leaves, 6 arrives, 1 is deleted. The last step puts another range in between and
    // changes no record.
    const struct {
        const char* passo;
        std::function<void()> noIntervalo;
        QList<int> depois;
    } casos[] = {
        {"another field written on every record",
         [&q] {
             for (q.First(); !q.Eof(); q.Next()) {
                 q.Edit();
                 q["depevl"].SetAsFloat(q["depevl"].AsFloat() + 1);
                 q.Post();
             }
         },
         {1, 4, 5}},
        {"the range's field written",
         [&q] {
             q.Locate(QStringLiteral("depecod"), 5);
             q.Edit();
             q["depedes"].SetAsString(QStringLiteral("FISCAL"));
             q.Post();
         },
         {1, 4}},
        {"a record added",
         [&q] {
             q.Append();
             q["depecod"].SetAsInteger(6);
             q["depedes"].SetAsString(QStringLiteral("VENDAS"));
             q.Post();
         },
         {1, 4, 6}},
        {"a record deleted",
         [&q] {
             q.Locate(QStringLiteral("depecod"), 1);
             q.Delete();
         },
         {4, 6}},
        {"a range on another field between", [&q] { q.SetFaixa(QStringLiteral("depecod"), 4); }, {4, 6}},
    };
    // The range is lifted before the step so that the step reaches all records, and vendas() then
    // sets it again.
    for (const auto& c : casos) {
        q.CancelarFaixa();
        c.noIntervalo();
        EXPECT_EQ(vendas(), c.depois) << c.passo;
    }
    q.CancelarFaixa();
    // Five at the start, one added and one deleted.
    EXPECT_EQ(q.RecordCount(), 5);
    q.SetFaixa(QStringLiteral("depedes"), QStringLiteral("FISCAL"));
    // Record 3, and record 5 that was moved there by the second step.
    EXPECT_EQ(q.RecordCount(), 2);
}

TEST_F(DataSetTest, FiltroComparaTextosPeloTipoDoCampo)
{
    TQuery q("select * from depe2 order by depecod");
    q.Open();
    // Switched on before there is a filter text; each SetFilter in the loop then takes effect
    // immediately.
    q.SetFiltered(true);
    // The cases are chosen so that comparing as texts would give other counts: "10,5" sorts before
    // "9,5", and "2" and "3" sort after "10". The expected 1 and 3 follow from comparing numbers.
    const std::pair<const char*, int> casos[] = {
        {"depedt < '01/02/2024'", 1},  // dates by value, not as texts
        {"depedt > '31/01/2024'", 0},
        {"depevl > '9,5'", 1},
        {"depecod < '10'", 3},
        {"depeobs = ''", 2},           // NULL and '' are alike, as for "is null"
        {"depeobs <> ''", 1},
        {"depedes = 'FIS*'", 1},
    };
    for (const auto& [filtro, registros] : casos) {
        q.SetFilter(QString::fromUtf8(filtro));
        EXPECT_EQ(q.RecordCount(), registros) << filtro;
    }
}

// A numeric column's scale is known to its field, and the record is rounded to it before it is written.
TEST_F(DataSetTest, CasasDasColunasNumericasEArredondamento)
{
    TUpdateSQL us = TUpdateSQL::Table(QStringLiteral("depe2"), {QStringLiteral("depecod")}, true);
    TQuery q(QStringLiteral("select depe2.*, depevl * 2 as dobro from depe2 order by depecod"), {}, &us);
    q.Open();
    // Four from numeric(15,4). The integer column and the computed one declare no scale, which is
    // reported as -1.
    EXPECT_EQ(q["depevl"].Casas(), 4);
    EXPECT_EQ(q["depecod"].Casas(), -1);
    EXPECT_EQ(q["dobro"].Casas(), -1);
    q.Edit();
    q["depevl"].SetAsFloat(100.00025);
    // Has to run before the post. The column keeps four decimals, so without it the field would go
    // on holding 100.00025 while the stored row has fewer digits.
    ArredondarCamposDecimais(q);
    q.Post();
    EXPECT_EQ(q["depevl"].AsFloat(), 100.0002);
    // Field and stored row now agree; the server's text uses a decimal point.
    EXPECT_EQ(valor("select depevl from depe2 where depecod = 1"), QStringLiteral("100.0002"));
}

// Every record kept is visited whatever the filter, the one being inserted too, without moving; each visited
// record tells its own update status.
TEST_F(DataSetTest, VisitarRegistrosIgnoraOFiltro)
{
    TQuery q(QStringLiteral("select * from depe2 order by depecod"));
    q.SetCachedUpdates(true);
    q.Open();
    // Lets only VENDAS through, so the other names can be seen only if the visit ignores the
    // filter.
    q.SetFilter(QStringLiteral("depecod = 1"));
    q.SetFiltered(true);
    q.Append();
    q["depecod"].SetAsInteger(9);
    q["depedes"].SetAsString(QStringLiteral("NOVO"));
    QStringList vistos;
    // During each call the fields and UpdateStatus speak for the visited record. The argument
    // tells whether it is the current one, so the record being inserted yields "NOVO*+".
    q.VisitarRegistros([&](bool atual) {
        vistos << q["depedes"].AsString() + (atual ? QStringLiteral("*") : QString()) +
                      (q.UpdateStatus() == TUpdateStatus::usInserted ? QStringLiteral("+") : QString());
    });
    EXPECT_EQ(vistos, (QStringList{"VENDAS", "COMPRAS", "FISCAL", "NOVO*+"}));
    // The visit neither posted nor cancelled the insertion, and its typed values are still there.
    EXPECT_EQ(q.State(), TDataSetState::dsInsert);
    EXPECT_EQ(q["depedes"].AsString(), QStringLiteral("NOVO"));
}

TEST_F(DataSetTest, ExclusaoRecusadaMantemAEdicao)
{
    // The reference from uso makes the server refuse to delete row 1.
    sql("create table uso (depecod integer references depe2 (depecod)); insert into uso values (1)");
    TUpdateSQL us = TUpdateSQL::Table(QStringLiteral("depe2"), {QStringLiteral("depecod")});
    TQuery q("select depecod, depedes from depe2 where depecod = :0", {}, &us);
    q.Open(1);
    q.Edit();
    q["depedes"].SetAsString(QStringLiteral("EDITADO"));
    // Without cached updates the deletion goes to the server right away. It is refused before the
    // dataset gives up the edit, so state and typed text survive.
    EXPECT_THROW(q.Delete(), pg::PgError);
    EXPECT_EQ(q.State(), TDataSetState::dsEdit);
    EXPECT_EQ(q["depedes"].AsString(), QStringLiteral("EDITADO"));
    q.Cancel();
    EXPECT_EQ(q["depedes"].AsString(), QStringLiteral("VENDAS"));
    // Shows that the refused deletion leaves nothing behind that would hinder an ordinary edit and
    // save.
    q.Edit();
    q["depedes"].SetAsString(QStringLiteral("VENDAS 2"));
    q.Post();
    EXPECT_EQ(valor("select depedes from depe2 where depecod = 1"), QStringLiteral("VENDAS 2"));
}

TEST_F(DataSetTest, FonteDeDadosAvisaOsControles)
{
    TQuery q("select depecod, depedes from depe2 order by depecod");
    TDataSource ds(&q, false);
    // The spies are attached before the query opens so that the state change of the opening is
    // counted.
    QSignalSpy estados(&ds, &TDataSource::stateChanged);
    QSignalSpy dados(&ds, &TDataSource::dataChanged);
    QSignalSpy atualizar(&ds, &TDataSource::updateData);
    q.Open();
    EXPECT_EQ(estados.count(), 1);
    EXPECT_FALSE(ds.Edit()) << "no automatic edit";
    ds.AutoEdit = true;
    // With AutoEdit on, the data source itself puts the dataset into edit state and reports
    // whether it can be written to.
    EXPECT_TRUE(ds.Edit());
    EXPECT_EQ(q.State(), TDataSetState::dsEdit);
    dados.clear();
    q["depedes"].SetAsString(QStringLiteral("X"));
    ASSERT_EQ(dados.count(), 1);
    // The signal carries the field that changed, so a control can ignore changes of other fields.
    EXPECT_EQ(dados.at(0).at(0).value<TField*>(), &q["depedes"]);
    // A control writes its pending text when asked before the post.
    QObject::connect(&ds, &TDataSource::updateData, [&] { q["depedes"].SetText(QStringLiteral("DO CONTROLE")); });
    // Post asks the controls for their text first and only then takes the values, so DO CONTROLE
    // replaces the X written earlier.
    q.Post();
    EXPECT_EQ(atualizar.count(), 1);
    EXPECT_EQ(q["depedes"].AsString(), QStringLiteral("DO CONTROLE"));
    // Controls disabled: nothing is signalled until they are enabled again.
    estados.clear();
    dados.clear();
    q.DisableControls();
    // Moves, edits and cancels on three records would each signal something if the controls were
    // listening.
    for (q.First(); !q.Eof(); q.Next()) {
        q.Edit();
        q.Cancel();
    }
    EXPECT_EQ(estados.count(), 0);
    EXPECT_EQ(dados.count(), 0);
    q.EnableControls();
    // All the suppressed changes are summed up in a single signal when the controls are enabled
    // again.
    EXPECT_EQ(dados.count(), 1);
    // The field's control is focused when a required field is missing.
    QLineEdit edit;
    q["depedes"].SetFocusWidget(&edit);
    EXPECT_EQ(q["depedes"].FocusWidget(), &edit);
}

TEST_F(DataSetTest, TabelaEmMemoriaEAbrirDataSet)
{
    // No statement describes columns here, so the types have to be declared, and the size of the
    // text with them.
    TDataSet lista{TFieldDef("codigo").DataType(TFieldType::ftInteger),
                   TFieldDef("prodes").DataType(TFieldType::ftString).Size(254)};
    lista.Open();
    for (int i = 1; i <= 3; ++i) {
        lista.Append();
        lista["codigo"].SetAsInteger(i);
        lista["prodes"].SetAsString(QStringLiteral("P%1").arg(i));
        lista.Post();
    }
    EXPECT_EQ(lista.RecordCount(), 3);
    // An in-memory table has nowhere to write to, so posted records are not pending.
    EXPECT_FALSE(lista.UpdatesPending());
    lista.First();
    // Insert places the new record before the current one, unlike Append, which adds at the end;
    // from the first record it becomes number 1.
    lista.Insert();
    lista["codigo"].SetAsInteger(0);
    lista.Post();
    EXPECT_EQ(lista.RecNo(), 1);
    lista.Next();
    EXPECT_EQ(lista["codigo"].AsInteger(), 1);

    TQuery errada("select * from tabela_que_nao_existe");
    try {
        // Opens the query and, on failure, rethrows the server's error with a heading in front and
        // the statement behind it, each set apart by two carriage returns.
        AbrirDataSet(errada);
        FAIL();
    } catch (const pg::PgError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Erro na abertura da tabela\r\r")));
        EXPECT_TRUE(e.message().endsWith(QStringLiteral("\r\rselect * from tabela_que_nao_existe")));
    }
    // The failed opening leaves the query closed.
    EXPECT_FALSE(errada.Active());
    TQuery semParametro("select * from depe2 where depecod = :0");
    EXPECT_THROW(semParametro.Open(), EDatabaseError) << "an unset parameter is refused, not sent as NULL";
}

TEST_F(DataSetTest, RotinasDeTelaReabremComParametrosZerados)
{
    // The row with code 0 is what the query finds once its parameter is zero, which makes the
    // reopening visible.
    sql("insert into depe2 (depecod, depedes) values (0, 'NENHUM')");
    TQuery q("select depecod, depedes from depe2 where depecod = :0");
    int rolagens = 0;
    q.AfterScroll = [&](TDataSet&) { ++rolagens; };
    q.Open(2);
    // The same query seen through the interface, so the calls below go through IDadosTela while
    // the checks read the query itself.
    IDadosTela& tela = q;
    // Runs the same statement with 0 in place of the 2 it was opened with.
    tela.ReabrirComParametrosZerados();
    EXPECT_EQ(q["depedes"].AsString(), QStringLiteral("NENHUM"));
    q.Edit();
    EXPECT_TRUE(tela.HaEdicaoPendente());
    // An edit of an existing record is pending, but it is not an insertion: the two questions are
    // told apart.
    EXPECT_FALSE(tela.EmInclusao());
    tela.CancelarEdicao();
    EXPECT_FALSE(q.IsEditing());
    // The openings above have scrolled as well, so the count starts again.
    rolagens = 0;
    // Runs the AfterScroll handler once without any move or reopening.
    tela.ExecutarAposRolagem();
    EXPECT_EQ(rolagens, 1);
    tela.Fechar();
    EXPECT_FALSE(q.Active());
}

} // namespace
