#include "UnRelatorioJasper.h"

#include "framework/data/Database.h"
#include "framework/data/PastaPrograma.h"
#include "framework/data/Sessao.h"
#include "framework/data/ValoresRegistro.h"
#include "framework/widgets/EventosMensagem.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace tavoren {

QString ObterCodigoFormatoRelatorio(int Tipo)
{
    static const char* const codigos[] = {"VIS", "PDF", "XLS", "HTML"};
    return Tipo >= 0 && Tipo < 4 ? QString::fromLatin1(codigos[Tipo]) : QString();
}

bool AbrirRelatorioJasper(const QString& Relatorio, const QStringList& Parametros, const QString& Formato,
                          const QString& Opcao)
{
    const QDir pasta(PastaPrograma());
    QString java = LerValorRegistro(QStringLiteral("ProgramaJava")).trimmed();
    if (java.isEmpty())
        java = QStringLiteral("java");
    // An empty format code stays an argument of its own, so the parameters keep their places.
    const QStringList argumentos = QStringList{QStringLiteral("-jar"), pasta.filePath(QStringLiteral("jasperviewer.jar")),
                                               dbkuo().AliasName,
                                               pasta.filePath(QStringLiteral("relatorios/") + Relatorio), Formato, Opcao}
                                   + Parametros;
    // A viewer that is not installed would only tell the terminal: the clerk is told what to install instead.
    const QString visualizador = pasta.filePath(QStringLiteral("jasperviewer.jar"));
    if (!QFileInfo::exists(visualizador)) {
        MostrarMensagem(QStringLiteral("O relatório não foi aberto: o visualizador de relatórios não está instalado "
                                       "(falta \"%1\"). Instale o visualizador e os relatórios na pasta do programa.")
                            .arg(QDir::toNativeSeparators(visualizador)),
                        tmAdvertencia);
        return false;
    }
    if (!QProcess::startDetached(java, argumentos, pasta.path())) {
        MostrarMensagem(QStringLiteral("Não foi possível iniciar o visualizador de relatórios (%1).").arg(java),
                        tmAdvertencia);
        return false;
    }
    if (Formato == QLatin1String("XLS") || Formato == QLatin1String("PDF"))
        MostrarMensagem(QStringLiteral("Arquivo gerado com sucesso na sua Área de trabalho."), tmInformacao);
    return true;
}

TRelatorioJasper::TRelatorioJasper(const QString& Nome) : m_nome(Nome)
{
    AdicionarParametroInteiro(QStringLiteral("P_USU"), Sessao().Usuario);
}

void TRelatorioJasper::AdicionarParametro(const QString& Nome, const QString& Valor)
{
    m_parametros << Nome + QLatin1Char('=') + (Valor.isEmpty() ? QStringLiteral("0") : Valor);
}

void TRelatorioJasper::AdicionarParametroInteiro(const QString& Nome, qint64 Valor)
{
    AdicionarParametro(Nome, QString::number(Valor));
}

void TRelatorioJasper::AdicionarParametroData(const QString& Nome, bool ComHora, const QDateTime& Data)
{
    QString texto = Data.date().toString(QStringLiteral("yyyy-MM-dd"));
    if (ComHora)
        texto += QLatin1Char('T') + Data.time().toString(QStringLiteral("HH:mm:ss"));
    AdicionarParametro(Nome, texto);
}

bool TRelatorioVisualizador::Executar(int Tipo) const
{
    return AbrirRelatorioJasper(Nome(), Parametros(), ObterCodigoFormatoRelatorio(Tipo));
}

} // namespace tavoren
