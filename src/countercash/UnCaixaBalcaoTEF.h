#pragma once
// The card-payment cash desk's work apart from its screens: the waiting orders' statement and the hand-off of an
// order to the point-of-sale station (TCP) for its fiscal coupon. An order is handed off only while it waits at the
// cash desk ("MP"), and comes back to it when the station cannot be reached.

#include "framework/data/Database.h"

#include <QString>
#include <QStringList>

namespace tavoren {

// The company's waiting counter orders (channels "BL", "BR"; status "MP"), newest first; `:0` the company.
QString SQLPedidosCaixaBalcaoTEF();

// The order handed to the point-of-sale station: its operation and status "EP", only from "MP" (an invoiced or
// handed-back order is never marked); throws EPedidoForaDoCaixa otherwise.
void MarcarPedidoNoPDV(TDatabase& Banco, int Empresa, int Pedido, int Operacao);
// Back at the cash desk ("MP") after a hand-off that did not reach the station; only from "EP".
void DevolverPedidoDoPDV(TDatabase& Banco, int Empresa, int Pedido);

// What the station answered: its lines, and whether the closing "fim" came.
struct TRespostaPDV {
    QStringList Linhas;
    bool Fim = false;
};
// How long the exchange waits: each read at most `EsperaMs`, at most `LeiturasVazias` reads that bring nothing.
struct TEsperaPDV {
    int EsperaMs = 2000;
    int LeiturasVazias = 1000;
};
// Connects to the station, sends "i!" and reads its lines until "fim" (or the empty reads run out). A port that is
// not a number throws ConversionError; a connection refused or timed out throws std::runtime_error naming host and
// port.
TRespostaPDV EnviarPedidoPDV(const QString& Host, const QString& Porta, const TEsperaPDV& Espera = {});

} // namespace tavoren
