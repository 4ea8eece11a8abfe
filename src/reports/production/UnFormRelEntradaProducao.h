#pragma once
// "Relatório Entrada de Produção": report "tv_entrada_producao" in the desktop viewer; the layout and table the production
// reports share. Key "formrelentradaproducao".

#include "reports/UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelEntradaProducao : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelEntradaProducao(QWidget* parent = nullptr);
};

const TDeclaracaoTela& DeclaracaoFormRelEntradaProducao();

} // namespace tavoren
