#pragma once
// "Relatório de Compras Acumuladas": the report "tv_compra_acumulada" in the desktop viewer. Key "formrelcompacum".

#include "reports/UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelCompAcum : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelCompAcum(QWidget* parent = nullptr);
};

const TDeclaracaoTela& DeclaracaoFormRelCompAcum();

} // namespace tavoren
