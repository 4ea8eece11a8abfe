#pragma once
// "Relatório de Comissão por Liquidez": the representatives' commission on settled titles; "&Imprimir" runs the
// summary "tv_comissao_vendedor_doc_quitado_resumo", "&Imprimir Det." the detail "tv_comissao_vendedor_doc_quitado",
// with the same parameters. Key "relcomissaoliquidez".

#include "reports/UnFormBaseRelFiltros.h"

namespace tavoren {

class TRelComissaoLiquidez : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TRelComissaoLiquidez(QWidget* parent = nullptr);
    // The detail of the same filters.
    void bbImprimirDocClick();
};

const TDeclaracaoTela& DeclaracaoRelComissaoLiquidez();

} // namespace tavoren
