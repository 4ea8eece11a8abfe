// The management balance: the day's edge cases as one table (a desk closed with nothing since keeping its closing's
// balance, a desk never closed counting up to yesterday, settled titles left out, the overdue buckets and their
// colours, a product of two suppliers, the cash total's colour), each page's chart against its grid, and the
// pictures of two pages.
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/DBGrid.h"
#include "reports/GraficoDados.h"
#include "reports/managerial/UnBalanco_Gerencial.h"
#include "reports/managerial/UnDMBG.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/Digitacao.h"

#include <QChartView>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

#include <cmath>
#include <functional>

namespace tavoren::test {
namespace {

// Drives the management balance form offscreen with rows written straight to the database, then
// compares the shared queries of DMBG(), the label texts, the row colours and the chart points
// with figures worked out by hand. SetUp writes the reference rows that stay for the whole test,
// while the static helpers build insert statements dated relative to current_date, so the expected
// figures do not depend on the day of the run. Rows have to be in the tables before Pagina opens a
// page, because opening it is what reads them.
class BalancoGerencialTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        // Parents go in before the rows that name them, from depp down to pro. Account 951 has
        // type 'R' and 952 type 'D'; the movements are written with positive amounts, so this type
        // is what makes one count as income or expense. Products 1 and 2 belong to different
        // departments, which gives the stock split two rows.
        sql("insert into par (parcod, pardes) values (501, 'CLIENTE UM'), (502, 'CLIENTE DOIS'), (601, 'FORNECEDOR A'),"
            " (602, 'FORNECEDOR B'), (701, 'VENDEDOR UM'), (702, 'VENDEDOR DOIS');"
            "insert into tforn (tforcod, tfordes) values ('M', 'MERCADORIA');"
            "insert into forn (forparcod, fortforcod) values (601, 'M'), (602, 'M');"
            "insert into conta (conta_id, conta_descricao, conta_tipo) values (951, 'VENDAS', 'R'), (952, 'ALUGUEL', 'D');"
            "insert into cx (cxcod, cxdes) values (91, 'CAIXA LOJA'), (92, 'BANCO');"
            "insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA'), (2, 'LIMPEZA');"
            "insert into secp (secpcod, secpdes, secpdeppcod) values (1, 'GRAOS', 1), (2, 'SABOES', 2);"
            "insert into cat (catcod, catdes, catsecpcod) values (1, 'ARROZ', 1), (2, 'EM BARRA', 2);"
            "insert into scat (scatcod, scatdes, scatcatcod) values (1, 'BRANCO', 1), (2, 'NEUTRO', 2);"
            "insert into seg (segcod, segdes, segscatcod) values (1, 'TIPO 1', 1), (2, 'COMUM', 2);"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm, prosegcod) values"
            " (1, 'ARROZ', 1, 1, '10063021', 1), (2, 'SABAO', 1, 2, '34011190', 2);");
    }
    // Empties what a case writes.
    void Limpar()
    {
        // Item rows go before their headers, nfi before nf and pvi before pv. The reference rows
        // of SetUp are left alone because the next case needs them.
        sql("delete from cxf; delete from cxmv; delete from doc; delete from fpe; delete from est;"
            "delete from nfi; delete from nf; delete from pvi; delete from pv;");
    }
    // Opens the page, or runs its handler again when it is the one shown.
    static void Pagina(TFormBalanco_Gerencial& f, int pagina)
    {
        // QTabWidget emits currentChanged only when the index really changes. Two cases in a row
        // on the same page would otherwise look at the rows of the first one, so the handler is
        // called directly then.
        if (f.PageControl1->currentIndex() == pagina)
            f.PageControl1Change();
        else
            f.PageControl1->setCurrentIndex(pagina);
    }
    // A movement of a desk `dias` days ago on an income (951) or expense (952) account.
    static QByteArray Movimento(int codigo, int caixa, int dias, double valor, int conta = 951)
    {
        // The arg() calls fill the lowest numbered marker left, so their order has to follow the
        // numbers. %5 stands twice and one call fills both, which gives the movement the same date
        // in cxmv_d_conc and cxmvdlanc.
        return QStringLiteral("insert into cxmv (cxmvempparcod, cxmvcod, cxmvcxcod, cxmvsta, cxmvv, cxmv_conta_id,"
                              " cxmv_d_conc, cxmvdlanc) values (1, %1, %2, 'B', %3, %4, current_date - %5,"
                              " current_date - %5);")
            .arg(codigo).arg(caixa).arg(valor).arg(conta).arg(dias).toUtf8();
    }
    static QByteArray Fechamento(int caixa, int dias, double saldo)
    {
        // Writes the closing balance of a desk as it stood `dias` days ago. The cases rely on it
        // as a starting point: movements up to that day are taken as already inside `saldo`, later
        // ones are added to it.
        return QStringLiteral("insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech, cxfsaldo) values (1, %1,"
                              " current_date - %2, %3);")
            .arg(caixa).arg(dias).arg(saldo).toUtf8();
    }
    // A title of the kind and status due `dias` days ago (negative: ahead).
    static QByteArray Titulo(int codigo, const char* tipo, const char* sta, int dias, double valor, int parte = 501)
    {
        // The blank before %4 matters for titles due ahead: -3 gives "current_date - -3", while
        // two hyphens together would start an SQL comment. %1 fills both doccod and docnum, so
        // title 2 gets the number 'D2'. The document type is fixed at 13, the row whose tctdoc the
        // chart test sets.
        return QStringLiteral("insert into doc (docempparcod, doccod, doctipo, docsta, docdvenc, docv, doctccod,"
                              " docdevparcod, docdlan, docnum) values (1, %1, '%2', '%3', current_date - %4, %5, 13, %6,"
                              " now(), 'D%1');")
            .arg(codigo).arg(QLatin1String(tipo), QLatin1String(sta)).arg(dias).arg(valor).arg(parte).toUtf8();
    }
    // The value the dataset of the grid holds at a row for the grid's column of that field.
    static QVariant Celula(TDBGrid* g, int linha, const char* campo)
    {
        // Goes through the grid's column to its field, so the test depends on the grid really
        // having a column for `campo`. It gives the raw value and not the formatted text, which
        // lets numbers be compared as numbers.
        return g->DataSet()->RecordValue(linha, g->ColumnByFieldName(QString::fromLatin1(campo))->Field()->Index());
    }
    static QString Total(TFormBalanco_Gerencial& f, const char* painel) { return Achar<QLabel>(&f, painel)->text(); }
};

