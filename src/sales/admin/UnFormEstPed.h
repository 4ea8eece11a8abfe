#pragma once
// The order reversal "ESTORNO DE PEDIDOS" (screen key "formestped"): an order of the logged-in company past typing
// and never invoiced goes back to pending ("AP"), its history losing every row but "AP", "NC" and "FT". Both
// statements run in one transaction over the order's locked row; an order invoiced meanwhile is refused with a
// message and nothing changes; an order that held stock frees it (its status no longer reserves).

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QToolButton;

namespace tavoren {

class TFormEstPed : public TFormBase {
    Q_OBJECT
public:
    explicit TFormEstPed(QWidget* parent = nullptr);
    ~TFormEstPed() override;

    TQuery QPV;
    TDataSource DsPv;
    TConstrutorTela Componentes{this};
    QToolButton* tbEstornar = nullptr;

    void tbBuscarClick();
    void tbEstornarClick();
    void tbSairClick();
    void QPVAfterScroll(TDataSet& DataSet);
    void DsPvStateChange(TDataSource& Fonte);

    // The reversal of an order of the logged-in company; false, with the reason in `Motivo`, when refused.
    static bool EstornarPedido(int Pedido, QString& Motivo);

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
};

const TDeclaracaoTela& DeclaracaoFormEstPed();

} // namespace tavoren
