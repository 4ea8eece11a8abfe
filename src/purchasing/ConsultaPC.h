#pragma once
// The statement of the purchase order consultation: one row per order of every company, with its company, operation,
// supplier, payment plan, collection type, representative and creating user. The representative is optional on an
// order, so it is joined left; the other joins are inner. Every typed value is bound (FiltrosConsulta.h); an order
// holding the product is found through its items, once.

#include "framework/data/ComandoSQL.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace tavoren {

struct TFiltroConsultaPC {
    bool QualquerData = false;
    QDate De, Ate;                 // whole days of the order's creation (pccadhorario)
    QString Pedido, Fornecedor, Representante, Operacao, Produto; // codes as typed
    int ModoValor = 0;             // "Maior ou igual a :", "Inferior a   :", "Entre :"
    QString Valor1, Valor2;
    QStringList Status;            // the checked statuses ("AA", "FT", "EX"); none lists nothing
    int Ordem = 0;                 // "Nº Pedido", "Dt.Emissão", "Dt.Programação", "Vl.Total", always descending
};

// The consultation's statement. Throws std::runtime_error with the message for the user when a typed code is not a
// number (LerCodigosFiltro).
TTrechoSQL SQLConsultaPC(const TFiltroConsultaPC& Filtro);

} // namespace tavoren
