#pragma once
// "Relatório de Contas a Receber Resumo": the filters of the receivables summary report "tv_creceb_resumo", run in the desktop viewer (dispatcher key "formrelcrecebresumo"; its
// parameters and their encodings: UnFormRelCRecebResumo.cpp; the family: UnFormBaseRelFiltros.h).

#include "UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelCRecebResumo : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelCRecebResumo(QWidget* parent = nullptr);
};

const TDeclaracaoTela& DeclaracaoFormRelCRecebResumo();

} // namespace tavoren
