// The desk items' values as one table: a sale value above the table price, the item-discount limit at its edge,
// the header discount spread with its rounding, the re-pricing that keeps each item's discount; and the channel.
#include "serviceorders/desk/UnValoresItemApoio.h"

#include <gtest/gtest.h>

namespace tavoren {
namespace {

TEST(ValoresItemApoio, SaleValueDiscountAndTheLimit)
{
    EXPECT_EQ(CanalPrecoApoio(), QStringLiteral("TL"));
    // (table, sale) -> discount: above the table price the discount is negative, and accepted as such.
    struct {
        qint64 tabela, venda, desconto;
    } valores[] = {{10000, 9000, 1000}, {10000, 11000, -1000}, {1999, 1999, 0}, {0, 500, 0}, {300, 200, 3333}};
    for (const auto& v : valores) {
        EXPECT_EQ(DescontoValorVendaApoio(v.tabela, v.venda), v.desconto) << v.tabela << ' ' << v.venda;
        if (v.tabela > 0 && v.desconto % 100 == 0)
            EXPECT_EQ(ValorVendaDescontoApoio(v.tabela, v.desconto), v.venda);
    }
    EXPECT_FALSE(DescontoAcimaPermitido(-1000, 500, 0, 0, 0));
    // The user's limit of 5 % rules whatever the regions allow; without one, the largest of the others.
    EXPECT_FALSE(DescontoAcimaPermitido(500, 500, 2000, 2000, 2000));
    EXPECT_TRUE(DescontoAcimaPermitido(501, 500, 2000, 2000, 2000));
    EXPECT_FALSE(DescontoAcimaPermitido(1500, 0, 1000, 1500, 200));
    EXPECT_TRUE(DescontoAcimaPermitido(1501, 0, 1000, 1500, 200));
}

TEST(ValoresItemApoio, HeaderDiscountAndRepricingAsATable)
{
    struct Caso {
        const char* nome;
        QList<TValorItemApoio> itens;
        qint64 percentual;
        QList<qint64> vendas;
        qint64 pvdesc;
    };
    const Caso casos[] = {
        // 10 % over 100 and 50, one each.
        {"dez por cento", {{1000, 10000, 10000}, {1000, 5000, 5000}}, 1000, {9000, 4500}, 1500},
        // 3 x 0,99 and 1 x 0,01 at 50 %: each discount rounds up (0,50 and 0,01), 0,02 short of the header's 1,49;
        // the quantity 3 cannot take it, the quantity 1 can.
        {"arredondamento", {{3000, 99, 99}, {1000, 1, 1}}, 5000, {49, 2}, 149},
        // No quantity divides the 0,03: the first takes the nearest per unit and pvdesc is what the lines lost.
        {"sem divisor", {{2000, 1, 1}, {2000, 1, 1}, {2000, 1, 1}}, 5000, {2, 0, 0}, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QList<TValorItemApoio> itens = c.itens;
        EXPECT_EQ(RatearDescontoItensApoio(itens, c.percentual), c.pvdesc);
        QList<qint64> vendas;
        for (const TValorItemApoio& i : itens)
            vendas << i.ValorVenda;
        EXPECT_EQ(vendas, c.vendas);
    }

    // A plan's new prices keep each item's discount rate.
    QList<TValorItemApoio> itens{{1000, 10000, 9000}, {2000, 5000, 5000}};
    const qint64 novos[] = {12000, 6000};
    EXPECT_EQ(ReprecificarItensApoio(itens, [&](int n) { return novos[n]; }), 1200);
    EXPECT_EQ(itens[0].ValorTabela, 12000);
    EXPECT_EQ(itens[0].ValorVenda, 10800);
    EXPECT_EQ(itens[1].ValorVenda, 6000);
}

} // namespace
} // namespace tavoren
