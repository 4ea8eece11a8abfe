#pragma once
// "Relatório Valor de Estoque": the report "tv_valor_estoque" in the desktop viewer. Key "formrelvalorestoque".

#include "reports/UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelValorEstoque : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelValorEstoque(QWidget* parent = nullptr);
};

const TDeclaracaoTela& DeclaracaoFormRelValorEstoque();

} // namespace tavoren
