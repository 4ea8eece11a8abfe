#pragma once
// "Relatório de Entrega Futura": the future deliveries, report "tv_entrega_futura" in the desktop viewer. Key
// "formrelentrfut".

#include "reports/UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelEntrFut : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelEntrFut(QWidget* parent = nullptr);
};

const TDeclaracaoTela& DeclaracaoFormRelEntrFut();

} // namespace tavoren
