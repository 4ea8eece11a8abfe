#pragma once
// "Relatório Comissão Por Viagem": the drivers' trip commissions by the report "tv_comissao_motorista" in the desktop
// viewer. Key "formrelcomissaoviag".

#include "reports/UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelComissaoViag : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelComissaoViag(QWidget* parent = nullptr);
};

const TDeclaracaoTela& DeclaracaoFormRelComissaoViag();

} // namespace tavoren
