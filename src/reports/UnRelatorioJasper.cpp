/*
 * Runs Jasper reports in two ways: through the desktop viewer, as a separate Java process, or
 * through a web address built for the browser. The common base collects parameters as "name=value"
 * lines, and the derived class turns them into process arguments or into an encoded query. A
 * report is therefore created, given its parameters and then executed or turned into an address.
 * Format numbers mean the same in both ways: 0 views, 1 is PDF, 2 is XLS and 3 is HTML.
 */
#include "UnRelatorioJasper.h"

#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/PastaPrograma.h"
#include "framework/data/Sessao.h"
#include "framework/data/ValoresRegistro.h"
#include "framework/widgets/EventosMensagem.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryFile>
#include <QUrl>

namespace tavoren {

// Gives the viewer's code for a format number, for example 2 gives "XLS"; a number outside 0 to 3
// gives an empty string.
QString ObterCodigoFormatoRelatorio(int Tipo)
{
    static const char* const codigos[] = {"VIS", "PDF", "XLS", "HTML"};
    return Tipo >= 0 && Tipo < 4 ? QString::fromLatin1(codigos[Tipo]) : QString();
}

// Returns true once the viewer has started, which says nothing yet about the report; its outcome
// is announced later, when the process ends. The arguments are positional: database alias, report
// path, format, option, then the parameters.
bool AbrirRelatorioJasper(const QString& Relatorio, const QStringList& Parametros, const QString& Formato,
                          const QString& Opcao)
{
    const QDir pasta(PastaPrograma());
    // With nothing in the registry, the plain name lets the system find Java through its search
    // path.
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
    // Checked beforehand because a successful start proves only that Java runs, not that it found
    // the jar.
    if (!QFileInfo::exists(visualizador)) {
        MostrarMensagem(QStringLiteral("O relatório não foi aberto: o visualizador de relatórios não está instalado "
                                       "(falta \"%1\"). Instale o visualizador e os relatórios na pasta do programa.")
                            .arg(QDir::toNativeSeparators(visualizador)),
                        tmAdvertencia);
        return false;
    }
    // Not detached: the announcement waits for the viewer's end, the program never does. The output goes to a file,
    // not a pipe, so a viewer left open outlives the program.
    auto* processo = new QProcess;
    // As a child of the process object, the log is deleted together with it, and the temporary
    // file is then removed from disk.
    auto* saida = new QTemporaryFile(QDir::temp().filePath(QStringLiteral("tavoren-visualizador-XXXXXX.log")), processo);
    // Opening creates the file and settles its real name; it is closed again because the viewer
    // does the writing. Without it the viewer still starts, just with no redirected output.
    if (saida->open()) {
        saida->close();
        processo->setStandardOutputFile(saida->fileName());
        // Append keeps the error channel from truncating the file that standard output also writes
        // to.
        processo->setStandardErrorFile(saida->fileName(), QIODevice::Append);
    }
    processo->setWorkingDirectory(pasta.path());
    processo->start(java, argumentos);
    // Blocks the caller for up to 10 seconds. On failure the finished handler is not connected
    // yet, so the process object is deleted here.
    if (!processo->waitForStarted(10000)) {
        delete processo;
        MostrarMensagem(QStringLiteral("Não foi possível iniciar o visualizador de relatórios (%1).").arg(java),
                        tmAdvertencia);
        return false;
    }
    // Success is announced for these two formats only, as they leave a file behind; the viewer and
    // HTML end silently.
    const bool arquivo = Formato == QLatin1String("XLS") || Formato == QLatin1String("PDF");
    QObject::connect(processo, &QProcess::finished, processo,
                     [processo, saida, arquivo](int codigo, QProcess::ExitStatus estado) {
                         // Deferred, because this runs inside a signal of the same object; the
                         // log, its child, is thus still there to be read below.
                         processo->deleteLater();
                         if (estado == QProcess::NormalExit && codigo == 0) {
                             if (arquivo)
                                 MostrarMensagem(QStringLiteral("Arquivo gerado com sucesso na sua Área de trabalho."),
                                                 tmInformacao);
                             return;
                         }
                         // The exit code has a meaning only after a normal exit, so an interrupted
                         // viewer gets a message without one. At most 4000 bytes of the log are
                         // added, which keeps the message box readable.
                         QString texto;
                         QFile f(saida->fileName());
                         if (f.open(QIODevice::ReadOnly))
                             texto = QString::fromLocal8Bit(f.read(4000)).trimmed();
                         QString mensagem = estado == QProcess::NormalExit
                                                ? QStringLiteral("O relatório não foi gerado: o visualizador de "
                                                                 "relatórios terminou com erro (código %1).")
                                                      .arg(codigo)
                                                : QStringLiteral("O relatório não foi gerado: o visualizador de "
                                                                 "relatórios foi interrompido.");
                         if (!texto.isEmpty())
                             mensagem += QLatin1Char('\n') + texto;
                         MostrarMensagem(mensagem, tmAdvertencia);
                     });
    return true;
}

// The user's number becomes the first parameter, ahead of those the caller adds.
TRelatorioJasper::TRelatorioJasper(const QString& Nome) : m_nome(Nome)
{
    AdicionarParametroInteiro(QStringLiteral("P_USU"), Sessao().Usuario);
}

void TRelatorioJasper::AdicionarParametro(const QString& Nome, const QString& Valor)
{
    // An empty value is written as "0", so P_NF with no text becomes "P_NF=0" and the parameter is
    // still passed.
    m_parametros << Nome + QLatin1Char('=') + (Valor.isEmpty() ? QStringLiteral("0") : Valor);
}

void TRelatorioJasper::AdicionarParametroInteiro(const QString& Nome, qint64 Valor)
{
    AdicionarParametro(Nome, QString::number(Valor));
}

// Writes ISO form whatever the locale: 5 March 2024, 14:07:09 gives "2024-03-05", or
// "2024-03-05T14:07:09" with the time.
void TRelatorioJasper::AdicionarParametroData(const QString& Nome, bool ComHora, const QDateTime& Data)
{
    QString texto = Data.date().toString(QStringLiteral("yyyy-MM-dd"));
    if (ComHora)
        texto += QLatin1Char('T') + Data.time().toString(QStringLiteral("HH:mm:ss"));
    AdicionarParametro(Nome, texto);
}

// A number outside 0 to 3 still starts the viewer, with an empty format argument.
bool TRelatorioVisualizador::Executar(int Tipo) const
{
    return AbrirRelatorioJasper(Nome(), Parametros(), ObterCodigoFormatoRelatorio(Tipo));
}

namespace {

// Encodes as UTF-8 percent escapes, so "São" becomes "S%C3%A3o"; the result is plain ASCII and
// Latin-1 loses nothing. "&" and "=" are escaped too and cannot split the query.
QString Codificar(const QString& texto)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(texto));
}

} // namespace

