/*
 * Runs one web service call in a fixed order: reset, address and action, message, envelope,
 * sending, reading of the answer, log and saved files. Executar drives the sequence, and a
 * concrete service supplies the steps whose versions here only report that they are not
 * implemented. Data moves through shared members: DadosMsg is wrapped into EnvelopeSoap, the raw
 * reply lands in RetornoWS, and the part that matters is cut out of it into RetWS. These hold one
 * call at a time, so each run starts by clearing them. The remaining routines repeat queries while
 * an answer is pending and read distribution replies.
 */
#include "DFeWebService.h"

#include "Configuracoes.h"
#include "DFeDistribuicao.h"
#include "DFeException.h"
#include "DFeFusoHorario.h"
#include "DFeResposta.h"
#include "DFeUtil.h"
#include "DFeXml.h"
#include "VUVuDFe.h"
#include "platform/ClienteHTTP.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>

#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace tavoren::dfe {

namespace {

bool DeclaraUTF8(const QString& texto)
{
    static const QRegularExpression re(QStringLiteral(R"(^\s*<\?xml[^>]*encoding\s*=\s*["']utf-8["'])"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(texto).hasMatch();
}

} // namespace

// Limpar reads the component and its configuration, so both members must be initialised before the
// body runs. A call from a constructor reaches this class's version even if a derived class
// overrides it. The envelope attributes declare the prefix soap12; a different PrefixoSoap needs
// its own declaration there.
TDFeWebService::TDFeWebService(TVUVuDFe& componente)
    : AtributosEnvelope(QStringLiteral("xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                       "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                                       "xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\""))
    , Componente(componente)
    , Configuracoes(componente.Configuracoes())
{
    Limpar();
}

// typeid(*this) gives the concrete class, so messages name the service that failed. The demangled
// text is allocated with malloc and must be released with free. The last part after "::" is kept;
// if demangling fails, the raw name is used.
QString TDFeWebService::NomeClasse() const
{
    int estado = 0;
    std::unique_ptr<char, decltype(&std::free)> nome(abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &estado),
                                                      &std::free);
    const QString completo = estado == 0 && nome ? QString::fromLatin1(nome.get()) : QString::fromLatin1(typeid(*this).name());
    return completo.section(QStringLiteral("::"), -1);
}

bool TDFeWebService::UsaIntegrador() const
{
    return Componente.Integrador() != nullptr;
}

// Besides filling opcoes this sets the time zone configuration behind TimeZoneConfGlobal, so the
// call has an effect outside its argument.
void TDFeWebService::AjustarOpcoes(TGeradorOpcoes& opcoes) const
{
    const TGeralConf& g = Configuracoes.Geral();
    opcoes.FormatoAlerta = g.FormatoAlerta();
    opcoes.RetirarAcentos = g.RetirarAcentos;
    opcoes.RetirarEspacos = g.RetirarEspacos;
    opcoes.IdentarXML = g.IdentarXML;
    opcoes.QuebraLinha = Configuracoes.WebServices().QuebradeLinha;
    TimeZoneConfGlobal() = Configuracoes.WebServices().TimeZoneConf;
}

void TDFeWebService::GerarLog(const QString& msg, bool exibir)
{
    Q_UNUSED(exibir); // nothing is shown from here: the log handler decides
    bool tratado = false;
    Componente.FazerLog(msg, tratado);
}

// The component decides what an error does, which is why callers still return a value after this
// call.
void TDFeWebService::GerarErro(const QString& msg, const std::exception* e)
{
    Componente.GerarErro(msg, e);
}

// The environment and state are read from the configuration on each run, so a change between two
// calls takes effect. The integrator is cleared too, so its parameters have to be set after this.
void TDFeWebService::Limpar()
{
    versao.clear();
    TpAmb = Configuracoes.WebServices().Ambiente;
    verAplic.clear();
    cStat = 0;
    xMotivo.clear();
    cUF = Configuracoes.WebServices().UFCodigo();
    DadosMsg.clear();
    RetornoWS.clear();
    RetWS.clear();
    Msg.clear();
    if (TVUVuIntegrador* i = Componente.Integrador())
        i->Limpar();
}

