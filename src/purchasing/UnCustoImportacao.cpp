/*
 * Computes the cost parts of an imported item and the proposed expenses of the process. The
 * functions share no state: each gets its inputs as arguments, so the caller decides the order and
 * passes one result on to the next. Item values, taxes, tax bases and zone freight are rounded to
 * cents, while the spread rate, chargeable weight, storage, insurance and proposed expenses come
 * back unrounded. Variable divisors are checked before use.
 */
#include "UnCustoImportacao.h"

#include "framework/data/Arredondamento.h"

#include <stdexcept>

namespace tavoren {

double Arredondar2(double Valor)
{
    return ArredondarValor(Valor, 2);
}

double ValorTotalItemImportacao(double Quantidade, double ValorUnitario)
{
    return Arredondar2(Quantidade * ValorUnitario);
}

double TaxaOrigemItem(double ValorItem, double ValorProdutos, double TaxaOrigem)
{
    // An item of 50 in products of 200 takes 7.50 of a fee of 30. Each share is rounded alone, so
    // shares need not add up to the fee: three equal items split 10.00 into 3.33 each.
    return ValorProdutos == 0 ? 0 : Arredondar2(ValorItem / ValorProdutos * TaxaOrigem);
}

double ValorAduaneiro(double Frete, double Valor, double TaxaFornecedor, double TaxaOrigem)
{
    return Arredondar2(Frete + Valor + TaxaFornecedor + TaxaOrigem);
}

double ValorAliquota(double Base, double Aliquota)
{
    return Arredondar2(Base * Aliquota / 100);
}

double BaseIPIImportacao(double Valor, double TaxaFornecedor, double Frete, double II)
{
    return Arredondar2(Valor + TaxaFornecedor + Frete + II);
}

TICMSImportacao CalcularICMSImportacao(double SomaTributos, double Aliquota, double ValorItem)
{
    // A rate of 100 would make the divisor below zero, and a higher one would give a negative
    // base.
    if (Aliquota >= 100)
        throw std::runtime_error("A alíquota de ICMS deve ser menor que 100.");
    TICMSImportacao r;
    // The tax is part of its own base: taxes and values of 820 at 18% give 820 / 0.82 = 1000, and
    // 18% of that is the missing 180. With an item value of 1200, Outros is 200.
    r.Base = Arredondar2(SomaTributos / (1 - Aliquota / 100));
    r.Valor = ValorAliquota(r.Base, Aliquota);
    r.Outros = qMax(0.0, Arredondar2(ValorItem - r.Base));
    return r;
}

double CambioFreteComSpread(double CambioFrete, double PTax)
{
    // PTax acts as a percentage here: a rate of 5 with PTax 2 gives 5.10.
    return CambioFrete + PTax * CambioFrete / 100;
}

double PesoTaxado(double Quantidade, double PesoUnitario, double VolumeCm3)
{
    // Two units of weight 1.5 and 10000 cm3 weigh 3 but count as 4 by volume, so 4 is returned.
    const double peso = Quantidade * PesoUnitario, cubagem = Quantidade * VolumeCm3 / 5000;
    return peso > cubagem ? peso : cubagem;
}

double FreteZona(double ValorZona, double TaxaFuel)
{
    return Arredondar2(ValorZona + ValorZona * TaxaFuel / 100);
}

double SiscomexMoeda(double ValorReais, double CambioFrete)
{
    if (CambioFrete <= 0)
        throw std::runtime_error("Informe o Cambio Frete.");
    return Arredondar2(ValorReais / CambioFrete);
}

double ArmazenagemItem(const TArmazenagemItem& a)
{
    if (a.PesoBruto <= 0)
        throw std::runtime_error("Informe o Peso Bruto no cadastro do produto.");
    const double A = a.Perc / 100 * (a.Valor + a.Frete + a.TaxaFornecedor + a.TaxaOrigem);
    double B = a.PesoBruto * a.Quantidade * a.PercPeso;
    if (a.ValorMinimo > 0) {
        if (a.CambioFOB <= 0)
            throw std::runtime_error("Informe o Cambio FOB.");
        // The minimum is brought to the currency of the weight part before comparing: 100 at a
        // rate of 5 is 20, which replaces a weight part of 12. The FOB rate is required only when
        // there is a minimum.
        B = qMax(B, a.ValorMinimo / a.CambioFOB);
    }
    return (A + B) * 1.6 * a.CambioFrete;
}

double SeguroItemImportacao(bool Estrangeiro, double Valor, double TaxaFornecedor, double Frete, double Tributos)
{
    if (!Estrangeiro)
        return 0;
    const double A1 = Valor + TaxaFornecedor;
    // B1 and C1 build on each other: with A1 = 900, freight 100 and no taxes, B1 is 100, C1 is
    // 110, and the result is 1210 x 0.0015 = 1.815.
    const double B1 = (A1 + Frete) * 0.1;
    const double C1 = (A1 + Frete + B1) * 0.1;
    return (A1 + Frete + B1 + C1 + Tributos) * 0.0015;
}

std::optional<double> ValorDespesaImportacao(const TDadosDespesaImportacao& d)
{
    // Rejects zero as well as negative values, so a field left at its default 0 counts as missing.
    const auto exigir = [](double valor, const char* mensagem) {
        if (valor <= 0)
            throw std::runtime_error(mensagem);
    };
    if (d.Tipo == QLatin1String("ARMAZENAGEM")) {
        // Comes before the weight check, so a type without a percentage proposes nothing instead
        // of demanding a weight.
        if (d.Perc <= 0)
            return std::nullopt;
        exigir(d.PesoBruto, "Informe o Peso Bruto da proposta.");
        const double A = d.Perc / 100 * (d.CambioFOB * d.ValorAduaneiro);
        // The minimum is compared as it stands, unlike in ArmazenagemItem: here A already carries
        // the FOB rate, and the sum is not multiplied by an exchange rate afterwards.
        const double B = qMax(d.PercPeso * d.PesoBruto, d.ValorMinimo);
        return (A + B) * 1.6;
    }
    if (d.Tipo == QLatin1String("TAXA_NIMB_MEN")) {
        exigir(d.ValorProdutos, "Informe o valor total dos produtos.");
        return d.ValorProdutos * CambioFreteComSpread(d.CambioFrete, d.PTax) * 0.02096241;
    }
    if (d.Tipo == QLatin1String("TAXA_NIMB_TRI")) {
        exigir(d.ValorProposta, "Informe o valor total da proposta.");
        exigir(d.EstimativaTrimestre, "Informe a estimativa de faturamento do próximo trimestre da empresa.");
        return d.CambioFOB * d.ValorProposta * (d.NimbMax - d.Nimb) / d.EstimativaTrimestre / 0.8875;
    }
    if (d.Tipo == QLatin1String("CUSTO_FIXO")) {
        exigir(d.ValorProposta, "Informe o valor total da proposta.");
        exigir(d.FaturamentoMesAnterior, "A empresa não tem faturamento no último mês para o rateio do custo fixo.");
        return d.ValorProposta * (d.CustoFixoMensal / d.FaturamentoMesAnterior) / 100;
    }
    return std::nullopt;
}

} // namespace tavoren