// Throws ERelatorioNaoConfigurado when the company has no server set, so callers must expect it
// from construction and not from MontarURL.
TRelatorioWebBrowser::TRelatorioWebBrowser(const QString& Nome) : TRelatorioJasper(Nome)
{
    const QVariant empresa = Sessao().Empresa;
    if (AbrirConsultaValor(QStringLiteral("select trim(coalesce(conf_jasper_ip, '')) from conf where confempparcod = :0"),
                           empresa)
            .toString()
            .isEmpty())
        throw ERelatorioNaoConfigurado(
            "Os relatórios Jasper não estão configurados no sistema.\nAcesse a rotina \"Parametros\" na aba "
            "\"Relatórios Jasper\" para realizar a configuração.\nPreencha o campo \"IP Servidor\".");
    // The company's address comes from the one source the other report callers read; the parameters are encoded here.
    m_base = AbrirConsultaValor(QStringLiteral("select f_retornar_url_jasperreader(:0, :1, '')"),
                                QVariantList{empresa, Nome})
                 .toString();
}

// Appends with "&" throughout, so the base address must already carry its "?" part. Formats other
// than 1 to 3 add no "formato".
QString TRelatorioWebBrowser::MontarURL(int Tipo) const
{
    static const char* const formatos[] = {"", "pdf", "xls", "html"};
    QString url = m_base;
    if (Tipo >= 1 && Tipo <= 3)
        url += QStringLiteral("&formato=") + QString::fromLatin1(formatos[Tipo]);
    for (const QString& linha : Parametros()) {
        // Splits at the first "=", so a value may contain more: "X=A=1" gives the name "X" and the
        // value "A=1", sent as "X=A%3D1". Encoding the whole line would escape the separator too.
        const qsizetype igual = linha.indexOf(QLatin1Char('='));
        url += QLatin1Char('&') + Codificar(linha.left(igual)) + QLatin1Char('=') + Codificar(linha.mid(igual + 1));
    }
    return url;
}

} // namespace tavoren
