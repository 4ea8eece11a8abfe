#pragma once
// "Relatório Apuração de IPI": report "tv_apuracao_ipi" in the desktop viewer; the period goes as P_DTINI and
// P_DTFIM. Key "formrelapuracaoipi".

#include "reports/UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelApuracaoIPI : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelApuracaoIPI(QWidget* parent = nullptr);
};

const TDeclaracaoTela& DeclaracaoFormRelApuracaoIPI();

} // namespace tavoren
