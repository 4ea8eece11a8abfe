#pragma once
// Report requests for the outside report viewer: a report name and its parameters, rendered by the desktop viewer
// (the Java program "jasperviewer.jar" beside the program, reading its connection from "conf.ini").
//
//     TRelatorioVisualizador r(QStringLiteral("tv_ficha_cliente"));   // carries P_USU already
//     r.AdicionarParametroInteiro(QStringLiteral("P_PARCOD"), cliente);
//     r.Executar(0);                                                    // 0 on screen, 1 PDF, 2 XLS, 3 HTML
//
// The viewer is started with an argument vector, never through a command interpreter: the Java runtime (setting
// "ProgramaJava", default "java") with "-jar", the viewer, the database alias, the report file under
// "relatorios", the format code, the option "N" and one argument per parameter (NAME=value). See docs/reports.md.
// User-interface thread.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace tavoren {

// The report's format code for an output kind: 0 "VIS", 1 "PDF", 2 "XLS", 3 "HTML", any other ''.
QString ObterCodigoFormatoRelatorio(int Tipo);

// Starts the desktop viewer on a report with its parameters (each "NAME=value", one argument each), the format
// code and the option the viewer takes as it stands. Never throws: a viewer not installed in the program's folder,
// or one that fails to start, is shown as a warning saying so.
// For "PDF" and "XLS" the user is told the file lies on the desktop once the viewer ended with success; a viewer
// ending in error (any format) is a warning with its output. The program does not wait. True when it started.
bool AbrirRelatorioJasper(const QString& Relatorio, const QStringList& Parametros, const QString& Formato,
                          const QString& Opcao = QStringLiteral("N"));

class TRelatorioJasper {
public:
    // The request with its first parameter, P_USU: the logged-in user's code.
    explicit TRelatorioJasper(const QString& Nome);

    const QString& Nome() const { return m_nome; }
    // The lines "NAME=value" in the order they were added.
    const QStringList& Parametros() const { return m_parametros; }

    // An empty value becomes "0"; names and values are kept as they are.
    void AdicionarParametro(const QString& Nome, const QString& Valor);
    void AdicionarParametroInteiro(const QString& Nome, qint64 Valor);
    // "yyyy-mm-dd", with the time "Thh:mm:ss" when asked.
    void AdicionarParametroData(const QString& Nome, bool ComHora, const QDateTime& Data);

private:
    QString m_nome;
    QStringList m_parametros;
};

// A request rendered by the desktop viewer.
class TRelatorioVisualizador : public TRelatorioJasper {
public:
    using TRelatorioJasper::TRelatorioJasper;
    // Starts the viewer with the request in the output kind's format (ObterCodigoFormatoRelatorio). Never throws.
    bool Executar(int Tipo) const;
};

// The report server is not configured for the company (the message says where to set it).
class ERelatorioNaoConfigurado : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A request rendered by the report server of the logged-in company (conf_jasper_*, the configuration screen's
// "Relatórios Jasper"): "<server>?db=<database>&relatorio=<name>[&formato=pdf|xls|html]&P_USU=12&...", every name
// and value percent-encoded, so a blank, "&", "=" or "ç" reaches the server as the value it is.
class TRelatorioWebBrowser : public TRelatorioJasper {
public:
    // Reads the server's address; throws ERelatorioNaoConfigurado when the company has none.
    explicit TRelatorioWebBrowser(const QString& Nome);
    // Kind 1 "formato=pdf", 2 "formato=xls", 3 "formato=html", any other no format.
    QString MontarURL(int Tipo) const;
    // The report's address before the format and the lines: "<server>?db=<database>&relatorio=<name>".
    const QString& Endereco() const { return m_base; }

private:
    QString m_base;
};

} // namespace tavoren
