#pragma once
// Statements sent to the server without waiting for each one's answer (libpq's pipeline mode), so that the
// workstation goes on with its own work while the server runs them: a save builds its next batch while the server
// writes the one before.
//
//     TFilaComandos fila;                  // on dbkuo() unless given another connection
//     fila.Enviar(sql1, valores1);         // returns at once
//     fila.Enviar(sql2, valores2);
//     ...work of the workstation...
//     pg::Result r1 = fila.Receber();      // in the order sent, waiting for each
//     pg::Result r2 = fila.Receber();
//
// Each statement is one statement with ':' markers, bound as the query routines bind them (ComandoSQL.h). The
// statements run in the caller's transaction, and only in one: Enviar outside a transaction throws EDatabaseError
// before anything is sent. (Outside one each sync the queue sends would commit what was sent before it - when
// another statement needs the connection, when a send fails - and a connection lost at that sync would leave
// unknown whether it committed: a caller without a transaction runs the queue in TControleTransacao::Executar.)
// The first statement that fails stops the rest: Receber throws, for it, the error the same statement sent alone
// throws, and the statements after it are not run and leave the queue (Pendentes() is 0). The transaction is then
// aborted, as after a failing statement sent alone, for its owner to roll back; the connection is usable at once.
// The last statement's result is handed back once the server answered the queue's closing sync: a connection lost
// before that answer (a restart, a failover, a cut network) is that statement's failure, met as a statement sent
// alone meets a lost connection inside a transaction (Database.h: the transaction undone, the user told so); so is
// the server's farewell (a FATAL error: a restart, the session ended) met among the results, after which no sync
// is sent. Any
// other statement on the same connection meanwhile (a query, a commit) first reads what the queue still waits for,
// which it keeps for its Receber, a failure at the sync included. A queue destroyed with results unread drops them;
// a connection lost meanwhile is met by the next statement, as a lost transaction.

#include "Database.h"

#include <QString>
#include <QVariant>

#include <deque>
#include <exception>
#include <optional>
#include <variant>

namespace tavoren {

class TFilaComandos {
public:
    explicit TFilaComandos(TDatabase& Banco = dbkuo());
    ~TFilaComandos();
    TFilaComandos(const TFilaComandos&) = delete;
    TFilaComandos& operator=(const TFilaComandos&) = delete;

    // Sends the statement with its values (a QVariantList, one per marker, or a single value). Throws pg::PgError
    // when it cannot be sent; EDatabaseError outside a transaction, and for more values than markers or than one
    // statement takes (65,535), before anything is sent.
    void Enviar(const QString& SQL, const QVariant& Parametros = {});
    // The result of the oldest statement not yet received, waiting for it; throws its error. Without a statement
    // pending throws std::logic_error.
    pg::Result Receber();
    // Statements sent whose results were not received.
    int Pendentes() const { return m_enviados + int(m_lidos.size()); }

private:
    friend class TDatabase;
    // Reads everything sent into m_lidos and leaves pipeline mode (another statement is about to use the connection).
    void Esvaziar();
    // The next result from the server (the queue in pipeline mode), checked.
    pg::Result lerProximo();
    // After an error: nothing pending any more, pipeline mode left, a lost connection recovered.
    void falhou(const pg::PgError& e);
    // Pipeline mode left after the sync's answer; what was met instead of it (a lost connection), if anything.
    // `perdida`: the server's farewell was met, and no sync is sent.
    std::optional<pg::PgError> sair(bool perdida = false);

    TDatabase& m_banco;
    bool m_emPipeline = false;
    bool m_emTransacao = false; // a transaction ran when the first statement of the pending ones was sent
    int m_enviados = 0;         // sent and still on the server's side
    std::deque<std::variant<pg::Result, std::exception_ptr>> m_lidos; // read ahead by Esvaziar, in order
};

} // namespace tavoren
