#include "ImpressaoTexto.h"

#include "EventosExportacao.h"
#include "framework/data/DataSet.h"
#include "platform/PortaDispositivo.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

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

std::function<QStringList()>& fonteFilas()
{
    static std::function<QStringList()> fonte;
    return fonte;
}

QStringList filasDaMaquina()
{
    return fonteFilas() ? fonteFilas()() : QPrinterInfo::availablePrinterNames();
}
} // namespace

QString SQLImpressorasCadastradas() { return QStringLiteral("select * from impressora order by impr_nome"); }

QList<TImpressoraTexto> ImpressorasTexto()
{
    QList<TImpressoraTexto> lista;
    TQuery q(SQLImpressorasCadastradas());
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        lista.append({q[u"impr_nome"].AsString(), q[u"impr_porta"].AsString().trimmed()});
    for (const QString& fila : filasDaMaquina())
        lista.append({fila, fila});
    return lista;
}

QStringList PortasImpressaoTexto()
{
    QStringList portas;
    for (const TImpressoraTexto& i : ImpressorasTexto())
        portas << i.Porta;
    TQuery servicos(QStringLiteral("select distinct esiimp from esi"));
    servicos.Open();
    for (servicos.First(); !servicos.Eof(); servicos.Next())
        portas << servicos[u"esiimp"].AsString().trimmed();
    portas.removeAll(QString());
    portas.removeDuplicates();
    return portas;
}

void DefinirFilasImpressao(std::function<QStringList()> Fonte)
{
    fonteFilas() = std::move(Fonte);
}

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
    // Only a port the settings list, and only when it is a device or a queue: checked before anything is written.
    const QString porta = Porta.trimmed();
    if (!PortasImpressaoTexto().contains(porta))
        throw EPortaRecusada(QStringLiteral("A porta \"%1\" não está entre as impressoras cadastradas nem entre as "
                                            "filas de impressão desta máquina.")
                                 .arg(Porta));
    const TPortaResolvida destino = ResolverPorta(porta);
    const QString spool = ArquivoSpoolImpressao(porta);
    gravar(spool, Texto, true);
    if (destino.Tipo != TTipoPorta::Fila) {
        gravar(destino.Caminho, Texto, false); // a device is written as it is
        return spool;
    }
    QProcess lp;
    lp.start(QStringLiteral("lp"),
             {QStringLiteral("-d"), destino.Caminho, QStringLiteral("-o"), QStringLiteral("raw"), spool});
    if (!lp.waitForStarted(5000) || !lp.waitForFinished(30000) || lp.exitStatus() != QProcess::NormalExit
        || lp.exitCode() != 0)
        throw std::runtime_error(("Não foi possível enviar à impressora " + porta + ": "
                                  + QString::fromLocal8Bit(lp.readAllStandardError()).trimmed() + lp.errorString())
                                     .toStdString());
    return spool;
}

void ImprimirTextoEscolhido(const QString& Porta, const QByteArray& Texto, const QString& ArquivoDesktop, int Copias)
{
    for (int copia = 0; copia < std::max(Copias, 1); ++copia) {
        if (Porta == QLatin1String("<Arquivo>")) {
            const QString caminho = ObterPastaDesktop() + QLatin1Char('/') + ArquivoDesktop;
            gravar(caminho, Texto, true);
            QDesktopServices::openUrl(QUrl::fromLocalFile(caminho));
        } else {
            ImprimirTextoPorta(Porta, Texto);
        }
    }
}

} // namespace tavoren
