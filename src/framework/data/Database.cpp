#include "Database.h"

#include "platform/InstallSettings.h"

#include "ComandoSQL.h"
#include "EsperaBloqueio.h"
#include "FilaComandos.h"
#include "ValoresPg.h"

#include <libpq-fe.h>

#include <QElapsedTimer>
#include <QThread>
#include <QUuid>
#include <QVarLengthArray>

namespace tavoren {

EDatabaseError::EDatabaseError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message)
{
}

EDatabaseError::EDatabaseError(const QString& message, const QString& texto)
    : std::runtime_error(message.toStdString()), m_message(message), m_texto(texto)
{
}

QString TextoParaUsuario(const std::exception& e)
{
    if (const auto* d = dynamic_cast<const EDatabaseError*>(&e))
        return d->Texto();
    return QString::fromUtf8(e.what());
}

void Abort() { throw EAbort(); }

EConexaoPerdida::EConexaoPerdida(const QString& mensagem) : pg::PgError(mensagem, QStringLiteral("08006"), true) {}

bool ExcecaoJaAvisada(const std::exception& e)
{
    return dynamic_cast<const EAbort*>(&e) || dynamic_cast<const EConexaoPerdida*>(&e);
}

namespace {
// What the user was last told of a lost connection (a connection's recovery, any connection of the program).
QString& avisoConexao()
{
    static QString aviso;
    return aviso;
}
} // namespace

bool RepeteAvisoConexao(const QString& texto)
{
    return !avisoConexao().isEmpty() && texto.contains(avisoConexao());
}

namespace {
// What a transaction lost with the connection throws until its owner ends it: what the user was told of it (also
// when the user gave up waiting for the server).
QString avisoTransacaoPerdida()
{
    return avisoConexao().isEmpty() ? MensagemConexaoPerdida(TTrabalhoPerdido::Desfeito, true) : avisoConexao();
}
} // namespace

QString MensagemConexaoPerdida(TTrabalhoPerdido trabalho, bool restabelecida)
{
    QString m = restabelecida ? QStringLiteral("A conexão com o servidor foi perdida e já foi restabelecida.")
                              : QStringLiteral("A conexão com o servidor foi perdida e o servidor ainda não responde.");
    switch (trabalho) {
    case TTrabalhoPerdido::Nenhum:
        m += QStringLiteral("\r\nNada estava sendo gravado: nenhum trabalho foi perdido.");
        break;
    case TTrabalhoPerdido::Desfeito:
        m += QStringLiteral("\r\nA gravação em andamento foi desfeita pelo servidor: nada dela ficou gravado. "
                            "Faça-a novamente.");
        break;
    case TTrabalhoPerdido::Concluido:
        m += QStringLiteral("\r\nA gravação em andamento foi concluída antes da queda: nada foi perdido.");
        break;
    case TTrabalhoPerdido::Confirmando:
        // Told only while the server does not answer: once it does, the commit is found concluded or undone.
        m += QStringLiteral("\r\nA gravação em andamento estava sendo concluída: confira se ela ficou gravada antes "
                            "de fazê-la novamente.");
        break;
    case TTrabalhoPerdido::Interrompido:
        // A statement outside a transaction may have completed just before the loss: the user checks.
        m += QStringLiteral("\r\nA operação em andamento foi interrompida: confira o resultado antes de fazê-la "
                            "novamente.");
        break;
    }
    return m;
}

TDatabase& dbkuo()
{
    static TDatabase db;
    return db;
}

namespace {
std::function<QString()>& senhaConsulta()
{
    static std::function<QString()> senha;
    return senha;
}
} // namespace

void DefinirSenhaConsulta(std::function<QString()> Senha)
{
    senhaConsulta() = std::move(Senha);
}

void AbrirBancoConsulta(TDatabase& Banco)
{
    if (!senhaConsulta())
        throw EDatabaseError(QStringLiteral("A senha do usuário de consulta não foi definida."));
    pg::ConnectionParams params = dbkuo().Params();
    params.user = QLatin1String(kReportRole);
    params.password = senhaConsulta()();
    Banco.Open(params);
    // Text a user types may run for ever: the server cuts it at the reporting limit (57014, said by the caller).
    Banco.Exec("SET statement_timeout = " + QByteArray::number(qint64(LimiteConsultaSegundos()) * 1000));
}

void TDatabase::esvaziarFila() const
{
    if (m_fila)
        m_fila->Esvaziar();
}

bool TDatabase::antesDeEnviar()
{
    const bool recuperar = m_recuperacao && !m_recuperando;
    if (recuperar && m_transacaoPerdida)
        throw EConexaoPerdida(avisoTransacaoPerdida());
    const bool emTransacao = InTransaction();
    if (recuperar && emTransacao && transacaoIncerta())
        conexaoPerdida(TTrabalhoPerdido::Desfeito);
    if (recuperar && !emTransacao)
        verificarConexao();
    return emTransacao;
}

