#pragma once
// The save of a counter order ("Gravar" on the counter sale screen), all in one transaction: the order's and the
// client's rows locked first, the stock rows locked before each line is attended by its own key, the credit read
// under the client's lock, the reservation moved, the order blocked while discount requests wait, the counter load
// of an approved order and the hand-over to separation and the cash desk ("MP"). A failure anywhere rolls back
// everything, so no order is left approved without its load or hand-over. Only the separation map is printed after
// the commit, by the screen. See docs/counter.md.

#include "framework/data/Database.h"
#include "sales/rules/UnGravacaoPedido.h"

#include <QString>
#include <functional>

namespace tavoren {

struct TOpcoesGravacaoBalcao {
    QString StatusEscolhido;        // the radio's status ("AP" or "AA"), or the header's when none is chosen
    QString StatusLembrado;         // the status when the order was shown
    bool Novo = false;
    bool AlterarMapeado = false;    // ALTERAR_PEDIDO_MAPEADO
    bool BloquearSeparacao = false; // Yes to "Deseja gravar pedido de venda bloqueado para separação?"
    // The credit limit needs no check: the user holds the special-discount right, or a whole-order request for the
    // excess was raised on his Yes (the order is then saved blocked while it waits).
    bool CreditoAutorizado = false;
    // The lines as they were when the edit began: those no longer in the order are logged (pvix).
    TListaItensPedido ItensCapturados;
};

struct TResultadoGravacaoBalcao {
    QString Status;                 // the status stored at the end: "AP", "AB", "MP", or "AA" while blocked
    bool CortadoEstoque = false;    // a line attended below what was ordered
    bool CortadoRestricao = false;  // a line cut by a sales restriction
    QString MensagemBloqueio;       // "Pedido bloqueado pois existem ..." while discount requests wait
    int Carga = 0;                  // the counter load this save created (0: none)
    bool Mapear = false;            // handed over: the separation map is to be printed
};

// The payment-type kinds paid on the spot, which skip the credit check.
QStringList TiposCobrancaSemCredito();

class TGravacaoPVBalcao {
public:
    TGravacaoPVBalcao(int Pedido, int Empresa, const TOpcoesGravacaoBalcao& Opcoes, TDatabase& Banco = dbkuo());

    // Runs the save in the running transaction of `Banco` or one of its own. `AplicarAlteracoes` writes what the
    // screen holds in cache (header, observations), after the order's and client's locks are taken. A refusal is an
    // EGravacaoPedido; nothing of the save is then left.
    TResultadoGravacaoBalcao Gravar(const std::function<void()>& AplicarAlteracoes = {});

private:
    // The counter load of an approved counter order with none, under the order's lock; the load's number under the
    // company's numbering lock.
    int criarCarregamentoBalcao(const QString& Status);
    // "MP" with its history row, for an order neither a budget, invoiced, blocked for separation nor waiting for
    // discount authorisation.
    bool enviarPedidoSeparacao(const QString& Status);

    int m_pedido, m_empresa;
    TOpcoesGravacaoBalcao m_opcoes;
    TDatabase& m_banco;
};

} // namespace tavoren
