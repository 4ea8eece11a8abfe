// The order's product search driven offscreen: packagings priced in the client's book with free stock, the
// description searched from its third letter, codes from their first digits, the stock and promotion boxes, the
// colours, and the opener's filter taken as a value.
#include "sales/orders/UnDMPVBuscaPro.h"
#include "sales/orders/UnPVBuscaPro.h"
#include "tests/support/CadastroTest.h"

#include "framework/widgets/ProvedorRespostas.h"

#include <QPointer>
#include <QTest>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Each test runs the real form against rows seeded in the database and judges it mostly by what
// the shared query then holds. SetUp seeds and closes that query, abrir builds and shows the form,
// and digitarNaColuna sends keystrokes to its grid. produtos then reads the result back as a
// comma-joined list of codes, so one string comparison checks both content and order. The query
// belongs to a data module and not to the form, so it outlives every form and has to be closed
// between tests.
class FormPVBuscaProTest : public CadastroTest {
protected:
    // The promotion starts and ends on current_date, so it is in force on whatever day the suite
    // runs. Its header carries value 0 and the 10 sits on the item row for product 120.
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        // Book 1 of client 50: rice (12 free in boxes of 6: 2 boxes), beans (no stock), rice flour in a
        // promotion of 10 % (5 free), and a gift campaign running for the beans.
        sql("insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
            "insert into unidade (uncod, undes) values ('FD', 'FARDO'), ('UN', 'UNIDADE') on conflict do nothing;"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm, proref) values "
            "  (100, 'ARROZ TIPO 1', 1, 1, '10063021', 'ARZ-1'), (101, 'FEIJAO CARIOCA', 1, 1, '07133399', 'FJ-1'), "
            "  (120, 'FARINHA DE ARROZ', 1, 1, '11029000', 'FA-1');"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvessegcod, uvedispven, uvecodbar) "
            "  values (1000, 100, 'P', 'FARDO 6', 'FD', 6, 1, 'S', '7891234567895'), "
            "  (1010, 101, 'P', 'UNIDADE', 'UN', 1, 1, 'S', null), (1200, 120, 'P', 'UNIDADE', 'UN', 1, 1, 'S', null);"
            "insert into est (estempparcod, estprocod, estqtde) values (1, 100, 12), (1, 101, 0), (1, 120, 5);"
            "insert into lp (lpcod, lpdes, lpempparcod) values (1, 'LIVRO', 1);"
            "insert into preco (precolpcod, precoprocod, precovlvendaatual) values (1, 100, 5), (1, 101, 8), "
            "  (1, 120, 4);"
            "insert into par (parcod, pardes) values (50, 'CLIENTE'); insert into cli (cliparcod, clilpcod) values (50, 1);"
            "insert into promocao (promcod, promdes, promsta, promdtini, promdtfim, promtipo, promtipovalor, promvalor) "
            "  values (7, 'FARINHA', 'A', current_date, current_date, 'P', 'P', 0);"
            "insert into promocaoi (promipromcod, promiprocod, promiuvecod, promivalor) values (7, 120, 0, 10);"
            "insert into brinde (brindecod, brindedes, brindedtini, brindedtfim) values (1, 'NATAL', now(), now());"
            "insert into brindei values (1, 101)");
        DMPVBuscaPro().QueryPro.Close();
    }
    void TearDown() override
    {
        // The form goes first, while the query it displays and the base fixture still exist. A
        // test that has already deleted its form leaves f null, and deleting null does nothing.
        delete f.data();
        DMPVBuscaPro().QueryPro.Close();
        CadastroTest::TearDown();
    }
    void abrir(const QString& filtro = {}, const QString& coluna = {})
    {
        f = new TFormPVBuscaPro(TContextoBuscaPro{50, 0, 0, 0}, filtro, coluna);
        f->resize(1000, 420);
        f->show();
    }
    // Walks the shared query to its end, so the cursor is left past the last row. Call First()
    // before reading fields afterwards. An empty result gives an empty string.
    QString produtos()
    {
        QStringList l;
        TQuery& q = DMPVBuscaPro().QueryPro;
        for (q.First(); !q.Eof(); q.Next())
            l << q[u"procod"].AsString();
        return l.join(',');
    }
    void digitarNaColuna(int coluna, const QString& texto)
    {
        f->DBGridB->setFocus();
        f->DBGridB->SetSelectedIndex(coluna);
        // The column-enter handler is called by hand, so the switch of search column does not
        // depend on SetSelectedIndex firing it.
        f->DBGridBColEnter();
        Digitar(f->DBGridB, texto);
    }
    // QPointer turns null when the form is destroyed, which lets a test delete it midway and open
    // another without TearDown deleting it twice.
    QPointer<TFormPVBuscaPro> f;
};

