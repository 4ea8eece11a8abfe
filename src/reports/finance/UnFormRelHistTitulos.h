#pragma once
// "Histórico de Títulos": report "tv_historico_titulos" in the desktop viewer. Key "formrelhisttitulos".

#include "reports/UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelHistTitulos : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelHistTitulos(QWidget* parent = nullptr);
};

const TDeclaracaoTela& DeclaracaoFormRelHistTitulos();

} // namespace tavoren
