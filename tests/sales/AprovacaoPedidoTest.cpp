// The approval's save inside its transaction: two approvers serving the same last units, and an approved order
// approved again being served from what it already holds.
#include "sales/approval/UnAprovacaoPedido.h"
#include "sales/rules/UnGravacaoPedido.h"
#include "tests/support/CadastroTest.h"

#include <chrono>
#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class AprovacaoPedidoTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        // Product 100 by the unit, 5 free, the company serving no more than its stock; orders 1 and 2 pending, each
        // one line of 4 units at 20,00 (list 25,00), cash plan 1, cash payment type 3.
        sql("update conf set conftravaprodutosemestoque = 'S' where confempparcod = 1;"
            "insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (100, 'ARROZ', 1, 1, '10063021');"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uvemult, uvessegcod) values (5002, 100, 'A', 'UN', 1, 1);"
            "insert into est (estempparcod, estprocod, estqtde, estqtderes) values (1, 100, 5, 0);"
            "insert into par (parcod, pardes, parcnpjcpf) values (50, 'CLIENTE', '12345678000199');"
            "insert into cli (cliparcod, clilim) values (50, 1000);"
            "insert into pp (ppcod, ppdes, pp_pz_medio) values (1, 'A VISTA', 0);"
            "insert into tc (tccod, tcdes, tctdoc) values (3, 'DINHEIRO', 'DH');"
            "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod) values (1, 'VENDA', 'G', 'VE');"
            "insert into pv (pvcod, pvempparcod, pvsta, pvopnfcod, pvcliparcod, pvppcod, pvtccod, pvca) values "
            "  (1, 1, 'AP', 1, 50, 1, 3, 'TA'), (2, 1, 'AP', 1, 50, 1, 3, 'TA');"
            "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvessegcod, pviqtde, pviuvemult, pvivv, "
            "  pvivvate) values (1, 1, 100, 1, 1, 4, 1, 25, 20), (2, 1, 100, 1, 1, 4, 1, 25, 20)");
    }
    static TResultadoAprovacao aprovar(int pedido, TDatabase& banco, double atendidoAntes = 0)
    {
        TAprovacaoPedido a(pedido, 1, {TDecisaoAprovacao::Aprovado, false, atendidoAntes}, banco);
        a.Bloquear();
        return a.Gravar();
    }
};

TEST_F(AprovacaoPedidoTest, TwoApproversNeverServeMoreThanTheFreeStock)
{
    TDatabase primeira, segunda;
    primeira.Open(params());
    segunda.Open(params());
    primeira.StartTransaction();
    const TResultadoAprovacao r1 = aprovar(1, primeira);
    TResultadoAprovacao r2;
    std::thread outra([&] { TControleTransacao::Executar(segunda, this, [&] { r2 = aprovar(2, segunda); }); });
    // The second approver waits for the first one's stock lock; it reads free stock only after this commit.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    primeira.Commit();
    outra.join();

    EXPECT_EQ(r1.Status, QStringLiteral("AA"));
    EXPECT_EQ(r2.Status, QStringLiteral("AA"));
    ASSERT_EQ(r2.Cortes.size(), 1);
    EXPECT_DOUBLE_EQ(r2.Cortes[0].Atendida, 1.0);
    EXPECT_EQ(valor("select string_agg(pviqtdeate::text, ',' order by pvipvcod) || ' ' || (select estqtderes from est) "
                    "from pvi"),
              QStringLiteral("4.0000,1.0000 5.0000"));
    EXPECT_EQ(valor("select string_agg(pvcod || ':' || pvsta || '/' || pvvtate, ' ' order by pvcod) from pv"),
              QStringLiteral("1:AA/80.0000 2:AA/20.0000"));
}

// A company that does not lock sales beyond its stock (the installation's default) has each line served in full on
// approval, as the order screens serve it, its reservation taken though the stock is short.
TEST_F(AprovacaoPedidoTest, WithoutTheStockLockALineIsServedInFull)
{
    sql("update conf set conftravaprodutosemestoque = 'N' where confempparcod = 1; update est set estqtde = 0");
    TDatabase banco;
    banco.Open(params());
    TResultadoAprovacao r;
    TControleTransacao::Executar(banco, this, [&] { r = aprovar(1, banco); });
    EXPECT_EQ(r.Status, QStringLiteral("AA"));
    EXPECT_TRUE(r.Cortes.isEmpty());
    EXPECT_EQ(valor("select pviqtdeate || ' ' || (select estqtderes from est) from pvi where pvipvcod = 1"),
              QStringLiteral("4.0000 4.0000"));
}

