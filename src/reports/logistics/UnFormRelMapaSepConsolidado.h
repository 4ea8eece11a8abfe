#pragma once
// "Relatório Mapa de Separação - Consolidado": the separation map of the loads marked in the grid, by the report
// "tv_mapa_sep_consolidado" in the desktop viewer. Key "formrelmapasepconsolidado".

#include "reports/SelecaoGradeRel.h"
#include "reports/UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelMapaSepConsolidado : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelMapaSepConsolidado(QWidget* parent = nullptr);
    void bbSelecionarClick() { Selecao.Selecionar(); }
    void DbGridDblClick() { Selecao.Alternar(); }

    TSelecaoGradeRel Selecao{this, {"select cast('' as char(1)) as check, carcod, pardes, carcadhorario from car join par on carmotparcod = parcod", "carcadhorario", "carempparcod", "carcod", "Selecione ao menos um Carregamento."}};
};

const TDeclaracaoTela& DeclaracaoFormRelMapaSepConsolidado();

} // namespace tavoren
