#pragma once
// "Relatório Controle de Armazenagem": the report "tv_controle_armazenagem" in the desktop viewer. Key
// "formrelcontrolearmaz".

#include "reports/UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelControleArmaz : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelControleArmaz(QWidget* parent = nullptr);
};

const TDeclaracaoTela& DeclaracaoFormRelControleArmaz();

} // namespace tavoren
