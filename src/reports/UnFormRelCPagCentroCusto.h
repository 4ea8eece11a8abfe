#pragma once
// "Relatório de Contas a Pagar por Centro de Custo": the filters of the payables by cost centre report "tv_conta_pag_centro_custo", run in the desktop viewer (dispatcher key "formrelcpagcentrocusto"; its
// parameters, its layout and what it has of its own beside its two sisters: UnFormRelCPagFamilia.cpp; the
// filter family: UnFormBaseRelFiltros.h).

#include "UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelCPagCentroCusto : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelCPagCentroCusto(QWidget* parent = nullptr);
};

const TDeclaracaoTela& DeclaracaoFormRelCPagCentroCusto();

} // namespace tavoren
