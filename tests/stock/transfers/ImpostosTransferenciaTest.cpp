// The taxes of a transfer item: a table of tax data and figures over the calculation, then the rules of the
// database picking the group and CFOP by the states of origin and destination.
#include "tests/stock/transfers/TransferenciaTeste.h"

#include "stock/transfers/UnImpostosTransferencia.h"

#include <functional>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Meant for literals with a decimal point that DeTexto can parse; the result is dereferenced
// without a check.
TDecimal D(const char* t) { return *TDecimal::DeTexto(QString::fromLatin1(t)); }

struct TCaso {
    const char* nome;
    // Fills a new context for its row. The table's lambdas capture base by reference, so the table
    // has to stay in the scope where base lives.
    std::function<void(TContextoTributacaoOutraNF&)> dados;
    const char *q, *m, *v;
    // "field=value" of the figures that matter for the case.
    std::vector<std::pair<const char*, const char*>> esperado;
};

// Looks a figure up by the name used in the table. A name absent from the map yields a default
// TDecimal and no error, so a new figure has to be added here before a row can expect it.
QString figura(const TImpostosItemTransferencia& i, const QString& campo)
{
    const QHash<QString, TDecimal> v{
        {"Valor", i.Valor}, {"ValorUnitario", i.ValorUnitario}, {"ValorUnitarioPrincipal", i.ValorUnitarioPrincipal},
        {"BaseICMS", i.BaseICMS}, {"ValorICMS", i.ValorICMS}, {"ValorIsento", i.ValorIsento},
        {"ValorOutros", i.ValorOutros}, {"AliqIPI", i.AliqIPI}, {"ValorIPI", i.ValorIPI}, {"BaseST", i.BaseST},
        {"ValorST", i.ValorST}, {"AliqST", i.AliqST}, {"ValorPIS", i.ValorPIS}, {"ValorCOFINS", i.ValorCOFINS},
        {"ValorCreditoSN", i.ValorCreditoSN}};
    return v.value(campo).Texto();
}

