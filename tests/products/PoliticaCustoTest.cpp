// The purchase cost policy: the purchase and accounting cost of an item over the company's switches and the
// supplier's rule, rounded on the decimal value; the rule and switches read from the database; the cost of a stored
// or open invoice item.
#include "ProdutoTeste.h"
#include "products/policies/UnPoliticaCusto.h"

#include <functional>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// One row of the table: preparar fills in a new policy, then the purchase cost and the accounting
// cost are compared with the two figures.
struct CasoCusto {
    const char* nome;
    std::function<void(TPoliticaCusto&)> preparar;
    double compra;
    double contabil;
};

// value 100, freight 5, IPI 10, ST 3, discount 2, quantity 2, multiplier 12: what most cases start from
void Base(TPoliticaCusto& p)
{
    // These add up to 100 + 5 + 10 + 3 - 2 = 116, the figure most cases vary from.
    p.ValorItem = 100;
    p.ValorFrete = 5;
    p.ValorIPI = 10;
    p.ValorST = 3;
    p.ValorDesconto = 2;
    p.Quantidade = 2;
    // Rules given as a value are charged per stock unit, here 2 x 12 = 24 units.
    p.Multiplicador = 12;
    // A new policy has this credit switched on. Turning it off keeps both costs equal until a case
    // asks for a credit.
    p.InformarCreditaPisCofins(false);
}

TEST(PoliticaCustoTest, CostCases)
{
    const CasoCusto casos[] = {
        {"invoice values pass unchanged", Base, 116, 116},
        {"every expense, freight bill and discount",
         [](TPoliticaCusto& p) {
             // The five extra amounts add 1 + 0.5 + 0.25 + 4 + 7 = 12.75 to the 116.
             Base(p);
             p.ValorOutrasDesp = 1;
             p.ValorDespNaoRateada = 0.5;
             p.ValorSeguro = 0.25;
             p.ValorOutrasDespForn = 4;
             p.ValorFreteConhecimento = 7;
         },
         128.75, 128.75},
        {"freight switch off, 2 percent rule",
         [](TPoliticaCusto& p) {
             // With the switch off the invoice's freight of 5 is ignored and 2 % of the item value
             // 100 takes its place: 116 - 5 + 2 = 113.
             Base(p);
             p.FPECusto.Frete = {false, 2, QStringLiteral("P")};
         },
         113, 113},
        {"IPI switch off, value rule per stock unit",
         [](TPoliticaCusto& p) {
             // The invoice's IPI of 10 gives way to 0.5 x 24 units = 12, so 116 becomes 118.
             Base(p);
             p.FPECusto.IPI = {false, 0.5, QStringLiteral("V")};
         },
         118, 118},
        {"a rule kind other than P is a value",
         [](TPoliticaCusto& p) {
             // The ST of 3 gives way to 0.25 x 24 = 6, which shows that "A" is worked out like
             // "V".
             Base(p);
             p.FPECusto.ST = {false, 0.25, QStringLiteral("A")};
         },
         119, 119},
        {"switch off without a rule counts nothing",
         [](TPoliticaCusto& p) {
             // The 9 on the invoice is dropped and the rule of 0 puts nothing in its place.
             Base(p);
             p.FPECusto.OutrasDespForn = {false, 0, QString()};
             p.ValorOutrasDespForn = 9;
         },
         116, 116},
        {"quantity and multiplier of 0 count 1",
         [](TPoliticaCusto& p) {
             // Zero and negative both count as 1, so the freight rule is charged once: 100 + 1.5 +
             // 10 + 3 - 2 = 112.5.
             Base(p);
             p.Quantidade = 0;
             p.Multiplicador = -3;
             p.FPECusto.Frete = {false, 1.5, QStringLiteral("V")};
         },
         112.5, 112.5},
        {"ICMS credit taken",
         [](TPoliticaCusto& p) {
             // A credit lowers the accounting cost only: 116 - 12 = 104, while the purchase cost
             // stays 116.
             Base(p);
             p.InformarValorICMS(12);
             p.InformarCreditaICMS(true);
         },
         116, 104},
        {"effective ICMS replaces ICMS",
         [](TPoliticaCusto& p) {
             // With both amounts given, only the effective 8 is deducted, not 12 and not their
             // sum.
             Base(p);
             p.InformarValorICMS(12);
             p.InformarValorICMSEfetivo(8);
             p.InformarCreditaICMS(true);
         },
         116, 108},
        {"a new policy takes the PIS/COFINS credit",
         [](TPoliticaCusto& p) {
             // The IPI amount is given without asking for its credit, so only 9.25 is deducted:
             // 116 - 9.25 = 106.75.
             Base(p);
             p.InformarCreditaPisCofins(true);
             p.InformarValorPisCofins(9.25);
             p.InformarValorIPI(10);
         },
         116, 106.75},
        {"IPI credit when asked",
         [](TPoliticaCusto& p) {
             Base(p);
             p.InformarValorIPI(10);
             p.InformarCreditaIPI(true);
         },
         116, 106},
        {"a decimal tie goes to the even digit: 3 up",
         [](TPoliticaCusto& p) { p.ValorItem = 100.00035; },
         100.0004, 100.0004},
        {"a decimal tie goes to the even digit: 2 stays",
         [](TPoliticaCusto& p) { p.ValorItem = 100.00025; },
         100.0002, 100.0002},
        {"credits are rounded on the decimal value too",
         [](TPoliticaCusto& p) {
             // Base is not called, so the PIS/COFINS credit is still on. A credit of 0.33335 cut
             // down to 0.3333 would leave 9.6667 instead of 9.6666.
             p.ValorItem = 10;
             p.InformarValorPisCofins(0.33335);
         },
         10, 9.6666},
    };
    for (const CasoCusto& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new policy for each case keeps the switches, rules and credits of one case from
        // reaching the next.
        TPoliticaCusto politica(0, 0);
        c.preparar(politica);
        EXPECT_DOUBLE_EQ(politica.CalcularCustoCompra(), c.compra);
        EXPECT_DOUBLE_EQ(politica.CalcularCustoContabil(), c.contabil);
    }
}

