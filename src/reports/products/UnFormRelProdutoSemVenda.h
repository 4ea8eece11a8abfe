#pragma once
// "Relatório Produto Sem Venda": report "tv_produto_sem_venda" in the desktop viewer; "Agrupamento" back on its first
// item at every showing. Key "formrelprodutosemvenda".

#include "reports/UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelProdutoSemVenda : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelProdutoSemVenda(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* Evento) override;
};

const TDeclaracaoTela& DeclaracaoFormRelProdutoSemVenda();

} // namespace tavoren
