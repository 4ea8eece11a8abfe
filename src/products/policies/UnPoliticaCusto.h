#pragma once
// The purchase cost policy: what an item of a supplier's invoice really cost the company (item value plus freight,
// IPI, ST and other expenses, less discount: the purchase cost) and what remains after the credits the company
// recovers (the accounting cost). Whether an invoice's expense enters the cost as invoiced or is replaced by the
// supplier's rule for the product (fpe) is decided per company by five switches of conf.
//
//     TPoliticaCusto politica(procod, forparcod);   // reads conf and the fpe rule
//     politica.ValorItem = 100; politica.ValorFrete = 5; politica.Quantidade = 2; politica.Multiplicador = 12;
//     politica.InformarValorICMS(12); politica.InformarCreditaICMS(true);
//     politica.CalcularCustoCompra();  politica.CalcularCustoContabil();
//
// Amounts are for the quantity given (an invoice item's totals with its quantity, or unit values with quantity 1).
// The purchase cost and the credits are rounded to four decimals, a tie to the even digit (ArredondarValor).

#include <QChar>
#include <QList>
#include <QString>
#include <QVariant>

#include <map>

namespace tavoren {

class TDataSet;
class TDataSource;

// One cost item of the supplier's entry-cost rule (freight, IPI, ST, other expenses, supplier's other expenses).
struct TItemCustoEntrada {
    bool UsaValorNota = true; // the company's switch: the invoice's own value enters the cost
    double Valor = 0;         // the rule's value (fpefrete, fpeipi ...)
    QString TipoValor;        // "P" a percentage of the item's value; any other code a value per stock unit

    // The item per stock unit: the invoice's value per unit when the switch is on, else the rule's.
    double Unitario(double valorNotaUnitario, double valorItemUnitario) const;
};

// The values of an invoice item that its cost is made of (nfivl, nfivlfrete, nfivlipi, nfivlicmsst,
// nfivloutrasdesp, nfivldespnrat, nfivlseguro, nfivloutrasdespforn, nfiqtde, nfiuvemult).
struct TValoresItemEntrada {
    double ValorItem = 0;
    double ValorFrete = 0;
    double ValorIPI = 0;
    double ValorST = 0;
    double ValorOutrasDesp = 0;
    double ValorDespNaoRateada = 0;
    double ValorSeguro = 0;
    double ValorOutrasDespForn = 0; // import ICMS as well
    double Quantidade = 0;
    double Multiplicador = 0;       // units of the stock unit per invoice unit
};

// The values of an invoice item's columns (the current row of `Item`, an nfi row).
void LerValoresItemEntrada(TValoresItemEntrada& Valores, const TDataSet& Item);

// The entry-cost rule of one product and supplier in the logged-in company, and the invoice values it applies to
// (quantity and multiplier start at 1).
class TFPECusto : public TValoresItemEntrada {
public:
    // Both codes above 0: reads the company's five switches and the fpe rule (a missing rule leaves values 0 and
    // no kind). Otherwise nothing is read and the invoice's own values are used.
    TFPECusto(int ProCod, int ForParCod);
    // From the switches' row of conf and the product's fpe row as LerRegrasCustoEntrada reads them.
    TFPECusto(int ProCod, const QVariant& Chaves, const QVariant& Regra);

    int ProCod = 0;

    TItemCustoEntrada Frete, IPI, ST, OutrasDesp, OutrasDespForn;

    // Per stock unit, over U = Quantidade x Multiplicador (each counting 1 when not above 0).
    double CalcularFreteUnitario() const;
    double CalcularIPIUnitario() const;
    double CalcularSTUnitario() const;
    // Non-apportioned expense, insurance and other expenses when the switch is on.
    double CalcularOutrasDespesasUnitario() const;
    double CalcularOutrasDespesasFornecedorUnitario() const;

private:
    void AplicarChaves(const QVariant& chaves);
    void AplicarRegra(const QVariant& regra);
    double QuantidadeBase() const;
    double Unitario(const TItemCustoEntrada& item, double valorNota) const;
};

// The entry-cost rules of these products from one supplier, each as TFPECusto(produto, ForParCod) reads it, in two
// statements for all of them (the switches, then the fpe rows).
std::map<int, TFPECusto> LerRegrasCustoEntrada(const QList<int>& Produtos, int ForParCod);

// The credits the company takes back from a purchase cost.
class TPoliticaCustoContabil {
public:
    double CustoCompra = 0;
    double ValorICMS = 0;
    double ValorICMSEfetivo = 0; // replaces ValorICMS when above 0
    double ValorPisCofins = 0;
    double ValorIPI = 0;
    bool CreditaICMS = false;
    bool CreditaPisCofins = true;
    bool CreditaIPI = false;

    double ObterValorICMSCredito() const; // not rounded
    double CalcularCreditoICMS() const;
    double CalcularCreditoPisCofins() const;
    double CalcularCreditoIPI() const;
    // CustoCompra less each credit whose switch is on.
    double CalcularCustoContabil() const;
};

class TPoliticaCusto : public TValoresItemEntrada {
public:
    TPoliticaCusto(int ProCod, int ForParCod);
    explicit TPoliticaCusto(const TFPECusto& Regra);

    TPoliticaCustoContabil PoliticaContabil;
    int ProCod = 0;
    TFPECusto FPECusto;
    double ValorFreteConhecimento = 0; // added as it stands
    double ValorDesconto = 0;          // subtracted

    void InformarValorICMS(double v) { PoliticaContabil.ValorICMS = v; }
    void InformarValorICMSEfetivo(double v) { PoliticaContabil.ValorICMSEfetivo = v; }
    void InformarValorPisCofins(double v) { PoliticaContabil.ValorPisCofins = v; }
    void InformarValorIPI(double v) { PoliticaContabil.ValorIPI = v; }
    void InformarCreditaICMS(bool v) { PoliticaContabil.CreditaICMS = v; }
    void InformarCreditaPisCofins(bool v) { PoliticaContabil.CreditaPisCofins = v; }
    void InformarCreditaIPI(bool v) { PoliticaContabil.CreditaIPI = v; }

    // Quantidade x Multiplicador; a value not above 0 becomes 1 first (and stays so).
    double CalcularQuantidadeBase();
    double CalcularFrete();
    double CalcularIPI();
    double CalcularST();
    double CalcularOutrasDespesas();
    double CalcularOutrasDespesasFornecedor();

    // Item value plus freight, IPI, ST, other expenses, supplier's other expenses and freight-bill freight, less
    // discount, rounded to four decimals.
    double CalcularCustoCompra();
    // The purchase cost less the credits taken.
    double CalcularCustoContabil();
};

// The cost of an invoice item: kind 'C' the purchase cost, 'R' the accounting cost, 'T' both in a QVariantList
// (purchase cost first); any other kind an empty QVariant. With `Nota` given and open, the supplier is its
// nfparcod and the values come from the current row of `Item`; otherwise both are read from nf and nfi (the
// first item of the product in the invoice of the logged-in company).
QVariant CalcularCustoItemNota(TDataSource* Nota, TDataSource* Item, int NfCod, int ProCod, QChar Tipo);
// The same from the current row of `Item` with a policy already holding the product's and supplier's rule.
QVariant CalcularCustoItemNota(TPoliticaCusto& Politica, const TDataSet& Item, QChar Tipo);

} // namespace tavoren
