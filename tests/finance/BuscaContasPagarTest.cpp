// The payables search dialog on the test's database: what it lists, the typed column search, and the entry it
// hands to the payables screen.
#include "finance/payables/UnFormCPagBusca.h"
#include "framework/widgets/DBGrid.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include <QAbstractButton>
#include <QPointer>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Runs the payables search dialog against rows laid down in SetUp and compares what it lists with
// short text lines. A test opens the dialog through abrir, changes a filter or types into a
// column, and reads the rows back through listadas. The query contas belongs to the fixture and is
// handed to the dialog, so the chosen entry is checked there after the dialog closes.
class BuscaContasPagarTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        // Of the six installments, three are there to be left out, each for its own reason: 12/3
        // is cancelled ('X'), entry 31 is of type 'CRO', and entry 125 belongs to company 2. Entry
        // 125 also begins with 12, so it would show up in the typed search if the company filter
        // were lost.
        sql("insert into par (parcod, pardes, parfan) values (60, 'MARIA DA SILVA ME', 'MARIA'),"
            "  (61, 'JOSE SOUZA', 'ZE');"
            "insert into cpr (cprempparcod, cprcod, cprtipo, cprsta, cprdocnum, cprdocserie, cprparcod, cprdlan, "
            "  cprvt, cpr_notafiscal) values "
            "  (1, 12, 'CPO', 'A', 4711, '1', 60, now(), 300, '4711'),"
            "  (1, 120, 'CPF', 'P', 5000, '1', 61, now(), 50, '5000'),"
            "  (1, 31, 'CRO', 'A', 6000, '1', 61, now(), 10, '6000'),"
            "  (2, 125, 'CPO', 'A', 7000, '1', 61, now(), 20, '7000');"
            "insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgv, cprpgsta, cprpgparc, cprpgdvenc) values "
            "  (1, 12, 1, 100, 'E', '1 / 3', current_date), (1, 12, 2, 100, 'E', '2 / 3', current_date),"
            "  (1, 12, 3, 100, 'X', '3 / 3', current_date), (1, 120, 1, 50, 'P', '', current_date),"
            "  (1, 31, 1, 10, 'E', '', current_date), (2, 125, 1, 20, 'E', '', current_date)");
        // Prepared but not opened: the dialog has to fill in both the entry number and the
        // company.
        contas.SetSQL(QStringLiteral("select cprcod, cprempparcod, cprdocnum from cpr where cprcod = :0 "
                                     "and cprempparcod = :1"));
    }
    TFormCPagBusca* abrir()
    {
        auto* f = new TFormCPagBusca(contas);
        MostrarAtiva(f);
        f->CheckQData->setChecked(true);
        f->Selecionar();
        return f;
    }
    // The listed rows as company/number, sorted.
    static QString listadas(TFormCPagBusca* f)
    {
        QStringList l;
        // Leaves the query past its last row, so a test that reads a field afterwards must move to
        // a row first. The sort hides the dialog's own order, which needs its own check.
        for (f->QueryLoc.First(); !f->QueryLoc.Eof(); f->QueryLoc.Next())
            l << f->QueryLoc[u"cprempparcod"].AsString() + QLatin1Char('/') + f->QueryLoc[u"cprdocnum"].AsString();
        l.sort();
        return l.join(u' ');
    }
    static void digitar(TFormCPagBusca* f, const char* campo, const QString& texto)
    {
        // The column is found by its field name, so the tests do not depend on the order of the
        // grid's columns.
        f->DBGridLoc->SetSelectedIndex(f->DBGridLoc->ColumnByFieldName(QString::fromLatin1(campo))->Index());
        for (QChar c : texto) {
            QChar k = c;
            f->DBGridLoc->setFocus();
            f->DBGridLocKeyPress(k);
        }
    }
    TQuery contas;
    ScriptedAnswers respostas;
};

