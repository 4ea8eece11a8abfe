#pragma once
// The load by order "Carregamento por Pedido" (screen key "formcarpv"): approved orders of the company, on no load
// and not blocked, are marked and assembled into a new load in "MT" (MontarCarga: the number and the orders in one
// transaction); a saved load found by "Buscar" shows its orders, prints its separation map and is deleted with a
// reason through the deletion dialog. The load's row is the data module's (TDMCarregamento). See docs/approval.md.

#include "UnDMCarregamento.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QToolButton;

namespace tavoren {

class TFormCarPV : public TFormBase {
    Q_OBJECT
public:
    explicit TFormCarPV(QWidget* parent = nullptr);
    ~TFormCarPV() override;

    TDMCarregamento DM;
    // The orders that may be marked, and the blocked ones.
    TQuery QueryPV;
    TDataSource DsPV;
    TQuery QueryPVBloq;
    TDataSource DsPVBloq;
    TConstrutorTela Componentes{this};
    TDBGrid* DBGridNF = nullptr;
    QToolButton *tbNovo = nullptr, *tbGravar = nullptr, *tbExcluir = nullptr, *tbBuscar = nullptr,
                *ToolButton7 = nullptr;

    // Mode 0: the free approved orders; 1: the orders of the load shown.
    void CarregarPedidos(int Modo);
    void tbNovoClick();
    void tbGravarClick();
    void tbBuscarClick();
    void tbExcluirClick();
    void ToolButton7Click();
    void tbSairClick();
    // A space or double click: the row's totals in or out of the header, then its mark switched.
    void AlternarPedido();
    void DBGridNFTitleClick(TColumn& Coluna);
    // A driver with loads pending settlement is refused when the company blocks them (confbloqmotefetpend days) and
    // the driver's automatic block is on.
    void ValidarMotorista();
    // The descriptions and orders of the load shown.
    void MostrarCarga();

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;

private:
    void atualizarEstado();
    void mostrarTotais();
    TPermissoesTela m_permissoes;
};

const TDeclaracaoTela& DeclaracaoFormCarPV();

} // namespace tavoren
