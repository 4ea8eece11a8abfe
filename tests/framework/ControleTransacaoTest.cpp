/*
 * Exercises transaction control and the data helpers built on it, against real tables created for
 * each test. A transaction belongs to the address that opened it: nested work joins it, and its
 * fate is settled when that owner confirms or cancels. Most checks therefore write through dbkuo()
 * and then count rows with contar, which sees committed data only. Later tests push cached master
 * and detail rows through the same controller, and then cover required fields, deletions,
 * listings, control filling and code checks, with ScriptedAnswers replying to the dialogs.
 */
#include "DbkuoTest.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/FormL.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/VerificacoesDataSet.h"
#include "tests/support/ScriptedAnswers.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>

using namespace tavoren;
using tavoren::test::ScriptedAnswers;

namespace {

// Fixture shared by the tests below. Each test starts with empty mestre and detalhe tables and
// with the controller bound to dbkuo().
class ControleTransacaoTest : public test::DbkuoTest {
protected:
    void SetUp() override
    {
        DbkuoTest::SetUp();
        // Comes after the base SetUp, because the controller keeps a static reference to the
        // database and has to be given it before a test calls Iniciar.
        TControleTransacao::DefinirDatabase(&dbkuo());
        // The constraints are the tests' means of failing on the server: a repeated mestre id
        // breaks the primary key, qt = 0 breaks the check, and deleting a mestre row that detalhe
        // refers to breaks the foreign key.
        sql("create table mestre (id integer primary key, nome varchar(20) not null);"
            "create table detalhe (id serial primary key, mestre integer not null references mestre (id), "
            "qt integer not null check (qt > 0))");
    }
    void TearDown() override
    {
        // The order matters: first end whatever transaction a failed test left open, then detach
        // the controller, and only then let the base class tear down.
        dbkuo().Rollback();
        TControleTransacao::DefinirDatabase(nullptr);
        DbkuoTest::TearDown();
    }
    // Does not see uncommitted work done through dbkuo(): inside an open transaction it still
    // gives the old count. That is how the tests tell "written" from "committed". The table name
    // is joined into the SQL as it stands.
    int contar(const char* tabela) { return valor(QByteArray("select count(*) from ").append(tabela)).toInt(); }
    // Runs on the controller's database, so the row belongs to whatever transaction is open there.
    // A second call with the same id fails on the primary key.
    static void inserir(int id) { ExecutarComando(QStringLiteral("insert into mestre values (:0, 'M')"), id); }

    // A service that saves with the controller pattern.
    struct Servico {
        // Uses its own address as the owner identity. When an outer owner already holds the
        // transaction, Confirmar and Cancelar here end nothing, so the rethrow is what tells the
        // outer owner that the work failed.
        void Gravar(int id)
        {
            TControleTransacao::Iniciar(this);
            try {
                inserir(id);
                TControleTransacao::Confirmar(this);
            } catch (...) {
                TControleTransacao::Cancelar(this);
                throw;
            }
        }
    };
    // Only its address is used; the value is not read.
    int tela = 0; // the outer owner's identity

