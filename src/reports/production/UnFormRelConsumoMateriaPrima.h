#pragma once
// "Relatório Consumo de Matéria Prima": report "tv_consumo_materia_prima" in the desktop viewer; the layout and table the production
// reports share. Key "formrelconsumomateriaprima".

#include "reports/UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelConsumoMateriaPrima : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelConsumoMateriaPrima(QWidget* parent = nullptr);
};

const TDeclaracaoTela& DeclaracaoFormRelConsumoMateriaPrima();

} // namespace tavoren
