#pragma once
// The arithmetic of an imported item's landed cost and of the import process's expenses, apart from the screen that
// reads their inputs: item value, origin-fee share, customs value, taxes on their bases, ICMS grossed up on its own
// rate, chargeable weight and zone freight, Siscomex fee, storage and insurance; the proposed value of an expense by
// its type. Amounts are rounded to cents on their decimal digits, a tie to the even cent (ArredondarValor). A
// computation that would divide by zero throws with the message naming what is missing.

#include <QString>

#include <optional>

namespace tavoren {

double Arredondar2(double Valor);

// round2(quantity x unit value).
double ValorTotalItemImportacao(double Quantidade, double ValorUnitario);
// round2(item value / products value x origin fee); 0 without a products value.
double TaxaOrigemItem(double ValorItem, double ValorProdutos, double TaxaOrigem);
// round2(freight + value + supplier fee + origin-fee share): the II, PIS and COFINS base.
double ValorAduaneiro(double Frete, double Valor, double TaxaFornecedor, double TaxaOrigem);
// round2(base x rate / 100): merchant-marine tax, II, PIS, COFINS, IPI, ICMS.
double ValorAliquota(double Base, double Aliquota);
// round2(value + supplier fee + freight + II).
double BaseIPIImportacao(double Valor, double TaxaFornecedor, double Frete, double II);

struct TICMSImportacao {
    double Base = 0, Valor = 0, Outros = 0;
};
// The ICMS base grossed up on its own rate over Siscomex, customs value, II, IPI, PIS, COFINS and merchant-marine
// tax; the value at the rate; "other" the item value above the base (0 when below). A rate of 100 or more throws.
TICMSImportacao CalcularICMSImportacao(double SomaTributos, double Aliquota, double ValorItem);

// The freight exchange rate with the spread: rate + spread x rate / 100.
double CambioFreteComSpread(double CambioFrete, double PTax);
// The greater of quantity x unit weight and quantity x unit volume (cm3) / 5000.
double PesoTaxado(double Quantidade, double PesoUnitario, double VolumeCm3);
// round2(band value + band value x fuel surcharge / 100).
double FreteZona(double ValorZona, double TaxaFuel);
// round2(fee in reais / freight rate); a rate not above 0 throws "Informe o Cambio Frete.".
double SiscomexMoeda(double ValorReais, double CambioFrete);

struct TArmazenagemItem {
    double Perc = 0, PercPeso = 0, ValorMinimo = 0; // the storage type's row
    double Valor = 0, Frete = 0, TaxaFornecedor = 0, TaxaOrigem = 0, PesoBruto = 0, Quantidade = 0;
    double CambioFOB = 0, CambioFrete = 0;
};
// (perc / 100 x (V + F + TF + TO) + weight part) x 1,6 x freight rate, the weight part being the unit gross weight x
// quantity x the type's amount per weight, or the minimum in the currency when that is greater. No gross weight
// throws "Informe o Peso Bruto no cadastro do produto.".
double ArmazenagemItem(const TArmazenagemItem& A);

// (A1 + F + B1 + C1 + taxes) x 0,0015 with A1 = value + supplier fee, B1 = (A1 + F) x 0,1, C1 = (A1 + F + B1) x 0,1,
// not rounded; 0 for a domestic supplier.
double SeguroItemImportacao(bool Estrangeiro, double Valor, double TaxaFornecedor, double Frete, double Tributos);

// What the expense page proposes for an expense type ("ARMAZENAGEM", "TAXA_NIMB_MEN", "TAXA_NIMB_TRI",
// "CUSTO_FIXO"); nothing for any other type (typed by the user). A missing header value or company figure throws
// its message.
struct TDadosDespesaImportacao {
    QString Tipo;
    double Perc = 0, PercPeso = 0, ValorMinimo = 0;           // the type's row
    double CambioFOB = 0, CambioFrete = 0, PTax = 0;           // the header
    double ValorAduaneiro = 0, PesoBruto = 0, ValorProdutos = 0, ValorProposta = 0;
    double Nimb = 0, NimbMax = 0, EstimativaTrimestre = 0;     // the company's
    double CustoFixoMensal = 0, FaturamentoMesAnterior = 0;
};
std::optional<double> ValorDespesaImportacao(const TDadosDespesaImportacao& D);

} // namespace tavoren
