#pragma once
// "Relatório Demonstrativo de Conta": the filters of the account statement report "tv_demonstrativo_conta", run in the desktop viewer (dispatcher key "formreldemonstrativoconta"; its
// parameters and their encodings: UnFormRelDemonstrativoConta.cpp; the family: UnFormBaseRelFiltros.h).

#include "UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelDemonstrativoConta : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelDemonstrativoConta(QWidget* parent = nullptr);
};

const TDeclaracaoTela& DeclaracaoFormRelDemonstrativoConta();

} // namespace tavoren
