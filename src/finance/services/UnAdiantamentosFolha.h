#pragma once
// The advance vouchers an employee took in a payroll's month, tied to the payroll: the entries that carry an open
// voucher title ('CRV', not settled, renegotiated, cancelled or returned) of the employee in the company, due within
// the month's days, get the payroll's key (cprfolhacod). Their titles stay open. Runs on the caller's transaction
// (the payroll's generation) and writes nothing else.

#include <QDate>

namespace tavoren {

class TDatabase;

void AssociarAdiantamentosFolha(TDatabase& Banco, int Folha, int Empresa, int Funcionario, const QDate& Inicio,
                                const QDate& Fim);

} // namespace tavoren
