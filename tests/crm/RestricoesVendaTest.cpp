// The sales restriction registers: the quantity restrictions kept on their screen reaching the order save (limit
// 10 in 30 days: an item of 5 against other orders of 12 and of 8 serves 0 and 2), the list replaced whole for
// the company only; a representative's products kept on their screen limiting the order's product search (one
// without rows finds every product); the registers' keys.
#include "crm/clients/UnFormRCAPro.h"
#include "crm/clients/UnFormRestrVenda.h"
#include "crm/clients/UnRestricoesVenda.h"
#include "sales/rules/UnGravacaoPedido.h"
#include "sales/rules/UnItemPedido.h"
#include "tests/registers/RegistrosTest.h"
#include "tests/support/Digitacao.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/UnGridCustomizado.h"

#include <QLineEdit>

#include <chrono>
#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Shares one small sale between the tests: two products, one client and an open order of 5 units.
// Stock is 100 of each product, far more than is ordered, so a quantity cut in these tests comes
// from the restriction.
class RestricoesVendaTest : public RegistrosTest {
protected:
    void SetUp() override
    {
        RegistrosTest::SetUp();
        respostas.AceitarAvisos();
        // Product 100 by the unit (5002), 101 by the sack (6000); client 50; order 1 of client 50, one line of 5.
        sql("insert into unidade (uncod, undes) values ('SC', 'SACO'), ('UN', 'UNIDADE') on conflict do nothing;"
            "insert into marcas (marcascod, marcasdes) values (1, 'MARCA') on conflict do nothing;"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA') on conflict do nothing;"
            "insert into pro (procod, prodes, proref, promarcascod, prodeppcod, proncm) values "
            "  (100, 'ARROZ', 'R-100', 1, 1, '10063021'), (101, 'FEIJAO', 'R-101', 1, 1, '07133319');"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvessegcod, uvedispven) values "
            "  (5002, 100, 'P', 'UN', 'UN', 1, 1, 'S'), (6000, 101, 'P', 'SACO', 'SC', 1, 1, 'S');"
            "insert into est (estempparcod, estprocod, estqtde, estqtderes) values (1, 100, 100, 0), (1, 101, 100, 0);"
            "insert into par (parcod, pardes, parcnpjcpf, parsit) values (50, 'CLIENTE', '12345678000199', 'A'), "
            "  (60, 'FORNECEDOR', '', 'A'), (30, 'ANA VENDEDORA', '', 'A'), (31, 'BRUNO VENDEDOR', '', 'A');"
            "insert into forn (forparcod) values (60);"
            "insert into rca (rcaparcod) values (30), (31);"
            "insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpetipo) values (1, 100, 60, 'P'), (1, 101, 60, 'P');"
            "insert into cli (cliparcod, clilim) values (50, 100000);"
            "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod) values (1, 'VENDA', 'G', 'VE') on conflict do nothing;"
            "insert into pv (pvcod, pvempparcod, pvsta, pvopnfcod, pvcliparcod, pvcadhorario) values "
            "  (1, 1, 'AA', 1, 50, now());"
            "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviuvessegcod, pviqtde, "
            "  pviqtdeate, pviuvemult, pvivv) values (1, 1, 100, 5002, 1, 1, 5, 0, 1, 20)");
    }
    // The client's other orders of the last days: one of `qtde` units three days ago.
    void outroPedido(const char* qtde)
    {
        // Starts each case from the same state: the order 9 of the case before goes, its items
        // first, and the served and reserved quantities return to zero. The new order is three
        // days old, well inside a window of 30 days.
        sql("delete from pvi where pvipvcod = 9; delete from pv where pvcod = 9;"
            "update pvi set pviqtdeate = 0; update est set estqtderes = 0;"
            "insert into pv (pvcod, pvempparcod, pvsta, pvopnfcod, pvcliparcod, pvcadhorario) "
            "  values (9, 1, 'FT', 1, 50, now() - interval '3 days')");
        sql(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtde) values "
                           "(9, 1, 100, 5002, 1, %1)")
                .arg(QLatin1String(qtde))
                .toUtf8()
                .constData());
    }
    // Types one restriction and includes it in the list on the screen, which must be in
    // alteration. The quantity is typed text, so decimals take a comma, as in 3,5.
    static void entrada(TFormRestrVenda* f, const char* produto, const char* embalagem, const char* qtde, const char* dias)
    {
        f->EditProcod->setText(QString::fromLatin1(produto));
        f->EditUvecod->setText(QString::fromLatin1(embalagem));
        f->EditQtde->setText(QString::fromLatin1(qtde));
        f->EditDias->setText(QString::fromLatin1(dias));
        EXPECT_TRUE(f->IncluiRestr());
    }
};

