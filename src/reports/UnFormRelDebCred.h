#pragma once
// "Relatório de Débito/Crédito": the filters of the sales representatives' debit and credit report "tv_debito_credito", run in the desktop viewer (dispatcher key "formreldebcred"; its
// parameters and their encodings: UnFormRelDebCred.cpp; the family: UnFormBaseRelFiltros.h).

#include "UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelDebCred : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelDebCred(QWidget* parent = nullptr);
};

const TDeclaracaoTela& DeclaracaoFormRelDebCred();

} // namespace tavoren