TEST(PoliticaCustoTest, QuantityBaseKeepsOneForMissingValues)
{
    TPoliticaCusto p(0, 0);
    p.Quantidade = 0;
    p.Multiplicador = 6;
    EXPECT_EQ(p.CalcularQuantidadeBase(), 6);
    // The calculation also writes the 1 back into the public field, so reading Quantidade
    // afterwards no longer gives the 0 that was set.
    EXPECT_EQ(p.Quantidade, 1);
}

class PoliticaCustoBancoTest : public ProdutoTeste {
protected:
    void SetUp() override
    {
        ProdutoTeste::SetUp();
        // The item repeats the amounts of Base and adds ICMS 12, effective ICMS 8, PIS 1 and
        // COFINS 4. Its flags take the ICMS and PIS/COFINS credits but not the IPI one. The rule
        // belongs to supplier 20, the one on the invoice.
        sql("insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (7, 'ARROZ', 1, 1, '10063021');"
            "insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpecodproforn, fpefrete, fpefretetipovalor, "
            "fpeipi, fpeipitipovalor) values (1, 7, 20, 'A1', 2, 'P', 0.5, 'V');"
            "insert into nf (nfcod, nfempparcod, nfparcod) values (900, 1, 20);"
            "insert into nfi (nfinfcod, nfinfempparcod, nfiprocod, nfiqtde, nfiuvemult, nfivl, nfivlfrete, nfivlipi, "
            "nfivlicmsst, nfivldesc, nfivlicms, nfivlicmsefet, nfivlpis, nfivlcofins, nfiaprovcredicms, "
            "nfiaprovcredpiscofins, nfiaprovcredipi) "
            "values (900, 1, 7, 2, 12, 100, 5, 10, 3, 2, 12, 8, 1, 4, 'S', 'S', 'N')");
    }
};

