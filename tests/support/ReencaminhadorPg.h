#pragma once
// A relay between a test's connections and the test server's socket that cuts both sides at a chosen point of the
// conversation: a connection lost exactly where a restart, a failover or a cut network would meet it, and no
// sooner or later. It reads the protocol's messages on both sides to know which answer belongs to which statement.
//
//   ReencaminhadorPg rele(params());                       // the server as the test connects to it (its socket)
//   dbkuo().Open(rele.Parametros());                        // the same server through the relay
//   rele.Cortar(ReencaminhadorPg::AntesDaSincronizacao, "with v as", 2);
//   ...                                                     // cut once there; later connections pass whole
//   rele.Cortou()
//
// The points, at the n-th statement (an Execute of the extended protocol, or a simple query) whose text holds the
// given piece, counted over every connection from the call on:
//   AntesDoEnvio          the statement never reaches the server (a commit that never arrived);
//   DepoisDoEnvio         it reaches the server, which runs it with nobody left to answer (a commit still running);
//   AntesDoResultado      the server runs it, and nothing of its answer reaches the client;
//   AntesDaSincronizacao  its answer reaches the client, and the server's answer to the sync after it does not.
// A cut closes both sides of that connection; the server ends the session as after a network loss.
//
// In place of the cut, a point may run the test's own end of the session (`EmVez`: a restart of the server, the
// session ended by the administrator), given the server process of that connection: the relay then drops what the
// cut would drop and, from then on, passes the client nothing but the server's farewell (its FATAL error), as a
// client meets a restart. `EmVez` must end that session. Several cuts armed at once are made in turn, each counted
// from the one before (a cut, then another while the connection is opened again).

#include "platform/PgConnection.h"

#include <QByteArray>

#include <functional>
#include <memory>
#include <vector>

namespace tavoren::test {

class ReencaminhadorPg {
public:
    enum Ponto { AntesDoEnvio, DepoisDoEnvio, AntesDoResultado, AntesDaSincronizacao };
    struct Corte {
        Ponto ponto;
        QByteArray trecho;
        int ocorrencia = 1;
        std::function<void(int processo)> EmVez; // empty: cut
    };

    explicit ReencaminhadorPg(const pg::ConnectionParams& servidor);
    ~ReencaminhadorPg();
    ReencaminhadorPg(const ReencaminhadorPg&) = delete;
    ReencaminhadorPg& operator=(const ReencaminhadorPg&) = delete;

    // `servidor`'s parameters with the relay's socket in place of the server's.
    pg::ConnectionParams Parametros() const;
    // Arms one cut (replacing those armed and not yet made).
    void Cortar(Ponto ponto, const QByteArray& trecho, int ocorrencia = 1);
    // Arms these, in turn (replacing those armed and not yet made).
    void Cortar(std::vector<Corte> cortes);
    // Whether every armed cut was made.
    bool Cortou() const;

private:
    struct Estado;
    std::unique_ptr<Estado> m;
};

} // namespace tavoren::test
