#pragma once
// Separation by order: approved orders sent to separation ("AA" to "MP") when their map is printed, and mapped
// orders sent back. Each order moves by one statement that matches only while it is still of the logged-in company
// and in the status it leaves, all in one transaction: an order loaded, invoiced or mapped by another workstation
// meanwhile is left as it is and named. See docs/loads.md.

#include "framework/data/Database.h"

#include <QList>
#include <QString>

namespace tavoren {

struct TSeparacaoPedidos {
    QList<int> Movidos;   // in code order
    QList<int> Recusados; // no longer in the status they leave
};

// "AA" to "MP" for the company's orders still "AA", each with its history row ("MP" by the logged-in user).
TSeparacaoPedidos MapearPedidos(int Empresa, const QList<int>& Pedidos, TDatabase& Banco = dbkuo());
// "MP" back to "AA" ("AB" when the company's conf_usa_bloq_pv is "S") and off their load, for the company's orders
// still "MP".
TSeparacaoPedidos DevolverPedidos(int Empresa, const QList<int>& Pedidos, TDatabase& Banco = dbkuo());
// The print parameter of the orders' separation map: "P_PVCOD=0,1234,1240".
QString ParametroMapaPedidos(const QList<int>& Pedidos);
// What the user is told of orders left as they were: "O pedido 1234 não está mais disponível e não foi <verbo>."
// or the plural with the codes joined by ", ".
QString AvisoPedidosRecusados(const QList<int>& Pedidos, const QString& Verbo);

} // namespace tavoren
