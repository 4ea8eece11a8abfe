/*
 * Prices are formed by dividing Custo by the share the percentages leave, and margins invert that
 * relation for a given price. Markups instead measure a price against CustoCompra. Nothing is
 * cached, so a changed field counts from the next call.
 */
#include "UnPoliticaPrecoVarejo.h"

namespace tavoren {

double TPoliticaPrecoVarejo::CalcularPercentualTotal() const
{
    return Despesas.PercComissao + Despesas.PercFrete + Despesas.PercComercial + Despesas.PercOutrasDespVenda +
           Impostos.PercICMS + Impostos.CalcularPercFederal() + Previsao.PercIRPJ + Previsao.PercCSLL +
           Previsao.PercDespFixa;
}

double TPoliticaPrecoVarejo::quociente(double percentual) const { return FormarSobreParcela(Custo, percentual); }

double TPoliticaPrecoVarejo::CalcularPrecoMargemZero() const { return quociente(CalcularPercentualTotal()); }

double TPoliticaPrecoVarejo::CalcularPrecoIdeal() const
{
    return quociente(CalcularPercentualTotal() + MargemIdeal);
}

// What is left of the price, in percent, after P and the cost's share; negative when the price
// does not cover them. With P 30 and Custo 45, a price of 100 leaves 25 and one of 60 leaves -5.
double TPoliticaPrecoVarejo::margem(double preco) const
{
    return preco > 0 ? 100 - (CalcularPercentualTotal() + Custo / preco * 100) : 0;
}

double TPoliticaPrecoVarejo::markup(double preco) const
{
    // Without a positive purchase cost there is no base to divide by, so the markup reads 0.
    return CustoCompra > 0 ? (preco - CustoCompra) / CustoCompra * 100 : 0;
}

double TPoliticaPrecoVarejo::CalcularMarkupIdeal() const { return markup(CalcularPrecoIdeal()); }
double TPoliticaPrecoVarejo::CalcularValorMarkupIdeal() const
{
    return CalcularMarkupIdeal() * CalcularPrecoIdeal() / 100;
}
double TPoliticaPrecoVarejo::CalcularMargemFutura() const { return margem(PrecoFuturo); }
double TPoliticaPrecoVarejo::CalcularValorMargemFutura() const { return CalcularMargemFutura() * PrecoFuturo / 100; }
double TPoliticaPrecoVarejo::CalcularMargemAtual() const { return margem(PrecoAtual); }
double TPoliticaPrecoVarejo::CalcularValorMargemAtual() const { return CalcularMargemAtual() * PrecoAtual / 100; }
double TPoliticaPrecoVarejo::CalcularMarkupFuturo() const { return markup(PrecoFuturo); }
double TPoliticaPrecoVarejo::CalcularValorMarkupFuturo() const { return CalcularMarkupFuturo() * PrecoFuturo / 100; }
double TPoliticaPrecoVarejo::CalcularMarkupAtual() const { return markup(PrecoAtual); }
double TPoliticaPrecoVarejo::CalcularValorMarkupAtual() const { return CalcularMarkupAtual() * PrecoAtual / 100; }

void TPoliticaPrecoVarejo::DefinirMargemPorMarkup(double m)
{
    // With CustoCompra 50, a markup of 100 gives a price of 100; a markup of -100 gives 0 and
    // leaves MargemIdeal unchanged.
    const double a = (m / 100 + 1) * CustoCompra;
    if (a > 0)
        MargemIdeal = margem(a);
}

} // namespace tavoren
