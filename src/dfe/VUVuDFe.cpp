/*
 * Base of a fiscal document component: it resolves web service addresses and schema files, and
 * saves, mails and logs on behalf of the document. Configuracoes builds the settings on first use
 * and seeds SSL from them; the service and schema lookups start from it. An address is sought in
 * an INI text by model, state and environment, following redirects between sections, and for the
 * highest version not above the one requested. Versions travel as in/out parameters: the request
 * goes in, the version found comes out. Gravar reports its failures through GerarErro, which
 * throws unless the log handler marks the error as handled.
 */
#include "VUVuDFe.h"

#include "DFeException.h"
#include "platform/FileUtil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace tavoren::dfe {

TVUVuDFe::TVUVuDFe(QObject* parent)
    : QObject(parent)
{
}

TVUVuDFe::~TVUVuDFe() = default;

// Must not call Configuracoes on the component, nor may the constructor it runs: the member is
// still empty at this point, so the call would recurse without end.
std::unique_ptr<TConfiguracoes> TVUVuDFe::CriarConfiguracoes()
{
    return std::make_unique<TConfiguracoes>(this);
}

TConfiguracoes& TVUVuDFe::Configuracoes()
{
    if (m_configuracoes)
        return *m_configuracoes;
    // Runs once; later calls return above. A new setting that SSL needs at start has to be copied
    // in the block below as well.
    m_configuracoes = CriarConfiguracoes();
    // The signing and transport object starts from the configuration; later changes reach it through the setters.
    const TConfiguracoes& c = *m_configuracoes;
    const TCertificadosConf& cert = c.Certificados();
    SSL.setURLPFX(cert.URLPFX());
    SSL.setArquivoPFX(cert.ArquivoPFX());
    SSL.setDadosPFX(cert.DadosPFX());
    SSL.setNumeroSerie(cert.NumeroSerie());
    SSL.setSenha(cert.Senha());
    SSL.ArquivoCA = cert.ArquivoCA();
    SSL.NameSpaceURI = GetNameSpaceURI();
    const TWebServicesConf& ws = c.WebServices();
    SSL.ProxyHost = ws.ProxyHost();
    SSL.ProxyPass = ws.ProxyPass();
    SSL.ProxyPort = ws.ProxyPort();
    SSL.ProxyUser = ws.ProxyUser();
    SSL.TimeOut = ws.TimeOut();
    SSL.TimeOutPorThread = ws.TimeOutPorThread();
    SSL.SSLType = ws.SSLType();
    SSL.SSLCryptLib = c.Geral().SSLCryptLib();
    SSL.SSLHttpLib = c.Geral().SSLHttpLib();
    SSL.SSLXmlSignLib = c.Geral().SSLXmlSignLib();
    return *m_configuracoes;
}

// ---- services file ------------------------------------------------------------------------------------------------

void TVUVuDFe::CarregarServicos(bool somenteSeNaoCarregado)
{
    // Passing false parses Params again, which is how lines changed after the first load take
    // effect.
    if (somenteSeNaoCarregado && m_servicosCarregados)
        return;
    TWebServicesConf& ws = Configuracoes().WebServices();
    // Lines already present in Params are kept; LerParams runs just when there are none.
    if (ws.Params.isEmpty())
        ws.LerParams();
    m_servicos = IniFile::fromText(ws.Params.join(u'\n'));
    m_servicosCarregados = true;
}

IniFile& TVUVuDFe::Servicos()
{
    CarregarServicos(true);
    return *m_servicos;
}

// On entry `versao` is the highest version accepted; on return it is the version found, or 0 when
// the value came from the key without a version or from nowhere. With X_1.00, X_3.00 and X_4.00 in
// the section, a request for 3.50 returns 3.00 and the value of X_3.00.
void TVUVuDFe::LerServicoChave(const QString& sessao, const QString& chave, double& versao, QString& valor)
{
    const double pedida = versao;
    double achada = 0;
    valor.clear();
    const IniFile& ini = Servicos();
    // A missing section leaves `versao` as requested, so an empty `valor` is the sign of failure,
    // not the version.
    if (sessao.isEmpty() || !ini.sectionExists(sessao))
        return;
    const QString prefixo = chave.toUpper() + u'_';
    QString chaveAchada;
    if (!ini.readString(sessao, prefixo + QString::number(pedida, 'f', 2)).isEmpty()) {
        achada = pedida;
        chaveAchada = prefixo + QString::number(pedida, 'f', 2);
    } else {
        for (const QString& k : ini.keys(sessao)) {
            if (!k.toUpper().startsWith(prefixo))
                continue;
            // A suffix that is not a number reads as 0 and is passed over. This also keeps out a
            // longer service name with the same beginning: for prefix X_, the key X_Y_4.00 leaves
            // "Y_4.00".
            const double v = LerVersao(k.mid(prefixo.size()));
            if (v > achada && v <= pedida) {
                achada = v;
                chaveAchada = k;
            }
        }
    }
    versao = achada;
    // With no versioned key in range, the bare service name is tried as the key.
    valor = achada > 0 ? ini.readString(sessao, chaveAchada) : ini.readString(sessao, chave);
}

