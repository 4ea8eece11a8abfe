#pragma once
// The production reports (losses, raw material consumption, production entries) share one layout and one table of
// filters; each is a screen of its own with its caption and its report in the desktop viewer.

#include "reports/UnFormBaseRelFiltros.h"

namespace tavoren {

const std::vector<TParametroRelatorio>& ParametrosRelatorioProducao();

// The shared layout under the screen's name, caption and title band.
TDeclaracaoTela DeclaracaoRelatorioProducao(const char* Nome, const char* Legenda, const char* Titulo);

} // namespace tavoren
