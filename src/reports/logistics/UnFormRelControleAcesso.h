#pragma once
// "Relatório Controle de Acesso": the users' access to the menu's routines by the report "tv_controle_acesso" in the
// desktop viewer. Key "formrelcontroleacesso".

#include "reports/UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelControleAcesso : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelControleAcesso(QWidget* parent = nullptr);
};

const TDeclaracaoTela& DeclaracaoFormRelControleAcesso();

} // namespace tavoren
