/*
 * Keeps a short in-memory history of output notices and passes each new one to a replaceable
 * shower. One mutex guards both the list and the shower.
 */
#include "AvisosSaida.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>

namespace tavoren {

namespace {
QMutex g_trava;
QStringList g_avisos;
TExibidorAvisos g_exibidor;
constexpr qsizetype kGuardados = 100;
} // namespace

void AvisarSaida(const QString& Texto)
{
    TExibidorAvisos exibidor;
    {
        QMutexLocker trava(&g_trava);
        g_avisos << Texto;
        // The 101st notice pushes out the oldest.
        if (g_avisos.size() > kGuardados)
            g_avisos.removeFirst();
        // The shower is copied under the lock and called after its release: QMutex is not
        // recursive, so a shower that calls AvisosSaida would otherwise block itself.
        exibidor = g_exibidor;
    }
    if (exibidor)
        exibidor(Texto);
}

QStringList AvisosSaida()
{
    QMutexLocker trava(&g_trava);
    return g_avisos;
}

void LimparAvisosSaida()
{
    QMutexLocker trava(&g_trava);
    g_avisos.clear();
}

TExibidorAvisos DefinirExibidorAvisos(TExibidorAvisos Exibidor)
{
    QMutexLocker trava(&g_trava);
    // Returning the previous shower lets the caller put it back later.
    return std::exchange(g_exibidor, std::move(Exibidor));
}

QString AvisoArquivoGravado(const QString& Caminho)
{
    const QFileInfo f(Caminho);
    return QStringLiteral("Arquivo gravado: \"%1\" na pasta %2")
        .arg(f.fileName(), QDir::toNativeSeparators(f.absolutePath()));
}

QString AvisoEnviadoImpressora(const QString& Impressora, int Copias)
{
    return Copias > 1 ? QStringLiteral("Enviado à impressora %1: %2 cópias").arg(Impressora).arg(Copias)
                      : QStringLiteral("Enviado à impressora %1").arg(Impressora);
}

} // namespace tavoren
