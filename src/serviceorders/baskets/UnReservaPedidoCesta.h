#pragma once
// "Reservar" of the basket sales order: the stored order and its basket lines sent to the reservation server as
// lines of text over TCP (TrocarLinhas, src/platform/TrocaLinhas.h), the server's answer read until "fim". The
// server's host and port, the client code the server knows the sender by and the sender's CNPJ are settings
// ("pvcb_reserva_host", "pvcb_reserva_porta", "pvcb_reserva_cliente", "pvcb_reserva_cnpj", and the wait in
// milliseconds "pvcb_reserva_espera"); the wait runs a local event loop, so the screen answers meanwhile, and a
// silent server ends it with a message instead of waiting for ever. Nothing of the order is changed.

#include <QString>
#include <QStringList>

#include <functional>

namespace tavoren {

class TDatabase;

struct TConfigReservaCesta {
    QString Host;
    quint16 Porta = 55256;
    QString Cliente;
    QString CNPJ; // digits or masked
    int Espera = 30000;
};
TConfigReservaCesta LerConfigReservaCesta();

// The message of the stored order: its header, a block per basket line, then "pvfim" and "i!". The rep code goes
// without its first character (at most 7), decimals as "0.00", the order's total its stored total (pvvltotal: the
// basket order's save keeps its total there), a line's value its sale value (pvivlven).
QStringList LinhasReservaPedidoCesta(TDatabase& Banco, int Pedido, int Empresa, const TConfigReservaCesta& Config);

// The exchange; throws std::runtime_error with the message to show when the server is not configured, cannot be
// reached, closes before "fim" or stays silent longer than the wait. The answer's lines, empty ones skipped.
QStringList ReservarPedidoCesta(TDatabase& Banco, int Pedido, int Empresa, const TConfigReservaCesta& Config);

} // namespace tavoren
