#include "UnImpostosTransferencia.h"

#include <initializer_list>

namespace tavoren {

namespace {

// The exact product of the factors over `divisor`, brought to `casas` decimals (0 to 4), a tie to the even
// neighbour. Each factor holds ten-thousandths, so three of them stay well inside 128 bits.
TDecimal exato(std::initializer_list<TDecimal> fatores, qint64 divisor, int casas)
{
    __int128 n = 1;
    __int128 d = divisor;
    int escala = 0;
    for (const TDecimal f : fatores) {
        n *= f.Decimilesimos();
        escala += 4;
    }
    for (int i = casas; i < escala; ++i)
        d *= 10;
    __int128 q = n / d;
    const __int128 r = n % d;
    const __int128 dobro = (r < 0 ? -r : r) * 2;
    if (dobro > d || (dobro == d && q % 2 != 0))
        q += n < 0 ? -1 : 1;
    for (int i = casas; i < 4; ++i)
        q *= 10;
    return TDecimal::DeDecimilesimos(static_cast<qint64>(q));
}

TDecimal cem() { return TDecimal::DeDecimilesimos(1000000); }
bool positivo(TDecimal v) { return v > TDecimal(); }

} // namespace

TImpostosItemTransferencia CalcularImpostosTransferencia(const TContextoTributacaoOutraNF& c, TDecimal Q, TDecimal M,
                                                         TDecimal V)
{
    TImpostosItemTransferencia i;
    i.Valor = exato({M, V, Q}, 1, 4);
    i.ValorUnitario = exato({M, V}, 1, 4);
    i.ValorUnitarioPrincipal = V;

    i.CFOP = c.CFOP;
    i.CST = c.CST;
    i.PautaICMS = c.Pauta;
    i.AliqICMS = c.AliqICMS;
    i.PercentualBaseICMS = c.PercentualBase;
    if (c.Isento) {
        i.ValorIsento = i.Valor;
    } else {
        if (positivo(c.Pauta))
            i.BaseICMS = exato({Q, c.Pauta}, 1, 4);
        else if (positivo(c.PercentualBase))
            i.BaseICMS = exato({i.Valor, c.PercentualBase}, 100, 4);
        else
            i.BaseICMS = i.Valor;
        i.ValorICMS = exato({i.BaseICMS, i.AliqICMS}, 100, 4);
        i.ValorOutros = i.Valor - i.BaseICMS;
    }

    i.CSOSN = c.CSOSN;
    i.AliqCreditoSN = c.AliqCredSN;
    i.ValorCreditoSN = exato({Q, c.CustoReal, c.AliqCredSN}, 100, 4);

    i.AliqST = c.AliqST;
    i.PautaST = c.PautaST;
    i.PercentualBaseST = c.PercentualBaseST;
    i.CSTIPI = c.CSTIPI;
    i.AliqIPI = c.AliqIPI;
    if (c.StatusOperacao == QLatin1String("GC") || c.StatusOperacao == QLatin1String("C")) {
        i.ValorIPI = exato({i.Valor, c.AliqIPI}, 100, 4);
        if (positivo(c.AliqST)) {
            TDecimal base;
            if (positivo(c.PautaST))
                base = exato({Q, c.PautaST}, 1, 4);
            else if (positivo(c.PercentualBaseST))
                base = exato({i.ValorIPI + i.Valor, c.PercentualBaseST}, 100, 4);
            else
                base = i.ValorIPI + i.Valor;
            i.BaseST = exato({base, cem() + c.AliqIVA}, 100, 4);
            i.ValorST = exato({i.BaseST, c.AliqST}, 100, 4) - i.ValorICMS;
            // An own ICMS above the ST leaves none due: the NF-e states no negative ST, and the invoice's totals
            // must be its document's.
            if (i.ValorST < TDecimal())
                i.ValorST = TDecimal();
        }
    }

    // A value per unit is per unit: the quantity times it.
    const auto pisCofins = [&](TDecimal pauta, TDecimal aliquota) {
        return positivo(pauta) ? exato({Q, pauta}, 1, 2) : exato({i.Valor, aliquota}, 100, 2);
    };
    i.CSTPisCofins = c.CSTPisCofins;
    i.AliqPIS = c.AliqPIS;
    i.PautaPIS = c.PautaPIS;
    i.ValorPIS = pisCofins(c.PautaPIS, c.AliqPIS);
    i.AliqCOFINS = c.AliqCOFINS;
    i.PautaCOFINS = c.PautaCOFINS;
    i.ValorCOFINS = pisCofins(c.PautaCOFINS, c.AliqCOFINS);
    i.Beneficio = c.Beneficio;
    return i;
}

} // namespace tavoren
