#pragma once
// The retail price policy: the sale policy's shape (cost, purchase cost, margin, future and current price over the
// selling expenses, taxes and provisions of a book) with four differences: its total P also holds IRPJ and CSLL,
// the ideal price is not rounded, there is no IPI, and the ideal margin may be derived from a markup typed over the
// purchase cost (DefinirMargemPorMarkup).
//
// A plain object: no screen, no database. Only DefinirMargemPorMarkup changes a field.

#include "framework/data/UnPoliticaPreco.h"

namespace tavoren {

class TPoliticaPrecoVarejo {
public:
    TDespesasVenda Despesas; // commission, freight, commercial, other selling expenses
    TImpostos Impostos;      // ICMS, PIS, COFINS (its IPI and substitution index are not read)
    TPrevisao Previsao;      // IRPJ, CSLL, fixed expense
    double CustoCompra = 0;
    double Custo = 0;
    double MargemIdeal = 0;
    double PrecoFuturo = 0;
    double PrecoAtual = 0;

    // P: commission + freight + commercial + other selling + ICMS + PIS + COFINS + IRPJ + CSLL + fixed expense.
    double CalcularPercentualTotal() const;
    // Custo / (1 - P / 100). P of 100 or more throws EPoliticaPreco.
    double CalcularPrecoMargemZero() const;
    // Custo / (1 - (P + MargemIdeal) / 100), unrounded. P + MargemIdeal of 100 or more throws EPoliticaPreco.
    double CalcularPrecoIdeal() const;

    double CalcularMarkupIdeal() const;
    double CalcularValorMarkupIdeal() const;
    double CalcularMargemFutura() const;
    double CalcularValorMargemFutura() const;
    double CalcularMargemAtual() const;
    double CalcularValorMargemAtual() const;
    double CalcularMarkupFuturo() const;
    double CalcularValorMarkupFuturo() const;
    double CalcularMarkupAtual() const;
    double CalcularValorMarkupAtual() const;

    // The margin over the accounting cost that the price (m / 100 + 1) x CustoCompra has; CalcularPrecoIdeal then
    // gives that price back. A purchase cost of 0 or less leaves the margin as it was.
    void DefinirMargemPorMarkup(double markup);

private:
    double quociente(double percentual) const;
    double margem(double preco) const;
    double markup(double preco) const;
};

} // namespace tavoren
