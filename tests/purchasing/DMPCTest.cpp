// The purchase order's data module: a new order's defaults, the checks of the header's post in their order, and a
// save that writes header, items and installments under the code drawn at the first post, with the company's stock
// on order recomputed.
#include "tests/invoicing/FaturamentoTeste.h"

#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "purchasing/UnDMPC.h"

#include <functional>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class DMPCTest : public FaturamentoTeste {
protected:
    void SetUp() override
    {
        FaturamentoTeste::SetUp();
        dbkuo().Open(params());
        TControleTransacao::DefinirDatabase(&dbkuo());
        sql("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta) values "
            "(700, 'COMPRA', 'E', 'A', 'CO', 'GC')");
    }
    void TearDown() override
    {
        TControleTransacao::DefinirDatabase(nullptr);
        dbkuo().Close();
        FaturamentoTeste::TearDown();
    }
    // A header with every required field, for supplier 50.
    static void cabecalho(TDMPC& dm)
    {
        dm.QueryPC[u"pcforparcod"].SetAsInteger(50);
        dm.QueryPC[u"pcopnfcod"].SetAsInteger(700);
        dm.QueryPC[u"pcplpgcod"].SetAsInteger(2);
        dm.QueryPC[u"pctccod"].SetAsInteger(2);
        dm.QueryPC[u"pcvltotal"].SetAsFloat(144);
    }
    // 2 packages of 6 of product 100 at 72.00 a package.
    static void item(TDMPC& dm)
    {
        dm.QueryPCI.Append();
        dm.QueryPCI[u"pciprocod"].SetAsInteger(100);
        dm.QueryPCI[u"pciuvecod"].SetAsInteger(1000);
        dm.QueryPCI[u"pciqtde"].SetAsFloat(2);
        dm.QueryPCI[u"pciuvemult"].SetAsFloat(6);
        dm.QueryPCI[u"pcivl"].SetAsFloat(72);
        dm.QueryPCI.Post();
    }
    static QString refusal(TDMPC& dm)
    {
        try {
            dm.QueryPC.Post();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    }
};

TEST_F(DMPCTest, ANewOrderTakesItsDefaults)
{
    TDMPC dm;
    bool foco = false;
    dm.AoNovoPedido = [&] { foco = true; };
    dm.Abrir(0);
    dm.QueryPC.Append();
    const TDataSet& pc = dm.QueryPC;
    EXPECT_TRUE(foco);
    EXPECT_EQ(QStringList({pc[u"pccod"].AsString(), pc[u"pcsta"].AsString(), pc[u"pctipofrete"].AsString(),
                           pc[u"pcempparcod"].AsString(), pc[u"pcvltotal"].AsString(), pc[u"pcvldesc"].AsString(),
                           pc[u"pesototal"].AsString()})
                  .join(u','),
              QStringLiteral("0,AA,F,1,0,0,0"));
    EXPECT_EQ(pc[u"pcdtprog"].AsDate(), QDate::currentDate());
}

// The header's post refuses, in this order: a required field missing, a programmed delivery before the order's
// creation, an order without items; the creation's own date passes.
TEST_F(DMPCTest, TheHeadersPostChecksInOrder)
{
    struct Caso {
        const char* caso;
        std::function<void(TDMPC&)> preparar;
        const char* recusa; // '' : accepted
    };
    const Caso casos[] = {
        {"no supplier", [](TDMPC& dm) { item(dm); dm.QueryPC[u"pcforparcod"].Clear(); },
         "É obrigatório o preenchimento do campo \"Fornecedor\""},
        {"delivery the day before", [](TDMPC& dm) {
             item(dm);
             dm.QueryPC[u"pcdtprog"].SetAsDate(QDate::currentDate().addDays(-1));
         },
         "A data de programação para entrega não pode ser anterior à data de lançamento do pedido."},
        {"no item", [](TDMPC&) {}, "Informe os itens de pedido."},
        {"delivery on the day", [](TDMPC& dm) { item(dm); }, ""},
    };
    for (const Caso& c : casos) {
        TDMPC dm;
        dm.Abrir(0);
        dm.QueryPC.Append();
        cabecalho(dm);
        c.preparar(dm);
        EXPECT_EQ(refusal(dm), QString::fromUtf8(c.recusa)) << c.caso;
    }
}

TEST_F(DMPCTest, ASaveWritesTheOrderUnderItsNewCode)
{
    sql("select setval('pc_pccod_seq', 40)");
    TDMPC dm;
    dm.Abrir(0);
    dm.QueryPC.Append();
    cabecalho(dm);
    item(dm);
    dm.QueryPCPg.Append();
    dm.QueryPCPg[u"pcpgcod"].SetAsInteger(1);
    dm.QueryPCPg[u"pcpgtccod"].SetAsInteger(2);
    dm.QueryPCPg[u"pcpgvl"].SetAsFloat(144);
    dm.QueryPCPg[u"pcpgdtvenc"].SetAsDate(QDate::currentDate().addDays(30));
    dm.QueryPCPg.Post();
    dm.Gravar();

    EXPECT_EQ(valor("select concat_ws(',', pccod, pcempparcod, pcsta, pcvltotal, pccadusuparcod) from pc"),
              QStringLiteral("41,1,AA,144.00,2"));
    EXPECT_EQ(valor("select concat_ws(',', pcipccod, pcipcempparcod, pciprocod, pciprcompra) from pci"),
              QStringLiteral("41,1,100,144.0000"));
    EXPECT_EQ(valor("select concat_ws(',', pcpgpccod, pcpgpcempparcod, pcpgcod, pcpgvalor, pcpgpz) from pcpg"),
              QStringLiteral("41,1,1,144.00,30"));
    EXPECT_EQ(valor("select estqtdecompra from est where estprocod = 100"), QStringLiteral("12.0000"));

    // Reopened, the order shows its items' weight (5 kg a unit).
    TDMPC outro;
    outro.Abrir(41);
    EXPECT_EQ(outro.QueryPC[u"pesototal"].AsFloat(), 60.0);
    EXPECT_EQ(outro.QueryPCI[u"prodes"].AsString(), QStringLiteral("ARROZ"));
}

} // namespace