    // A master row 7 being appended and its detail rows, both with cached updates, opened on master `aberto`.
    struct MestreDetalhe {
        // Each TUpdateSQL is declared before the query that receives its address, so it is
        // constructed earlier and destroyed later than that query. Keep this order when adding
        // members.
        TUpdateSQL usMestre = TUpdateSQL::Table(QStringLiteral("mestre"), {QStringLiteral("id")});
        TQuery mestre{QStringLiteral("select * from mestre where id = :0"), {}, &usMestre};
        TUpdateSQL usDetalhe = TUpdateSQL::Table(QStringLiteral("detalhe"), {QStringLiteral("id")});
        // The tests leave id unassigned and mark it NoUpdate, because the column is serial and the
        // server numbers the rows.
        TQuery detalhe{QStringLiteral("select id, mestre, qt from detalhe where mestre = :0"),
                       {TFieldDef("id").NoUpdate(), TFieldDef("mestre"), TFieldDef("qt")}, &usDetalhe};
        explicit MestreDetalhe(int aberto)
        {
            mestre.SetCachedUpdates(true);
            detalhe.SetCachedUpdates(true);
            mestre.Open(aberto);
            detalhe.Open(aberto);
            // The master is left in the middle of its append, not posted. One test posts it
            // itself, the other leaves that to GravarEmEdicao.
            mestre.Append();
            mestre["id"].SetAsInteger(7);
            mestre["nome"].SetAsString(QStringLiteral("PEDIDO"));
        }
    };
};

TEST_F(ControleTransacaoTest, SoODonoConfirmaOuCancela)
{
    Servico servico;
    // Runs the same steps twice, ending with a cancel and then with a confirm, so the single
    // difference in the result comes from the owner's last call.
    for (const bool telaConfirma : {false, true}) {
        sql("delete from mestre");
        TControleTransacao::Iniciar(&tela);
        EXPECT_TRUE(TControleTransacao::EhDono(&tela));
        servico.Gravar(1); // inner Iniciar/Confirmar: joins, commits nothing
        EXPECT_FALSE(TControleTransacao::EhDono(&servico));
        EXPECT_TRUE(dbkuo().InTransaction());
        EXPECT_EQ(contar("mestre"), 0) << "inner confirm must not commit";

        // Neither an inner cancel nor a stranger's confirm/cancel ends the owner's transaction.
        TControleTransacao::Cancelar(&servico);
        // A local whose address was never passed to Iniciar, standing for a caller that has no
        // part in the transaction.
        int estranho = 0;
        TControleTransacao::Confirmar(&estranho);
        TControleTransacao::Cancelar(&estranho);
        TControleTransacao::Confirmar(nullptr);
        EXPECT_TRUE(dbkuo().InTransaction());
        // This query runs on the controller's own connection and sees the uncommitted row, so it
        // gives 1 where contar gave 0 above.
        EXPECT_EQ(AbrirConsultaValor(QStringLiteral("select count(*) from mestre")).toInt(), 1);

        telaConfirma ? TControleTransacao::Confirmar(&tela) : TControleTransacao::Cancelar(&tela);
        EXPECT_FALSE(dbkuo().InTransaction());
        EXPECT_EQ(TControleTransacao::Dono(), nullptr);
        EXPECT_EQ(contar("mestre"), telaConfirma ? 1 : 0) << "owner's end decides the inner work";
    }
    // Alone, the service owns its own transaction.
    servico.Gravar(2);
    EXPECT_FALSE(dbkuo().InTransaction());
    // Row 1 was kept by the confirming round, and row 2 was committed by the service acting as its
    // own owner.
    EXPECT_EQ(contar("mestre"), 2);
}

TEST_F(ControleTransacaoTest, FalhaInternaDesfeitaPeloDono)
{
    Servico servico;
    // The second insert's error passes through the service's catch block, whose Cancelar ends
    // nothing, and reaches Executar. Executar cancels as the owner &tela and lets the error out,
    // so the first, valid insert is undone as well.
    EXPECT_THROW(TControleTransacao::Executar(&tela, [&] {
                     servico.Gravar(1);
                     servico.Gravar(1); // duplicate key: the service cancels (nothing) and rethrows
                 }),
                 pg::PgError);
    EXPECT_FALSE(dbkuo().InTransaction());
    EXPECT_EQ(TControleTransacao::Dono(), nullptr);
    EXPECT_EQ(contar("mestre"), 0);
}

// Services that own their call: nested, the inner call's end commits nothing; the outer one's failure after it
// leaves nothing; alone, the call commits and hands back its result.
TEST_F(ControleTransacaoTest, ChamadaDonaDaPropriaTransacao)
{
    // This form of Executar takes the database instead of an owner and returns what the callable
    // returns: id 1 gives 10 and id 2 gives 20.
    const auto gravar = [&](int id) {
        return TControleTransacao::Executar(dbkuo(), [&] {
            inserir(id);
            return id * 10;
        });
    };
    EXPECT_THROW(TControleTransacao::Executar(dbkuo(), [&] {
                     EXPECT_EQ(gravar(1), 10);
                     EXPECT_TRUE(dbkuo().InTransaction()) << "the inner call must not end the outer one";
                     gravar(1); // duplicate key
                 }),
                 pg::PgError);
    EXPECT_FALSE(dbkuo().InTransaction());
    EXPECT_EQ(contar("mestre"), 0);
    EXPECT_EQ(gravar(2), 20);
    EXPECT_FALSE(dbkuo().InTransaction());
    // The one row is id 2. Row 1 was inserted successfully by the first inner call but went away
    // with the outer rollback.
    EXPECT_EQ(contar("mestre"), 1);
}

TEST_F(ControleTransacaoTest, TransacaoIniciadaDiretamenteNaoTemDono)
{
    // Opened on the database itself, so the controller has no owner on record. The Iniciar that
    // follows joins without claiming it, and Confirmar(&tela) then leaves it open until the direct
    // Commit.
    dbkuo().StartTransaction();
    TControleTransacao::Iniciar(&tela);
    EXPECT_EQ(TControleTransacao::Dono(), nullptr);
    inserir(1);
    TControleTransacao::Confirmar(&tela);
    EXPECT_TRUE(dbkuo().InTransaction()) << "not the controller's to commit";
    EXPECT_EQ(contar("mestre"), 0);
    dbkuo().Commit();
    EXPECT_EQ(contar("mestre"), 1);

    // An owner whose transaction was ended underneath it no longer holds the controller.
    TControleTransacao::Iniciar(&tela);
    // Ends the transaction without telling the controller, which still has &tela on record. The
    // next Iniciar has to notice that the transaction is gone and accept &outro as the new owner.
    dbkuo().Commit();
    int outro = 0;
    TControleTransacao::Iniciar(&outro);
    EXPECT_TRUE(TControleTransacao::EhDono(&outro));
    inserir(2);
    TControleTransacao::Cancelar(&outro);
    // Still just row 1: the cancel really rolled back row 2, which confirms that &outro owned a
    // transaction of its own.
    EXPECT_EQ(contar("mestre"), 1);
    // A null owner is refused here, whereas Confirmar(nullptr) in the first test is simply without
    // effect.
    EXPECT_THROW(TControleTransacao::Iniciar(nullptr), std::logic_error);
}

// A save of a master row and its detail rows: a refused detail leaves no master behind, and the detail records
// stay pending (with the master key) for the user to correct and save again.
TEST_F(ControleTransacaoTest, GravacaoDeVariasTabelasFalhaSemDeixarNada)
{
    // Opened on master 0, so the detail starts empty. Its rows are posted without a master key,
    // which AplicarDetalheChaveMestre fills in during the save.
    MestreDetalhe md(0);
    TQuery& mestre = md.mestre;
    TQuery& detalhe = md.detalhe;
    mestre.Post();
    for (int qt : {3, 0}) { // 0 breaks the check constraint
        detalhe.Append();
        detalhe["qt"].SetAsInteger(qt);
        detalhe.Post();
    }
    auto gravar = [&] {
        TControleTransacao::Executar(&tela, [&] {
            // The master goes first because detalhe.mestre references it; a detail row sent
            // earlier would be refused by the foreign key.
            mestre.ApplyUpdates();
            AplicarDetalheChaveMestre(detalhe, mestre["id"], detalhe["mestre"]);
        });
        // Reached only when Executar returned normally, that is, after the commit. If Executar
        // throws, both CommitUpdates calls are skipped and the cached changes stay pending, which
        // is what makes a second attempt possible.
        mestre.CommitUpdates();
        detalhe.CommitUpdates();
    };
    EXPECT_THROW(gravar(), pg::PgError);
    EXPECT_EQ(contar("mestre"), 0);
    EXPECT_EQ(contar("detalhe"), 0);
    EXPECT_TRUE(mestre.UpdatesPending());
    ASSERT_TRUE(detalhe.UpdatesPending());
    // Moves to the row with qt = 0, the one the server refused. Its key is already 7 although
    // nothing was stored.
    detalhe.Last();
    EXPECT_EQ(detalhe["mestre"].AsInteger(), 7);

    detalhe.Edit();
    detalhe["qt"].SetAsInteger(1);
    detalhe.Post();
    // Sends everything again, the master included, since the failed attempt left all of it
    // pending. With qt corrected from 0 to 1 the stored details read 7:3 and 7:1.
    gravar();
    EXPECT_EQ(valor("select string_agg(mestre || ':' || qt, ',' order by id) from detalhe"), QStringLiteral("7:3,7:1"));
    EXPECT_FALSE(detalhe.UpdatesPending());
}

// A document typed in steps: saved as it stands and kept in edit; a refused detail leaves nothing written, the
// header still in edit with its changes pending, and no transaction open.
TEST_F(ControleTransacaoTest, GravarEmEdicaoMantemOCabecalhoEmEdicao)
{
    MestreDetalhe md(7);
    TQuery& mestre = md.mestre;
    TQuery& detalhe = md.detalhe;
    detalhe.Append();
    // The key is assigned by hand here, as GravarEmEdicao receives just the datasets and no pair
    // of key fields.
    detalhe["mestre"].SetAsInteger(7);
    detalhe["qt"].SetAsInteger(0); // breaks the check constraint; left in edit, posted by the save
    EXPECT_THROW(TControleTransacao::GravarEmEdicao(&tela, {&mestre, &detalhe}), pg::PgError);
    EXPECT_FALSE(dbkuo().InTransaction());
    EXPECT_EQ(contar("mestre"), 0);
    EXPECT_TRUE(mestre.IsEditing());
    EXPECT_TRUE(mestre.UpdatesPending());

    detalhe.Edit();
    detalhe["qt"].SetAsInteger(2);
    detalhe.Post();
    TControleTransacao::GravarEmEdicao(&tela, {&mestre, &detalhe});
    EXPECT_FALSE(dbkuo().InTransaction());
    EXPECT_EQ(valor("select nome || ':' || (select sum(qt) from detalhe) from mestre"), QStringLiteral("PEDIDO:2"));
    // The header began as an append and ends in dsEdit: it is now a stored row that the user can
    // go on changing.
    EXPECT_EQ(mestre.State(), TDataSetState::dsEdit);
    EXPECT_FALSE(detalhe.UpdatesPending());
}

// Detail rows a filter hides take the master key too, and the filter is back afterwards.
TEST_F(ControleTransacaoTest, DetalhesOcultosPeloFiltroRecebemAChave)
{
    sql("insert into mestre values (7, 'PEDIDO')");
    TQuery mestre(QStringLiteral("select * from mestre where id = 7"));
    mestre.Open();
    TUpdateSQL usDetalhe = TUpdateSQL::Table(QStringLiteral("detalhe"), {QStringLiteral("id")});
    TQuery detalhe(QStringLiteral("select id, mestre, qt from detalhe where mestre = :0"),
                   {TFieldDef("id").NoUpdate(), TFieldDef("mestre"), TFieldDef("qt")}, &usDetalhe);
    // With cached updates the rows posted below stay local until AplicarDetalheChaveMestre sends
    // them.
    detalhe.SetCachedUpdates(true);
    detalhe.Open(0);
    for (int qt : {1, 2}) {
        detalhe.Append();
        detalhe["qt"].SetAsInteger(qt);
        detalhe.Post();
    }
    // Hides the row with qt = 2 before the save. Both rows must still reach the table as 7:1 and
    // 7:2, while the dataset goes on showing one record.
    detalhe.SetFilter(QStringLiteral("qt = 1"));
    detalhe.SetFiltered(true);
    int dono = 0;
    TControleTransacao::Executar(&dono, [&] { AplicarDetalheChaveMestre(detalhe, mestre["id"], detalhe["mestre"]); });
    EXPECT_EQ(valor("select string_agg(mestre || ':' || qt, ',' order by qt) from detalhe"), QStringLiteral("7:1,7:2"));
    EXPECT_TRUE(detalhe.Filtered());
    EXPECT_EQ(detalhe.RecordCount(), 1);
}

TEST_F(ControleTransacaoTest, AtualizacoesEmTransacaoPropria)
{
    TUpdateSQL us = TUpdateSQL::Table(QStringLiteral("mestre"), {QStringLiteral("id")});
    TQuery q(QStringLiteral("select * from mestre"), {}, &us);
    TDataSource ds(&q);
    q.SetCachedUpdates(true);
    q.Open();
    int rolagens = 0;
    // Counts record moves caused by the save. With nothing pending there must be none; the later
    // save with pending rows must cause exactly one.
    q.AfterScroll = [&](TDataSet&) { ++rolagens; };
    AplicarAtualizacoesPendentes(ds, false);
    EXPECT_EQ(rolagens, 0);
    // Two rows with the same id. The cache accepts both, and the clash appears when they are
    // applied: the second insert fails and the first is rolled back with it, so the table stays
    // empty and both remain pending.
    for (int id : {1, 1}) {
        q.Append();
        q["id"].SetAsInteger(id);
        q["nome"].SetAsString(QStringLiteral("X"));
        q.Post();
    }
    EXPECT_THROW(AplicarAtualizacoesPendentes(ds, true), pg::PgError);
    EXPECT_FALSE(dbkuo().InTransaction());
    EXPECT_TRUE(q.UpdatesPending());
    EXPECT_EQ(contar("mestre"), 0);

    q.Last();
    q.Edit();
    q["id"].SetAsInteger(2);
    q.Post();
    // Filling and correcting the rows also moves the dataset, so the counter restarts just before
    // the call being measured.
    rolagens = 0;
    AplicarAtualizacoesPendentes(ds, true);
    EXPECT_EQ(rolagens, 1);
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_EQ(contar("mestre"), 2);

    // Inside someone else's transaction it refuses without ending that transaction.
    TControleTransacao::Iniciar(&tela);
    inserir(3);
    q.Append();
    q["id"].SetAsInteger(4);
    q["nome"].SetAsString(QStringLiteral("Y"));
    q.Post();
    // Row 4 stays in the cache, while row 3 was written inside the transaction of &tela. After the
    // owner confirms, the table holds 1, 2 and 3.
    EXPECT_THROW(AplicarAtualizacoesTransacao(ds), EDatabaseError);
    EXPECT_TRUE(TControleTransacao::EhDono(&tela));
    TControleTransacao::Confirmar(&tela);
    EXPECT_EQ(contar("mestre"), 3);
}

TEST_F(ControleTransacaoTest, CamposObrigatoriosFocamOCampo)
{
    QWidget janela;
    auto* layout = new QVBoxLayout(&janela);
    auto* editNome = new QLineEdit;
    auto* editQt = new QLineEdit;
    layout->addWidget(editQt);
    layout->addWidget(editNome);
    janela.show();

    // "livre" is not required and stays unfilled in all the cases, so it must not be reported.
    // "qt" precedes "nome", which decides the field named when both are missing.
    TDataSet tabela{TFieldDef("livre").DataType(TFieldType::ftString).Size(10),
                    TFieldDef("qt").DataType(TFieldType::ftInteger).DisplayLabel("Quantidade").Required(),
                    TFieldDef("nome").DataType(TFieldType::ftString).Size(10).DisplayLabel("Nome").Required()};
    TDataSource ds(&tabela);
    tabela.Open();
    tabela["qt"].SetFocusWidget(editQt);
    tabela["nome"].SetFocusWidget(editNome);

    struct Caso {
        QVariant qt;
        QVariant nome;
        const char* falta; // nullptr: passes
    };
    const Caso casos[] = {
        {0, QStringLiteral("A"), nullptr},              // 0 is a value
        {QVariant(), QStringLiteral("A"), "Quantidade"}, // NULL integer
        {5, QStringLiteral(""), "Nome"},                // empty text
        {5, QVariant(), "Nome"},
        {QVariant(), QVariant(), "Quantidade"},         // the first in field order
    };
    for (const Caso& c : casos) {
        tabela.Append();
        tabela["qt"].SetValue(c.qt);
        tabela["nome"].SetValue(c.nome);
        // Takes the focus away from the edits, so the focus check further down can succeed only if
        // the validation moved it.
        janela.setFocus();
        if (!c.falta) {
            EXPECT_NO_THROW(ValidarCamposObrigatorios(ds));
        } else {
            // Caught by hand rather than with EXPECT_THROW, because the message, the field and the
            // resulting focus are checked too. The message carries the display label, so an empty
            // "qt" is reported as "Quantidade".
            try {
                ValidarCamposObrigatorios(ds);
                ADD_FAILURE() << c.falta;
            } catch (const TExcecaoDataSet& e) {
                EXPECT_EQ(e.message(), QStringLiteral("É obrigatório o preenchimento do campo \"%1\"").arg(c.falta));
                ASSERT_NE(e.Campo(), nullptr);
                EXPECT_EQ(e.Campo()->DisplayLabel(), QString::fromUtf8(c.falta));
                EXPECT_EQ(janela.focusWidget(), e.Campo()->FocusWidget());
            }
        }
        // Drops the appended record, leaving the next case to start from a blank one.
        tabela.Cancel();
    }

    // Shown: the page in the field's Tag when it exists; the field focused either way.
    QTabWidget paginas;
    for (int i = 0; i < 3; ++i)
        paginas.addTab(new QWidget, QString::number(i));
    ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    // The tabs have indexes 0 to 2. Tag 2 selects page 2, while 5 and -1 match no page and leave
    // the tabs on page 0, where the loop puts them before each call.
    for (const auto& [tag, pagina] : {std::pair{2, 2}, std::pair{5, 0}, std::pair{-1, 0}}) {
        paginas.setCurrentIndex(0);
        tabela["nome"].SetTag(tag);
        janela.setFocus();
        MostrarExcecaoDataSet(TExcecaoDataSet(QStringLiteral("Falta o nome"), &tabela["nome"], false), &paginas);
        EXPECT_EQ(paginas.currentIndex(), pagina) << tag;
        EXPECT_EQ(janela.focusWidget(), editNome) << tag;
        EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Falta o nome"));
        EXPECT_EQ(respostas.Ultima().tipo, tmAdvertencia);
    }
}

TEST_F(ControleTransacaoTest, ExclusoesConfirmadas)
{
    sql("insert into mestre values (1, 'UM'), (2, 'DOIS'); insert into detalhe (mestre, qt) values (1, 1)");
    TUpdateSQL us = TUpdateSQL::Table(QStringLiteral("mestre"), {QStringLiteral("id")});
    TQuery q(QStringLiteral("select * from mestre order by id"), {}, &us);
    TDataSource ds(&q);
    q.Open();
    ScriptedAnswers respostas;

    respostas.Responder(mrNo);
    // The dataset stands on 'UM'. The two texts go into the question, as the message checked next
    // shows.
    EXPECT_FALSE(ConfirmarExcluirRegistro(ds, QStringLiteral("UM"), QStringLiteral("o cadastro")));
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("tem certeza que deseja excluir o cadastro\r\n\"UM\"?"));
    EXPECT_EQ(respostas.Ultima().tipo, tmConfirmaExclusao);
    EXPECT_EQ(contar("mestre"), 2);

