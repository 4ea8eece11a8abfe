#pragma once
// "Relatório Apuração de ICMS Analítico": report "tv_apuracao_icms_analitico" in the desktop viewer. Key
// "formrelapuracaoicmsanalitico".

#include "reports/UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelApuracaoICMSAnalitico : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelApuracaoICMSAnalitico(QWidget* parent = nullptr);
};

const TDeclaracaoTela& DeclaracaoFormRelApuracaoICMSAnalitico();

} // namespace tavoren
