/*
 * Fills the request base's hooks for the CT-e family: a run starts from the request's identity,
 * settles the SOAP header by layout, turns Layout into URL and VersaoServico, and leaves the
 * component idle at the end. A batch takes its kind and state from its first document and then
 * follows the same lookup as a single model. The status query and the free sending are built on
 * these hooks; the second replaces the lookup with the caller's own address and action.
 */
#include "CTeWebService.h"

#include "Conhecimentos.h"
#include "cte/model/ProcCTe.h"
#include "dfe/DFeMensagens.h"
#include "dfe/DFeResposta.h"
#include "dfe/DFeUtil.h"
#include "dfe/DFeXml.h"

namespace tavoren::cte {

using namespace Qt::StringLiterals;
using namespace dfe::resposta;

// ---- the frame --------------------------------------------------------------------------------------------------

TCTeWebService::TCTeWebService(TVUVuCTe& componente, TIdentidadeServicoCTe identidade)
    : dfe::TDFeWebService(componente)
    , VUVuCTe(componente)
    , ConfiguracoesCTe(componente.Configuracoes())
    , m_identidade(std::move(identidade))
{
    // Inside a constructor this call reaches TCTeWebService::Limpar even when a derived class
    // overrides it, so a derived request relies on its own initialisers for its extra fields.
    Limpar();
}

// Status, Layout and the file names come back from m_identidade, so a value changed on the object
// does not survive a Limpar.
void TCTeWebService::Limpar()
{
    dfe::TDFeWebService::Limpar();
    Status = m_identidade.Status;
    Layout = m_identidade.Layout;
    ArqEnv = m_identidade.ArqEnv;
    ArqResp = m_identidade.ArqResp;
    ElementoCabecalho = u"cteCabecMsg"_s;
    ElementoCorpo = u"cteDadosMsg"_s;
}

TVersaoCTe TCTeWebService::VersaoLayout() const
{
    return ConfiguracoesCTe.Geral().VersaoDF;
}

void TCTeWebService::InicializarServico()
{
    dfe::TDFeWebService::InicializarServico();
    // Layout 4.00 sends no SOAP header: the message carries its version.
    if (VersaoLayout() >= ve400)
        ElementoCabecalho.clear();
    VUVuCTe.SetStatus(Status);
}

void TCTeWebService::FinalizarServico()
{
    VUVuCTe.SetStatus(stCTeIdle);
}

void TCTeWebService::DefinirURL()
{
    VersaoServico.clear();
    URL.clear();
    // Starts at 0, while LerServico starts from the layout version asked for.
    double versaoServico = 0;
    VUVuCTe.LerServicoDeParams(Layout, versaoServico, URL);
    VersaoServico = VUVuCTe.FormatarVersao(versaoServico);
}

void TCTeWebService::LerServico(TModeloCTe modelo, int codigoUF, TVersaoCTe versaoDF)
{
    // The state's section is only the starting value: under teSVCRS or teSVCSP it is replaced, and
    // codigoUF no longer matters.
    QString secao = CUFToUF(codigoUF);
    switch (ConfiguracoesCTe.Geral().FormaEmissao) {
    case teSVCRS: secao = u"SVC-RS"_s; break;
    case teSVCSP: secao = u"SVC-SP"_s; break;
    default: break;
    }
    VersaoServico.clear();
    URL.clear();
    // The same variable carries the wanted layout into the lookup and is formatted after it, so
    // VersaoServico holds what the lookup left there.
    double versaoServico = VersaoCTeToDbl(versaoDF);
    VUVuCTe.LerServicoDeParams(ModeloCTeToPrefixo(modelo), secao, Layout, versaoServico, URL);
    VersaoServico = VUVuCTe.FormatarVersao(versaoServico);
}

void TCTeWebService::LerServicoDoLote(TConhecimentos& conhecimentos, TVersaoCTe versaoDF)
{
    TModeloCTe modelo = ConfiguracoesCTe.Geral().ModeloDF();
    int uf = ConfiguracoesCTe.WebServices().UFCodigo();
    if (conhecimentos.Count() > 0) {
        // Only the first document is looked at, so the list must hold documents of one kind, state
        // and environment.
        const Conhecimento& primeiro = conhecimentos[0];
        modelo = primeiro.Modelo();
        uf = primeiro.CTe.ide.cUF;
        // Checked before LerServico, so a mismatch ends the request before an address is looked
        // up.
        if (primeiro.CTe.ide.tpAmb != ConfiguracoesCTe.WebServices().Ambiente)
            throw EVUVuCTeException(u"Ambiente do XML (tpAmb) é diferente do configurado no Componente "
                                    u"(Configuracoes.WebServices.Ambiente)"_s);
    }
    LerServico(modelo, uf, versaoDF);
}

// Nothing is put between the parts, so `acao` brings its own slash: "CteStatusServico" and
// "/cteStatusServicoCT" give an action ending in "CteStatusServico/cteStatusServicoCT".
void TCTeWebService::DefinirServico(const QString& servico, const QString& acao)
{
    Servico = GetUrlWsdl() + servico;
    SoapAction = Servico + acao;
}

QString TCTeWebService::GerarVersaoDadosSoap()
{
    // DefinirURL normally has filled this already; the lookup by Layout serves a request that has
    // no version yet.
    if (VersaoServico.isEmpty())
        VersaoServico = VUVuCTe.LerVersaoServico(Layout);
    return u"<versaoDados>"_s + VersaoServico + u"</versaoDados>"_s;
}

// The end is the first closing tag after the opening one, so the element must not contain another
// of its own name.
QString TCTeWebService::Elemento(const QString& xml, const QString& tag)
{
    const QString abre = u'<' + tag;
    const QString fecha = u"</"_s + tag + u'>';
    for (qsizetype inicio = xml.indexOf(abre); inicio >= 0; inicio = xml.indexOf(abre, inicio + 1)) {
        // "<CTe" must not take "<CTeOS" or "<CTeSimp".
        const qsizetype p = inicio + abre.size();
        // At the end of the text the null QChar matches none of the accepted characters, so a
        // cut-off tag is passed over without reading beyond the string.
        const QChar seguinte = p < xml.size() ? xml.at(p) : QChar();
        if (seguinte != u' ' && seguinte != u'>' && seguinte != u'\t' && seguinte != u'\r' && seguinte != u'\n')
            continue;
        const qsizetype fim = xml.indexOf(fecha, inicio);
        return fim < 0 ? QString() : xml.mid(inicio, fim + fecha.size() - inicio);
    }
    return {};
}

TVersaoCTe VersaoDoLote(TConfiguracoesCTe& configuracoes, TConhecimentos& conhecimentos)
{
    if (conhecimentos.Count() == 0)
        return configuracoes.Geral().VersaoDF;
    bool ok = false;
    return DblToVersaoCTe(ok, conhecimentos[0].CTe.infCTe.versao);
}

Conhecimento* ConhecimentoDaChave(TConhecimentos& conhecimentos, const QString& chave)
{
    const QString digitos = SomenteDigitos(chave);
    // Without this, a key with no digits would match a document whose own key is still empty.
    if (digitos.isEmpty())
        return nullptr;
    for (int i = 0; i < conhecimentos.Count(); ++i)
        if (conhecimentos[i].GetNumID() == digitos)
            return &conhecimentos[i];
    return nullptr;
}

// ---- service status ---------------------------------------------------------------------------------------------

TCTeStatusServico::TCTeStatusServico(TVUVuCTe& componente)
    : TStatusServicoDFe(componente, {stCTeStatusServico, layStatusServico, u"ped-sta"_s, u"sta"_s})
{
}

void TCTeStatusServico::DefinirServicoEAction()
{
    DefinirServico(VersaoLayout() >= ve400 ? u"CTeStatusServicoV4"_s : u"CteStatusServico"_s,
                   u"/cteStatusServicoCT"_s);
}

void TCTeStatusServico::DefinirDadosMsg()
{
    // Up to 3.00 the element is consStatServCte without cUF; from 4.00 consStatServCTe with it.
    const bool v4 = VersaoLayout() >= ve400;
    // VersaoServico goes into the message, so DefinirURL has to run before this step.
    dfe::TConsStatServ cons(VersaoServico, v4, v4 ? u"CTe"_s : u"Cte"_s, AtributoXML(u"xmlns"_s, kNameSpaceCTe).trimmed());
    cons.tpAmb = ConfiguracoesCTe.WebServices().Ambiente;
    cons.cUF = ConfiguracoesCTe.WebServices().UFCodigo();
    DadosMsg = cons.GerarXML();
}

bool TCTeStatusServico::TratarResposta()
{
    LerRetWS({"cteStatusServicoCTResult"});
    // Brings the other spelling of the root to the one the "CTe" reader is made for; an answer
    // already spelled that way is unchanged.
    RetWS.replace(u"retConsStatServCte"_s, u"retConsStatServCTe"_s);
    dfe::TRetConsStatServ r(u"CTe"_s);
    r.XmlRetorno = RetWS;
    r.LerXml();
    LerStatus(r, r.dhRecbto, u"\r\n"_s);
    return cStat == 107 || cStat == 113;
}

QString TCTeStatusServico::GerarMsgErro(const std::exception&)
{
    return u"WebService Consulta Status serviço:\r\n- Inativo ou Inoperante tente novamente."_s;
}

// ---- free sending -----------------------------------------------------------------------------------------------

TCTeEnvioWebService::TCTeEnvioWebService(TVUVuCTe& componente)
    : TCTeWebService(componente, {stCTeIdle, layStatusServico, {}, {}})
{
}

// XMLEnvio and URLEnvio are the caller's inputs and stay as they are; only what a run derives is
// emptied.
void TCTeEnvioWebService::Limpar()
{
    TCTeWebService::Limpar();
    Servico.clear();
    Versao.clear();
}

void TCTeEnvioWebService::InicializarServico()
{
    TCTeWebService::InicializarServico();
    // Must follow the base call, which empties the name under layout 4.00: a free message carries
    // the header whatever layout is configured.
    ElementoCabecalho = u"cteCabecMsg"_s;
}

void TCTeEnvioWebService::DefinirURL()
{
    URL = URLEnvio;
}

void TCTeEnvioWebService::DefinirServicoEAction()
{
    // The caller's action is taken whole as the service name too, and GerarMsgErro shows it.
    Servico = SoapAction;
}

void TCTeEnvioWebService::DefinirDadosMsg()
{
    // In <x versao="4.00"> p is 3, the quote is at p + 7 = 10, the value starts at 11 and the
    // closing quote is at 15, so 15 - 3 - 8 = 4 characters are taken. Reading the quote from the
    // text accepts single and double ones.
    const qsizetype p = XMLEnvio.indexOf(u"versao="_s);
    if (p >= 0 && p + 8 < XMLEnvio.size()) {
        const QChar aspa = XMLEnvio.at(p + 7);
        const qsizetype fim = XMLEnvio.indexOf(aspa, p + 8);
        // A missing closing quote gives -1, which is never above p, and Versao stays empty.
        if (fim > p)
            Versao = XMLEnvio.mid(p + 8, fim - p - 8);
    }
    DadosMsg = XMLEnvio;
}

QString TCTeEnvioWebService::GerarVersaoDadosSoap()
{
    // The message's own version, because this request's DefinirURL looks none up.
    return u"<versaoDados>"_s + Versao + u"</versaoDados>"_s;
}

bool TCTeEnvioWebService::TratarResposta()
{
    LerRetWS({"Body"});
    // A fault is the peer's refusal, not an answer to hand on.
    if (!ConteudoDe(RetWS, {"Fault"}).isEmpty()) {
        // SOAP 1.2 gives the reason in Text, SOAP 1.1 in faultstring; with neither, the whole
        // fault becomes the message.
        Msg = ConteudoDe(RetWS, {"Text", "faultstring"});
        if (Msg.isEmpty())
            Msg = ConteudoDe(RetWS, {"Fault"});
        return false;
    }
    return true;
}

QString TCTeEnvioWebService::GerarMsgErro(const std::exception&)
{
    return u"WebService: "_s + Servico + u"\r\n- Inativo ou Inoperante tente novamente."_s;
}

} // namespace tavoren::cte
