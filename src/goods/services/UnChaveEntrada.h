#pragma once
// The supplier's access key of an entry invoice checked against the invoice: what the entry screens refuse.

#include <QString>

namespace tavoren {

// The refusal of a key (its 44 digits) for an invoice of this number and series: "Chave Inválida." for a wrong check
// digit, else the number (positions 26 to 34) or the series (23 to 25, without leading zeros) it carries against the
// invoice's, both shown; '' when it fits.
QString RecusaChaveNotaEntrada(const QString& Chave, int Numero, const QString& Serie);

} // namespace tavoren
