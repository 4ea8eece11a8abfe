#pragma once
// The codes an invoice and its payable keep as text: the freight type ("C" 0, "F" 1, nftipofrete and pitipofrete),
// who issued the invoice ("P" 0 own, "T" 1 a third party, nftipoemissao) and the payable's type ("CPF" 0, "CPO" 1).

#include <QString>

namespace tavoren {

// '' for any other number.
QString TipoFreteParaTexto(int Tipo);
QString TipoEmissaoParaTexto(int Tipo);
QString TipoContaAPagarParaTexto(int Tipo);
// "P" 0, "T" 1, ignoring case; any other text 0.
int TextoParaTipoEmissao(const QString& Texto);

} // namespace tavoren
