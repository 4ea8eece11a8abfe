#pragma once
// "Relatório Mapa de Vendas": the sales map, report "tv_mapa_venda" in the desktop viewer. Key "formrelmapavenda".
// The branches' map (UnFormRelMapaVendaFilial.h) is the same screen with its own report.

#include "reports/UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelMapaVenda : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelMapaVenda(QWidget* parent = nullptr);
};

const TDeclaracaoTela& DeclaracaoFormRelMapaVenda();

// What the sales map and the branches' sales map share: their filters and their layout under each screen's name,
// caption and title band.
const std::vector<TParametroRelatorio>& ParametrosRelatorioMapaVenda();
TDeclaracaoTela DeclaracaoRelatorioMapaVenda(const char* Nome, const char* Legenda, const char* Titulo);

} // namespace tavoren