// Limpar comes first because the steps after it fill the members. An empty address, service or
// action is reported here, before any message is built.
void TDFeWebService::InicializarServico()
{
    Limpar();
    DefinirURL();
    if (URL.isEmpty())
        GerarErro(QStringLiteral("URL não definida para: ") + NomeClasse());
    DefinirServicoEAction();
    if (Servico.isEmpty())
        GerarErro(QStringLiteral("Servico não definido para: ") + NomeClasse());
    if (SoapAction.isEmpty())
        GerarErro(QStringLiteral("SoapAction não definido para: ") + NomeClasse());
    // "*" marks a service that has no action: it passes the test for an empty value above and is
    // then sent as empty.
    if (SoapAction == QLatin1String("*"))
        SoapAction.clear();
}

void TDFeWebService::DefinirServicoEAction()
{
    Servico.clear();
    SoapAction.clear();
    GerarErro(QStringLiteral("DefinirServicoEAction não implementado para: ") + NomeClasse());
}

void TDFeWebService::DefinirURL()
{
    GerarErro(QStringLiteral("DefinirURL não implementado para: ") + NomeClasse());
}

void TDFeWebService::DefinirDadosMsg()
{
    DadosMsg.clear();
    GerarErro(QStringLiteral("DefinirDadosMsg não implementado para: ") + NomeClasse());
}

// Does nothing without an integrator. The envelope itself is added later, as "dados", by
// EnviarDados.
void TDFeWebService::DefinirDadosIntegrador()
{
    TVUVuIntegrador* i = Componente.Integrador();
    if (!i)
        return;
    i->LimparParametros();
    i->Parametros.insert(QStringLiteral("versaoDados"), VersaoServico);
    i->Parametros.insert(QStringLiteral("cUF"), QString::number(Configuracoes.WebServices().UFCodigo()));
}

// Needs Servico and DadosMsg already set: Servico becomes the namespace of both the header element
// and the body element. DadosMsg goes in unescaped, so it must be well-formed XML without a
// declaration of its own. Without ElementoCabecalho no header is written.
void TDFeWebService::DefinirEnvelopeSoap()
{
    const QString& p = PrefixoSoap;
    const QString ns = AtributoXML(QStringLiteral("xmlns"), Servico);
    QString e = QLatin1Char('<') + p + QStringLiteral(":Envelope ") + AtributosEnvelope + QLatin1Char('>');
    if (!ElementoCabecalho.isEmpty()) {
        e += QLatin1Char('<') + p + QStringLiteral(":Header>");
        e += QLatin1Char('<') + ElementoCabecalho + ns + QLatin1Char('>') + GerarCabecalhoSoap() + QStringLiteral("</") +
             ElementoCabecalho + QLatin1Char('>');
        e += QStringLiteral("</") + p + QStringLiteral(":Header>");
    }
    e += QLatin1Char('<') + p + QStringLiteral(":Body>");
    e += QLatin1Char('<') + ElementoCorpo + ns + QLatin1Char('>') + DadosMsg + QStringLiteral("</") + ElementoCorpo +
         QLatin1Char('>');
    e += QStringLiteral("</") + p + QStringLiteral(":Body>");
    e += QStringLiteral("</") + p + QStringLiteral(":Envelope>");
    EnvelopeSoap = e;
}

// The version part raises an error in this class, so a service with a header element has to supply
// that part or replace the whole header.
QString TDFeWebService::GerarCabecalhoSoap()
{
    return GerarUFSoap() + GerarVersaoDadosSoap();
}

QString TDFeWebService::GerarVersaoDadosSoap()
{
    GerarErro(QStringLiteral("GerarVersaoDadosSoap não implementado para: ") + NomeClasse());
    return {};
}

QString TDFeWebService::GerarUFSoap()
{
    return QStringLiteral("<cUF>") + QString::number(Configuracoes.WebServices().UFCodigo()) + QStringLiteral("</cUF>");
}

QString TDFeWebService::GerarPrefixoArquivo()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
}

QString TDFeWebService::GetUrlWsdl()
{
    return Componente.GetNameSpaceURI() + QStringLiteral("/wsdl/");
}

// Runs before the sending, so the request is kept even when the transport fails. Two separate
// settings govern the bare message and the full envelope, and one prefix taken once ties both
// files together. An empty ArqEnv turns both off.
void TDFeWebService::SalvarEnvio()
{
    if (ArqEnv.isEmpty())
        return;
    const QString prefixo = GerarPrefixoArquivo();
    const QString pasta = Configuracoes.Arquivos().PathSalvar();
    if (Configuracoes.Geral().Salvar)
        Componente.Gravar(prefixo + u'-' + ArqEnv + QStringLiteral(".xml"), DadosMsg, pasta, XmlEstaAssinado(DadosMsg),
                          ArquivosSomenteDono);
    if (Configuracoes.WebServices().Salvar)
        Componente.Gravar(prefixo + u'-' + ArqEnv + QStringLiteral("-soap.xml"), EnvelopeSoap, pasta,
                          XmlEstaAssinado(EnvelopeSoap), ArquivosSomenteDono);
}

