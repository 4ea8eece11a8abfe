#pragma once
// "Relatório Mapa de Vendas Por Filial": the sales map per branch, report "tv_mapa_venda_filial" in the desktop
// viewer; the controls and table of the sales map. Key "formrelmapavendafilial".

#include "reports/UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelMapaVendaFilial : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelMapaVendaFilial(QWidget* parent = nullptr);
};

const TDeclaracaoTela& DeclaracaoFormRelMapaVendaFilial();

} // namespace tavoren
