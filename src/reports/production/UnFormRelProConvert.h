#pragma once
// "Relatório de Conversão de Estoque": report "tv_conversao_estoque" in the desktop viewer; "Qualquer data" goes
// as P_QDT. Key "formrelproconvert".

#include "reports/UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelProConvert : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelProConvert(QWidget* parent = nullptr);
};

const TDeclaracaoTela& DeclaracaoFormRelProConvert();

} // namespace tavoren
