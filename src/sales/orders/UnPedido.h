#pragma once
// The sales order record's shared routines: the one source of order codes, the payment
// type's fit to a plan, and the order object TPedido (its operation, its reference to another order, its copy
// under a new code). The database functions they call are in db/functions/pedido.sql.

#include "framework/data/Database.h"
#include "framework/data/EventosFiscais.h"

#include <QString>

namespace tavoren {

// A new order's code: nextval('pv_pvcod_seq'), also its order number. Every screen that creates orders takes its
// code here (the company sequences seq_pv<company> would collide with these codes under the one primary key).
int ProximoCodigoPedido();
// The same on a given connection (a save running on its own).
int ProximoCodigoPedido(TDatabase& Banco);

// True when the payment type suits the plan: the plan's average term lies within the type's range (an open end
// does not limit). A missing type or plan is not judged here.
bool CobrancaValidaPlano(int TipoCobranca, int Plano);

// An order of a company with its fiscal operation (status and type of pvopnfcod) loaded.
class TPedido {
public:
    TPedido(int Pedido, int Empresa);

    int Pedido() const { return m_pedido; }
    int Empresa() const { return m_empresa; }
    const RegistroOperacaoFiscal& Operacao() const { return m_operacao; }

    // True when the order refers to another order (pvrefpvcod above 0).
    bool TemPedidoReferencia() const;
    // An order of a sale, bonus or gift operation ("VE", "VV", "VI", "BO") of status "C" may be copied only when it
    // refers to no other order; any order needs a code above 0.
    bool PodeSalvarComo() const;
    // Copies the order under a new code (f_pedido_salvar_como, by the logged-in user). The message for the user:
    // "<text> - Novo pedido: <code>"; "Pedido <n> não encontrado " for a missing order; '' when nothing was copied
    // (an order that refers to another one).
    QString SalvarComo() const;

private:
    int m_pedido;
    int m_empresa;
    RegistroOperacaoFiscal m_operacao;
};

} // namespace tavoren
