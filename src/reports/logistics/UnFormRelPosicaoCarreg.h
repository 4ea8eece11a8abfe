#pragma once
// "Relatório Posição de Carregamento": the report "tv_posicao_carregamento" in the desktop viewer; each checked status
// sends its line. Key "formrelposicaocarreg".

#include "reports/UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelPosicaoCarreg : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelPosicaoCarreg(QWidget* parent = nullptr);
};

const TDeclaracaoTela& DeclaracaoFormRelPosicaoCarreg();

} // namespace tavoren
