#pragma once
// "Relatório Posição de Estoque": the stock of a day. "&Imprimir" through the print manager (operation
// "POSICAO_ESTOQUE"); "&Lote", "&Contabil" and "&Broker" their reports in the desktop viewer with the viewer's table
// (the accounting one groups from 1). Key "formrelposicaoestoque".

#include "reports/UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelPosicaoEstoque : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelPosicaoEstoque(QWidget* parent = nullptr);
    void bbImprimirLoteClick();
    void bbImprimirContClick();
    void bbImpBrokerClick();
};

const TDeclaracaoTela& DeclaracaoFormRelPosicaoEstoque();

} // namespace tavoren
