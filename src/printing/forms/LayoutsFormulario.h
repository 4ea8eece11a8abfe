#pragma once
// The text layouts of the invoice forms, one routine per layout code, each a declaration over the one engine
// (FormularioTexto.h). Called by the form print dispatcher only, with its per-layout selection, the observation
// (a reprint's reason), the printer (a listed port or "<Arquivo>") and whether to show the count.

#include "FormularioTexto.h"

namespace tavoren {

// Layout 23: the 88-line pre-printed invoice form in condensed print; "Nota.txt" on the desktop for "<Arquivo>".
const TDeclaracaoFormulario& DeclaracaoLayout23();
void ImprimirNotaLayout23(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                          bool MostrarContagem);

} // namespace tavoren
