#pragma once
// The program's one database connection `dbkuo` and the errors of the dataset layer.
//
// Every query, dataset and routine of the program runs on `dbkuo()` unless it is given another TDatabase. The
// connection data module connects it at start-up; tests point it at their own database with Open(params).
// Statements are sent with PQexecParams: values never enter the SQL text (see ComandoSQL.h for the markers).

#include "platform/PgConnection.h"

#include <QString>
#include <QVariant>

#include <exception>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <vector>

namespace tavoren {

class TDataSet;
class TFilaComandos;

// A misuse of a dataset or field found by the layer itself ("Field 'x' not found", "Dataset not in edit or insert
// mode", "Field 'x' must have a value", "'abc' is not a valid integer value", "Update failed"). Errors of the
// server arrive as pg::PgError.
// A refusal of a field's value also carries the clerk's words, naming the field by its caption (Texto).
class EDatabaseError : public std::runtime_error {
public:
    explicit EDatabaseError(const QString& message);
    EDatabaseError(const QString& message, const QString& texto);
    QString message() const { return m_message; }
    // What the clerk is shown: the Portuguese text when the layer gave one, else the message.
    QString Texto() const { return m_texto.isEmpty() ? m_message : m_texto; }

private:
    QString m_message;
    QString m_texto;
};

// The text of an error as the clerk is shown it: a dataset's refusal in the clerk's words, anything else its what().
QString TextoParaUsuario(const std::exception& e);

// The silent exception: handlers (BeforePost, BeforeDelete ...) call Abort() to stop the operation without a
// message; the application's error handler ignores it.
class EAbort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};
[[noreturn]] void Abort();

// The connection to the server was lost and the user has been told what became of the work in hand (the
// message): the operation that met it did not complete. A pg::PgError with connectionLost(), so code that tells
// database errors apart still sees one; the program's error handlers show it no second time (ExcecaoJaAvisada).
class EConexaoPerdida : public pg::PgError {
public:
    explicit EConexaoPerdida(const QString& mensagem);
};

// True for the exceptions the user must not be shown (again): EAbort, EConexaoPerdida.
bool ExcecaoJaAvisada(const std::exception& e);
// True when `texto` holds what the user was last told of a lost connection (the text of the EConexaoPerdida that
// followed): a screen's own catch that shows the exception's text says nothing new, and the message box shows it no
// second time (EventosMensagem.h).
bool RepeteAvisoConexao(const QString& texto);

// What a lost connection was in the middle of, as the user is told it.
enum class TTrabalhoPerdido {
    Nenhum,     // nothing was running on the connection: nothing lost
    Desfeito,   // a transaction was running: the server undid all of it
    Concluido,  // the commit got through before the connection went: nothing lost
    Interrompido, // a statement outside a transaction was cut off: it did not complete
    Confirmando // the commit was on its way, and the server does not answer yet: what became of it is not known
};

// The user's side of a connection coming back (the program's windows; a test's operator): told when it is back
// and what became of the work in hand, asked whether to keep trying while the server does not answer, and asked to
// log in again when the login session ended meanwhile.
class TRecuperacaoConexao {
public:
    virtual ~TRecuperacaoConexao() = default;
    virtual void Restabelecida(const QString& mensagem) = 0;
    virtual bool ContinuarTentando(const QString& mensagem) = 0;
    // False when the user did not log in again (the connection stays open; the program decides what follows).
    virtual bool EntrarNovamente(const QString& mensagem) = 0;
    // The wait for the server begins (true) and ends (false): a busy cursor, say.
    virtual void Aguardando(bool) {}
};

// The texts the user is given (one place, for every screen and the tests that read them).
QString MensagemConexaoPerdida(TTrabalhoPerdido trabalho, bool restabelecida);

class TDatabase {
public:
    TDatabase() = default;
    TDatabase(const TDatabase&) = delete;
    TDatabase& operator=(const TDatabase&) = delete;

