#pragma once
// The commission rates an order copies from its representative's category for its collection type (`crtc`), read
// for the order's own company: the approval, the desk's posting and the retail save share this one read, so no
// path takes another company's rate. Runs on the caller's connection and joins its transaction.

#include "framework/data/Database.h"

namespace tavoren {

struct TTaxasTipoCobranca {
    double Comissao = 0; // crtcperccom
    double Desconto = 0; // crtcpercdesc
    double Deducao = 0;  // crtcpercded
};

// The rates of the representative's category for the collection type in the company; 0s when there is none.
TTaxasTipoCobranca LerTaxasTipoCobranca(TDatabase& Banco, int Vendedor, int TipoCobranca, int Empresa);
// Every line of the order takes the rates of its representative and collection type (as the order row holds them)
// in the order's company.
void CopiarTaxasTipoCobranca(TDatabase& Banco, int Pedido, int Empresa);
// The same with rates already read.
void CopiarTaxasTipoCobranca(TDatabase& Banco, int Pedido, int Empresa, const TTaxasTipoCobranca& Taxas);

} // namespace tavoren
