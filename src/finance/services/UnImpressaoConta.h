#pragma once
// The print of one payable or receivable account through the report project runner, on a page of the program's
// own: the account, its installments and its apportionment, headed by the company and the date of the city.

#include "framework/data/DataSet.h"

#include <QString>

namespace tavoren {

// Runs the project `Projeto` ("ContaReceber.RAV") with "Data" = the company's city, ", " and the server's date
// written out ("Porto Alegre, 05 de março de 2024"); `Titulo` heads the page.
void ImprimirConta(const QString& Projeto, const QString& Titulo, TDataSet& Conta, TDataSet& Parcelas,
                   TDataSet& Rateio);

} // namespace tavoren
