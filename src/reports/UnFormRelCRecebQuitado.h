#pragma once
// "Relatório de Contas a Receber Quitadas": the filters of the settled receivables report "tv_creceb_quitada", or "tv_creceb_quitada_contabil" with "Emitir relatório Contábil", run in the desktop viewer (dispatcher key "formrelcrecebquitado"; its
// parameters and their encodings: UnFormRelCRecebQuitado.cpp; the family: UnFormBaseRelFiltros.h).

#include "UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelCRecebQuitado : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelCRecebQuitado(QWidget* parent = nullptr);
    // "Emitir relatório Contábil" runs the accounting version of the report with the same lines.
    void bbImprimirClick();
};

const TDeclaracaoTela& DeclaracaoFormRelCRecebQuitado();

} // namespace tavoren
