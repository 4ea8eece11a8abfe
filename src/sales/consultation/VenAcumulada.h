#pragma once
// The daily sales summary's statement: day by day over a period, what was served on the orders of the day (with the
// part not yet invoiced and the value cut) beside the sales invoices issued that day (value, cost, profit) and the
// bonus, cancelled and return invoices, one row per day that has any of them, in date order. Values are rounded to
// the cent per item before they are summed; a missing value is 0. Operations of status "C" count nowhere.
//
// Each filter narrows what it can: the partner, species and operation both the orders and the invoices; the invoice
// number, series, contract and invoice value the invoice columns (an order has none of them); the date kind chooses
// the invoices' day (launch, issue or exit), the orders' day being their creation.

#include "framework/data/ComandoSQL.h"

#include <QDate>
#include <QString>

namespace tavoren {

struct TFiltroVenAcumulada {
    int Empresa = 0;
    QDate De, Ate;
    int TipoData = 1;                // the invoices' day: 0 "Dt. Lançamento", 1 "Dt. Emissão", 2 "Dt. Saída"
    QString Numero;                  // invoice numbers, one or several separated by ','
    QString Serie, Especie, Contrato;
    QString Parceiro, Operacao;      // codes, one or several
    int ModoValor = 0;               // "Maior ou igual a :", "Inferior a   :", "Entre :" on the invoice's value
    QString Valor1, Valor2;
    bool Crescente = true;
};

// demi ("dd/mm/yyyy"), atendido, nao_faturado, faturado, custo, lucro, bonificado, cancelado, devolvido, corte. Throws
// std::runtime_error with the message for the user when a code list cannot be read.
TTrechoSQL SQLVenAcumulada(const TFiltroVenAcumulada& Filtro);

} // namespace tavoren
