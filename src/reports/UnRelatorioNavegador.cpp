#include "UnRelatorioNavegador.h"

#include "framework/data/ValoresRegistro.h"
#include "UnFormNavegador.h"
#include "framework/widgets/EventosMensagem.h"

namespace tavoren {

QUrl MontarEnderecoRelatorio(const QString& Servidor, const QString& Relatorio, const QString& Parametros)
{
    QString base = Servidor.trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    QUrl url(base, QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (esquema != QLatin1String("http") && esquema != QLatin1String("https")) ||
        url.hasQuery() || url.hasFragment())
        return QUrl();
    // The report name is one path segment, whatever it holds.
    url.setPath(url.path(QUrl::FullyEncoded) + QLatin1Char('/') +
                    QString::fromLatin1(QUrl::toPercentEncoding(Relatorio)),
                QUrl::StrictMode);
    QString consulta = Parametros;
    while (consulta.endsWith(QLatin1Char('&')))
        consulta.chop(1);
    if (!consulta.isEmpty())
        url.setQuery(consulta, QUrl::StrictMode);
    return url.isValid() ? url : QUrl();
}

bool AbrirRelatorioNavegador(const QString& Relatorio, const QString& Parametros)
{
    const QString servidor = LerValorRegistro(QStringLiteral("ServidorRelatorios")).trimmed();
    if (servidor.isEmpty()) {
        MostrarMensagem(QStringLiteral("O relatório não foi aberto: o servidor de relatórios não está configurado. "
                                       "Informe o endereço do servidor (ServidorRelatorios) nas configurações da "
                                       "estação."),
                        tmAdvertencia);
        return false;
    }
    const QUrl url = MontarEnderecoRelatorio(servidor, Relatorio, Parametros);
    if (!url.isValid() || url.isEmpty()) {
        MostrarMensagem(QStringLiteral("O relatório não foi aberto: o endereço do servidor de relatórios (%1) é "
                                       "inválido.")
                            .arg(servidor),
                        tmAdvertencia);
        return false;
    }
    AbrirNavegadorRelatorio(url.toString(QUrl::FullyEncoded));
    return true;
}

} // namespace tavoren