TEST_F(RestricoesVendaTest, ARestrictionKeptOnItsScreenReachesTheOrderSave)
{
    sql("insert into restrvenda values (2, 100, 5002, 1, 1)"); // another company's
    auto* f = abrir<TFormRestrVenda>("formrestrvenda");
    // The row of company 2 exists but must not appear on this company's screen.
    EXPECT_EQ(f->QRestr.RecordCount(), 0);
    f->tbAlterarClick();
    entrada(f, "100", "5002", "7", "30");
    entrada(f, "100", "5002", "10", "30"); // the same product and packaging: the row changed
    entrada(f, "101", "6000", "3,5", "15");
    // Three entries give two rows, because the second one replaced the quantity 7 of the first
    // with 10.
    EXPECT_EQ(f->QRestr.RecordCount(), 2);
    // The confirmation is asked inside tbGravarClick, so the answer has to be waiting before the
    // call.
    respostas.Responder(mrYes);
    ASSERT_TRUE(f->tbGravarClick());
    EXPECT_EQ(linhas("select restrvendaempparcod || ':' || restrvendaprocod || ':' || restrvendauvecod || ':' || "
                     "restrvendaqtde || ':' || restrvendadias from restrvenda order by 1"),
              QStringLiteral("1:100:5002:10.0000:30;1:101:6000:3.5000:15;2:100:5002:1.0000:1"));

    // outros is the quantity of the client's other order, atendido the served quantity expected in
    // the item, and cortado whether AtenderItens reports a cut.
    struct Caso {
        const char* outros;
        const char* atendido;
        bool cortado;
    };
    // With a limit of 10 and an item of 5: after 12 nothing is left and 0 is served, after 8 there
    // are 2 left, and after 4 there are 6 left, so the item is served whole and no cut is
    // reported.
    for (const Caso& c : {Caso{"12", "0.0000", true}, Caso{"8", "2.0000", true}, Caso{"4", "5.0000", false}}) {
        outroPedido(c.outros);
        bool cortado = false;
        // The order is locked before its items are served, both in one transaction. The served
        // quantity is read once Executar has returned.
        TControleTransacao::Executar(this, [&] {
            TGravacaoPedido g(1, 1, {QStringLiteral("AA"), QStringLiteral("AA"), false, false}, dbkuo());
            g.Bloquear();
            cortado = g.AtenderItens();
        });
        EXPECT_EQ(cortado, c.cortado) << c.outros;
        EXPECT_EQ(valor("select pviqtdeate from pvi where pvipvcod = 1"), QString::fromLatin1(c.atendido)) << c.outros;
    }

    // Every row deleted on the screen: the company's list is empty, the other company's row stays.
    f->tbAlterarClick();
    // Each Delete removes the current row and leaves the cursor on a remaining one, so the loop
    // ends when the list is empty.
    while (!f->QRestr.IsEmpty())
        f->QRestr.Delete();
    respostas.Responder(mrYes);
    ASSERT_TRUE(f->tbGravarClick());
    // An empty list is saved as such: the rows of company 1 are gone and nothing is put in their
    // place.
    EXPECT_EQ(linhas("select restrvendaempparcod || ':' || restrvendaprocod from restrvenda"), QStringLiteral("2:100"));
}

