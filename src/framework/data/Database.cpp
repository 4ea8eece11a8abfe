#include "Database.h"

#include "InstallSettings.h"

#include "ComandoSQL.h"
#include "EsperaBloqueio.h"
#include "ValoresPg.h"

#include <libpq-fe.h>

#include <QVarLengthArray>

namespace tavoren {

EDatabaseError::EDatabaseError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message)
{
}

void Abort() { throw EAbort(); }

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
}

void TDatabase::Open(const pg::ConnectionParams& params)
{
    FixarZonaLocal();
    m_conn.open(params);
    // Read committed is the server's default; it is said here so that no server setting changes it.
    m_conn.exec("SET SESSION CHARACTERISTICS AS TRANSACTION ISOLATION LEVEL READ COMMITTED");
    const int limite = LimiteTransacaoOciosa >= 0 ? LimiteTransacaoOciosa : LimiteTransacaoOciosaSegundos();
    m_conn.exec("SET idle_in_transaction_session_timeout = " + QByteArray::number(qint64(limite) * 1000));
}

void TDatabase::Close() { m_conn.close(); }

bool TDatabase::InTransaction() const
{
    if (!m_conn.raw())
        return false;
    const PGTransactionStatusType st = PQtransactionStatus(m_conn.raw());
    return st == PQTRANS_INTRANS || st == PQTRANS_INERROR || st == PQTRANS_ACTIVE;
}

void TDatabase::StartTransaction()
{
    if (InTransaction())
        throw EDatabaseError(QStringLiteral("Transaction already active"));
    m_conn.exec("BEGIN");
}

void TDatabase::Commit()
{
    if (!m_conn.raw())
        return;
    const PGTransactionStatusType st = PQtransactionStatus(m_conn.raw());
    if (st == PQTRANS_IDLE)
        return;
    if (st == PQTRANS_INERROR) {
        // COMMIT would answer ROLLBACK without an error: say it.
        m_conn.exec("ROLLBACK");
        throw pg::PgError(QStringLiteral("A transação foi desfeita: uma instrução falhou dentro dela."),
                          QStringLiteral("25P02"));
    }
    m_conn.exec("COMMIT");
}

void TDatabase::Rollback()
{
    if (InTransaction())
        m_conn.exec("ROLLBACK");
}

pg::Result TDatabase::ExecTranslated(const QByteArray& sql, const QVariant* values, int count)
{
    PGconn* conn = m_conn.raw();
    if (!conn)
        throw pg::PgError(QStringLiteral("no connection to the database server"), {}, true);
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
