// The price books register driven as the user drives it: controls found by name, typed into, toolbar clicked; the
// database checked after each step.
#include "PrecoTeste.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/search/FormL.h"
#include "framework/widgets/EventosTela.h"
#include "products/pricebooks/UnFormLP.h"
#include "tests/support/ScriptedAnswers.h"

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QTest>
#include <QToolButton>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Runs TFormLP against a test database, with every message box and dialog answered from a queue of
// prepared answers. The fixture signs in, puts a counting wrapper around the database's price
// rebuild, shows the form, and offers helpers that type, click and search. Answers have to be
// queued before the click that raises their box, in the order the boxes appear. The tests cover
// saving derived and plain books, refused saves, the base book lookup, deletion of a book in use,
// and a screen picture.
class FormLPTest : public PrecoTeste {
protected:
    void SetUp() override
    {
        PrecoTeste::SetUp();
        Sessao().Login = QStringLiteral("tavoren"); // the support login holds every right
        DefinirMenuAtual(QStringLiteral("formlp"));
        // Every run of the book rebuild is counted.
        sql("create table chamadas (lpcod integer);"
            "alter function f_copiar_livro(integer) rename to f_copiar_livro_contado;"
            "create function f_copiar_livro(p integer) returns integer language sql as "
            "$$ insert into chamadas values (p); select f_copiar_livro_contado(p) $$");
        // The form comes after the login, the menu and the counting function. The rename leaves
        // f_copiar_livro as the wrapper, so a call by that name is recorded and then passed on to
        // the renamed function. The insert belongs to the caller's transaction, so a save that
        // rolls back leaves no count.
        f = new TFormLP;
        f->show();
        QApplication::setActiveWindow(f);
        const bool ativa = QTest::qWaitForWindowActive(f);
        // Only the offscreen platform has to report the window active; on a real desktop the
        // window manager may keep the focus elsewhere, so the result is not checked there.
        if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
            EXPECT_TRUE(ativa);
        }
    }
    void TearDown() override
    {
        // The form is destroyed before the base fixture is taken down. Through the QPointer, a
        // form that is already gone reads as null, and deleting null does nothing.
        delete f.data();
        Sessao().Login.clear();
        PrecoTeste::TearDown();
    }

    template <class T = QLineEdit> T* achar(const char* nome)
    {
        // The type takes part in the search: with the default T only a QLineEdit of that name
        // matches, so check boxes and tool buttons need their type spelled out.
        T* w = f->findChild<T*>(QLatin1String(nome));
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    void digitar(const char* nome, const QString& texto) { Redigitar(achar(nome), texto); }
    // Types a code and leaves the edit, as the user does: its lookup looks it up.
    void digitarCodigo(const char* nome, const QString& texto)
    {
        digitar(nome, texto);
        // The focus has to move for the lookup to run, so this helper suits edits other than
        // DBEdit1, where the focus lands.
        f->DBEdit1->setFocus();
    }
    void clicar(const char* nome) { achar<QToolButton>(nome)->click(); }
    // The search list: the book is chosen.
    void buscar(int livro)
    {
        // The handler is queued first because the dialog runs inside the click, and clicar returns
        // only once it has ended. The cast relies on the next dialog being the search list.
        respostas.ResponderDialogo([livro](QWidget& w) {
            auto& l = static_cast<TFormL2&>(w);
            l.show();
            EXPECT_TRUE(l.QueryLoc.Locate(QStringLiteral("lpcod"), livro));
            l.DBGridBDblClick();
            return l.ModalResult();
        });
        clicar("tbBuscar");
    }
    // A new book derived from book 1 at 10 % with its margin applied.
    void preencherDerivado()
    {
        clicar("tbNovo");
        digitar("DBEdit1", QStringLiteral("LIVRO ATACADO"));
        digitarCodigo("DBEditEmpCod", QStringLiteral("1"));
        // Typed in lower case on purpose: the save test expects SP in lp.
        digitarCodigo("DBEdit6", QStringLiteral("sp"));
        // Numbers are typed with a decimal comma; this one is stored as 1.5000.
        digitar("DBEdit2", QStringLiteral("1,5"));
        digitarCodigo("DBEdit3", QStringLiteral("1"));
        digitar("DBEdit4", QStringLiteral("10"));
        achar<QCheckBox>("DBCheckBoxMgIdeal")->click();
    }
    int chamadas() { return valor(QStringLiteral("select count(*) from chamadas")).toInt(); }

    ScriptedAnswers respostas;
    QPointer<TFormLP> f;
};

