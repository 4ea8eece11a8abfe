#pragma once
// "Manutenção de Volumes" of a sales order (screen key "formmanvolumepedido"): the number of volumes and the net and
// gross weight of one order of the company, one row per order. A weight not stored (0) is proposed as the sum over
// the order's items (packaging weight times quantity served) and saving stores the proposal; load assembly then
// takes the stored gross weight.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QLineEdit;
class QToolButton;

namespace tavoren {

class TFormManVolumePedido : public TFormBase {
    Q_OBJECT
public:
    explicit TFormManVolumePedido(QWidget* parent = nullptr);
    ~TFormManVolumePedido() override;

    TQuery QPV, QPVI;
    TDataSource DsPV, DsPVI;
    TConstrutorTela Componentes{this};
    QToolButton *tbAlterar = nullptr, *tbGravar = nullptr, *tbBuscar = nullptr, *tbSair = nullptr;
    QLineEdit* EditCliente = nullptr;

    void Abrir(int Pedido);
    void tbAlterarClick();
    void tbGravarClick();
    void tbBuscarClick();
    void tbSairClick();

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;

private:
    void atualizarBotoes();
};

const TDeclaracaoTela& DeclaracaoFormManVolumePedido();

} // namespace tavoren