TEST_F(AprovacaoPedidoTest, AnApprovedOrderIsServedAgainFromWhatItHolds)
{
    TControleTransacao::Executar(this, [&] { aprovar(1, dbkuo()); });
    ASSERT_EQ(valor("select estqtderes from est"), QStringLiteral("4.0000"));
    // One unit left free; approved again with 5 ordered it takes its own 4 and the free one, nothing twice.
    sql("update pvi set pviqtde = 6 where pvipvcod = 1");
    TResultadoAprovacao r;
    TControleTransacao::Executar(this, [&] { r = aprovar(1, dbkuo(), 80); });
    EXPECT_EQ(r.Status, QStringLiteral("AA"));
    EXPECT_EQ(valor("select pviqtdeate || ' ' || (select estqtderes from est) from pvi where pvipvcod = 1"),
              QStringLiteral("5.0000 5.0000"));
    EXPECT_EQ(valor("select count(*) from pvs where pvspvcod = 1"), QStringLiteral("1"))
        << "re-approving an approved order writes no history";
}

} // namespace

// A quote whose workstation died while it was typed (its mark gone with the connection) is still in typing: the
// approval refuses it under its lock and serves nothing; saved, it is approved.
TEST_F(AprovacaoPedidoTest, AQuoteStillInTypingIsNotApproved)
{
    sql("update pv set pvsit = 'DIGITANDO' where pvcod = 1");
    try {
        TControleTransacao::Executar(this, [&] { aprovar(1, dbkuo()); });
        ADD_FAILURE() << "approved in typing";
    } catch (const EAprovacaoPedido& e) {
        EXPECT_STREQ(e.what(), kRecusaPedidoEmDigitacao);
    }
    EXPECT_EQ(valor("select pvsta || ' ' || (select pviqtdeate from pvi where pvipvcod = 1) || ' ' || "
                    "(select estqtderes from est) from pv where pvcod = 1"),
              QStringLiteral("AP 0.0000 0.0000"));
    sql("update pv set pvsit = 'BLOQUEADO' where pvcod = 1");
    TResultadoAprovacao r;
    TControleTransacao::Executar(this, [&] { r = aprovar(1, dbkuo()); });
    EXPECT_EQ(r.Status, QStringLiteral("AA"));
}

// The rates an approved line copies: the collection type's of the order's own company (another company's rate for
// the same category and type is never taken), and the product category's as the commission register derived them.
TEST_F(AprovacaoPedidoTest, LinesTakeTheRatesOfTheOrdersOwnCompany)
{
    sql("insert into par (parcod, pardes) values (30, 'VENDEDOR');"
        "insert into cr (crcod, crdes) values (7, 'EXTERNO');"
        "insert into rca (rcaparcod, rcacrcod) values (30, 7);"
        "insert into ce (cecod, cedes, cesigla) values (4, 'GRAOS', 'G');"
        "update est set estcecod = 4; update pv set pvparcod = 30;"
        "insert into crtc values (2, 7, 3, 9, 9, 9), (1, 7, 3, 2.5, 1, 0.5);"
        "insert into comissao (comisssta, comisstipo, comisscatcomcod, comisscecod, comissempparcod, comissperccom, "
        "  comisspercdesc, comisspercded, comisspercinter, comisspercmin, comisspercmax) values "
        "  ('A', 'RCA', 7, 4, 2, 8, 0, 0, 0, 0, 10), ('A', 'RCA', 7, 4, 1, 3, 1.5, 0.25, 2, 1, 5)");
    TControleTransacao::Executar(this, [&] { aprovar(1, dbkuo()); });
    EXPECT_EQ(valor("select pvicrtcperccom || '/' || pvicrtcpercdesc || '/' || pvicrtcpercded || ' ' || pvicecod || "
                    "':' || pvicrcecrcod || ':' || pvicrceperccom || '/' || pvicrcepercdesc || '/' || pvicrcepercded "
                    "|| '/' || pvicrcepercinter || '/' || pvicrcepercmin from pvi where pvipvcod = 1"),
              QStringLiteral("2.5000/1.0000/0.5000 4:7:3.0000/1.5000/0.2500/2.0000/1.0000"));
}
