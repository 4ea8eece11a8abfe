#include "EsperaBloqueio.h"

#include "ValoresRegistro.h"

namespace tavoren {

namespace {

int lerInteiro(const char* nome, int padrao)
{
    bool ok = false;
    const int valor = LerValorRegistro(QString::fromLatin1(nome)).trimmed().toInt(&ok);
    return ok && valor >= 0 ? valor : padrao;
}

// The server's code for a lock not obtained within lock_timeout.
constexpr const char* kEsperaEsgotada = "55P03";

} // namespace

int EsperaNumeracaoMs()
{
    return lerInteiro("Conexao/EsperaNumeracao", 5) * 1000;
}

int LimiteTransacaoOciosaSegundos()
{
    return lerInteiro("Conexao/LimiteTransacaoOciosa", 600);
}

void TravarComEspera(TDatabase& Banco, const QString& Comando, int EsperaMs,
                     const std::function<bool()>& ContinuarEsperando)
{
    pg::Connection& c = Banco.Connection();
    const QByteArray espera = QByteArray::number(qMax(EsperaMs, 1)) + "ms";
    const QByteArray anterior = c.exec("select current_setting('lock_timeout')").text(0, 0).toUtf8();
    for (;;) {
        // A try that runs out is undone to the savepoint (its wait limit with it); a lock taken is kept when the
        // savepoint is released, and the transaction's former limit is put back.
        c.exec("savepoint tavoren_espera_bloqueio");
        try {
            c.execParams("select set_config('lock_timeout', $1, true)", {pg::Param(espera)});
            c.exec(Comando);
        } catch (const pg::PgError& e) {
            c.exec("rollback to savepoint tavoren_espera_bloqueio");
            if (e.sqlState() != QLatin1String(kEsperaEsgotada))
                throw;
            if (!ContinuarEsperando())
                throw EAbort();
            continue;
        }
        c.exec("release savepoint tavoren_espera_bloqueio");
        c.execParams("select set_config('lock_timeout', $1, true)", {pg::Param(anterior)});
        return;
    }
}

} // namespace tavoren
