#pragma once
// The two enumerations of the product record and their database codes: the packaging type (uve.uvetipo) and the
// supplier type (fpe.fpetipo), both "P" main and "A" alternative.

#include <QString>

namespace tavoren {

enum class TTipoEmbalagem { tePrincipal = 0, teAlternativa = 1 };
enum class TTipoFPE { tfPrincipal = 0, tfAlternativo = 1 };

// "P" or "A".
QString TipoEmbalagemParaTexto(TTipoEmbalagem tipo);
// How a packaging's type shows: "Principal" for "P", "Alternativa" for any other code (an empty one included).
QString DescricaoTipoEmbalagem(const QString& codigo);

// "P" or "A".
QString TipoFPEParaTexto(TTipoFPE tipo);
// The type of a code, compared ignoring case; any other code is the main supplier.
TTipoFPE TextoParaTipoFPE(const QString& codigo);
// The type's order, 0 or 1 (the index of a list control).
int TipoFPEParaNumero(TTipoFPE tipo);
// The type of an order; any other order is the main supplier.
TTipoFPE NumeroParaTipoFPE(int numero);

} // namespace tavoren
