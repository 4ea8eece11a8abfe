// The order consultation by route and locality over one route of two localities: an order of three items counts its
// value once, three items and their weight; a packaging two companies hold weighs once; an order whose client has no
// locality is not listed; the product filter narrows the orders alone; typed codes are bound; the route listing is
// read back from its PDF.
#include "framework/data/DataSet.h"
#include "reports/UnDMImpressao.h"
#include "sales/consultation/UnConsultaPVCar.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"
#include "framework/search/FormL.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Fixture for the consultation screen: a logged-in session, one small set of orders whose totals
// can be worked out by hand, the form under test and the scripted answers to its dialogs. Each
// test creates the form itself, after any extra rows it needs, so those rows are there before the
// first search.
class FormConsultaPVCarTest : public CadastroTest {
protected:
    // The amounts are chosen so that a wrong column or join shows in the totals. Order 20 has 100
    // ordered, 90 served and 0 loaded, so a route value of 130 can only be 90 + 40 from the served
    // column. Order 23 belongs to client 51, on the route, but stands at "AP": if it were counted,
    // the route would give 135.
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        // Route 1 with localities 1 (client 50) and 2 (client 51); client 52 has no locality. Packaging sub-segment
        // 1 of product 100 is held by companies 1 and 2 (2 kg each), of 101 by company 1 (1,5 kg), of 102 none's
        // but the shared one (0,5 kg). Order 20: three items; 21: one; 22: of client 52.
        sql("insert into par (parcod, pardes, parfan, parsit) values (30, 'CARLOS REPRESENTANTE', 'CARLOS', 'A'),"
            " (50, 'MERCADO BOA VISTA', 'BOA VISTA', 'A'), (51, 'LOJA CENTRAL', 'CENTRAL', 'A'),"
            " (52, 'SEM LOCALIDADE', 'SEM', 'A');"
            "insert into rca (rcaparcod) values (30);"
            "insert into rota (rotacod, rotades) values (1, 'ROTA NORTE');"
            "insert into loc (loccod, locdes, locrotacod) values (1, 'CENTRO', 1), (2, 'BAIRRO ALTO', 1)"
            " on conflict (loccod) do update set locdes = excluded.locdes, locrotacod = excluded.locrotacod;"
            "insert into cli (cliparcod, cliloccod) values (50, 1), (51, 2), (52, null);"
            "insert into tc (tccod, tcdes, tctdoc) values (3, 'DINHEIRO', 'DH');"
            "insert into pp (ppcod, ppdes) values (1, 'A VISTA');"
            "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod, opnfnat, opnfsit) values"
            " (1, 'VENDA', 'G', 'VE', 'S', 'A');"
            "insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (100, 'ARROZ', 1, 1, '1'),"
            " (101, 'FEIJAO', 1, 1, '1'), (102, 'SAL', 1, 1, '1');"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvessegcod, uveestempparcod,"
            " uveestprocod, uvepesobruto, uvecom) values (1000, 100, 'P', 'FARDO', 'UN', 1, 1, 1, 100, 2, 'S'),"
            " (2000, 100, 'A', 'FARDO 2', 'UN', 1, 1, 2, 100, 2, 'S'),"
            " (1010, 101, 'P', 'UNIDADE', 'UN', 1, 1, 1, 101, 1.5, 'S'),"
            " (1020, 102, 'P', 'UNIDADE', 'UN', 1, 1, null, 102, 0.5, 'S');"
            "insert into pv (pvcod, pvempparcod, pvsta, pvca, pvcliparcod, pvparcod, pvppcod, pvtccod, pvopnfcod,"
            " pvdlanc, pvvt, pvvtate, pvvtatecar) values"
            " (20, 1, 'AA', 'TA', 50, 30, 1, 3, 1, now(), 100, 90, 0), (21, 1, 'AA', 'TA', 51, 30, 1, 3, 1, now(), 40,"
            " 40, 0), (22, 1, 'AA', 'TA', 52, 30, 1, 3, 1, now(), 10, 10, 0), (23, 1, 'AP', 'TA', 51, 30, 1, 3, 1, now(),"
            " 5, 5, 0);"
            "insert into pvi (pvipvcod, pvipvempparcod, pviseq, pviprocod, pviuvessegcod, pviqtde, pviqtdeate) values"
            " (20, 1, 1, 100, 1, 1, 1), (20, 1, 2, 101, 1, 2, 2), (20, 1, 3, 102, 1, 3, 3), (21, 1, 1, 101, 1, 4, 4),"
            " (22, 1, 1, 100, 1, 1, 1), (23, 1, 1, 100, 1, 1, 1)");
    }
    // The form goes before the base fixture is torn down, so its queries never outlive what that
    // fixture set up. The QPointer is null when a test made no form or the form is already gone,
    // and deleting null does nothing.
    void TearDown() override
    {
        delete f.data();
        CadastroTest::TearDown();
    }
    // Looks the button up by component name in the current form, so f must be set before the call.
    void clicar(const char* botao) { Achar<QAbstractButton>(f, botao)->click(); }
    QPointer<TFormConsultaPVCar> f;
    ScriptedAnswers respostas;
};

