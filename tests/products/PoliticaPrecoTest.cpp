// The sale price policy: the ideal price, the zero-margin amount and the margins over the price structure, the
// rounding of the ideal price to four decimals with a tie to the even digit, and a total of 100 % or more refused
// with a message instead of an infinite or negative price.
#include "framework/data/UnPoliticaPreco.h"

#include <gtest/gtest.h>

#include <string>

using namespace tavoren;

namespace {

// The figures of the policy's worked example: cost 10, commission 3, freight 2, commercial 1, ICMS 12, PIS 1.65,
// COFINS 7.6, fixed expense 5, margin 10 (P = 32.25).
TPoliticaPreco Exemplo()
{
    TPoliticaPreco p;
    p.Custo = 10;
    p.Despesas.PercComissao = 3;
    p.Despesas.PercFrete = 2;
    p.Despesas.PercComercial = 1;
    p.Impostos.PercICMS = 12;
    p.Impostos.PercPIS = 1.65;
    p.Impostos.PercCOFINS = 7.6;
    p.Previsao.PercDespFixa = 5;
    p.MargemIdeal = 10;
    return p;
}

struct Caso {
    const char* nome;
    TPoliticaPreco politica;
    double total, ideal, custoTotal, margemAtual;
};

TPoliticaPreco Com(TPoliticaPreco p, void (*ajuste)(TPoliticaPreco&))
{
    ajuste(p);
    return p;
}

} // namespace

