// The stock movements the invoices post through: which stock each operation status moves and what the movement
// records, the pending and reprocessing stocks apart, the batches and the choice of batches to draw from.
#include "FaturamentoTeste.h"

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Adds nothing to the base fixture but relies on its rows: product 100 starts with 100 in both
// estqtde and estqtdecont, and operation 500 has a numbered layout.
class MovimentosEstoqueTest : public FaturamentoTeste {};

// The cases form one running balance, so their order matters. 'G' takes 2 x 12 from the sale
// stock, 100 to 76; 'C' adds 5 to estqtdecont alone, 100 to 105; 'GC' takes 6 from both, giving 70
// and 99. The stock recorded as "before" follows the kind: the 'C' movement stores 100, the
// estqtdecont it found, while 'GC' stores the sale stock's 76. Quantity and multiplier are stored
// apart, not as their product.
TEST_F(MovimentosEstoqueTest, EachStatusMovesItsStockAndRecordsWhatWasBefore)
{
    const struct {
        const char* chamada;  // arguments after company and product
        // Compared as text, with the four decimals of the columns, so a change of scale fails too.
        const char* estoque;  // estqtde, estqtdecont, estqtdepend, estqtdereprocesso, estqtderes, estqtdebloq,
                              // estqtdediverg afterwards
    } casos[] = {
        {"f_insert_estmv(1, 100, 1000, 'FARDO', 'FD', 12, 'S', 'G', 2, 'Teste', 'H', 1, 2)",
         "76.0000,100.0000,0.0000,0.0000,0.0000,0.0000,0.0000"},
        {"f_insert_estmv(1, 100, 1000, 'FARDO', 'FD', 1, 'E', 'C', 5, 'Teste', 'H', 1, 2, 50, 500, 'NF')",
         "76.0000,105.0000,0.0000,0.0000,0.0000,0.0000,0.0000"},
        {"f_insert_estmv(1, 100, 1000, 'FARDO', 'FD', 1, 'S', 'GC', 6, 'Teste', 'H', 1, 2)",
         "70.0000,99.0000,0.0000,0.0000,0.0000,0.0000,0.0000"},
        {"f_insert_estpendmv(1, 100, 1000, 'FARDO', 'FD', 1, 'E', 'GC', 3, 'Teste', 'H', 1, 2)",
         "70.0000,99.0000,3.0000,0.0000,0.0000,0.0000,0.0000"},
        {"f_insert_estreprocessomv(1, 100, 1000, 'FARDO', 'FD', 2, 'E', 'GC', 1, 'Teste', 'H', 1, 2)",
         "70.0000,99.0000,3.0000,2.0000,0.0000,0.0000,0.0000"},
        {"f_insert_estresmv(1, 100, 1000, 'FARDO', 'FD', 12, 'E', '', 3, 'Pedido', 'H', 9, 2)",
         "70.0000,99.0000,3.0000,2.0000,36.0000,0.0000,0.0000"},
        {"f_insert_estresmv(1, 100, 1000, 'FARDO', 'FD', 1, 'S', '', 6, 'Pedido', 'H', 9, 2)",
         "70.0000,99.0000,3.0000,2.0000,30.0000,0.0000,0.0000"},
        {"f_insert_estbloqmv(1, 100, 1000, 'FARDO', 'FD', 1, 'E', 'G', 5, 'Entrada', 'H', 3, 2)",
         "70.0000,99.0000,3.0000,2.0000,30.0000,5.0000,0.0000"},
        {"f_insert_estdivergmv(1, 100, 1000, 'FARDO', 'FD', 1, 'E', '', 1, 'Carga', 'H', 4, 2)",
         "70.0000,99.0000,3.0000,2.0000,30.0000,5.0000,1.0000"},
    };
    // A wrong balance doesn't stop the loop, and it carries into the cases after it; the first one
    // reported is the one to look at.
    for (const auto& c : casos) {
        sql((QStringLiteral("select ") + QString::fromLatin1(c.chamada)).toUtf8().constData());
        EXPECT_EQ(linhas("select estqtde, estqtdecont, estqtdepend, estqtdereprocesso, estqtderes, estqtdebloq, "
                         "estqtdediverg from est where estprocod = 100"),
                  QString::fromLatin1(c.estoque))
            << c.chamada;
    }
    // the statement of the sale stock holds the sale stock's movements only, each with the stock before it, the kind
    // it moved and the origin apart
    EXPECT_EQ(linhas("select estmvnatcod, estmvqtde, estmvuvemult, estmvestqtde, estmvopnfcod, estmvesp, estmvorigem "
                     "from estmv order by estmvcod"),
              QStringLiteral("S,2.0000,12.0000,100.0000,,G,;E,5.0000,1.0000,100.0000,500,C,NF;"
                             "S,6.0000,1.0000,76.0000,,GC,"));
    EXPECT_EQ(linhas("select estmvnatcod, estmvqtde from estpendmv"), QStringLiteral("E,3.0000"));
    // One package of 2 is what raised estqtdereprocesso by 2.
    EXPECT_EQ(linhas("select estmvqtde, estmvuvemult from estreprocessomv"), QStringLiteral("1.0000,2.0000"));
    // each other quantity's own table, with the quantity before the movement and the document
    EXPECT_EQ(linhas("select estmvnatcod, estmvqtde, estmvuvemult, estmvestqtde, estmvdoccod from estresmv "
                     "order by estmvcod"),
              QStringLiteral("E,3.0000,12.0000,0.0000,9;S,6.0000,1.0000,36.0000,9"));
    EXPECT_EQ(linhas("select estmvnatcod, estmvqtde, estmvestqtde from estbloqmv"), QStringLiteral("E,5.0000,0.0000"));
    EXPECT_EQ(linhas("select estmvnatcod, estmvqtde, estmvestqtde from estdivergmv"), QStringLiteral("E,1.0000,0.0000"));
    // The quantity to move is named by an argument, and this name has to be refused with an
    // exception rather than ignored.
    EXPECT_THROW(sql("select f_mover_quantidade_est('estqtdecompra', 1, 100, null, null, 1, 'E', '', 1, 'T', 'H', 0, "
                     "2)"),
                 std::exception);
    // a product without a stock row gets one
    sql("select f_insert_estmv(1, 102, 1020, 'CAIXA', 'CX', 1, 'E', 'G', 4, 'Teste', 'H', 1, 2);"
        "delete from est where estprocod = 101;"
        "select f_insert_estmv(1, 101, 1010, 'FARDO', 'FD', 1, 'E', 'G', 4, 'Teste', 'H', 1, 2)");
    // Product 101, its row deleted, starts again from zero and ends at 4; product 102 still has
    // its row and goes from 100 to 104.
    EXPECT_EQ(linhas("select estprocod, estqtde from est where estprocod in (101, 102) order by 1"),
              QStringLiteral("101,4.0000;102,104.0000"));
    // A nature that is neither 'E' nor 'S' must raise an error instead of counting as one of them.
    EXPECT_THROW(sql("select f_insert_estmv(1, 100, 1000, 'FARDO', 'FD', 1, 'X', 'G', 1, 'Teste', 'H', 1, 2)"),
                 std::exception);
}

