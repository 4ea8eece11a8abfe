#pragma once
// Approval, disapproval and production of a food-basket proposal. Each runs in one transaction on the caller's
// connection, the proposal's row locked first and its status read again under that lock, so that two workstations
// approving or producing one proposal give one basket product and one production order: the second waits for the
// first's lock and is refused. Any failure undoes all of it (status, basket product, composition, weights, price,
// order) and reaches the caller as an exception; nothing is left half done under a success message.

#include "UnServicoPropostaCesta.h"

namespace tavoren {

// 'P' -> 'A' (the proposal saved as shown with the approval's action), then the basket product created from the
// company's basket defaults (mode 'C', its code stored in the proposal) or the reference basket's composition,
// weights and price rewritten (any other mode). Refused when the proposal is no longer pending.
void AprovarPropostaCesta(TDatabase& Banco, TPropostaCesta& Proposta);

// 'A' -> 'P' with the mode forced to 'A' (approving again rewrites the basket made before). Refused when the
// proposal is already pending or was sent to production.
void DesaprovarPropostaCesta(TDatabase& Banco, TPropostaCesta& Proposta);

// The stock critique of a production of `Cestas` baskets: one pair of lines per stored item whose whole quantity
// times the baskets exceeds its free stock in main packagings, each line ending with CRLF ('' when none).
QString CriticarProducaoPropostaCesta(TDatabase& Banco, int Proposta, int Cestas);

// The production order of an approved proposal not yet sent to production: one item (its basket, `Cestas`
// baskets) and one raw material per stored item with its prices, through the stock's order save (which locks the
// components' stock rows and refuses a shortage by name). The critique refuses first, under the proposal's lock.
// The order's code.
int ProduzirPropostaCesta(TDatabase& Banco, int Proposta, int Cestas);

// True while a production order not deleted comes from the proposal, read on `Banco`.
bool EnviadaProducaoPropostaCesta(TDatabase& Banco, int Proposta);

inline constexpr const char* kAcaoAprovacaoPropostaTela = "UPDATE-APROVACAO PROPOSTA NA TELA PROPOSTA";
inline constexpr const char* kAcaoDesaprovacaoPropostaTela = "UPDATE-DESAPROVACAO PROPOSTA NA TELA PROPOSTA";
inline constexpr const char* kAcaoOrdemProposta = "INSERT - AUTOMATICO POR APROVACAO DA PROPOSTA";

} // namespace tavoren
