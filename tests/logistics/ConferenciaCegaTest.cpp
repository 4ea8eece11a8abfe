// Counting a picked load or order blind: scans add up to the attended quantity and no further, typed counts
// replace, only the ordered packagings are found, the code is locked by the first counted row, the save completes
// the uncounted products at 0, a live check keeps its order out of the lookup; two scanners on one load.
#include "tests/logistics/ConfCegaTeste.h"

#include "framework/data/Database.h"

#include <atomic>
#include <thread>

namespace tavoren::test {
namespace {

// The tests open a check with Abrir, scan into it with Bipar and compare the stored rows through
// contados, so both the returned value and the database are pinned. The shared set-up leaves
// company 1 counting by load and accumulating; a test of orders or typed counts calls Usar before
// it opens a check. Recusa gives back the text of a refusal, and an empty text where the scan was
// accepted.
class ConferenciaCegaTest : public ConfCegaTeste {
protected:
    QString oferecidos()
    {
        // The search's SQL becomes a subquery, so "%" is bound ahead of its own values. string_agg
        // has no order by here: the expected lists also pin the order in which the search delivers
        // its rows.
        const TConsultaBusca b = PesquisaDocumentoConfCega(false, 1);
        return linhas(TTrechoSQL(QStringLiteral("select string_agg(codigo::text, ',') from (%1) x").arg(b.SQL()),
                                 QVariantList{QStringLiteral("%")} + b.Valores()));
    }
};

TEST_F(ConferenciaCegaTest, ScansOfALoadAddUpToTheAttendedQuantity)
{
    const int c = Abrir(7);
    // Order 20 attends 1 and order 21 attends 2 of product 100, so the returned totals run 1, 2, 3
    // and the fourth scan would make 4.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Bipar(c, "100"), i + 1);
    EXPECT_EQ(Recusa([&] { Bipar(c, "100"); }),
              QStringLiteral("A quantidade informada é SUPERIOR à quantidade requisitada!"))
        << "orders 20 and 21 attend 3";
    EXPECT_EQ(contados(c), "100,1000,3");
    EXPECT_EQ(Recusa([&] { Bipar(c, "1001"); }), QStringLiteral("Produto não presente nesse romaneio."))
        << "the box is nobody's ordered packaging";
    sql("insert into pvi (pvipvcod, pvipvempparcod, pviseq, pviprocod, pviuvecod, pviqtde, pviqtdeate) values "
        "(21, 1, 3, 100, 1001, 1, 1)");
    // The check was already open when the box line was inserted. The box starts its own count at 1
    // instead of adding to the 3 units.
    EXPECT_EQ(Bipar(c, "1001"), 1) << "once it is ordered too";

    // The first counted row locks the load; deleting the rows frees it.
    EXPECT_EQ(Recusa([&] { DefinirDocumentoConfCega(dbkuo(), c, 8, 2); }),
              QStringLiteral("O código não pode ser alterado depois de lançado um item."));
    // Units and box are two counted rows, and both have to go before load 8 is accepted.
    ExcluirItemConfCega(dbkuo(), c, 100, 1000);
    ExcluirItemConfCega(dbkuo(), c, 100, 1001);
    DefinirDocumentoConfCega(dbkuo(), c, 8, 2);
    EXPECT_EQ(LerConfCega(dbkuo(), c).Carga, 8);
}

TEST_F(ConferenciaCegaTest, TypedCountsOfAnOrderReplaceAndTheSaveCompletesTheRest)
{
    // In this mode the 22 given to Abrir is an order; by load it would be read as a load number.
    Usar(false, false);
    EXPECT_EQ(oferecidos(), "23,22,21,20");
    const int c = Abrir(22);
    EXPECT_EQ(oferecidos(), "23,21,20") << "a live check keeps its order out";
    // The cases share one check and build on each other: 11 exceeds the 10 attended, and the 5 of
    // the case before must survive the refusal.
    const struct {
        double quantidade;
        const char* recusa;
        const char* contado;
    } casos[] = {{0, "A quantidade deve ser maior que zero!", ""},
                 {-1, "A quantidade deve ser maior que zero!", ""},
                 {2, "", "100,1000,2"},
                 {5, "", "100,1000,5"}, // 5, not 7
                 {11, "A quantidade informada é SUPERIOR à quantidade requisitada!", "100,1000,5"}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.quantidade);
        EXPECT_EQ(Recusa([&] { Bipar(c, "100", k.quantidade); }), QString::fromUtf8(k.recusa));
        EXPECT_EQ(contados(c), k.contado);
    }
    // A check may be opened without a document, but then neither a scan nor a save goes through.
    const int vazia = AbrirConfCega(dbkuo(), 1, 2);
    EXPECT_EQ(Recusa([&] { Bipar(vazia, "100"); }), QStringLiteral("É necessário escolher um Pedido."));
    EXPECT_EQ(Recusa([&] { GravarConfCega(dbkuo(), vazia, 2); }),
              QStringLiteral("É necessário lançar pelo menos um item na conferência."));

    GravarConfCega(dbkuo(), c, 2);
    EXPECT_EQ(contados(c), "100,1000,5;101,1010,0;102,1020,0");
    ExcluirConfCega(dbkuo(), c, 1);
    EXPECT_EQ(oferecidos(), "23,22,21,20") << "offered again once deleted";
    // Deleting ends the check's hold on the order without removing what was counted.
    EXPECT_EQ(contados(c), "100,1000,5;101,1010,0;102,1020,0") << "the rows stay";
    EXPECT_GT(Abrir(22), c);
}

TEST_F(ConferenciaCegaTest, ALiveCheckIsTheOrdersOnlyOne)
{
    Usar(false, false);
    const int c = Abrir(22);
    const int outra = AbrirConfCega(dbkuo(), 1, 2);
    // Only that some refusal comes is required; its wording is left open.
    EXPECT_NE(Recusa([&] { DefinirDocumentoConfCega(dbkuo(), outra, 22, 2); }), QString());
    // Even written past the lookup, the database keeps it out.
    EXPECT_THROW(sql(QStringLiteral("update confcega set ccpvcod = 22 where cccod = %1").arg(outra).toUtf8().constData()),
                 std::exception);
    EXPECT_EQ(LerConfCega(dbkuo(), c).Pedido, 22);
}

TEST_F(ConferenciaCegaTest, TwoScannersOnOneLoadCountExactlyToTheAttended)
{
    const int c = Abrir(7); // product 101: 3 + 7 attended
    std::atomic<int> aceitos{0}, recusados{0};
    auto scanner = [&] {
        // Each thread needs its own connection, so that the two scanners meet in the database as
        // separate sessions.
        TDatabase banco;
        banco.Open(params());
        for (int i = 0; i < 8; ++i) {
            try {
                Bipar(c, "101", 1, &banco);
                // Only the expected refusal is caught below; another exception leaving the thread
                // would end the whole test program.
                ++aceitos;
            } catch (const TRecusaConfCega&) {
                ++recusados;
            }
        }
        banco.Close();
    };
    std::thread a(scanner), b(scanner);
    a.join();
    b.join();
    // Two scanners with 8 scans each make 16 against 10 attended, which leaves 6 refusals. A lost
    // update would show as more accepted scans than units in the row.
    EXPECT_EQ(aceitos.load(), 10);
    EXPECT_EQ(recusados.load(), 6);
    EXPECT_EQ(contados(c), "101,1010,10");
}

} // namespace
} // namespace tavoren::test
