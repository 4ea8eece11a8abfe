#pragma once
// Card numbers in free text (log lines, voucher lines): each run of 13 to 19 digits (blanks or dashes between them
// allowed) that passes the card check digit is replaced by asterisks and its last four digits, so logs never keep a
// card's whole number. Other numbers (a CPF, an amount, a CNPJ that fails the check) stay as they are.

#include <QString>

namespace tavoren {

QString MascararCartoesTexto(const QString& Texto);

} // namespace tavoren
