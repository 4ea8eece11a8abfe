#pragma once
// The tax data of a product leaving a company under an operation for a party, as the invoices written on the
// workstation (the other outgoing invoices, the transfers between companies) take them: the operation, the rule by
// NCM and states in the company's regime (overridden per product), its tax group, the company's stock row, the
// destination state through the company's price book of the party's state. One statement, every value bound.

#include "Decimal.h"

#include <QString>

#include <optional>

namespace tavoren {

class TDatabase;

// The tax data of a product for an operation, a company and a party.
struct TContextoTributacaoOutraNF {
    QString StatusOperacao; // opnfsta: "G" management, "C" fiscal, "GC" both
    int GrupoTributacao = 0;
    int CFOP = 0;           // the operation's in-state or interstate one when it sets them, else the group's
    QString CST;
    TDecimal Pauta, PercentualBase, AliqICMS;            // the stock row's pauta, the group's base share and rate
    TDecimal PautaST, AliqST, AliqIVA;                   // the stock row's ST pauta, the group's ST rate and margin
    TDecimal AliqIPI;                                    // the operation's when it sets IPI, else the stock row's
    QString CSTIPI;
    QString CSOSN;
    TDecimal AliqCredSN;
    QString CSTPisCofins;                                // the operation's when it sets PIS/COFINS, else the stock row's
    TDecimal AliqPIS, PautaPIS, AliqCOFINS, PautaCOFINS;
    QString Beneficio;                                   // the group's tax benefit code
    bool Isento = false;                                 // the group is exempt (gtisento 'S')
    TDecimal CustoReal;                                  // the stock row's real cost (estcustoreal)
    TDecimal PercentualBaseST;                           // the group's ST base share (gtstpercredbc)
};

// The tax context statement, every value bound. Nothing when the product has no stock row in the company, or the
// company no price book for the state of the party's town (the destination state is the book's).
std::optional<TContextoTributacaoOutraNF> LerContextoTributacaoOutraNF(TDatabase& Banco, int Produto, int Empresa,
                                                                       int Parceiro, int Operacao);

// What refuses a product whose taxes cannot be worked out for the operation, company and party ('' when they
// can): no tax data, no NCM, no tax group, no rule of the company's regime, a company without a regime.
QString ConferirTributacaoOutraNF(TDatabase& Banco, int Produto, int Empresa, int Parceiro, int Operacao);

} // namespace tavoren
