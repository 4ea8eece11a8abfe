#pragma once
// The main road's telesales desk on the new installation ("Apoio - Vardel Gestão", from the menu): a new client
// typed on the desk's client pages and served, the visit realised; then the client called again and the next visit
// scheduled in "AGENDAMENTO DA PRÓXIMA VISITA"; then an order taken at the desk. Every value typed on the screens,
// but the order's price set-up that no register screen writes yet (PedidoNaMesa, listed in docs/scenario.md).

#include "tests/scenario/dia/OperadorDia.h"

#include <QString>
#include <QWidget>

#include <functional>

namespace tavoren {
class TFrmApoio;
}

namespace tavoren::test {

void AtenderNovoClienteNaMesa(const std::function<TFrmApoio*()>& AbrirMesa, cenario::TOperadorDia& Operador,
                              const std::function<QString(const QString&)>& Valor);

// What the desk prices an order on: the road's book, product, client, representative and the client's collection type.
struct TPrecoMesa {
    int livro = 0, produto = 0, cliente = 0, vendedor = 0, cobranca = 0;
    int operacao = 10; // the order's sale operation
};
// The desk's price column typed on its register ("formclp"), the set-up no screen writes yet by SQL, then an order
// of 2 units at 25,90 typed at the desk for the client (the desk's own operation) and saved "AA" with the visit
// realised: its code (0 when it could not be typed, with a failure).
int PedidoNaMesa(const std::function<QWidget*(const char*)>& Rotina, cenario::TOperadorDia& Operador,
                 const std::function<QString(const QString&)>& Valor, const std::function<void(const QString&)>& Executar,
                 const TPrecoMesa& m);

} // namespace tavoren::test
