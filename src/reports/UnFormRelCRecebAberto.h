#pragma once
// "Relatório de Contas a Receber em Aberto": the filters of the open receivables report "tv_creceb_aberto", run in the desktop viewer (dispatcher key "formrelcrecebaberto"; its
// parameters and their encodings: UnFormRelCRecebAberto.cpp; the family: UnFormBaseRelFiltros.h).

#include "UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelCRecebAberto : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelCRecebAberto(QWidget* parent = nullptr);
};

const TDeclaracaoTela& DeclaracaoFormRelCRecebAberto();

} // namespace tavoren
