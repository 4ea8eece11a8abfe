// The collection contract: ticking and its totals, the contract written in one transaction (a failure rolls all
// back and is shown), the list selected again, and the filters' values bound (a quote in the series).
#include "finance/collection/UnContrCob.h"
#include "framework/widgets/DBGrid.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QRadioButton>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Outgoing invoices of sale operation 10 to client 50: three of 100,00, 200,00 and 50,50, one of series "1'", one
// deleted; an incoming one of another operation.
const char* const kNotas =
    "insert into par (parcod, pardes, parsit) values (50, 'MERCADO BOM', 'A');"
    "insert into cli (cliparcod) values (50);"
    "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp) values "
    "  (30, 'COMPRA', 'E', 'A', 'CO', 'GC', 'NF');"
    "insert into nf (nfcod, nfempparcod, nfnum, nfserie, nfparcod, nfsta, nfopnfcod, nfvc, nfdlan, nfdemi) values"
    " (1, 1, 101, '1', 50, 'FT', 10, 100, '2024-04-01', '2024-04-01'),"
    " (2, 1, 102, '1', 50, 'FT', 10, 200, '2024-04-02', '2024-04-01'),"
    " (3, 2, 103, '1', 50, 'FT', 10, 50.5, '2024-04-03', '2024-04-01'),"
    " (4, 1, 104, '1''', 50, 'FT', 10, 10, '2024-04-04', '2024-04-01'),"
    " (5, 1, 105, '1', 50, 'EX', 10, 999, '2024-04-05', '2024-04-01'),"
    " (6, 1, 106, '1', 50, 'FT', 30, 77, '2024-04-06', '2024-04-01')";

// Each test drives one TFormContrCob over the kNotas invoices: set filters, call
// tbSelecionarClick, tick rows, then compare the list, the status bar or the nf table.
class ContrCobTest : public CadastroTest {
protected:
    // The base fixture and the login come before the seed and before any form is opened.
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        sql(kNotas);
    }
    // Shows the form with the second nature option chosen and CheckQData on; with these the seeded
    // invoices of April 2024 are listed although no test sets a date. The caller owns the form and
    // deletes it at the end of the test.
    QPointer<TFormContrCob> abrir()
    {
        QPointer<TFormContrCob> f = new TFormContrCob;
        MostrarAtiva(f);
        f->findChild<QRadioButton*>(QStringLiteral("rdNatureza_1"))->setChecked(true);
        f->CheckQData->setChecked(true);
        return f;
    }
    static void marcar(TFormContrCob* f, int numero)
    {
        // A failed ASSERT leaves this helper but not the test that called it, so the number is
        // streamed to tell which invoice was not in the list.
        ASSERT_TRUE(f->QueryNF.Locate(QStringLiteral("nfnum"), numero)) << numero;
        // The double click is a toggle: calling marcar twice for one invoice takes its tick off
        // again.
        f->DBGrid2->OnDblClick(*f->DBGrid2);
    }
    // Joins the count of ticked invoices and their sum, as in "2|150,50".
    static QString barra(TFormContrCob* f)
    {
        return f->StatusBarNotas->TextoPainel(1) + u'|' + f->StatusBarNotas->TextoPainel(3);
    }
    // Numbers come in the order of the list, so the expected strings check the sorting as well as
    // the filter.
    static QString listadas(TFormContrCob* f)
    {
        QStringList n;
        f->QueryNF.VisitarRegistros([&](bool) { n << f->QueryNF[u"nfnum"].AsString(); });
        return n.join(u',');
    }
    ScriptedAnswers respostas;
};

TEST_F(ContrCobTest, TicksAndTheirTotals)
{
    QPointer<TFormContrCob> f = abrir();
    // Series 1 leaves out 104, whose series is "1'"; 105 is deleted and 106 belongs to the
    // incoming operation.
    f->EditSerie->setText(QStringLiteral("1"));
    f->tbSelecionarClick();
    EXPECT_EQ(listadas(f), QStringLiteral("101,102,103"));
    EXPECT_TRUE(f->windowTitle().endsWith(QLatin1String(" - Entrada"))) << f->windowTitle().toStdString();
    for (int n : {101, 102, 103})
        marcar(f, n);
    EXPECT_EQ(barra(f), QStringLiteral("3|350,50"));
    // The second double click unticks 102: 350,50 less 200,00 is 150,50.
    marcar(f, 102);
    EXPECT_EQ(barra(f), QStringLiteral("2|150,50"));
    // With two of three ticked, the title of column 0 ticks the rest; clicked again with every row
    // ticked, it clears them.
    f->DBGrid2->ClicarTitulo(0);
    EXPECT_EQ(barra(f), QStringLiteral("3|350,50"));
    f->DBGrid2->ClicarTitulo(0);
    EXPECT_EQ(barra(f), QStringLiteral("0|0,00"));
    FotografarTela(f, {.Textos = {{"EditSerie", QStringLiteral("1")}}});
    delete f;
}

