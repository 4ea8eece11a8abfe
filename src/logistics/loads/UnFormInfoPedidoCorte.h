#pragma once
// "Informações de Corte do Pedido": before orders go on a load or to separation, the items of those orders that were
// cut (attended quantity other than the ordered one), and the user's answer whether to go on. The caller:
//
//     TFormInfoPedidoCorte corte;
//     corte.AdicionarPedido(pedido);          // or corte.DefinirPedidos("0,1234,1240")
//     corte.Consultar();
//     if (corte.PossuiCorte()) corte.ShowModal();
//     const bool seguir = !corte.PossuiCorte() || corte.Resposta;

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormInfoPedidoCorte();

class TFormInfoPedidoCorte : public TFormBase {
    Q_OBJECT
public:
    explicit TFormInfoPedidoCorte(QWidget* parent = nullptr);

    TQuery QInfoCorte;
    TDataSource DsInfoCorte;
    TConstrutorTela Componentes{this};

    // The order list, "0" at creation and "," + code for each order added; the whole list may be set at once
    // (codes separated by commas). It reaches the query as one bound array, never as SQL text.
    void AdicionarPedido(int Pedido);
    void DefinirPedidos(const QString& Lista) { m_pedidos = Lista; }
    const QString& Pedidos() const { return m_pedidos; }
    // The cut items of the listed orders (pviqtde <> pviqtdeate), by order and product.
    void Consultar();
    bool PossuiCorte() const;
    // True only once the user pressed "Sim".
    bool Resposta = false;

    // The caller's whole sequence: the query, the dialog only when something was cut; true to go on.
    bool Confirmar();

    void bbSimClick();
    void bbNaoClick() { close(); }
    void FormClose(TCloseAction& Action) override;

private:
    QString m_pedidos = QStringLiteral("0");
};

} // namespace tavoren
