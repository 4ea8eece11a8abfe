/*
 * Computes the taxes of an invoice item in integer ten-thousandths, so no binary fraction enters
 * the sums. ProporImpostosOutraNF fills an item from its tax context; the Recalcular functions
 * then refresh single values from what the item holds after an edit. The ICMS value is deducted
 * from the ST value, so it has to be current before ST is computed. Two further functions turn
 * decimals into text and back.
 */
#include "UnImpostosOutrasNFEs.h"


namespace tavoren {

namespace {

// A whole number divided and rounded, a tie to the even neighbour.
qint64 dividir(__int128 n, __int128 d)
{
    // Division truncates toward zero and the remainder takes the sign of n, hence the absolute
    // value below; d must be positive. 25/10 stays 2, 35/10 becomes 4 and -35/10 becomes -4.
    __int128 q = n / d;
    const __int128 r = n % d;
    const __int128 dobro = (r < 0 ? -r : r) * 2;
    if (dobro > d || (dobro == d && q % 2 != 0))
        q += n < 0 ? -1 : 1;
    return static_cast<qint64>(q);
}

// Ten to the power of `n`, for n from 0 to 12.
constexpr qint64 potencia(int n)
{
    qint64 p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

TDecimal arredondar(TDecimal v, int casas)
{
    if (casas >= 4)
        return v;
    // For two decimals the step is 100: 1.2345 is held as 12345, divides to 123 and returns as
    // 12300, or 1.23.
    const qint64 passo = potencia(4 - casas);
    return TDecimal::DeDecimilesimos(dividir(v.Decimilesimos(), passo) * passo);
}

// The exact product of two decimals rounded to `casas` decimals.
TDecimal produto(TDecimal a, TDecimal b, int casas = 2)
{
    const __int128 p = static_cast<__int128>(a.Decimilesimos()) * b.Decimilesimos(); // 8 decimals
    // casas must lie between 0 and 4. 1.5 x 2.25 = 3.375 is a tie and becomes 3.38, the even
    // neighbour.
    const qint64 passo = potencia(8 - casas);
    return TDecimal::DeDecimilesimos(dividir(p, passo) * potencia(4 - casas));
}

TDecimal cem() { return TDecimal::DeDecimilesimos(1000000); }

bool positivo(TDecimal v) { return v > TDecimal(); }

} // namespace

TDecimal ValorItemOutraNF(TDecimal Valor, TDecimal Multiplicador, TDecimal Quantidade)
{
    return arredondar(Valor * Multiplicador * Quantidade, 2);
}

TDecimal PercentualOutraNF(TDecimal Base, TDecimal Taxa, int Casas)
{
    // Base and rate in ten-thousandths: their product has eight decimals, a hundredth of it ten.
    const __int128 p = static_cast<__int128>(Base.Decimilesimos()) * Taxa.Decimilesimos();
    // 18% of 200.00: 2000000 x 180000 divided by 10^8 is 3600 cents, or 36.00. Dividing once, by
    // the hundred and the rounding step together, avoids rounding twice.
    return TDecimal::DeDecimilesimos(dividir(p, potencia(10 - Casas)) * potencia(4 - Casas));
}

// The ICMS base comes from the first positive of fixed base, base percentage and rate; with none
// of them BCICMS keeps the value it came with. Rates are copied for every operation status, but
// IPI and ST values are computed only for "GC" and "C".
void ProporImpostosOutraNF(const TContextoTributacaoOutraNF& Contexto, TDecimal ValorItem, TDecimal Quantidade,
                           TImpostosItemOutraNF& Impostos)
{
    TImpostosItemOutraNF& p = Impostos;
    p.CFOP = Contexto.CFOP;
    p.CST = Contexto.CST;
    p.PautaICMS = Contexto.Pauta;
    p.AliqICMS = Contexto.AliqICMS;
    if (positivo(Contexto.Pauta))
        p.BCICMS = produto(Quantidade, Contexto.Pauta);
    else if (positivo(Contexto.PercentualBase))
        p.BCICMS = PercentualOutraNF(ValorItem, Contexto.PercentualBase);
    else if (positivo(Contexto.AliqICMS))
        p.BCICMS = ValorItem;
    p.VLICMS = PercentualOutraNF(p.BCICMS, p.AliqICMS);
    p.CSOSN = Contexto.CSOSN;
    p.AliqCredSN = Contexto.AliqCredSN;
    p.VlCredSN = PercentualOutraNF(ValorItem, Contexto.AliqCredSN);
    p.AliqST = Contexto.AliqST;
    p.PautaST = Contexto.PautaST;
    p.AliqIVA = Contexto.AliqIVA;
    p.CSTIPI = Contexto.CSTIPI;
    p.AliqIPI = Contexto.AliqIPI;
    if (Contexto.StatusOperacao != QLatin1String("GC") && Contexto.StatusOperacao != QLatin1String("C"))
        return;
    p.VLIPI = PercentualOutraNF(ValorItem, Contexto.AliqIPI);
    if (!positivo(Contexto.AliqST))
        return;
    // Item 1000.00 with IPI 100.00, IVA 40% and ST 18%: the base 1100.00 grows to 1540.00, 18% of
    // it is 277.20, and less an ICMS of 180.00 the ST is 97.20. A fixed ST base leaves the IPI
    // out.
    const TDecimal base = positivo(Contexto.PautaST) ? produto(Quantidade, Contexto.PautaST) : ValorItem + p.VLIPI;
    p.BCST = PercentualOutraNF(base, cem() + Contexto.AliqIVA);
    p.VLST = PercentualOutraNF(p.BCST, p.AliqST) - p.VLICMS;
}

void RecalcularICMSOutraNF(TImpostosItemOutraNF& Impostos, TDecimal Quantidade)
{
    TImpostosItemOutraNF& p = Impostos;
    if (positivo(p.PautaICMS))
        p.BCICMS = produto(Quantidade, p.PautaICMS);
    // Without a fixed base the BCICMS already in the item stands. ST is refreshed too, since it
    // deducts this value.
    p.VLICMS = PercentualOutraNF(p.BCICMS, p.AliqICMS);
    if (positivo(p.BCST) && positivo(p.AliqST))
        p.VLST = PercentualOutraNF(p.BCST, p.AliqST) - p.VLICMS;
}

void RecalcularSTOutraNF(TImpostosItemOutraNF& Impostos, TDecimal Quantidade)
{
    TImpostosItemOutraNF& p = Impostos;
    if (positivo(p.PautaST))
        p.BCST = PercentualOutraNF(produto(Quantidade, p.PautaST), cem() + p.AliqIVA);
    // Without a positive ST rate the value is reset to zero, not left as it was.
    p.VLST = positivo(p.AliqST) ? PercentualOutraNF(p.BCST, p.AliqST) - p.VLICMS : TDecimal();
}

void RecalcularIPIOutraNF(TImpostosItemOutraNF& Impostos, TDecimal ValorItem, TDecimal Quantidade)
{
    TImpostosItemOutraNF& p = Impostos;
    p.VLIPI = positivo(p.PautaIPI) ? produto(Quantidade, p.PautaIPI) : PercentualOutraNF(ValorItem, p.AliqIPI);
}

void RecalcularCreditoSNOutraNF(TImpostosItemOutraNF& Impostos, TDecimal ValorItem)
{
    Impostos.VlCredSN = PercentualOutraNF(ValorItem, Impostos.AliqCredSN);
}

TPisCofinsOutraNF CalcularPisCofinsOutraNF(const TContextoTributacaoOutraNF& Contexto, TDecimal ValorItem,
                                           TDecimal Desconto, TDecimal Quantidade)
{
    const auto valor = [&](TDecimal pauta, TDecimal aliquota) {
        return positivo(pauta) ? produto(Quantidade, pauta) : PercentualOutraNF(ValorItem - Desconto, aliquota);
    };
    return {valor(Contexto.PautaPIS, Contexto.AliqPIS), valor(Contexto.PautaCOFINS, Contexto.AliqCOFINS)};
}

QString TextoDecimalOutraNF(TDecimal Valor, int MinCasas, int MaxCasas)
{
    // Rounding comes before the split so that a carry reaches the whole part: 999.999 with two
    // decimals gives "1.000,00". A negative that rounds to zero also loses its sign.
    const TDecimal v = arredondar(Valor, MaxCasas);
    const qint64 d = v.Decimilesimos();
    const qint64 a = d < 0 ? -d : d;
    QString inteiro = QString::number(a / 10000);
    for (qsizetype i = inteiro.size() - 3; i > 0; i -= 3)
        inteiro.insert(i, u'.');
    QString decimais = QStringLiteral("%1").arg(a % 10000, 4, 10, QLatin1Char('0')).left(MaxCasas);
    // Trailing zeros go only down to MinCasas: 1234.5 with 2 to 4 decimals gives "1.234,50".
    while (decimais.size() > MinCasas && decimais.endsWith(u'0'))
        decimais.chop(1);
    return (d < 0 ? QStringLiteral("-") : QString()) + inteiro + (decimais.isEmpty() ? QString() : u',' + decimais);
}

// Text that cannot be read gives zero, which the caller cannot tell from a typed zero.
TDecimal LerDecimalOutraNF(const QString& Texto)
{
    return TDecimal::DeTextoDigitado(Texto).value_or(TDecimal());
}

} // namespace tavoren
