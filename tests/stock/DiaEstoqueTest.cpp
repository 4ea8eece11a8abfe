// A day of stock changes through the program's own paths - an entry held blocked and released, orders reserving,
// one invoiced, part of it returned, one invoiced and cancelled, one deleted, one's lines left off a load - and at
// the end every quantity of every product equals its opening plus its movements.
#include "tests/invoicing/DevolucaoTeste.h"

#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"
#include "invoicing/billing/UnFaturamentoBanco.h"
#include "invoicing/returns/UnDevolucaoCliente.h"
#include "sales/rules/UnAuxiliaresPedido.h"
#include "sales/rules/UnReservaEstoque.h"
#include "stock/services/UnMovimentoEstoque.h"

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Runs one day of stock changes against a real database and then audits it. The opening stock is
// kept as JSON before anything moves; diferencas later adds the signed movements of each stock
// kind to it and returns only the quantities that disagree. The steps mix database functions with
// the program's own routines, and those that take no connection work on the one registered in
// SetUp. Because each step builds on the stock and reservations left by the earlier ones, their
// order is part of the test.
class DiaEstoqueTest : public DevolucaoTeste {
protected:
    void SetUp() override
    {
        DevolucaoTeste::SetUp();
        dbkuo().Open(params());
        // Routines called without a connection, such as GravarDevolucaoCliente, need a registered
        // database; it is registered once it is open.
        TControleTransacao::DefinirDatabase(&dbkuo());
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the registration goes first, so that nothing can be handed a
        // connection already closed.
        TControleTransacao::DefinirDatabase(nullptr);
        dbkuo().Close();
        DevolucaoTeste::TearDown();
    }

    // An order's reservation made as its save makes it: from nothing to its lines.
    void reservar(int codigo)
    {
        TQuery pv(QStringLiteral("select * from pv where pvcod = :0 and pvempparcod = 1"));
        TQuery pvi(QStringLiteral("select * from pvi where pvipvcod = :0 and pvipvempparcod = 1"));
        pv.Open(codigo);
        pvi.Open(codigo);
        // The empty list stands for the reservation before the save, so the full quantity of each
        // line is reserved. Calling this twice for one order would count its lines twice.
        TControleTransacao::Executar(dbkuo(), [&] {
            AtualizarReservaEstoquePedido(TListaReserva{}, pv, pvi, QString(), QStringLiteral("GC"), QString());
        });
    }

