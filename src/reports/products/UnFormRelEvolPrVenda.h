#pragma once
// "Relatório Evolução de Preço de Venda": one product's sale price over a year, report "tv_evolucao_preco_venda"
// in the desktop viewer; without a product nothing is sent. Key "formrelevolprvenda".

#include "reports/UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelEvolPrVenda : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelEvolPrVenda(QWidget* parent = nullptr);
};

const TDeclaracaoTela& DeclaracaoFormRelEvolPrVenda();

} // namespace tavoren
