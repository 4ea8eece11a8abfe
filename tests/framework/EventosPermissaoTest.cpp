/*
 * Exercises record saving, screen rights, edit marks, party role rows, record copy and printed
 * listings against a real database. Three fixtures share the database base class and seed their
 * own rows; tests then act through datasets and library calls and read the result back with plain
 * SQL, so both the generated statement and its effect are checked. Edits follow one path: Post
 * builds the SQL in BeforePost and caches the record, ApplyUpdates sends it, CommitUpdates clears
 * the cache. Login, menu and rights live outside the fixtures, so they must be set before a screen
 * is built.
 */
#include "DbkuoTest.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/crud/PapelParceiro.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/UnBase.h"
#include "tests/support/ScriptedAnswers.h"

#include <QLineEdit>
#include <QThread>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <latch>
#include <memory>
#include <thread>

using namespace tavoren;
using tavoren::test::ScriptedAnswers;

namespace {

// Holds a cached dataset over a small table of its own, chosen so that the columns cover the cases
// of the SQL builder: a key, a required text, a memo, a column with a default and two texts whose
// blanks are kept.
class GravacaoTest : public tavoren::test::DbkuoTest {
protected:
    void SetUp() override
    {
        DbkuoTest::SetUp();
        sql("create table artigo (artcod integer primary key, artdes varchar(40) not null, artref varchar(20), "
            "artobs text, ususenha varchar(20), artmarca varchar(20) default 'SEM MARCA', artetq varchar(20));"
            "insert into artigo values (1, 'CANETA', 'C-1', 'nota', 'x', 'BIC', 'E'), "
            "(2, 'LAPIS', 'L-2', null, null, 'FABER', null)");
        query.Name = QStringLiteral("QueryArt");
        // With cached updates a Post does not reach the table, which lets a test look at the
        // statement, or change the row from outside, before ApplyUpdates sends it.
        query.SetCachedUpdates(true);
        // The statement is built at each Post from what changed in the current record. The lambda
        // uses fonte and chaves, which are declared after query; that works because it runs only
        // once the fixture is complete.
        query.BeforePost = [this](TDataSet&) {
            PrepararSQLGravacao(fonte, QStringLiteral("artigo"), chaves);
        };
    }
    void gravar()
    {
        query.Post();
        query.ApplyUpdates();
        query.CommitUpdates();
    }
    // Declared before query, which keeps its address: members are destroyed in reverse order, so
    // the update object outlives the dataset that points to it.
    TUpdateSQL us;
    // Only artdes is required, and its label is the one the warning and the listing show. Tag 1 on
    // artetq goes with text kept exactly as typed.
    TQuery query{"select * from artigo order by artcod",
                 {TFieldDef("artcod"), TFieldDef("artdes").DisplayLabel("Descrição").Required(), TFieldDef("artref"),
                  TFieldDef("artobs"), TFieldDef("ususenha"), TFieldDef("artmarca"), TFieldDef("artetq").Tag(1)},
                 &us};
    TDataSource fonte{&query};
    QStringList chaves{QStringLiteral("artcod")};
};

TEST_F(GravacaoTest, AnEditWritesOnlyTheChangedColumnsByTheOldKey)
{
    query.Open();
    query.Edit();
    // Outer blanks are cut and inner runs shrink to one, so "  C   9 " becomes "C 9".
    query["artref"].SetAsString(QStringLiteral("  C   9 "));
    query.Post();
    EXPECT_EQ(us.SQL(TUpdateKind::ukModify, query),
              QStringLiteral("update artigo\n set \nartref = :artref\n where \nartcod = :OLD_artcod"));
    EXPECT_EQ(query["artref"].AsString(), QStringLiteral("C 9")) << "the written text is cleaned";

    // Another workstation changes the description meanwhile: only the edited column is written over it.
    sql("update artigo set artdes = 'CANETA AZUL' where artcod = 1");
    // The statement names artref alone, so the other station's CANETA AZUL survives beside the new
    // C 9.
    query.ApplyUpdates();
    query.CommitUpdates();
    EXPECT_EQ(valor("select artdes || '|' || artref || '|' || artobs from artigo where artcod = 1"),
              QStringLiteral("CANETA AZUL|C 9|nota"));

    // A changed key still finds its row; a memo never reaches the statement; two records pending in the cache
    // each write their own columns.
    query.First();
    // The key goes from 1 to 10 while the where clause binds :OLD_artcod, which is still 1;
    // binding the new value would match no row.
    query.Edit();
    query["artcod"].SetAsInteger(10);
    // The memo is changed in the dataset only: the statement below leaves artobs out, and the
    // table still reads "nota" at the end.
    query["artobs"].SetAsString(QStringLiteral("nova nota"));
    query.Post();
    EXPECT_EQ(us.SQL(TUpdateKind::ukModify, query),
              QStringLiteral("update artigo\n set \nartcod = :artcod\n where \nartcod = :OLD_artcod"));
    query.Next();
    query.Edit();
    query["artdes"].SetAsString(QStringLiteral("LAPIS PRETO"));
    // A cleared column counts as changed: it is named in the update and written as null, which the
    // final select shows as "-".
    query["artmarca"].Clear();
    query.Post();
    EXPECT_EQ(us.SQL(TUpdateKind::ukModify, query),
              QStringLiteral("update artigo\n set \nartdes = :artdes\n , artmarca = :artmarca\n where \n"
                             "artcod = :OLD_artcod"));
    // One call sends both cached records, each with the statement built at its own Post. If they
    // shared the last one built, the key change would be lost.
    query.ApplyUpdates();
    query.CommitUpdates();
    const pg::Result r = db().exec("select artcod, artdes, coalesce(artobs, '-'), coalesce(artmarca, '-') "
                                   "from artigo order by artcod");
    // Ordered by the new keys, the row that was 1 now comes second, as 10.
    ASSERT_EQ(r.rows(), 2);
    EXPECT_EQ(r.text(0, 0) + u' ' + r.text(0, 1) + u' ' + r.text(0, 2) + u' ' + r.text(0, 3),
              QStringLiteral("2 LAPIS PRETO - -"));
    EXPECT_EQ(r.text(1, 0) + u' ' + r.text(1, 1) + u' ' + r.text(1, 2) + u' ' + r.text(1, 3),
              QStringLiteral("10 CANETA AZUL nota BIC"));

    // Nothing changed: nothing written.
    query.First();
    // Edit and Post without a change give an empty statement, and ApplyUpdates has to accept a
    // cached record that has nothing to send.
    query.Edit();
    query.Post();
    EXPECT_EQ(us.SQL(TUpdateKind::ukModify, query), QString());
    query.ApplyUpdates();
}

TEST_F(GravacaoTest, AnInsertWritesTheNonNullColumnsAndLeavesTheRestToTheDefaults)
{
    query.Open();
    query.Append();
    // artref and artmarca are left null and so stay out of the insert; that is what lets artmarca
    // take its default SEM MARCA, since an explicit null would override it.
    query["artcod"].SetAsInteger(3);
    query["artdes"].SetAsString(QStringLiteral(" BORRACHA   BRANCA"));
    // The same text goes into ususenha and artetq, and both keep their blanks, whereas artdes is
    // squeezed to "BORRACHA BRANCA". ususenha has no tag, so the tag is not the only thing that
    // exempts a column.
    query["ususenha"].SetAsString(QStringLiteral(" a  b "));
    query["artetq"].SetAsString(QStringLiteral(" a  b "));
    query["artobs"].SetAsString(QStringLiteral("memo"));
    query.Post();
    EXPECT_EQ(us.SQL(TUpdateKind::ukInsert, query),
              QStringLiteral("insert into artigo\n(artcod\n , artdes\n , ususenha\n , artetq\n)\nvalues\n"
                             "(:artcod\n , :artdes\n , :ususenha\n , :artetq\n)"));
    query.ApplyUpdates();
    EXPECT_EQ(valor("select artdes || '|' || ususenha || '|' || artetq || '|' || artmarca || '|' || "
                    "coalesce(artobs, '-') from artigo where artcod = 3"),
              QStringLiteral("BORRACHA BRANCA| a  b | a  b |SEM MARCA|-"));
}

TEST_F(GravacaoTest, AMissingRequiredFieldIsReportedOnceAndStopsThePost)
{
    // Must exist before the Post, so that the warning is answered by the script and its text kept
    // for the checks below.
    ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    query.Open();
    query.Append();
    query["artcod"].SetAsInteger(4);
    // artdes was never filled. The Post ends in EAbort after the message, and the dataset stays in
    // insert state, so the record can still be completed and posted again.
    EXPECT_THROW(query.Post(), EAbort);
    EXPECT_EQ(query.State(), TDataSetState::dsInsert);
    EXPECT_EQ(respostas.TextosMensagens(),
              QStringList{QStringLiteral("É obrigatório o preenchimento do campo \"Descrição\"")});
    EXPECT_EQ(respostas.Ultima().tipo, tmAdvertencia);
}

TEST_F(GravacaoTest, NamesThatAreNotPlainIdentifiersAreRefused)
{
    query.Open();
    query.Edit();
    query["artref"].SetAsString(QStringLiteral("X"));
    // Table and key names become part of the statement text, where a parameter cannot stand in for
    // an identifier. Each is therefore checked, and a bad one throws before a statement is made.
    EXPECT_THROW(PrepararSQLGravacao(fonte, QStringLiteral("artigo; drop table par"), chaves), std::invalid_argument);
    EXPECT_THROW(PrepararSQLGravacao(fonte, QStringLiteral("artigo"), {QStringLiteral("artcod or 1=1")}),
                 std::invalid_argument);
}

// ---- rights and toolbar ----------------------------------------------------------------------------------------

// An older register screen: the toolbar by state and rights, the order row marked while it is altered.
class TFormPedidoTeste : public TFormBase {
public:
    TFormPedidoTeste()
    {
        auto* layout = new QVBoxLayout(AreaCliente());
        // Object names matter here, not captions: Habilitado finds the buttons by them. tbListagem
        // and tbSair are created but do not appear in Barra.
        for (const char* nome : {"tbNovo", "tbAlterar", "tbGravar", "tbExcluir", "tbBuscar", "tbImprimir",
                                 "tbListagem", "tbSair"}) {
            auto* b = new QPushButton(QLatin1String(nome), AreaCliente());
            b->setObjectName(QLatin1String(nome));
            layout->addWidget(b);
        }
        // Rights are read once, during construction, so the login and the current menu must
        // already be set when the form is made.
        ObterPermissoesTela();
        QueryPV.SetCachedUpdates(true);
        QueryPV.BeforePost = [this](TDataSet&) {
            PrepararSQLGravacao(DsPV, QStringLiteral("pv"), {QStringLiteral("pvcod")});
        };
        // Two hooks refresh the bar because it depends on the record as well as on the state:
        // going from an empty result to order 500 turns 000001 into 010111 with the dataset merely
        // browsing.
        DsPV.OnStateChange = [this](TDataSource& ds) { AtualizarBarraFerramentasPermissoes(&ds, this); };
        QueryPV.AfterOpen = [this](TDataSet&) { AtualizarBarraFerramentasPermissoes(&DsPV, this); };
    }
    // Takes the mark before entering edit state, so a refused user never gets an editable record.
    // Marcar answers 0 when the mark is taken, otherwise the number of the user who holds it.
    bool Alterar()
    {
        const int dono = Marca.Marcar(QueryPV["pvcod"].AsInteger());
        if (dono != 0) {
            MostrarMensagem(QStringLiteral("Pedido em alteração pelo usuário ") + QString::number(dono),
                            tmInformacao);
            return false;
        }
        QueryPV.Edit();
        return true;
    }
    // Post comes first, so a record that fails its checks stops before a transaction starts. The
    // write and the release of the mark share one transaction, so others cannot see the order free
    // with its old contents. The cache is cleared only afterwards.
    void Gravar()
    {
        QueryPV.Post();
        TControleTransacao::Executar(this, [this] {
            QueryPV.ApplyUpdates();
            Marca.Liberar();
        });
        QueryPV.CommitUpdates();
    }
    void Cancelar()
    {
        QueryPV.Cancel();
        Marca.Liberar();
    }
    bool Habilitado(const char* nome) const { return findChild<QWidget*>(QLatin1String(nome))->isEnabled(); }
    // Spells the bar as one digit per button, in the order of the list below: "001000" means that
    // only tbGravar is enabled.
    QString Barra() const
    {
        QString s;
        for (const char* n : {"tbNovo", "tbAlterar", "tbGravar", "tbExcluir", "tbImprimir", "tbBuscar"})
            s += Habilitado(n) ? u'1' : u'0';
        return s;
    }