TEST(PoliticaPrecoTest, PriceStructureCases)
{
    const Caso casos[] = {
        {"the worked example", Exemplo(), 32.25, 17.3160, 15.58441, 0},
        {"current price 20", Com(Exemplo(), [](TPoliticaPreco& p) { p.PrecoAtual = 20; }), 32.25, 17.3160, 15.58441,
         17.75},
        {"IRPJ and CSLL enter no result",
         Com(Exemplo(), [](TPoliticaPreco& p) { p.PrecoAtual = 20; p.Previsao.PercIRPJ = 25; p.Previsao.PercCSLL = 9; }),
         32.25, 17.3160, 15.58441, 17.75},
        {"every field 0", TPoliticaPreco(), 0, 0, 0, 0},
        {"a tie goes to the even digit (down)", Com(TPoliticaPreco(), [](TPoliticaPreco& p) { p.Custo = 1.00005; }), 0,
         1.0000, 1.00005, 0},
        {"a tie goes to the even digit (up)", Com(TPoliticaPreco(), [](TPoliticaPreco& p) { p.Custo = 1.00015; }), 0,
         1.0002, 1.00015, 0},
        {"a negative margin prices below the zero-margin amount",
         Com(Exemplo(), [](TPoliticaPreco& p) { p.MargemIdeal = -10; }), 32.25, 12.8617, 14.14789825, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_NEAR(c.politica.CalcularPercentualTotal(), c.total, 1e-9);
        EXPECT_DOUBLE_EQ(c.politica.CalcularPrecoIdeal(), c.ideal);
        EXPECT_NEAR(c.politica.CalcularCustoTotal(), c.custoTotal, 1e-5);
        EXPECT_NEAR(c.politica.CalcularMargemAtual(), c.margemAtual, 1e-9);
    }
}

TEST(PoliticaPrecoTest, MarginsMarkupsAndSharesOfTheExample)
{
    TPoliticaPreco p = Exemplo();
    p.PrecoFuturo = 18;
    p.PrecoAtual = 20;
    p.CustoCompra = 8;
    p.Impostos.PercIPI = 10;
    EXPECT_NEAR(p.CalcularPercentualVariavel(), 27.25, 1e-9);
    EXPECT_NEAR(p.CalcularMargemFutura(), 100 - (32.25 + 10.0 / 18 * 100), 1e-9);
    EXPECT_NEAR(p.CalcularValorMargemAtual(), 17.75 * 20 / 100, 1e-9);
    EXPECT_NEAR(p.CalcularCustoVariavel(), 17.316 * 27.25 / 100 + 10, 1e-9);
    EXPECT_NEAR(p.CalcularCustoTotalAtual(), 32.25 * 20 / 100 + 10, 1e-9);
    EXPECT_NEAR(p.CalcularMarkupIdeal(), (17.316 - 8) / 8 * 100, 1e-9);
    // a markup value is the markup's percentage of the price, not the price less the purchase cost
    EXPECT_NEAR(p.CalcularValorMarkupAtual(), 150 * 20 / 100.0, 1e-9);
    EXPECT_NEAR(p.CalcularPrecoIdealComIPI(), 10 / 0.5775 + 1.7316, 1e-9);
    EXPECT_NEAR(p.CalcularPrecoAtualComIPI(), 22, 1e-9);
    EXPECT_NEAR(p.CalcularPercCustoPrecoIdeal(), 10 / 17.316 * 100, 1e-9);

    // no price, no purchase cost, no cost: zeros, never a division
    TPoliticaPreco vazio;
    for (double r : {vazio.CalcularMargemFutura(), vazio.CalcularMargemAtual(), vazio.CalcularMarkupIdeal(),
                     vazio.CalcularMarkupFuturo(), vazio.CalcularMarkupAtual(), vazio.CalcularPercCustoPrecoIdeal()})
        EXPECT_EQ(r, 0);
}

TEST(PoliticaPrecoTest, ExpensesTaxesAndMarginOfOneHundredPercentOrMoreAreRefusedWithAMessage)
{
    for (double margem : {67.75, 80.0}) { // P + margin = 100 and 112.25
        TPoliticaPreco p = Exemplo();
        p.MargemIdeal = margem;
        p.CustoCompra = 8;
        for (auto operacao : {&TPoliticaPreco::CalcularPrecoIdeal, &TPoliticaPreco::CalcularPrecoIdealComIPI,
                              &TPoliticaPreco::CalcularCustoTotal, &TPoliticaPreco::CalcularMarkupIdeal}) {
            try {
                (p.*operacao)();
                ADD_FAILURE() << "margin " << margem << ": a price came out";
            } catch (const EPoliticaPreco& e) {
                EXPECT_NE(std::string(e.what()).find("deve ser menor que 100 %"), std::string::npos) << e.what();
            }
        }
        // what does not use the ideal price still answers
        p.PrecoAtual = 20;
        EXPECT_NEAR(p.CalcularMargemAtual(), 17.75, 1e-9);
    }
    TPoliticaPreco semCusto; // cost 0 as well: the same message, not an invalid operation
    semCusto.MargemIdeal = 100;
    EXPECT_THROW(semCusto.CalcularPrecoIdeal(), EPoliticaPreco);
}

TEST(PoliticaPrecoTest, CalcularPrecificacaoGivesThePolicysFiveFigures)
{
    double federal = -1, custoTotal = -1, ideal = -1, margemFutura = -1, margemAtual = -1;
    CalcularPrecificacao(federal, custoTotal, ideal, margemFutura, margemAtual, 1.65, 7.6, 10, 3, 1, 2, 12, 5, 10, 18,
                         20, 25, 9);
    EXPECT_NEAR(federal, 9.25, 1e-9);
    EXPECT_NEAR(custoTotal, 15.58441, 1e-9);
    EXPECT_DOUBLE_EQ(ideal, 17.3160);
    EXPECT_NEAR(margemFutura, 100 - (32.25 + 10.0 / 18 * 100), 1e-9);
    EXPECT_NEAR(margemAtual, 17.75, 1e-9);

    // refused: the caller's figures stay as they were
    EXPECT_THROW(CalcularPrecificacao(federal, custoTotal, ideal, margemFutura, margemAtual, 1.65, 7.6, 10, 3, 1, 2,
                                      12, 5, 67.75, 18, 20, 0, 0),
                 EPoliticaPreco);
    EXPECT_DOUBLE_EQ(ideal, 17.3160);
    EXPECT_NEAR(custoTotal, 15.58441, 1e-9);
}