TEST_F(MovimentosEstoqueTest, BatchesAreDrawnByExpiryAndMovedWithTheirCompanyStock)
{
    // Batch 4 is empty and batch 5 belongs to company 2. Both expire before the others, so a draw
    // that ignored stock or company would take them first. Batch 3 has no expiry date and must
    // come last.
    sql("insert into lote (lotecod, loteprocod, lotepartida, lotedtfab, lotedtvenc, lotedes, ltempparcod, ltestoque)"
        " values (1, 100, 'B', '2026-01-01', '2027-06-01', 'LOTE B', 1, 4),"
        " (2, 100, 'A', '2026-01-01', '2027-01-01', 'LOTE A', 1, 3),"
        " (3, 100, 'C', '2026-01-01', null, 'LOTE C', 1, 10), (4, 100, 'D', '2026-01-01', '2026-12-01', 'VAZIO', 1, 0),"
        " (5, 100, 'E', '2026-01-01', '2026-11-01', 'OUTRA EMPRESA', 2, 9)");
    // The 9 asked for are split as 3 + 4 + 2: batches 2 and 1 are used up and batch 3 gives 2 of
    // its 10.
    EXPECT_EQ(linhas("select faplotecod, faploteqtdedisp, faploteqtdeate from f_apontar_lote(1, 100, 9)"),
              QStringLiteral("2,3.0000,3.0000;1,4.0000,4.0000;3,10.0000,2.0000"));
    // Batch 2 covers the request alone. The filter drops rows with no share, and the text is 2
    // rather than 2.0000, so a fixed scale in the result would break this line.
    EXPECT_EQ(linhas("select faplotecod, faploteqtdeate from f_apontar_lote(1, 100, 2) where faploteqtdeate > 0"),
              QStringLiteral("2,2"));

    sql("select f_insert_estlotemv(1, 100, 1000, 'FARDO', 'FD', 2, 2, 'S', 'G', 1, 'Teste', 'H', 7, 2);"
        "select f_insert_estlotependmv(1, 100, 1000, 'FARDO', 'FD', 1, 1, 'E', 'G', 2, 'Teste', 'H', 7, 2)");
    // The sale movement takes one package of 2 from batch 2, 3 to 1. The pending one leaves batch
    // 1 at 4.
    EXPECT_EQ(linhas("select lotecod, ltestoque from lote where lotecod in (1, 2) order by 1"),
              QStringLiteral("1,4.0000;2,1.0000"));
    // The batches were inserted with ltestoque alone, so estlote counts from zero and goes down to
    // -2.
    EXPECT_EQ(linhas("select estlotelotecod, estloteqtde, estloteqtdepend from estlote order by 1"),
              QStringLiteral("1,0.0000,2.0000;2,-2.0000,0.0000"));
    // Both kinds share this table, and the last column tells the pending movement from the other.
    EXPECT_EQ(linhas("select estlotemvlotecod, estlotemvnatcod, estlotemvqtde, estlotemvpendente from estlotemv "
                     "order by estlotemvcod"),
              QStringLiteral("2,S,1.0000,N;1,E,2.0000,S"));
}

