#pragma once
// "Relação de Vendas": the invoiced sales; "Visão" chooses the report ("Financeiro" tv_relacao_venda_financeiro,
// "Carregamento" tv_relacao_venda_carregamento), both with the one table of parameters. Key "formrelrelacaovenda".

#include "reports/UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelRelacaoVenda : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelRelacaoVenda(QWidget* parent = nullptr);
    // The report of the view chosen in "Visão" (financial or loading), with the one table.
    void bbImprimirClick();
};

const TDeclaracaoTela& DeclaracaoFormRelRelacaoVenda();

} // namespace tavoren
