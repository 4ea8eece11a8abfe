#pragma once
// "Relatório de Contas a Pagar em Aberto": the filters of the open payables report "tv_conta_pag_aberto", run in the
// desktop viewer (its parameters and their encodings: UnFormRelCPagAberto.cpp; the family: UnFormBaseRelFiltros.h).

#include "UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelCPagAberto : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelCPagAberto(QWidget* parent = nullptr);
};

const TDeclaracaoTela& DeclaracaoFormRelCPagAberto();

} // namespace tavoren