// Nothing ticked or no contract code: nothing written. Saved: the ticked invoices get the code and leave a list of
// invoices without a contract. A failing write leaves every invoice as it was and says why.
TEST_F(ContrCobTest, TheContractWrittenInOneTransaction)
{
    QPointer<TFormContrCob> f = abrir();
    // This situation lists invoices without a contract, which is why the saved ones must be gone
    // from the list at the end.
    f->ComboSit->setCurrentIndex(2);
    f->tbSelecionarClick();
    EXPECT_EQ(listadas(f), QStringLiteral("101,102,103,104"));
    respostas.AceitarAvisos();
    // The code is filled in first, so that the missing tick is the one reason left for the
    // refusal.
    f->EditContrato->setText(QStringLiteral("CT-9"));
    f->tbGravarClick();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Selecione ao menos uma Nota Fiscal."));
    marcar(f, 101);
    marcar(f, 103);
    // Now the reverse: two invoices ticked and no code.
    f->EditContrato->clear();
    f->tbGravarClick();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Insira o código do contrato."));
    EXPECT_EQ(linhas("select count(*) from nf where nf_numcontrato is not null"), QStringLiteral("0"));

    // The second invoice's write fails: the first one's is undone too.
    sql("create function recusa_contrato() returns trigger language plpgsql as $$ begin if new.nfnum = 103 then "
        "raise exception 'contrato recusado pelo banco'; end if; return new; end $$;"
        "create trigger recusa_contrato before update on nf for each row execute function recusa_contrato();");
    f->EditContrato->setText(QStringLiteral("CT-9"));
    // The answer is queued before the click, because the question is asked while tbGravarClick is
    // still running.
    respostas.Responder(mrYes);
    f->tbGravarClick();
    EXPECT_TRUE(respostas.TextosMensagens().contains(QStringLiteral("Número de notas fiscais a contratar: 2. Deseja Prosseguir?")));
    EXPECT_TRUE(respostas.Ultima().mensagem.contains(QLatin1String("contrato recusado pelo banco")))
        << respostas.Ultima().mensagem.toStdString();
    EXPECT_EQ(linhas("select count(*) from nf where nf_numcontrato is not null"), QStringLiteral("0"));

    // Nothing is ticked again before this retry: the ticks on 101 and 103 have outlived the failed
    // save.
    sql("drop trigger recusa_contrato on nf");
    respostas.Responder(mrYes);
    f->tbGravarClick();
    EXPECT_EQ(linhas("select string_agg(nfnum || ':' || nf_numcontrato, ' ' order by nfnum) from nf where "
                     "nf_numcontrato is not null"),
              QStringLiteral("101:CT-9 103:CT-9"));
    // The form refreshed its own list after saving; the test did not call tbSelecionarClick again.
    EXPECT_EQ(listadas(f), QStringLiteral("102,104")) << "selected again without the contracted ones";
    delete f;
}

// Each filter narrows the list by a bound value; a quote in the series is a character of it.
TEST_F(ContrCobTest, FiltersAreBound)
{
    QPointer<TFormContrCob> f = abrir();
    // One row per case; an empty esperadas means an empty list. The values show the limits: flag 0
    // from 100 includes the invoice of exactly 100,00, flag 1 leaves it out, and flag 2 takes
    // 50,50 to 150 with the lower end included.
    const struct {
        const char *serie, *numero, *valor1, *valor2;
        int flag, mostrar;
        const char* especie;
        const char* esperadas;
    } casos[] = {
        {"1'", "", "", "", 0, 0, "NF", "104"},
        {"1' or '1'='1", "", "", "", 0, 0, "NF", ""},
        {"", "102", "", "", 0, 0, "NF", "102"},
        {"", "", "100", "", 0, 0, "NF", "101,102"},
        {"", "", "100", "", 1, 0, "NF", "103,104"},
        {"", "", "50,50", "150", 2, 0, "NF", "101,103"},
        {"", "", "", "", 0, 1, "NF", "105"},
        {"", "", "", "", 0, 0, "CT", ""},
        {"", "", "", "", 0, 0, "", "101,102,103,104"},
    };
    // The form is shared by the cases, so every filter is set each time, even to empty; otherwise
    // one case's value would narrow the next.
    for (const auto& c : casos) {
        f->EditSerie->setText(QString::fromUtf8(c.serie));
        f->Editnfnum->setText(QString::fromLatin1(c.numero));
        f->ComboFlagV->setCurrentIndex(c.flag);
        f->Edit1->setText(QString::fromLatin1(c.valor1));
        f->Edit3->setText(QString::fromLatin1(c.valor2));
        // The option button is found by its index in the object name; option 1 shows the deleted
        // invoice 105.
        f->findChild<QRadioButton*>(QStringLiteral("RGEx_%1").arg(c.mostrar))->setChecked(true);
        f->Edit2->setText(QString::fromLatin1(c.especie));
        f->tbSelecionarClick();
        EXPECT_EQ(listadas(f), QString::fromLatin1(c.esperadas)) << c.serie << " " << c.valor1 << " " << c.flag;
    }
    delete f;
}

} // namespace
