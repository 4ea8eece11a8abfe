#pragma once
// "Relatório de Vendas Acumuladas": the report "tv_venda_acumulada" in the desktop viewer; a representative without
// the right to see others' sales has his own code locked in "Vendedor". Key "formrelvenacum".

#include "reports/UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelVenAcum : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelVenAcum(QWidget* parent = nullptr);
};

const TDeclaracaoTela& DeclaracaoFormRelVenAcum();

} // namespace tavoren
