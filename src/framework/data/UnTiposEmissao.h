#pragma once
// Who issues an invoice (column nftipoemissao): 0 "P" the company itself, 1 "T" a third party.

#include <QString>

namespace tavoren {

// 0 "P", 1 "T"; '' for any other number.
QString ConverterTipoEmissaoTexto(int tipo);
// "P" 0, "T" 1 (ignoring case); anything else 0.
int ConverterTextoTipoEmissao(const QString& texto);

} // namespace tavoren