// RetWS is the extracted answer and RetornoWS the reply as received, each saved under its own
// setting.
void TDFeWebService::SalvarResposta()
{
    if (ArqResp.isEmpty())
        return;
    const QString prefixo = GerarPrefixoArquivo();
    const QString pasta = Configuracoes.Arquivos().PathSalvar();
    if (Configuracoes.Geral().Salvar)
        Componente.Gravar(prefixo + u'-' + ArqResp + QStringLiteral(".xml"), RetWS, pasta, true, ArquivosSomenteDono);
    if (Configuracoes.WebServices().Salvar)
        Componente.Gravar(prefixo + u'-' + ArqResp + QStringLiteral("-soap.xml"), RetornoWS, pasta, true,
                          ArquivosSomenteDono);
}

bool TDFeWebService::TratarResposta()
{
    GerarErro(QStringLiteral("TratarResposta não implementado para: ") + NomeClasse());
    return false;
}

// The raw reply, when there is one, is appended to the message, so the text of an unexpected
// answer is not lost.
void TDFeWebService::VerificarRetornoVazio()
{
    if (!RetWS.isEmpty())
        return;
    QString texto = QStringLiteral("Erro ao obter resposta do webservice.");
    if (!RetornoWS.isEmpty())
        texto += u'\n' + RetornoWS;
    throw EVUVuDFeException(texto);
}

// The signed text replaces DadosMsg only on success; when signing throws, the earlier value stays
// and the error goes to GerarErro with msgErro in front.
void TDFeWebService::AssinarXML(const QString& xml, const QString& docElement, const QString& infElement,
                                const QString& msgErro, const QString& signatureNode,
                                const QString& selectionNamespaces, const QString& idSignature)
{
    try {
        DadosMsg = Componente.SSL.Assinar(xml, docElement, infElement, signatureNode, selectionNamespaces, idSignature);
    } catch (const std::exception& e) {
        GerarErro(msgErro.isEmpty() ? QString::fromUtf8(e.what()) : msgErro + u'\n' + QString::fromUtf8(e.what()));
    }
}

void TDFeWebService::EnviarDados()
{
    RetWS.clear();
    RetornoWS.clear();

    // An expired certificate stops the send before any transport is tried.
    const TCertificadosConf& cert = Configuracoes.Certificados();
    // Any of the three sources counts as a configured certificate. With none, the expiry date is
    // not asked for.
    const bool configurado = !cert.NumeroSerie().isEmpty() || !cert.DadosPFX().isEmpty() || !cert.ArquivoPFX().isEmpty();
    if (configurado && cert.VerificarValidade) {
        const QDateTime vencimento = Componente.SSL.CertDataVenc();
        if (QDateTime::currentDateTime() > vencimento)
            throw EVUVuDFeException(QStringLiteral("Data de Validade do Certificado já expirou: ") +
                                    vencimento.toString(QStringLiteral("dd/MM/yyyy")));
    }

    // The declaration is added only to an unsigned XML envelope that does not already declare
    // UTF-8. SalvarEnvio has run by then, so the saved envelope lacks it.
    if ((MimeType.isEmpty() || MimeType.contains(QStringLiteral("xml"), Qt::CaseInsensitive)) && !EnvelopeSoap.isEmpty() &&
        !XmlEstaAssinado(EnvelopeSoap) && !DeclaraUTF8(EnvelopeSoap))
        EnvelopeSoap.prepend(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));

    bool retentar = false;
    do {
        // Both flags start false on every round: the error handler must ask for each new attempt,
        // and nothing here limits their number.
        retentar = false;
        bool tratado = false;
        RetWS.clear();
        RetornoWS.clear();
        int codigoHTTP = 0;
        int codigoInterno = 0;
        try {
            // One transport is used per attempt: the OnTransmit handler if set, else the
            // integrator, else the SSL layer. A handler reports failure through a non-zero
            // codigoInterno.
            if (Componente.OnTransmit) {
                Componente.OnTransmit(EnvelopeSoap, URL, SoapAction, MimeType, RetornoWS, codigoHTTP, codigoInterno);
                if (codigoInterno != 0)
                    throw EVUVuDFeException(QStringLiteral("Erro ao Transmitir"));
            } else if (TVUVuIntegrador* integrador = Componente.Integrador()) {
                integrador->Parametros.insert(QStringLiteral("dados"),
                                              QString::fromLatin1(EnvelopeSoap.toUtf8().toBase64()));
                const QStringList campos = integrador->Enviar(int(QRandomGenerator::global()->bounded(1, 999999))).split(u'|');
                // Fewer than two fields, or two and six (no error text, no answer), say nothing usable.
                if (campos.size() < 2 || campos.size() == 2 || campos.size() == 6)
                    throw EVUVuDFeException(QStringLiteral("Resposta do Integrador inválida"));
                // Three to five fields mean an error whose text is the third; from seven fields
                // on, the answer is the seventh.
                if (campos.size() < 6)
                    throw EVUVuDFeException(campos.at(2));
                const QString resposta = campos.at(6);
                // Decoding is strict, so a reply that is plain XML fails at its first "<" and is
                // taken as it came.
                const auto decodificado = QByteArray::fromBase64Encoding(resposta.toLatin1(),
                                                                         QByteArray::AbortOnBase64DecodingErrors);
                RetornoWS = decodificado && !resposta.isEmpty() ? QString::fromUtf8(*decodificado) : resposta;
            } else {
                try {
                    RetornoWS = Componente.SSL.Enviar(EnvelopeSoap, URL, SoapAction, MimeType, AutorizacaoHTTP,
                                                      ValidarRetornoHTTP);
                } catch (...) {
                    // The codes are copied before rethrowing because the handler below receives
                    // them in its arguments.
                    codigoHTTP = Componente.SSL.HTTPResultCode();
                    codigoInterno = Componente.SSL.InternalErrorCode();
                    throw;
                }
                codigoHTTP = Componente.SSL.HTTPResultCode();
                codigoInterno = Componente.SSL.InternalErrorCode();
            }
        } catch (const std::exception&) {
            if (Componente.OnTransmitError)
                Componente.OnTransmitError(codigoHTTP, codigoInterno, URL, EnvelopeSoap, SoapAction, retentar, tratado);
            // Without a handler both flags stay false and the exception goes on. With tratado
            // alone the method returns normally, and the caller continues with whatever RetornoWS
            // holds.
            if (!retentar && !tratado)
                throw;
        }
    } while (retentar);
}