    // Each quantity of est against its opening plus its movements, one line per product and quantity that differs.
    QString diferencas(const QString& abertura)
    {
        // The movement tables are stacked into one list tagged with the est column they explain,
        // in base units (packages times multiplier). A GC movement of estmv appears twice, once
        // for sale and once for accounting stock. The lateral values turn each est row into one
        // row per quantity, so a single comparison serves all seven. Nature E adds and anything
        // else subtracts. Missing openings and movements count as 0, so a stock row created during
        // the day is checked from zero. A new stock kind needs an entry in the opening's columns,
        // the stacked list and the lateral values.
        return linhas(QStringLiteral(
            "with abertura as (select * from jsonb_to_recordset(cast(:a as jsonb)) as a(estprocod integer, estqtde "
            "numeric, estqtdecont numeric, estqtderes numeric, estqtdebloq numeric, estqtdepend numeric, "
            "estqtdediverg numeric, estqtdereprocesso numeric)), "
            "mv as (select 'estqtde' as coluna, estmvprocod, estmvnatcod, estmvqtde * estmvuvemult as base from estmv "
            "       where estmvempparcod = 1 and estmvesp in ('G', 'GC') "
            "       union all select 'estqtdecont', estmvprocod, estmvnatcod, estmvqtde * estmvuvemult from estmv "
            "       where estmvempparcod = 1 and estmvesp in ('C', 'GC') "
            "       union all select 'estqtderes', estmvprocod, estmvnatcod, estmvqtde * estmvuvemult from estresmv "
            "       where estmvempparcod = 1 "
            "       union all select 'estqtdebloq', estmvprocod, estmvnatcod, estmvqtde * estmvuvemult from estbloqmv "
            "       where estmvempparcod = 1 "
            "       union all select 'estqtdepend', estmvprocod, estmvnatcod, estmvqtde * estmvuvemult from estpendmv "
            "       where estmvempparcod = 1 "
            "       union all select 'estqtdediverg', estmvprocod, estmvnatcod, estmvqtde * estmvuvemult "
            "       from estdivergmv where estmvempparcod = 1 "
            "       union all select 'estqtdereprocesso', estmvprocod, estmvnatcod, estmvqtde * estmvuvemult "
            "       from estreprocessomv where estmvempparcod = 1), "
            "agora as (select e.estprocod, q.coluna, q.valor from est e cross join lateral (values "
            "       ('estqtde', e.estqtde), ('estqtdecont', e.estqtdecont), ('estqtderes', e.estqtderes), "
            "       ('estqtdebloq', e.estqtdebloq), ('estqtdepend', e.estqtdepend), ('estqtdediverg', e.estqtdediverg), "
            "       ('estqtdereprocesso', e.estqtdereprocesso)) q(coluna, valor) where e.estempparcod = 1) "
            "select g.estprocod, g.coluna, g.valor, coalesce((to_jsonb(a) ->> g.coluna)::numeric, 0) + "
            "       coalesce((select sum(case when estmvnatcod = 'E' then base else -base end) from mv "
            "                 where mv.coluna = g.coluna and mv.estmvprocod = g.estprocod), 0) as movimentos "
            "from agora g left join abertura a on a.estprocod = g.estprocod "
            "where g.valor <> coalesce((to_jsonb(a) ->> g.coluna)::numeric, 0) + "
            "      coalesce((select sum(case when estmvnatcod = 'E' then base else -base end) from mv "
            "                where mv.coluna = g.coluna and mv.estmvprocod = g.estprocod), 0) "
            "order by 1, 2"),
            QVariantList{abertura});
    }
    using DevolucaoTeste::linhas;
    // Columns are joined by commas and rows by semicolons. An overload declared here hides the
    // base class's functions of the same name, hence the using declaration before it.
    QString linhas(const QString& sql, const QVariantList& valores)
    {
        TQuery q(sql);
        q.Open(valores);
        QStringList r;
        // A query without rows is at its end at once and gives an empty string, which the test
        // reads as no difference.
        for (; !q.Eof(); q.Next()) {
            QStringList c;
            for (int i = 0; i < q.FieldCount(); ++i)
                c << q.Fields(i).AsString();
            r << c.join(u',');
        }
        return r.join(u';');
    }
};

