/*
 * Sends the caller's events to the authority and writes each outcome back into the caller's own
 * event objects. DefinirURL reads the first event to choose environment, issuer, state and layout,
 * and DefinirDadosMsg depends on those choices when it writes, signs and validates. The signed
 * texts kept in m_assinados run parallel to m_evento.Evento; TratarResposta joins them by index
 * with the answers it finds by access key, so the caller's list must not be reordered between the
 * two steps. The table of detail groups serves both the routing and the validation.
 */
#include "CTeEvento.h"

#include "cte/model/CTeException.h"
#include "cte/model/ProcCTe.h"
#include "dfe/DFeResposta.h"
#include "dfe/DFeUtil.h"

namespace tavoren::cte {

using namespace Qt::StringLiterals;
using namespace dfe::resposta;

namespace {

// One row ties an event type to the element that holds its detail inside detEvento and to the
// schema that validates that element alone. A new state event needs a row here, or it is routed as
// a national one and its detail goes unvalidated.
struct DetalheEvento {
    TdfeTipoEvento tipo;
    const char16_t* grupo;
    TSchemaCTe schema;
};
// The event types the state's service takes, with their detail groups; any other goes to RecepcaoEventoAN.
constexpr DetalheEvento kDetalhes[] = {
    {teCCe, u"evCCeCTe", schevCCeCTe},
    {teCancelamento, u"evCancCTe", schevCancCTe},
    {teEPEC, u"evEPECCTe", schevEPECCTe},
    {teMultiModal, u"evRegMultimodal", schevRegMultimodal},
    {teGTV, u"evGTV", schevGTV},
    {teComprovanteEntregaCTe, u"evCECTe", schevCECTe},
    {teCancComprovanteEntregaCTe, u"evCancCECTe", schevCancCECTe},
    {teInsucessoEntregaCTe, u"evIECTe", schevIECTe},
    {teCancInsucessoEntregaCTe, u"evCancIECTe", schevCancIECTe},
    {tePrestDesacordo, u"evPrestDesacordo", schevPrestDesacordo},
    {teCancPrestDesacordo, u"evCancPrestDesacordo", schevCancPrestDesacordo},
};

const DetalheEvento* Detalhe(TdfeTipoEvento tipo)
{
    // A null result is an ordinary outcome with two readers: DefinirURL takes it as the national
    // layout, DefinirDadosMsg as no detail schema to check.
    for (const DetalheEvento& d : kDetalhes)
        if (d.tipo == tipo)
            return &d;
    return nullptr;
}

// The text between the opening and the closing tag of `tag` in `xml`, '' without them.
QString ConteudoTag(const QString& xml, const QString& tag)
{
    // Attributes of the opening tag are skipped, because the content starts after the first ">"
    // that follows the tag's name. When the tag is absent the closing search still runs, but its
    // result is discarded by the test on fimAbre.
    const qsizetype abre = xml.indexOf(u'<' + tag);
    const qsizetype fimAbre = abre < 0 ? -1 : xml.indexOf(u'>', abre);
    const qsizetype fecha = xml.indexOf(u"</"_s + tag + u'>', fimAbre);
    return fimAbre < 0 || fecha < 0 ? QString() : xml.mid(fimAbre + 1, fecha - fimAbre - 1);
}

// Trimmed, so every place that joins it to an element puts its own space before it.
const QString kAtributoNameSpaceCTe = AtributoXML(u"xmlns"_s, kNameSpaceCTe).trimmed();

} // namespace

TCTeEnvEvento::TCTeEnvEvento(TVUVuCTe& componente, TEventoCTe& evento)
    : TCTeWebService(componente, {stCTeEvento, layRecepcaoEvento, u"ped-eve"_s, u"eve"_s})
    , m_evento(evento)
{
}

void TCTeEnvEvento::Limpar()
{
    // DefinirDadosMsg appends to m_assinados; texts left from an earlier run would shift the
    // indexes that TratarResposta uses.
    TCTeWebService::Limpar();
    EventoRetorno = {};
    m_assinados.clear();
}

void TCTeEnvEvento::DefinirURL()
{
    // Cleared first, so a request without events does not keep the issuer of the previous one;
    // model and state then come from the configuration.
    CNPJ.clear();
    IE.clear();
    TModeloCTe modelo = ConfiguracoesCTe.Geral().ModeloDF();
    int uf = ConfiguracoesCTe.WebServices().UFCodigo();
    if (m_evento.Evento.Count() > 0) {
        const TInfEvento& primeiro = m_evento.Evento[0].InfEvento;
        TpAmb = primeiro.tpAmb;
        CNPJ = primeiro.CNPJ;
        IE = primeiro.detEvento.IE;
        bool ok = false;
        // Model and state are read from the document's access key, not from the configuration, so
        // the event goes to the service that matches the document.
        modelo = StrToModeloCTe(ok, ExtrairModeloChave(primeiro.chCTe));
        uf = ExtrairUFChave(primeiro.chCTe);
        // teEPEC needs its own test: it has a row in the table, for its detail schema, and would
        // otherwise count as a state event.
        Layout = primeiro.tpEvento != teEPEC && Detalhe(primeiro.tpEvento) ? layRecepcaoEvento : layRecepcaoEventoAN;
    }
    LerServico(modelo, uf, ConfiguracoesCTe.Geral().VersaoDF);
}

void TCTeEnvEvento::DefinirServicoEAction()
{
    DefinirServico(VersaoLayout() >= ve400 ? u"CTeRecepcaoEventoV4"_s : u"CteRecepcaoEvento"_s,
                   u"/cteRecepcaoEvento"_s);
}

void TCTeEnvEvento::DefinirDadosMsg()
{
    // Each of the caller's events written and signed on its own: the request sent is the last one.
    for (int i = 0; i < m_evento.Evento.Count(); ++i) {
        TInfEventoCollectionItem& item = m_evento.Evento[i];
        TEventoCTe pedido;
        pedido.idLote = idLote;
        pedido.Versao = VersaoServico;
        AjustarOpcoes(pedido.Gerador.Opcoes);
        // The work is done on a copy in a fresh one-event request; of the caller's event only the
        // Id is changed. The first event's environment is forced on every one of them.
        TInfEvento& e = pedido.Evento.New()->InfEvento;
        e = item.InfEvento;
        e.tpAmb = TpAmb;
        pedido.GerarXml();
        AssinarXML(pedido.XmlEvento, u"eventoCTe"_s, u"infEvento"_s, u"Falha ao assinar o Envio de Evento "_s);
        // The declaration goes because this text is later placed inside procEventoCTe, where a
        // second declaration would be malformed XML.
        DadosMsg = SemDeclaracao(DadosMsg);
        m_assinados << DadosMsg;
        // Copied back after the XML is written, since TratarResposta derives the file name from
        // the caller's event.
        item.InfEvento.Id = e.Id;
    }
    if (m_evento.Evento.Count() == 0)
        return;
    const auto falha = [](const QString& mensagem) {
        throw EVUVuCTeException(u"Falha na validação dos dados do Evento: "_s + mensagem);
    };
    const double versao = VersaoServico.toDouble();
    QString erro;
    if (!VUVuCTe.SSL.Validar(DadosMsg, VUVuCTe.GerarNomeArqSchema(Layout, versao), erro))
        falha(erro);
    // DadosMsg now holds the last event written, so the detail schema must follow that event's
    // type and not the first one's.
    const TInfEvento& ultimo = m_evento.Evento[m_evento.Evento.Count() - 1].InfEvento;
    if (const DetalheEvento* d = Detalhe(ultimo.tpEvento)) {
        const QString grupo = QString::fromUtf16(d->grupo);
        // The group's content is cut out and put under a new root that declares the namespace
        // itself, because the declaration it inherited from the outer elements is lost by the cut.
        // For teCCe the new root is evCCeCTe, checked against schevCCeCTe.
        const QString detalhe = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><"_s + grupo + u' ' + kAtributoNameSpaceCTe +
                                u'>' + ConteudoTag(ConteudoTag(DadosMsg, u"detEvento"_s), grupo).trimmed() +
                                u"</"_s + grupo + u'>';
        if (!VUVuCTe.SSL.Validar(detalhe, VUVuCTe.GerarNomeArqSchemaEvento(d->schema, versao), erro))
            falha(erro);
    }
}

void TCTeEnvEvento::DefinirEnvelopeSoap()
{
    // Mato Grosso's service takes the prefix "soap"; an event goes without a SOAP header and behind its own XML
    // declaration (the signed message gets none of the template's).
    PrefixoSoap = ConfiguracoesCTe.WebServices().UFCodigo() == 51 ? u"soap"_s : u"soap12"_s;
    // Built after PrefixoSoap, whose value becomes the declared prefix; both prefixes are bound to
    // the same SOAP 1.2 namespace.
    AtributosEnvelope = u"xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                        u"xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:"_s +
                        PrefixoSoap + u"=\"http://www.w3.org/2003/05/soap-envelope\""_s;
    ElementoCabecalho.clear();
    TCTeWebService::DefinirEnvelopeSoap();
    EnvelopeSoap.prepend(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"_s);
}

bool TCTeEnvEvento::TratarResposta()
{
    LerRetWS({"cteRecepcaoEventoResult"});
    EventoRetorno.XmlRetorno = RetWS;
    EventoRetorno.LerXml();
    // The batch number is the one sent, whatever the answer carried, and it is also given to the
    // caller's request.
    EventoRetorno.idLote = idLote;
    m_evento.idLote = idLote;
    cStat = EventoRetorno.cStat;
    xMotivo = EventoRetorno.xMotivo;
    Msg = xMotivo;
    TpAmb = EventoRetorno.tpAmb;
    // A batch status that is not a registered one ends here, before any of the caller's events is
    // filled.
    if (!EventoRegistrado(cStat))
        return false;
    for (int i = 0; i < m_evento.Evento.Count(); ++i) {
        TInfEventoCollectionItem& item = m_evento.Evento[i];
        const TRetInfEvento* resposta = nullptr;
        for (const TRetInfEvento& r : EventoRetorno.retInfEvento)
            if (r.chCTe == item.InfEvento.chCTe) {
                resposta = &r;
                break;
            }
        if (!resposta)
            continue;
        TRetInfEvento& ret = item.RetInfEvento;
        // Status and reason are copied for a refused event too, so the caller can read why; only
        // the processed document below depends on registration.
        ret.tpAmb = resposta->tpAmb;
        ret.nProt = resposta->nProt;
        ret.dhRegEvento = resposta->dhRegEvento;
        ret.cStat = resposta->cStat;
        ret.xMotivo = resposta->xMotivo;
        ret.chCTe = resposta->chCTe;
        if (!EventoRegistrado(resposta->cStat) || i >= m_assinados.size())
            continue;
        const QString v = AtributoXML(u"versao"_s, VersaoServico);
        // Signed event and answer are joined as text: parsing and rewriting the signed part could
        // change the bytes its signature covers.
        const QString processado = u"<procEventoCTe"_s + v + u' ' + kAtributoNameSpaceCTe + u'>' + m_assinados[i] +
                                   u"<retEventoCTe"_s + v + u'>' + resposta->XML + u"</retEventoCTe></procEventoCTe>"_s;
        ret.XML = processado;
        // The file is named by the digits the Id stands for; any other Id names nothing.
        const QString digitos = DigitosDoIdEvento(item.InfEvento.Id, 53);
        // With saving off, or an Id that gives no digits, the processed XML is still available in
        // the event's RetInfEvento.
        if (ConfiguracoesCTe.Arquivos().Salvar && !digitos.isEmpty())
            VUVuCTe.Gravar(digitos + u"-procEventoCTe.xml"_s, processado,
                           ObterPathEvento(item.InfEvento.CNPJ, item.InfEvento.detEvento.IE), true);
    }
    return true;
}

QString TCTeEnvEvento::ObterPathEvento(const QString& cnpj, const QString& ie)
{
    // Without events the type is teNaoMapeado. The folder's date is the moment of the call, not
    // the event's date.
    const TdfeTipoEvento tipo = m_evento.Evento.Count() > 0 ? m_evento.Evento[0].InfEvento.tpEvento : teNaoMapeado;
    return ConfiguracoesCTe.Arquivos().GetPathEvento(tipo, cnpj, ie, QDateTime::currentDateTime());
}

QString TCTeEnvEvento::GerarPrefixoArquivo()
{
    return QString::number(idLote);
}

QString TCTeEnvEvento::GerarMsgLog()
{
    QString log = CabecalhoLog();
    // The log shows the registration time of the first answer, and leaves the line out when there
    // is none.
    if (EventoRetorno.retInfEvento.Count() > 0)
        log += LinhasLog({{u"Recebimento", DataBR(EventoRetorno.retInfEvento[0].dhRegEvento)}});
    return log;
}

} // namespace tavoren::cte