// Names are tried in the order given, and the first with non-empty content wins, so an element
// that is present but empty gives way to the next name. Empty input returns empty without being
// parsed.
QString TDFeWebService::ConteudoDe(const QString& xml, std::initializer_list<const char*> nomes)
{
    if (xml.trimmed().isEmpty())
        return {};
    const TDocumentoXML doc(xml);
    const int ultimo = int(doc.Elementos().size()) - 1;
    for (const char* nome : nomes) {
        // Only the part after the colon is searched for: "soap:Body" becomes "Body", so the prefix
        // the server chose does not matter.
        QByteArrayView local(nome);
        if (const qsizetype p = local.indexOf(':'); p >= 0)
            local = local.sliced(p + 1);
        const int i = doc.PrimeiroNomeado(local, 0, ultimo, true);
        if (i < 0)
            continue;
        const TElementoXML& e = doc.Elementos()[size_t(i)];
        // The offsets count bytes, so the cut is made on the bytes and decoded afterwards;
        // accented letters take more than one byte in UTF-8 and would shift positions in a
        // QString.
        const QString conteudo =
            QString::fromUtf8(doc.Bytes().mid(e.fimAbertura, e.inicioFechamento - e.fimAbertura)).trimmed();
        if (!conteudo.isEmpty())
            return conteudo;
    }
    return {};
}

// Throws when none of the names has content, so code after this call can count on a non-empty
// RetWS.
void TDFeWebService::LerRetWS(std::initializer_list<const char*> nomes)
{
    RetWS = ConteudoDe(RetornoWS, nomes);
    VerificarRetornoVazio();
}

QString TDFeWebService::LinhasLog(std::initializer_list<std::pair<QStringView, QString>> linhas)
{
    QString log;
    for (const auto& [rotulo, valor] : linhas)
        log += rotulo.toString() + QStringLiteral(": ") + valor + QStringLiteral(" \r\n");
    return log;
}

QString TDFeWebService::CabecalhoLog() const
{
    return LinhasLog({{u"Versão Layout", versao},
                      {u"Ambiente", TpAmbToStr(TpAmb)},
                      {u"Versão Aplicativo", verAplic},
                      {u"Status Código", QString::number(cStat)},
                      {u"Status Descrição", xMotivo}});
}

