// Production through its services: the composition's totals and kit prices, the order's save under its locks with
// the reservation of its raw materials, production entry with its movements and costs, and the reversal that
// undoes what the entries moved. Two workstations taking the last free units of a raw material.
#include "ProducaoTeste.h"

#include "framework/data/UnControleTransacao.h"

#include <chrono>
#include <functional>
#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// The fixture's data explains the figures below: a run of 300 yields 12 units from 2.5 of raw
// material 301, 0.5 of 302 and a cost item of 7, and a run of 303 yields 1 unit from 1 of 301.
// Stock is read as product:stock/reserved, so 301:30/17 leaves 13 free.
class ServicoProducaoTest : public ProducaoTeste {
protected:
    // Fills in the header shared by this suite's entries, so a test varies only the order and its
    // items. An item gives the product, the runs made now, the runs lost, the loss recorded
    // before, and its lots as pairs of lot and runs.
    TEntradaProducao entrada(int op, QList<TItemEntradaProducao> itens)
    {
        return {op, 1, 2, QStringLiteral("ENTRADA DE PRODUCAO"), false, {}, itens};
    }
};

TEST_F(ServicoProducaoTest, CompositionTotalsAndKitPrices)
{
    // Two raw materials (10.00 x 3 and 4.50 x 2) and a cost item of 7.00.
    const TTotaisComposicao t =
        CalcularTotaisComposicao({300, 1, {{301, 3, 10, 0.5}, {302, 2, 4.5, 1}}, {{1, 7}}});
    // The cost item raises only the production cost, 39 + 7 = 46; it has no weight and is not
    // counted as an item. Weight is quantity times unit weight, 3 x 0.5 + 2 x 1 = 3.5.
    EXPECT_EQ(FormatFloat("#,##0.00", t.CustoMateriasPrimas), "39,00");
    EXPECT_EQ(FormatFloat("#,##0.00", t.CustoProducao), "46,00");
    EXPECT_EQ(FormatFloat("#,##0.000", t.Peso), "3,500");
    EXPECT_EQ(t.Itens, 2);

    // A kit gets one price per book at its first save, summed from its raw materials' prices; none again later.
    sql("insert into pro (procod, prodes, promarcascod, prodeppcod, proncm, protipo) values (310, 'KIT CAFE', 1, 1, '09012100', 'KT');"
        "insert into lp (lpcod, lpdes, lpempparcod) values (901, 'LIVRO A', 1), (902, 'LIVRO B', 1);"
        "insert into preco (precolpcod, precoprocod, precodisp, precoperccom, precovlvendafuturo, precovlvendaatual)"
        " values (901, 301, 'S', 3, 11, 10), (901, 302, 'S', 5, 6, 5)");
    const TComposicao kit{310, 1, {{301, 2, 10, 0}, {302, 3, 4.5, 0}}, {}};
    GravarComposicao(dbkuo(), kit, 2);
    const QString livros = valor("select count(*) from lp");
    EXPECT_EQ(valor("select count(*) from preco where precoprocod = 310"), livros);
    // Book 901 sums quantity times price: 2 x 11 + 3 x 6 = 40 for the future price and 2 x 10 + 3
    // x 5 = 35 for the current one. precoperccom is not summed: of 3 and 5 the kit takes 5.
    EXPECT_EQ(valor("select precodisp || ' ' || trim_scale(precoperccom) || ' ' || trim_scale(precovlvendafuturo) || ' '"
                    " || trim_scale(precovlvendaatual) || ' ' || acao from preco where precoprocod = 310 and precolpcod"
                    " = 901"),
              QString::fromUtf8("S 5 40 35 INSERÇÃO"));
    // Book 902 prices neither raw material, so the kit still gets its row there, but unavailable
    // and at 0.
    EXPECT_EQ(valor("select precodisp || ' ' || trim_scale(precovlvendaatual) from preco where precoprocod = 310 and "
                    "precolpcod = 902"),
              "N 0");
    GravarComposicao(dbkuo(), kit, 2);
    EXPECT_EQ(valor("select count(*) from preco where precoprocod = 310"), livros);
    EXPECT_EQ(valor("select string_agg(prompmpcod || '=' || trim_scale(prompmpqtde), ' ' order by prompmpcod) from "
                    "promp where prompprocod = 310"),
              "301=2 302=3");
    // Recusa returns the text of the refusal, or an empty string when the call goes through.
    EXPECT_EQ(Recusa([&] { GravarComposicao(dbkuo(), {310, 0, {}, {}}, 2); }),
              "O campo: Quantidade deve ser maior que zero");

    // An open order holds its composition; a printed one does not.
    const int op = ordem({item(300, 2)});
    const QString bloqueio = "Essa composição não pode ser alterada pois existe estoque da mesma a ser produzido.";
    EXPECT_EQ(Recusa([&] { ConferirComposicaoAlteravel(dbkuo(), 1, 300); }), bloqueio);
    MarcarOrdemImpressa(dbkuo(), op, 1);
    EXPECT_EQ(Recusa([&] { ConferirComposicaoAlteravel(dbkuo(), 1, 300); }), "");
}

