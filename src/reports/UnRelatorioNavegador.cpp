/*
 * Turns a report name and a ready-made parameter text into one address, checks it and hands it to
 * the report window. What can fail comes first, so a missing or malformed server address ends in a
 * warning and false before a window is opened.
 */
#include "UnRelatorioNavegador.h"

#include "UnFormNavegador.h"
#include "UnRelatorioJasper.h"
#include "framework/widgets/EventosMensagem.h"

#include <QUrl>

namespace tavoren {

bool AbrirRelatorioNavegador(const QString& Relatorio, const QString& Parametros)
{
    QString endereco;
    try {
        endereco = TRelatorioWebBrowser(Relatorio).Endereco();
    } catch (const ERelatorioNaoConfigurado& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
    QString consulta = Parametros;
    // The joining "&" is added below, so those at either end are dropped: "&P_A=1&" becomes
    // "P_A=1", and a text of nothing but "&" adds nothing to the address.
    while (consulta.startsWith(QLatin1Char('&')))
        consulta.remove(0, 1);
    while (consulta.endsWith(QLatin1Char('&')))
        consulta.chop(1);
    if (!consulta.isEmpty())
        endereco += QLatin1Char('&') + consulta;
    // StrictMode refuses badly encoded text instead of repairing it, so the pairs must arrive
    // percent-encoded.
    const QUrl url(endereco, QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (esquema != QLatin1String("http") && esquema != QLatin1String("https"))) {
        // Only the part before "?" is shown, which keeps the parameter values out of the message.
        MostrarMensagem(QStringLiteral("O relatório não foi aberto: o endereço do servidor de relatórios (%1) é "
                                       "inválido.")
                            .arg(endereco.section(QLatin1Char('?'), 0, 0)),
                        tmAdvertencia);
        return false;
    }
    AbrirNavegadorRelatorio(url.toString(QUrl::FullyEncoded));
    return true;
}

} // namespace tavoren
