#pragma once
// "Relatório Giro de Estoque": the report "tv_giro_estoque" in the desktop viewer, opened on the session's company
// (several may be ticked: their codes are sent). Key "formrelgiroestoque".

#include "reports/UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelGiroEstoque : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelGiroEstoque(QWidget* parent = nullptr);
};

const TDeclaracaoTela& DeclaracaoFormRelGiroEstoque();

} // namespace tavoren