bool TDatabase::emTransacao() const
{
    PGconn* c = m_conn.raw();
    if (!c)
        return false;
    const PGTransactionStatusType st = PQtransactionStatus(c);
    if (st != PQTRANS_UNKNOWN) {
        m_transacaoAberta = st == PQTRANS_INTRANS || st == PQTRANS_INERROR || st == PQTRANS_ACTIVE;
        return m_transacaoAberta;
    }
    // A connection gone bad answers "unknown": with recovery on, the state it had when last seen stands until
    // someone meets the loss (the next connection must not take the transaction's statements alone); without it
    // nothing survives the connection, which no one opens again.
    return m_recuperacao && m_transacaoAberta;
}

bool TDatabase::transacaoIncerta() const
{
    return m_conn.raw() && PQstatus(m_conn.raw()) != CONNECTION_OK && m_transacaoAberta;
}

void TDatabase::perdeuConexao(bool emTransacao, TTrabalhoPerdido foraDeTransacao)
{
    if (m_recuperacao && !m_recuperando && !m_params.database.isEmpty())
        conexaoPerdida(emTransacao ? TTrabalhoPerdido::Desfeito : foraDeTransacao);
}

void TDatabase::Open(const pg::ConnectionParams& params)
{
    esvaziarFila();
    m_transacaoPerdida = false;
    m_provaAnterior.clear();
    m_sessao = abrirSessao(params);
    m_params = params;
}

TDatabase::TSessaoServidor TDatabase::abrirSessao(const pg::ConnectionParams& params)
{
    FixarZonaLocal();
    m_transacaoAberta = false;
    m_conn.open(params);
    // Read committed is the server's default; it is said here so that no server setting changes it.
    m_conn.exec("SET SESSION CHARACTERISTICS AS TRANSACTION ISOLATION LEVEL READ COMMITTED");
    const int limite = LimiteTransacaoOciosa >= 0 ? LimiteTransacaoOciosa : LimiteTransacaoOciosaSegundos();
    m_conn.exec("SET idle_in_transaction_session_timeout = " + QByteArray::number(qint64(limite) * 1000));
    // A workstation's statements are planned for one run each: compiling the plan of one the server costs high (a
    // list over a hundred thousand rows) took longer than it saved.
    // Up to four workers where a table asks for them (the receivable installments); the planner's own rule gives a
    // table of under 72 MB no more than the server's default two. Both settings in one round trip.
    // In the same round trip, the session as the server knows it (its process and the moment it began), so that
    // after a loss the next connection can tell whether it still runs there.
    const pg::Result sessao = m_conn.exec("SET jit = off; SET max_parallel_workers_per_gather = 4; "
                                          "select backend_start::text from pg_stat_activity where pid = pg_backend_pid()");
    return {PQbackendPID(m_conn.raw()), sessao.rows() > 0 ? sessao.text(0, 0) : QString()};
}

void TDatabase::Close()
{
    esvaziarFila();
    m_conn.close();
    m_params = {}; // closed on purpose: nothing to open again
    m_transacaoPerdida = false;
    m_transacaoAberta = false;
    m_sessao = {};
    m_provaAnterior.clear();
}

void TDatabase::DefinirAoReconectar(const QString& nome, std::function<bool(TDatabase&)> passo)
{
    for (auto& [n, p] : m_aoReconectar)
        if (n == nome) {
            p = std::move(passo);
            return;
        }
    m_aoReconectar.emplace_back(nome, std::move(passo));
}

namespace {

// The recovery running: its own statements go straight to the server, and a second loss does not nest.
class TRecuperando {
public:
    explicit TRecuperando(bool& flag) : m_flag(flag) { m_flag = true; }
    ~TRecuperando() { m_flag = false; }
    TRecuperando(const TRecuperando&) = delete;
    TRecuperando& operator=(const TRecuperando&) = delete;

private:
    bool& m_flag;
};

} // namespace

bool TDatabase::encerrarSessao(const TSessaoServidor& antiga)
{
    if (antiga.pid <= 0 || antiga.inicio.isEmpty())
        return true;
    // Found by its process and the moment it began: a server restarted or taken over by a standby has no such
    // session, and a process number used again belongs to a session begun later.
    const pg::Result r = m_conn.execParams(
        "select pg_terminate_backend(pid, 10000) from pg_stat_activity where pid = $1 and backend_start = "
        "$2::timestamptz",
        {pg::Param(QByteArray::number(antiga.pid)), pg::Param(antiga.inicio.toUtf8())});
    return r.rows() == 0 || r.text(0, 0) == QLatin1String("t");
}