// Model "NFe", state "SP" and taProducao start at section NFe_SP_P; any other environment ends in
// H. `versao` goes in as the version wanted and comes out as the one to use.
void TVUVuDFe::LerDadosServico(const QString& modeloDFe, const QString& uf, TdfeTipoAmbiente ambiente,
                               const QString& nomeServico, double& versao, QString& url, QString& servico,
                               QString& soapAction)
{
    if (modeloDFe.isEmpty())
        throw EVUVuDFeException(QStringLiteral("ModeloDFe não pode ser vazio"));
    if (uf.isEmpty())
        throw EVUVuDFeException(QStringLiteral("UF não pode ser vazia"));
    const QString recurso = Configuracoes().WebServices().NomeRecurso;
    const IniFile& ini = Servicos();
    QString sessao = modeloDFe + u'_' + uf + u'_' + (ambiente == taProducao ? u'P' : u'H');
    // Kept apart because each lookup overwrites `trabalho`, and both the redirects and the schema
    // search start again from the request.
    const double pedida = versao;
    double trabalho = pedida;
    // The namespace and the SOAP action are read for the version the address was found in; a lookup section
    // that lists fewer versions does not take the version found away.
    const auto ler = [&] {
        LerServicoChave(sessao, nomeServico, trabalho, url);
        double v = trabalho;
        // The WSDL and SoapAction keys name further sections, where the same service name is
        // looked up. When such a key is absent, the section name is empty and the output stays
        // empty.
        LerServicoChave(ini.readString(sessao, QStringLiteral("WSDL")), nomeServico, v, servico);
        // The lookup above may have lowered `v`, so it is set back before the SOAP action is
        // sought.
        v = trabalho;
        LerServicoChave(ini.readString(sessao, QStringLiteral("SoapAction")), nomeServico, v, soapAction);
    };
    ler();
    QStringList visitadas;
    while (url.isEmpty()) {
        // Stops redirects that loop: if A uses B and B uses A, the second arrival at A raises the
        // error.
        if (visitadas.contains(sessao, Qt::CaseInsensitive))
            throw EVUVuDFeException(QStringLiteral("Redirecionamento circular detectado: Sessão \"") + sessao +
                                    QStringLiteral("\" no arquivo \"") + recurso + u'"');
        visitadas << sessao;
        // The lookup passes over a missing section silently, so it is told apart here from a
        // section that lacks the service.
        if (!ini.sectionExists(sessao))
            throw EVUVuDFeException(QStringLiteral("Sessão \"") + sessao + QStringLiteral("\", não encontrada no arquivo \"") +
                                    recurso + u'"');
        const QString usar = ini.readString(sessao, QStringLiteral("Usar"));
        if (usar.isEmpty())
            throw EVUVuDFeException(QStringLiteral("URL para o serviço \"") + nomeServico +
                                    QStringLiteral("\" não encontrada na sessão \"") + sessao +
                                    QStringLiteral("\" no arquivo \"") + recurso + u'"');
        sessao = usar;
        // A failed lookup usually leaves 0 here, and a search limited to 0 would accept no
        // versioned key in the next section.
        trabalho = pedida;
        ler();
    }
    const QString nomeSchema = NomeServicoParaNomeSchema(nomeServico);
    if (!nomeSchema.isEmpty()) {
        // The search starts from the version requested, not the one of the address, and a schema
        // version found takes precedence over the address version. NomeServicoParaNomeSchema as
        // defined below returns an empty name, which skips this step.
        double v = pedida;
        QString arquivo;
        LocalizarSchema(nomeSchema, v, arquivo);
        if (v > 0)
            trabalho = v;
    }
    // An address found under a key without a version gives 0; the caller's version then stands.
    if (trabalho > 0)
        versao = trabalho;
}

void TVUVuDFe::LerURLServico(const QString& modeloDFe, const QString& uf, TdfeTipoAmbiente ambiente,
                             const QString& nomeServico, double& versao, QString& url)
{
    QString servico;
    QString soapAction;
    LerDadosServico(modeloDFe, uf, ambiente, nomeServico, versao, url, servico, soapAction);
}

// `versao` is a copy here, so the caller's variable keeps its value and the version resolved is
// the result.
double TVUVuDFe::LerVersaoDeParams(const QString& modeloDFe, const QString& uf, TdfeTipoAmbiente ambiente,
                                   const QString& nomeServico, double versao)
{
    QString url;
    LerURLServico(modeloDFe, uf, ambiente, nomeServico, versao, url);
    return versao;
}

