#pragma once
// The sales order record's shared routines: the one source of order codes, the reservation refresh, the discount
// requests of an order given up and the payment type's fit to a plan. The database functions they call are in
// db/functions/pedido.sql.

namespace tavoren {

// A new order's code: nextval('pv_pvcod_seq'), also its order number. Every screen that creates orders takes its
// code here (the company sequences seq_pv<company> would collide with these codes under the one primary key).
int ProximoCodigoPedido();

// The company's stock reservations brought back to what its reserving orders hold (f_tratar_reserva); run after a
// save's commit, on the program's connection.
void TratarReserva(int Empresa);

// The discount authorisation requests of an order (descpv), deleted when the order is given up.
void ExcluirSolicitacoesDescontoPedido(int Pedido);

// True when the payment type suits the plan: the plan's average term lies within the type's range (an open end
// does not limit). A missing type or plan is not judged here.
bool CobrancaValidaPlano(int TipoCobranca, int Plano);

} // namespace tavoren
