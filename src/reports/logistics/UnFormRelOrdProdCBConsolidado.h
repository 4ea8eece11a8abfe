#pragma once
// "Relatório Ordem de Produção - Consolidado": the production orders marked in the grid (deleted and pending ones
// never listed), by the report "tv_ord_prod_cb_consolidado" in the desktop viewer. Key "formrelordprodcbconsolidado".

#include "reports/SelecaoGradeRel.h"
#include "reports/UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelOrdProdCBConsolidado : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelOrdProdCBConsolidado(QWidget* parent = nullptr);
    void bbSelecionarClick() { Selecao.Selecionar(); }
    void DbGridDblClick() { Selecao.Alternar(); }

    TSelecaoGradeRel Selecao{this, {"select cast('' as char(1)) as check, opcod, opcadhorario from op where opsta not in ('EX','PD')", "opcadhorario", "opempparcod", "opcod", "Selecione ao menos uma Ordem de Produção."}};
};

const TDeclaracaoTela& DeclaracaoFormRelOrdProdCBConsolidado();

} // namespace tavoren
