#pragma once
// The sale price policy: from a product's cost, the selling expenses and taxes of a price book and the margin
// wanted, the ideal sale price; and, for a price already set, its margin and markup over the same structure. Of
// each sale price, P percent (CalcularPercentualTotal) goes to expenses and taxes, the margin is profit and the
// rest pays the cost: price = cost / (1 - (P + margin) / 100).
//
//     TPoliticaPreco p;
//     p.Custo = 10; p.MargemIdeal = 10; p.Despesas.PercComissao = 3; p.Impostos.PercICMS = 12; ...
//     p.CalcularPrecoIdeal();   // rounded to four decimals, a tie to the even digit
//
// A plain object: no screen, no database. Every operation reads the fields at the call and changes none.
// Percentages are in percent (12.5 is 12.5 %); money per unit as the caller gives it. Only the ideal price is
// rounded.

#include <stdexcept>

namespace tavoren {

// Expenses, taxes and margin of 100 % or more leave nothing for the cost: the ideal price cannot be formed.
class EPoliticaPreco : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// cost / (1 - parcela / 100): the price of which `parcela` percent goes to expenses, taxes and margin. A parcela of
// 100 or more throws EPoliticaPreco (the price would be infinite or negative).
double FormarSobreParcela(double custo, double parcela);

struct TDespesasVenda {
    double PercComissao = 0;        // precoperccom
    double PercFrete = 0;           // the book's lppercfrete
    double PercComercial = 0;       // precoperccomercial
    double PercOutrasDespVenda = 0; // precopercoutrasdespvenda
};

struct TImpostos {
    double PercICMS = 0;   // the tax group's effective rate (gtaliqefet)
    double PercPIS = 0;
    double PercCOFINS = 0;
    double PercIPI = 0;    // estaliqipi: the prices with IPI only
    double IndiceST = 0;   // held for the caller; no result uses it

    // PIS + COFINS ("% Outros Impostos").
    double CalcularPercFederal() const { return PercPIS + PercCOFINS; }
};

struct TPrevisao {
    double PercIRPJ = 0;     // held for income statements; no result of this policy uses them
    double PercCSLL = 0;
    double PercDespFixa = 0; // the row's precopercdespfixa or the company's emppercdespfixa
};

class TPoliticaPreco {
public:
    TDespesasVenda Despesas;
    TImpostos Impostos;
    TPrevisao Previsao;
    double CustoCompra = 0; // base of the markups (the item price dialogs set it)
    double Custo = 0;       // what the price is formed on: the accounting cost or estcustoreal
    double MargemIdeal = 0; // precomargideal, percent of the price
    double PrecoFuturo = 0; // precovlvendafuturo
    double PrecoAtual = 0;  // precovlvendaatual

    // P: commission + freight + commercial + other selling expenses + ICMS + federal + fixed expense.
    double CalcularPercentualTotal() const;
    double ObterPercDespesaFixa() const { return Previsao.PercDespFixa; }
    // P without the fixed expense.
    double CalcularPercentualVariavel() const;

    // I = Custo / (1 - (P + MargemIdeal) / 100) to four decimals, a tie to the even digit. P + MargemIdeal of 100
    // or more throws EPoliticaPreco: the price would be infinite or negative. So do the operations below that use I.
    double CalcularPrecoIdeal() const;
    // The unrounded quotient plus I x PercIPI / 100.
    double CalcularPrecoIdealComIPI() const;
    double CalcularPrecoAtualComIPI() const;

    double CalcularCustoVariavel() const;      // I x V / 100 + Custo
    double CalcularCustoVariavelAtual() const; // V x PrecoAtual / 100 + Custo
    double CalcularCustoTotal() const;         // I x P / 100 + Custo: the zero-margin amount ("PMZ")
    double CalcularCustoTotalAtual() const;    // P x PrecoAtual / 100 + Custo

    // 100 - (P + Custo / price x 100); 0 for a price of 0 or less.
    double CalcularMargemFutura() const;
    double CalcularValorMargemFutura() const;
    double CalcularMargemAtual() const;
    double CalcularValorMargemAtual() const;

    // (price - CustoCompra) / CustoCompra x 100; 0 for a purchase cost of 0 or less. The values are the markup's
    // percentage of the price it refers to.
    double CalcularMarkupIdeal() const;
    double CalcularValorMarkupIdeal() const;
    double CalcularMarkupFuturo() const;
    double CalcularValorMarkupFuturo() const;
    double CalcularMarkupAtual() const;
    double CalcularValorMarkupAtual() const;

    // Custo / I x 100; 0 for a cost of 0 or less.
    double CalcularPercCustoPrecoIdeal() const;

private:
    double quociente() const; // Custo / (1 - (P + MargemIdeal) / 100), refused at 100 % or more
    static double margem(double p, double custo, double preco);
    static double markup(double preco, double custoCompra);
};

// The policy for callers holding loose figures (the entry stock update): outputs the federal percentage, the
// zero-margin amount, the ideal price and the margins at the future and current prices. Other selling expenses,
// IPI, substitution index and purchase cost stay 0. Throws EPoliticaPreco as CalcularPrecoIdeal.
void CalcularPrecificacao(double& PercFederal, double& CustoTotal, double& PrecoIdeal, double& MargemFutura,
                          double& MargemAtual, double PercPIS, double PercCOFINS, double Custo, double PercComissao,
                          double PercComercial, double PercFrete, double PercICMS, double PercDespFixa,
                          double MargemIdeal, double PrecoFuturo, double PrecoAtual, double PercIRPJ,
                          double PercCSLL);

} // namespace tavoren
