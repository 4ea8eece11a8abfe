#pragma once
// The main road's telesales desk on the new installation ("Apoio - Vardel Gestão", from the menu): a new client
// typed on the desk's client pages and served, the visit realised; then the client called again and the next visit
// scheduled in "AGENDAMENTO DA PRÓXIMA VISITA". Every value typed on the screens; the database only read.

#include "tests/scenario/dia/OperadorDia.h"

#include <QString>

#include <functional>

namespace tavoren {
class TFrmApoio;
}

namespace tavoren::test {

void AtenderNovoClienteNaMesa(const std::function<TFrmApoio*()>& AbrirMesa, cenario::TOperadorDia& Operador,
                              const std::function<QString(const QString&)>& Valor);

} // namespace tavoren::test
