#pragma once
// Services on whole orders that several screens share: whether nobody is editing an order, excluding an order
// (freeing its reservation and its discount requests), the minimum bank-slip installment, the operation statuses
// an order may switch to, the typing situation of a status, two readings of a payment plan, and the conversion of
// a load's lines to their conversion packaging before it is invoiced. None starts a transaction of its own when
// the caller runs one: the caller's covers them.

#include "framework/data/EventosConsulta.h"

#include <QString>

#include <optional>

namespace tavoren {

class TDatabase;

// True when no user holds the order's edit mark.
bool PedidoLivreParaAlteracao(int Pedido);

// The order becomes "EX" with the exclusion reason and "UPDATE - EXCLUSAO DE PEDIDO - " + the text in pvacao
// (dated the server's day, by the logged-in user); the stock it reserved is freed, the client's latest order is
// recomputed and the order's discount requests go; all in one transaction (the caller's when one runs), the order
// row locked first so that two exclusions free the reservation once. A missing order changes nothing.
void ExcluirPedido(int Pedido, int Empresa, int Motivo, const QString& Texto);

// An order paid by bank slip ("BO") on the plan: each installment (order value / installments) not below the
// client's minimum for a slip, and an attended value above 0 not below installments x the client's cost per slip.
// `Tabela`: the register the plan's code names (ContarParcelasPlanoPagamento). True, or std::runtime_error with the
// message for the user.
bool ValidarValorMinimoBoleto(bool Verificar, int TipoCobranca, int Cliente, double ValorAtendido, double ValorPedido,
                              int Plano, TTabelaPlano Tabela = TTabelaPlano::Pagamento);

// The operation statuses an order may take, for "opnfsta in ...": " ('C','GC') " for an order with lines under a
// "C" operation, " ('G','GC','C') " otherwise.
QString ObterFiltroStatusOperacao(const QString& StatusOperacao, bool TemItens);
// The typing situation (pvsit) of a status: 0 for none, 2 for "AP", 1 for any other.
int ObterTipoPedido(const QString& Status);

// True when the client holds the payment plan as one of its special plans (clipp).
bool PlanoEspecialCliente(int Cliente, int Plano);
// The client's cost per bank slip (clidespbol), read on the given connection (the program's by default).
double CustoBoletoCliente(int Cliente);
double CustoBoletoCliente(TDatabase& Banco, int Cliente);

int ObterPrazoMedioPlpg(int Plano);     // plpgpzmedio
// The plan's description and average term (0 when it has none); nothing for a plan not registered.
struct TPlanoPrazoMedio {
    QString Descricao;
    int PrazoMedio = 0;
};
std::optional<TPlanoPrazoMedio> ObterPlanoPrazoMedio(int Plano);
int ObterNumeroParcelasPlpg(int Plano); // plpgnumparc

// Before a load is invoiced on the workstation (the company's conf_conversao_de_emb_auto "S"), inside the
// invoicing's transaction: every line of the load's orders ("AA", "MP", "FN", with a value to load) whose packaging
// converts to another (uve_conv_ssegcod) is counted in that packaging: quantities scaled by old / new multiplier,
// unit values by new / old, the line's values before the conversion kept in its pvi_orig_ columns; the line's totals
// stay. Each line converts from its own values. The number of lines converted.
int ConverterEmbalagemItensFaturamento(int Carga);

} // namespace tavoren