TTrabalhoPerdido TDatabase::reconectar(TTrabalhoPerdido trabalho, const QByteArray& prova)
{
    TRecuperando recuperando(m_recuperando);
    TRecuperacaoConexao& usuario = *m_recuperacao;
    usuario.Aguardando(true);
    QElapsedTimer espera;
    espera.start();
    bool sessaoMantida = true;
    const TSessaoServidor antiga = m_sessao;
    for (;;) {
        try {
            const TSessaoServidor nova = abrirSessao(m_params);
            // The old session may still run on this server (a network cut the server has not noticed, a commit
            // still being carried out): it is ended, and waited for, before anything is asked of what it did, so
            // that what the server holds is final.
            if (encerrarSessao(antiga)) {
                if (!prova.isEmpty()) {
                    // The commit that the loss cut off left its row where it was committed, and only there (a
                    // standby that took over before the commit reached it has none).
                    const pg::Result r = m_conn.execParams("select 1 from transacao_gravada where trgchave = $1::uuid",
                                                           {pg::Param(prova)});
                    trabalho = r.rows() > 0 ? TTrabalhoPerdido::Concluido : TTrabalhoPerdido::Desfeito;
                }
                sessaoMantida = true;
                for (auto& [nome, passo] : m_aoReconectar)
                    sessaoMantida = passo(*this) && sessaoMantida;
                m_sessao = nova;
                break;
            }
        } catch (const pg::PgError& e) {
            if (m_conn.isOpen() && !e.connectionLost())
                throw; // the server answers, and refuses: not a matter of waiting
        }
        if (espera.elapsed() >= EsperaReconexaoMs()) {
            usuario.Aguardando(false);
            const QString mensagem = MensagemConexaoPerdida(trabalho, false);
            avisoConexao().clear();
            const bool continuar = usuario.ContinuarTentando(mensagem + QStringLiteral("\r\nDeseja continuar tentando?"));
            avisoConexao() = mensagem;
            if (!continuar)
                throw EConexaoPerdida(mensagem);
            usuario.Aguardando(true);
            espera.restart();
        }
        QThread::msleep(500);
    }
    ++m_reconexoes;
    usuario.Aguardando(false);
    const QString mensagem = MensagemConexaoPerdida(trabalho, true);
    avisoConexao().clear();
    usuario.Restabelecida(mensagem);
    avisoConexao() = mensagem;
    if (!sessaoMantida)
        usuario.EntrarNovamente(QStringLiteral("A sua sessão foi encerrada enquanto a conexão estava perdida: entre "
                                               "novamente."));
    return trabalho;
}

void TDatabase::conexaoPerdida(TTrabalhoPerdido trabalho)
{
    const bool emTransacao = trabalho == TTrabalhoPerdido::Desfeito;
    if (emTransacao)
        m_transacaoPerdida = true; // also when the user gives up waiting: the transaction is gone either way
    trabalho = reconectar(trabalho);
    throw EConexaoPerdida(MensagemConexaoPerdida(trabalho, true));
}

void TDatabase::verificarConexao()
{
    // Also a connection that a given-up wait left closed.
    if (m_params.database.isEmpty() || (m_conn.raw() && !m_conn.closedByServer()))
        return;
    reconectar(TTrabalhoPerdido::Nenhum);
}

template <class F> pg::Result TDatabase::enviar(F&& envio, TTrabalhoPerdido foraDeTransacao)
{
    esvaziarFila();
    if (!m_recuperacao || m_recuperando) {
        pg::Result r = envio();
        this->emTransacao();
        return r;
    }
    const bool emTransacao = antesDeEnviar();
    try {
        pg::Result r = envio();
        this->emTransacao(); // the state it left (a BEGIN's), should the connection go before the next
        return r;
    } catch (const pg::PgError& e) {
        if (e.connectionLost())
            perdeuConexao(emTransacao, foraDeTransacao);
        throw;
    }
}

pg::Result TDatabase::Exec(const QByteArray& sql)
{
    return enviar([&] { return m_conn.exec(sql); });
}

bool TDatabase::InTransaction() const
{
    esvaziarFila();
    return m_transacaoPerdida || emTransacao();
}

void TDatabase::StartTransaction()
{
    if (InTransaction())
        throw EDatabaseError(QStringLiteral("Transaction already active"));
    const auto begin = [&] { return m_conn.exec("BEGIN"); };
    try {
        enviar(begin, TTrabalhoPerdido::Nenhum);
    } catch (const EConexaoPerdida&) {
        // Nothing had begun: the user was told so, and the transaction begins on the connection opened again.
        if (!m_conn.isOpen())
            throw;
        enviar(begin, TTrabalhoPerdido::Nenhum);
    }
}

namespace {

// The proof of a commit: a row the transaction writes itself, keyed by a value drawn for it, so that it exists
// exactly where the transaction was committed (db/functions/gravacao.sql; none for a transaction that wrote nothing).
constexpr const char* kProvaGravacao = "select f_provar_gravacao($1::uuid, $2::uuid)";

} // namespace