// The other invoices' numbering: the next number and series of the operation's layout, no row without one; an
// order's index companion made once on the same load and invoiced as an order.
TEST_F(MovimentosEstoqueTest, NumberingOfOtherInvoicesAndTheIndexCompanion)
{
    // Asking takes the number: 1001 is used up here, which is why the invoice made further down
    // gets 1002.
    EXPECT_EQ(linhas("select * from f_seqnf(1, 500)"), QStringLiteral("1,1,1001,1"));
    EXPECT_EQ(linhas("select * from f_seqnf(1, 999)"), QString());

    pedido(1, 50, {{100, "2", "10"}});
    // The sequence is moved to 40 so that the next code drawn is 41, clear of order 1, whose code
    // the test chose itself.
    sql("update pv set pvindice = 0.5 where pvcod = 1; select setval('pv_pvcod_seq', 40)");
    const QString companheiro = valor("select f_gerar_pedido_indice(1)");
    EXPECT_EQ(valor("select f_gerar_pedido_indice(1)"), companheiro) << "made once";
    // An order that doesn't exist gives 0, neither an error nor an empty result.
    EXPECT_EQ(valor("select f_gerar_pedido_indice(999)"), QStringLiteral("0"));
    // The companion's total is 2 x 10 x 0.5 = 10. It points back to order 1, and its own index is
    // 0.
    EXPECT_EQ(linhas("select pvsta, pvrefpvcod, pvindice, pvvtatecar from pv where pvcod = " + companheiro),
              QStringLiteral("AA,1,0.0000,10.0000"));
    // Fields are counted from 0, so this is the second one of the result, the invoice number.
    EXPECT_EQ(faturar(companheiro.toInt()).section(QLatin1Char(','), 1, 1), QStringLiteral("1002"));
    // The invoice carries the companion's 10, not the 20 of the order it came from.
    EXPECT_EQ(linhas("select nfvl from nf where nfpvcod = " + companheiro), QStringLiteral("10.0000"));
}

} // namespace