// Live payable installments of the logged-in company unless another is typed, labelled with their installment;
// the type filter; values typed into the filters are bound, never part of the statement.
TEST_F(BuscaContasPagarTest, ListsTheLiveInstallmentsOfPayablesUnderBoundFilters)
{
    QPointer<TFormCPagBusca> f = abrir();
    EXPECT_EQ(listadas(f), QStringLiteral("1/4711-1 / 3 1/4711-2 / 3 1/5000"))
        << "the cancelled installment, the receivable and the other company's entry left out";
    // The four entries share one now(), so their launch time cannot put 120 ahead of 12.
    f->QueryLoc.First();
    EXPECT_EQ(f->QueryLoc[u"cprcod"].AsInteger(), 120) << "newest entry first";
    FotografarTela(f, {.Textos = {{"DBGridLoc[0,0]", "120"}, {"Label_EditConta", "Conta Contábil"}, {"cbTipoData", "Lançamento"}}});

    Achar<QAbstractButton>(f, "rgTipo_2")->setChecked(true);
    f->Selecionar();
    EXPECT_EQ(listadas(f), QStringLiteral("1/5000"));

    // Type 0 must come back first: 7000 and 4711 are both 'CPO', which choice 2 has just hidden.
    Achar<QAbstractButton>(f, "rgTipo_0")->setChecked(true);
    f->EditEmpresa->setText(QStringLiteral("2"));
    f->Selecionar();
    EXPECT_EQ(listadas(f), QStringLiteral("2/7000"));
    f->EditEmpresa->setText(QStringLiteral("1"));
    // Bound, the whole text is compared with the document numbers and equals none. Spliced into
    // the statement, its quotes would make a condition true for every row, and the list would not
    // be empty.
    f->EditDoc->setText(QStringLiteral("4711' or '1'='1"));
    f->Selecionar();
    EXPECT_EQ(listadas(f), QString());
    f->EditDoc->setText(QStringLiteral("4711"));
    // Compared with the installment, not the entry: entry 12 is worth 300, while its two live
    // installments are worth 100 each.
    f->EditValor->setText(QStringLiteral("100,00"));
    f->Selecionar();
    EXPECT_EQ(listadas(f), QStringLiteral("1/4711-1 / 3 1/4711-2 / 3"));
    delete f;
}

// Typing into a column narrows the list: a number column from its start, a text column anywhere with blanks
// matching anything; Enter loads the chosen entry into the caller.
TEST_F(BuscaContasPagarTest, TypedColumnSearchAndTheChosenEntry)
{
    QPointer<TFormCPagBusca> f = abrir();
    digitar(f, "cprcod", QStringLiteral("12"));
    EXPECT_EQ(listadas(f), QStringLiteral("1/4711-1 / 3 1/4711-2 / 3 1/5000")) << "12 and 120";
    EXPECT_EQ(f->StatusBar1->TextoPainel(0), QStringLiteral("Busca por COD:"));

    // Changing the column starts a new search: the "12" typed before is gone from the text. The
    // letters are upper-cased and the blank spans what lies between, so "SIL ME" finds MARIA DA
    // SILVA ME and not JOSE SOUZA.
    digitar(f, "razao", QStringLiteral("sil ME"));
    EXPECT_EQ(f->StatusBar1->TextoPainel(0), QStringLiteral("Busca por RAZÃO:"));
    EXPECT_EQ(f->TextoBusca(), QStringLiteral("SIL ME"));
    EXPECT_EQ(listadas(f), QStringLiteral("1/4711-1 / 3 1/4711-2 / 3"));

    QChar enter(13);
    // Both rows left belong to entry 12, so the outcome does not depend on which of them is
    // current after listadas.
    f->DBGridLocKeyPress(enter);
    EXPECT_EQ(f->ModalResult(), int(mrOk));
    ASSERT_TRUE(contas.Active());
    EXPECT_EQ(contas[u"cprcod"].AsInteger(), 12);
    delete f;
}

} // namespace