QString TDFeWebService::LogRecibo(const QString& recibo) const
{
    return LinhasLog({{u"Versão Layout", versao},
                      {u"Ambiente", TpAmbToStr(TpAmb)},
                      {u"Versão Aplicativo", verAplic},
                      {u"Recibo", recibo},
                      {u"Status Código", QString::number(cStat)},
                      {u"Status Descrição", xMotivo},
                      {u"UF", CUFToUF(cUF)}});
}

// Executar returning true means the answer is still pending. The first query is followed by at
// most Tentativas more, each after a wait of at least 1000 ms: 5 attempts give up to 6 queries.
// consultas is raised before each query, so one that throws is counted too.
void TDFeWebService::ConsultarEnquantoProcessa(const TAguardar& aguardar, int& consultas)
{
    const TWebServicesConf& ws = Configuracoes.WebServices();
    consultas = 0;
    if (ws.AguardarConsultaRet > 0)
        Esperar(aguardar, int(ws.AguardarConsultaRet));
    const int intervalo = std::max(1000, int(ws.IntervaloTentativas()));
    ++consultas;
    // The qualified name runs this class's sequence directly; a derived Executar that uses this
    // routine would otherwise call itself without end.
    bool processando = TDFeWebService::Executar();
    for (int esperas = 0; processando && esperas < ws.Tentativas(); ++esperas) {
        Esperar(aguardar, intervalo);
        ++consultas;
        processando = TDFeWebService::Executar();
    }
}

bool TDFeWebService::LerRespostaDistribuicao(TRetDistDFeInt& r, QStringList& recusados,
                                             const std::function<void(TdocZipCollectionItem&)>& aoDocumento)
{
    r.Leitor.Arquivo = RetWS;
    // Must be set before LerXml, which does the reading.
    r.AoDocumento = aoDocumento;
    const bool lido = r.LerXml();
    // Added to the caller's list even when reading fails, and earlier entries are kept, so one
    // list can serve several replies.
    recusados << r.Recusados;
    if (!lido)
        return false;
    versao = r.versao;
    TpAmb = r.tpAmb;
    verAplic = r.verAplic;
    cStat = r.cStat;
    xMotivo = r.xMotivo;
    Msg = xMotivo;
    // False covers both an unreadable reply and any other status; only in the second case were the
    // members above updated.
    return cStat == 137 || cStat == 138;
}

QString TDFeWebService::LogDistribuicao(const TRetDistDFeInt& r) const
{
    return CabecalhoLog() + LinhasLog({{u"Resposta", resposta::DataBR(r.dhResp)},
                                       {u"Último NSU", r.ultNSU},
                                       {u"Máximo NSU", r.maxNSU}});
}

// The codes compared are the EErroHTTP values plus one. They come from the SSL layer, so this has
// to be asked before that layer sends again.
bool TDFeWebService::RespostaPerdida() const
{
    const int codigo = Componente.SSL.InternalErrorCode();
    return codigo == int(tavoren::EErroHTTP::TempoEsgotado) + 1 || codigo == int(tavoren::EErroHTTP::Outro) + 1;
}

// Without a callback the calling thread is blocked for the whole time.
void TDFeWebService::Esperar(const TAguardar& aguardar, int milissegundos)
{
    if (aguardar)
        aguardar(milissegundos);
    else
        QThread::msleep(ulong(milissegundos));
}

bool TDFeWebService::Executar()
{
    GerarLog(QStringLiteral("Inicio ") + NomeClasse(), false);
    // Outside the try block, so FinalizarServico does not run when this step throws. After it,
    // either exit below calls FinalizarServico once.
    InicializarServico();
    bool resultado = false;
    try {
        DefinirDadosMsg();
        if (UsaIntegrador())
            DefinirDadosIntegrador();
        DefinirEnvelopeSoap();
        SalvarEnvio();
        // Errors from here on go to GerarErro with the text of GerarMsgErro; those from building
        // or saving the request pass on unchanged.
        try {
            EnviarDados();
            try {
                resultado = TratarResposta();
            } catch (...) {
                // The log and the reply are written before the exception continues, so an answer
                // that could not be interpreted is still kept for inspection.
                GerarLog(GerarMsgLog(), true);
                SalvarResposta();
                throw;
            }
            GerarLog(GerarMsgLog(), true);
            SalvarResposta();
        } catch (const std::exception& e) {
            resultado = false;
            GerarErro(GerarMsgErro(e), &e);
        }
    } catch (...) {
        FinalizarServico();
        throw;
    }
    FinalizarServico();
    return resultado;
}

} // namespace tavoren::dfe