// One form serves the whole table, so a case also shows that a page drops what the previous case
// left in it. The expected results are lambdas that run after the page has been read.
TEST_F(BalancoGerencialTest, TheDaysEdgeCases)
{
    TFormBalanco_Gerencial f;
    f.show();
    EXPECT_EQ(f.PageControl1->currentIndex(), 7) << "the stored page is the last one";
    EXPECT_EQ(f.Panel12->text(), "  Data: " + ObterDataHoraServidor().date().toString(QStringLiteral("dd/MM/yyyy")));
    const QString ontem = ObterDataHoraServidor().date().addDays(-1).toString(QStringLiteral("dd/MM/yyyy"));
    // The lambdas below hold this reference and the form by reference, so both have to be declared
    // before the table and outlive the loop.
    TDMBG& dm = DMBG();
    // The colours expected of overdue titles: red up to 30 days late, green from 31 to 60, orange
    // beyond. The green is written out because Qt::green is the brighter (0, 255, 0).
    const QColor vermelho(0xFF, 0, 0), verde(0, 0x80, 0), laranja(0xFF, 0x80, 0);
    // WindowText is the palette role a QLabel draws its text with, so this reads the colour of the
    // total as the label holds it.
    const auto cor = [](const QLabel* l) { return l->palette().color(QPalette::WindowText); };
    // `dados` may be empty for a case that needs no rows, and `pagina` is the tab index. `ver`
    // returns void, which the ASSERT macros need in the function that uses them.
    const struct {
        const char* caso;
        QByteArray dados;
        int pagina;
        std::function<void()> ver;
    } casos[] = {
        {"a desk closed yesterday with no movement since keeps its closing's balance in the total",
         Movimento(1, 91, 3, 100) + Fechamento(91, 1, 250), 1,
         [&] {
             // Desk 92 exists too, but with neither movement nor closing it gets no row. The
             // movement of 100 lies before the closing, so the balance stays 250 and does not
             // become 350.
             ASSERT_EQ(dm.QueryCaixa.RecordCount(), 1);
             EXPECT_DOUBLE_EQ(dm.QueryCaixa[u"saldo"].AsFloat(), 250);
             EXPECT_EQ(Total(f, "Panel1"), "Total: 250,00");
             EXPECT_EQ(cor(f.Panel1), QColor(Qt::black));
             // The date in the title is that of the closing, here yesterday, and not the current
             // day.
             EXPECT_EQ(f.GroupBox15->title(), "Extrato do Caixa CAIXA LOJA Saldo em " + ontem + ": 250,00");
             EXPECT_TRUE(dm.QueryExtrato.IsEmpty());
         }},
        {"a desk closed two days ago counts yesterday's and today's movements, an expense taken away and red",
         Movimento(1, 92, 3, 999) + Movimento(2, 92, 1, 40) + Movimento(3, 92, 0, 15, 952) + Fechamento(92, 2, 100), 1,
         [&] {
             // The 999 of three days ago is older than the closing and drops out: 100 + 40 - 15 =
             // 125.
             ASSERT_EQ(dm.QueryCaixa.RecordCount(), 1);
             EXPECT_DOUBLE_EQ(dm.QueryCaixa[u"saldo"].AsFloat(), 125);
             ASSERT_EQ(dm.QueryExtrato.RecordCount(), 2);
             // A default-constructed QColor is invalid and stands here for a row without a colour
             // of its own. Row 0 is the income of 40, row 1 the expense.
             EXPECT_EQ(f.CorExtrato(0), QColor());
             EXPECT_EQ(f.CorExtrato(1), QColor(Qt::red));
             // The table holds 15 as a positive amount; the query turns the sign because account
             // 952 is of type 'D'.
             EXPECT_DOUBLE_EQ(dm.QueryExtrato.RecordValue(1, dm.QueryExtrato[u"cxmvv"].Index()).toDouble(), -15);
         }},
        {"a desk never closed counts its movements up to yesterday only",
         Movimento(1, 91, 1, 70) + Movimento(2, 91, 0, 30), 1,
         [&] {
             // Without a closing, today's 30 stays out and the balance is 70. This differs from
             // the closed desk above, whose movement of today counts. The statement follows the
             // same limit and shows one row.
             ASSERT_EQ(dm.QueryCaixa.RecordCount(), 1);
             EXPECT_DOUBLE_EQ(dm.QueryCaixa[u"saldo"].AsFloat(), 70);
             EXPECT_EQ(Total(f, "Panel1"), "Total: 70,00");
             EXPECT_EQ(dm.QueryExtrato.RecordCount(), 1);
         }},
        {"a negative cash total shows in red, its row too", Movimento(1, 91, 1, 50, 952), 1,
         [&] {
             // A lone expense of 50 on a desk never closed starts from zero and gives -50, so the
             // total and the desk's row are both negative.
             EXPECT_EQ(Total(f, "Panel1"), "Total: -50,00");
             EXPECT_EQ(cor(f.Panel1), QColor(Qt::red));
             EXPECT_EQ(f.CorCaixa(0), QColor(Qt::red));
         }},
        {"a zero cash total shows in black", Movimento(1, 91, 1, 20) + Movimento(2, 91, 1, 20, 952), 1,
         [&] {
             // 20 - 20 gives exactly zero. It is the boundary of the red rule: zero does not count
             // as negative, neither for the label nor for the row.
             EXPECT_EQ(Total(f, "Panel1"), "Total: 0,00");
             EXPECT_EQ(cor(f.Panel1), QColor(Qt::black));
             EXPECT_EQ(f.CorCaixa(0), QColor());
         }},
        {"a receivable due today and settled is in no figure of the day",
         Titulo(1, "CRC", "BA", 0, 80) + Titulo(2, "CRC", "AB", 0, 45.5), 2,
         [&] {
             // Both titles are due today and differ in status: 'BA' is left out and 'AB' counted,
             // so the 80 is missing from the total, from the detail and from the base of the
             // percentage. The one type left holds 45.50 of 45.50, which is 100 %.
             EXPECT_EQ(Total(f, "Panel2"), "Total: 45,50");
             ASSERT_EQ(dm.QueryCR_Det.RecordCount(), 1);
             EXPECT_EQ(dm.QueryCR_Det[u"doccod"].AsInteger(), 2);
             EXPECT_DOUBLE_EQ(dm.QueryCR[u"part"].AsFloat(), 100);
         }},
        {"the same on the other receivables' page: nothing of another kind",
         Titulo(1, "CRC", "AB", 0, 80) + Titulo(2, "CRO", "AB", 0, 12), 3,
         [&] {
             // The CRC title of 80 is open and due today as well, so nothing but its kind keeps it
             // off this page.
             EXPECT_EQ(Total(f, "Panel3"), "Total: 12,00");
             EXPECT_EQ(dm.QueryCR_Det.RecordCount(), 1);
         }},
        {"one due yesterday is only overdue: in \"30 Dias\", in red",
         Titulo(1, "CRC", "BA", 1, 80) + Titulo(2, "CRC", "AB", 1, 60), 4,
         [&] {
             // The settled title of 80 has the same due date and stays out, which leaves 60 and a
             // single detail row with a delay of one day.
             EXPECT_EQ(Total(f, "Panel9"), "Total: 60,00");
             ASSERT_EQ(dm.QueryInad_Det.RecordCount(), 1);
             EXPECT_EQ(dm.QueryInad_Det[u"atraso"].AsInteger(), 1);
             EXPECT_EQ(f.CorInadimplencia(0), vermelho);
             // The pie keeps its three slices in a fixed order even when two of them are zero, so
             // the expected list names the empty ones too.
             const QList<QPair<QString, double>> fatias{{"30 Dias", 60}, {"60 Dias", 0}, {"Mais de 60 Dias", 0}};
             EXPECT_EQ(PontosGrafico(*f.DBChart5), fatias);
         }},
        {"31 days late green in \"60 Dias\", 61 orange in \"Mais de 60 Dias\", the latest first",
         Titulo(1, "CRO", "AB", 31, 10) + Titulo(2, "CRC", "AB", 61, 20) + Titulo(3, "CRC", "AB", 30, 5), 4,
         [&] {
             // The titles are inserted as 31, 61 and 30 days late and read back as 61, 31 and 30,
             // so the order comes from the query. The delays sit on the boundaries: 30 is still in
             // the first bucket, 31 opens the second and 61 the third. Both kinds, CRO and CRC,
             // are counted.
             ASSERT_EQ(dm.QueryInad_Det.RecordCount(), 3);
             EXPECT_EQ(f.CorInadimplencia(0), laranja);
             EXPECT_EQ(f.CorInadimplencia(1), verde);
             EXPECT_EQ(f.CorInadimplencia(2), vermelho);
             const QList<QPair<QString, double>> fatias{{"30 Dias", 5}, {"60 Dias", 10}, {"Mais de 60 Dias", 20}};
             EXPECT_EQ(PontosGrafico(*f.DBChart5), fatias);
         }},
        {"a product of two suppliers adds its cost to both: the shares pass 100",
         "insert into est (estempparcod, estprocod, estqtde, estcre) values (1, 1, 10, 2.5), (1, 2, 3, 5);"
         "insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpetipo) values (1, 1, 601, 'P'), (1, 1, 602, 'S'),"
         " (1, 2, 601, 'P');",
         5,
         [&] {
             // Stock at cost is 10 x 2.5 = 25 for product 1 and 3 x 5 = 15 for product 2, together
             // 40. By supplier, 601 has both products (40) and 602 only the first (25), which
             // makes 65.
             EXPECT_EQ(Total(f, "Panel7"), "Total: 40,00");
             EXPECT_EQ(Total(f, "Panel8"), "Total: 65,00");
             double partes = 0;
             dm.QueryEst_Forn.VisitarRegistros([&](bool) { partes += dm.QueryEst_Forn[u"part"].AsFloat(); });
             // The shares are measured against the stock of 40 and not against the suppliers' sum
             // of 65: 40 / 40 is 100 % and 25 / 40 is 62.5 %.
             EXPECT_DOUBLE_EQ(partes, 162.5);
             ASSERT_EQ(dm.QueryEst_Dep.RecordCount(), 2);
             EXPECT_EQ(dm.QueryEst_Dep[u"deppdes"].AsString(), "MERCEARIA");
             // By department the product counts once, so MERCEARIA has 25 of 40.
             EXPECT_DOUBLE_EQ(dm.QueryEst_Dep[u"part"].AsFloat(), 62.5);
         }},
        {"payables due today of a supplier, with its type",
         Titulo(1, "CPF", "AB", 0, 120, 601) + Titulo(2, "CPF", "EX", 0, 7, 601), 6,
         [&] {
             // The title of 7 has status 'EX' and is left out. The type 'M' checked below comes
             // from the forn row that SetUp gives supplier 601.
             EXPECT_EQ(Total(f, "Panel4"), "Total: 120,00");
             ASSERT_EQ(dm.QueryCP_Det.RecordCount(), 1);
             EXPECT_EQ(dm.QueryCP_Det[u"fortforcod"].AsString(), "M");
         }},
        {"the day's sales: attended, cut, invoiced at cost, a deleted invoice and another representative's return",
         "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod, opnfnat) values (901, 'DEVOLUCAO', 'GC', 'DC', 'E');"
         "insert into pv (pvcod, pvempparcod, pvparcod, pvcliparcod, pvopnfcod, pvsta, pvdlanc) values"
         " (1, 1, 701, 501, 10, 'AA', now()), (2, 1, 701, 501, 10, 'EX', now());"
         "insert into pvi (pvipvcod, pvipvempparcod, pviseq, pviprocod, pviqtde, pviqtdeate, pvivvate) values"
         " (1, 1, 1, 1, 10, 8, 2.555), (2, 1, 1, 1, 5, 5, 1);"
         "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdemi, nfrcaparcod) values"
         " (1, 1, 501, 1, '1', 10, 'FT', current_date, 701), (2, 1, 501, 2, '1', 10, 'EX', current_date, 701),"
         " (3, 1, 502, 3, '1', 901, 'FT', current_date, 702);"
         "insert into nfi (nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiseq, nfiprocod, nfiqtde, nfivt, nficre,"
         " nfipuvemult) values (1, 501, 1, '1', 1, 1, 8, 20.44, 1.555, 1), (1, 501, 2, '1', 1, 1, 1, 9, 1, 1),"
         " (1, 502, 3, '1', 1, 1, 1, 3.5, 1, 1);",
         0,
         [&] {
             // One row for each representative. VENDEDOR DOIS has no order at all and appears only
             // through the return invoice.
             ASSERT_EQ(dm.QueryVen.RecordCount(), 2);
             // Ordered by what was attended: the return's representative (0) first.
             EXPECT_EQ(dm.QueryVen[u"rca"].AsString(), "VENDEDOR DOIS");
             // Operation 901 is of type 'DC' with nature 'E', so the 3.50 of its invoice goes to
             // the returned column.
             EXPECT_DOUBLE_EQ(dm.QueryVen[u"devolvido"].AsFloat(), 3.5);
             // The checks below read the current record, so the query has to move to VENDEDOR UM
             // first.
             dm.QueryVen.Next();
             EXPECT_EQ(dm.QueryVen[u"rca"].AsString(), "VENDEDOR UM");
             EXPECT_DOUBLE_EQ(dm.QueryVen[u"atendido"].AsFloat(), 20.44); // 8 x 2.555, in cents
             // Ordered 10 and attended 8 leave 2 units cut, 2 x 2.555 = 5.11. Order 2 has status
             // 'EX' and adds nothing to the attended value, which would otherwise be 25.44.
             EXPECT_DOUBLE_EQ(dm.QueryVen[u"corte"].AsFloat(), 5.11);
             EXPECT_DOUBLE_EQ(dm.QueryVen[u"faturado"].AsFloat(), 20.44);
             // The cost of the invoiced units: 8 x 1.555 = 12.44.
             EXPECT_DOUBLE_EQ(dm.QueryVen[u"custo"].AsFloat(), 12.44);
             // Invoice 2 has status 'EX'; its 9.00 shows as cancelled and is not part of the 20.44
             // invoiced.
             EXPECT_DOUBLE_EQ(dm.QueryVen[u"cancelado"].AsFloat(), 9);
             EXPECT_EQ(Total(f, "Panel13"), "Total: 20,44");
         }},
        {"a page without rows: its grid empty, \"Total: 0,00\"", QByteArray(), 7,
         [&] {
             EXPECT_TRUE(dm.QueryCP.IsEmpty());
             EXPECT_EQ(Total(f, "Panel6"), "Total: 0,00");
         }},
    };
    // Clearing, inserting, opening the page and checking have to keep this order, since the page
    // reads the tables at the moment it opens. An ASSERT that fails inside `ver` leaves that
    // lambda only, and the next cases still run.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Limpar();
        if (!c.dados.isEmpty())
            sql(c.dados.constData());
        Pagina(f, c.pagina);
        c.ver();
    }
}