    // Refused by the foreign key: a warning with the server's message, false, the record still there.
    respostas.Responder(mrYes).AceitarAvisos();
    EXPECT_FALSE(ExcluirComConfirmacao(ds, QStringLiteral("UM"), QStringLiteral("o cadastro")));
    EXPECT_EQ(respostas.Ultima().tipo, tmAdvertencia);
    EXPECT_TRUE(respostas.Ultima().mensagem.contains(QStringLiteral("detalhe"))) << qPrintable(respostas.Ultima().mensagem);
    EXPECT_EQ(contar("mestre"), 2);

    // 'DOIS' has no detail rows, so the foreign key lets this deletion through.
    q.Last();
    respostas.Responder(mrYes);
    EXPECT_TRUE(ConfirmarExcluirRegistro(ds, QStringLiteral("DOIS"), QStringLiteral("o cadastro")));
    EXPECT_EQ(contar("mestre"), 1);

    // The SQL deletion: a failure is rolled back without a message; a success reopens the list.
    const qsizetype mostradas = respostas.Mensagens().size();
    respostas.Responder(mrYes);
    EXPECT_FALSE(ExcluirRegistroSQL(ds, QStringLiteral("delete from mestre where id = :0"), 1)); // detail refers to it
    // One more message than before, the question itself: the server's refusal returns false
    // without a warning, unlike ExcluirComConfirmacao above.
    EXPECT_EQ(respostas.Mensagens().size(), mostradas + 1);
    EXPECT_FALSE(dbkuo().InTransaction());
    EXPECT_EQ(contar("detalhe"), 1);
    sql("delete from detalhe");
    respostas.Responder(mrYes);
    EXPECT_TRUE(ExcluirRegistroSQL(ds, QStringLiteral("delete from mestre where id = :0"), 1));
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Tem certeza que deseja excluir?"));
    // Row 1 was the last master left, so the reopened query finds nothing. The next call then
    // returns false on the empty dataset before asking, which is why no reply is prepared for it.
    EXPECT_TRUE(q.IsEmpty()) << "reopened";
    EXPECT_FALSE(ExcluirRegistroSQL(ds, QStringLiteral("delete from mestre"))) << "empty: no question";
}

