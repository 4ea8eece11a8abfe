#pragma once
// "Relatório Entrada/Saida por Produto": the report "tv_fiscal_entradasaida_produto" in the desktop viewer. Key
// "formrelentrsaiproduto".

#include "reports/UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelEntrSaiProduto : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelEntrSaiProduto(QWidget* parent = nullptr);
};

const TDeclaracaoTela& DeclaracaoFormRelEntrSaiProduto();

} // namespace tavoren