TEST(ImpostosTransferencia, FiguresOfTheTable)
{
    // Rows call this first and then override: the status G row sets its status after it, and in
    // the other order would run as GC.
    const auto base = [](TContextoTributacaoOutraNF& c) {
        c.StatusOperacao = QStringLiteral("GC");
        c.AliqICMS = D("18");
    };
    // With status GC, 2 x 10 = 20.00 carries 2.00 of IPI; the ST base is 22.00 x 1.40 = 30.80 and
    // the ST 30.80 x 18 % = 5.544 less 3.60 of ICMS = 1.944. With a pauta of 4 the ST is 13.20 x
    // 18 % = 2.376, below the ICMS of 5.40, so it stops at zero; with 20 it is 11.88 - 5.40 =
    // 6.48. In the R4 row ICMS keeps four places while PIS rounds the same 0.50125 to two. The
    // Simples credit is 3 x 2.5 x 1.25 %, without the 12 of the packaging.
    const std::vector<TCaso> casos = {
        {"status G: no IPI value nor ST, the IPI rate kept",
         [&](auto& c) { base(c); c.StatusOperacao = "G"; c.AliqIPI = D("10"); c.AliqST = D("18"); c.AliqIVA = D("40"); },
         "2", "1", "10",
         {{"Valor", "20.0000"}, {"BaseICMS", "20.0000"}, {"ValorICMS", "3.6000"}, {"AliqIPI", "10.0000"},
          {"ValorIPI", "0.0000"}, {"BaseST", "0.0000"}, {"ValorST", "0.0000"}, {"AliqST", "18.0000"}}},
        {"status GC: IPI, and the ST on value and IPI raised by the margin less the ICMS",
         [&](auto& c) { base(c); c.AliqIPI = D("10"); c.AliqST = D("18"); c.AliqIVA = D("40"); },
         "2", "1", "10",
         {{"ValorIPI", "2.0000"}, {"BaseST", "30.8000"}, {"ValorST", "1.9440"}}},
        {"ST by its pauta, raised by the margin",
         [&](auto& c) { base(c); c.AliqST = D("18"); c.AliqIVA = D("10"); c.PautaST = D("4"); },
         "3", "1", "10", {{"BaseST", "13.2000"}, {"ValorST", "0.0000"}}},
        {"ST of the pauta above the own ICMS: what is left over",
         [&](auto& c) { base(c); c.AliqST = D("18"); c.AliqIVA = D("10"); c.PautaST = D("20"); },
         "3", "1", "10", {{"BaseST", "66.0000"}, {"ValorST", "6.4800"}}},
        {"ICMS pauta: the base is Q x pauta whatever the value, the rest in others",
         [&](auto& c) { base(c); c.Pauta = D("3.5"); }, "4", "1", "100",
         {{"Valor", "400.0000"}, {"BaseICMS", "14.0000"}, {"ValorICMS", "2.5200"}, {"ValorOutros", "386.0000"}}},
        {"base share of the value", [&](auto& c) { base(c); c.PercentualBase = D("41.67"); }, "1", "12", "2.5",
         {{"Valor", "30.0000"}, {"ValorUnitario", "30.0000"}, {"ValorUnitarioPrincipal", "2.5000"},
          {"BaseICMS", "12.5010"}, {"ValorICMS", "2.2502"}, {"ValorOutros", "17.4990"}}},
        {"exempt group: base and ICMS 0, the whole value exempt",
         [&](auto& c) { base(c); c.Isento = true; }, "5", "1", "3",
         {{"BaseICMS", "0.0000"}, {"ValorICMS", "0.0000"}, {"ValorIsento", "15.0000"}, {"ValorOutros", "0.0000"}}},
        {"PIS by value per unit: 1,00 x 10 = 10,00; COFINS by rate",
         [&](auto& c) { base(c); c.PautaPIS = D("1"); c.AliqCOFINS = D("7.6"); }, "10", "1", "5",
         {{"ValorPIS", "10.0000"}, {"ValorCOFINS", "3.8000"}}},
        {"R4 halves to even: 0,50125 -> 0,5012",
         [&](auto& c) { base(c); c.AliqICMS = D("50"); c.AliqPIS = D("50"); c.AliqCOFINS = D("150"); },
         "1", "1", "1.0025", {{"ValorICMS", "0.5012"}, {"ValorPIS", "0.5000"}}},
        {"R4 half going up to the even step", [&](auto& c) { base(c); c.AliqICMS = D("50"); }, "1", "1", "1.0027",
         {{"ValorICMS", "0.5014"}}},
        {"R2 halves", [&](auto& c) { base(c); c.AliqPIS = D("50"); c.AliqCOFINS = D("150"); }, "1", "1", "0.25",
         {{"ValorPIS", "0.1200"}, {"ValorCOFINS", "0.3800"}}},
        {"Simples credit on quantity x real cost, a half to even (0,09375 -> 0,0938)",
         [&](auto& c) { base(c); c.CustoReal = D("2.5"); c.AliqCredSN = D("1.25"); }, "3", "12", "1",
         {{"ValorCreditoSN", "0.0938"}}},
    };
    for (const TCaso& k : casos) {
        TContextoTributacaoOutraNF c;
        k.dados(c);
        // The row 1, 12, 2.5 shows the roles: 2.5 is the value per base unit, 12 x 2.5 = 30.00 the
        // value per package, and 1 x 30.00 the item's value.
        const TImpostosItemTransferencia i = CalcularImpostosTransferencia(c, D(k.q), D(k.m), D(k.v));
        // Comparing text checks the four printed decimals as well as the amount. EXPECT_EQ lets
        // the remaining figures and rows run after a mismatch.
        for (const auto& [campo, valor] : k.esperado)
            EXPECT_EQ(figura(i, QString::fromLatin1(campo)), QString::fromLatin1(valor)) << k.nome << ": " << campo;
    }
}

class ImpostosTransferenciaTest : public TransferenciaTeste {};

TEST_F(ImpostosTransferenciaTest, TheStatesPickTheGroupAndCFOP)
{
    // Both transfers are worth 8 x 2.5 = 20.00. Company 20 is in the sender's state, so group 40
    // gives 18 % = 3.60; company 21 is in GO, so group 41 gives 12 % = 2.40.
    struct {
        int destino;
        int cfop;
        const char* icms;
    } casos[] = {{20, 5152, "3.6000"}, {21, 6152, "2.4000"}};
    for (const auto& k : casos) {
        // The origin defaults to company 1, and the item comes from MontarItemTransferencia, so
        // the taxes read below are those of the database rules and not of a context filled by
        // hand.
        const TTransferenciaEstoque t = transferencia(k.destino, 900, {{100, 1000, "8", "2.5"}});
        const TImpostosItemTransferencia& i = t.Itens.first().Impostos;
        EXPECT_EQ(i.CFOP, k.cfop) << k.destino;
        EXPECT_EQ(i.ValorICMS.Texto(), QString::fromLatin1(k.icms)) << k.destino;
        EXPECT_EQ(i.CSTPisCofins, "01");
        EXPECT_EQ(i.ValorPIS.Texto(), "0.3300") << "1,65 % of 20,00";
        EXPECT_EQ(i.ValorCOFINS.Texto(), "1.5200") << "7,6 % of 20,00";
    }
}

} // namespace
