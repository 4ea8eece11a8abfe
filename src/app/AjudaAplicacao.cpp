/*
 * Turns a help request (a context number, a page or a keyword) into an address under the one the
 * installation names and hands it to the desktop. The three Abrir methods each build their address
 * through base() and pass it to abrir(), which opens it or gives the warning. An empty QUrl is the
 * single sign of failure along this path. InstalarAjudaAplicacao() binds one shared object to the
 * program's help handlers.
 */
#include "AjudaAplicacao.h"

#include "framework/routines/EventosFaixas.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "platform/IniFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <memory>

namespace tavoren {

TAjudaAplicacao::TAjudaAplicacao(QString Arquivo) : m_arquivo(std::move(Arquivo)) {}

QUrl TAjudaAplicacao::base() const
{
    if (!QFileInfo::exists(m_arquivo))
        return {};
    QString texto = IniFile(m_arquivo)
                        .readString(QStringLiteral("Instalacao"), QLatin1String(kChaveEnderecoAjuda))
                        .trimmed();
    // Trailing slashes go so that the parts appended later, which begin with one, do not double
    // it. A setting "servidor/ajuda//" loses both slashes, and context 12 then gets the path
    // /ajuda/contexto/12. A setting of slashes alone ends up empty and counts as missing.
    while (texto.endsWith(u'/'))
        texto.chop(1);
    if (texto.isEmpty())
        return {};
    // A bare host, as the other addresses of the installation are written, is a web address.
    if (!texto.contains(QLatin1String("://")))
        texto.prepend(QStringLiteral("http://"));
    const QUrl url(texto, QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    // Only what a browser shows: no other scheme handler of the desktop is started from a setting.
    if (!url.isValid() || (esquema != u"http" && esquema != u"https" && esquema != u"file")
        || (esquema != u"file" && url.host().isEmpty()))
        return {};
    return url;
}

QUrl TAjudaAplicacao::EnderecoContexto(int Contexto) const
{
    QUrl url = base();
    if (url.isEmpty())
        return {};
    url.setPath(url.path() + QStringLiteral("/contexto/") + QString::number(Contexto));
    return url;
}

QUrl TAjudaAplicacao::EnderecoPagina(const QString& Pagina) const
{
    QUrl url = base();
    if (url.isEmpty())
        return {};
    // The page is a path under the address: its own query and fragment are kept, nothing of it leaves the address.
    const QUrl pagina(Pagina.startsWith(u'/') ? Pagina : u'/' + Pagina, QUrl::StrictMode);
    // A page such as "//servidor/x" already starts with a slash, so it is parsed as a host and a
    // path; the host test refuses it.
    if (!pagina.isValid() || !pagina.isRelative() || !pagina.host().isEmpty())
        return {};
    url.setPath(url.path() + QDir::cleanPath(pagina.path()));
    url.setQuery(pagina.query());
    url.setFragment(pagina.fragment());
    return url;
}

QUrl TAjudaAplicacao::EnderecoPalavraChave(const QString& Palavra) const
{
    QUrl url = base();
    // A keyword is a name ("FormForn"): nothing else leaves the address.
    static const QRegularExpression nome(QStringLiteral("^[A-Za-z0-9_]+$"));
    // The pattern asks for at least one character, so an empty keyword also gives an empty URL.
    if (url.isEmpty() || !nome.match(Palavra).hasMatch())
        return {};
    url.setPath(url.path() + QStringLiteral("/palavra-chave/") + Palavra);
    return url;
}

QString TAjudaAplicacao::MensagemSemAjuda() const
{
    return QStringLiteral("A ajuda não está instalada: informe o endereço das páginas de ajuda em %1, na seção "
                          "[Instalacao] de %2.")
        .arg(QLatin1String(kChaveEnderecoAjuda), QDir::toNativeSeparators(m_arquivo));
}

void TAjudaAplicacao::abrir(const QUrl& Endereco)
{
    if (!Endereco.isEmpty()) {
        AbrirEndereco(Endereco);
        return;
    }
    if (m_avisado)
        return;
    // Set before the message is shown, so a help request arriving while the box is open does not
    // raise a second one.
    m_avisado = true;
    MostrarMensagem(MensagemSemAjuda(), tmInformacao);
}

void TAjudaAplicacao::AbrirContexto(int Contexto)
{
    abrir(EnderecoContexto(Contexto));
}

void TAjudaAplicacao::AbrirPagina(const QString& Pagina)
{
    abrir(EnderecoPagina(Pagina));
}

void TAjudaAplicacao::AbrirPalavraChave(const QString& Palavra)
{
    abrir(EnderecoPalavraChave(Palavra));
}

void InstalarAjudaAplicacao(const QString& Arquivo)
{
    // The three handlers share ownership: the object lives as long as one of them does, and the
    // warning given through one counts for all.
    const auto ajuda = std::make_shared<TAjudaAplicacao>(Arquivo);
    DefinirAjudaAplicacao([ajuda](int contexto) { ajuda->AbrirContexto(contexto); },
                          [ajuda](const QString& pagina) { ajuda->AbrirPagina(pagina); },
                          [ajuda](const QString& palavra) { ajuda->AbrirPalavraChave(palavra); });
}

} // namespace tavoren
