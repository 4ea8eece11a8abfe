#pragma once
// "Relatório de Frete": the freight bills, report "tv_relacao_frete" in the desktop viewer. Key "formrelfrete".

#include "reports/UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelFrete : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelFrete(QWidget* parent = nullptr);
};

const TDeclaracaoTela& DeclaracaoFormRelFrete();

} // namespace tavoren