void TDatabase::Commit()
{
    esvaziarFila();
    // Whatever the commit meets, the transaction ends here, for everyone: nothing of it outlives it.
    struct TFim {
        TDatabase& banco;
        ~TFim()
        {
            banco.m_transacaoPerdida = false;
            banco.m_transacaoAberta = false;
        }
    } fim{*this};
    if (m_transacaoPerdida) // its owner ends the transaction the loss took: it never reports success
        throw EConexaoPerdida(avisoTransacaoPerdida());
    if (!m_conn.raw())
        return;
    if (transacaoIncerta()) {
        // The connection went while the transaction ran and nobody met it yet: the server undid it.
        if (!m_recuperacao || m_recuperando || m_params.database.isEmpty())
            throw pg::PgError(QString::fromUtf8(PQerrorMessage(m_conn.raw())).trimmed(), {}, true);
        throw EConexaoPerdida(MensagemConexaoPerdida(reconectar(TTrabalhoPerdido::Desfeito), true));
    }
    const PGTransactionStatusType st = PQtransactionStatus(m_conn.raw());
    if (st != PQTRANS_INTRANS && st != PQTRANS_INERROR && st != PQTRANS_ACTIVE)
        return;
    if (st == PQTRANS_INERROR) {
        // COMMIT would answer ROLLBACK without an error: say it.
        desfazer();
        throw pg::PgError(QStringLiteral("A transação foi desfeita: uma instrução falhou dentro dela."),
                          QStringLiteral("25P02"));
    }
    if (!m_recuperacao || m_recuperando) {
        m_conn.exec("COMMIT");
        return;
    }
    const QByteArray prova = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    bool provada = false;
    try {
        provada = m_conn.execParams(kProvaGravacao,
                                    {pg::Param(prova), m_provaAnterior.isEmpty() ? pg::Param() : pg::Param(m_provaAnterior)})
                      .text(0, 0)
                  == QLatin1String("t");
    } catch (const pg::PgError& e) {
        if (!e.connectionLost()) {
            desfazer();
            throw;
        }
        // The commit was not sent: the server undid the transaction.
        throw EConexaoPerdida(MensagemConexaoPerdida(reconectar(TTrabalhoPerdido::Desfeito), true));
    }
    try {
        m_conn.exec("COMMIT");
    } catch (const pg::PgError& e) {
        if (!e.connectionLost())
            throw;
        // What became of it is asked on the next connection, once the old session is over.
        const TTrabalhoPerdido trabalho =
            provada ? reconectar(TTrabalhoPerdido::Confirmando, prova) : reconectar(TTrabalhoPerdido::Nenhum);
        if (trabalho == TTrabalhoPerdido::Desfeito)
            throw EConexaoPerdida(MensagemConexaoPerdida(trabalho, true));
    }
    if (provada)
        m_provaAnterior = prova;
}

void TDatabase::Rollback()
{
    esvaziarFila();
    // A transaction lost with the connection, met or not yet, was undone by the server: nothing to send.
    const bool aberta = !m_transacaoPerdida && !transacaoIncerta() && InTransaction();
    m_transacaoPerdida = false;
    m_transacaoAberta = false;
    if (aberta)
        desfazer();
}

void TDatabase::desfazer()
{
    m_transacaoAberta = false;
    try {
        m_conn.exec("ROLLBACK");
    } catch (const pg::PgError& e) {
        if (!e.connectionLost())
            throw;
        // The server ended the session (its farewell read here): it undid the transaction, as asked. The
        // connection is dropped, so the next statement opens it again, with recovery on, or says it is gone.
        m_conn.close();
    }
}

pg::Result TDatabase::ExecTranslated(const QByteArray& sql, const QVariant* values, int count)
{
    if (!m_conn.raw() && (!m_recuperacao || m_params.database.isEmpty()))
        throw pg::PgError(QStringLiteral("no connection to the database server"), {}, true);
    return enviar([&] { return executarTraduzido(sql, values, count); });
}

pg::Result TDatabase::executarTraduzido(const QByteArray& sql, const QVariant* values, int count)
{
    QVarLengthArray<QByteArray, 16> textos(count);
    QVarLengthArray<const char*, 16> ptrs(count);
    QVarLengthArray<Oid, 16> tipos(count);
    for (int i = 0; i < count; ++i) {
        unsigned int tipo = 0;
        if (CodificarParametro(values[i], textos[i], tipo))
            ptrs[i] = textos[i].constData();
        else
            ptrs[i] = nullptr;
        tipos[i] = tipo;
    }
    return m_conn.execRaw(sql, count, tipos.data(), ptrs.data());
}

} // namespace tavoren