TEST_F(FormConsultaPVCarTest, RoutesLocalitiesAndOrdersWithTheirTotalsAndTheListing)
{
    f = new TFormConsultaPVCar;
    MostrarAtiva(f);
    clicar("ToolButton3");
    // Fatal on purpose: the fields read next mean nothing without a current route row.
    ASSERT_EQ(f->QueryRota.RecordCount(), 1) << "approved orders of every date; 22 has no locality";
    EXPECT_EQ(f->QueryRota[u"valor"].AsFloat(), 130);
    // Quantity times gross weight per item: 1 x 2 kg of 100, 2 x 1.5 of 101 and 3 x 0.5 of 102 in
    // order 20, then 4 x 1.5 of 101 in order 21, 12.5 kg in all. Joining packagings without regard
    // to the company would add another 2 kg for product 100.
    EXPECT_EQ(f->QueryRota[u"peso"].AsFloat(), 2 + 3 + 1.5 + 6) << "one packaging of 100 weighed once";
    // Orders, value, clients and items of the route. The 4 items are order lines, three of order
    // 20 and one of order 21, not the quantities ordered.
    EXPECT_EQ(Achar(f, "EditRotaPedidos")->text() + u'|' + Achar(f, "EditRotaValor")->text() + u'|'
                  + Achar(f, "EditRotaClientes")->text() + u'|' + Achar(f, "EditRotaItens")->text(),
              QStringLiteral("2|130,00|2|4"));
    ASSERT_EQ(f->QueryLoc.RecordCount(), 2);
    EXPECT_EQ(f->QueryLoc[u"loccod"].AsInteger(), 1);
    EXPECT_EQ(Achar(f, "EditLocPedidos")->text() + u'|' + Achar(f, "EditLocValor")->text() + u'|'
                  + Achar(f, "EditLocPeso")->text() + u'|' + Achar(f, "EditLocItens")->text(),
              QStringLiteral("1|90,00|6,50|3"));
    ASSERT_EQ(f->QueryPV.RecordCount(), 1);
    EXPECT_EQ(f->QueryPV[u"pvcod"].AsInteger(), 20);
    // Order 20 joins to three item rows; summing its value over them would give 270.
    EXPECT_EQ(f->QueryPV[u"valor"].AsFloat(), 90) << "the order's value once";
    EXPECT_EQ(f->QueryPV[u"qtde_itens"].AsInteger(), 3);
    EXPECT_EQ(f->QueryPV[u"peso"].AsFloat(), 6.5);
    EXPECT_EQ(f->QueryPV[u"vendedor"].AsString(), QStringLiteral("CARLOS REPRESENTANTE"));
    // Moving to the second locality is enough to change the orders listed: QueryPV follows the
    // current row of QueryLoc with no new search.
    f->QueryLoc.Next();
    EXPECT_EQ(f->QueryPV[u"pvcod"].AsInteger(), 21);
    // Taken while locality 2 is current, so the expected texts are those of order 21: one client
    // and one item, although that item's quantity is 4.
    FotografarTela(f, {.Textos = {{"DBGrid1[0,0]", "21"}, {"DBGrid2[0,0]", "1"}, {"EditLocClientes", "1"}, {"EditLocItens", "1"}, {"Label_EditRotaCod", "Rota"}}});

    // The route listing, read back.
    QString pdf;
    // The viewer is replaced by a function that only keeps the path of the PDF. It holds a
    // reference to the local variable, so it is taken out again right after the click, before any
    // fatal check could leave the test early.
    DMImpressao().Visualizador = [&pdf](const QString& arquivo) { pdf = arquivo; };
    clicar("ToolButton4");
    DMImpressao().Visualizador = nullptr;
    ASSERT_FALSE(pdf.isEmpty());
    QProcess texto;
    // The final "-" sends the text to standard output, and "-layout" keeps the columns in place.
    // The test needs pdftotext on the machine: if it cannot start, the wait below returns false.
    texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(texto.waitForFinished(30000));
    const QString impresso = QString::fromUtf8(texto.readAllStandardOutput());
    for (const char* esperado : {"ROTA: ROTA NORTE-1", "LOCALIDADE: CENTRO-1", "LOCALIDADE: BAIRRO ALTO-2",
                                 "Razão Social", "MERCADO BOA VISTA", "90,00", "Subtotal Localidade:", "Total Rota:",
                                 "130,00", "12,50"})
        EXPECT_TRUE(impresso.contains(QString::fromUtf8(esperado))) << esperado << "\n" << impresso.toStdString();
    EXPECT_FALSE(impresso.contains(QStringLiteral("SEM LOCALIDADE")));
    QFile::remove(pdf);

    // The product narrows the orders, not the totals.
    Achar(f, "EditProCod")->setText(QStringLiteral("102"));
    clicar("ToolButton3");
    EXPECT_EQ(f->QueryRota[u"valor"].AsFloat(), 130);
    EXPECT_EQ(f->QueryPV.RecordCount(), 1);
    f->QueryLoc.Next();
    EXPECT_EQ(f->QueryPV.RecordCount(), 0) << "21 has no item of 102";

    // Typed codes are bound; a stray comma is said and nothing runs.
    struct Caso {
        const char* edit;
        const char* texto;
        const char* resultado; // routes' value, or the message
    };
    // The first case also removes the product filter left from above. Client 51 alone leaves order
    // 21, worth 40. The quote in the last one is plain text that matches no client, so the result
    // is empty; pasted into the SQL it would break the statement.
    const Caso casos[] = {
        {"EditProCod", "", "130"},
        {"Editcli", "51", "40"},
        {"Editcli", "50,51", "130"},
        {"Editcli", "50,", "Vírgula sem código em \"Cliente\": 50,. Separe os códigos com uma vírgula entre cada dois."},
        {"EditApelido", "'%", ""},
    };
    for (const Caso& c : casos) {
        Achar(f, c.edit)->setText(QString::fromUtf8(c.texto));
        respostas.AceitarAvisos();
        // A recorded message takes precedence over the route value below, so one left from the
        // previous case would be read as this one's result.
        respostas.Limpar();
        clicar("ToolButton3");
        const QString obtido = !respostas.TextosMensagens().isEmpty() ? respostas.TextosMensagens().constLast()
                               : f->QueryRota.IsEmpty() ? QString()
                                                        : QString::number(f->QueryRota[u"valor"].AsFloat());
        EXPECT_EQ(obtido, QString::fromUtf8(c.resultado)) << c.edit << " " << c.texto;
        // Each field is emptied again so that the next case filters by its own text alone.
        Achar(f, c.edit)->clear();
    }
}

