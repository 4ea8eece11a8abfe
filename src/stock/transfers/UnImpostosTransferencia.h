#pragma once
// The value and taxes of an item of a transfer between companies, worked out when the item is written on the
// screen and copied as they stand onto the destination's entry invoice. The tax data are those of the other outgoing
// invoices (LerContextoTributacaoOutraNF: the operation, the product's rule by NCM and states in the origin's regime,
// its group, the origin's stock row, the destination's state through the origin's price book of that state). Every
// amount is an exact decimal: R4 and R2 below are the exact figure brought to 4 or 2 decimals, a tie going to the
// even neighbour.
//
//   value      Q x M x V (V the typed value per base unit); unit values M x V, the principal's V
//   ICMS       not exempt: base Q x pauta, else R4(value x base share / 100), else the value; ICMS R4(base x rate /
//              100); the value beyond the base in "others". Exempt: the whole value exempt, base and ICMS 0
//   SN credit  R4(Q x the stock row's real cost x the group's credit rate / 100)
//   IPI, ST    only under a fiscal operation ("C", "GC"): IPI R4(value x rate / 100); with an ST rate the base is Q x
//              the ST pauta, else R4((IPI + value) x ST base share / 100) or R4(IPI + value), raised by the margin
//              (R4), and the ST R4(base x ST rate / 100 - ICMS)
//   PIS/COFINS R2(Q x the value per unit) when there is one (a value per unit, as the order invoicing takes it),
//              else R2(value x rate / 100)

#include "framework/data/Decimal.h"
#include "framework/data/ContextoTributacao.h"

#include <QString>

namespace tavoren {

// What an item of a transfer keeps (the nfi columns named beside each).
struct TImpostosItemTransferencia {
    TDecimal Valor;                      // nfivl
    TDecimal ValorUnitario;              // nfivlunit, nfivltabunit: M x V
    TDecimal ValorUnitarioPrincipal;     // nfipvlunit, nfipvltabunit: V
    int CFOP = 0;                        // nficfopcod
    QString CST;                         // nficstcod
    TDecimal PautaICMS, AliqICMS, PercentualBaseICMS; // nfivlpautaicms, nfialiqicms, nfipercredbcicms
    TDecimal BaseICMS, ValorICMS, ValorIsento, ValorOutros; // nfibcicms, nfivlicms, nfivlisento, nfivloutros
    QString CSOSN;                       // nficsosncod
    TDecimal AliqCreditoSN, ValorCreditoSN; // nfialiqcredsn, nfivlcredicmssn
    TDecimal AliqST, PautaST, PercentualBaseST, BaseST, ValorST; // nfialiqicmsst, nfivlpautaicmsst,
                                                                  // nfipercredbcicmsst, nfibcicmsst, nfivlicmsst
    QString CSTIPI;                      // nficstipicod
    TDecimal AliqIPI, ValorIPI;          // nfialiqipi, nfivlipi
    QString CSTPisCofins;                // nficstpiscofinscod (the PIS one: the item keeps one)
    TDecimal AliqPIS, PautaPIS, ValorPIS, AliqCOFINS, PautaCOFINS, ValorCOFINS;
    QString Beneficio;                   // nficbenef
};

// The figures of an item of `Quantidade` packages of `Multiplicador` base units at `Valor` per base unit.
TImpostosItemTransferencia CalcularImpostosTransferencia(const TContextoTributacaoOutraNF& Contexto,
                                                         TDecimal Quantidade, TDecimal Multiplicador, TDecimal Valor);

} // namespace tavoren
