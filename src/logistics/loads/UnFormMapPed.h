#pragma once
// "Separação por Pedido" (screen keys "formmapped", "formremapped"): for a company that separates order by order
// (conf.confmappv "S"), approved orders are marked and their separation map printed, which sends them to separation
// ("MP"); mapped orders are printed again or sent back. The moves are MapearPedidos / DevolverPedidos: only orders
// still in the status they leave move, the others are named. See docs/loads.md.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QCheckBox;
class QDateEdit;
class QTabWidget;
class QToolButton;

namespace tavoren {

class TDBGrid;
class TGridCustomizado;

class TFormMapPed : public TFormBase {
    Q_OBJECT
public:
    explicit TFormMapPed(QWidget* parent = nullptr);

    TQuery QueryPV, QueryPVMap;
    TDataSource DsPV, DsPVMap;
    TConstrutorTela Componentes{this};
    QTabWidget* PageControl = nullptr;
    TDBGrid *DBGridPV = nullptr, *DBGridPVMap = nullptr;
    QDateEdit *DTPInicio = nullptr, *DTPFim = nullptr;
    QCheckBox* CheckQualquerData = nullptr;
    QToolButton *tbSelecionar = nullptr, *tbDevolver = nullptr, *tbImprMapa = nullptr;

    // The active page read again (nothing unless the company separates by order).
    void tbSelecionarClick();
    void tbImprMapaClick();
    void tbDevolverClick();
    void tbSairClick();
    // The marked orders of the active page, in grid order.
    QList<int> PedidosMarcados() const;

    void FormShow() override;

private:
    bool mapeados() const;
    TQuery& query() const;
    TGridCustomizado *m_marcasPV = nullptr, *m_marcasMap = nullptr;
};

const TDeclaracaoTela& DeclaracaoFormMapPed();

} // namespace tavoren
