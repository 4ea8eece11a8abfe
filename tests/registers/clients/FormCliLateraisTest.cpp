// The side tables on the client register: entered through their panels, written by the client's save in its
// transaction, refused with it.

#include "framework/crud/EventosPermissao.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/EventosTela.h"
#include "registers/clients/ClientePaineisLaterais.h"
#include "registers/clients/ClienteTabelasLateraisTela.h"
#include "registers/clients/UnFormCli.h"
#include "tests/support/DatabaseTest.h"
#include "tests/support/ScriptedAnswers.h"

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace tavoren::test {
namespace {

// Runs the side tables through the client form itself: values are typed into the panels, the
// toolbar saves, and the database is read afterwards. SetUp connects the program, fills the
// session and opens the form; preencherNovo and preencherLaterais then enter a complete client and
// its side rows. The checks read through db() and not through dbkuo(), the connection the form
// saves on. One test forces the save to fail and repeats it, the other has a price book of the
// wrong state refused.
class FormCliLateraisTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        dbkuo().Open(params());
        // Transactions run on the program's connection; TearDown clears this pointer before
        // closing it.
        TControleTransacao::DefinirDatabase(&dbkuo());
        Sessao().Empresa = 1;
        Sessao().Usuario = 2;
        Sessao().Login = QStringLiteral("tavoren"); // holds the management right
        // The sequence is set to 100 so that parties created by a test get codes from 101 up.
        // Conditions such as parcod > 100 rely on this to pick them out.
        db().exec("insert into ra values (1, 'MERCADO');"
                  "insert into loc values (1, 'CENTRO'); insert into plpg (plpgcod, plpgdes, plpgcondicao, plpgnumparc, plpgpzmedio) "
                  "values (1, 'A VISTA', '0', 1, 0); insert into ban values (1, 'BANCO UM'); insert into tc (tccod, tcdes) "
                  "values (1, 'BOLETO'); insert into lp (lpcod, lpdes, lpuf, lpempparcod) values "
                  "(11, 'LIVRO RS', 'RS', 1), (12, 'LIVRO SP', 'SP', 1); select setval('seq_par', 100)");
        DefinirMenuAtual(QStringLiteral("formcli"));
        f = new TFormCli;
        f->show();
        // Typing goes through keyboard focus, which needs an active window, so SetUp waits for it
        // before any test sends keys.
        QApplication::setActiveWindow(f);
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
    }
    void TearDown() override
    {
        // The form is deleted while its connection is still open. The QPointer is null if the form
        // has already gone.
        delete f.data();
        InstalarManipuladorExcecao({});
        TControleTransacao::DefinirDatabase(nullptr);
        dbkuo().Close();
        DatabaseTest::TearDown();
    }
    QString valor(const char* texto) { return db().exec(texto).text(0, 0); }
    // A wrong name is reported by the EXPECT together with the name looked for; the null pointer
    // is still returned.
    template <class T = QLineEdit> T* achar(const char* nome)
    {
        T* w = f->findChild<T*>(QLatin1String(nome));
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    void digitar(const char* nome, const QString& texto)
    {
        auto* e = achar(nome);
        e->setFocus();
        e->selectAll();
        // Backspace deletes the selected old text; in an empty edit it is not sent.
        if (!e->text().isEmpty())
            QTest::keyClick(e, Qt::Key_Backspace);
        // The key code comes from the upper-case letter, but the text sent is the character as
        // given, so the edit itself decides on capitals.
        for (QChar c : texto)
            QTest::sendKeyEvent(QTest::Click, e, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
    // Return on the last edit of a panel is what adds the typed row to its table, so it comes
    // after the other fields.
    void enter(const char* nome)
    {
        auto* e = achar(nome);
        e->setFocus();
        QTest::keyClick(e, Qt::Key_Return);
    }
    void clicar(const char* nome) { achar<QToolButton>(nome)->click(); }
    // A new company client, its addresses repeated from the party (Porto Alegre, RS).
    void preencherNovo()
    {
        digitar("DBEditParCNPJCPF", QStringLiteral("11222333000181"));
        digitar("DBEdit5", QStringLiteral("ISENTO"));
        digitar("DBEditParDes", QStringLiteral("Comercial Sul Ltda"));
        digitar("DBEditParFan", QStringLiteral("Sul"));
        digitar("DBEditParRua", QStringLiteral("Rua da Praia"));
        digitar("DBEditParBai", QStringLiteral("Centro"));
        digitar("DBEdit13", QStringLiteral("90010000"));
        digitar("DBEditParDDDFone", QStringLiteral("51"));
        digitar("DBEditParFone", QStringLiteral("32120000"));
        digitar("DBEdit10", QStringLiteral("compras@sul.com.br"));
        digitar("DBEditPaisCod", QStringLiteral("1058"));
        digitar("DBEditParMunCod", QStringLiteral("4314902"));
        digitar("DBEditRA", QStringLiteral("1"));
        digitar("DBEditCliContato", QStringLiteral("Joana"));
        f->DBComboContrICMS->Escolher(0);
        // The page is brought up before its edits are typed into, because a widget on a hidden
        // page cannot take the focus.
        f->PageControl1->setCurrentIndex(3);
        digitar("DBEditLocCod", QStringLiteral("1"));
        f->PageControl1->setCurrentIndex(1);
        digitar("DBEditContCob", QStringLiteral("Pedro"));
        auto* repetir = achar<QComboBox>("ComboRepetir");
        repetir->setCurrentIndex(3);
        // setCurrentIndex does not emit activated, and the repetition of the addresses depends on
        // that signal.
        emit repetir->activated(3);
    }
    // One row in several side tables, through their panels and the book grid.
    void preencherLaterais()
    {
        f->PageControl1->setCurrentIndex(5);
        digitar("EditSocCPF", QStringLiteral("11144477735"));
        digitar("EditSocNome", QStringLiteral("Jose"));
        enter("EditSocDtNasc");
        f->PageControl1->setCurrentIndex(6);
        achar<QTabWidget>("PageControlReferencias")->setCurrentIndex(1);
        digitar("Edit28", QStringLiteral("1"));
        digitar("EditBanAg", QStringLiteral("10"));
        digitar("EditBanCC", QStringLiteral("20"));
        enter("EditBanObs");
        f->PageControl1->setCurrentIndex(4);
        digitar("EditDadosTcCod", QStringLiteral("1"));
        digitar("EditDadosTcSeq", QStringLiteral("1"));
        enter("EditDadosTcSeq");
        f->PageControl1->setCurrentIndex(2);
        digitar("EditCliEndSeq", QStringLiteral("1"));
        achar<QComboBox>("ComboCliEndTipo")->setCurrentIndex(0);
        digitar("EditCliEndRua", QStringLiteral("Rua B"));
        digitar("EditCliEndBai", QStringLiteral("Centro"));
        digitar("EditCliEndMunCod", QStringLiteral("4314902"));
        digitar("EditCliEndLocCod", QStringLiteral("1"));
        enter("EditCliEndInvestidor");
        // Book 11 is for RS, the state of the municipality entered in preencherNovo, so the save
        // accepts it.
        Livro(11);
    }
    // Sets the book in the dataset in place of typing it into the grid, then has the panel check
    // it as it would after an entry. The first row is that of company 1.
    void Livro(int codigo)
    {
        TClienteTabelasLaterais* t = TabelasLateraisCliente(*f);
        t->QCliLP.First();
        t->QCliLP.Edit();
        t->QCliLP[u"lpcod"].SetAsInteger(codigo);
        achar<TPainelLivrosEmpresa>("GroupBoxLivroEmpresa")->ValidarLivro(false);
    }
    QString Laterais()
    {
        // string_agg over an empty table is null and concat_ws skips nulls, so with no side rows
        // at all the result is an empty string. Each entry pairs the client's code with one value,
        // which shows that the row was written under the right client.
        return valor("select concat_ws('|', (select string_agg(clisoccliparcod || ':' || clisocdes, ',') from clisoc), "
                     "(select string_agg(clibancliparcod || ':' || clibanag, ',') from cliban), "
                     "(select string_agg(clitccliparcod || ':' || clitctccod, ',') from clitc), "
                     "(select string_agg(clilpcliparcod || ':' || clilplpcod, ',') from clilp), "
                     "(select string_agg(cliendcliparcod || ':' || cliendrua, ',') from cliend))");
    }

    ScriptedAnswers respostas;
    QPointer<TFormCli> f;
};

TEST_F(FormCliLateraisTest, TheClientSaveWritesItsSideRowsOrNothing)
{
    clicar("tbNovo");
    preencherNovo();
    preencherLaterais();
    // Nothing typed so far may have raised a message; otherwise the later check of the last
    // message could be reading an older one.
    EXPECT_TRUE(respostas.TextosMensagens().isEmpty()) << respostas.TextosMensagens().join('|').toStdString();

    // The last side table is refused by the database: party, client and every side row roll back together.
    db().exec("create function recusar() returns trigger language plpgsql as $$ begin raise exception "
              "'endereco recusado'; end $$; create trigger recusar before insert on cliend for each row "
              "execute function recusar()");
    // Queued before the click, because the error message waits for its answer inside it.
    respostas.Responder(mrOk);
    clicar("tbGravar");
    EXPECT_TRUE(respostas.Ultima().mensagem.contains("endereco recusado")) << respostas.Ultima().mensagem.toStdString();
    // The party and the client are written before the address that fails, so both counts prove
    // that the rollback reaches back to them.
    EXPECT_EQ(valor("select (select count(*) from par where parcod > 100) || '|' || (select count(*) from cli)"), "0|0");
    EXPECT_EQ(Laterais(), QString());
    // A transaction left open would hold its locks and spoil the next save.
    EXPECT_FALSE(dbkuo().InTransaction());

    // Saved again: every row once, under the client's code.
    db().exec("drop trigger recusar on cliend");
    // Nothing is typed again: the form and its side tables must still hold everything after the
    // failed save.
    clicar("tbGravar");
    const int codigo = f->CodigoCliente();
    ASSERT_GT(codigo, 100);
    // Each value appears once, so the first attempt left no duplicates. "Jose" and "Rua B" come
    // back in capitals, and 11 is the book.
    EXPECT_EQ(Laterais(), QStringLiteral("%1:JOSE|%1:10|%1:1|%1:11|%1:RUA B").arg(codigo));
    EXPECT_EQ(f->QueryCli.State(), TDataSetState::dsBrowse);
    // Reloaded with the client; the panels are read-only outside editing.
    EXPECT_EQ(TabelasLateraisCliente(*f)->QCliEnd.RecordCount(), 1);
    EXPECT_FALSE(achar("EditSocCPF")->isEnabled());
}

TEST_F(FormCliLateraisTest, AnExistingClientsBooksMustMatchItsState)
{
    clicar("tbNovo");
    preencherNovo();
    clicar("tbGravar");
    const int codigo = f->CodigoCliente();
    ASSERT_GT(codigo, 100);
    // The client was saved without choosing a book, and a company row without one is not stored.
    EXPECT_EQ(valor("select count(*) from clilp"), "0");

    clicar("tbAlterar");
    EXPECT_TRUE(achar("EditSocCPF")->isEnabled());
    f->QueryCli[u"cli_plano_pagamento"].SetAsInteger(1);
    TClienteTabelasLaterais* t = TabelasLateraisCliente(*f);
    // Written straight into the dataset without the panel's check, so that the refusal has to come
    // from the save.
    t->QCliLP.First();
    t->QCliLP.Edit();
    t->QCliLP[u"lpcod"].SetAsInteger(12); // a book of another state, kept by the grid's cache
    t->QCliLP.Post();
    respostas.Responder(mrOk);
    clicar("tbGravar");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("A UF do Livro é diferente da UF de cadastro.\r\n"
                                                          "Livro      : LIVRO SP\r\nUF Livro   : SP\r\n"
                                                          "UF Cadastro: RS"));
    // A refused save keeps the form in edit, so the book can be corrected and saved without
    // starting over.
    EXPECT_TRUE(f->QueryCli.IsEditing());
    EXPECT_EQ(valor("select count(*) from clilp"), "0");

    // The book of the state: its only change is the book, and the row is written.
    Livro(11);
    clicar("tbGravar");
    // One row only, with the accepted book: the refused 12 left no trace.
    EXPECT_EQ(valor("select string_agg(clilpempparcod || ':' || clilplpcod || ':' || clilpacao, ',') from clilp"),
              QStringLiteral("1:11:INSERÇÃO DE CLILP"));
}

} // namespace
} // namespace tavoren::test