QString TVUVuDFe::LerURLDeParams(const QString& modeloDFe, const QString& uf, TdfeTipoAmbiente ambiente,
                                 const QString& nomeServico, double versao)
{
    QString url;
    LerURLServico(modeloDFe, uf, ambiente, nomeServico, versao, url);
    return url;
}

// ---- schemas ------------------------------------------------------------------------------------------------------

QString TVUVuDFe::NomeServicoParaNomeSchema(const QString&)
{
    return {};
}

// Returns what lies between the first separator and ".xsd". If the separator were "_v",
// "consulta_v4.00.xsd" would give "4.00"; a name without the separator gives an empty text.
QString TVUVuDFe::ExtrairVersaoSchema(const QString& nomeArquivo)
{
    const qsizetype p = nomeArquivo.indexOf(m_separadorVersaoSchema);
    if (p < 0)
        return {};
    const qsizetype inicio = p + m_separadorVersaoSchema.size();
    const qsizetype fim = nomeArquivo.indexOf(QStringLiteral(".xsd"), inicio, Qt::CaseInsensitive);
    return fim < 0 ? nomeArquivo.mid(inicio) : nomeArquivo.mid(inicio, fim - inicio);
}

// Two decimals always, as in the INI keys and schema names: 4 becomes "4.00". Zero and negative
// versions give an empty text.
QString TVUVuDFe::FormatarVersao(double versao)
{
    return versao > 0 ? QString::number(versao, 'f', 2) : QString();
}

// The decimal mark is a point whatever the system locale, so "4,00" reads as 0, which callers take
// as no version.
double TVUVuDFe::LerVersao(const QString& texto)
{
    bool ok = false;
    const double v = texto.trimmed().toDouble(&ok);
    return ok ? v : 0;
}

void TVUVuDFe::LocalizarSchema(const QString& nomeSchema, double& versao, QString& arquivo)
{
    if (nomeSchema.isEmpty())
        return;
    arquivo.clear();
    const QString pasta = Configuracoes().Arquivos().PathSchemas();
    // The listing is kept per folder. Files added to the same folder later are not seen until the
    // path changes, though an empty listing is read again on the next call.
    if (pasta != m_pastaSchemas) {
        m_schemas.clear();
        m_pastaSchemas = pasta;
    }
    if (m_schemas.isEmpty()) {
        m_schemas = QDir(pasta).entryList({QStringLiteral("*.xsd")}, QDir::Files, QDir::Name);
        if (m_schemas.isEmpty())
            throw EVUVuDFeException(QStringLiteral("Nenhum arquivo de Schema encontrado na pasta: \n") + pasta);
    }
    const QString candidato = versao != 0 ? nomeSchema + m_separadorVersaoSchema + FormatarVersao(versao) + QStringLiteral(".xsd")
                                          : nomeSchema + QStringLiteral(".xsd");
    QString escolhido;
    double achada = 0;
    for (const QString& s : std::as_const(m_schemas)) {
        if (s.compare(candidato, Qt::CaseInsensitive) == 0) {
            escolhido = s;
            // For a request of version 0 this stays 0 even when the unversioned file is found, so
            // `arquivo` tells whether there was a match.
            achada = versao;
        }
    }
    if (escolhido.isEmpty() && versao > 0) {
        for (const QString& s : std::as_const(m_schemas)) {
            if (!s.startsWith(nomeSchema + m_separadorVersaoSchema))
                continue;
            const double v = LerVersao(ExtrairVersaoSchema(s));
            if (v > 0 && v > achada && v <= versao) {
                achada = v;
                escolhido = s;
            }
        }
    }
    versao = achada;
    // Folder and name are joined as they stand, so PathSchemas has to end with a separator.
    arquivo = escolhido.isEmpty() ? QString() : pasta + escolhido;
}

// ---- files, mail, log and errors ----------------------------------------------------------------------------------

