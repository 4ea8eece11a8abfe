#pragma once
// "Relatório de Contas a Pagar Quitadas": the filters of the settled payables report "tv_conta_pag_quitada", run in the desktop viewer (dispatcher key "formrelcpagquitado"; its
// parameters, its layout and what it has of its own beside its two sisters: UnFormRelCPagFamilia.cpp; the
// filter family: UnFormBaseRelFiltros.h).

#include "UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelCPagQuitado : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelCPagQuitado(QWidget* parent = nullptr);
};

const TDeclaracaoTela& DeclaracaoFormRelCPagQuitado();

} // namespace tavoren
