#pragma once
// "Divergência do Pedido" (the main menu's "Divergências", keys "formdivpv" and "formdivped", for a company that
// separates order by order - conf.confmappv "S"; otherwise that item opens TFormDivCar): the quantity of each line of an order in separation
// that travels, and each lot's share; saving writes lines and lots and the order's value on the load
// (GravarDivergenciasPedido). The order stays on its load.

#include "UnFormPedidoCarga.h"

namespace tavoren {

class TFormDivPV : public TFormPedidoCarga {
    Q_OBJECT
public:
    explicit TFormDivPV(QWidget* parent = nullptr);

protected:
    QString SQLBusca() const override;
    QString PerguntaGravar() const override { return QStringLiteral("Tem certeza que deseja prosseguir?"); }
    QString AvisoQuantidade() const override;
    void Salvar(int Pedido) override;
    void ItemPostado(TDataSet& d) override;
};

const TDeclaracaoTela& DeclaracaoFormDivPV();

} // namespace tavoren
