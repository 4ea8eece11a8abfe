#pragma once
// "Relatório Sugestão de Compra": the purchase suggestion through the print manager (operation "SUGESTAO_COMPRA",
// which chooses the layout and the output). The companies ticked in the list go as their codes. Key
// "formrelsugestaocompra".

#include "reports/UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelSugestaoCompra : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelSugestaoCompra(QWidget* parent = nullptr);
};

const TDeclaracaoTela& DeclaracaoFormRelSugestaoCompra();

} // namespace tavoren
