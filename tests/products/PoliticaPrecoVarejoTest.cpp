// The retail price policy: IRPJ and CSLL in the total, the unrounded ideal price, the margin derived from a markup
// over the purchase cost (and the ideal price giving that markup's price back), and the total of 100 % refused.
#include "products/policies/UnPoliticaPrecoVarejo.h"

#include <gtest/gtest.h>

using namespace tavoren;

namespace {

// Purchase cost 10, cost 9, P 30 with IRPJ and CSLL among it.
TPoliticaPrecoVarejo Varejo()
{
    TPoliticaPrecoVarejo p;
    p.CustoCompra = 10;
    p.Custo = 9;
    p.Despesas.PercComissao = 5;
    p.Impostos.PercICMS = 18;
    p.Impostos.PercPIS = 1;
    p.Impostos.PercCOFINS = 3;
    p.Previsao.PercIRPJ = 2;
    p.Previsao.PercCSLL = 1;
    return p;
}

} // namespace

TEST(PoliticaPrecoVarejoTest, ExamplesOfTheRetailPolicy)
{
    struct Caso {
        const char* nome;
        double custoCompra, markup, margemAntes, margem, ideal, markupIdeal;
    } casos[] = {
        {"markup 50 over purchase cost 10", 10, 50, 0, 10, 15, 50},
        {"purchase cost 0 keeps the margin", 0, 50, 7, 7, 9 / 0.63, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TPoliticaPrecoVarejo p = Varejo();
        p.CustoCompra = c.custoCompra;
        p.MargemIdeal = c.margemAntes;
        EXPECT_DOUBLE_EQ(p.CalcularPercentualTotal(), 30);
        p.DefinirMargemPorMarkup(c.markup);
        EXPECT_NEAR(p.MargemIdeal, c.margem, 1e-9);
        EXPECT_NEAR(p.CalcularPrecoIdeal(), c.ideal, 1e-9);
        EXPECT_NEAR(p.CalcularMarkupIdeal(), c.markupIdeal, 1e-9);
        EXPECT_NEAR(p.CalcularPrecoMargemZero(), 9 / 0.7, 1e-9);
    }
}

TEST(PoliticaPrecoVarejoTest, TotalIsTheSalePolicysPlusIrpjAndCsllAndIdealIsUnrounded)
{
    TPoliticaPreco venda;
    TPoliticaPrecoVarejo varejo;
    for (auto* d : {&venda.Despesas, &varejo.Despesas}) {
        d->PercComissao = 3;
        d->PercFrete = 2;
        d->PercComercial = 1;
    }
    for (auto* i : {&venda.Impostos, &varejo.Impostos}) {
        i->PercICMS = 12;
        i->PercPIS = 1.65;
        i->PercCOFINS = 7.6;
    }
    for (auto* pr : {&venda.Previsao, &varejo.Previsao}) {
        pr->PercDespFixa = 5;
        pr->PercIRPJ = 1.2;
        pr->PercCSLL = 1.08;
    }
    EXPECT_NEAR(varejo.CalcularPercentualTotal() - venda.CalcularPercentualTotal(), 2.28, 1e-9);
    varejo.Custo = 10;
    varejo.MargemIdeal = 10;
    EXPECT_DOUBLE_EQ(varejo.CalcularPrecoIdeal(), 10 / (1 - 44.53 / 100)); // 18.0277... kept unrounded

    varejo.PrecoFuturo = 20;
    varejo.PrecoAtual = 0;
    EXPECT_NEAR(varejo.CalcularMargemFutura(), 100 - (34.53 + 50), 1e-9);
    EXPECT_EQ(varejo.CalcularMargemAtual(), 0);
    EXPECT_EQ(varejo.CalcularMarkupFuturo(), 0); // no purchase cost

    varejo.MargemIdeal = 100 - 34.53;
    EXPECT_THROW(varejo.CalcularPrecoIdeal(), EPoliticaPreco);
}
