#pragma once
// The basket order's line entry and order discount, without the screen: the checks of the line before it is written
// into the order's one basket row, and the order discount typed as a percentage or as an amount. Each refusal names
// the control it focuses. Nothing here reads or writes the database.

#include "UnRegistroPedidoCesta.h"

#include <QString>

namespace tavoren {

// A refusal and the name of the control to focus ('' when accepted).
struct TFalhaItemCesta {
    QString Mensagem, Campo;
    explicit operator bool() const { return !Mensagem.isEmpty(); }
};

// The company and order settings the line's checks read.
struct TContextoItemCesta {
    QString StatusOperacao;    // opnfsta of the order's operation
    bool TravaEstoque = false; // conftravaprodutosemestoque "S"
    bool QuantidadeFracionada = false; // conf_usa_qtde_frac "S"
    bool UsaCortes = false;    // conf_usa_cortes "S": the stock checks are off
};

// Leaving "Produto" or its search button without the rep or the client: the refusal ('' when both are there).
TFalhaItemCesta ValidarRepresentanteClienteCesta(int Representante, int Cliente);

// The line's checks in order; an empty "%Desc.Aplicado" becomes "0" and an empty "Quantidade" "0".
TFalhaItemCesta ValidarItemCesta(TItemLinhaCesta& Linha, const TPedidoCesta& Pedido, const TContextoItemCesta& Contexto);

// The order discount typed in the totals. `Aceito` false: `Mensagem` is shown as information and the previous text
// returns; true with an empty message: the discount was applied (or, without a line, cleared).
struct TResultadoDescontoCesta {
    bool Aceito = true;
    QString Mensagem;
};
// "%Desc" as typed (ten-thousandths of a percent once read).
TResultadoDescontoCesta DescontoPercentualPedidoCesta(TPedidoCesta& Pedido, const QString& Texto);
// "(R$)Desc" as typed; `Percentual` receives the percentage the amount is of the subtotal ("#,##0.00").
TResultadoDescontoCesta DescontoValorPedidoCesta(TPedidoCesta& Pedido, const QString& Texto, QString* Percentual);

} // namespace tavoren