TEST_F(FormLPTest, ADerivedBookIsSavedAndRebuiltOncePerSave)
{
    EXPECT_FALSE(achar<QToolButton>("bbLPLPCod")->isEnabled()) << "search buttons only while editing";
    preencherDerivado();
    EXPECT_TRUE(achar<QToolButton>("bbLPLPCod")->isEnabled());
    EXPECT_EQ(achar("EditEmpDes")->text(), QStringLiteral("EMPRESA PADRÃO"));
    EXPECT_EQ(achar("editUFDes")->text(), QStringLiteral("São Paulo"));
    EXPECT_EQ(achar("EditLPLPDes")->text(), QStringLiteral("LIVRO SP"));
    clicar("tbGravar");
    const QString livro = valor("select lpcod from lp where lpdes = 'LIVRO ATACADO'");
    EXPECT_EQ(livro, QStringLiteral("3")) << "the key from lp_lpcod_seq";
    EXPECT_EQ(linhas("select lpempparcod, lpuf, lppercfrete, lplpcod, lplpperc, lpaplicmgideallpbase, "
                     "lpaplicdesclpbase from lp where lpcod = 3"),
              QStringLiteral("1,SP,1.5000,1,10.0000,S,N"));
    EXPECT_EQ(f->PanelCodigo->text(), QStringLiteral(" Código => 0003"));
    EXPECT_EQ(chamadas(), 1);
    // Both prices are book 1's raised by 10 %: the future price is 17.316 x 1.1 = 19.0476 and the
    // current one is 20 x 1.1 = 22.
    EXPECT_EQ(linhas("select precoprocod, precovlvendafuturo, precovlvendaatual, precomargideal from preco "
                     "where precolpcod = 3"),
              QStringLiteral("100,19.0476,22.0000,10.0000"));

    // only the description changes: the prices are rebuilt again, once
    clicar("tbAlterar");
    digitar("DBEdit1", QStringLiteral("LIVRO ATACADO SP"));
    clicar("tbGravar");
    EXPECT_EQ(valor("select lpdes from lp where lpcod = 3"), QStringLiteral("LIVRO ATACADO SP"));
    EXPECT_EQ(chamadas(), 2);

    // a book without a base book: no rebuild; a negative mark-up is a value like any other
    clicar("tbNovo");
    digitar("DBEdit1", QStringLiteral("LIVRO VAREJO"));
    digitarCodigo("DBEdit6", QStringLiteral("RJ"));
    digitar("DBEdit4", QStringLiteral("-2,5"));
    clicar("tbGravar");
    // The coalesce lets a missing base book read as 0. The freight, never typed, is stored as
    // zero.
    EXPECT_EQ(linhas("select lpdes, lppercfrete, coalesce(lplpcod, 0), lplpperc from lp where lpcod = 4"),
              QStringLiteral("LIVRO VAREJO,0.0000,0,-2.5000"));
    EXPECT_EQ(chamadas(), 2);
    // Nothing was queued in this test, so any message the saves had shown would be listed here and
    // printed with the failure.
    EXPECT_TRUE(respostas.TextosMensagens().isEmpty()) << respostas.TextosMensagens().join('|').toStdString();
}

