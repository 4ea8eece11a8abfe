#pragma once
// "Relatório de Contas a Pagar por Grupo de Contas": the filters of the payables by account group report "tv_conta_pag_grupo_conta", run in the desktop viewer (dispatcher key "formrelcpaggrupoconta"; its
// parameters, its layout and what it has of its own beside its two sisters: UnFormRelCPagFamilia.cpp; the
// filter family: UnFormBaseRelFiltros.h).

#include "UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelCPagGrupoConta : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelCPagGrupoConta(QWidget* parent = nullptr);
};

const TDeclaracaoTela& DeclaracaoFormRelCPagGrupoConta();

} // namespace tavoren
