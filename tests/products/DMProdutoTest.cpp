// The product data module's rules: what a product, packaging, supplier, cut and conversion row must meet before it
// is posted, and what refuses or carries out a product's deletion.
#include "ProdutoTeste.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "products/record/UnServicoProduto.h"

#include <functional>
#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class DMProdutoTest : public ProdutoTeste {
protected:
    // The codes 100, 50 and 20 are written out because the tests and the expected messages name
    // them. Product 100 is the one product at the start, which the row counts below rely on.
    void SetUp() override
    {
        ProdutoTeste::SetUp();
        // product 100 with its packaging, barcode, main supplier 20 and stock row in company 1
        sql("insert into pro (procod, prodes, prodesreduzida, proref, promarcascod, prodeppcod, proncm) "
            "values (100, 'FEIJAO PRETO 1KG', 'FEIJAO', 'REF-1', 1, 1, '07133399');"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uvecodbar) values (50, 100, 'P', 'PACOTE', '7891234567895');"
            "insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpecodproforn) values (1, 100, 20, 'F100');"
            "insert into est (estempparcod, estprocod, estappcod, estcecod, estcstpiscofinscod) values (1, 100, 1, 1, '01')");
    }
};

// One rule to break. preparar receives a new product already filled in validly and spoils a single
// thing, so the refusal can be traced to that change.
struct Caso {
    const char* nome;
    std::function<void(TDMProduto&)> preparar;
    const char* recusa; // "" when the product is saved
};