TEST_F(FormLPTest, UnknownCodesRequiredFieldsAndARebuildThatFailsSaveNothing)
{
    clicar("tbNovo");
    digitarCodigo("DBEdit6", QStringLiteral("SP"));
    // a code still in its edit at the save must name a company
    digitar("DBEditEmpCod", QStringLiteral("77"));
    // The code was typed without leaving the edit, so the save itself has to look it up. The
    // description is empty too at this point, and the message about the company shows that this
    // check comes first.
    respostas.Responder(mrOk);
    clicar("tbGravar");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Código \"Empresa\" inexistente!"));
    // With the company emptied, the save gets past that check and reaches the missing description.
    digitar("DBEditEmpCod", QString());
    respostas.Responder(mrOk);
    clicar("tbGravar");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("É obrigatório o preenchimento do campo \"Livro\""));
    EXPECT_TRUE(f->DBEdit1->hasFocus());
    EXPECT_EQ(f->estadoAtual(), TEstadoTela::tetInsercao);

    // the rebuild fails: neither the book nor any price is left, and the book is still there to save again
    sql("create or replace function f_copiar_livro(p integer) returns integer language plpgsql as "
        "$$ begin raise exception 'livro base bloqueado'; end $$");
    digitar("DBEdit1", QStringLiteral("LIVRO COM FALHA"));
    // Without a base book the rebuild would not be called, and the save would succeed despite the
    // failing function.
    digitarCodigo("DBEdit3", QStringLiteral("1"));
    respostas.Responder(mrOk);
    clicar("tbGravar");
    EXPECT_TRUE(respostas.Ultima().mensagem.contains(QStringLiteral("livro base bloqueado")));
    EXPECT_EQ(valor("select count(*) from lp where lpdes = 'LIVRO COM FALHA'"), "0");
    EXPECT_TRUE(f->QueryLP.IsEditing());
    // Restores the pass-through to the renamed function, this time without counting.
    sql("create or replace function f_copiar_livro(p integer) returns integer language sql as "
        "$$ select f_copiar_livro_contado(p) $$");
    clicar("tbGravar");
    // PostgreSQL does not step a sequence back on rollback, so key 3 and not 4 means the second
    // save drew no further number.
    EXPECT_EQ(linhas("select lpcod, lplpcod from lp where lpdes = 'LIVRO COM FALHA'"), QStringLiteral("3,1"));
    EXPECT_EQ(valor("select count(*) from preco where precolpcod = 3"), "1");
}

TEST_F(FormLPTest, TheBaseBookLookupNeverOffersTheBookItself)
{
    sql("insert into lp (lpcod, lpdes, lpuf, lpempparcod) values (0, 'LIVRO ZERO', 'SP', 1)");
    QList<int> oferecidos;
    // Stands in for the user at the lookup's list: notes the codes in the order shown, then
    // cancels so that nothing is chosen. The list is cleared on each call, so the second check
    // sees only its own codes.
    auto anotarOferecidos = [&oferecidos](QWidget& w) {
        TQuery& q = static_cast<TFormL&>(w).QueryLoc;
        oferecidos.clear();
        for (q.First(); !q.Eof(); q.Next())
            oferecidos << q.Fields(0).AsInteger();
        static_cast<TFormL&>(w).close();
        return int(mrCancel);
    };
    // a new book: every book but code 0 (by description)
    clicar("tbNovo");
    respostas.ResponderDialogo(anotarOferecidos);
    digitarCodigo("DBEdit3", QStringLiteral("0"));
    // By description the order is LIVRO RJ (2), LIVRO SP (1), LIVRO ZERO (0). A new book drops 0
    // and leaves 2, 1; editing book 1 drops 1 and leaves 2, 0.
    EXPECT_EQ(oferecidos, (QList<int>{2, 1}));

    // book 1 itself typed as its base: not found, and the list leaves it out
    f->Controle()->Cancelar();
    buscar(1);
    clicar("tbAlterar");
    respostas.ResponderDialogo(anotarOferecidos);
    digitarCodigo("DBEdit3", QStringLiteral("1"));
    EXPECT_EQ(oferecidos, (QList<int>{2, 0}));
    EXPECT_EQ(achar("EditLPLPDes")->text(), QString());
    // The counterpart: another book's code is found directly, with no list opened and so no answer
    // queued.
    digitarCodigo("DBEdit3", QStringLiteral("2"));
    EXPECT_EQ(achar("EditLPLPDes")->text(), QStringLiteral("LIVRO RJ"));
}