TEST_F(DiaEstoqueTest, EveryQuantityIsItsOpeningPlusItsMovements)
{
    // Must be read before the first movement: whatever moved earlier would be counted twice, in
    // the opening and again as a movement.
    const QString abertura = valor("select jsonb_agg(to_jsonb(est)) from est where estempparcod = 1");

    // Goods entered, held blocked until the entry is released.
    sql("select f_insert_estmv(1, 102, 1020, 'CAIXA', 'CX', 1, 'E', 'GC', 20, 'ENTRADA', 'ENTRADA DE MERCADORIA', 70, 2);"
        "select f_insert_estbloqmv(1, 102, 1020, 'CAIXA', 'CX', 1, 'E', 'GC', 20, 'ENTRADA', 'ENTRADA DE MERCADORIA', 70, 2);"
        "select f_insert_estbloqmv(1, 102, 1020, 'CAIXA', 'CX', 1, 'S', 'GC', 20, 'ATUALIZACAO', 'LIBERACAO', 70, 2)");
    // Four orders reserve; the first is invoiced (its reservation corrected away by the invoicing) and partly
    // returned, the second invoiced and cancelled, the third deleted, the fourth's lines left off a load.
    pedido(1, 50, {{100, "5", "10.00"}, {101, "3", "7.50"}});
    pedido(2, 50, {{101, "2", "7.50"}});
    pedido(3, 51, {{100, "4", "10.00"}, {102, "6", "3.00"}});
    pedido(4, 50, {{102, "7", "3.00"}});
    // Reserves only after all four orders exist; sale stock does not change here.
    for (int p : {1, 2, 3, 4})
        reservar(p);
    // Product 100 is held by orders 1 and 3 (5 + 4 = 9), 101 by orders 1 and 2 (3 + 2 = 5), 102 by
    // orders 3 and 4 (6 + 7 = 13).
    EXPECT_EQ(valor("select string_agg(estqtderes::text, ',' order by estprocod) from est where estempparcod = 1"),
              QStringLiteral("9.0000,5.0000,13.0000"));

    TDadosFaturamento dados;
    int venda = 0, cancelada = 0;
    TControleTransacao::Executar(dbkuo(), [&] {
        venda = FaturarPedidoBanco(1, 1, dados).Codigo;
        cancelada = FaturarPedidoBanco(1, 2, dados).Codigo;
    });
    // The return below names this invoice as its origin, so without a code there is no point in
    // going on.
    ASSERT_GT(venda, 0);
    // Brings back the 2 of product 101 that order 2 took out.
    sql(QStringLiteral("select f_cancelar_nf(%1, 2)").arg(cancelada).toUtf8().constData());

    TDevolucaoCliente d;
    d.Cabecalho = {{"nfempparcod", 1}, {"nfparcod", 50}, {"nfopnfcod", 600}, {"nfmotivdevolnfcod", 40},
                   {"nfdevolnfcod", venda}, {"nfsta", "FT"}, {"nfcadhorario", QDateTime::currentDateTime()},
                   {"nfdtemi", QDate::currentDate()}};
    // Returns 2 of the 3 units of product 101 sold by order 1, so the sale keeps a net exit of 1.
    d.Itens = {{{"nfiprocod", 101}, {"nfiuvecod", 1010}, {"nficfopcod", 1202}, {"nficstcod", "000"}, {"nfiqtde", 2}, {"nfiuvemult", 1}, {"nfiuvedes", "FARDO"},
                {"nfiuveun", "FD"}}};
    d.Usuario = 2;
    GravarDevolucaoCliente(d);

    // Order 3 was never invoiced, so only its reservation goes: 4 of product 100 and 6 of product
    // 102.
    ExcluirPedido(3, 1, 0, QStringLiteral("CLIENTE DESISTIU"));
    // Sets the quantity to load of order 4 to zero, which makes its 7 units of product 102 the
    // ones left off the load.
    sql("update pvi set pviqtdeatecar = 0 where pvipvcod = 4");
    // The 7 units leave the reservation and turn up as divergent stock, while the sale stock keeps
    // them.
    TControleTransacao::Executar(dbkuo(), [&] {
        LiberarReservaPedidos(dbkuo(), 1, {4}, true, true, QStringLiteral("FATURAMENTO DE CARREGAMENTO"),
                              QStringLiteral("PEDIDO FORA DO CARREGAMENTO"), 2);
    });

    // An empty result would also come from a day on which nothing moved, so the checks after it
    // prove that the movements and the final quantities are there.
    EXPECT_EQ(diferencas(abertura), QString());
    // The day moved every kind it is meant to: sale and accounting stock, reservations, blocked and divergent stock.
    EXPECT_EQ(valor("select concat_ws(',', (select count(*) > 0 from estmv where estmvesp = 'GC'), "
                    "(select count(*) > 0 from estresmv), (select count(*) > 0 from estbloqmv), "
                    "(select count(*) > 0 from estdivergmv))"),
              QStringLiteral("t,t,t,t"));
    // Each product opened at 100. Product 100 lost the 5 sold and ends at 95. Product 101 lost 3
    // and 2, then regained 2 by the cancellation and 2 by the return: 99. Product 102 gained the
    // 20 entered: 120, of which 7 are divergent. No reservation is left, since each order was
    // invoiced, deleted or released.
    EXPECT_EQ(valor("select string_agg(concat_ws(':', estprocod, estqtde, estqtderes, estqtdediverg), ',' "
                    "order by estprocod) from est where estempparcod = 1"),
              QStringLiteral("100:95.0000:0.0000:0.0000,101:99.0000:0.0000:0.0000,102:120.0000:0.0000:7.0000"));
}

} // namespace