TEST_F(DMProdutoTest, RowRulesRefuseBeforeAnythingIsWritten)
{
    const Caso casos[] = {
        {"a description another product has, trimmed",
         [](TDMProduto& dm) { dm.QPro["prodes"].SetAsString(QStringLiteral(" FEIJAO PRETO 1KG ")); },
         "A Descrição: ' FEIJAO PRETO 1KG ' já está sendo utilizada no produto: 100"},
        {"a reduced description another product has",
         [](TDMProduto& dm) { dm.QPro["prodesreduzida"].SetAsString(QStringLiteral("FEIJAO")); },
         "A Descrição Reduzida: 'FEIJAO' já está sendo utilizada no produto: 100"},
        {"the reference as the NF-e code repeats",
         [this](TDMProduto& dm) {
             sql("update conf set conf_nfe_cof_ref_prod = '1' where confempparcod = 1");
             dm.QPro["proref"].SetAsString(QStringLiteral("REF-1"));
             // Product 100 belongs to supplier 20. Taking 21 keeps the same-supplier rule out of
             // the way, so the refusal must come from the reference serving as the NF-e code.
             dm.QFPE["fpeforparcod"].SetAsInteger(21);
         },
         "A Referência: REF-1 já está sendo utilizada no produto: 100 - FEIJAO PRETO 1KG"},
        {"the NF-e code may repeat when the company allows it, but not for the same supplier",
         [this](TDMProduto& dm) {
             // Allowing duplicates switches off the refusal of the case above. The supplier is
             // left as filled in, and the rule for a repeated reference within one supplier
             // answers with its own text.
             sql("update conf set conf_nfe_cof_ref_prod = '1', confpermitirrefduplicada = 'S' where confempparcod = 1");
             dm.QPro["proref"].SetAsString(QStringLiteral("REF-1"));
         },
         "Referência já cadastrada."},
        {"another supplier may share a reference",
         [](TDMProduto& dm) {
             // The settings are back at 'N' for this case, so with a different supplier neither
             // reference rule applies and the product is saved.
             dm.QPro["proref"].SetAsString(QStringLiteral("REF-1"));
             dm.QFPE["fpeforparcod"].SetAsInteger(21);
         },
         ""},
        {"no application", [](TDMProduto& dm) { dm.QEst["estappcod"].SetAsInteger(0); },
         "Informe a aplicação do produto."},
        {"a reorder point below the minimum",
         [](TDMProduto& dm) {
             // 2 against a minimum of 5 is refused; by the message, an equal value would pass.
             dm.QEst["estqtdemin"].SetAsFloat(5);
             dm.QEst["estqtdepontoped"].SetAsFloat(2);
         },
         "Qtde. de ponto de pedido deve ser maior ou igual a qtde. de estoque mínimo!"},
        {"a required field", [](TDMProduto& dm) { dm.QPro["proncm"].Clear(); },
         "É obrigatório o preenchimento do campo \"NCM\""},
        {"a barcode another product's packaging of the same description has",
         [](TDMProduto& dm) {
             // Description and barcode both repeat packaging 50. The case after this one ends its
             // barcode in %, which as a LIKE pattern would match 7891234567895; that it saves
             // shows the comparison is literal.
             dm.QUVE["uvedes"].SetAsString(QStringLiteral("PACOTE"));
             dm.QUVE["uvecodbar"].SetAsString(QStringLiteral("7891234567895"));
         },
         "Este Código de Barras esta sendo usado no produto: 100 FEIJAO PRETO 1KG na embalagem: PACOTE"},
        {"a barcode with pattern characters is compared as it stands",
         [](TDMProduto& dm) { dm.QUVE["uvecodbar"].SetAsString(QStringLiteral("789123456789%")); }, ""},
        {"a repeated barcode the company allows",
         [this](TDMProduto& dm) {
             // The same barcode as packaging 50 again, now with the company's permission, and so
             // saved.
             sql("update conf set conf_permite_dupli_codbarras = 'S' where confempparcod = 1");
             dm.QUVE["uvecodbar"].SetAsString(QStringLiteral("7891234567895"));
         },
         ""},
        {"two packagings of one description",
         [](TDMProduto& dm) {
             // Appended as type 'A', so the main packaging stays unique and the repeated
             // description is what gets refused.
             dm.QUVE.Append();
             dm.QUVE["uvetipo"].SetAsString(QStringLiteral("A"));
             dm.QUVE["uvedes"].SetAsString(QStringLiteral("PACOTE 1KG"));
         },
         "Esta Descrição de Embalagem já está sendo utilizada neste produto: "},
        {"a second supplier that reads as main",
         [](TDMProduto& dm) {
             // A type of 'X' is treated as main, where the next case's 'A' is not. The refusal
             // names 20, the supplier the new product already has.
             AcrescentarFornecedor(dm, 21, "X", "B1", 1);
         },
         "O fornecedor: 20 -  já é o fornecedor principal."},
        {"an alternative supplier",
         [](TDMProduto& dm) {
             AcrescentarFornecedor(dm, 21, "A", "B1", 1);
         },
         ""},
        {"a supplier's multiplier of zero", [](TDMProduto& dm) { dm.QFPE["fpemult"].SetAsFloat(0); },
         "O Multiplicador de Entrada deve ser maior que zero."},
        {"a cut without a percentage",
         [](TDMProduto& dm) {
             // The item is given so that the percentage is the one thing lacking.
             dm.QProCorte.Insert();
             dm.QProCorte["procorteitemprocod"].SetAsInteger(100);
         },
         "O percentual de desagregação do Item deve ser maior que Zero."},
        {"a conversion without a multiplier",
         [](TDMProduto& dm) {
             // As with the cut, the item is filled in and the multiplier alone is left out.
             dm.QProConversao.Insert();
             dm.QProConversao["proconvertmpprocod"].SetAsInteger(100);
         },
         "O multiplicador do Item deve ser maior que Zero."},
        {"no main packaging", [](TDMProduto& dm) { dm.QUVE["uvetipo"].SetAsString(QStringLiteral("A")); },
         "É necessário pelo menos uma embalagem principal."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Some cases change these three settings in the database itself, so they go back to 'N'
        // before each case; otherwise a permission granted by one would let a later case through.
        sql("update conf set conf_nfe_cof_ref_prod = 'N', confpermitirrefduplicada = 'N', "
            "conf_permite_dupli_codbarras = 'N' where confempparcod = 1");
        // A fresh module per case, so rows left pending by a refusal do not reach the next save.
        TDMProduto dm;
        TServicoCRUDProduto servico(dm);
        // The order matters: Novo creates the rows, Preencher makes them valid, preparar breaks
        // one rule, and Gravar is where the refusal is expected.
        servico.Novo();
        Preencher(dm, QStringLiteral("FEIJAO CARIOCA 1KG"));
        c.preparar(dm);
        // Recusa gives back the text of the refusal, or an empty string when the save went
        // through, so both outcomes are compared the same way.
        const QString recusa = Recusa([&] { servico.Gravar(); });
        EXPECT_EQ(recusa, QString::fromUtf8(c.recusa));
        // a refusal writes nothing; a saved product is removed for the next case
        EXPECT_EQ(contar(QStringLiteral("pro")), recusa.isEmpty() ? 2 : 1);
        // Supplier, stock and packaging rows name the product, so they go before it. Product 100
        // and its rows are spared for the next case.
        sql("delete from fpe where fpeprocod <> 100; delete from est where estprocod <> 100; "
            "delete from uve where uveprocod <> 100; delete from pro where procod <> 100");
    }
}

TEST_F(DMProdutoTest, NewRowsStartWithTheirDefaults)
{
    TDMProduto dm;
    EXPECT_TRUE(dm.CreditaPisCofins);
    // The service is a temporary that ends with this statement. The new rows live in the data
    // module, which is why they can be read afterwards.
    TServicoCRUDProduto(dm).Novo();
    EXPECT_EQ(dm.QEst["estempparcod"].AsInteger(), 1);
    EXPECT_EQ(dm.QEst["estaprovcredicms"].AsString(), QStringLiteral("S")); // the company's tax regime
    EXPECT_EQ(dm.QEst["estusacontrolelote"].AsString(), QStringLiteral("N"));
    EXPECT_EQ(dm.QUVE["uveun"].AsString(), QStringLiteral("UN"));
    EXPECT_EQ(dm.QUVE["uvemult"].AsFloat(), 1);
    EXPECT_EQ(dm.QUVE["uvepermitirvendafracionada"].AsString(), QStringLiteral("N"));
    // A new packaging reads as alternative until its type is set, which fits the rule that a
    // product without a main packaging is refused.
    EXPECT_EQ(dm.QUVE["tipo"].AsString(), QStringLiteral("Alternativa"));
    EXPECT_EQ(dm.QFPE["fpeempparcod"].AsInteger(), 1);
    EXPECT_EQ(dm.QFPE["fpemult"].AsFloat(), 1);
}

TEST_F(DMProdutoTest, RealCostOfTheLastEntry)
{
    // The figures of the pricing tests again: 100 + 5 + 10 - 2 = 113 is the cost of the entry, and
    // estaprovcredicms 'S' marks the ICMS credit as one the company takes.
    sql("update est set estvlnfultentr = 100, estvlfreteultentr = 5, estvlipiultentr = 10, estvldescultentr = 2, "
        "estvlcredicmsultentr = 12, estvlcredpiscofinsultentr = 9.25, estaprovcredicms = 'S' where estprocod = 100");
    TDMProduto dm;
    // Opening the product also loads its stock row into QEst, where the calculated fields are
    // read.
    dm.QPro.Open(100);
    // 113 less the credits of 12 and 9.25 gives 91.75. The comparison allows for rounding in
    // floating point.
    EXPECT_DOUBLE_EQ(dm.QEst["custorealCalculado"].AsFloat(), 113 - 12 - 9.25);
    // The stock row was inserted without quantities, and the available quantity then reads as 0.
    EXPECT_DOUBLE_EQ(dm.QEst["qtdedisp"].AsFloat(), 0);
}

TEST_F(DMProdutoTest, DeletionIsRefusedWhileTheProductIsUsed)
{
    // Each pair is a statement that puts product 100 in use and the refusal it must cause. In the
    // last one product 100 is the item obtained from cutting 101, so the use comes from another
    // product's cut.
    const std::pair<const char*, const char*> usos[] = {
        {"insert into pvi (pvipvcod, pviprocod, pviuvecod) values (1, 100, 50)",
         "Exclusão Rejeitada. Produto está sendo utilizado em Pedidos!"},
        {"insert into nfi (nfinfcod, nfiprocod, nfiuvecod) values (1, 100, 50)",
         "Exclusão Rejeitada. Produto está sendo utilizado em Notas Fiscais!"},
        {"insert into pci (pciprocod) values (100)", "Exclusão Rejeitada. Produto está sendo utilizado em Pedidos!"},
        {"insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (101, 'FEIJAO 30KG', 1, 1, '1');"
         "insert into procorte values (101, 100, 50)",
         "Exclusão Rejeitada. Produto está sendo utilizado na Desagregação de outro Produto!"},
    };
    for (const auto& [uso, recusa] : usos) {
        SCOPED_TRACE(recusa);
        sql(uso);
        TDMProduto dm;
        dm.QPro.Open(100);
        EXPECT_EQ(Recusa([&] { dm.QPro.Delete(); }), QString::fromUtf8(recusa));
        // The refused row must still be in the dataset as well as in the table, so the screen goes
        // on showing what the database holds.
        EXPECT_EQ(dm.QPro.RecordCount(), 1);
        EXPECT_EQ(contar(QStringLiteral("pro where procod = 100")), 1);
        // Removes the use before the next pair, so that the next refusal has a single cause. The
        // cut goes before product 101, which it names.
        sql("delete from pvi; delete from nfi; delete from pci; delete from procorte; delete from pro where procod = 101");
    }

    // a packaging that an order item names cannot go, though no invoice names it
    sql("insert into pvi (pvipvcod, pviprocod, pviuvecod) values (1, 100, 50)");
    // The order item names packaging 50 through pviuvecod, and here the packaging is deleted by
    // itself while the product stays.
    TDMProduto dm;
    dm.QPro.Open(100);
    EXPECT_EQ(Recusa([&] { dm.QUVE.Delete(); }),
              QStringLiteral("Exclusão Rejeitada. Unidade de venda está sendo utilizada em \"Pedidos de Venda\"!"));
}

TEST_F(DMProdutoTest, DeletedProductTakesItsOwnRowsInEveryCompany)
{
    // Rows in companies 10 and 11 show that the deletion reaches beyond the session's company.
    // Here product 100 is the one being cut and converted, the reverse of the use that refuses a
    // deletion, so its cut and conversion rows are its own and go with it.
    sql("insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (101, 'FEIJAO 30KG', 1, 1, '1');"
        "insert into est (estempparcod, estprocod) values (10, 100), (11, 100);"
        "insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpecodproforn) values (10, 100, 20, 'F100');"
        "insert into cb values ('17891234567892', 100, 'DUN14');"
        "insert into procorte values (100, 101, 40);"
        "insert into proconvert (proconvertprocod, proconvertmpprocod, proconvertmult) values (100, 101, 6)");
    TDMProduto dm;
    dm.QPro.Open(100);
    dm.QPro.Delete();
    // The last three tables are counted whole, because the rows inserted above are the ones they
    // hold.
    EXPECT_EQ(linhas(QStringLiteral(
                  "select (select count(*) from pro where procod = 100), (select count(*) from uve where uveprocod = 100), "
                  "(select count(*) from fpe where fpeprocod = 100), (select count(*) from est where estprocod = 100), "
                  "(select count(*) from cb), (select count(*) from procorte), (select count(*) from proconvert)")),
              QStringLiteral("0,0,0,0,0,0,0"));
    EXPECT_EQ(contar(QStringLiteral("pro where procod = 101")), 1); // the cut's item stays
    // The deletion has reached the database and is not waiting in the dataset's cache.
    EXPECT_FALSE(dm.QPro.UpdatesPending());
}

TEST_F(DMProdutoTest, AvailableQuantityFunction)
{
    // Available is 100 - 10 - 5 = 85. Packaging 50 is put in segment 3, the segment the calls
    // below ask for, with 12 units to the package.
    sql("update est set estqtde = 100, estqtderes = 10, estqtdebloq = 5 where estprocod = 100;"
        "update uve set uvessegcod = 3, uvemult = 12 where uvecod = 50");
    // 'VE' counts in sale packages, 85 / 12 = 7.0833, and 'UN' in units, 85. Company 10 has no
    // stock row for the product, and the result is 0, not null.
    EXPECT_EQ(linhas(QStringLiteral("select round(f_qtdedisp(100, 3, 1, 'GC', 'VE'), 4), f_qtdedisp(100, 3, 1, 'GC', 'UN'), "
                                    "f_qtdedisp(100, 3, 10, 'GC', 'VE')")),
              QStringLiteral("7.0833,85.0000,0"));
}

TEST_F(DMProdutoTest, FreeCodesWalkDownTheGapsBetweenUsedCodes)
{
    // Used: 100 (product and stock), 103 and 105 (products), 107 (a stock row left without its product); the
    // sequence stands at 110. Walking down: 110..108, 106, 104, 102, 101, then 99..1.
    sql("insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (103, 'A', 1, 1, '07133399'), "
        "(105, 'B', 1, 1, '07133399');"
        "insert into est (estempparcod, estprocod, estappcod, estcecod) values (1, 107, 1, 1);"
        "select setval('seq_pro', 110)");
    // The aggregate has no ORDER BY, so the string keeps the order in which the function returned
    // the codes and the comparison checks the descending walk too.
    const auto livres = [&](const QString& padrao, int limite) {
        return linhas(QStringLiteral("select string_agg(c::text, ' ') from f_codigos_livres_produto(%1, %2) c")
                          .arg(padrao, QString::number(limite)));
    };
    EXPECT_EQ(livres(QStringLiteral("null"), 9), QStringLiteral("110 109 108 106 104 102 101 99 98"));
    // The pattern is matched against the code as text: 110 starts with 11 and is left out, 100 is
    // used, and 10 is found far below the others. The limit of 50 is not reached.
    EXPECT_EQ(livres(QStringLiteral("'10%'"), 50), QStringLiteral("109 108 106 104 102 101 10"));
    // With a limit of 0 there are no rows to aggregate, and the missing result reads as an empty
    // string.
    EXPECT_EQ(livres(QStringLiteral("'%'"), 0), QStringLiteral(""));
    // 110 codes less the four used, 100, 103, 105 and 107, leave 106.
    EXPECT_EQ(valor("select count(*) from f_codigos_livres_produto(null, 1000)"), QStringLiteral("106"))
        << "every free code down to 1, each once";
    // Stock, supplier and packaging rows go before the products. The sequence keeps its 110, so
    // the walk still starts there with both tables empty.
    sql("delete from est where estprocod in (100, 107); delete from fpe; delete from uve; delete from pro");
    EXPECT_EQ(livres(QStringLiteral("null"), 3), QStringLiteral("110 109 108")) << "no product at all";
}

TEST_F(DMProdutoTest, FreeCodesOverManyBatchesAreTheCodesNeitherTableUses)
{
    // 3,000 codes, the sequence at 3,400: one in seven free, a run of 300 free, stock rows without their product
    // (in two companies) on some free codes, so the walk reads several batches, ends some inside a gap and looks
    // again below where stock took what it had found.
    sql("insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) select g, 'P' || g, 1, 1, '07133399' "
        "from generate_series(1, 3000) g where g % 7 <> 0 and g not between 1201 and 1500 and g <> 100;"
        "insert into est (estempparcod, estprocod, estappcod, estcecod) select 1, g, 1, 1 from generate_series(1, "
        "3000) g where g % 7 <> 0 and g not between 1201 and 1500 and g <> 100;"
        "insert into est (estempparcod, estprocod, estappcod, estcecod) select case when g % 2 = 0 then 1 else 10 end, g, 1, 1 "
        "from generate_series(2800, 3000) g where g % 7 = 0 and g % 3 <> 0;"
        "insert into est (estempparcod, estprocod, estappcod, estcecod) select 1, g, 1, 1 "
        "from generate_series(1201, 1500, 11) g;"
        "select setval('seq_pro', 3400)");
    const QString livres = QStringLiteral("select string_agg(c::text, ' ') from f_codigos_livres_produto(%1, %2) c");
    // The expected answer by brute force: list every number from 3400 down to 1, drop those found
    // in either table, then filter and cut to the limit. It is slow but plain, and it shares
    // nothing with the function under test except the tables.
    const QString todos = QStringLiteral(
        "select string_agg(c::text, ' ' order by c desc) from (select c from generate_series(3400, 1, -1) c "
        "where (%1 is null or c::text like %1) and not exists (select 1 from pro where procod = c) "
        "and not exists (select 1 from est where estprocod = c) order by c desc limit %2) l");
    // Limits run from a single code to 5000, more than the 3400 numbers in range, so the walk is
    // tried both stopping early and running down to 1.
    for (const char* padrao : {"null", "'%'", "'1%'", "'%5'", "'29%'"})
        for (int limite : {1, 50, 137, 400, 5000}) {
            const QString p = QString::fromLatin1(padrao), n = QString::number(limite);
            // Both values go into a single arg call, which replaces the markers in one pass.
            // Chained calls would take the %5 inside the pattern '%5' for another marker.
            EXPECT_EQ(valor(livres.arg(p, n)), valor(todos.arg(p, n))) << padrao << " " << limite;
        }
}

// What the kept list of free codes gets wrong against the products and stock rows themselves ("" when nothing): a
// code listed that a row uses or above the mark, a free code under the mark not listed, and the first 300 codes the
// register reads against the first 300 free codes of the sequence's range (the series made lazily, highest first).
constexpr const char* kDivergenciasLivres =
    "select coalesce(string_agg(d, ' '), '') from ("
    " select 'listado:' || codigo as d from pro_codigo_livre, pro_codigo_livre_marca"
    "  where codigo > ate or exists (select 1 from pro where procod = codigo)"
    "     or exists (select 1 from est where estprocod = codigo)"
    " union all select 'faltando:' || g from pro_codigo_livre_marca, generate_series(1, ate) g"
    "  where not exists (select 1 from pro where procod = g) and not exists (select 1 from est where estprocod = g)"
    "    and not exists (select 1 from pro_codigo_livre where codigo = g)"
    " union all select 'lista' where (select array_agg(c) from f_codigos_livres_produto(null, 300) c)"
    "  is distinct from (select array_agg(c) from (select s.c from (select generate_series("
    "   (select last_value::integer from seq_pro), 1, -1) as c) s where not exists (select 1 from pro where procod = s.c)"
    "   and not exists (select 1 from est where estprocod = s.c) limit 300) l)"
    ") x";

// The entries build on one another and must keep their order. Code 110, for instance, gets a
// product, then a stock row in company 10; deleting the product leaves the code in use, and
// deleting that stock row sets it free. The last sequence value, 2000000100, still fits the
// integer the checking query casts it to.
TEST_F(DMProdutoTest, FreeCodeListFollowsEveryChangeOfProductsAndStock)
{
    // Applied in turn over the fixture's product 100, the list checked after each.
    const std::pair<const char*, const char*> casos[] = {
        {"the sequence ahead of every code", "select setval('seq_pro', 1000)"},
        {"a product above every code opens a gap", "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) "
                                                   "values (120, 'A', 1, 1, '07133399')"},
        {"a stock row without its product above the mark",
         "insert into est (estempparcod, estprocod, estappcod, estcecod) values (1, 130, 1, 1)"},
        {"a product on a free code", "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) "
                                     "values (110, 'B', 1, 1, '07133399')"},
        {"another company's stock row on a used code",
         "insert into est (estempparcod, estprocod, estappcod, estcecod) values (10, 110, 1, 1)"},
        {"the product deleted while a stock row keeps its code", "delete from pro where procod = 110"},
        {"the code's last stock row deleted", "delete from est where estprocod = 110"},
        {"a product's code changed", "update pro set procod = 115 where procod = 120"},
        {"a stock row's code changed", "update est set estprocod = 111 where estprocod = 130"},
        {"a change that keeps the codes", "update pro set prodes = prodes || 'X'; update est set estqtde = 5"},
        {"many products and stock rows in one statement",
         "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) select g, 'P' || g, 1, 1, '07133399' "
         "from generate_series(200, 400) g where g % 3 <> 0;"
         "insert into est (estempparcod, estprocod, estappcod, estcecod) select e, g, 1, 1 "
         "from generate_series(150, 390, 2) g, (values (1), (10)) c(e)"},
        {"many deleted in one statement, some codes still held", "delete from pro where procod between 250 and 320"},
        {"a stock row let go in one company only", "delete from est where estempparcod = 10 and estprocod < 300"},
        {"a code typed above the sequence", "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) "
                                            "values (1200, 'C', 1, 1, '07133399')"},
        {"the sequence past the typed code", "select setval('seq_pro', 1500)"},
        {"the sequence under the mark", "select setval('seq_pro', 105)"},
        {"the stock rows truncated", "truncate est"},
        {"a product inserted and deleted in one transaction",
         "begin; insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (500, 'D', 1, 1, '07133399');"
         "delete from pro where procod = 500; commit"},
        {"a code typed a billion above the others, the sequence beyond it",
         "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (2000000000, 'E', 1, 1, '07133399');"
         "select setval('seq_pro', 2000000100)"},
    };
    // Checked before any change, and with an ASSERT: a list already wrong here would make the
    // later cases fail for a reason that is not theirs.
    ASSERT_EQ(valor(kDivergenciasLivres), QString()) << "the fixture";
    for (const auto& [nome, comando] : casos) {
        sql(QString::fromUtf8(comando));
        // The query names what differs, such as 'listado:110' for a listed code that is in use, so
        // a failure shows the code along with the change that caused it.
        EXPECT_EQ(valor(kDivergenciasLivres), QString()) << nome;
    }
    // A row for every free number below 2000000000 would run to billions. The bound shows that
    // this code did not make the list fill the gap under it.
    EXPECT_LT(contar(QStringLiteral("pro_codigo_livre")), 2000) << "the typed code far above left the mark";
}

// The right result needs the second writer to see what the first one committed. For code 107, A
// deletes the last stock row it sees while B adds one for company 10; if B did not wait, the code
// could be listed as free while B's row holds it.
TEST_F(DMProdutoTest, ConcurrentWritesOfOneCodeKeepTheFreeCodeListRight)
{
    // A holds its change uncommitted while B's, which would miss it, must wait for A's commit.
    struct Caso {
        const char* nome;
        // Committed before either transaction begins, so both start from the same rows. An empty
        // text means there is nothing to prepare.
        const char* preparo;
        const char* a;
        const char* b;
    };
    const Caso casos[] = {
        {"two products above the mark, the second inside the first's gap", "",
         "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (1150, 'A', 1, 1, '07133399')",
         "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (1140, 'B', 1, 1, '07133399')"},
        {"a code's last stock row deleted while another company's is inserted",
         "insert into est (estempparcod, estprocod, estappcod, estcecod) values (1, 107, 1, 1)",
         "delete from est where estprocod = 107",
         "insert into est (estempparcod, estprocod, estappcod, estcecod) values (10, 107, 1, 1)"},
        {"a stock row inserted on a used code while its other row is deleted",
         "insert into est (estempparcod, estprocod, estappcod, estcecod) values (1, 108, 1, 1)",
         "insert into est (estempparcod, estprocod, estappcod, estcecod) values (10, 108, 1, 1)",
         "delete from est where estempparcod = 1 and estprocod = 108"},
        {"a load of many codes while one product takes a free code", "",
         "insert into est (estempparcod, estprocod, estappcod, estcecod) select 10, g, 1, 1 "
         "from generate_series(101, 199, 2) g",
         "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (103, 'C', 1, 1, '07133399')"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Undoes the previous case and puts product 200 back, so that codes such as 103, 107 and
        // 108 lie free below a used one when the case begins.
        sql("delete from est where estprocod > 100; delete from pro where procod > 100;"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (200, 'Z', 1, 1, '07133399')");
        if (*c.preparo)
            sql(QString::fromUtf8(c.preparo));
        // A transaction belongs to its connection, so the two writers need one each, apart from
        // the connection the fixture uses for its checks.
        pg::Connection a, b;
        a.open(params());
        b.open(params());
        // No commit follows yet: the locks taken by A's statement are held until the commit
        // further down.
        a.exec("begin");
        a.exec(c.a);
        // Written by the second thread and read after the join, so it needs no lock.
        std::string erro;
        // B's statement blocks until A commits. Run on the main thread it would wait for a commit
        // that thread could no longer reach.
        std::thread segunda([&] {
            try {
                b.exec("begin");
                b.exec(c.b);
                b.exec("commit");
            } catch (const std::exception& e) {
                // An exception leaving a thread's function ends the whole program, so its text is
                // kept and checked after the join.
                erro = e.what();
            }
        });
        // Confirms that B is really blocked; committing A too soon would let the two run one after
        // the other and prove nothing. It is an EXPECT because returning here would destroy a
        // thread not yet joined, which also ends the program.
        EXPECT_TRUE(AguardarBloqueio(1)) << "B waits for A";
        a.exec("commit");
        // Joined before the checks, so B's commit is done when the list is compared with the
        // tables.
        segunda.join();
        // An empty text means B went through after its wait, with no deadlock or other database
        // error.
        EXPECT_EQ(erro, "");
        EXPECT_EQ(valor(kDivergenciasLivres), QString());
    }
}

} // namespace
