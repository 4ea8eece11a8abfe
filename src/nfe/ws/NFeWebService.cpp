/*
 * Carries the steps common to the NF-e requests: resetting the identity, finding the service,
 * sending, and restoring what the run changed. InicializarServico and FinalizarServico work as a
 * pair around a run, the first keeping the SSL type and header element that the second puts back.
 * Address, namespace, action and version come from the component's service lookup, and
 * ServicoPadrao completes the namespace and action when they are empty. TNFeEnvioWebService
 * replaces the lookup with the caller's own address, action and message.
 */
#include "NFeWebService.h"

#include "dfe/DFeMensagens.h"
#include "dfe/DFeResposta.h"
#include "dfe/DFeUtil.h"
#include "dfe/DFeXml.h"

namespace tavoren::nfe {

using namespace Qt::StringLiterals;

// ---- the frame --------------------------------------------------------------------------------------------------

TNFeWebService::TNFeWebService(TVUVuNFe& componente, TIdentidadeServicoNFe identidade)
    : dfe::TDFeWebService(componente)
    , VUVuNFe(componente)
    , ConfiguracoesNFe(componente.Configuracoes())
    , m_identidade(std::move(identidade))
{
    AplicarIdentidade();
}

// The public fields are working copies that a run may change; m_identidade keeps the values they
// return to on each Limpar.
void TNFeWebService::AplicarIdentidade()
{
    Status = m_identidade.Status;
    TipoServico = m_identidade.TipoServico;
    ArqEnv = m_identidade.ArqEnv;
    ArqResp = m_identidade.ArqResp;
}

TdfeModeloDF TNFeWebService::ExtrairModeloChaveAcesso(const QString& chave) const
{
    const QString digitos = SomenteDigitos(chave);
    if (digitos.size() == 44) {
        const QStringView modelo = QStringView(digitos).mid(20, 2);
        if (modelo == u"55")
            return moNFe;
        if (modelo == u"65")
            return moNFCe;
    }
    return ConfiguracoesNFe.Geral().ModeloDF();
}

void TNFeWebService::Limpar()
{
    dfe::TDFeWebService::Limpar();
    AplicarIdentidade();
}

// The base runs first, so the values kept are those in force after its own preparation. The header
// element must be kept before it is cleared, or FinalizarServico would restore an empty one.
void TNFeWebService::InicializarServico()
{
    dfe::TDFeWebService::InicializarServico();
    m_sslType = VUVuNFe.SSL.SSLType;
    m_elementoCabecalho = ElementoCabecalho;
    // Layout 4.00 sends no SOAP header: the message carries its version.
    if (ConfiguracoesNFe.Geral().VersaoDF == ve400)
        ElementoCabecalho.clear();
    VUVuNFe.SetStatus(Status);
}

void TNFeWebService::FinalizarServico()
{
    VUVuNFe.SSL.SSLType = m_sslType;
    ElementoCabecalho = m_elementoCabecalho;
    VUVuNFe.SetStatus(stIdle);
}

void TNFeWebService::DefinirURL()
{
    VersaoServico.clear();
    URL.clear();
    Servico.clear();
    SoapAction.clear();
    // The zero is never looked up: the component overwrites it with the configured layout before
    // searching.
    double versao = 0;
    VUVuNFe.LerServicoDeParams(TipoServico, versao, URL, Servico, SoapAction);
    VersaoServico = VUVuNFe.FormatarVersao(versao);
}

void TNFeWebService::DefinirDadosIntegrador()
{
    dfe::TDFeWebService::DefinirDadosIntegrador();
    if (dfe::TVUVuIntegrador* integrador = VUVuNFe.Integrador())
        integrador->NomeDocumento = VUVuNFe.GetNomeModeloDFe().toUpper();
}

void TNFeWebService::EnviarDados()
{
    // The fiscal integrator carries NFC-e only: an NF-e goes over HTTPS, and the integrator is linked again
    // whatever the sending gave.
    dfe::TVUVuIntegrador* integrador = VUVuNFe.Integrador();
    // The decision follows the configured model, not the content of the message.
    const bool desligar = integrador && ConfiguracoesNFe.Geral().ModeloDF() == moNFe;
    if (desligar)
        VUVuNFe.setIntegrador(nullptr);
    try {
        dfe::TDFeWebService::EnviarDados();
    } catch (...) {
        if (desligar)
            VUVuNFe.setIntegrador(integrador);
        throw;
    }
    if (desligar)
        VUVuNFe.setIntegrador(integrador);
}

QString TNFeWebService::GerarVersaoDadosSoap()
{
    if (VersaoServico.isEmpty())
        VersaoServico = VUVuNFe.LerVersaoDeParams(TipoServico);
    return u"<versaoDados>"_s + VersaoServico + u"</versaoDados>"_s;
}

void TNFeWebService::LerServico(const QString& prefixo, const QString& secao)
{
    LerServico(prefixo, secao, ConfiguracoesNFe.Geral().VersaoDF);
}

void TNFeWebService::LerServico(const QString& prefixo, const QString& secao, TdfeVersaoDF versaoDF)
{
    // Goes in as the layout version and is passed by reference, so VersaoServico is formatted from
    // whatever the lookup leaves in it.
    double versaoServico = VersaoDFToDbl(versaoDF);
    VUVuNFe.LerServicoDeParams(prefixo, secao, TipoServico, versaoServico, URL, Servico, SoapAction);
    VersaoServico = VUVuNFe.FormatarVersao(versaoServico);
}

void TNFeWebService::ServicoPadrao(QStringView servico, QStringView acao)
{
    // The namespace must be settled first because the action is built on it. For NFeInutilizacao4
    // the default action is the WSDL folder, NFeInutilizacao4 and then /nfeInutilizacaoNF; a
    // namespace found by the lookup is used in the same way.
    if (Servico.isEmpty())
        Servico = GetUrlWsdl() + servico.toString();
    if (SoapAction.isEmpty())
        SoapAction = Servico + acao.toString();
}

QString TNFeWebService::AberturaNFe(QStringView tag, const QString& versao)
{
    return u'<' + tag.toString() + u' ' + dfe::kAtributoNameSpaceNFe + AtributoXML(u"versao"_s, versao) + u'>';
}

QString TNFeWebService::ProcessadoNFe(QStringView tag, const QString& versao, const QString& conteudo)
{
    // The content must come without an XML declaration of its own, since one is allowed only at
    // the very start of a document. Assinado strips it from signed text for this reason.
    return u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"_s + AberturaNFe(tag, versao) + conteudo + u"</"_s +
           tag.toString() + u'>';
}

QString TNFeWebService::Assinado(const QString& xml, const QString& docElement, const QString& infElement,
                                 const QString& msgErro)
{
    try {
        return dfe::resposta::SemDeclaracao(VUVuNFe.SSL.Assinar(xml, docElement, infElement));
    } catch (const std::exception& erro) {
        GerarErro(msgErro + u'\n' + QString::fromUtf8(erro.what()));
    }
    return {};
}

// ---- generic sending --------------------------------------------------------------------------------------------

TNFeEnvioWebService::TNFeEnvioWebService(TVUVuNFe& componente)
    : TNFeWebService(componente, {stEnvioWebService})
{
}

void TNFeEnvioWebService::Limpar()
{
    TNFeWebService::Limpar();
    Versao.clear();
}

void TNFeEnvioWebService::DefinirURL()
{
    URL = URLEnvio;
}

void TNFeEnvioWebService::DefinirServicoEAction()
{
    // No service name is asked of the caller, so the action doubles as the namespace and as the
    // name shown in GerarMsgErro.
    Servico = SoapAction;
}

void TNFeEnvioWebService::DefinirDadosMsg()
{
    // Parsed only to read the version; the text sent is XMLEnvio itself, unchanged. A text without
    // elements leaves Versao as it was.
    const dfe::TDocumentoXML doc(XMLEnvio);
    if (!doc.Elementos().empty())
        Versao = dfe::TDocumentoXML::Atributo(doc.No(0), "versao");
    DadosMsg = XMLEnvio;
}

QString TNFeEnvioWebService::GerarVersaoDadosSoap()
{
    return u"<versaoDados>"_s + Versao + u"</versaoDados>"_s;
}

bool TNFeEnvioWebService::TratarResposta()
{
    // The content of the SOAP body is the whole answer. No status code is read from it, so the
    // caller must judge what the authority replied.
    RetWS = ConteudoDe(RetornoWS, {"Body"});
    VerificarRetornoVazio();
    return true;
}

QString TNFeEnvioWebService::GerarMsgErro(const std::exception&)
{
    return u"WebService: "_s + Servico + u"\n- Inativo ou Inoperante tente novamente."_s;
}

} // namespace tavoren::nfe
