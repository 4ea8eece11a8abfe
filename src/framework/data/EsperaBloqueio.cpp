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

int LimiteConsultaSegundos()
{
    return lerInteiro("Conexao/LimiteConsulta", 120);
}

int EsperaReconexaoMs()
{
    return lerInteiro("Conexao/EsperaReconexao", 30) * 1000;
}

void TravarComEspera(TDatabase& Banco, const QString& Comando, int EsperaMs,
                     const std::function<bool()>& ContinuarEsperando)
{
    // On the database's own road, so a connection lost while waiting is met as every statement meets it.
    const QByteArray espera = QByteArray::number(qMax(EsperaMs, 1)) + "ms";
    const QByteArray anterior = Banco.Exec("select current_setting('lock_timeout')").text(0, 0).toUtf8();
    const auto definirEspera = [&](const QByteArray& valor) {
        const QVariant v(QString::fromUtf8(valor));
        Banco.ExecTranslated("select set_config('lock_timeout', $1, true)", &v, 1);
    };
    for (;;) {
        // A try that runs out is undone to the savepoint (its wait limit with it); a lock taken is kept when the
        // savepoint is released, and the transaction's former limit is put back.
        Banco.Exec("savepoint tavoren_espera_bloqueio");
        try {
            definirEspera(espera);
            Banco.Exec(Comando.toUtf8());
        } catch (const pg::PgError& e) {
            if (e.connectionLost())
                throw;
            Banco.Exec("rollback to savepoint tavoren_espera_bloqueio");
            if (e.sqlState() != QLatin1String(kEsperaEsgotada))
                throw;
            if (!ContinuarEsperando())
                throw EAbort();
            continue;
        }
        Banco.Exec("release savepoint tavoren_espera_bloqueio");
        definirEspera(anterior);
        return;
    }
}

} // namespace tavoren
