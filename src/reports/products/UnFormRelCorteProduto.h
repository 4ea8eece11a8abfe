#pragma once
// "Relatório de Corte de Produto": the cuts of ordered products, report "tv_corte_produto" in the desktop viewer. Key
// "formrelcorteproduto".

#include "reports/UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelCorteProduto : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelCorteProduto(QWidget* parent = nullptr);
};

const TDeclaracaoTela& DeclaracaoFormRelCorteProduto();

} // namespace tavoren
