#pragma once
// The statement of the production order consultation: the company's orders by code, creator, raw material, item
// made, creation day and status, one row per order. The raw materials are joined left, so an order whose items carry
// cost items alone is listed too; a raw-material filter still asks for that raw material. Every typed value is
// bound (framework/routines/FiltrosConsulta.h).

#include "framework/data/ComandoSQL.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace tavoren {

struct TFiltroConsultaOP {
    int Empresa = 0;
    QStringList Status;        // the checked statuses ("AA", "EX", "PD"); none: every status, "SP" too
    QString Ordem, Item, MateriaPrima, Funcionario; // codes as typed
    bool QualquerData = false;
    QDate De, Ate;             // whole days of the order's creation (opcadhorario)
    int Classificacao = 0;     // "Dt. Lanc.", "Código OP"
    bool Crescente = true;
};

// Columns opcod, opcadusuparcod, opcadhorario, opsta, pardes (the creator) and custo (0). Throws std::runtime_error
// with the message for the user when a typed code is not a number.
TTrechoSQL SQLConsultaOP(const TFiltroConsultaOP& Filtro);

} // namespace tavoren