// Two workstations saving orders of one client at once: each counts the other's stored quantity, so together they
// stay within the limit (10 in 30 days: 2 bought before, two orders of 5 serve 3 each).
TEST_F(RestricoesVendaTest, TwoStationsSavingOneClientsOrdersStayWithinTheLimit)
{
    // Order 2 is a twin of order 1: same client, product, packaging and quantity, so both compete
    // for the same limit.
    sql("insert into restrvenda values (1, 100, 5002, 10, 30);"
        "insert into pv (pvcod, pvempparcod, pvsta, pvopnfcod, pvcliparcod, pvcadhorario) values "
        "  (2, 1, 'AA', 1, 50, now());"
        "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviuvessegcod, pviqtde, pviqtdeate, "
        "  pviuvemult, pvivv) values (2, 1, 100, 5002, 1, 1, 5, 0, 1, 20)");
    outroPedido("2");
    // Runs the steps of a save on the connection it is given, without opening or ending a
    // transaction; that is left to the caller, which decides how long the locks are held.
    const auto gravar = [](int pedido, TDatabase& banco) {
        TGravacaoPedido g(pedido, 1, {QStringLiteral("AA"), QStringLiteral("AA"), false, false}, banco);
        g.Bloquear();
        g.AtenderItens();
        g.AtualizarReserva();
    };
    // Two separate connections are needed, since transactions on one connection could not wait for
    // each other.
    TDatabase primeira, segunda;
    primeira.Open(params());
    segunda.Open(params());
    QString erro;
    // The first save is done but its transaction stays open, so the second one starts while the
    // locks are still held.
    primeira.StartTransaction();
    gravar(1, primeira);
    // An exception that left the thread function would end the whole program, so it is caught and
    // kept as text. erro is read after join, which makes a lock on it unnecessary.
    std::thread outra([&] {
        try {
            char dono = 0;
            TControleTransacao::Executar(segunda, &dono, [&] { gravar(2, segunda); });
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
    });
    // Gives the second station time to reach the locks before the first commits. The expected
    // quantities do not depend on how far it gets.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    primeira.Commit();
    outra.join();
    EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
    // For each order the limit of 10 loses the 2 bought before and the 5 stored in the other
    // order, which leaves 3.
    EXPECT_EQ(linhas("select pvipvcod || ':' || pviqtdeate from pvi where pvipvcod in (1, 2) order by 1"),
              QStringLiteral("1:3.0000;2:3.0000"));
    // The rule itself, whatever the split: the 2 bought before plus both served quantities, here 2
    // + 3 + 3 = 8, may not pass 10.
    EXPECT_LE(valor("select sum(pviqtdeate) from pvi where pvipvcod in (1, 2)").toDouble() + 2, 10.0);
}

TEST_F(RestricoesVendaTest, TheEntrysRefusalsAndTheListsKey)
{
    auto* f = abrir<TFormRestrVenda>("formrestrvenda");
    f->tbAlterarClick();
    // Each case leaves one input empty, while the packaging is always filled in.
    const struct {
        const char *produto, *qtde, *dias, *mensagem;
    } casos[] = {{"", "1", "1", "Informe o código."},
                 {"100", "", "1", "Informe a Quantidade."},
                 {"100", "1", "", "Informe os Dias."}};
    for (const auto& c : casos) {
        f->EditProcod->setText(QString::fromLatin1(c.produto));
        f->EditUvecod->setText(QStringLiteral("5002"));
        f->EditQtde->setText(QString::fromLatin1(c.qtde));
        f->EditDias->setText(QString::fromLatin1(c.dias));
        // The form is reused, so the messages of the case before are cleared and the first one
        // belongs to this refusal.
        respostas.Limpar();
        EXPECT_FALSE(f->IncluiRestr());
        EXPECT_EQ(respostas.TextosMensagens().value(0), QString::fromUtf8(c.mensagem));
    }
    // A refused entry adds no row to the list.
    EXPECT_EQ(f->QRestr.RecordCount(), 0);
    // A product listed twice never reaches the table, and the table refuses it too.
    const TRestricaoVenda r{100, 5002, QStringLiteral("ARROZ"), QStringLiteral("UN"), TDecimal::DeDecimilesimos(10000), 30};
    // Passing the same restriction twice calls the store directly, without the screen, which would
    // have merged the two. ADD_FAILURE is reached only if no exception came.
    try {
        GravarRestricoesVenda(dbkuo(), 1, {r, r});
        ADD_FAILURE() << "accepted twice";
    } catch (const ERestricaoVenda& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("O produto 100 - ARROZ (UN) está mais de uma vez na lista."));
    }
    // The refusal covers the whole list: not even the first of the two copies was written.
    EXPECT_EQ(valor("select count(*) from restrvenda"), QStringLiteral("0"));
    sql("insert into restrvenda values (1, 100, 5002, 10, 30)");
    // The quantity differs, yet the row is refused: the key is company, product and packaging.
    EXPECT_ANY_THROW(sql("insert into restrvenda values (1, 100, 5002, 11, 30)"));
    sql("insert into rcapro (rcaprorcaparcod, rcaproprocod) values (30, 100)");
    EXPECT_ANY_THROW(sql("insert into rcapro (rcaprorcaparcod, rcaproprocod) values (30, 100)"));
}

