#pragma once
// "Relatório Relação de Perdas - Produção": report "tv_relacao_perdas" in the desktop viewer; the layout and table the production
// reports share. Key "formrelrelacaoperdas".

#include "reports/UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelRelacaoPerdas : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelRelacaoPerdas(QWidget* parent = nullptr);
};

const TDeclaracaoTela& DeclaracaoFormRelRelacaoPerdas();

} // namespace tavoren
