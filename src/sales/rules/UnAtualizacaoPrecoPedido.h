#pragma once
// The re-pricing of open orders (TFormAtuPrecPed): every line of each order priced again from the current prices of
// the client's book (f_livro_do_cliente in the order's company), in the order's channel ("TP" and "TA" priced as
// "TL") and the price column of its client and plan (ObterColunaPrecoPlano), promotions applied
// (CalcularPrecoVendaEmbalagem).
//
// All the orders in one transaction, on the program's connection: the caller's when one runs, else one of its own.
// Each order is locked and read again before anything of it is written (TravarStatusPedido; the orders are taken in
// the order given, which the screen lists by code, the one order in which orders are locked). An order that since
// the selection left "AA", "MP" and "FN" (invoiced, deleted ...), that another order screen holds in edit (its
// record-edit mark) or that is in typing is left as it is and named in the log; so is a line whose price cannot be
// found (0: no price row, no column, a channel without a price table), which keeps its price.
//
// What a priced line gets: pvivv (pvivlven, its twin, follows), pvivvate, pvi_val_vendido and pvivltab the new price
// at four places, pvivltotal the attended quantity times it, its ST and IPI values following
// (AtualizarImpostosItensPedido). The order's freight is spread again and its totals of both column sets computed by
// the server from the lines (RecalcularTotaisPedido): every screen reading either set shows the new price.
//
// Any failure rolls the whole transaction back and passes on: no order keeps a new price.

#include <QList>
#include <QString>

#include <functional>

namespace tavoren {

struct TResultadoAtualizacaoPreco {
    QList<int> Atualizados;
    QList<int> Mantidos; // orders left as they were
};

class TAtualizacaoPrecoPedido {
public:
    explicit TAtualizacaoPrecoPedido(int Empresa) : m_empresa(Empresa) {}

    // Each line of the log as it is written ("Atualizando pedido: ...", "produto: ...", "preço: ..." ...).
    std::function<void(const QString& Linha)> Registrar;

    TResultadoAtualizacaoPreco Atualizar(const QList<int>& Pedidos);

private:
    // False when the order was left as it is (the reason logged).
    bool AtualizarPedido(int Pedido);
    void Log(const QString& Linha) const;

    int m_empresa;
};

// The channel the price tables are read for: the order's pvca, "TP" and "TA" taken as "TL".
QString CanalPrecoPedido(const QString& CanalAtendimento);

} // namespace tavoren