TEST_F(FormPVBuscaProTest, ListsPricedPackagingsAndSearchesAsTyped)
{
    abrir();
    EXPECT_EQ(produtos(), QStringLiteral("100,120")) << "with free stock, by description";
    TQuery& q = DMPVBuscaPro().QueryPro;
    q.First();
    EXPECT_EQ(q[u"estdisp"].AsString(), QStringLiteral("2")) << "12 units in packs of 6";
    // The price is for the whole pack: 5 per unit in the book times 6 units gives 30,00.
    EXPECT_EQ(q[u"vlven"].DisplayText(), QStringLiteral("30,00"));
    EXPECT_EQ(f->DBGridBDrawColumnCell(1, 0), QColor(Qt::blue)) << "the flour's promotion";
    EXPECT_EQ(f->StatusBar1->TextoPainel(0), QStringLiteral("Busca por REFERÊNCIA:"));

    digitarNaColuna(3, QStringLiteral("AR"));
    EXPECT_EQ(produtos(), QStringLiteral("100,120")) << "two letters search nothing yet";
    Digitar(f->DBGridB, QStringLiteral("R"));
    EXPECT_EQ(f->StatusBar1->TextoPainel(1), QStringLiteral("ARR"));
    EXPECT_EQ(produtos(), QStringLiteral("100,120")) << "%ARR% anywhere in the description";
    // The keys add to the text already typed, making "ARROZ T". That matches ARROZ TIPO 1 but not
    // FARINHA DE ARROZ, where nothing follows the word.
    Digitar(f->DBGridB, QStringLiteral("OZ T"));
    EXPECT_EQ(produtos(), QStringLiteral("100"));
    QTest::keyClick(f->DBGridB, Qt::Key_Backspace);
    QTest::keyClick(f->DBGridB, Qt::Key_Backspace);
    // Two digits are enough in the code column, unlike the description: "12" begins 120 but
    // neither 100 nor 101.
    digitarNaColuna(0, QStringLiteral("12"));
    EXPECT_EQ(produtos(), QStringLiteral("120")) << "a code from its first digits";

    f->cbSemEstoque->click();
    // 101 does not begin with 12, so the digits typed before no longer narrow the list once the
    // box is clicked.
    EXPECT_EQ(produtos(), QStringLiteral("101")) << "only what has no free stock";
    EXPECT_EQ(f->DBGridBDrawColumnCell(0, 0), QColor(0x80, 0x00, 0x00));
    // Each box is cleared before the next check, so the promotion box is tested alone; the flour
    // it should find has 5 free.
    f->cbSemEstoque->click();
    f->cbPromocao->click();
    EXPECT_EQ(produtos(), QStringLiteral("120"));
    f->cbPromocao->click();
    FotografarTela(f, {.Textos = {{"DBGridB[0,0]", "100"}, {"cbBrinde", "Brinde"}}});

    // Return in the grid accepts the current row: it sets Escolhido and closes with mrOk, which
    // the opener can read.
    QTest::keyClick(f->DBGridB, Qt::Key_Return);
    EXPECT_TRUE(f->Escolhido);
    EXPECT_EQ(f->ModalResult(), int(mrOk));
}

TEST_F(FormPVBuscaProTest, TheOpenersFilterIsAValue)
{
    abrir(QStringLiteral("7891234567895"), QStringLiteral("uvecodbar"));
    EXPECT_EQ(produtos(), QStringLiteral("100"));
    delete f.data();
    // Were this text spliced into the SQL, its quote would end the literal and the OR would match
    // every row. The empty list shows it was compared as plain text with proref.
    abrir(QStringLiteral("ARZ-1' or '1'='1"), QStringLiteral("proref"));
    EXPECT_EQ(produtos(), QString()) << "a quote finds nothing and breaks nothing";
    delete f.data();
    // A column name cannot be bound as a parameter, so an unknown one has to be refused in the
    // constructor. The throw comes before any form is assigned to f.
    EXPECT_THROW(TFormPVBuscaPro(TContextoBuscaPro{50}, QStringLiteral("1"), QStringLiteral("procod) or (1=1")),
                 std::invalid_argument);
}

} // namespace