    QString DatabaseName = QStringLiteral("dbkuo");
    QString AliasName = QStringLiteral("Tavoren"); // the data source the connection came from ("Tavoren_Ext")

    // The seconds after which the server ends this connection's session when a transaction stays idle in it (a
    // frozen workstation holding locks); 0 no limit; below 0 the user's setting (EsperaBloqueio.h). Read by Open.
    int LimiteTransacaoOciosa = -1;
    // Connects (closing a previous connection first). Throws pg::PgError when the server cannot be reached.
    void Open(const pg::ConnectionParams& params);
    void Close();
    bool Connected() const { return m_conn.isOpen(); }

    // Recovery from a lost connection (the server restarted or failed over, the network went, the server ended the
    // session), for every statement of this connection; off until a recovery is set. A connection the server closed
    // while idle is opened again before the next statement is sent, and the user told nothing was lost. A
    // statement that meets the loss opens it again and throws EConexaoPerdida after telling the user what became
    // of the work in hand: a transaction undone (its statements until the owner's Rollback throw the same, as in
    // an aborted transaction, so nothing of it is written on the new connection), a commit that got through (no
    // error then: found by its proof on the new connection, docs/deployment.md), a statement cut off. Before anything
    // is asked or told, the old session is ended on the server if it still runs there (a cut network the server has
    // not noticed, a commit still being carried out), so what the user is told is what the server holds. A server
    // error of FATAL or PANIC severity, or of the connection classes, is a lost connection wherever it is met
    // (pg::SessionEnded), also before libpq has read the end of the stream. While the server
    // does not answer it is tried again every half second; after "Conexao/EsperaReconexao" seconds (default 30)
    // the user is asked whether to keep trying, and No gives up with EConexaoPerdida (the next statement tries
    // again). `recuperacao` is kept, not owned; nullptr turns recovery off.
    void DefinirRecuperacao(TRecuperacaoConexao* recuperacao) { m_recuperacao = recuperacao; }
    TRecuperacaoConexao* Recuperacao() const { return m_recuperacao; }
    // Run on every connection opened again, before the user is told (session state that lives with the
    // connection, such as the login session's server connection); false: the login session is gone and the user
    // is asked to log in again. Named, so a second login replaces its step.
    void DefinirAoReconectar(const QString& nome, std::function<bool(TDatabase&)> passo);
    // How many times the connection was opened again after a loss.
    int Reconexoes() const { return m_reconexoes; }
    const pg::ConnectionParams& Params() const { return m_conn.params(); }

    // Transactions, read committed. StartTransaction inside a transaction throws EDatabaseError; Commit of a
    // transaction that a failed statement aborted rolls it back and throws (it never reports success);
    // Commit and Rollback without a transaction do nothing. With recovery on, a connection that goes bad while a
    // transaction runs (met by a queue's sync, say, before any statement of the transaction's own) leaves the
    // transaction's state unknown: it counts as lost, whoever meets it first - InTransaction() is true, a
    // statement or the Commit opens the connection again and throws EConexaoPerdida telling the user the work was
    // undone, Rollback ends it. Without recovery no transaction survives the connection (InTransaction() is
    // false) and the Commit throws the lost connection. Commit and Rollback end the transaction whatever they meet
    // (a loss at any point of the commit included): after either, InTransaction() is false, and a Rollback that
    // meets the server's farewell throws nothing (the server undid the transaction; the next statement opens the
    // connection again). With recovery on, a commit of a transaction that wrote writes its proof first, a row of
    // `transacao_gravada` keyed by a value drawn for it, in the same round trip as before.
    void StartTransaction();
    void Commit();
    void Rollback();
    bool InTransaction() const; // also a transaction lost with the connection, until its owner ends it

