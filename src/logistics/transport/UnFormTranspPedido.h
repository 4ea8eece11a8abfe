#pragma once
// "Transporte de Pedidos" (screen key "formtransppedido"): every company's orders by period, carrier, delivery date
// and status (all bound), and for many at once their carrier, delivery freight and delivery date, written in one
// transaction on "&Gravar", each order under its own company (GravarTransportePedidos). Browse mode (1) and
// alteration mode (0): only in alteration mode the three columns are editable.

#include "logistics/transport/UnServicoTransporte.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QListWidget;
class QToolButton;

namespace tavoren {

class TCriadorLookupGrid;
class TDBGrid;

class TFormTranspPedido : public TFormBase {
    Q_OBJECT
public:
    explicit TFormTranspPedido(QWidget* parent = nullptr);
    ~TFormTranspPedido() override;

    TQuery QPedidos;
    TDataSource DsPedidos;
    TConstrutorTela Componentes{this};
    TDBGrid* DBGridPedidos = nullptr;
    TCriadorLookupGrid* LookupGrade = nullptr;
    QToolButton *tbAlterar = nullptr, *tbGravar = nullptr, *tbSelecionar = nullptr, *tbSair = nullptr;
    QDateEdit *DTPInicio = nullptr, *DTPFim = nullptr;
    QCheckBox *CheckQualquerData = nullptr, *CheckMarcar = nullptr;
    QComboBox *ComboTipoData = nullptr, *ComboEntrega = nullptr;
    QLineEdit* EditTransp = nullptr;
    QListWidget* ListaStatus = nullptr;
    int Modo = 1; // 1 browse, 0 alteration

    TFiltroTranspPedido Filtro() const;
    // The status condition's codes: those ticked.
    QStringList MontarFiltroStatus() const;
    void DefinirModoEdicao(bool Edicao);
    void tbAlterarClick();
    void tbGravarClick();
    void tbSelecionarClick();
    void tbSairClick();
    void CheckMarcarClick();

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
};

const TDeclaracaoTela& DeclaracaoFormTranspPedido();

} // namespace tavoren
