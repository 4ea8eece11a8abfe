#pragma once
// "Relatório Saldo Armazenagem": the report "tv_saldo_prod_armaz" in the desktop viewer; "Qualquer data" goes as
// P_DTQD. Key "formrelsaldoprodarmaz".

#include "reports/UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelSaldoProdArmaz : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelSaldoProdArmaz(QWidget* parent = nullptr);
};

const TDeclaracaoTela& DeclaracaoFormRelSaldoProdArmaz();

} // namespace tavoren
