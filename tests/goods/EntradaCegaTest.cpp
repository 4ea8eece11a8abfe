// The count of an entry invoice's blind check: the barcode finds only the invoice's products in a sale packaging
// of a stock row open for sale; counts replace each other per product and packaging and never pass the invoice
// quantity; an approved check is gone from the search and takes no count; the search compares the whole number
// within the company; the invoice saved again keeps its one check and its counts.
#include "goods/services/UnEntradaCega.h"
#include "goods/services/UnServicoLancarEntradaCega.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/Digitacao.h"

#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/widgets/DBGrid.h"
#include "goods/checks/UnFichaEntradaCega.h"
#include "goods/checks/UnFormEntrCega.h"
#include "reports/UnDMImpressao.h"

#include <QApplication>
#include <QFile>
#include <QProcess>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Each test starts with the checks of three invoices already opened and nothing counted in them.
class EntradaCegaTest : public CadastroTest {
protected:
    // The invoices and their items must be in the tables before the service runs, since it opens
    // each check from an invoice's code.
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("estoque"));
        // Invoice 12345 of company 1: 100 in units (10) and boxes (5), 101 (5), 102 in a packaging not for sale,
        // 103 whose stock row is not for sale, 104 in two packagings sharing one barcode. Invoice 41 has no items;
        // invoice 42 is company 2's.
        sql("insert into par (parcod, pardes) values (60, 'FORNECEDOR UM') on conflict do nothing;"
            "insert into opnf (opnfcod, opnfdes, opnfnat) values (5, 'COMPRA', 'E');"
            "insert into marcas (marcascod, marcasdes) values (1, 'MARCA') on conflict do nothing;"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA') on conflict do nothing;"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) select p, d, 1, 1, '10063021' from"
            " (values (100, 'ARROZ'), (101, 'FEIJAO'), (102, 'OLEO'), (103, 'SAL'), (104, 'ACUCAR'), (105, 'CAFE'))"
            " v (p, d);"
            "insert into uve (uvecod, uveprocod, uvedes, uvemult, uvecodbar, uvedispven) values"
            " (1000, 100, 'UNIDADE', 1, '100', 'S'), (1001, 100, 'CAIXA', 12, '1001', 'S'),"
            " (1010, 101, 'UNIDADE', 1, '101', 'S'), (1020, 102, 'UNIDADE', 1, '102', 'N'),"
            " (1030, 103, 'UNIDADE', 1, '103', 'S'), (1040, 104, 'PACOTE', 1, '104', 'S'),"
            " (1041, 104, 'FARDO', 10, '104', 'S'), (1050, 105, 'UNIDADE', 1, '105', 'S');"
            "insert into est (estempparcod, estprocod, estdispven) select 1, procod, case when procod = 103 then 'N'"
            " else 'S' end from pro where procod between 100 and 105;"
            "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfvl) values"
            " (40, 1, 60, 12345, '1', 'NA', 5, 100), (41, 1, 60, 77, '1', 'NA', 5, 0),"
            " (42, 2, 60, 12345, '1', 'NA', 5, 10);"
            "insert into nfi (nfinfcod, nfinfempparcod, nfiprocod, nfiuvecod, nfiqtde) values"
            " (40, 1, 100, 1000, 10), (40, 1, 100, 1001, 5), (40, 1, 101, 1010, 5), (40, 1, 102, 1020, 1),"
            " (40, 1, 103, 1030, 1), (40, 1, 104, 1040, 2), (40, 1, 104, 1041, 2), (42, 2, 100, 1000, 1)");
        // Checks have codes of their own, so the two that the tests work on are kept. Invoice 42's
        // is dropped: it is there only to be left out of company 1's search.
        checagem = TServicoLancarEntradaCega(40).Lancar();
        vazia = TServicoLancarEntradaCega(41).Lancar();
        TServicoLancarEntradaCega(42).Lancar();
    }
    // The items with a count, as product, packaging, counted and returned. "Is distinct from 0"
    // hides the items never counted but keeps those whose count is NULL, which a plain "<> 0"
    // would drop; a withdrawn count therefore shows as "100,1001,,".
    QString contagens(int c)
    {
        return linhas(QStringLiteral("select entrcegaiprocod, entrcegaiuvecod, entrcegaiqtdeconfer, entrcegaiqtdedevol "
                                     "from entrcegai where entrcegaientrcegacodigo = %1 and entrcegaiqtdeconfer is "
                                     "distinct from 0 order by 1, 2").arg(c));
    }
    // Runs company 1's search as SQL, without its window. The typed pattern is the first parameter
    // and the search's own values follow, in that order. The result holds invoice codes, not check
    // codes, in the order of the query, and is empty when nothing is found.
    QString listadas(const QString& padrao)
    {
        const TConsultaBusca busca = BuscaEntradaCega(1);
        TQuery q(busca.SQL());
        q.Open(QVariantList{padrao} + busca.Valores());
        QStringList r;
        for (q.First(); !q.Eof(); q.Next())
            r << q[u"Codigo"].AsString();
        return r.join(',');
    }
    // The check of invoice 40, which has items, and that of invoice 41, which has none.
    int checagem = 0, vazia = 0;
};