// Here nothing is worked out by hand: the grid's own rows are the expected values, and the chart
// must repeat their labels, values and order.
TEST_F(BalancoGerencialTest, EachChartShowsItsGrid)
{
    // One set of rows feeds the pages together. Title 4 is 45 days late and so belongs to the
    // overdue page, while the other titles are due today.
    sql(Movimento(1, 91, 1, 70) + Movimento(2, 92, 1, 30) + Titulo(1, "CRC", "AB", 0, 80) +
        Titulo(2, "CRC", "AB", 0, 20.25) + Titulo(3, "CRO", "AB", 0, 12) + Titulo(4, "CRC", "AB", 45, 60) +
        Titulo(5, "CPF", "AB", 0, 120, 601) + Titulo(6, "CPO", "AB", 0, 33, 602) +
        "insert into est (estempparcod, estprocod, estqtde, estcre) values (1, 1, 10, 2.5), (1, 2, 3, 5);"
        "insert into pv (pvcod, pvempparcod, pvparcod, pvcliparcod, pvopnfcod, pvsta, pvdlanc) values"
        " (1, 1, 701, 501, 10, 'AA', now()), (2, 1, 702, 501, 10, 'MP', now());"
        "insert into pvi (pvipvcod, pvipvempparcod, pviseq, pviprocod, pviqtde, pviqtdeate, pvivvate) values"
        " (1, 1, 1, 1, 10, 8, 2.5), (2, 1, 1, 1, 5, 5, 1);");
    // Titulo gives document type 13, and tctdoc is the label the title charts are compared by. An
    // update adds no row, so type 13 has to exist already.
    sql("update tc set tctdoc = 'BOL' where tccod = 13");
    TFormBalanco_Gerencial f;
    f.show();
    // The chart pointers are taken from the form, so it has to be built before this table. Page 4
    // is missing because its pie shows fixed buckets and not the rows of a grid; it is checked
    // after the loop.
    const struct {
        int pagina;
        QChartView* grafico;
        const char* grade;
        const char* rotulo;
        const char* valor;
    } paginas[] = {
        {0, f.DBChart1, "DBGrid15", "rca", "atendido"}, {1, f.DBChart2, "DBGrid1", "cxdes", "saldo"},
        {2, f.DBChart3, "DBGrid2", "tctdoc", "valor"},  {3, f.DBChart4, "DBGrid3", "tctdoc", "valor"},
        {5, f.DBChart6, "DBGrid6", "deppdes", "part"},  {6, f.DBChart7, "DBGrid4", "tctdoc", "valor"},
        {7, f.DBChart8, "DBGrid5", "tctdoc", "valor"},
    };
    for (const auto& p : paginas) {
        SCOPED_TRACE(p.grade);
        Pagina(f, p.pagina);
        auto* g = Achar<TDBGrid>(&f, p.grade);
        QList<QPair<QString, double>> linhas;
        for (int r = 0; r < g->DataSet()->RecordCount(); ++r)
            linhas.append({Celula(g, r, p.rotulo).toString().trimmed(), Celula(g, r, p.valor).toDouble()});
        // An empty grid and an empty chart would compare equal and prove nothing, so there must be
        // rows first.
        EXPECT_FALSE(linhas.isEmpty());
        EXPECT_EQ(PontosGrafico(*p.grafico), linhas);
    }
    // The overdue pie: the detail grid's titles summed by their lateness.
    Pagina(f, 4);
    auto* g = Achar<TDBGrid>(&f, "DBGrid14");
    double faixas[3] = {};
    for (int r = 0; r < g->DataSet()->RecordCount(); ++r) {
        const int dias = Celula(g, r, "atraso").toInt();
        // A delay of 45 days goes to index 1. The limits are inclusive, so 30 falls into the first
        // bucket and 60 into the second.
        faixas[dias <= 30 ? 0 : dias <= 60 ? 1 : 2] += Celula(g, r, "docv").toDouble();
    }
    const QList<QPair<QString, double>> fatias{{"30 Dias", faixas[0]}, {"60 Dias", faixas[1]},
                                               {"Mais de 60 Dias", faixas[2]}};
    EXPECT_EQ(PontosGrafico(*f.DBChart5), fatias);
    // Title 4 is the one overdue title, 60 at 45 days. Without this line three zero buckets would
    // match a pie of zeros.
    EXPECT_DOUBLE_EQ(faixas[1], 60);
}

