#pragma once
// "Relatório de Contas a Pagar Resumo": the filters of the payables summary report "tv_cpag_resumo", run in the desktop viewer (dispatcher key "formrelcpagresumo"; its
// parameters and their encodings: UnFormRelCPagResumo.cpp; the family: UnFormBaseRelFiltros.h).

#include "UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelCPagResumo : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelCPagResumo(QWidget* parent = nullptr);
};

const TDeclaracaoTela& DeclaracaoFormRelCPagResumo();

} // namespace tavoren
