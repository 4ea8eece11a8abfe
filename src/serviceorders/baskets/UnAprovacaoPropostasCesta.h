#pragma once
// Pending basket proposals approved in bulk ("Aprovação de Proposta Cesta Básica"): each proposal in a transaction of
// its own on the caller's connection, its row locked and still pending ('P'); approved as the proposal screen
// approves one (AprovarPropostaCesta: status, basket product or the reference basket's composition) and, with a
// number of baskets to produce, sent to production (ProduzirPropostaCesta, through the stock's order save). A
// proposal that fails is rolled back alone, stays pending and is named in the result; the others are approved.

#include "UnServicoPropostaCesta.h"

#include <functional>

namespace tavoren {

// The stored proposal with its items (every one, whether or not the company has a stock row of it); Codigo 0 when
// there is none.
TPropostaCesta LerPropostaCesta(TDatabase& Banco, int Codigo);

struct TPropostaAprovar {
    int Proposta = 0;
    int Cestas = 0; // baskets to produce; 0 none
};
struct TFalhaAprovacaoProposta {
    int Proposta = 0;
    QString Mensagem;
};
struct TResultadoAprovacaoPropostas {
    int Aprovadas = 0;
    QList<TFalhaAprovacaoProposta> Falhas;
};

// In the list's order; `Progresso` (when given) is told before each proposal: its position (1-based), the count
// and the proposal.
TResultadoAprovacaoPropostas AprovarPropostasCesta(TDatabase& Banco, const QList<TPropostaAprovar>& Propostas,
                                                   const std::function<void(int, int, int)>& Progresso = {});

// The closing text: "Número de propostas aprovadas: N", then one line per proposal not approved with its reason.
QString MensagemAprovacaoPropostas(const TResultadoAprovacaoPropostas& Resultado);

} // namespace tavoren
