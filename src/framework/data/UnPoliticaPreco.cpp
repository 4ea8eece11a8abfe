/*
 * Forms a sale price by dividing the cost by the share of the price left after expenses, taxes and
 * margin, and measures given prices against the same percentages. Every ideal figure passes
 * through quociente and so can throw; the current and future ones work from the price as given and
 * do not. Results are computed anew at each call, with nothing cached between them.
 */
#include "UnPoliticaPreco.h"

#include "Arredondamento.h"
#include "FormatoNumero.h"

#include <QString>

namespace tavoren {

double TPoliticaPreco::CalcularPercentualTotal() const
{
    return CalcularPercentualVariavel() + Previsao.PercDespFixa;
}

// IPI is left out: it is added on top of the price instead of being paid out of it.
double TPoliticaPreco::CalcularPercentualVariavel() const
{
    return Despesas.PercComissao + Despesas.PercFrete + Despesas.PercComercial + Despesas.PercOutrasDespVenda
           + Impostos.PercICMS + Impostos.CalcularPercFederal();
}

// A cost of 10 with a parcela of 20 gives 10 / 0.8 = 12.5, of which 20 % is 2.5 and the rest pays
// the cost.
double FormarSobreParcela(double custo, double parcela)
{
    if (parcela >= 100)
        throw EPoliticaPreco(QStringLiteral("A soma das despesas, dos impostos e da margem (%1 %) deve ser menor que "
                                            "100 % para formar o preço.")
                                 .arg(FormatFloat(QStringLiteral("#,##0.00"), parcela))
                                 .toStdString());
    return custo / (1 - parcela / 100);
}

double TPoliticaPreco::quociente() const
{
    return FormarSobreParcela(Custo, CalcularPercentualTotal() + MargemIdeal);
}

double TPoliticaPreco::CalcularPrecoIdeal() const
{
    return ArredondarValor(quociente(), 4);
}

// Mixes two precisions on purpose of the formula: the base is the unrounded quotient, the tax is
// taken on the rounded price, and the sum is not rounded.
double TPoliticaPreco::CalcularPrecoIdealComIPI() const
{
    return quociente() + CalcularPrecoIdeal() * Impostos.PercIPI / 100;
}

double TPoliticaPreco::CalcularPrecoAtualComIPI() const
{
    return PrecoAtual + PrecoAtual * Impostos.PercIPI / 100;
}

// With a cost of 10, variable expenses of 20 %, fixed of 5 % and a margin of 25 %, the ideal price
// is 20 and the result 20 x 20 / 100 + 10 = 14.
double TPoliticaPreco::CalcularCustoVariavel() const
{
    return CalcularPrecoIdeal() * CalcularPercentualVariavel() / 100 + Custo;
}

double TPoliticaPreco::CalcularCustoVariavelAtual() const
{
    return CalcularPercentualVariavel() * PrecoAtual / 100 + Custo;
}

// In the same example 20 x 25 / 100 + 10 = 15; the 5 left up to the price of 20 are the 25 %
// margin.
double TPoliticaPreco::CalcularCustoTotal() const
{
    return CalcularPrecoIdeal() * CalcularPercentualTotal() / 100 + Custo;
}

double TPoliticaPreco::CalcularCustoTotalAtual() const
{
    return CalcularPercentualTotal() * PrecoAtual / 100 + Custo;
}

// With p 25 and a cost of 10, a price of 20 gives 100 - (25 + 50) = 25, and a price of 8 gives 100
// - (25 + 125) = -50: a loss comes out negative.
double TPoliticaPreco::margem(double p, double custo, double preco)
{
    return preco > 0 ? 100 - (p + custo / preco * 100) : 0;
}

// A purchase cost of 8 and a price of 20 give 150. The guard avoids dividing by zero.
double TPoliticaPreco::markup(double preco, double custoCompra)
{
    return custoCompra > 0 ? (preco - custoCompra) / custoCompra * 100 : 0;
}

double TPoliticaPreco::CalcularMargemFutura() const
{
    return margem(CalcularPercentualTotal(), Custo, PrecoFuturo);
}

double TPoliticaPreco::CalcularValorMargemFutura() const
{
    return CalcularMargemFutura() * PrecoFuturo / 100;
}

double TPoliticaPreco::CalcularMargemAtual() const
{
    return margem(CalcularPercentualTotal(), Custo, PrecoAtual);
}

double TPoliticaPreco::CalcularValorMargemAtual() const
{
    return CalcularMargemAtual() * PrecoAtual / 100;
}

// The ideal price is formed before markup looks at the purchase cost, so a total of 100 % or more
// throws even when CustoCompra is 0.
double TPoliticaPreco::CalcularMarkupIdeal() const
{
    return markup(CalcularPrecoIdeal(), CustoCompra);
}

double TPoliticaPreco::CalcularValorMarkupIdeal() const
{
    return CalcularMarkupIdeal() * CalcularPrecoIdeal() / 100;
}

double TPoliticaPreco::CalcularMarkupFuturo() const
{
    return markup(PrecoFuturo, CustoCompra);
}

double TPoliticaPreco::CalcularValorMarkupFuturo() const
{
    return CalcularMarkupFuturo() * PrecoFuturo / 100;
}

double TPoliticaPreco::CalcularMarkupAtual() const
{
    return markup(PrecoAtual, CustoCompra);
}

double TPoliticaPreco::CalcularValorMarkupAtual() const
{
    return CalcularMarkupAtual() * PrecoAtual / 100;
}

// A cost of 0 would make the ideal price 0 as well and the division 0 / 0. The guard also returns
// before the price is formed, so nothing is thrown then.
double TPoliticaPreco::CalcularPercCustoPrecoIdeal() const
{
    return Custo > 0 ? Custo / CalcularPrecoIdeal() * 100 : 0;
}

void CalcularPrecificacao(double& PercFederal, double& CustoTotal, double& PrecoIdeal, double& MargemFutura,
                          double& MargemAtual, double PercPIS, double PercCOFINS, double Custo, double PercComissao,
                          double PercComercial, double PercFrete, double PercICMS, double PercDespFixa,
                          double MargemIdeal, double PrecoFuturo, double PrecoAtual, double PercIRPJ,
                          double PercCSLL)
{
    // The inputs arrive by value, so a caller may pass the same variable as input and output.
    TPoliticaPreco p;
    p.Impostos.PercPIS = PercPIS;
    p.Impostos.PercCOFINS = PercCOFINS;
    p.Impostos.PercICMS = PercICMS;
    p.Custo = Custo;
    p.Despesas.PercComissao = PercComissao;
    p.Despesas.PercComercial = PercComercial;
    p.Despesas.PercFrete = PercFrete;
    p.Previsao.PercDespFixa = PercDespFixa;
    p.Previsao.PercIRPJ = PercIRPJ;
    p.Previsao.PercCSLL = PercCSLL;
    p.MargemIdeal = MargemIdeal;
    p.PrecoFuturo = PrecoFuturo;
    p.PrecoAtual = PrecoAtual;
    // A refused total leaves the caller's figures as they were.
    const double custoTotal = p.CalcularCustoTotal();
    // Cannot throw any more: CalcularCustoTotal has already formed this price from the same
    // fields.
    PrecoIdeal = p.CalcularPrecoIdeal();
    CustoTotal = custoTotal;
    PercFederal = p.Impostos.CalcularPercFederal();
    MargemFutura = p.CalcularMargemFutura();
    MargemAtual = p.CalcularMargemAtual();
}

} // namespace tavoren