bool TVUVuDFe::Gravar(const QString& nomeArquivo, const QString& conteudoXML, const QString& path, bool conteudoEhUTF8,
                      bool somenteDono)
{
    Q_UNUSED(conteudoEhUTF8); // the text is Unicode here and always written as UTF-8
    try {
        const QFileInfo info(nomeArquivo);
        if (info.fileName().trimmed().isEmpty())
            throw EVUVuDFeException(QStringLiteral("Nome de arquivo não informado"));
        // A folder inside the file name wins over `path`; PathSalvar is used when neither gives
        // one.
        QString pasta = nomeArquivo.contains(u'/') ? info.path() : path.trimmed();
        if (pasta.isEmpty())
            pasta = Configuracoes().Arquivos().PathSalvar();
        if (!pasta.endsWith(u'/'))
            pasta += u'/';
        QString texto = conteudoXML;
        texto.remove(QStringLiteral("<-><->"));
        // With no text left after the marker is removed, the call succeeds without writing a file.
        if (texto.isEmpty())
            return true;
        // The file says UTF-8: a declaration naming another encoding is replaced (a second one would make the
        // file unreadable), a missing one is added.
        static const QRegularExpression reDeclaracao(QStringLiteral(R"(^\s*<\?xml[^>]*\?>)"));
        // UTF-8 in any letter case is left alone, while encoding="ISO-8859-1" matches and the
        // whole declaration is replaced. A declaration that names no encoding is also kept, since
        // XML then defaults to UTF-8.
        static const QRegularExpression reOutra(QStringLiteral(R"(encoding\s*=\s*["'](?!utf-8["'])[^"']*["'])"),
                                                QRegularExpression::CaseInsensitiveOption);
        const QString declaracao = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
        const QRegularExpressionMatch m = reDeclaracao.match(texto);
        if (!m.hasMatch())
            texto.prepend(declaracao);
        else if (reOutra.match(m.captured(0)).hasMatch())
            texto.replace(m.capturedStart(0), m.capturedLength(0), declaracao);
        if (!QDir().mkpath(pasta))
            throw EVUVuDFeException(QStringLiteral("Não foi possível criar a pasta ") + pasta);
        QString erro;
        if (!writeFileAtomically(pasta + info.fileName(), texto.toUtf8(), somenteDono, &erro))
            throw EVUVuDFeException(erro);
        return true;
    } catch (const std::exception& e) {
        // Throws from inside this handler unless the log handler marked the error as handled, so
        // false is returned in that case alone and callers must expect an exception too.
        GerarErro(QStringLiteral("Erro ao salvar."), &e);
        return false;
    }
}

void TVUVuDFe::EnviarEmail(const QString& para, const QString& assunto, const QStringList& mensagem,
                           const QStringList& cc, const QStringList& anexos, const QByteArray* streamNFe,
                           const QString& nomeArq, const QStringList& replyTo, const QStringList& bcc)
{
    StatusEmail(true);
    try {
        EnviarPeloMail(para, assunto, mensagem, cc, anexos, streamNFe, nomeArq, replyTo, bcc);
    } catch (...) {
        // The sending status is ended on failure as well, before the original exception goes on to
        // the caller.
        StatusEmail(false);
        throw;
    }
    StatusEmail(false);
}

void TVUVuDFe::EnviarPeloMail(const QString& para, const QString& assunto, const QStringList& mensagem,
                              const QStringList& cc, const QStringList& anexos, const QByteArray* streamNFe,
                              const QString& nomeArq, const QStringList& replyTo, const QStringList& bcc)
{
    TVUVuMail* mail = m_mail;
    if (!mail)
        throw EVUVuDFeException(QStringLiteral("Componente VUVuMail não associado"));
    mail->Clear();
    mail->AddAddress(para);
    mail->setSubject(assunto);
    if (!mensagem.isEmpty()) {
        const QString corpo = mensagem.join(u'\n');
        mail->setBody(corpo);
        static const QRegularExpression reMarcacao(QStringLiteral("<[^>]*>"));
        // The plain alternative is the body with everything between angle brackets removed:
        // "<b>Ok</b>" becomes "Ok". An empty message sets neither text.
        mail->setAltBody(QString(corpo).remove(reMarcacao));
    }
    mail->ClearAttachments();
    // `nomeArq` names the attachment held in memory and has no effect when `streamNFe` is null.
    if (streamNFe)
        mail->AddAttachment(*streamNFe, nomeArq);
    for (const QString& a : anexos)
        mail->AddAttachment(a);
    for (const QString& e : cc)
        mail->AddCC(e);
    for (const QString& e : bcc)
        mail->AddBCC(e);
    for (const QString& e : replyTo)
        mail->AddReplyTo(e);
    mail->Send();
}

void TVUVuDFe::FazerLog(const QString& msg, bool& tratado)
{
    // Cleared first, so without a handler or a message the event counts as not handled.
    tratado = false;
    if (!msg.isEmpty() && OnGerarLog)
        OnGerarLog(msg, tratado);
}

// The exception's text goes on a new line under the message. Control returns to the caller only
// when OnGerarLog sets `tratado`, so code after a call must cope with both outcomes.
void TVUVuDFe::GerarErro(const QString& msg, const std::exception* e)
{
    QString texto = msg;
    if (e)
        texto += (texto.isEmpty() ? QString() : QStringLiteral("\n")) + QString::fromUtf8(e->what());
    bool tratado = false;
    FazerLog(QStringLiteral("ERRO: ") + texto, tratado);
    if (!tratado)
        throw EVUVuDFeException(texto);
}

} // namespace tavoren::dfe