TEST_F(EntradaCegaTest, TheBarcodeFindsOnlyTheInvoicesSaleItems)
{
    // A product with packaging 0 is still a find: barcode 104 belongs to a PACOTE and a FARDO, so
    // the product is known and the packaging stays open. Barcode 1001 leads to the box of product
    // 100, not to its unit. An empty barcode finds nothing.
    const struct {
        const char* codigo;
        int produto, embalagem; // 0, 0: not on the invoice
    } casos[] = {{"101", 101, 1010},  {"1001", 100, 1001}, {"102", 0, 0} /* packaging not for sale */,
                 {"103", 0, 0} /* stock row not for sale */, {"105", 0, 0} /* not on the invoice */,
                 {"104", 104, 0} /* two packagings, one barcode: the clerk chooses */, {"", 0, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        const TProdutoEntradaCega p = LocalizarProdutoEntradaCega(dbkuo(), checagem, QString::fromLatin1(c.codigo), 1);
        EXPECT_EQ(p.Encontrado, c.produto != 0);
        EXPECT_EQ(p.Produto, c.produto);
        EXPECT_EQ(p.Embalagem, c.embalagem);
    }
    // Once the packaging is chosen, product and packaging together give a single item. Packaging
    // 1050 is for sale and in stock, and is refused only because the invoice lacks it.
    EXPECT_EQ(LerEmbalagemEntradaCega(dbkuo(), checagem, 104, 1041).DescricaoEmbalagem, "FARDO");
    EXPECT_FALSE(LerEmbalagemEntradaCega(dbkuo(), checagem, 105, 1050).Encontrado);
    EXPECT_FALSE(LocalizarProdutoEntradaCega(dbkuo(), vazia, QStringLiteral("101"), 1).Encontrado)
        << "an invoice without items offers nothing";
}

TEST_F(EntradaCegaTest, CountsReplaceEachOtherAndNeverPassTheInvoice)
{
    // The rows run in order on one check, so later ones build on earlier ones. What is compared
    // with the invoice is counted less returned: for the 5 of product 101, 10 - 10 leaves 0 and is
    // refused, 10 - 4 leaves 6 and is too many, 5 - 0 just fits. An empty message means the count
    // is taken.
    const struct {
        int produto, embalagem;
        double conferida, devolvida;
        const char* recusa;
    } casos[] = {
        {0, 1010, 5, 0, "Informe o produto."},
        {101, 0, 5, 0, "Informe a embalagem de venda."},
        {101, 1010, 10, 10, "A Qtde conferida menos a Qtde Devolvida deve ser maior que zero."},
        {101, 1010, 10, 4, "A quantidade informada é SUPERIOR à quantidade requisitada!"},
        {101, 1010, 5, 0, ""},
        {100, 1000, 3, 0, ""},
        {100, 1000, 7, 1, ""}, // counted twice: the second count stands
        {100, 1001, 2, 0, ""}, // the box beside the unit, not over it
        {105, 1050, 1, 0, "Produto não presente nessa Nota Fiscal."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.produto);
        EXPECT_EQ(Recusa([&] {
                      LancarItemEntradaCega(dbkuo(), checagem, c.produto, c.embalagem, c.conferida, c.devolvida, 2);
                  }),
                  QString::fromUtf8(c.recusa));
    }
    // Product 100 in units stands at 7 and 1, not at 10 and 1: the second count replaced the first
    // instead of adding to it. The refused rows left nothing behind.
    EXPECT_EQ(contagens(checagem), "100,1000,7,1;100,1001,2,0;101,1010,5,0");
    // Withdrawing clears both the counted and the returned quantity but keeps the item's row, and
    // the unit of the same product is not touched.
    LimparItemEntradaCega(dbkuo(), checagem, 100, 1001, 2);
    EXPECT_EQ(contagens(checagem), "100,1000,7,1;100,1001,,;101,1010,5,0") << "withdrawn: NULL";

    // Saving marks the check's header with the action and the user. It needs at least one counted
    // item, which the check of the empty invoice can never have.
    GravarEntradaCega(dbkuo(), checagem, 2);
    EXPECT_EQ(linhas(QStringLiteral("select entrcegaacao, entrcegaaltusuparcod from entrcega where entrcegacodigo = %1")
                         .arg(checagem)),
              QStringLiteral("ALTERAÇÃO - LANÇAMENTO DE ENTRADA CEGA,2"));
    EXPECT_EQ(Recusa([&] { GravarEntradaCega(dbkuo(), vazia, 2); }).toStdString(),
              "É necessário lançar pelo menos um item na conferência.");
}

TEST_F(EntradaCegaTest, TheSearchComparesTheWholeNumberAndAnApprovedCheckIsGone)
{
    // A part of the number finds nothing, while a lone percent sign lists all open checks of the
    // company. Invoice 41 comes first because its number 77 is below 12345; sorted as text, 12345
    // would lead.
    EXPECT_EQ(listadas(QStringLiteral("12345")), "40") << "the whole number; company 2's invoice 12345 not listed";
    EXPECT_EQ(listadas(QStringLiteral("1234")), "");
    EXPECT_EQ(listadas(QStringLiteral("%")), "41,40") << "by number";
    // The way from an invoice's code, which the search gives, to the code of its check, which the
    // other calls take.
    EXPECT_EQ(EntradaCegaDaNota(dbkuo(), 40), checagem);

    AprovarEntradaCega(dbkuo(), checagem, 2);
    // The status is read back with a trailing blank, "A ", and the comparison includes it.
    EXPECT_EQ(linhas(QStringLiteral("select entrcegasta, entrcegaacao from entrcega where entrcegacodigo = %1")
                         .arg(checagem)),
              QStringLiteral("A ,ALTERACAO - ENTRADA CEGA APROVADA NA ROTINA: ENTRADA CEGA [v18.11.06.01]"));
    EXPECT_EQ(listadas(QStringLiteral("%")), "41");
    // A count of 1 is within the 5 of the invoice, so only the approval can be the reason for this
    // refusal. A second approval is refused with the same message.
    EXPECT_EQ(Recusa([&] { LancarItemEntradaCega(dbkuo(), checagem, 101, 1010, 1, 0, 2); }),
              "Esta Entrada Cega já foi aprovada.");
    EXPECT_EQ(Recusa([&] { AprovarEntradaCega(dbkuo(), checagem, 2); }), "Esta Entrada Cega já foi aprovada.");
}

TEST_F(EntradaCegaTest, TheInvoiceSavedAgainKeepsItsOneCheckAndItsCounts)
{
    // Counted while the invoice still says 5, so that the count has something to survive when the
    // invoice changes.
    LancarItemEntradaCega(dbkuo(), checagem, 101, 1010, 4, 0, 2);
    // The invoice altered: 101 now 6, the box gone, 100 typed on a second line.
    sql("update nfi set nfiqtde = 6 where nfinfcod = 40 and nfiprocod = 101;"
        "delete from nfi where nfinfcod = 40 and nfiuvecod = 1001;"
        "insert into nfi (nfinfcod, nfinfempparcod, nfiprocod, nfiuvecod, nfiqtde) values (40, 1, 100, 1000, 2)");
    // The second run returns the code of the first: it brings the existing check up to date
    // instead of opening another.
    EXPECT_EQ(TServicoLancarEntradaCega(40).Lancar(), checagem);
    EXPECT_EQ(linhas("select count(*) from entrcega where entrceganfcod = 40"), "1");
    // Two invoice lines with the same product and packaging make one item, 10 + 2 = 12. Product
    // 101 takes the new quantity 6 and keeps its count of 4, and the box, no longer on the
    // invoice, is gone from the check.
    EXPECT_EQ(linhas(QStringLiteral("select entrcegaiprocod, entrcegaiuvecod, entrcegaiqtdenf, entrcegaiqtdeconfer from "
                                    "entrcegai where entrcegaientrcegacodigo = %1 and entrcegaiprocod in (100, 101) "
                                    "order by 1, 2").arg(checagem)),
              "100,1000,12,0;101,1010,6,4");
    // Written straight to the table, past the service, so it is the database itself that refuses a
    // second check for invoice 40.
    EXPECT_THROW(sql(QStringLiteral("insert into entrcega (entrcegacodigo, entrceganfcod) values (999, 40)")
                         .toUtf8().constData()),
                 std::exception)
        << "one check per invoice";
}

// The screen: the invoice quantity's column stands out; the mirror report lists every item of the check, counted or
// not, with what was accepted against the invoice, read back from its PDF.
TEST_F(EntradaCegaTest, TheMirrorListsTheCheckBesideTheInvoice)
{
    // Three different states for the report: 100 with a part returned, 101 complete, and 103
    // counted and then withdrawn, which leaves NULL where an item never counted has 0. Product 103
    // can be counted by its code although the barcode search does not offer it.
    LancarItemEntradaCega(dbkuo(), checagem, 100, 1000, 10, 2, 2);
    LancarItemEntradaCega(dbkuo(), checagem, 101, 1010, 5, 0, 2);
    LancarItemEntradaCega(dbkuo(), checagem, 103, 1030, 1, 0, 2);
    LimparItemEntradaCega(dbkuo(), checagem, 103, 1030, 2);
    // A fixed time, so that the date printed on the report is known: 02/03/2026.
    sql("update nf set nfcadhorario = '2026-03-02 09:30' where nfcod = 40");
    TFormEntrCega f;
    f.Carregar(checagem);
    // The comparison works both ways: the invoice quantity's column must have the tooltip colour
    // and no other column may have it.
    for (int c = 0; c < f.DBGridProdutos->ColumnCount(); ++c) {
        TColumn* coluna = f.DBGridProdutos->Columns(c);
        EXPECT_EQ(coluna->Color() == QApplication::palette().color(QPalette::ToolTipBase),
                  coluna->FieldName == QLatin1String("entrcegaiqtdenf"))
            << coluna->FieldName.toStdString();
    }
    f.show();
    FotografarTela(&f, {.Textos = {{"DBGridProdutos[0,0]", "100"}, {"EditCliente", "60"}, {"EditClienteDes", "FORNECEDOR UM"}, {"Label_EditCliente", "Cliente"}}}); // docs/entrada-cega.png: the counted items beside the highlighted invoice quantity
    const QList<QStringList> itens = ItensFichaEntradaCega(40);
    QStringList vistos;
    // The first column is left out of the comparison.
    for (const QStringList& l : itens)
        vistos << l.mid(1).join(u'|');
    // After the packaging come the invoice, returned and counted quantities and the difference,
    // which is counted less returned less invoice: 10 - 2 - 10 = -2 for the unit of ARROZ. A NULL
    // count works as 0 there, so SAL is 1 short though its quantities are blank. The items go by
    // product name, then by packaging.
    EXPECT_EQ(vistos.join(u';'),
              QStringLiteral("104|ACUCAR|FARDO|2|0|0|-2;104|ACUCAR|PACOTE|2|0|0|-2;100|ARROZ|CAIXA|5|0|0|-5;"
                             "100|ARROZ|UNIDADE|10|2|10|-2;101|FEIJAO|UNIDADE|5|0|5|0;102|OLEO|UNIDADE|1|0|0|-1;"
                             "103|SAL|UNIDADE|1|||-1"))
        << "uncounted at 0, a withdrawn count blank; accepted 10 - 2 of 10 is 2 short";

    QString pdf;
    // Takes the path of the PDF instead of opening a viewer. The function refers to a local
    // variable, so it is removed as soon as the report has run.
    DMImpressao().Visualizador = [&pdf](const QString& arquivo) { pdf = arquivo; };
    f.tbImprimirClick();
    DMImpressao().Visualizador = nullptr;
    const TDMImpressao::TExecucao& e = DMImpressao().UltimaExecucao();
    EXPECT_EQ(e.Projeto, QStringLiteral("tv_ficha_entrada_cega"));
    // The report is asked for by the invoice's code, not by the check's.
    EXPECT_EQ(e.Parametro(QStringLiteral("P_ENTRCOD")), QStringLiteral("40"));
    EXPECT_EQ(e.Linhas, itens.size());
    ASSERT_EQ(pdf, e.Pdf);
    QProcess texto;
    // Needs the pdftotext program on the machine; the final dash sends the text to standard
    // output. If it cannot start, the wait returns false and the test stops here.
    texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(texto.waitForFinished(30000));
    const QString impresso = QString::fromUtf8(texto.readAllStandardOutput());
    for (const char* esperado : {"FICHA DE ENTRADA CEGA", "Nota Fiscal: 12345", "FORNECEDOR UM", "02/03/2026", "PENDENTE", "Qtde. Nota",
                                 "Diferença", "FEIJAO"})
        EXPECT_TRUE(impresso.contains(QString::fromUtf8(esperado))) << esperado << "\n" << impresso.toStdString();
    QFile::remove(pdf);
}

} // namespace
