/*
 * Sends a batch of one to twenty events and ties each answer back to its event. The first event
 * chooses the environment, service and section for the whole batch. A separate TEventoNFe writes
 * the XML, each event is signed on its own, and the written Id, sequence and date return to the
 * caller's Eventos. TratarResposta relies on this: it matches answers by key, type and sequence
 * and joins them to the signed text at the same index of m_eventosAssinados, so Eventos must not
 * be reordered or changed between building the message and reading the answer.
 */
#include "NFeEvento.h"

#include "dfe/DFeAuxiliar.h"
#include "dfe/DFeFusoHorario.h"
#include "dfe/DFeMensagens.h"
#include "dfe/DFeResposta.h"
#include "dfe/DFeUtil.h"
#include "dfe/DFeXml.h"
#include "nfe/model/NFeException.h"

#include <QDir>

namespace tavoren::nfe {

using namespace Qt::StringLiterals;
using namespace dfe::resposta;

namespace {

// The schema of an event type's detail; schErro for a type without one.
TSchemaNFe SchemaDoEvento(dfe::TdfeTipoEvento tipo)
{
    // A type added to the batches needs its case here: schErro leaves m_schema unset in
    // DefinirDadosMsg, and Validar then refuses a batch in which no event has a schema.
    switch (tipo) {
    case dfe::teCCe: return schEnvCCe;
    case dfe::teCancelamento: return schcancNFe;
    case dfe::teCancelamentoPorSubstituicao: return schCancSubst;
    case dfe::teEPECNFe: return schEnvEPEC;
    case dfe::tePedProrrog1: return schPedProrrog1;
    case dfe::tePedProrrog2: return schPedProrrog2;
    case dfe::teCanPedProrrog1: return schCanPedProrrog1;
    case dfe::teCanPedProrrog2: return schCanPedProrrog2;
    case dfe::teManifDestConfirmacao: return schManifDestConfirmacao;
    case dfe::teManifDestCiencia: return schManifDestCiencia;
    case dfe::teManifDestDesconhecimento: return schManifDestDesconhecimento;
    case dfe::teManifDestOperNaoRealizada: return schManifDestOperNaoRealizada;
    case dfe::teComprEntregaNFe: return schCompEntrega;
    case dfe::teCancComprEntregaNFe: return schCancCompEntrega;
    case dfe::teAtorInteressadoNFe: return schAtorInteressadoNFe;
    case dfe::teInsucessoEntregaNFe: return schInsucessoEntregaNFe;
    case dfe::teCancInsucessoEntregaNFe: return schCancInsucessoEntregaNFe;
    case dfe::teConcFinanceira: return schConcFinanceira;
    case dfe::teCancConcFinanceira: return schCancConcFinanceira;
    default: return schErro;
    }
}

} // namespace

TNFeEnvEvento::TNFeEnvEvento(TVUVuNFe& componente, TEventoNFe& eventos)
    : TNFeWebService(componente, {stNFeEvento, snRecepcaoEventoUF, u"ped-eve"_s, u"eve"_s})
    , Eventos(eventos)
{
}

void TNFeEnvEvento::Limpar()
{
    TNFeWebService::Limpar();
    CNPJ.clear();
    EventoRetorno = TRetEventoNFe();
}

void TNFeEnvEvento::InicializarServico()
{
    // The count is checked before the base class prepares anything: 20 events pass, 21 are
    // refused, and none at all is an error because DefinirURL reads the first event.
    const int quantidade = Eventos.Evento.Count();
    if (quantidade == 0)
        GerarErro(u"ERRO: Nenhum Evento adicionado ao Lote"_s);
    if (quantidade > 20)
        GerarErro(u"ERRO: Conjunto de Eventos transmitidos (máximo de 20) excedido. Quantidade atual: "_s +
                  QString::number(quantidade));
    TNFeWebService::InicializarServico();
}

void TNFeEnvEvento::DefinirURL()
{
    // Only the first event is looked at, so the whole batch goes to the service that suits it.
    // DefinirDadosMsg later stamps the environment taken here on the other events.
    const TInfEvento& primeiro = Eventos.Evento[0].InfEvento;
    TpAmb = primeiro.tpAmb;
    CNPJ = primeiro.CNPJ;
    IE = primeiro.detEvento.IE;
    const QString chave = SomenteDigitos(primeiro.chNFe);
    // The section comes from the state that issued the document, not from the configured one: a
    // key starting with 35 leads to São Paulo's.
    const QString secaoUF = VUVuNFe.SecaoServicos(CUFToUF(chave.left(2).toInt()));
    QString secao = secaoUF;
    TipoServico = snRecepcaoEventoUF;
    switch (primeiro.tpEvento) {
    case dfe::teCCe:
    case dfe::teCancelamento:
    case dfe::teCancelamentoPorSubstituicao:
    case dfe::tePedProrrog1:
    case dfe::tePedProrrog2:
    case dfe::teCanPedProrrog1:
    case dfe::teCanPedProrrog2:
        break;
    case dfe::teInsucessoEntregaNFe:
    case dfe::teCancInsucessoEntregaNFe:
    case dfe::teConcFinanceira:
    case dfe::teCancConcFinanceira:
        // These types change only the section; TipoServico remains the state reception service set
        // above.
        secao = u"SVRS"_s;
        break;
    default:
        // Types not named above go to the national environment, among them the recipient's
        // manifestations and the EPEC, unless the next test takes the EPEC back to the state.
        TipoServico = snRecepcaoEventoAN;
        secao = u"AN"_s;
    }
    // São Paulo takes the EPEC of its NFC-e at a service of its own, in the state's section.
    if (primeiro.tpEvento == dfe::teEPECNFe && ConfiguracoesNFe.WebServices().UFCodigo() == 35 &&
        ConfiguracoesNFe.Geral().ModeloDF() == moNFCe) {
        TipoServico = snEventoEPEC;
        secao = secaoUF;
    }
    LerServico(ModeloDFToPrefixo(ExtrairModeloChaveAcesso(chave)), secao);
}

void TNFeEnvEvento::DefinirServicoEAction()
{
    ServicoPadrao(u"NFeRecepcaoEvento4", u"/nfeRecepcaoEvento");
}

void TNFeEnvEvento::DefinirDadosMsg()
{
    // Kept in the request because GerarPrefixoArquivo names the files by it, and TratarResposta
    // puts it back into Eventos.
    idLote = Eventos.idLote;
    // The caller's events copied into a fresh writer: the environment of the first, the receiving authority by its
    // read rule, the correction letter's conditions through their assignment rule.
    TEventoNFe escritor;
    escritor.idLote = idLote;
    m_schema = schErro;
    for (const TInfEventoCollectionItem& origem : Eventos.Evento) {
        TInfEventoCollectionItem& copia = *escritor.Evento.New();
        copia.InfEvento = origem.InfEvento;
        TInfEvento& e = copia.InfEvento;
        e.tpAmb = TpAmb;
        e.setcOrgao(origem.InfEvento.cOrgao());
        // An event without a sequence is sent as the first of its type: 0 becomes 1.
        if (e.nSeqEvento <= 0)
            e.nSeqEvento = 1;
        e.detEvento.setxCondUso(origem.InfEvento.detEvento.xCondUso());
        // One schema serves the whole batch: the last event with a known type decides it, and
        // Validar checks each detEvento against it. A batch is therefore expected to hold events
        // that share a schema.
        if (const TSchemaNFe s = SchemaDoEvento(e.tpEvento); s != schErro)
            m_schema = s;
    }
    escritor.Versao = VersaoServico;
    AjustarOpcoes(escritor.Gerador.Opcoes);
    escritor.GerarXml();
    m_xmlEscrito = escritor.XmlGerado;
    // Each evento element of the written batch signed on its own, in order.
    const qsizetype inicio = m_xmlEscrito.indexOf(u"<evento "_s);
    // The cut stops before the closing envEvento tag, which is added again once the signed events
    // are joined.
    const qsizetype fim = m_xmlEscrito.lastIndexOf(u"</envEvento>"_s);
    QString eventos = inicio < 0 || fim < inicio ? QString() : m_xmlEscrito.mid(inicio, fim - inicio);
    m_eventosAssinados.clear();
    QString assinados;
    for (qsizetype fimEvento = eventos.indexOf(u"</evento>"_s); fimEvento >= 0;
         fimEvento = eventos.indexOf(u"</evento>"_s)) {
        // The 9 is the length of "</evento>", so the piece includes its closing tag. It is removed
        // from the front of the text, which lets the loop end when no closing tag is left.
        const QString evento = eventos.left(fimEvento + 9);
        eventos.remove(0, fimEvento + 9);
        const QString assinado =
            Assinado(evento, u"evento"_s, u"infEvento"_s, u"Falha ao assinar o Envio de Evento "_s);
        // Kept apart from the joined text, in the order of Eventos, so that TratarResposta can
        // pair event i with exactly the text that was signed.
        m_eventosAssinados << assinado;
        assinados += assinado;
    }
    DadosMsg = (inicio < 0 ? m_xmlEscrito : m_xmlEscrito.left(inicio)) + assinados + u"</envEvento>"_s;
    Validar();
    // What was written goes back to the caller's events, as their prints show it.
    for (qsizetype i = 0; i < Eventos.Evento.Count(); ++i) {
        TInfEvento& e = Eventos.Evento[i].InfEvento;
        const TInfEvento& escrito = escritor.Evento[i].InfEvento;
        // The answer is read with these values: the Id names the saved file, and the sequence is
        // part of the match. An event given with 0 went out as 1, and would not match its answer
        // if the 1 were not copied back.
        e.Id = escrito.Id;
        e.nSeqEvento = escrito.nSeqEvento;
        e.dhEvento = escrito.dhEvento;
        e.verEvento = escrito.verEvento;
        if (e.tpEvento == dfe::teCCe)
            e.detEvento.setxCondUso(escrito.detEvento.xCondUso());
    }
}

void TNFeEnvEvento::Validar()
{
    QString erro;
    const QString arquivo = VUVuNFe.GerarNomeArqSchema(TipoServico, VersaoServico.toDouble());
    // The envelope is checked first, so its own error is the one reported; the text about the
    // undefined schema appears only when the validator left no message.
    if (!VUVuNFe.SSL.Validar(DadosMsg, arquivo, erro) || m_schema == schErro)
        throw EVUVuNFeException(u"Falha na validação da Mensagem do Evento: "_s +
                                (erro.isEmpty() ? u"Schema do Evento não foi definido"_s : erro));
    // Each event's detail of the written (unsigned) batch against its schema.
    const dfe::TDocumentoXML doc(m_xmlEscrito);
    for (const int det : doc.Procurar("detEvento", 0, int(doc.Elementos().size()) - 1, false)) {
        const dfe::TElementoXML& d = doc.Elementos()[size_t(det)];
        // Cut out of the batch, the detail loses the namespace it inherited, so its opening tag is
        // rebuilt with namespace and version around the original content. The offsets count bytes,
        // which is why the cut is made on Bytes() before the conversion from UTF-8.
        const QString detalhe = u"<detEvento "_s + kAtributoNameSpaceNFe + AtributoXML(u"versao"_s, VersaoServico) +
                                u'>' +
                                QString::fromUtf8(doc.Bytes().mid(d.fimAbertura, d.inicioFechamento - d.fimAbertura)) +
                                u"</detEvento>"_s;
        if (!VUVuNFe.SSL.Validar(detalhe, VUVuNFe.GerarNomeArqSchemaEvento(m_schema, 1.0), erro))
            throw EVUVuNFeException(u"Falha na validação dos dados do Evento: "_s + erro);
    }
}

bool TNFeEnvEvento::TratarResposta()
{
    Eventos.idLote = idLote;
    LerRetWS({"nfeRecepcaoEventoResult", "nfeRecepcaoEventoNFResult", "nfeResultMsg"});
    EventoRetorno = TRetEventoNFe();
    EventoRetorno.XmlEntrada = RetWS;
    if (!EventoRetorno.LerXml())
        return false;
    versao = EventoRetorno.versao;
    TpAmb = EventoRetorno.tpAmb;
    verAplic = EventoRetorno.verAplic;
    cStat = EventoRetorno.cStat;
    xMotivo = EventoRetorno.xMotivo;
    Msg = xMotivo;
    // Any other batch status ends here, with the header fields filled but no event given an
    // answer.
    if (cStat != 128)
        return false;
    // Each event takes the answer of its own key, type and sequence (two events of one note in a batch are told
    // apart); a batch processed (128) may still hold events the authority refused, which keep their own status.
    for (qsizetype i = 0; i < Eventos.Evento.Count(); ++i) {
        TInfEventoCollectionItem& item = Eventos.Evento[i];
        const TInfEvento& e = item.InfEvento;
        const QString chave = SomenteDigitos(e.chNFe);
        for (TRetInfEvento& r : EventoRetorno.retEvento) {
            // All three must agree. Two correction letters of one note share key and type, and
            // only sequences 1 and 2 tell their answers apart.
            if (r.chNFe != chave || r.tpEvento != e.tpEvento || r.nSeqEvento != e.nSeqEvento)
                continue;
            // This is a copy, so the file name and XML set below are written both to the item and
            // to r, which keeps EventoRetorno in step.
            item.RetInfEvento = r;
            // With one of these three statuses the event counts as registered, and the signed
            // event and its answer are joined into a procEventoNFe. With another status the item
            // keeps just the authority's answer.
            if (r.cStat == 135 || r.cStat == 136 || r.cStat == 155) {
                const QString proc =
                    ProcessadoNFe(u"procEventoNFe", VersaoServico, m_eventosAssinados.value(i) + r.XMLretEvento);
                // The file is named by the digits the Id stands for: an Id that is not exactly them names nothing.
                if (DigitosDoIdEvento(e.Id).isEmpty())
                    throw EVUVuNFeException(u"Id de evento inválido: "_s + e.Id);
                if (ConfiguracoesNFe.Arquivos().Salvar) {
                    const QString pasta = ConfiguracoesNFe.Arquivos().GetPathEvento(
                        e.tpEvento, SomenteDigitos(e.CNPJ), e.detEvento.IE, QDateTime::currentDateTime());
                    const QString nome = DigitosDoIdEvento(e.Id) + u"-procEventoNFe.xml"_s;
                    VUVuNFe.Gravar(nome, proc, pasta, true);
                    item.RetInfEvento.NomeArquivo = r.NomeArquivo = QDir(pasta).filePath(nome);
                }
                // The processed XML is kept in memory even when saving is turned off.
                item.RetInfEvento.XML = r.XML = proc;
            }
            break;
        }
    }
    return true;
}

QString TNFeEnvEvento::GerarPrefixoArquivo()
{
    return QString::number(idLote);
}

QString TNFeEnvEvento::GerarMsgLog()
{
    QString log = CabecalhoLog();
    if (!EventoRetorno.retEvento.IsEmpty())
        log += LinhasLog({{u"Recebimento", DataBR(EventoRetorno.retEvento[0].dhRegEvento)}});
    return log;
}

} // namespace tavoren::nfe
