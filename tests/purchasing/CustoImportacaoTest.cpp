// The landed cost of an imported item and the proposed values of the import process's expenses, as tables of cases;
// a proposal that lacks a figure gets its message, never a division by zero.
#include "purchasing/UnCustoImportacao.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace tavoren;

namespace {

// Checks the import cost functions through tables in which each row pairs a calculation or an
// input record with its expected outcome, so a new case is a new row. The tests go from the parts
// of an item's cost, through the expense values chosen by Tipo, to the inputs that must be refused
// with an exact message. Expected money values are already rounded where the function rounds.
TEST(CustoImportacao, ItemCostCompositionCases)
{
    // ICMS is part of its own base: 820 / (1 - 0.18) = 1000, of which 18% is 180, and an item
    // value of 1200 leaves 200 as others. Chargeable weight takes the larger figure per unit:
    // 30000 / 5000 = 6 beats 2, giving 10 x 6 = 60, but loses to 8, giving 80. The tie is 0.125,
    // which goes to 0.12 and not 0.13.
    const struct {
        const char* caso;
        std::function<double()> calculo;
        double esperado;
    } casos[] = {
        {"unit 2,5 x 3 is the item value", [] { return ValorTotalItemImportacao(3, 2.5); }, 7.50},
        {"origin-fee share of 100 in 400 at 20", [] { return TaxaOrigemItem(100, 400, 20); }, 5.00},
        {"no products value: no share", [] { return TaxaOrigemItem(100, 0, 20); }, 0},
        {"customs value: freight 10, value 100, supplier fee 2, share 5",
         [] { return ValorAduaneiro(10, 100, 2, TaxaOrigemItem(100, 400, 20)); }, 117.00},
        {"ICMS base grossed up at 18 over 820", [] { return CalcularICMSImportacao(820, 18, 500).Base; }, 1000.00},
        {"ICMS value at 18", [] { return CalcularICMSImportacao(820, 18, 500).Valor; }, 180.00},
        {"item value below the base: others 0", [] { return CalcularICMSImportacao(820, 18, 500).Outros; }, 0},
        {"item value above the base: others the rest", [] { return CalcularICMSImportacao(820, 18, 1200).Outros; },
         200.00},
        {"chargeable weight by volume: 10 x 30 000 cm3 / 5000", [] { return PesoTaxado(10, 2, 30000); }, 60},
        {"chargeable weight by weight", [] { return PesoTaxado(10, 8, 30000); }, 80},
        {"zone freight 100 with 10% fuel", [] { return FreteZona(100, 10); }, 110.00},
        {"freight rate 5 with 2% spread", [] { return CambioFreteComSpread(5, 2); }, 5.10},
        {"Siscomex 214,50 at 5,10", [] { return SiscomexMoeda(214.50, 5.10); }, 42.06},
        {"tax at a rate: a tie goes to the even cent", [] { return ValorAliquota(0.125, 100); }, 0.12},
        {"IPI base: value, fee, freight and II", [] { return BaseIPIImportacao(100, 2, 10, 15.5); }, 127.50},
        {"insurance abroad: (100 + 10 + 11) x 0,0015", [] { return SeguroItemImportacao(true, 100, 0, 0, 0); }, 0.1815},
        {"domestic supplier: no insurance", [] { return SeguroItemImportacao(false, 100, 0, 0, 50); }, 0},
        {"storage: (1% of 100 + 2 kg x 10 x 0,5) x 1,6 x 5",
         [] {
             // 1 + 10 = 11, times 1.6 is 17.6, and at the rate of 5 this is 88.
             TArmazenagemItem a;
             a.Perc = 1, a.PercPeso = 0.5, a.Valor = 100, a.PesoBruto = 2, a.Quantidade = 10, a.CambioFOB = 5,
             a.CambioFrete = 5;
             return ArmazenagemItem(a);
         },
         88.00},
    };
    // The tolerance only absorbs binary fractions: 214.50 / 5.10 = 42.0588 left unrounded would
    // fail against 42.06.
    for (const auto& c : casos)
        EXPECT_NEAR(c.calculo(), c.esperado, 1e-9) << c.caso;
}

TEST(CustoImportacao, ProcessExpenseCases)
{
    // The minimum replaces the weight part alone, not the whole charge. The value part is 1% of
    // 1000 at 5 = 50 and the weight part 100 x 0.5 = 50, so a minimum of 20 gives (50 + 50) x 1.6
    // = 160 and one of 80 gives (50 + 80) x 1.6 = 208.
    const auto armazenagem = [](double minimo) {
        TDadosDespesaImportacao d;
        d.Tipo = QStringLiteral("ARMAZENAGEM");
        d.Perc = 1, d.CambioFOB = 5, d.ValorAduaneiro = 1000, d.PercPeso = 0.5, d.PesoBruto = 100, d.ValorMinimo = minimo;
        return d;
    };
    TDadosDespesaImportacao nimbTri;
    nimbTri.Tipo = QStringLiteral("TAXA_NIMB_TRI");
    // What counts is the gap up to NimbMax, 277.5 - 100 = 177.5; at 5 it is 887.5, and dividing by
    // 0.8875 gives 1000.
    nimbTri.CambioFOB = 5, nimbTri.ValorProposta = 1000, nimbTri.Nimb = 100, nimbTri.NimbMax = 277.5,
    nimbTri.EstimativaTrimestre = 1000;
    TDadosDespesaImportacao custoFixo;
    custoFixo.Tipo = QStringLiteral("CUSTO_FIXO");
    // 5000 / 100000 is 5%, which on 1000 is 50, and per 100 is 0.5.
    custoFixo.ValorProposta = 1000, custoFixo.CustoFixoMensal = 5000, custoFixo.FaturamentoMesAnterior = 100000;
    TDadosDespesaImportacao destino;
    destino.Tipo = QStringLiteral("TAXA_DEST_BR");
    destino.ValorProposta = 1000;
    const struct {
        const char* caso;
        TDadosDespesaImportacao dados;
        // Empty means that no value is proposed for the type, which is not the same as a proposal
        // of 0.
        std::optional<double> esperado;
    } casos[] = {
        {"storage, the weight above the minimum", armazenagem(20), 160.00},
        {"storage, the minimum above the weight", armazenagem(80), 208.00},
        {"quarterly fee", nimbTri, 5.0 * 1000 * 177.5 / 1000 / 0.8875},
        {"fixed cost: 5% of the proposal per 100", custoFixo, 0.5},
        {"a type not computed is typed", destino, std::nullopt},
    };
    for (const auto& c : casos) {
        const std::optional<double> v = ValorDespesaImportacao(c.dados);
        // Once both sides agree on having a value, the test of v below covers both dereferences.
        ASSERT_EQ(v.has_value(), c.esperado.has_value()) << c.caso;
        if (v)
            EXPECT_NEAR(*v, *c.esperado, 1e-9) << c.caso;
    }
}

TEST(CustoImportacao, AMissingFigureGivesItsMessage)
{
    TDadosDespesaImportacao semFaturamento;
    semFaturamento.Tipo = QStringLiteral("CUSTO_FIXO");
    // The other figures are filled in so that the missing invoicing is the first thing to be
    // refused.
    semFaturamento.ValorProposta = 1000, semFaturamento.CustoFixoMensal = 5000;
    TDadosDespesaImportacao semEstimativa;
    semEstimativa.Tipo = QStringLiteral("TAXA_NIMB_TRI");
    semEstimativa.ValorProposta = 1000, semEstimativa.NimbMax = 10;
    TDadosDespesaImportacao semPeso;
    semPeso.Tipo = QStringLiteral("ARMAZENAGEM");
    semPeso.Perc = 1;
    TDadosDespesaImportacao semProdutos;
    semProdutos.Tipo = QStringLiteral("TAXA_NIMB_MEN");
    TDadosDespesaImportacao semProposta;
    // Invoicing is missing here too, yet the message names the proposal's value, so that check has
    // to come first.
    semProposta.Tipo = QStringLiteral("CUSTO_FIXO");
    TArmazenagemItem semPesoBruto;
    semPesoBruto.Perc = 1;
    const struct {
        const char* caso;
        // The lambdas hold references to the records above, which outlive the loop that calls
        // them.
        std::function<void()> calculo;
        const char* mensagem;
    } casos[] = {
        {"fixed cost without last month's invoicing", [&] { ValorDespesaImportacao(semFaturamento); },
         "A empresa não tem faturamento no último mês para o rateio do custo fixo."},
        {"quarterly fee without the quarter's estimate", [&] { ValorDespesaImportacao(semEstimativa); },
         "Informe a estimativa de faturamento do próximo trimestre da empresa."},
        {"storage without the proposal's gross weight", [&] { ValorDespesaImportacao(semPeso); },
         "Informe o Peso Bruto da proposta."},
        {"monthly fee without the products value", [&] { ValorDespesaImportacao(semProdutos); },
         "Informe o valor total dos produtos."},
        {"fixed cost without the proposal's value", [&] { ValorDespesaImportacao(semProposta); },
         "Informe o valor total da proposta."},
        {"item storage without the packaging's gross weight", [&] { ArmazenagemItem(semPesoBruto); },
         "Informe o Peso Bruto no cadastro do produto."},
        {"Siscomex without a freight rate", [] { SiscomexMoeda(214.5, 0); }, "Informe o Cambio Frete."},
        {"ICMS at 100%", [] { CalcularICMSImportacao(100, 100, 10); }, "A alíquota de ICMS deve ser menor que 100."},
    };
    for (const auto& c : casos) {
        try {
            c.calculo();
            // Reached only if the calculation returned; the loop then goes on to the remaining
            // cases. An exception of another type is not caught here and fails the whole test.
            ADD_FAILURE() << c.caso << ": no refusal";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.mensagem) << c.caso;
        }
    }
}

} // namespace
