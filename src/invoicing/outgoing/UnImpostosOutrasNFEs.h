#pragma once
// The taxes of an item of the other outgoing invoices (UnOutrasNFEs.h): the product's tax data for the operation,
// the company and the invoice's party (the tax context), the check that the product has tax rules at all, the
// figures proposed when the item's quantity is left, the recalculation when a tax edit is left, and the values and
// PIS/COFINS the item keeps when it is written. Every amount is an exact decimal: a rate times a base is computed
// whole and rounded once to the cent, a tie to the even neighbour, so what the panel shows is what the item keeps
// and working a figure out again from what is shown gives the same figure.
//
// The proposal follows the order invoicing (db/functions/tributacao.sql): the ICMS base is the item's value (unit
// value x multiplier x quantity), reduced to the group's percentage of it, or the quantity times the pauta; IPI and
// the Simples Nacional credit are rates of the item's value; the ST base is the quantity times the ST pauta or the
// item's value with its IPI, raised by the margin, and the ST is its rate on that base less the item's own ICMS;
// PIS and COFINS by a value per unit are the quantity times it. See docs/other-outgoing-invoices.md.

#include "framework/data/ContextoTributacao.h"
#include "framework/data/Decimal.h"

#include <QString>

#include <optional>

namespace tavoren {

// The tax figures of the item panel.
struct TImpostosItemOutraNF {
    int CFOP = 0;
    QString CST, CSOSN, CSTIPI;
    TDecimal AliqICMS, PautaICMS, BCICMS, VLICMS;
    TDecimal AliqCredSN, VlCredSN;
    TDecimal AliqST, PautaST, BCST, VLST;
    TDecimal AliqIPI, PautaIPI, VLIPI;
    TDecimal AliqIVA; // the ST margin the proposal took: no edit shows it, the ST base by pauta is raised by it
};

// Unit value x multiplier x quantity, to the cent.
TDecimal ValorItemOutraNF(TDecimal Valor, TDecimal Multiplicador, TDecimal Quantidade);
// `Base` x `Taxa` / 100, computed whole and rounded to `Casas` decimals (a tie to the even neighbour).
TDecimal PercentualOutraNF(TDecimal Base, TDecimal Taxa, int Casas = 2);

// The figures proposed for an item of value `ValorItem` and `Quantidade` packages. Codes, rates and pautas always;
// the ICMS base and value when the group has a pauta, a base share or a rate (else the base stays as it is); IPI
// value and ST only under a fiscal operation ("C" or "GC") and, for the ST, a group with an ST rate. What is not
// proposed stays as it was.
void ProporImpostosOutraNF(const TContextoTributacaoOutraNF& Contexto, TDecimal ValorItem, TDecimal Quantidade,
                           TImpostosItemOutraNF& Impostos);

// A rate, base or pauta of the ICMS changed: with a pauta the base is the quantity times it; the ICMS its rate on the
// base; an ST already worked out follows the new ICMS.
void RecalcularICMSOutraNF(TImpostosItemOutraNF& Impostos, TDecimal Quantidade);
// A rate, base or pauta of the ST changed: with an ST pauta the base is the quantity times it raised by the margin;
// the ST its rate on the base less the ICMS (none without a rate).
void RecalcularSTOutraNF(TImpostosItemOutraNF& Impostos, TDecimal Quantidade);
// The IPI rate or pauta changed: the quantity times the pauta, else the rate on the item's value.
void RecalcularIPIOutraNF(TImpostosItemOutraNF& Impostos, TDecimal ValorItem, TDecimal Quantidade);
// The Simples Nacional credit rate changed: the rate on the item's value.
void RecalcularCreditoSNOutraNF(TImpostosItemOutraNF& Impostos, TDecimal ValorItem);

// PIS and COFINS of an item: the quantity times the value per unit when there is one, else the rate on the item's
// value less its discount.
struct TPisCofinsOutraNF {
    TDecimal ValorPIS, ValorCOFINS;
};
TPisCofinsOutraNF CalcularPisCofinsOutraNF(const TContextoTributacaoOutraNF& Contexto, TDecimal ValorItem,
                                           TDecimal Desconto, TDecimal Quantidade);

// A decimal as the screens show it: ',' before the decimals, '.' between thousands, at least `MinCasas` and at most
// `MaxCasas` decimals (rounded to them, a tie to the even neighbour): 1234.5 -> "1.234,50"; 3.14159 (2, 4) ->
// "3,1416".
QString TextoDecimalOutraNF(TDecimal Valor, int MinCasas = 2, int MaxCasas = 2);
// What an edit shows read back: thousands dots ignored, ',' before the decimals; no number reads as 0.
TDecimal LerDecimalOutraNF(const QString& Texto);

} // namespace tavoren
