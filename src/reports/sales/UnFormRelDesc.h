#pragma once
// "Relatório de Apuração de Desconto": the discounts through the print manager (operation "RELATORIO_DESCONTO").
// Key "formreldesc".

#include "reports/UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelDesc : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelDesc(QWidget* parent = nullptr);
    // The print manager's text; any error on the way is said as a warning and the screen stays.
    void bbImprimirClick();
};

const TDeclaracaoTela& DeclaracaoFormRelDesc();

} // namespace tavoren