TEST_F(FormLPTest, ABookInUseIsNotDeletedAndTheUseIsNamed)
{
    sql("insert into par (parcod, pardes) values (200, 'CLIENTE'); insert into cli (cliparcod) values (200);"
        "insert into loc (loccod, locdes) values (1, 'CENTRO');"
        "insert into lp (lpcod, lpdes, lpuf, lpempparcod) values (5, 'LIVRO SEM USO', 'SP', 1)");
    // Each row links book 2 to one kind of use, unlinks it again, and gives the name the refusal
    // must show.
    const struct {
        const char* uso;
        const char* ligar;
        const char* desligar;
        const char* nome;
    } usos[] = {
        {"a locality", "update loc set loclpcod = 2", "update loc set loclpcod = null", "Localidades"},
        {"a client", "update cli set clilpcod = 2", "update cli set clilpcod = null", "Clientes"},
        {"a price", "insert into preco (precolpcod, precoprocod) values (2, 100)", "delete from preco where precolpcod = 2",
         "Preços"},
        {"a price column", "insert into lpclp (lpclplpcod, lpclpclpcod) values (2, 1)", "delete from lpclp", "Colunas de Preço"},
        {"a client's book in a company",
         "insert into clilp (clilpcliparcod, clilpempparcod, clilplpcod) values (200, 1, 2)", "delete from clilp",
         "Livros do Cliente por Empresa"},
        {"the company's default", "update conf set conflpcod = 2 where confempparcod = 1", "update conf set conflpcod = null",
         "Configurações da Empresa"},
        {"a derived book", "update lp set lplpcod = 2 where lpcod = 5", "update lp set lplpcod = null", "Livros Derivados"},
    };
    buscar(2);
    for (const auto& u : usos) {
        SCOPED_TRACE(u.uso);
        sql(u.ligar);
        // Localities and clients are refused before the deletion question, so they take one
        // answer, OK. The other uses take two, Yes to the question and then OK to the refusal; a
        // wrong count would shift the answers of the following rows.
        const bool guarda = u.nome == QLatin1String("Localidades") || u.nome == QLatin1String("Clientes");
        if (!guarda)
            respostas.Responder(mrYes); // the deletion question; the database refuses
        respostas.Responder(mrOk);
        clicar("tbExcluir");
        EXPECT_EQ(respostas.Ultima().mensagem,
                  QStringLiteral("Exclusão Rejeitada. Livro de Preços está sendo utilizado em %1!").arg(QString::fromUtf8(u.nome)));
        EXPECT_EQ(valor("select count(*) from lp where lpcod = 2"), "1");
        EXPECT_EQ(f->PanelCodigo->text(), QStringLiteral(" Código => 0002")) << "the book is still shown";
        // Unlinking before the next row keeps one use at a time, so the name in the message can
        // only come from the current row.
        sql(u.desligar);
    }

    // unused: asked, then gone
    respostas.Responder(mrYes);
    clicar("tbExcluir");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("tem certeza que deseja excluir Livro de Preço\r\n\"LIVRO RJ\"?"));
    EXPECT_EQ(valor("select count(*) from lp where lpcod = 2"), "0");
}

TEST_F(FormLPTest, RegisterRenders)
{
    preencherDerivado();
    clicar("tbGravar");
    QApplication::processEvents();
    // The edits show two decimals after the save, 1,50 and 10,00, while the table keeps four.
    FotografarTela(f, {nullptr, -1, {{"PanelCodigo", QStringLiteral(" Código => 0003")}, {"DBEdit1", QStringLiteral("LIVRO ATACADO")},
                                     {"DBEdit2", QStringLiteral("1,50")}, {"DBEdit4", QStringLiteral("10,00")}}});
}

} // namespace
