/*
 * Works out what an invoice item costs on entry: the purchase cost, and the accounting cost that
 * is left once the recoverable taxes are taken off. For freight, IPI, ST and the two kinds of
 * other expenses, a company switch decides between the invoice's amount and the supplier's rule
 * for the product. TFPECusto holds those switches and rules and answers per unit; TPoliticaCusto
 * passes it the item's values, scales the answers back to the whole item and adds them up.
 * TPoliticaCustoContabil then subtracts the credits. CalcularCustoItemNota fills a policy from an
 * item row and returns the cost asked for.
 */
#include "UnPoliticaCusto.h"

#include "framework/data/Arredondamento.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/widgets/VerificacoesDataSet.h"

namespace tavoren {

namespace {

// Only a capital "S" counts as yes; a null, an empty text or "s" is no.
bool Sim(const QVariant& v) { return v.toString() == QLatin1String("S"); }

// A value of the list AbrirConsultaValor gives for several columns.
QVariant Coluna(const QVariant& linha, int i) { return linha.toList().value(i); }

} // namespace

// ---- TItemCustoEntrada ------------------------------------------------------------------------------------------

double TItemCustoEntrada::Unitario(double valorNotaUnitario, double valorItemUnitario) const
{
    // The switch comes first, so the rule is not consulted when the invoice's amount applies.
    if (UsaValorNota)
        return valorNotaUnitario;
    // Example: with a unit item value of 50 and Valor 10, type "P" gives 5; any other type, an
    // empty one included, gives 10 per unit.
    return TipoValor == QLatin1String("P") ? valorItemUnitario * Valor / 100 : Valor;
}

// ---- TFPECusto --------------------------------------------------------------------------------------------------

namespace {

QString SqlChavesCusto()
{
    // The column order is a contract: AplicarChaves reads by position, in the order freight, IPI,
    // ST, other expenses, supplier's other expenses.
    return QStringLiteral("select confusafretecustoentr ,confusaipicustoentr ,confusastcustoentr ,"
                          "confusaoutrasdespcustoentr ,confusaoutrasdespforncustoentr from conf where confempparcod = :0");
}

// The rule's columns from fpeforparcod on, as both readers select them.
const char* const kColunasRegraCusto = "fpeforparcod, fpefrete, fpeipi, fpest, fpeoutrasdesp, fpeoutrasdespforn, "
                                       "fpefretetipovalor, fpeipitipovalor, fpesttipovalor, fpeoutrasdesptipovalor, "
                                       "fpeoutrasdespforntipovalor";

} // namespace

TFPECusto::TFPECusto(int ProCod_, int ForParCod) : ProCod(ProCod_)
{
    Quantidade = 1;
    Multiplicador = 1;
    // Without a product or a supplier there is no rule to look up, so no query runs and the items
    // stay as constructed.
    if (ProCod <= 0 || ForParCod <= 0)
        return;
    AplicarChaves(AbrirConsultaValor(SqlChavesCusto(), ObterCodigoEmpresa()));
    AplicarRegra(AbrirConsultaValor(QStringLiteral("select ") + QLatin1String(kColunasRegraCusto)
                                        + QStringLiteral(" from fpe where fpeforparcod = :0 and fpeempparcod = :1 "
                                                         "and fpeprocod = :2"),
                                    QVariantList{ForParCod, ObterCodigoEmpresa(), ProCod}));
}

// For rows that were already read: takes the switches and the rule in the same column order as the
// queries and touches no database. A null Regra leaves the items without a rule.
TFPECusto::TFPECusto(int ProCod_, const QVariant& Chaves, const QVariant& Regra) : ProCod(ProCod_)
{
    Quantidade = 1;
    Multiplicador = 1;
    AplicarChaves(Chaves);
    AplicarRegra(Regra);
}

void TFPECusto::AplicarChaves(const QVariant& chaves)
{
    // A missing row or a null column reads as no, so the item then follows the rule and not the
    // invoice's amount.
    TItemCustoEntrada* itens[] = {&Frete, &IPI, &ST, &OutrasDesp, &OutrasDespForn};
    for (int i = 0; i < 5; ++i)
        itens[i]->UsaValorNota = Sim(Coluna(chaves, i));
}

void TFPECusto::AplicarRegra(const QVariant& regra)
{
    // Column 0 is the supplier's code; if it is not above 0 no rule was found and the items keep
    // their values.
    if (Coluna(regra, 0).toInt() <= 0)
        return;
    TItemCustoEntrada* itens[] = {&Frete, &IPI, &ST, &OutrasDesp, &OutrasDespForn};
    for (int i = 0; i < 5; ++i) {
        // Amounts sit at positions 1 to 5 and their types at 6 to 10. For ST, i = 2, the amount is
        // column 3 and the type column 8.
        itens[i]->Valor = Coluna(regra, 1 + i).toDouble();
        itens[i]->TipoValor = Coluna(regra, 6 + i).toString();
    }
}

// Reads the rules of many products from one supplier with two queries in all, where the
// constructor by codes needs two per product. Each product asked for gets an entry, with or
// without a rule, and repeated products share one.
std::map<int, TFPECusto> LerRegrasCustoEntrada(const QList<int>& Produtos, int ForParCod)
{
    std::map<int, TFPECusto> regras;
    QList<int> lidos;
    for (int produto : Produtos) {
        // Codes that are not above 0 take the constructor that returns before querying. If
        // ForParCod is not above 0 all products go this way and the function ends without reading
        // the database.
        if (produto > 0 && ForParCod > 0)
            lidos << produto;
        else
            regras.try_emplace(produto, produto, ForParCod);
    }
    if (lidos.isEmpty())
        return regras;
    const QVariant chaves = AbrirConsultaValor(SqlChavesCusto(), ObterCodigoEmpresa());
    QMap<int, QVariant> linhas;
    const auto q = CriarQueryAberta(QStringLiteral("select fpeprocod, ") + QLatin1String(kColunasRegraCusto)
                                        + QStringLiteral(" from fpe where fpeforparcod = :0 and fpeempparcod = :1 "
                                                         "and fpeprocod = any(cast(:2 as integer[]))"),
                                    QVariantList{ForParCod, ObterCodigoEmpresa(), ListaInteiros(lidos)});
    for (q->First(); !q->Eof(); q->Next()) {
        // Column 0, the product's code, becomes the key and is left out of the row, so the
        // positions match what AplicarRegra expects.
        QVariantList linha;
        for (int c = 1; c < q->FieldCount(); ++c)
            linha << q->Fields(c).Value();
        linhas.insert(q->Fields(0).AsInteger(), linha);
    }
    // linhas.value gives a null for a product without a rule, which AplicarRegra ignores; the
    // company's switches still apply to it.
    for (int produto : lidos)
        regras.try_emplace(produto, produto, chaves, linhas.value(produto));
    return regras;
}

double TFPECusto::QuantidadeBase() const
{
    // Each factor not above 0 counts as 1, so the divisions in Unitario cannot divide by zero.
    // Unlike CalcularQuantidadeBase, this leaves the fields unchanged.
    return (Quantidade > 0 ? Quantidade : 1) * (Multiplicador > 0 ? Multiplicador : 1);
}

double TFPECusto::Unitario(const TItemCustoEntrada& item, double valorNota) const
{
    // Example: 5 packages of 12 make 60 units. An item value of 600 is 10 per unit and a freight
    // of 30 is 0.5; a rule of 5 with type "P" gives 0.5 too.
    const double u = QuantidadeBase();
    return item.Unitario(valorNota / u, ValorItem / u);
}

double TFPECusto::CalcularFreteUnitario() const { return Unitario(Frete, ValorFrete); }
double TFPECusto::CalcularIPIUnitario() const { return Unitario(IPI, ValorIPI); }
double TFPECusto::CalcularSTUnitario() const { return Unitario(ST, ValorST); }
double TFPECusto::CalcularOutrasDespesasUnitario() const
{
    // The three amounts share one switch and one rule, so they are added before the choice is
    // made.
    return Unitario(OutrasDesp, ValorDespNaoRateada + ValorSeguro + ValorOutrasDesp);
}
double TFPECusto::CalcularOutrasDespesasFornecedorUnitario() const
{
    return Unitario(OutrasDespForn, ValorOutrasDespForn);
}

// ---- TPoliticaCustoContabil -------------------------------------------------------------------------------------

double TPoliticaCustoContabil::ObterValorICMSCredito() const
{
    // An effective ICMS of zero counts as not informed and falls back to the full ICMS.
    return ValorICMSEfetivo > 0 ? ValorICMSEfetivo : ValorICMS;
}

double TPoliticaCustoContabil::CalcularCreditoICMS() const { return ArredondarValor(ObterValorICMSCredito()); }
double TPoliticaCustoContabil::CalcularCreditoPisCofins() const { return ArredondarValor(ValorPisCofins); }
double TPoliticaCustoContabil::CalcularCreditoIPI() const { return ArredondarValor(ValorIPI); }

double TPoliticaCustoContabil::CalcularCustoContabil() const
{
    // CustoCompra must be set beforehand; TPoliticaCusto does so just before calling. Each credit
    // is rounded on its own before it is subtracted. Example: a purchase cost of 110 with only an
    // ICMS credit of 18 gives 92.
    double custo = CustoCompra;
    if (CreditaICMS)
        custo -= CalcularCreditoICMS();
    if (CreditaPisCofins)
        custo -= CalcularCreditoPisCofins();
    if (CreditaIPI)
        custo -= CalcularCreditoIPI();
    return custo;
}

// ---- TPoliticaCusto ---------------------------------------------------------------------------------------------

TPoliticaCusto::TPoliticaCusto(int ProCod_, int ForParCod) : ProCod(ProCod_), FPECusto(ProCod_, ForParCod) {}

// Takes a copy of a rule that is already loaded, such as one from LerRegrasCustoEntrada, and so
// runs no query of its own.
TPoliticaCusto::TPoliticaCusto(const TFPECusto& Regra) : ProCod(Regra.ProCod), FPECusto(Regra) {}

double TPoliticaCusto::CalcularQuantidadeBase()
{
    // Writes the replacement 1 back into the policy, so calling this changes the object.
    if (Quantidade <= 0)
        Quantidade = 1;
    if (Multiplicador <= 0)
        Multiplicador = 1;
    return Quantidade * Multiplicador;
}

// FPECusto computes on its own copy of the item's values, which CalcularCustoCompra refreshes;
// called before that, this works on whatever the copy holds.
double TPoliticaCusto::CalcularFrete() { return FPECusto.CalcularFreteUnitario() * CalcularQuantidadeBase(); }
double TPoliticaCusto::CalcularIPI() { return FPECusto.CalcularIPIUnitario() * CalcularQuantidadeBase(); }
double TPoliticaCusto::CalcularST() { return FPECusto.CalcularSTUnitario() * CalcularQuantidadeBase(); }
double TPoliticaCusto::CalcularOutrasDespesas()
{
    return FPECusto.CalcularOutrasDespesasUnitario() * CalcularQuantidadeBase();
}
double TPoliticaCusto::CalcularOutrasDespesasFornecedor()
{
    return FPECusto.CalcularOutrasDespesasFornecedorUnitario() * CalcularQuantidadeBase();
}

double TPoliticaCusto::CalcularCustoCompra()
{
    // The rule takes the item's values; a quantity or multiplier not above 0 leaves the rule's own.
    const double quantidade = Quantidade > 0 ? Quantidade : FPECusto.Quantidade;
    const double multiplicador = Multiplicador > 0 ? Multiplicador : FPECusto.Multiplicador;
    // Copies just the part with the item's values, so switches and rules survive. The copy also
    // overwrites quantity and multiplier, which is why both are chosen before it and set again
    // after it.
    static_cast<TValoresItemEntrada&>(FPECusto) = *this;
    FPECusto.Quantidade = quantidade;
    FPECusto.Multiplicador = multiplicador;
    // The freight of the separate document and the discount bypass the rule and enter as they are.
    // Example: item 600, freight 30 taken from the invoice and discount 20 give 610. Rounding
    // happens once, on the sum.
    const double soma = CalcularFrete() + ValorItem + CalcularIPI() + CalcularST() + CalcularOutrasDespesas()
                        + CalcularOutrasDespesasFornecedor() + ValorFreteConhecimento - ValorDesconto;
    return ArredondarValor(soma);
}

double TPoliticaCusto::CalcularCustoContabil()
{
    // The purchase cost is recomputed on each call and stays in PoliticaContabil, where Resultado
    // reads it.
    PoliticaContabil.CustoCompra = CalcularCustoCompra();
    return PoliticaContabil.CalcularCustoContabil();
}

// ---- CalcularCustoItemNota --------------------------------------------------------------------------------------

void LerValoresItemEntrada(TValoresItemEntrada& Valores, const TDataSet& Item)
{
    auto v = [&](const char* nome) { return Item[nome].AsFloat(); };
    Valores.ValorItem = v("nfivl");
    Valores.ValorFrete = v("nfivlfrete");
    Valores.ValorIPI = v("nfivlipi");
    Valores.ValorST = v("nfivlicmsst");
    Valores.ValorOutrasDesp = v("nfivloutrasdesp");
    Valores.ValorDespNaoRateada = v("nfivldespnrat");
    Valores.ValorSeguro = v("nfivlseguro");
    Valores.ValorOutrasDespForn = v("nfivloutrasdespforn");
    Valores.Quantidade = v("nfiqtde");
    Valores.Multiplicador = v("nfiuvemult");
}

namespace {

// The policy's values from an invoice item's columns (the current row of `item`).
void PreencherPolitica(TPoliticaCusto& p, const TDataSet& item, bool comICMSEfetivo)
{
    auto v = [&](const char* nome) { return item[nome].AsFloat(); };
    LerValoresItemEntrada(p, item);
    p.ValorDesconto = v("nfivldesc");
    p.InformarValorICMS(v("nfivlicms"));
    // The item query further down does not select nfivlicmsefet, so its caller passes false; a
    // caller with an item's dataset passes true and must have that column.
    if (comICMSEfetivo)
        p.InformarValorICMSEfetivo(v("nfivlicmsefet"));
    // PIS and COFINS are joined into one credit, so they are rounded together.
    p.InformarValorPisCofins(v("nfivlpis") + v("nfivlcofins"));
    p.InformarValorIPI(v("nfivlipi"));
    p.ValorFreteConhecimento = v("nfivlfreteconhecfrete");
    p.InformarCreditaICMS(item["nfiaprovcredicms"].AsString() == QLatin1String("S"));
    p.InformarCreditaPisCofins(item["nfiaprovcredpiscofins"].AsString() == QLatin1String("S"));
    p.InformarCreditaIPI(item["nfiaprovcredipi"].AsString() == QLatin1String("S"));
}

QVariant Resultado(TPoliticaCusto& p, QChar tipo)
{
    switch (tipo.unicode()) {
    case u'C':
        return p.CalcularCustoCompra();
    case u'R':
        return p.CalcularCustoContabil();
    case u'T': {
        // Must be computed before the list is built: list elements are evaluated left to right, so
        // a call placed inside it would read CustoCompra before it was updated.
        const double contabil = p.CalcularCustoContabil();
        return QVariantList{p.PoliticaContabil.CustoCompra, contabil};
    }
    default:
        // An unknown type, lower case included, gives an invalid QVariant and not a zero cost.
        return QVariant();
    }
}

} // namespace

// Reads the current row of Item and overwrites the values in Politica; the rule must belong to
// that row's product, which is not checked.
QVariant CalcularCustoItemNota(TPoliticaCusto& Politica, const TDataSet& Item, QChar Tipo)
{
    PreencherPolitica(Politica, Item, true);
    return Resultado(Politica, Tipo);
}

QVariant CalcularCustoItemNota(TDataSource* Nota, TDataSource* Item, int NfCod, int ProCod, QChar Tipo)
{
    TDataSet* nota = Nota ? Nota->DataSet() : nullptr;
    // With the invoice's dataset open the item comes from its current row and NfCod is not used;
    // ProCod only selects the rule, so Item must already stand on that product.
    if (nota && nota->Active() && Item && Item->DataSet()) {
        TPoliticaCusto politica(ProCod, (*nota)["nfparcod"].AsInteger());
        return CalcularCustoItemNota(politica, *Item->DataSet(), Tipo);
    }
    // A null supplier converts to 0, which gives a policy without a rule.
    const int fornecedor = AbrirConsultaValor(QStringLiteral("select nfparcod from nf where nfcod =:0 "), NfCod).toInt();
    TPoliticaCusto politica(ProCod, fornecedor);
    // Restricted to the current company. If the product appears in several items of the invoice,
    // limit 1 takes a single row.
    const auto item = CriarQueryAberta(
        QStringLiteral("select nfiuvemult, nfiqtde, nfivl, nfivlipi, nfivldesc, nfivloutrasdesp, nfivldespnrat, "
                       "nfivlfrete, nfivlseguro, nfivlicmsst, nfivlicms, nfivlfreteconhecfrete, nfiaprovcredicms, "
                       "nfivlpis, nfivlcofins, nfivloutrasdespforn, nfiaprovcredpiscofins, nfiaprovcredipi "
                       "from nfi join nf on nfinfcod = nfcod "
                       "where nfcod = :0 and nfiprocod = :1 and nfempparcod = :2 limit 1"),
        QVariantList{NfCod, ProCod, ObterCodigoEmpresa()});
    PreencherPolitica(politica, *item, false);
    return Resultado(politica, Tipo);
}

} // namespace tavoren
