#include "FilaComandos.h"

#include "ComandoSQL.h"

#include <libpq-fe.h>

#include <QVarLengthArray>

#include <optional>
#include <stdexcept>

namespace tavoren {

namespace {

pg::PgError erroConexao(PGconn* c)
{
    if (!c)
        return pg::PgError(QStringLiteral("no connection to the database server"), {}, true);
    return pg::PgError(QString::fromUtf8(PQerrorMessage(c)).trimmed(), {}, PQstatus(c) != CONNECTION_OK);
}

} // namespace

TFilaComandos::TFilaComandos(TDatabase& Banco) : m_banco(Banco) {}

TFilaComandos::~TFilaComandos()
{
    try {
        // Results nobody asked for: read and dropped, the connection given back as it was.
        PGconn* c = m_banco.m_conn.raw();
        while (m_enviados > 0 && c && PQstatus(c) == CONNECTION_OK) {
            --m_enviados;
            while (PGresult* r = PQgetResult(c))
                PQclear(r);
        }
        m_enviados = 0;
        sair(); // a connection lost meanwhile is met by the next statement, as a lost transaction
    } catch (...) {
    }
    if (m_banco.m_fila == this)
        m_banco.m_fila = nullptr;
}

void TFilaComandos::Enviar(const QString& SQL, const QVariant& Parametros)
{
    const auto t = TraduzirSQL(SQL);
    const std::vector<QVariant> valores = ValoresPosicionais(*t, Parametros);
    const int n = int(valores.size());
    QVarLengthArray<QByteArray, 16> textos(n);
    QVarLengthArray<const char*, 16> ptrs(n);
    QVarLengthArray<Oid, 16> tipos(n);
    for (int i = 0; i < n; ++i) {
        unsigned int tipo = 0;
        ptrs[i] = CodificarParametro(valores[size_t(i)], textos[i], tipo) ? textos[i].constData() : nullptr;
        tipos[i] = tipo;
    }
    // libpq's own limit, said before anything is sent: a send it refuses would leave the queue half sent.
    if (n > 65535)
        throw EDatabaseError(QStringLiteral("Too many values for one statement (%1)").arg(n));
    // A statement after one that failed is not run (the failure was read ahead, waiting for its Receber).
    if (!m_lidos.empty() && std::holds_alternative<std::exception_ptr>(m_lidos.back()))
        return;
    if (!m_emPipeline) {
        if (m_banco.m_fila)
            m_banco.m_fila->Esvaziar(); // another queue's statements first
        // The checks a statement sent alone passes through first (a transaction lost, a connection closed while idle).
        m_emTransacao = m_banco.antesDeEnviar();
        if (!m_emTransacao)
            throw EDatabaseError(QStringLiteral("TFilaComandos outside a transaction"));
        PGconn* c = m_banco.m_conn.raw();
        if (!c)
            throw pg::PgError(QStringLiteral("no connection to the database server"), {}, true);
        if (!PQenterPipelineMode(c))
            throw erroConexao(c);
        m_emPipeline = true;
        m_banco.m_fila = this;
    }
    PGconn* c = m_banco.m_conn.raw();
    // A flush request after each statement: the server sends each result as it is ready, and the pipeline's one
    // sync at the end keeps the first error stopping the statements after it.
    if (!PQsendQueryParams(c, t->texto.constData(), n, tipos.data(), ptrs.data(), nullptr, nullptr, 0)
        || !PQsendFlushRequest(c) || PQflush(c) < 0) {
        const pg::PgError e = erroConexao(c);
        falhou(e);
        throw e;
    }
    ++m_enviados;
}

pg::Result TFilaComandos::Receber()
{
    if (!m_lidos.empty()) {
        auto lido = std::move(m_lidos.front());
        m_lidos.pop_front();
        if (auto* erro = std::get_if<std::exception_ptr>(&lido))
            std::rethrow_exception(*erro);
        return std::move(std::get<pg::Result>(lido));
    }
    if (m_enviados == 0)
        throw std::logic_error("TFilaComandos::Receber without a statement pending");
    return lerProximo();
}

pg::Result TFilaComandos::lerProximo()
{
    PGconn* c = m_banco.m_conn.raw();
    PGresult* r = PQgetResult(c);
    if (r)
        while (PGresult* fim = PQgetResult(c)) // the statement's end (a null) follows its result
            PQclear(fim);
    --m_enviados;
    try {
        pg::Result resultado = m_banco.m_conn.check(r);
        // The last result is the queue's success only once the server answered its sync: a connection lost
        // before that took the transaction with it.
        if (m_enviados == 0)
            if (const std::optional<pg::PgError> erro = sair())
                throw *erro;
        return resultado;
    } catch (const pg::PgError& e) {
        // The statements after it were not run (the server skips them up to the sync): they leave the queue. After
        // the server's farewell nothing more comes.
        while (m_enviados > 0 && !e.connectionLost() && PQstatus(c) == CONNECTION_OK) {
            --m_enviados;
            while (PGresult* resto = PQgetResult(c))
                PQclear(resto);
        }
        falhou(e);
        throw;
    }
}

void TFilaComandos::falhou(const pg::PgError& e)
{
    m_enviados = 0;
    sair(e.connectionLost());
    if (e.connectionLost())
        m_banco.perdeuConexao(m_emTransacao); // throws when the connection is recovered
}

std::optional<pg::PgError> TFilaComandos::sair(bool perdida)
{
    if (!m_emPipeline)
        return std::nullopt;
    m_emPipeline = false;
    if (m_banco.m_fila == this)
        m_banco.m_fila = nullptr;
    PGconn* c = m_banco.m_conn.raw();
    if (!c || perdida || PQstatus(c) != CONNECTION_OK) {
        // No sync is sent on a session the server ended: its answer would never come (a network gone quiet).
        if (c && perdida)
            PQexitPipelineMode(c);
        return erroConexao(c);
    }
    std::optional<pg::PgError> erro;
    bool sincronizado = false;
    if (PQpipelineSync(c)) {
        // Up to the sync's own result (nothing else is pending): the server's error state, if any, ends there.
        for (int nulos = 0; nulos < 2 && !sincronizado;) {
            PGresult* r = PQgetResult(c);
            if (!r) {
                ++nulos;
                continue;
            }
            nulos = 0;
            sincronizado = PQresultStatus(r) == PGRES_PIPELINE_SYNC;
            if (!sincronizado && PQresultStatus(r) == PGRES_FATAL_ERROR && !erro) {
                try {
                    m_banco.m_conn.check(r);
                } catch (const pg::PgError& e) {
                    erro = e;
                }
                continue; // check took the result
            }
            PQclear(r);
        }
    }
    if (!sincronizado && !erro)
        erro = erroConexao(c);
    if (erro && PQstatus(c) != CONNECTION_OK)
        erro = pg::PgError(erro->message(), erro->sqlState(), true);
    PQexitPipelineMode(c);
    return erro;
}

void TFilaComandos::Esvaziar()
{
    while (m_enviados > 0) {
        try {
            m_lidos.emplace_back(lerProximo());
        } catch (...) {
            m_lidos.emplace_back(std::current_exception());
        }
    }
    // The last one read also read the sync's answer, and a failure there is kept as its own.
    sair();
}

} // namespace tavoren
