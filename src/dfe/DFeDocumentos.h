#pragma once
// The registrations a fiscal document carries (CNPJ, CPF, state registration), checked by the program's one set
// of rules in the platform; these names are the ones the fiscal-document layer calls.

#include <QString>

namespace tavoren::dfe {

bool ValidarCNPJ(const QString& texto);
bool ValidarCPF(const QString& texto);
bool ValidarIE(const QString& ie, const QString& uf);

} // namespace tavoren::dfe