// The cases run in sequence on the same data, so each starts from the reservations left by those
// before it; their order matters.
TEST_F(ServicoProducaoTest, OrderSaveReservesAndRefusesByName)
{
    struct Caso {
        const char* nome;
        QList<TItemOrdem> itens;
        const char* recusa; // start of the refusal, '' when saved
        const char* estoques;
    };
    sql("update est set estqtde = 24 where estprocod = 301");
    // In the fourth case the 0.6 x 2.5 = 1.5 of the first item would fit alone, but the order is
    // refused as a whole and must leave nothing reserved. In the fifth, 0.2 x 2.5 + 1 = 1.5 uses
    // up the free flour exactly, which is allowed.
    const Caso casos[] = {
        {"10 runs of 2.5 need 25 of 24 free", {item(300, 10)},
         "Não existe Matéria-Prima sufuciente para produzir essa quantidade de produto\r\nMatéria-Prima: FARINHA\r\n "
         "Qtde Disp: 24,000\r\n Qtde Final:25,000",
         "300:0/0 301:24/0 302:40/0 303:0/0"},
        {"no items", {}, "Uma Ordem de Produção deve ter ao menos um Item lançado.", "300:0/0 301:24/0 302:40/0 303:0/0"},
        {"9 runs reserve 22.5 and 4.5", {item(300, 9)}, "", "300:0/0 301:24/22.5 302:40/4.5 303:0/0"},
        {"two items share the flour: 1.5 left, 2 asked", {item(300, 0.6), item(303, 2)}, "Não existe Matéria-Prima",
         "300:0/0 301:24/22.5 302:40/4.5 303:0/0"},
        {"two items share the flour: 1.5 left, 1.5 taken", {item(300, 0.2), item(303, 1)}, "",
         "300:0/0 301:24/24 302:40/4.6 303:0/0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString recusa = Recusa([&] { ordem(c.itens); });
        // An empty recusa means the order must be saved; otherwise only the start of the message
        // is compared.
        EXPECT_TRUE(*c.recusa ? recusa.startsWith(QString::fromUtf8(c.recusa)) : recusa.isEmpty()) << recusa.toStdString();
        EXPECT_EQ(estoques(), c.estoques);
    }
    EXPECT_EQ(valor("select count(*) || ' ' || min(opsta) || ' ' || min(opacao) from op"),
              QString::fromUtf8("2 AA TELA DE ORDEM DE PRODUÇÃO - INSERÇÃO DE ORDEM"));
    // Both saved orders contain 300, which brings its cost item along, while 303 has none. The two
    // rows read the same, so the aggregate needs no order.
    EXPECT_EQ(valor("select string_agg(opiicpopiprocod || ':' || opiicpicpcod || '=' || trim_scale(opiicpicpv), ' ') "
                    "from opiicp"),
              "300:1=7 300:1=7");
    // One run's costs: 2.5 x 10 + 0.5 x 4.5 of raw materials and 7.00 of the cost item.
    EXPECT_EQ(valor("select trim_scale(opicustoreal) from opi where opiprocod = 300 and opiqtde = 9"), "34.25");
}

// The same o goes through all the steps, so its version and items carry over from one case to the
// next.
TEST_F(ServicoProducaoTest, AlterationUnderTheOrdersLock)
{
    const int op = ordem({item(300, 4), item(303, 2)});
    TOrdemProducao o{op, 1, 2, "MAIS", VersaoOrdemProducao(dbkuo(), op), {item(300, 4), item(303, 2)}};
    // Replacing the bread by 6 runs gives back its own use before checking: 6 x 2.5 + 2 = 17 of 30.
    o.Itens[0] = item(300, 6);
    GravarOrdemProducao(dbkuo(), o);
    // Product 303 uses no 302, hence 6 x 0.5 = 3. Had the old items' 12 of 301 not been given
    // back, 12 + 17 = 29 would be reserved.
    EXPECT_EQ(estoques(), "300:0/0 301:30/17 302:40/3 303:0/0");
    EXPECT_EQ(valor(QString("select opacao || ' ' || opobs from op where opcod = %1").arg(op)),
              QString::fromUtf8("TELA DE ORDEM DE PRODUÇÃO - ALTERAÇÃO DE ORDEM MAIS"));

    struct Caso {
        const char* nome;
        std::function<void(TOrdemProducao&)> mudar;
        const char* recusa;
    };
    // The first case changes nothing: the save above gave the order a new version while o still
    // carries the one read before it.
    const Caso casos[] = {
        {"loaded before the last save", [](TOrdemProducao&) {}, "Esta Ordem de Produção foi alterada em outra estação"},
        {"below what was produced",
         [&](TOrdemProducao& x) {
             // The served quantity is written straight to the table. The version is then read
             // again, or the stale one would be refused before the quantity is looked at.
             sql(QString("update opi set opiqtdeate = 3 where opiopcod = %1 and opiprocod = 300").arg(op).toUtf8().constData());
             x.Versao = VersaoOrdemProducao(dbkuo(), op);
             x.Itens[0] = item(300, 2);
         },
         "A quantidade informada deve ser maior/igual à quantidade já atendida"},
        {"removing a served item",
         [&](TOrdemProducao& x) { x.Itens = {item(303, 2)}; },
         "Não é possível excluir esse item pois já teve quantidade produzida.\r\nQtde. Atendida: 3,00"},
        {"produced", [&](TOrdemProducao&) { sql(QString("update op set opsta = 'PD' where opcod = %1").arg(op).toUtf8().constData()); },
         "Esta Ordem de Produção já não está mais diponivel para alteração."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // In the last case o still lacks the served item 300, so the refusal by status has to come
        // ahead of the one for removing it.
        c.mudar(o);
        EXPECT_TRUE(Recusa([&] { GravarOrdemProducao(dbkuo(), o); }).startsWith(QString::fromUtf8(c.recusa)));
    }
    // Removing an item deletes its cost items; the remaining keep theirs.
    sql(QString("update op set opsta = 'AA' where opcod = %1; update opi set opiqtdeate = 0").arg(op).toUtf8().constData());
    o.Versao = VersaoOrdemProducao(dbkuo(), op);
    o.Itens = {item(303, 2)};
    GravarOrdemProducao(dbkuo(), o);
    EXPECT_EQ(valor("select count(*) from opiicp"), "0");
    // The 6 x 2.5 = 15 of 301 and the 3 of 302 held for the bread are released; the 2 for product
    // 303 stay.
    EXPECT_EQ(estoques(), "300:0/0 301:30/2 302:40/0 303:0/0");

    // Excluding keeps the rows and gives the reservation back; an excluded order stays so.
    ExcluirOrdemProducao(dbkuo(), op, 1);
    EXPECT_EQ(estoques(), "300:0/0 301:30/0 302:40/0 303:0/0");
    EXPECT_EQ(Recusa([&] { ExcluirOrdemProducao(dbkuo(), op, 1); }),
              QString::fromUtf8("Esta Ordem de Produção não pode mais ser excluída pois já está excluída."));
    MarcarOrdemImpressa(dbkuo(), op, 1);
    EXPECT_EQ(StatusOrdemProducao(dbkuo(), op), "EX");
}

// The order and its entries count in runs while the stock of 300 moves in units, 12 to a run.
// LancarEntradaProducao returns true when the entry completes the order.
TEST_F(ServicoProducaoTest, EntryMovesStockCostsAndCloses)
{
    sql("update est set estqtde = 100 where estprocod = 301; update est set estqtde = 3 where estprocod = 300");
    const int op = ordem({item(300, 10)});
    EXPECT_EQ(estoques(), "300:3/0 301:100/25 302:40/5 303:0/0");

    // 4 runs of 12: 48 in, 4 x 2.5 and 4 x 0.5 out, their reservation released by the same; the order stays open.
    EXPECT_FALSE(LancarEntradaProducao(dbkuo(), entrada(op, {{300, 4, 0, 0, {}}})));
    EXPECT_EQ(movimentos(op), "300 E 48, 301 S 10, 302 S 2");
    EXPECT_EQ(estoques(), "300:51/0 301:90/15 302:38/3 303:0/0");

    struct Caso {
        const char* nome;
        TItemEntradaProducao item;
        const char* recusa;
    };
    // After the first entry 6 runs remain, so 6 made and 1 lost are one too many. The second item
    // states a recorded loss of 1 and now gives 0; a loss can only grow.
    const Caso casos[] = {
        {"above what remains", {300, 6, 1, 0, {}}, "A Quantidade Produzida deve ser menor ou igual a Quantidade "
                                                   "Disponível: PAO - UNIDADE!"},
        {"loss lowered", {300, 1, 0, 1, {}}, "Não é permitido diminuir a quantidade perda.\r\nProduto: PAO\r\nQtde. "
                                             "Perda Anterior : 1,00\r\nQtde. Perda Informada: 0,00\r\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Recusa([&] { LancarEntradaProducao(dbkuo(), entrada(op, {c.item})); }), QString::fromUtf8(c.recusa));
    }

    // 5 more and a loss of 1 complete it: 60 in, raw materials for 5 and for the loss; U = 34.25 / 12 rounded
    // (2.85) x 10 / 9 over the 51 in stock before.
    EXPECT_TRUE(LancarEntradaProducao(dbkuo(), entrada(op, {{300, 5, 1, 0, {}}})));
    // The loss is moved apart from the production: 5 runs take 12.5 and 2.5, the lost one another
    // 2.5 and 0.5, and only the good runs bring units in.
    EXPECT_EQ(movimentos(op), "300 E 48, 301 S 10, 302 S 2, 300 E 60, 301 S 12.5, 301 S 2.5, 302 S 2.5, 302 S 0.5");
    EXPECT_EQ(estoques(), "300:111/0 301:75/0 302:35/0 303:0/0");
    EXPECT_EQ(valor(QString("select opsta || ' ' || opacao from op where opcod = %1").arg(op)),
              QString::fromUtf8("PD TELA DE ENTRADA DE PRODUÇÃO - UPDATE ENTRADA DE PRODUÇÃO "));
    // 38.0556 is a run's cost with the loss spread over the good runs, 34.25 x 10 / 9.
    EXPECT_EQ(valor("select trim_scale(round(estvlnfultentr, 4)) || ' ' || trim_scale(round(estcustoreal, 4)) || ' ' || "
                    "trim_scale(estcustorealmedio) || ' ' || estserieultentr || ' ' || estnfultentr from est where "
                    "estprocod = 300"),
              QString("3.1667 38.0556 0.5191 OP %1").arg(op));
    EXPECT_EQ(valor(QString("select string_agg(trim_scale(opmvqtde) || '/' || trim_scale(opmvqtdeperda), ' ' order by "
                            "opmvcod) from opmv where opmvopcod = %1").arg(op)),
              "4/0 5/1");
    EXPECT_EQ(Recusa([&] { LancarEntradaProducao(dbkuo(), entrada(op, {{300, 1, 1, 1, {}}})); }),
              QString::fromUtf8("Esta Ordem de Produção não está mais aberta para entrada de produção (status PD)."));
}

TEST_F(ServicoProducaoTest, AllLostKeepsTheCostsAndLotsMustAddUp)
{
    sql("update est set estcustoreal = 5, estusacontrolelote = 'S' where estprocod = 300;"
        "insert into lote (lotecod, loteprocod, lotedes, lotepartida, lotedtfab) values (71, 300, 'L71', 'P1', current_date), (72, 300, 'L72', 'P2', current_date)");
    const int op = ordem({item(300, 2), item(303, 1)});
    // The lots of a lot-controlled product must add up to the runs made, here 1 against 2. A loss
    // needs no lot, so the next entry passes with an empty list.
    EXPECT_EQ(Recusa([&] { LancarEntradaProducao(dbkuo(), entrada(op, {{300, 2, 0, 0, {{71, 1}}}})); }),
              QString::fromUtf8("A quantidade atendida informada no produto \r\né diferente da quantidade atendida informada nos lotes.\r\n"
              "Produto     : PAO\r\nQtde Produto: 2,00\r\nQtde Lote   : 1,00"));
    // Everything of the bread lost: its costs stay; the cake made with its lot-less stock closes the order.
    EXPECT_TRUE(LancarEntradaProducao(dbkuo(), entrada(op, {{300, 0, 2, 0, {}}, {303, 1, 0, 0, {}}})));
    // With no good run there is nothing to spread the cost over, so the 5 set above is kept.
    EXPECT_EQ(valor("select trim_scale(estcustoreal) from est where estprocod = 300"), "5");
    // A lost run brings no units in, so 300 has no E line, yet its raw materials leave stock.
    EXPECT_EQ(movimentos(op), "301 S 5, 302 S 1, 303 E 1, 301 S 1");
}

TEST_F(ServicoProducaoTest, ReversalUndoesTheEntriesSoOneProductionStays)
{
    sql("update est set estqtde = 100 where estprocod = 301; update est set estusacontrolelote = 'S' where estprocod = "
        "300; insert into lote (lotecod, loteprocod, lotedes, lotepartida, lotedtfab) values (71, 300, 'L71', 'P1', current_date)");
    const int op = ordem({item(300, 2)});
    LancarEntradaProducao(dbkuo(), entrada(op, {{300, 1, 0, 0, {{71, 1}}}}));
    EXPECT_TRUE(LancarEntradaProducao(dbkuo(), entrada(op, {{300, 0, 1, 0, {}}})));
    EXPECT_EQ(estoques(), "300:12/0 301:95/0 302:39/0 303:0/0");
    EstornarEntradaProducao(dbkuo(), op, 1, 2, "ENTRADA DE PRODUCAO");
    // The lost run's raw materials come back too: 95 + 5 = 100, where undoing only the good run
    // would give 97.5.
    EXPECT_EQ(estoques(), "300:0/0 301:100/5 302:40/1 303:0/0") << "stock back, raw materials reserved again";
    EXPECT_EQ(valor("select trim_scale(coalesce(sum(estloteqtde), 0)) from estlote where estloteprocod = 300"), "0");
    EXPECT_EQ(Recusa([&] { EstornarEntradaProducao(dbkuo(), op, 1, 2, "X"); }), QString::fromUtf8("Ordem de Produção já estornada"));
    // Produced again: one production in stock, and a second reversal undoes only the new entry.
    EXPECT_TRUE(LancarEntradaProducao(dbkuo(), entrada(op, {{300, 2, 0, 0, {{71, 2}}}})));
    EXPECT_EQ(estoques(), "300:24/0 301:95/0 302:39/0 303:0/0");
    // If the first entry were undone once more, 300 would end at 24 - 24 - 12 = -12.
    EstornarEntradaProducao(dbkuo(), op, 1, 2, "ENTRADA DE PRODUCAO");
    EXPECT_EQ(estoques(), "300:0/0 301:100/5 302:40/1 303:0/0");
    EXPECT_EQ(valor(QString("select opsta || ' ' || trim_scale(opiqtdeate) || ' ' || trim_scale(opiqtdeperda) from op "
                            "join opi on opiopcod = opcod where opcod = %1").arg(op)),
              "AA 0 0");
}

TEST_F(ServicoProducaoTest, TwoConnectionsOrderingTheLastFreeUnits)
{
    TDatabase primeira, segunda;
    primeira.Open(params());
    segunda.Open(params());
    // The transaction stays open after the first order is saved, so its locks are still held when
    // the second connection asks for the same raw material.
    primeira.StartTransaction();
    ordem({item(303, 20)}, &primeira);
    QString erro;
    // The thread catches the exception itself, because one that escapes a std::thread ends the
    // program. erro is read only after the join.
    std::thread outraEstacao([&] {
        try {
            ordem({item(303, 20)}, &segunda);
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
    });
    // Gives the other thread time to reach the lock. The commit must precede the join: the second
    // order waits for the first transaction, so joining first would hang.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    primeira.Commit();
    outraEstacao.join();
    EXPECT_TRUE(erro.startsWith("Não existe Matéria-Prima sufuciente para produzir essa quantidade de produto\r\n"
                                "Matéria-Prima: FARINHA\r\n Qtde Disp: 10,000"))
        << erro.toStdString();
    // The first order leaves 30 - 20 = 10 free and the second asked for 20. Without the wait both
    // would see 30 free and together reserve 40.
    EXPECT_EQ(estoques(), "300:0/0 301:30/20 302:40/0 303:0/0");
    EXPECT_EQ(valor("select count(*) from op"), "1");
}

} // namespace