TEST_F(ControleTransacaoTest, ListagemReabreOChamadorNaLinhaEscolhida)
{
    // Names run from M001 to M250, more rows than the list is expected to load.
    sql("insert into mestre select g, 'M' || lpad(g::text, 3, '0') from generate_series(1, 250) g");
    QWidget janela;
    auto* layout = new QVBoxLayout(&janela);
    auto* editNome = new QLineEdit;
    layout->addWidget(new QLineEdit);
    layout->addWidget(editNome);
    janela.show();
    TQuery chamador(QStringLiteral("select id, nome from mestre where id = :0"),
                    {TFieldDef("id"), TFieldDef("nome").DisplayLabel("Nome do mestre").DisplayWidth(12)});
    TDataSource ds(&chamador);
    chamador.Open(3);
    chamador["nome"].SetFocusWidget(editNome);
    ScriptedAnswers respostas;

    // Titles and widths from the caller's fields, else from the name and type; the last column fills the grid;
    // the list stands on the caller's record; the chosen row re-opens the caller.
    QStringList titulos;
    QList<int> larguras, larguraTitulos;
    int linhas = 0, larguraGrade = 0;
    QString posicionada;
    // The callback plays the user while the list is open: it records what the form shows, picks a
    // row and returns the form's result. The static_cast relies on the dialog being a TFormL2.
    respostas.ResponderDialogo([&](QWidget& w) {
        auto& f = static_cast<TFormL2&>(w);
        f.show();
        for (int i = 0; i < f.DBGridB->ColumnCount(); ++i) {
            titulos << f.DBGridB->Columns(i)->TitleCaption();
            larguras << f.DBGridB->Columns(i)->Width();
            larguraTitulos << f.DBGridB->horizontalHeader()->sectionSizeHint(i);
        }
        larguraGrade = f.width() - 4;
        linhas = f.QueryLoc.RecordCount();
        posicionada = f.QueryLoc["nome"].AsString();
        // Moves to id 7 and calls the double-click handler directly, which sets the ModalResult
        // returned below. The caller, opened on 3, is then reopened on 7.
        f.QueryLoc.Locate(QStringLiteral("id"), 7);
        f.DBGridB->OnDblClick(*f.DBGridB);
        return f.ModalResult();
    });
    janela.setFocus();
    EXPECT_TRUE(MostrarListagem(QStringLiteral("select id, nome, 2.5 as valor_unit from mestre where nome like :0 "
                                               "order by id;"),
                                ds, &chamador["nome"], true));
    // The caller's field without a caption of its own is titled by its name as written.
    EXPECT_EQ(titulos, (QStringList{"Id", "Nome do mestre", "Valor unit"}));
    ASSERT_EQ(larguras.size(), 3);
    // A column is never narrower than its title.
    EXPECT_EQ(larguras[0], std::max(7 * chamador["id"].DisplayWidth(), larguraTitulos[0]));
    // DisplayWidth(12) gives 7 * 12 = 84, unless the title needs more.
    EXPECT_EQ(larguras[1], std::max(7 * 12, larguraTitulos[1]));
    EXPECT_EQ(larguras[0] + larguras[1] + larguras[2], larguraGrade - 22);
    // The table has 250 rows and this query sets no limit, yet the list stops at 200. The second
    // listing below sets its own limit of 10 and gets 10.
    EXPECT_EQ(linhas, 200);
    EXPECT_EQ(posicionada, QStringLiteral("M003"));
    EXPECT_EQ(chamador["nome"].AsString(), QStringLiteral("M007"));
    EXPECT_EQ(janela.focusWidget(), editNome);

    // A limit of its own is kept; leaving without a row gives false and leaves the caller as it was.
    respostas.ResponderDialogo([&](QWidget& w) {
        linhas = static_cast<TFormL2&>(w).QueryLoc.RecordCount();
        return int(mrCancel);
    });
    EXPECT_FALSE(MostrarListagem(QStringLiteral("select id, nome from mestre where nome like :0 order by id limit 10"),
                                 ds, nullptr, true));
    EXPECT_EQ(linhas, 10);
    EXPECT_EQ(chamador["nome"].AsString(), QStringLiteral("M007"));
}

