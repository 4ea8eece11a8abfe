#pragma once
// "Relatório Mapa de Vendas": the sales map, report "tv_mapa_venda" in the desktop viewer. Key "formrelmapavenda".

#include "reports/UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelMapaVenda : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelMapaVenda(QWidget* parent = nullptr);
};

const TDeclaracaoTela& DeclaracaoFormRelMapaVenda();

} // namespace tavoren
