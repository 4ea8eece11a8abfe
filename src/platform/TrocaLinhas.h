#pragma once
// A line exchange with a service over TCP: connect, send some lines (each ended by CR LF), then read lines (ended
// by LF, a CR before it dropped) until one equals the end mark. The caller's window stays responsive: the wait runs
// a local event loop. Refused or dropped connections, an over-long line and a silent peer (no data for `Espera`
// milliseconds) end the exchange with std::runtime_error and the socket closed.

#include <QString>
#include <QStringList>

#include <functional>

namespace tavoren {

struct TTrocaLinhas {
    QString Host;
    quint16 Porta = 0;
    QStringList Enviar;
    QString Fim;
    int Espera = 30000;
    int LinhaMaxima = 65536;
    std::function<void()> AoConectar;               // after connecting, before anything is sent
    std::function<void(const QString& Linha)> AoLer; // every line before the end mark (empty ones too)
};

void TrocarLinhas(const TTrocaLinhas& Troca);

} // namespace tavoren
