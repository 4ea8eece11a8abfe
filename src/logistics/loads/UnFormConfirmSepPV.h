#pragma once
// "Confirmar Separação de Pedido" (screen key "formconfirmseppv"): the quantity of each line of an order in
// separation that really goes on the load; saving sets the order assembled ("MT") with its load value
// (ConfirmarSeparacaoPedido) - all or nothing, a failure shown and the order left "MP" as it was.

#include "UnFormPedidoCarga.h"

namespace tavoren {

class TFormConfirmSepPV : public TFormPedidoCarga {
    Q_OBJECT
public:
    explicit TFormConfirmSepPV(QWidget* parent = nullptr);

protected:
    QString SQLBusca() const override;
    QString PerguntaGravar() const override { return {}; }
    QString AvisoQuantidade() const override;
    void Salvar(int Pedido) override;
};

const TDeclaracaoTela& DeclaracaoFormConfirmSepPV();

} // namespace tavoren