TEST_F(ControleTransacaoTest, ControlesPreenchidosDeUmaLinha)
{
    sql("insert into mestre values (1, 'UM')");
    QLineEdit id, nome;
    QLabel rotulo;
    // Columns go to controls by position, whatever kind of control it is. The numeric 2.5 is shown
    // with a decimal comma.
    PreencherControlesConsulta(QStringLiteral("select id, nome, 2.5 from mestre where id = :0"), 1, {&id, &nome, &rotulo});
    EXPECT_EQ(id.text(), QStringLiteral("1"));
    EXPECT_EQ(nome.text(), QStringLiteral("UM"));
    EXPECT_EQ(rotulo.text(), QStringLiteral("2,5"));
    // One column for two controls: "nome" is filled, and "id", which has no column, keeps the "1"
    // from the call before.
    PreencherControlesConsulta(QStringLiteral("select nome from mestre where id = :0"), 1, {&nome, &id});
    EXPECT_EQ(nome.text(), QStringLiteral("UM"));
    EXPECT_EQ(id.text(), QStringLiteral("1"));
    // An empty parameter clears every control without running the (here invalid) query.
    for (const QVariant& p : {QVariant(QVariantList{1, 0}), QVariant(QString()), QVariant(QDate(1500, 1, 1)),
                              QVariant(QDateTime(QDate(1899, 12, 30), QTime(0, 0)))}) {
        id.setText(QStringLiteral("x"));
        nome.setText(QStringLiteral("x"));
        EXPECT_NO_THROW(PreencherControlesConsulta(QStringLiteral("select from nada"), p, {&id, &nome}));
        EXPECT_TRUE(id.text().isEmpty());
        EXPECT_TRUE(nome.text().isEmpty());
    }
    // No row: controls cleared, a list's choice too.
    QComboBox lista;
    lista.addItems({QStringLiteral("DOIS"), QStringLiteral("UM")});
    PreencherControlesConsulta(QStringLiteral("select id, nome from mestre where id = :0"), 1, {&id, &lista});
    // The combo box is filled by choosing the item whose text equals the value, here "UM" at index
    // 1, not by adding to the list.
    EXPECT_EQ(lista.currentIndex(), 1);
    nome.setText(QStringLiteral("x"));
    PreencherControlesConsulta(QStringLiteral("select id, nome from mestre where id = :0"), 9, {&id, &nome});
    EXPECT_TRUE(nome.text().isEmpty());
    PreencherControlesConsulta(QStringLiteral("select id, nome from mestre where id = :0"), 9, {&id, &lista});
    EXPECT_EQ(lista.currentIndex(), -1);
}