    // Comes before QueryPV, which holds its address, and so outlives it.
    TUpdateSQL USPV;
    TQuery QueryPV{"select pvcod, pvempparcod from pv where pvcod = :0", {}, &USPV};
    TDataSource DsPV{&QueryPV, false};
    // The form has no destructor that releases the mark, yet destroying the form while altering
    // must free the order; the toolbar test checks this.
    TMarcaAlteracao Marca{QStringLiteral("pedido")};
};

class DireitosTest : public tavoren::test::DbkuoTest {
protected:
    void SetUp() override
    {
        DbkuoTest::SetUp();
        // The three letters in priv do not follow the order insert, alter, delete: ANA's S, N, S
        // on formpv reads as NSS, so the second letter is the insert right. BRUNO has no row at
        // all, to cover the case without rights.
        sql("insert into par (parcod, pardes) values (30, 'ANA'), (31, 'BRUNO');"
            "insert into usu (usulogin, usufunparcod) values ('ANA', 30), ('BRUNO', 31);"
            "insert into priv values ('ANA', 'formpv', 'S', 'N', 'S'), ('ANA', 'formcli', 'N', 'S', 'N');"
            "insert into pv (pvcod, pvempparcod) values (500, 1)");
        Sessao().Empresa = 1;
        DefinirQueryMenu(nullptr);
    }
    void TearDown() override
    {
        // The menu and the rights are not fixture members; left as they are, they would carry over
        // into the next test.
        DefinirMenuAtual(QString());
        DefinirPermissoesTela({});
        DbkuoTest::TearDown();
    }
};

TEST_F(DireitosTest, RightsComeFromThePrivRowAndTheScreensLetters)
{
    struct Caso {
        const char* login;
        const char* menu;
        const char* letras;
        const char* esperado; // insert, alter, delete
    };
    // The letters only take rights away: "e" turns NSS into NSN, and "ai" turns the support
    // login's SSS into NNS. A user without a row for the menu gets NNN.
    const Caso casos[] = {
        {"ANA", "formpv", "", "NSS"},       {"ANA", "formpv", "e", "NSN"},   {"ANA", "formcli", "", "SNN"},
        {"ANA", "formfun", "", "NNN"},      {"BRUNO", "formpv", "", "NNN"},  {"tavoren", "formfun", "", "SSS"},
        {"tavoren", "formpv", "ai", "NNS"}, {"TAVOREN", "formpv", "", "NNN"}, // only the support login itself
    };
    for (const Caso& c : casos) {
        Sessao().Login = QLatin1String(c.login);
        DefinirMenuAtual(QLatin1String(c.menu));
        const TPermissoesTela p = ObterPermissoesTela(QLatin1String(c.letras));
        const QString letras = QString(p.Inserir ? u'S' : u'N') + (p.Alterar ? u'S' : u'N') + (p.Excluir ? u'S' : u'N');
        EXPECT_EQ(letras, QLatin1String(c.esperado)) << c.login << " " << c.menu << " " << c.letras;
    }

    // The support login keeps whatever the screen gave everybody else, minus the letters.
    Sessao().Login = QStringLiteral("tavoren");
    // Clears what the loop left behind, so the rights checked below come from the adjustment. The
    // letter i removes insert even for the support login.
    DefinirPermissoesTela({});
    AjustarPermissoesTela(QStringLiteral("i"));
    EXPECT_TRUE(PermissoesTela().Alterar && PermissoesTela().Excluir && !PermissoesTela().Inserir);
}

TEST_F(DireitosTest, TheToolbarFollowsRightsAndStateAndTheEditMarkKeepsOthersOut)
{
    ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    // Login, user and menu are set before the form is built, because its constructor reads the
    // rights.
    Sessao().Login = QStringLiteral("ANA");
    Sessao().Usuario = 30;
    DefinirMenuAtual(QStringLiteral("formpv"));
    auto tela = std::make_unique<TFormPedidoTeste>();

    tela->QueryPV.Open(0);
    EXPECT_EQ(tela->Barra(), QStringLiteral("000001")) << "no insert right; nothing to alter yet";
    // tbNovo is off for lack of the right, and tbGravar because nothing is being edited; the other
    // four are on.
    tela->QueryPV.Open(500);
    EXPECT_EQ(tela->Barra(), QStringLiteral("010111"));

    // Another workstation (its own connection) holds the order: refused, nothing changes.
    sql("update pv set pvusuparcodalterando = 31 where pvcod = 500");
    EXPECT_FALSE(tela->Alterar());
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Pedido em alteração pelo usuário 31"));
    EXPECT_EQ(tela->QueryPV.State(), TDataSetState::dsBrowse);
    sql("update pv set pvusuparcodalterando = 0 where pvcod = 500");

    // Taken here: the other workstation's own attempt, one statement, takes nothing.
    ASSERT_TRUE(tela->Alterar());
    // While the order is being altered only saving is offered, even though ANA may also delete.
    EXPECT_EQ(tela->Barra(), QStringLiteral("001000"));
    EXPECT_EQ(valor("select pvusuparcodalterando from pv where pvcod = 500"), QStringLiteral("30"));
    // The where clause takes the mark only if it is free, so test and write are one statement and
    // no other station can slip in between. Zero rows touched means it was refused.
    EXPECT_EQ(db().exec("update pv set pvusuparcodalterando = 31 where pvcod = 500 and "
                        "coalesce(pvusuparcodalterando, 0) <= 0")
                  .commandTuples(),
              QStringLiteral("0"));
    EXPECT_EQ(ObterUsuarioEmAlteracao(QStringLiteral("pedido"), 500), 30);
    EXPECT_EQ(MarcarRegistroSeLivre(QStringLiteral("pedido"), 500, 31), 30);

    // Cancel releases it; so does a save, in the save's transaction.
    tela->Cancelar();
    EXPECT_EQ(ObterUsuarioEmAlteracao(QStringLiteral("pedido"), 500), 0);
    ASSERT_TRUE(tela->Alterar());
    // The cleared column is written as null and reads as -1 through coalesce; the 0 after the
    // slash is the mark, released by the same save.
    tela->QueryPV["pvempparcod"].Clear();
    tela->Gravar();
    EXPECT_EQ(valor("select coalesce(pvempparcod, -1) || '/' || pvusuparcodalterando from pv where pvcod = 500"),
              QStringLiteral("-1/0"));

    // Closing the screen while altering releases the mark too.
    ASSERT_TRUE(tela->Alterar());
    tela.reset();
    EXPECT_EQ(ObterUsuarioEmAlteracao(QStringLiteral("pedido"), 500), 0);
    EXPECT_EQ(MarcarRegistroSeLivre(QStringLiteral("pedido"), 999, 30), -1) << "no such order";
}

// Two workstations asking for one client at the same moment, many times over: each time exactly one takes the
// mark and the other is told who holds it.
TEST_F(DireitosTest, TwoStationsAskingAtOnceExactlyOneTakesTheMark)
{
    // Both sessions need a row in usuonline, since a mark counts only while its session is there;
    // without them the second caller could take over the winner's mark.
    sql("insert into par (parcod, pardes) values (40, 'CLIENTE'); insert into cli (cliparcod) values (40);"
        "insert into usuonline (usuonlineempparcod, usuonlineusuparcod, usuonlinesessao) values (1, 30, 1001), "
        "(1, 31, 1002)");
    // Each thread gets a connection of its own, because one PostgreSQL connection cannot serve two
    // threads at once. They are opened before the rounds, so connection time does not spread the
    // two calls apart.
    TDatabase estacoes[2];
    for (TDatabase& e : estacoes)
        e.Open(params());
    const int usuarios[2] = {30, 31};
    const qint64 sessoes[2] = {1001, 1002};
    int vitorias[2] = {0, 0};
    for (int rodada = 0; rodada < 200; ++rodada) {
        sql("update cli set cliusuparcodalterando = 0, clisessaoalterando = 0 where cliparcod = 40");
        // Neither thread goes on until both have arrived, which brings the two calls as close
        // together as possible.
        std::latch largada(2);
        // -2 is none of the answers expected here (0 for taken, a user number for held, -1 for no
        // such record), so a call that never answered shows up.
        int resposta[2] = {-2, -2};
        QString erro[2];
        // Each thread writes only the array slots of its own index, so no lock is needed; the
        // results are read after both joins.
        auto estacao = [&](int i) {
            largada.arrive_and_wait();
            // An exception leaving a thread function would end the whole process, so its text is
            // kept and checked after the joins.
            try {
                resposta[i] =
                    MarcarRegistroSeLivre(QStringLiteral("cliente"), 40, usuarios[i], sessoes[i], estacoes[i]);
            } catch (const std::exception& e) {
                erro[i] = QString::fromUtf8(e.what());
            }
        };
        std::thread a(estacao, 0), b(estacao, 1);
        a.join();
        b.join();
        ASSERT_TRUE(erro[0].isEmpty() && erro[1].isEmpty()) << qPrintable(erro[0] + erro[1]);
        // Comparing the two booleans works as an exclusive or: it fails when both stations took
        // the mark and also when neither did.
        ASSERT_NE(resposta[0] == 0, resposta[1] == 0)
            << "round " << rodada << ": " << resposta[0] << ", " << resposta[1];
        const int vencedor = resposta[0] == 0 ? 0 : 1;
        // If station 1 wins, the answers are {31, 0} and the row reads "31/1002": the loser is
        // told the winner's user, and the row carries the winner's session.
        EXPECT_EQ(resposta[1 - vencedor], usuarios[vencedor]);
        EXPECT_EQ(valor("select cliusuparcodalterando || '/' || clisessaoalterando from cli where cliparcod = 40"),
                  QStringLiteral("%1/%2").arg(usuarios[vencedor]).arg(sessoes[vencedor]));
        ++vitorias[vencedor];
    }
    EXPECT_EQ(vitorias[0] + vitorias[1], 200);
}

// A mark holds while the login session that took it is there; its user takes it back from any session, nobody
// else clears it, and once the session's row is gone (its user logged in again) anyone may take it.
TEST_F(DireitosTest, AMarkHoldsWhileItsSessionDoesAndItsOwnerTakesItBack)
{
    // User 30 has two sessions, 1001 and 1003, so that the mark can pass from one to the other.
    // The rows give no usuonlinepid, and marks taken under them still hold.
    sql("insert into usuonline (usuonlineempparcod, usuonlineusuparcod, usuonlinesessao) values (1, 30, 1001), "
        "(1, 31, 1002), (3, 30, 1003)");
    const QString pedido = QStringLiteral("pedido");
    EXPECT_EQ(MarcarRegistroSeLivre(pedido, 500, 30, 1001), 0);
    EXPECT_EQ(MarcarRegistroSeLivre(pedido, 500, 31, 1002), 30);
    EXPECT_EQ(ObterUsuarioEmAlteracao(pedido, 500), 30);

    EXPECT_EQ(MarcarRegistroSeLivre(pedido, 500, 30, 1003), 0) << "the owner, in another session";
    // Neither release may have an effect: the first comes from another user, the second from the
    // right user but from session 1001, which lost the mark to 1003.
    LiberarRegistroMarcado(pedido, 500, 31, 1002);
    LiberarRegistroMarcado(pedido, 500, 30, 1001);
    EXPECT_EQ(valor("select pvusuparcodalterando || '/' || pvsessaoalterando from pv where pvcod = 500"),
              QStringLiteral("30/1003")) << "only the holding session releases it";

    sql("delete from usuonline where usuonlinesessao = 1003");
    // The delete touched only usuonline, not the order. The mark reads as free because the session
    // it names no longer exists.
    EXPECT_EQ(ObterUsuarioEmAlteracao(pedido, 500), 0);
    EXPECT_EQ(MarcarRegistroSeLivre(pedido, 500, 31, 1002), 0);
    LiberarRegistroMarcado(pedido, 500, 31, 1002);
    EXPECT_EQ(valor("select pvusuparcodalterando || '/' || pvsessaoalterando from pv where pvcod = 500"),
              QStringLiteral("0/0"));
}

// A workstation killed while it holds a mark: its server connection goes with it (the socket closes), and another
// user takes the mark at once, without the killed user logging in again.
TEST_F(DireitosTest, AKilledWorkstationsMarkIsTakenByAnotherUserAtOnce)
{
    const QString pedido = QStringLiteral("pedido");
    const qint64 outra = RegistrarSessaoUsuario(1, 31, QStringLiteral("10.0.0.8"));
    // The workstation needs a separate connection, so that it can be dropped while the rest of the
    // test goes on working.
    auto estacao = std::make_unique<TDatabase>();
    estacao->Open(dbkuo().Params());
    const qint64 sessao = RegistrarSessaoUsuario(1, 30, QStringLiteral("10.0.0.7"), *estacao);
    // The session row records the process id of its server connection; the wait below looks for
    // that id in pg_stat_activity.
    const QByteArray pid = db().exec("select usuonlinepid from usuonline where usuonlinesessao = "
                                     + QByteArray::number(sessao))
                               .text(0, 0)
                               .toUtf8();
    ASSERT_FALSE(pid.isEmpty());
    ASSERT_EQ(MarcarRegistroSeLivre(pedido, 500, 30, sessao, *estacao), 0);
    EXPECT_EQ(MarcarRegistroSeLivre(pedido, 500, 31, outra), 30) << "held while the workstation lives";

    // Destroying the object closes the connection, which stands for the killed workstation. The
    // server notices a little later, so the loop below polls up to 100 times, 20 ms apart, about
    // two seconds in all, instead of checking at once.
    estacao.reset();
    // The server ends the backend as soon as it reads the closed socket.
    for (int i = 0; i < 100 && valor(("select count(*) from pg_stat_activity where pid = " + pid).constData())
                                   != QLatin1String("0");
         ++i)
        QThread::msleep(20);
    // The session's row is still in usuonline, so here it is the vanished server connection that
    // frees the mark.
    EXPECT_EQ(ObterUsuarioEmAlteracao(pedido, 500), 0);
    EXPECT_EQ(MarcarRegistroSeLivre(pedido, 500, 31, outra), 0);
    EXPECT_EQ(valor(("select count(*) from usuonline where usuonlinesessao = " + QByteArray::number(sessao)).constData()),
              QStringLiteral("1")) << "the dead login's row stays until its user logs in again";
}

// The support login may free a mark that another user holds, once confirmed; refused, the mark stays.
TEST_F(DireitosTest, TheSupportLoginFreesAMarkWhenItConfirms)
{
    sql("insert into usuonline (usuonlineempparcod, usuonlineusuparcod, usuonlinesessao) values (1, 30, 1001)");
    ASSERT_EQ(MarcarRegistroSeLivre(QStringLiteral("pedido"), 500, 30, 1001), 0);
    Sessao().Login = QString::fromLatin1(LoginSuporte);
    Sessao().Numero = 0;
    ScriptedAnswers respostas;
    TMarcaAlteracao marca(QStringLiteral("pedido"));
    // The answer is queued before the call that asks. On No, Marcar returns the holder, 30, just
    // as it does for a user who is not asked.
    respostas.Responder(mrNo);
    EXPECT_EQ(marca.Marcar(500), 30);
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Este registro está em alteração pelo usuário ANA. Deseja liberá-lo?"));
    EXPECT_EQ(ObterUsuarioEmAlteracao(QStringLiteral("pedido"), 500), 30);
    respostas.Responder(mrYes);
    EXPECT_EQ(marca.Marcar(500), 0);
    EXPECT_TRUE(marca.Marcado());
    // Checks only that user 30 lost the mark, not which user is now reported as holding it.
    EXPECT_NE(ObterUsuarioEmAlteracao(QStringLiteral("pedido"), 500), 30);
}

// ---- party saves ----------------------------------------------------------------------------------------------

class PapelParceiroTest : public tavoren::test::DbkuoTest {
protected:
    void SetUp() override
    {
        DbkuoTest::SetUp();
        sql("insert into par (parcod, pardes) values (40, 'MATRIZ'), (41, 'FILIAL')");
        queryCli.SetCachedUpdates(true);
        tela = std::make_unique<QWidget>();
        // The role is registered under the screen, which is how the party save finds it. Opening
        // with key 0 then gives an empty dataset, so the tests start from appended records.
        RegistrarPapelParceiro(tela.get(), &papel);
        queryCli.Open(0);
    }
    void TearDown() override
    {
        // Taken off before the widget is destroyed, so that no entry remains for a screen that is
        // gone.
        RegistrarPapelParceiro(tela.get(), nullptr);
        tela.reset();
        DbkuoTest::TearDown();
    }
    // The party save of the connection data module, as far as the role row goes.
    void salvarNovo(int codigo)
    {
        // The role's check runs before the Post, so a refused record is still open for editing.
        // The role row is written inside the transaction, and the cache is cleared after it.
        PrepararGravacaoPapelParceiro();
        queryCli.Post();
        TControleTransacao::Executar(this, [&] { GravarPapelParceiro(true, codigo); });
        queryCli.CommitUpdates();
    }
    TUpdateSQL usCli;
    // The key is not the first field: the role names it.
    TQuery queryCli{"select clista, cliparcod, cliparcodm from cli where cliparcod = :0", {}, &usCli};
    // Points to queryCli and is therefore declared after it.
    TPapelParceiro papel{QStringLiteral("cli"), QStringLiteral("cliparcod"), u'A', &queryCli};
    std::unique_ptr<QWidget> tela;
};

TEST_F(PapelParceiroTest, TheRoleRowTakesTheNewCodeAndTheRolesOwnStepsRun)
{
    ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    // The role's own rule: a row with clista F needs a positive cliparcodm. Throwing here stops
    // the save before anything is posted.
    papel.AntesGravar = [](TDataSet& cli) {
        if (cli[u"clista"].AsString() == QLatin1String("F") && cli[u"cliparcodm"].AsInteger() <= 0)
            throw std::runtime_error("sem matriz");
    };
    QList<std::pair<bool, int>> depois;
    // Runs inside the save's transaction, so whatever a role writes here is saved or undone
    // together with its row.
    papel.AposGravar = [&](bool inclusao, int codigo) {
        EXPECT_TRUE(dbkuo().InTransaction());
        depois << std::pair{inclusao, codigo};
    };

    queryCli.Append();
    // The key is left unset; it has to come from the code passed to salvarNovo.
    queryCli["clista"].SetAsString(QStringLiteral("M"));
    salvarNovo(40);

    queryCli.Append();
    queryCli["clista"].SetAsString(QStringLiteral("F"));
    // The refusal leaves the appended record in place: only the missing cliparcodm is filled in
    // before the same record is saved as 41.
    EXPECT_THROW(PrepararGravacaoPapelParceiro(), std::runtime_error);
    queryCli["cliparcodm"].SetAsInteger(40);
    salvarNovo(41);

    // Two entries only: the refused attempt never reached AposGravar.
    EXPECT_EQ(depois, (QList<std::pair<bool, int>>{{true, 40}, {true, 41}}));
    const pg::Result r = db().exec("select cliparcod, clista, cliparcodm from cli order by cliparcod");
    ASSERT_EQ(r.rows(), 2);
    EXPECT_EQ(r.text(0, 0) + r.text(0, 1) + r.text(0, 2), QStringLiteral("40M"));
    EXPECT_EQ(r.text(1, 0) + r.text(1, 1) + r.text(1, 2), QStringLiteral("41F40"));
}

TEST_F(PapelParceiroTest, ANewCompanyGetsItsSequencesEvenWhenItsRegisterMadeThemFirst)
{
    // One of the three sequences exists beforehand, so creating the set must accept it and still
    // add the other two.
    sql("create sequence seq_pv42 start 1");
    TControleTransacao::Executar(this, [] { CriarSequenciasEmpresa(42); });
    EXPECT_EQ(valor("select count(*) from pg_class where relname in ('seq_pc42', 'seq_cpr42', 'seq_pv42')"),
              QStringLiteral("3"));
}

// ---- copy and listing -----------------------------------------------------------------------------------------

TEST_F(GravacaoTest, ACopyIsANewRecordWithTheSourcesValues)
{
    query.Open();
    QLineEdit descricao(QStringLiteral("texto da tela"));
    // The source row is read by the given select with key 1, not taken from the dataset's current
    // record.
    CopiarRegistro(fonte, {&descricao}, QStringLiteral("select * from artigo where artcod = :0"), 1);
    EXPECT_EQ(query.State(), TDataSetState::dsInsert);
    EXPECT_EQ(query["artcod"].AsInteger(), 0) << "the key is drawn again on save";
    EXPECT_EQ(query["artdes"].AsString(), QStringLiteral("CANETA - COPIA"));
    EXPECT_EQ(query["artmarca"].AsString(), QStringLiteral("BIC"));
    // The source's artref is remembered apart from the new record.
    EXPECT_EQ(CodigoMemorizado(), QStringLiteral("C-1"));
    // The control passed in keeps the text it had on the screen.
    EXPECT_EQ(descricao.text(), QStringLiteral("texto da tela"));
    query.Cancel();
}

TEST_F(GravacaoTest, TheListingShowsTheSelectWithTheScreensLabels)
{
    ScriptedAnswers respostas;
    QString titulo, cabecalho;
    QStringList colunas;
    int linhas = 0;
    // Runs while the preview is open. What the checks need is copied into locals, because the
    // window may be gone once the call returns; the result mrOk answers the dialog.
    respostas.ResponderDialogo([&](QWidget& janela) {
        titulo = janela.windowTitle();
        cabecalho = janela.findChild<QTextEdit*>(QStringLiteral("RichEdit1"))->toPlainText();
        auto* grade = janela.findChild<TDBGrid*>(QStringLiteral("DBGrid1"));
        for (int i = 0; i < grade->ColumnCount(); ++i)
            colunas << grade->Columns(i)->TitleCaption();
        linhas = grade->model()->rowCount();
        return int(mrOk);
    });
    query.Open();
    // The rows come from this select, not from the open dataset, so there are two columns instead
    // of seven; the dataset behind fonte supplies the label "Descrição".
    MostrarListagemImpressao(&fonte, QStringLiteral("Artigos"),
                             QStringLiteral("select artcod, artdes from artigo order by artdes"));
    EXPECT_EQ(titulo, QStringLiteral("Visualizar Impressão"));
    // A column without a caption of its own is titled by its name as written.
    EXPECT_EQ(colunas, (QStringList{QStringLiteral("Artcod"), QStringLiteral("Descrição")}));
    EXPECT_EQ(linhas, 2);
    EXPECT_TRUE(cabecalho.contains(QStringLiteral("Listagem de Artigos      "))) << cabecalho.toStdString();
}

} // namespace
