#pragma once
// "Relatório Movimentação de Produto": the report "tv_mov_produto" in the desktop viewer. Key "formrelmovproduto".

#include "reports/UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelMovProduto : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelMovProduto(QWidget* parent = nullptr);
};

const TDeclaracaoTela& DeclaracaoFormRelMovProduto();

} // namespace tavoren