TEST_F(ControleTransacaoTest, QueryAbertaNoBancoDoControle)
{
    sql("insert into mestre values (1, 'UM')");
    auto q = CriarQueryAberta(QStringLiteral("select nome from mestre where id = :0"), 1);
    ASSERT_TRUE(q->Active());
    EXPECT_EQ(q->Fields(0).AsString(), QStringLiteral("UM"));
    // The column does not exist. The error keeps its PgError type, so callers can catch it as
    // usual, but its message gains a prefix about opening the table.
    try {
        CriarQueryAberta(QStringLiteral("select nada from mestre"));
        FAIL();
    } catch (const pg::PgError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Erro na abertura da tabela"))) << qPrintable(e.message());
    }
}

TEST_F(ControleTransacaoTest, CodigoDigitadoInexistente)
{
    sql("insert into mestre values (1, 'UM')");
    TDataSet tabela{TFieldDef("cod").DataType(TFieldType::ftInteger).DisplayLabel("Mestre")};
    TDataSource ds(&tabela);
    tabela.Open();
    TDBEdit edit;
    // Binding the edit to "cod" links it to a field, whose display label "Mestre" appears in the
    // error text.
    edit.SetDataSource(&ds);
    edit.SetDataField(QStringLiteral("cod"));
    QLineEdit simples;
    // Supplies the lookup query: filtered by code for tipo 1, unfiltered for other values.
    const TSQLConsultaCodigo porCodigo = [](int tipo) {
        return tipo == 1 ? QStringLiteral("select id from mestre where id = :0") : QStringLiteral("select id from mestre");
    };
    const TSQLConsultaCodigo semSQL = [](int) { return QString(); };

    struct Caso {
        QWidget* controle;
        const char* texto;
        TSQLConsultaCodigo sql;
        bool aceito;
    };
    // Accepted: a code that exists, an empty text, a callback that returns no SQL, no callback, a
    // plain edit bound to no field, and a null control. The last case meets none of these, as code
    // 2 has no row, and is refused.
    const Caso casos[] = {
        {&edit, "1", porCodigo, true},   {&edit, "", porCodigo, true},   {&edit, "2", semSQL, true},
        {&edit, "2", nullptr, true},     {&simples, "2", porCodigo, true}, {nullptr, "", porCodigo, true},
        {&edit, "2", porCodigo, false},
    };
    for (const Caso& c : casos) {
        edit.setText(QString::fromUtf8(c.texto));
        simples.setText(QString::fromUtf8(c.texto));
        if (c.aceito) {
            EXPECT_TRUE(ValidarCodigoExistente(c.controle, c.sql)) << c.texto;
        } else {
            try {
                ValidarCodigoExistente(c.controle, c.sql);
                ADD_FAILURE() << c.texto;
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "Código \"Mestre\" inexistente!");
            }
        }
    }
}

} // namespace