TEST_F(RestricoesVendaTest, ARepresentativesProductsLimitTheOrdersProductSearch)
{
    auto* f = abrir<TFormRCAPro>("formrcapro");
    respostas.Limpar();
    // Nothing can be listed before a representative is chosen.
    EXPECT_FALSE(f->tbSelecionarClick());
    EXPECT_EQ(respostas.TextosMensagens().value(0), QStringLiteral("Informe o Rca."));
    digitar(f, "EditRCA", QStringLiteral("30"));
    ASSERT_TRUE(f->tbSelecionarClick());
    // Both products in stock are listed although the representative has no rows in rcapro, and
    // loading them does not count as a change.
    ASSERT_EQ(f->QRcaPro.RecordCount(), 2);
    EXPECT_FALSE(f->QRcaPro.UpdatesPending());
    // Nothing changed: nothing written.
    f->tbAlterarClick();
    respostas.Responder(mrYes);
    ASSERT_TRUE(f->tbGravarClick());
    // Unmarked products are not stored. A row for each of them would turn a representative without
    // limits into a limited one.
    EXPECT_EQ(valor("select count(*) from rcapro"), QStringLiteral("0"));

    f->tbAlterarClick();
    // AlternarMarcacao flips the mark of the current row, so the product has to be located first.
    ASSERT_TRUE(f->QRcaPro.Locate(QStringLiteral("estprocod"), 101));
    f->Marcacao->AlternarMarcacao();
    respostas.Responder(mrYes);
    ASSERT_TRUE(f->tbGravarClick());
    // The product was all the test marked; the save itself fills in rcaprousuparcod and
    // rcaprohorario.
    EXPECT_EQ(linhas("select rcaprorcaparcod || ':' || rcaproprocod || ':' || rcaprousuparcod || ':' || "
                     "(rcaprohorario is not null) from rcapro"),
              QStringLiteral("30:101:2:true"));
    // Product 0 means not found. Representative 30 now has one row, for 101, so the search no
    // longer finds 100 for him but still finds 101.
    EXPECT_EQ(LocalizarProdutoItem(QStringLiteral("Pro."), QStringLiteral("100"), 1, 30).Produto, 0);
    EXPECT_EQ(LocalizarProdutoItem(QStringLiteral("Pro."), QStringLiteral("101"), 1, 30).Produto, 101);
    EXPECT_EQ(LocalizarProdutoItem(QStringLiteral("Pro."), QStringLiteral("100"), 1, 31).Produto, 100)
        << "a representative without rows finds every product";

    // The last allowed product removed: every product again.
    f->tbAlterarClick();
    ASSERT_TRUE(f->QRcaPro.Locate(QStringLiteral("estprocod"), 101));
    // The same call takes the mark off again, and the save deletes the row.
    f->Marcacao->AlternarMarcacao();
    respostas.Responder(mrYes);
    ASSERT_TRUE(f->tbGravarClick());
    EXPECT_EQ(valor("select count(*) from rcapro"), QStringLiteral("0"));
    // With no rows left the limit is lifted, so 100 is found again instead of nothing at all.
    EXPECT_EQ(LocalizarProdutoItem(QStringLiteral("Pro."), QStringLiteral("100"), 1, 30).Produto, 100);
}

TEST_F(RestricoesVendaTest, ScreenRenders)
{
    // Inserted before the form opens, because the list is loaded on opening.
    sql("insert into restrvenda values (1, 100, 5002, 10, 30), (1, 101, 6000, 3.5, 15)");
    auto* f = abrir<TFormRestrVenda>("formrestrvenda");
    // Cells are row and column from 0. The second row shows the stored 3.5 as 3,50, with a comma
    // and two decimals.
    FotografarTela(f, TRetrato{nullptr, -1, {{"DBGrid1[0,2]", QStringLiteral("ARROZ")},
                                            {"DBGrid1[1,4]", QStringLiteral("3,50")}}});
}

} // namespace