    // Applies the cached updates of several datasets as one save: StartTransaction, ApplyUpdates of each in
    // order, Commit, then CommitUpdates of each. On failure: Rollback, every dataset keeps its pending records,
    // the error passes on. Throws EDatabaseError inside a running transaction (like StartTransaction).
    void ApplyUpdates(std::initializer_list<TDataSet*> dataSets);

    // The libpq connection, for the layer and the routines (a queue's statements read to their end first).
    pg::Connection& Connection()
    {
        esvaziarFila();
        return m_conn;
    }

    // Runs an already translated statement ($1..$n) with the values bound as typed parameters (ComandoSQL.h).
    // Throws pg::PgError.
    pg::Result ExecTranslated(const QByteArray& sql, const QVariant* values, int count);
    // A statement without parameters (savepoints, locks, settings) on the same road.
    pg::Result Exec(const QByteArray& sql);

private:
    friend class TFilaComandos;
    // A queue's statements read to their end before another statement uses the connection.
    void esvaziarFila() const;
    // The checks before a statement is sent (a transaction lost, a connection closed while idle), whether a
    // transaction runs; and the recovery after one met a lost connection. A queue's statements pass them too.
    bool antesDeEnviar();
    void perdeuConexao(bool emTransacao, TTrabalhoPerdido foraDeTransacao = TTrabalhoPerdido::Interrompido);
    // Whether a transaction runs as the server last told it (a bad connection keeps what it was), and whether
    // that is a transaction on a connection gone bad, not yet met.
    bool emTransacao() const;
    bool transacaoIncerta() const;
    // A session on the server: its process and the moment it began (pg_stat_activity's pid and backend_start).
    struct TSessaoServidor {
        int pid = 0;
        QString inicio;
    };
    TSessaoServidor abrirSessao(const pg::ConnectionParams& params);
    // Ends the old session on this server when it still runs there, waiting for it to go; false while it stays.
    bool encerrarSessao(const TSessaoServidor& antiga);
    // `foraDeTransacao`: what a loss outside a transaction is told as (a BEGIN's: nothing was running).
    template <class F> pg::Result enviar(F&& envio, TTrabalhoPerdido foraDeTransacao = TTrabalhoPerdido::Interrompido);
    [[noreturn]] void conexaoPerdida(TTrabalhoPerdido trabalho);
    // Opens the connection again and tells the user `trabalho`; with `prova`, the commit of that proof is looked up
    // first and told concluded or undone.
    TTrabalhoPerdido reconectar(TTrabalhoPerdido trabalho, const QByteArray& prova = {});
    // ROLLBACK; a lost connection met there drops the connection (the server undid the transaction).
    void desfazer();
    void verificarConexao();
    pg::Result executarTraduzido(const QByteArray& sql, const QVariant* values, int count);

    pg::Connection m_conn;
    pg::ConnectionParams m_params;
    TRecuperacaoConexao* m_recuperacao = nullptr;
    std::vector<std::pair<QString, std::function<bool(TDatabase&)>>> m_aoReconectar;
    bool m_transacaoPerdida = false; // a transaction lost with the connection, until its owner ends it
    mutable bool m_transacaoAberta = false; // the connection's transaction state when last known
    bool m_recuperando = false;
    int m_reconexoes = 0;
    TSessaoServidor m_sessao;   // this connection's session on the server
    QByteArray m_provaAnterior; // the proof of the last commit known done, deleted by the next commit
    TFilaComandos* m_fila = nullptr; // the queue in pipeline mode on this connection
};

// The program-wide connection.
TDatabase& dbkuo();

// The read-only reporting role (`consulta`), for text a user types: `AbrirBancoConsulta` opens `Banco` on dbkuo's
// server and database as that role, with the password start-up hands over (the installation's settings), and its
// statements limited to LimiteConsultaSegundos() (the server cuts a longer one with SQLSTATE 57014); without a
// password it throws EDatabaseError.
void DefinirSenhaConsulta(std::function<QString()> Senha);
void AbrirBancoConsulta(TDatabase& Banco);

} // namespace tavoren