TEST_F(PoliticaCustoBancoTest, SwitchesAndRuleComeFromTheDatabase)
{
    // company switches on: the invoice's values
    sql("update conf set confusafretecustoentr = 'S', confusaipicustoentr = 'S', confusastcustoentr = 'S', "
        "confusaoutrasdespcustoentr = 'S', confusaoutrasdespforncustoentr = 'S' where confempparcod = 1");
    {
        TFPECusto regra(7, 20);
        EXPECT_TRUE(regra.Frete.UsaValorNota && regra.IPI.UsaValorNota && regra.OutrasDespForn.UsaValorNota);
        // The rule's figures are loaded even while the switches make the invoice's values count.
        EXPECT_EQ(regra.Frete.Valor, 2);
        EXPECT_EQ(regra.IPI.TipoValor, QStringLiteral("V"));
    }
    // freight and IPI off: the rule replaces them (2 % of 100, 0.5 x 24); a supplier without a rule counts 0
    sql("update conf set confusafretecustoentr = 'N', confusaipicustoentr = 'N' where confempparcod = 1");
    // Without data sources the item is found by invoice and product number; 'C' asks for the
    // purchase cost.
    EXPECT_DOUBLE_EQ(CalcularCustoItemNota(nullptr, nullptr, 900, 7, u'C').toDouble(), 100 + 2 + 12 + 3 - 2);
    TFPECusto semRegra(7, 21);
    // The switch comes from the company's row, so it is off even where the supplier has no rule,
    // and freight then counts 0.
    EXPECT_FALSE(semRegra.Frete.UsaValorNota);
    EXPECT_EQ(semRegra.Frete.Valor, 0);
    EXPECT_TRUE(semRegra.Frete.TipoValor.isEmpty());
}

TEST_F(PoliticaCustoBancoTest, InvoiceItemCostStoredOrOpen)
{
    sql("update conf set confusafretecustoentr = 'S', confusaipicustoentr = 'S', confusastcustoentr = 'S', "
        "confusaoutrasdespcustoentr = 'S', confusaoutrasdespforncustoentr = 'S' where confempparcod = 1");
    // stored: no effective ICMS is read, so 12 of ICMS and 5 of PIS/COFINS are deducted
    const QVariant ambos = CalcularCustoItemNota(nullptr, nullptr, 900, 7, u'T');
    // 'T' returns a list, purchase cost first: 116, then 116 - 12 - 5 = 99.
    EXPECT_EQ(ambos.toList(), (QVariantList{116.0, 99.0}));
    EXPECT_DOUBLE_EQ(CalcularCustoItemNota(nullptr, nullptr, 900, 7, u'R').toDouble(), 99);
    // An unknown letter gives an invalid QVariant, unlike an item that is not found, which gives
    // 0.
    EXPECT_FALSE(CalcularCustoItemNota(nullptr, nullptr, 900, 7, u'X').isValid());
    // another company's invoice item is not read
    Sessao().Empresa = 10;
    EXPECT_DOUBLE_EQ(CalcularCustoItemNota(nullptr, nullptr, 900, 7, u'C').toDouble(), 0);
    // The company is put back because the session is shared and the rest of the test works as
    // company 1.
    Sessao().Empresa = 1;

    // open: the current item row, with its effective ICMS (8 instead of 12)
    TQuery nota(QStringLiteral("select * from nf where nfcod = :0"));
    TQuery item(QStringLiteral("select * from nfi where nfinfcod = :0"));
    TDataSource dsNota(&nota), dsItem(&item);
    nota.Open(900);
    item.Open(900);
    // Invoice number 0 matches no stored invoice here, so the figures come from the open rows: 116
    // - 8 - 5 = 103.
    EXPECT_DOUBLE_EQ(CalcularCustoItemNota(&dsNota, &dsItem, 0, 7, u'R').toDouble(), 103);
}

} // namespace