// docs/balanco-caixas.png and docs/balanco-receber.png: the cash desks with a statement, the receivables of the day.
TEST_F(BalancoGerencialTest, Screenshots)
{
    // Desk 91 was closed two days ago with 2400, so the older 1500 drops out: 2400 + 320.40 -
    // 85.90 = 2634.50. Desk 92 was never closed and has 5200 from yesterday, which makes the total
    // 7834.50. The receivables add up to 1234.50 + 310.75 = 1545.25.
    sql(Movimento(1, 91, 3, 1500) + Movimento(2, 91, 1, 320.4) + Movimento(3, 91, 0, 85.9, 952) +
        Fechamento(91, 2, 2400) + Movimento(4, 92, 1, 5200) + Titulo(1, "CRC", "AB", 0, 1234.5) +
        Titulo(2, "CRC", "AB", 0, 310.75, 502));
    TFormBalanco_Gerencial f;
    f.show();
    Pagina(f, 1);
    const QString anteontem = ObterDataHoraServidor().date().addDays(-2).toString(QStringLiteral("dd/MM/yyyy"));
    // The value is read once, before it is changed. It may contain "%1", which each picture
    // replaces by its own name; when it is empty, the variable is not touched.
    const QString picture = qEnvironmentVariable("TAVOREN_CAPTURA");
    if (!picture.isEmpty())
        qputenv("TAVOREN_CAPTURA", QString(picture).replace(QStringLiteral("%1"), QStringLiteral("caixas")).toUtf8());
    FotografarTela(&f, {.Abas = "PageControl1",
                        .Aba = 1,
                        .Textos = {{"Panel1", "Total: 7.834,50"},
                                   {"GroupBox15", "Extrato do Caixa CAIXA LOJA Saldo em " + anteontem + ": 2.400,00"},
                                   {"DBGrid1[0,2]", "2.634,50"},
                                   {"DBGrid8[1,5]", "-85,90"}}});
    Pagina(f, 2);
    if (!picture.isEmpty())
        qputenv("TAVOREN_CAPTURA", QString(picture).replace(QStringLiteral("%1"), QStringLiteral("receber")).toUtf8());
    FotografarTela(&f, {.Abas = "PageControl1",
                        .Aba = 2,
                        .Textos = {{"Panel2", "Total: 1.545,25"}, {"DBGrid9[0,1]", "CLIENTE UM"},
                                   {"DBGrid2[0,3]", "1.545,25"}}});
    // Environment variables belong to the whole process, so the original pattern is put back for
    // the tests that run after this one.
    if (!picture.isEmpty())
        qputenv("TAVOREN_CAPTURA", picture.toUtf8());
}

} // namespace
} // namespace tavoren::test
