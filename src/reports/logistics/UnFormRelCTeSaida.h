#pragma once
// "Relatório - Listagem de CTe de Saída": the report "tv_cte_saida" in the desktop viewer; "Todos" sends no P_STA.
// Key "formrelctesaida".

#include "reports/UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelCTeSaida : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelCTeSaida(QWidget* parent = nullptr);
};

const TDeclaracaoTela& DeclaracaoFormRelCTeSaida();

} // namespace tavoren
