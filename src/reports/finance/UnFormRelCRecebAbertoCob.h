#pragma once
// "Relatório de Contas a Receber em Aberto - Cobrança": "tv_creceb_aberto_cob", or its spreadsheet variant
// "tv_creceb_aberto_cob_excel" when "Excel(XLS)" is chosen, with the same lines. Key "formrelcrecebabertocob".

#include "reports/UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelCRecebAbertoCob : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelCRecebAbertoCob(QWidget* parent = nullptr);
    // The spreadsheet has a report of its own.
    void bbImprimirClick();
};

const TDeclaracaoTela& DeclaracaoFormRelCRecebAbertoCob();

} // namespace tavoren
