#pragma once
// "Relação de Cadastro de Produto": the product register with a price book's prices through the print manager
// (operation "RELACAO_PRODUTO"); without a price book nothing is sent. Key "formrelcadastroproduto".

#include "reports/UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelCadastroProduto : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelCadastroProduto(QWidget* parent = nullptr);
};

const TDeclaracaoTela& DeclaracaoFormRelCadastroProduto();

} // namespace tavoren