// The product typed and left: its one sale packaging of the company is taken at once; of several, the list of
// that product's packagings opens and the row chosen fills the packaging.
TEST_F(FormConsultaPVCarTest, AProductWithOneSalePackagingIsFilledAtOnceAndSeveralAreListed)
{
    // Company 1 now has two sale packagings of product 100, sub-segments 1 and 2, and still one of
    // 101. Packaging 2000 belongs to company 2 and must not be offered.
    sql("insert into sseg (ssegcod, ssegdes) values (1, 'FARDO 30X1'), (2, 'CAIXA 12X1') on conflict do nothing;"
        "insert into unidade (uncod, undes) values ('CX', 'CAIXA') on conflict do nothing;"
        "insert into est (estempparcod, estprocod, estqtde) values (1, 100, 10), (1, 101, 10);"
        "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvessegcod, uveestempparcod,"
        " uveestprocod, uvepesobruto, uvecom) values (1001, 100, 'A', 'CAIXA', 'CX', 12, 2, 1, 100, 24, 'S')");
    f = new TFormConsultaPVCar;
    MostrarAtiva(f);
    QLineEdit *codigo = Achar(f, "EditProCod"), *embalagem = Achar(f, "Edit2"), *descricao = Achar(f, "EditProDes");
    // Stands for typing a code and leaving the field. QLineEdit's setText resets the modified
    // flag, so it is set afterwards; the packaging and description are cleared so that values from
    // the previous product cannot satisfy the checks.
    const auto digitar = [&](const char* texto) {
        codigo->setText(QString::fromLatin1(texto));
        codigo->setModified(true);
        embalagem->clear();
        descricao->clear();
        f->ConferirProduto();
    };
    digitar("101");
    EXPECT_EQ(embalagem->text(), QStringLiteral("1"));
    // The description ends with the sub-segment's name, not with the packaging's own, which for
    // 101 is "UNIDADE".
    EXPECT_TRUE(descricao->text().endsWith(QStringLiteral("FARDO 30X1"))) << descricao->text().toStdString();
    EXPECT_TRUE(respostas.Dialogos().isEmpty()) << "no list for one packaging";

    QStringList oferecidas;
    // Queued before the code is typed, because the list opens and is answered inside that call. It
    // notes every row offered, then chooses sub-segment 2 by double click.
    respostas.ResponderDialogo([&oferecidas](QWidget& w) {
        auto& l = static_cast<TFormL&>(w);
        for (l.QueryLoc.First(); !l.QueryLoc.Eof(); l.QueryLoc.Next())
            oferecidas << l.QueryLoc.Fields(0).AsString() + u'/' + l.QueryLoc.Fields(1).AsString();
        EXPECT_TRUE(l.QueryLoc.Locate(l.QueryLoc.Fields(1).FieldName(), 2));
        l.DBGridBDblClick();
        return l.ModalResult();
    });
    digitar("100");
    // The order of the rows in the list is not part of the check.
    oferecidas.sort();
    EXPECT_EQ(oferecidas, (QStringList{QStringLiteral("100/1"), QStringLiteral("100/2")}));
    EXPECT_EQ(codigo->text(), QStringLiteral("100"));
    EXPECT_EQ(embalagem->text(), QStringLiteral("2"));
    EXPECT_TRUE(descricao->text().endsWith(QStringLiteral("CAIXA 12X1"))) << descricao->text().toStdString();
    // The order filter takes the packaging chosen: no order has 100 in boxes.
    clicar("ToolButton3");
    // With no route found the orders' query may not be open, so a closed query counts as zero
    // orders. Every order line of product 100 is in sub-segment 1.
    EXPECT_EQ(f->QueryPV.Active() ? f->QueryPV.RecordCount() : 0, 0);
}

} // namespace
