#pragma once
// "Relatório Demonstrativo de Fluxo de Caixa": report "tv_demonstrativo_fluxo_caixa" in the desktop viewer. Key
// "formreldemfluxocaixa".

#include "reports/UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelDemFluxoCaixa : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelDemFluxoCaixa(QWidget* parent = nullptr);
};

const TDeclaracaoTela& DeclaracaoFormRelDemFluxoCaixa();

} // namespace tavoren
