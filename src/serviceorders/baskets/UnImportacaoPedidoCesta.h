#pragma once
// "Importar Proposta" of the basket sales order: a produced basket production order of the company that no order
// not deleted holds becomes a new order with its proposal's client (and the client's main rep), terms, basket,
// produced quantity and prices. The order's save takes the production order under its row's lock and refuses it
// when another order not deleted holds it already (two operators importing one production), so one production
// makes one order.

#include <QString>

namespace tavoren {

class TDatabase;

struct TImportacaoPedidoCesta {
    int Ordem = 0, Proposta = 0;
    int Cliente = 0, Representante = 0, Plano = 0, Cobranca = 0;
    int Cesta = 0, Embalagem = 0;
    QString Aplicacao; // the basket's application (appsigla)
    double Quantidade = 0; // baskets produced (opiqtdeate)
    double Disponivel = 0; // the basket's free stock in main packagings
    double Valor = 0, ValorVenda = 0, PercentualDesconto = 0;
    QString Observacao, ObservacaoSeparacao, ObservacaoNota;
};

// The list of the production orders offered: produced ("PD"), of the company, held by no order not deleted.
QString SQLOrdensImportacaoPedidoCesta();

// The production order read for the new order; Ordem 0 when it is not produced, not of the company or not of a
// proposal. Refused (std::runtime_error) with "RCA principal não informado no cadastro do cliente." when the
// proposal's client has no main rep.
TImportacaoPedidoCesta LerImportacaoPedidoCesta(TDatabase& Banco, int Ordem, int Empresa);

// The quantity as the line shows it: 12,25 with fractions allowed, otherwise the whole number (rounded).
QString QuantidadeImportacaoPedidoCesta(double Quantidade, bool Fracionada);

// Inside the order's save, after the order's lock: the production order's row locked; refused (EGravacaoPedido)
// when it is not the company's produced order, or another order not deleted holds it.
void TravarOrdemProducaoCesta(TDatabase& Banco, int Ordem, int Empresa, int Pedido);

} // namespace tavoren
