#include "ImpressaoTexto.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <stdexcept>

namespace tavoren {

namespace {
void gravar(const QString& caminho, const QByteArray& texto, bool truncar)
{
    QFile f(caminho);
    const QIODevice::OpenMode modo = QIODevice::WriteOnly | (truncar ? QIODevice::Truncate : QIODevice::OpenModeFlag{});
    if (!f.open(modo) || f.write(texto) != texto.size() || !f.flush())
        throw std::runtime_error(("Não foi possível gravar em " + caminho + ": " + f.errorString()).toStdString());
}
} // namespace

QString ArquivoSpoolImpressao(const QString& Porta)
{
    QString nome = Porta;
    nome.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("_"));
    const QString pasta =
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/spool");
    QDir().mkpath(pasta);
    return pasta + QLatin1Char('/') + nome + QLatin1Char('-')
           + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmsszzz")) + QStringLiteral(".prn");
}

QString ImprimirTextoPorta(const QString& Porta, const QByteArray& Texto)
{
    const QString spool = ArquivoSpoolImpressao(Porta);
    gravar(spool, Texto, true);
    if (QDir::isAbsolutePath(Porta)) {
        // A device is written as it is (no truncation); a plain file is replaced.
        gravar(Porta, Texto, !Porta.startsWith(QLatin1String("/dev/")));
        return spool;
    }
    QProcess lp;
    lp.start(QStringLiteral("lp"), {QStringLiteral("-d"), Porta, QStringLiteral("-o"), QStringLiteral("raw"), spool});
    if (!lp.waitForStarted(5000) || !lp.waitForFinished(30000) || lp.exitStatus() != QProcess::NormalExit
        || lp.exitCode() != 0)
        throw std::runtime_error(("Não foi possível enviar à impressora " + Porta + ": "
                                  + QString::fromLocal8Bit(lp.readAllStandardError()).trimmed() + lp.errorString())
                                     .toStdString());
    return spool;
}

} // namespace tavoren
