/*
 * Builds, sends and reads four NF-e web service requests: service status, batch sending, batch
 * result by receipt and consultation by access key. Each class fills in the address, service name
 * and message in its Definir methods, then reads the answer in TratarResposta. An asynchronous
 * batch ends with a receipt number, which the result query needs before it can ask for protocols;
 * a synchronous batch brings its protocol at once. Whichever way a protocol arrives,
 * AplicarProtocolo matches it to the loaded document, rebuilds that document's processed XML and
 * saves it. The batch and consultation classes work on the list of documents given to their
 * constructors and write status and protocol back into it.
 */
#include "NFeAutorizacao.h"

#include "NFeWebServices.h"
#include "dfe/DFeAuxiliar.h"
#include "dfe/DFeGzip.h"
#include "dfe/DFeResposta.h"
#include "dfe/DFeTipoEvento.h"
#include "dfe/DFeUtil.h"
#include "dfe/DFeXml.h"
#include "nfe/model/NFeException.h"
#include "nfe/model/NotasFiscais.h"
#include "nfe/model/ProcNFe.h"

#include <QFile>
#include <QHash>
#include <QTimeZone>

#include <cstdlib>

namespace tavoren::nfe {

using namespace Qt::StringLiterals;

using namespace dfe::resposta;

namespace {

// Compares digits only, so a key with a letter prefix still finds its document. The first match
// wins, and null means the answer speaks of a document that is not in the list, which callers must
// test for. The pointer refers to an element of the list, so the list must not change while it is
// in use.
NotaFiscal* NotaDaChave(TNotasFiscais& notas, const QString& chave)
{
    const QString digitos = SomenteDigitos(chave);
    for (int i = 0; i < notas.Count(); ++i)
        if (notas[i].NumID() == digitos)
            return &notas[i];
    return nullptr;
}

// salvarSempre lifts only the "processed documents only" filter; with Salvar off nothing is
// written, whatever the caller asks.
void SalvarNota(TVUVuNFe& componente, NotaFiscal& nota, bool salvarSempre)
{
    TConfiguracoesNFe& c = componente.Configuracoes();
    if (!c.Arquivos().Salvar || (!salvarSempre && c.Arquivos().SalvarApenasNFeProcessadas && !nota.Processada()))
        return;
    // A document that already has a file on disk is refreshed there. If the name computed from its
    // present data differs, GravarXML stores it as well, so one call can write twice.
    if (!nota.NomeArq.isEmpty() && QFile::exists(nota.NomeArq))
        componente.Gravar(nota.NomeArq, nota.XMLOriginal(), {}, true);
    if (nota.CalcularNomeArquivoCompleto() != nota.NomeArq)
        nota.GravarXML();
}

// The address of a batch's service: the first document's model and state (the configured ones for an empty list),
// its environment the configured one, the authorisation service from 3.10 on.
void DefinirURLDoLote(TVUVuNFe& componente, TNotasFiscais& notas, TdfeVersaoDF versaoDF, TdfeServicoNFe autorizacao,
                      TdfeServicoNFe recepcao, TNFeWebService& pedido)
{
    TConfiguracoesNFe& c = componente.Configuracoes();
    TdfeModeloDF modelo = c.Geral().ModeloDF();
    int uf = c.WebServices().UFCodigo();
    // The first document speaks for the whole batch: its model and state replace the configured
    // ones, with 65 read as NFC-e and any other number as NF-e. A tpAmb that differs from the
    // configured environment raises here, before an address is looked up, so a test document does
    // not reach the production service or the reverse.
    if (notas.Count() > 0) {
        const TNFe& primeira = notas[0].NFe;
        modelo = primeira.Ide.modelo == 65 ? moNFCe : moNFe;
        uf = primeira.Ide.cUF;
        if (primeira.Ide.tpAmb != c.WebServices().Ambiente)
            throw EVUVuNFeException(u"Ambiente do XML (tpAmb) é diferente do configurado no Componente "
                                    u"(Configuracoes.WebServices.Ambiente)"_s);
    }
    // The caller passes a pair of services, the authorisation one and its older counterpart, so
    // sending and result query share this choice. TNFeRecepcao reads TipoServico again when it
    // builds the service name and indSinc.
    pedido.TipoServico = TVUVuNFe::EhAutorizacao(versaoDF, modelo, uf) ? autorizacao : recepcao;
    pedido.LerServico(ModeloDFToPrefixo(modelo), componente.SecaoServicos(CUFToUF(uf)), versaoDF);
}

// A batch's layout: its first document's, the configured one for an empty list.
TdfeVersaoDF VersaoDoLote(TConfiguracoesNFe& configuracoes, TNotasFiscais& notas)
{
    if (notas.Count() == 0)
        return configuracoes.Geral().VersaoDF;
    bool ok = false;
    return DblToVersaoDF(ok, notas[0].NFe.infNFe.versao);
}

// Brazil's daylight-saving time, by the zone that kept it for each state that had it.
bool HorarioDeVerao(int cUF, const QDateTime& quando)
{
    static const QHash<QString, QByteArray> zonas{
        {u"MT"_s, "America/Cuiaba"},    {u"MS"_s, "America/Campo_Grande"}, {u"GO"_s, "America/Sao_Paulo"},
        {u"MG"_s, "America/Sao_Paulo"}, {u"ES"_s, "America/Sao_Paulo"},    {u"RJ"_s, "America/Sao_Paulo"},
        {u"SP"_s, "America/Sao_Paulo"}, {u"PR"_s, "America/Sao_Paulo"},    {u"SC"_s, "America/Sao_Paulo"},
        {u"RS"_s, "America/Sao_Paulo"}, {u"DF"_s, "America/Sao_Paulo"}};
    // A state outside the table gives an empty zone name and so false. For São Paulo, a date in
    // January 2018 is daylight time and one in July 2018 is not.
    const QByteArray zona = zonas.value(CUFToUF(cUF));
    return !zona.isEmpty() && QTimeZone(zona).isDaylightTime(quando);
}

} // namespace

// Takes one hour off a receipt time given by the SVRS host when it is out of step with agora.
// Received 15:00:00 with agora 14:00:05 is 3595 seconds apart, over the 50 allowed, and becomes
// 14:00:00. An invalid time, another host, a gap of up to 50 seconds or a date in the state's
// daylight time comes back unchanged.
QDateTime CorrigirRecebimentoSVRS(const QString& url, const QDateTime& recebido, int cUF, const QDateTime& agora)
{
    static const QString hostSVRS = u"svrs.rs.gov.br"_s;
    if (!recebido.isValid() || !url.contains(hostSVRS, Qt::CaseInsensitive) || std::abs(recebido.secsTo(agora)) <= 50 ||
        HorarioDeVerao(cUF, recebido))
        return recebido;
    return recebido.addSecs(-3600);
}

// ---- answer reader --------------------------------------------------------------------------------------------

bool TRetConsSitNFe::LerXml()
{
    // Emptied first so that a second reading does not add to the first. A cStatCanc still at 0
    // afterwards tells TNFeConsulta that the answer had no infCanc group.
    protNFe.Clear();
    procEventoNFe.clear();
    cStatCanc = 0;
    tMed = 0;
    return LerRaiz(XmlRetorno, [&](const dfe::TDocumentoXML& doc, dfe::TNoXML raiz) {
        versao = dfe::TDocumentoXML::Atributo(raiz, "versao");
        LerCabecalho(*this, raiz);
        dhRecbto = DataHora(raiz, "dhRecbto");
        chNFe = Campo(raiz, "chNFe");
        nRec = Campo(raiz, "nRec");
        // An asynchronous sending's receipt comes in its own group.
        if (const dfe::TNoXML infRec = dfe::TDocumentoXML::Filho(raiz, "infRec")) {
            // These replace the values just read from the root. tMed is read only here, so it
            // stays 0 for an answer without a receipt group.
            nRec = Campo(infRec, "nRec");
            dhRecbto = DataHora(infRec, "dhRecbto");
            tMed = Inteiro(infRec, "tMed");
        }
        const int ultimo = int(doc.Elementos().size()) - 1;
        for (const int i : doc.Procurar("protNFe", 0, ultimo, false)) {
            const dfe::TNoXML inf = dfe::TDocumentoXML::Filho(doc.No(i), "infProt");
            // A protNFe without its infProt adds no item, so callers must check Count before
            // taking the first protocol.
            if (!inf)
                continue;
            TProtDFeCollectionItem& p = *protNFe.New();
            // The element's own text is kept beside the parsed fields because AplicarProtocolo
            // builds the processed document from this text and not from the fields.
            p.XMLprotDFe = doc.Texto(i);
            p.Id = dfe::TDocumentoXML::Atributo(inf, "Id");
            p.tpAmb = Ambiente(Campo(inf, "tpAmb"));
            p.verAplic = Campo(inf, "verAplic");
            p.chDFe = Campo(inf, "chNFe");
            p.dhRecbto = DataHora(inf, "dhRecbto");
            p.nProt = Campo(inf, "nProt");
            p.digVal = Campo(inf, "digVal");
            p.cStat = Inteiro(inf, "cStat");
            p.xMotivo = Campo(inf, "xMotivo");
            p.cMsg = Inteiro(inf, "cMsg");
            p.xMsg = Campo(inf, "xMsg");
        }
        // A negative index means no such group, and the three cancellation fields are then left
        // alone.
        if (const int i = doc.PrimeiroNomeado("infCanc", 0, ultimo, false); i >= 0) {
            const dfe::TNoXML inf = doc.No(i);
            cStatCanc = Inteiro(inf, "cStat");
            nProtCanc = Campo(inf, "nProt");
            dhRecbtoCanc = DataHora(inf, "dhRecbto");
        }
        for (const int i : doc.Procurar("procEventoNFe", 0, ultimo, false))
            procEventoNFe << doc.Texto(i);
        return true;
    });
}

// ---- protocol into its document -------------------------------------------------------------------------------

void AplicarProtocolo(TVUVuNFe& componente, NotaFiscal& nota, const TProtDFeCollectionItem& p, const QString& versao,
                      bool salvarSempre)
{
    TConfiguracoesNFe& c = componente.Configuracoes();
    // Done before the document is touched: if the digest check raises, the document keeps the
    // protocol data it had.
    dfe::ConferirDigest<EVUVuNFeException>(c.Geral().ValidarDigest, p.digVal, nota.NFe.signature.DigestValue,
                                           nota.NumID());
    TProcNFe& proc = nota.NFe.procNFe;
    dfe::CopiarProtocolo(proc, p);
    proc.chNFe = p.chDFe;
    proc.XMLProt = p.XMLprotDFe;
    // A status that is not a processed one, such as a rejection, is recorded in procNFe above but
    // goes no further: the document's XML is neither rebuilt nor saved.
    if (!TVUVuNFe::CstatProcessado(p.cStat))
        return;
    TProcNFe processado;
    componente.WebServices().EnvioWebService.AjustarOpcoes(processado.Gerador.Opcoes);
    // The signed text is preferred and the original one is the fallback. The XML declaration is
    // removed because the text is placed inside another element, where a declaration is not
    // allowed.
    processado.XMLNFe = SemDeclaracao(nota.XMLAssinado().isEmpty() ? nota.XMLOriginal() : nota.XMLAssinado());
    processado.XMLProt = p.XMLprotDFe;
    processado.Versao = versao;
    if (!processado.GerarXML())
        throw EVUVuNFeException(u"Documento processado de "_s + nota.NumID() + u" não gerado: "_s +
                                processado.Gerador.ListaDeAlertas.join(u"; "_s));
    // Must come before SalvarNota, which writes XMLOriginal to the file.
    nota.SetXMLOriginal(processado.Gerador.ArquivoFormatoXML);
    SalvarNota(componente, nota, salvarSempre);
}

// ---- status ---------------------------------------------------------------------------------------------------

TNFeStatusServico::TNFeStatusServico(TVUVuNFe& componente)
    : TStatusServicoDFe(componente, {stNFeStatusServico, snStatusServico, u"ped-sta"_s, u"sta"_s})
{
}

void TNFeStatusServico::DefinirServicoEAction()
{
    ServicoPadrao(u"NFeStatusServico4", u"/nfeStatusServicoNF");
}

void TNFeStatusServico::DefinirDadosMsg()
{
    dfe::TConsStatServ cons(VersaoServico, true, u""_s, kAtributoNameSpaceNFe);
    cons.tpAmb = ConfiguracoesNFe.WebServices().Ambiente;
    cons.cUF = ConfiguracoesNFe.WebServices().UFCodigo();
    DadosMsg = cons.GerarXML();
}

bool TNFeStatusServico::TratarResposta()
{
    // The result element has a different name in different versions of the service, so all the
    // known names are offered.
    LerRetWS({"nfeStatusServicoNF2Result", "NfeStatusServicoNFResult", "nfeResultMsg"});
    dfe::TRetConsStatServ r;
    r.XmlRetorno = RetWS;
    r.LerXml();
    LerStatus(r, CorrigirRecebimentoSVRS(URL, r.dhRecbto, r.cUF), u"\n"_s);
    // 107 is the status for a service in operation; any other status makes the query return false
    // even though an answer was received.
    return cStat == 107;
}

QString TNFeStatusServico::GerarMsgErro(const std::exception&)
{
    return u"WebService Consulta Status serviço:\n- Inativo ou Inoperante tente novamente."_s;
}

// ---- batch sending --------------------------------------------------------------------------------------------

TNFeRecepcao::TNFeRecepcao(TVUVuNFe& componente, TNotasFiscais& notas)
    : TEnvioLoteDFe(componente, {stNFeRecepcao, snRecepcao, u"env-lot"_s, u"rec"_s})
    , NotasFiscais(notas)
{
}

// Checks the batch size and settles the layout before the base class prepares the request. NFC-e
// is always sent synchronously and one at a time, whatever Sincrono was set to; NF-e allows up to
// 50 documents.
void TNFeRecepcao::InicializarServico()
{
    const int quantidade = NotasFiscais.Count();
    if (ConfiguracoesNFe.Geral().ModeloDF() == moNFCe) {
        Sincrono = true;
        if (quantidade > 1)
            GerarErro(u"ERRO: Conjunto de NFC-e transmitidas (máximo de 1 NFC-e) excedido. Quantidade atual: "_s +
                      QString::number(quantidade));
    } else if (quantidade > 50) {
        GerarErro(u"ERRO: Conjunto de NF-e transmitidas (máximo de 50 NF-e) excedido. Quantidade atual: "_s +
                  QString::number(quantidade));
    }
    // The layout comes from the documents, not from the configuration, and must be set first
    // because DefinirURL, the service names and indSinc all depend on it.
    VersaoDF = VersaoDoLote(ConfiguracoesNFe, NotasFiscais);
    TNFeWebService::InicializarServico();
    // Layouts before 4.00 carry a header element. From 4.00 on the name is cleared, so one left by
    // an earlier send with an older layout is not reused.
    if (VersaoDF < ve400)
        ElementoCabecalho = u"nfeCabecMsg"_s;
    else
        ElementoCabecalho.clear();
}

void TNFeRecepcao::DefinirURL()
{
    DefinirURLDoLote(VUVuNFe, NotasFiscais, VersaoDF, snAutorizacao, snRecepcao, *this);
}

void TNFeRecepcao::DefinirServicoEAction()
{
    if (TipoServico == snRecepcao) {
        Servico = GetUrlWsdl() + u"NfeRecepcao2"_s;
        SoapAction = Servico;
    } else if (VersaoDF < ve400) {
        Servico = GetUrlWsdl() + u"NfeAutorizacao"_s;
        SoapAction = Servico;
    } else {
        ServicoPadrao(u"NFeAutorizacao4", u"/nfeAutorizacaoLote");
    }
    ElementoCorpo = u"nfeDadosMsg"_s;
    // Compression changes both the action and the body element, and they must agree. For layout
    // 3.10 the action ending in NfeAutorizacao becomes NfeAutorizacaoLoteZip; the suffix is
    // appended, so this has to follow the choice above.
    if (Zipado) {
        SoapAction += VersaoDF < ve400 ? u"LoteZip"_s : u"ZIP"_s;
        ElementoCorpo = u"nfeDadosMsgZip"_s;
    }
}

void TNFeRecepcao::DefinirDadosMsg()
{
    const bool modeloNFCe = ConfiguracoesNFe.Geral().ModeloDF() == moNFCe;
    QString indSinc;
    // indSinc is 1 for a synchronous answer and 0 for a receipt. It is left out only for an NF-e
    // sent to the older reception service with a layout before 3.10.
    if (TipoServico == snAutorizacao || modeloNFCe || VersaoDF >= ve310)
        indSinc = u"<indSinc>"_s + (Sincrono ? u"1"_s : u"0"_s) + u"</indSinc>"_s;
    QString notas;
    for (int i = 0; i < NotasFiscais.Count(); ++i) {
        const QString assinado = NotasFiscais[i].GetXMLAssinado();
        // Only the NFe element is taken, so a declaration or an enclosing element around it stays
        // out of the batch. The 6 is the length of the closing tag: with the start at 38 and the
        // closing tag at 1000, mid takes 968 characters. A text without both tags adds nothing.
        const qsizetype inicio = assinado.indexOf(u"<NFe"_s);
        const qsizetype fim = assinado.indexOf(u"</NFe>"_s, inicio);
        if (inicio >= 0 && fim > inicio)
            notas += assinado.mid(inicio, fim + 6 - inicio);
    }
    DadosMsg = AberturaNFe(u"enviNFe", VersaoServico) + u"<idLote>"_s + EscaparTextoXML(Lote) + u"</idLote>"_s + indSinc + notas + u"</enviNFe>"_s;
    // The packed text has to be a complete XML document, hence the declaration, which the
    // uncompressed message does not get here.
    if (Zipado)
        DadosMsg = CompactarGzipBase64(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"_s + DadosMsg);
    // Measured after compression, on the message as it will travel. The limit is 512000
    // characters; a message of 614400 is reported as 600 Kbytes.
    if (DadosMsg.size() > 500 * 1024)
        GerarErro(u"Tamanho do XML de Dados superior a 500 Kbytes. Tamanho atual: "_s +
                  QString::number(DadosMsg.size() / 1024) + u" Kbytes"_s);
    // Drops the receipt of an earlier batch, so that it is not taken for this one's if the sending
    // fails.
    Recibo.clear();
}

bool TNFeRecepcao::TratarResposta()
{
    LerRetWS({"nfeAutorizacaoLoteResult", "nfeAutorizacaoResult", "nfeAutorizacaoLoteZipResult", "nfeResultMsg",
              "nfeResultMsgZip", "nfeRecepcaoLote2Result"});
    TRetConsSitNFe r;
    r.XmlRetorno = RetWS;
    r.LerXml();
    CopiarCabecalho(r);
    dhRecbto = r.dhRecbto;
    Recibo = r.nRec;
    // An NF-e with a layout before 3.10 is read as asynchronous even when Sincrono is set.
    const bool sincrono = Sincrono && !(ConfiguracoesNFe.Geral().ModeloDF() == moNFe && VersaoDF < ve310);
    // An asynchronous answer only says that the batch was received, status 103. The documents are
    // left untouched here, and their protocols come later through the receipt.
    if (!sincrono) {
        TMed = r.tMed;
        return cStat == 103;
    }
    const TProtDFeCollectionItem* p = r.protNFe.Count() > 0 ? &r.protNFe[0] : nullptr;
    // The protocol's status and reason, when present, replace the batch's. With batch status 104
    // and protocol status 100, cStat ends as 100.
    cStat = p && p->cStat > 0 ? p->cStat : r.cStat;
    xMotivo = p && !p->xMotivo.isEmpty() ? p->xMotivo : r.xMotivo;
    Msg = xMotivo;
    if (!p)
        return false;
    // A rejected document keeps its protocol's status and reason, so that the caller reads why.
    NotaFiscal* nota = NotaDaChave(NotasFiscais, p->chDFe);
    // Tests r.cStat because cStat may already hold the protocol's status. Both levels must pass:
    // the batch processed (104) and the document itself with a processed status.
    if (!(r.cStat == 104 && TVUVuNFe::CstatProcessado(p->cStat))) {
        if (nota) {
            nota->NFe.procNFe.cStat = p->cStat;
            nota->NFe.procNFe.xMotivo = p->xMotivo;
        }
        return false;
    }
    Protocolo = p->nProt;
    if (nota)
        AplicarProtocolo(VUVuNFe, *nota, *p, VersaoServico);
    return true;
}

QString TNFeRecepcao::GerarMsgLog()
{
    return CabecalhoLog() + LinhasLog({{u"UF", CUFToUF(cUF)}, {u"Recibo", Recibo}, {u"Recebimento", DataBR(dhRecbto)}});
}

QString TNFeRecepcao::GerarMsgErro(const std::exception&)
{
    // When the answer was lost after sending, the text warns against simply sending again, since
    // the authority may already have authorised the documents.
    if (MarcarRespostaPerdida())
        return u"Resposta desconhecida: o lote pode ter sido processado pela autoridade. Consulte cada nota pela "
               u"chave antes de enviá-la novamente."_s;
    return u"WebService Enviar Lote:\n- Inativo ou Inoperante tente novamente."_s;
}

// ---- batch result -----------------------------------------------------------------------------------------------

TNFeRetRecepcao::TNFeRetRecepcao(TVUVuNFe& componente, TNotasFiscais& notas)
    : TNFeRetRecepcao(componente, notas, stNFeRetRecepcao)
{
}

// Lets a derived query run under its own component status while sharing the rest.
TNFeRetRecepcao::TNFeRetRecepcao(TVUVuNFe& componente, TNotasFiscais& notas, TStatusVUVuNFe status)
    : TNFeWebService(componente, {status, snRetAutorizacao, u"ped-rec"_s, u"pro-rec"_s})
    , NotasFiscais(notas)
{
}

void TNFeRetRecepcao::Limpar()
{
    TNFeWebService::Limpar();
    cMsg = 0;
    xMsg.clear();
    // A repeated query starts from documents without the protocols the last one wrote.
    for (const TProtDFeCollectionItem& p : NFeRetorno.ProtDFe) {
        // A query that must not alter documents skips the cleaning. The loop needs the previous
        // answer's keys, so it has to run before ProtDFe is cleared below.
        if (!m_alteraNotas)
            break;
        if (NotaFiscal* nota = NotaDaChave(NotasFiscais, p.chDFe)) {
            dfe::LimparProtocolo(nota->NFe.procNFe);
            nota->NFe.procNFe.chNFe.clear();
        }
    }
    NFeRetorno.ProtDFe.Clear();
}

void TNFeRetRecepcao::DefinirURL()
{
    DefinirURLDoLote(VUVuNFe, NotasFiscais, VersaoDoLote(ConfiguracoesNFe, NotasFiscais), snRetAutorizacao,
                     snRetRecepcao, *this);
}

void TNFeRetRecepcao::DefinirServicoEAction()
{
    ServicoPadrao(u"NFeRetAutorizacao4", u"/nfeRetAutorizacaoLote");
}

void TNFeRetRecepcao::DefinirDadosMsg()
{
    dfe::TConsReciDFe cons(VersaoServico, u"NFe"_s, kAtributoNameSpaceNFe);
    AjustarOpcoes(cons.Gerador.Opcoes);
    cons.tpAmb = TpAmb;
    cons.nRec = Recibo.trimmed();
    cons.GerarXML();
    DadosMsg = cons.Gerador.ArquivoFormatoXML;
}

// The return value means "still processing" (105), not success. Executar judges the outcome
// afterwards by cStat.
bool TNFeRetRecepcao::TratarResposta()
{
    LerRetWS({"nfeRetAutorizacaoResult", "nfeRetAutorizacaoLoteResult", "nfeResultMsg", "nfeRetRecepcao2Result"});
    NFeRetorno.Leitor.Arquivo = RetWS;
    NFeRetorno.LerXml();
    CopiarCabecalho(NFeRetorno);
    cMsg = NFeRetorno.cMsg;
    xMsg = NFeRetorno.xMsg;
    return cStat == 105;
}

// Polls by receipt until the batch is no longer in process, then applies the result. The component
// goes back to idle on failure too, before the exception is passed on. Only 104, batch processed,
// leads to the protocols being applied.
bool TNFeRetRecepcao::Executar()
{
    VUVuNFe.SetStatus(stNFeRetRecepcao);
    try {
        ConsultarEnquantoProcessa(Aguardar, Consultas);
    } catch (...) {
        VUVuNFe.SetStatus(stIdle);
        throw;
    }
    VUVuNFe.SetStatus(stIdle);
    return cStat == 104 && TratarProcessado();
}

bool TNFeRetRecepcao::TratarProcessado()
{
    const TProtDFeCollection& protocolos = NFeRetorno.ProtDFe;
    if (protocolos.Count() > 0)
        Msg = xMotivo = protocolos[0].xMotivo;
    // Runs before the confirmation loop below, which must see each document's new status.
    // Protocols for documents outside the list are skipped.
    for (const TProtDFeCollectionItem& p : protocolos)
        if (NotaFiscal* nota = NotaDaChave(NotasFiscais, p.chDFe))
            AplicarProtocolo(VUVuNFe, *nota, p, VersaoServico);
    bool algumaConfirmada = false;
    QString naoConfirmadas;
    for (int i = 0; i < NotasFiscais.Count(); ++i) {
        NotaFiscal& nota = NotasFiscais[i];
        if (nota.Confirmada()) {
            algumaConfirmada = true;
            continue;
        }
        // Each unconfirmed document gives one line, for instance 12->204-reason for number 12 with
        // status 204.
        naoConfirmadas += QString::number(nota.NFe.Ide.nNF) + u"->"_s + QString::number(nota.CStat()) + u'-' +
                          nota.Msg() + u'\n';
    }
    if (!naoConfirmadas.isEmpty())
        Msg = u"Nota(s) não confirmadas:\n"_s + naoConfirmadas;
    // From here cStat holds the first document's status instead of the batch's 104, so the batch
    // status must be tested before this method is called, as Executar does.
    if (protocolos.Count() > 0) {
        ChaveNFe = protocolos[0].chDFe;
        Protocolo = protocolos[0].nProt;
        cStat = protocolos[0].cStat;
    }
    // One confirmed document is enough for true. With three documents and one confirmed, the
    // result is true and Msg lists the other two.
    return algumaConfirmada;
}

void TNFeRetRecepcao::FinalizarServico()
{
    // The status stays the polling's until Executar ends.
    const TStatusVUVuNFe status = VUVuNFe.Status();
    TNFeWebService::FinalizarServico();
    VUVuNFe.SetStatus(status);
}

QString TNFeRetRecepcao::GerarPrefixoArquivo()
{
    return Recibo.trimmed();
}

QString TNFeRetRecepcao::GerarMsgLog()
{
    return LogRecibo(Recibo) + LinhasLog({{u"cMsg", QString::number(cMsg)}, {u"xMsg", xMsg}});
}

// ---- receipt asked once ---------------------------------------------------------------------------------------

TNFeRecibo::TNFeRecibo(TVUVuNFe& componente, TNotasFiscais& notas)
    : TNFeRetRecepcao(componente, notas, stNFeRecibo)
{
    // This query only reports: with the flag off, Limpar leaves the documents' protocols in place.
    m_alteraNotas = false;
}

// Asks once, without polling. The base result is ignored because the inherited TratarResposta
// returns true for 105, while here success is 104.
bool TNFeRecibo::Executar()
{
    TNFeWebService::Executar();
    return cStat == 104;
}

// Calls the base directly and skips the parent's restoring of the status, which serves the polling
// loop that this class does not run.
void TNFeRecibo::FinalizarServico()
{
    TNFeWebService::FinalizarServico();
}

// Named by the moment of the query to the second, not by the receipt as in the parent.
QString TNFeRecibo::GerarPrefixoArquivo()
{
    return QDateTime::currentDateTime().toString(u"yyyyMMddHHmmss"_s);
}

// ---- consultation -----------------------------------------------------------------------------------------------

TNFeConsulta::TNFeConsulta(TVUVuNFe& componente, TNotasFiscais& notas)
    : TConsultaProtocoloDFe(componente, {stNFeConsulta, snConsultaProtocolo, u"ped-sit"_s, u"sit"_s})
    , NotasFiscais(notas)
{
}

void TNFeConsulta::Limpar()
{
    TConsultaProtocoloDFe::Limpar();
    protNFe = {};
    procEventoNFe.clear();
    XMLNFeDFe.clear();
}

// Model and state come from the key itself, not from the configuration: a key starting with 35
// goes to São Paulo's service. The environment is the first loaded document's, or the configured
// one when the list is empty.
void TNFeConsulta::DefinirURL()
{
    const TdfeModeloDF modelo = ExtrairModeloChaveAcesso(m_chave);
    cUF = m_chave.left(2).toInt();
    TpAmb = NotasFiscais.Count() > 0 ? NotasFiscais[0].NFe.Ide.tpAmb : ConfiguracoesNFe.WebServices().Ambiente;
    LerServico(ModeloDFToPrefixo(modelo), VUVuNFe.SecaoServicos(CUFToUF(cUF)));
}

void TNFeConsulta::DefinirServicoEAction()
{
    ServicoPadrao(u"NFeConsultaProtocolo4", u"/nfeConsultaNF");
}

QString TNFeConsulta::GerarUFSoap()
{
    return u"<cUF>"_s + QString::number(cUF) + u"</cUF>"_s;
}

void TNFeConsulta::DefinirDadosMsg()
{
    DadosMsg = AberturaNFe(u"consSitNFe", VersaoServico) + u"<tpAmb>"_s + TpAmbToStr(TpAmb) +
               u"</tpAmb><xServ>CONSULTAR</xServ><chNFe>"_s + m_chave + u"</chNFe></consSitNFe>"_s;
}

// Settles which protocol stands for the document, then updates the loaded document, if there is
// one. Sources are read in rising priority: the infCanc group, then the cancellation events; the
// authorisation protocol counts only when neither shows a cancellation.
bool TNFeConsulta::TratarResposta()
{
    LerRetWS({"NfeConsultaNF2Result", "NfeConsultaNFResult", "nfeResultMsg"});
    TRetConsSitNFe r;
    r.XmlRetorno = RetWS;
    r.LerXml();
    CopiarCabecalho(r);
    bool cancelada = false;
    if (r.cStatCanc > 0) {
        cancelada = true;
        Protocolo = r.nProtCanc;
        DhRecbto = r.dhRecbtoCanc;
    }
    if (r.protNFe.Count() > 0)
        protNFe = r.protNFe[0];
    procEventoNFe = r.procEventoNFe;
    // A cancellation event names the cancellation's protocol; a later one overrides an earlier one.
    for (const QString& evento : std::as_const(procEventoNFe)) {
        const dfe::TDocumentoXML doc(evento);
        const int ultimo = int(doc.Elementos().size()) - 1;
        // The search starts at retEvento because the request part of the event has an infEvento of
        // its own, which comes earlier and carries no protocol.
        const int ret = doc.PrimeiroNomeado("infEvento", doc.PrimeiroNomeado("retEvento", 0, ultimo, false), ultimo,
                                            false);
        if (ret < 0)
            continue;
        const dfe::TNoXML inf = doc.No(ret);
        const QString tipo = Campo(inf, "tpEvento");
        if (tipo == u"110111"_s || tipo == u"110112"_s) {
            cancelada = true;
            Protocolo = Campo(inf, "nProt");
            DhRecbto = DataHora(inf, "dhRegEvento");
            Msg = Campo(inf, "xMotivo");
        }
    }
    if (!cancelada && !protNFe.nProt.isEmpty()) {
        Protocolo = protNFe.nProt;
        DhRecbto = protNFe.dhRecbto;
        Msg = protNFe.xMotivo;
    }
    // Judged by the header's cStat. Any other status returns before files are written or the
    // loaded document is changed.
    const bool resultado = TVUVuNFe::CstatProcessado(cStat) || TVUVuNFe::CstatCancelada(cStat);
    if (!resultado)
        return false;
    // Comes before the document lookup, so events are saved even when the consulted key is not in
    // the list.
    if (ExtrairEventos && ConfiguracoesNFe.Arquivos().Salvar)
        SalvarEventos();
    NotaFiscal* nota = NotaDaChave(NotasFiscais, m_chave);
    if (!nota)
        return true;
    // The last argument makes the file be written even when only processed documents are to be
    // saved. The answer's own version is used, and the service's only when the answer gives none.
    if (r.protNFe.Count() > 0)
        AplicarProtocolo(VUVuNFe, *nota, protNFe, versao.isEmpty() ? VersaoServico : versao, true);
    // A cancelled note never reads as confirmed, whatever its stored file holds.
    if (TVUVuNFe::CstatCancelada(cStat)) {
        // Must follow AplicarProtocolo, which copies the authorisation's status into procNFe and
        // would otherwise hide the cancellation.
        nota->NFe.procNFe.cStat = cStat;
        nota->NFe.procNFe.xMotivo = Msg;
    }
    // The events are cut as one run of text, from the first procEventoNFe to the end of the
    // answer, so they keep the form in which they arrived.
    const qsizetype inicioEventos = RetWS.indexOf(u"<procEventoNFe"_s);
    const qsizetype fimEventos = RetWS.indexOf(u"</retConsSitNFe"_s, inicioEventos);
    // Read after AplicarProtocolo, which may just have replaced XMLOriginal with the processed
    // form. Without an nfeProc element there, no combined file is made.
    const dfe::TDocumentoXML processado(nota->XMLOriginal());
    const int proc = processado.PrimeiroNomeado("nfeProc", 0, int(processado.Elementos().size()) - 1, false);
    if (inicioEventos >= 0 && fimEventos > inicioEventos && proc >= 0) {
        const dfe::TElementoXML& e = processado.Elementos()[size_t(proc)];
        const QString v = AtributoXML(u"versao"_s, versao.isEmpty() ? VersaoServico : versao);
        // The element offsets count UTF-8 bytes, so the cut is made on Bytes() and converted
        // afterwards; on a QString each accented letter before the cut would shift it. Only the
        // content inside nfeProc is taken, because procNFe replaces it as the enclosing element.
        XMLNFeDFe = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFeDFe><procNFe"_s + v + u'>' +
                    QString::fromUtf8(processado.Bytes().mid(e.fimAbertura, e.inicioFechamento - e.fimAbertura)) +
                    u"</procNFe><procEventoNFe"_s + v + u'>' + RetWS.mid(inicioEventos, fimEventos - inicioEventos) +
                    u"</procEventoNFe></NFeDFe>"_s;
        if (ConfiguracoesNFe.Arquivos().Salvar)
            VUVuNFe.Gravar(m_chave + u"-NFeDFe.xml"_s, XMLNFeDFe, nota->CalcularPathArquivo(), true);
    }
    return true;
}

void TNFeConsulta::SalvarEventos()
{
    // Each event is copied because the namespace may be inserted below; the list itself keeps the
    // received text.
    for (QString evento : std::as_const(procEventoNFe)) {
        const dfe::TDocumentoXML doc(evento);
        const int ultimo = int(doc.Elementos().size()) - 1;
        const int inf = doc.PrimeiroNomeado("infEvento", 0, ultimo, false);
        if (inf < 0)
            continue;
        const dfe::TNoXML no = doc.No(inf);
        // The file is named by the digits the Id stands for; any other Id names nothing.
        const QString digitos = DigitosDoIdEvento(dfe::TDocumentoXML::Atributo(no, "Id"));
        if (digitos.isEmpty()) {
            // The refused Id is recorded so that the caller can see which events got no file, and
            // the others are still saved.
            EventosRecusados << dfe::TDocumentoXML::Atributo(no, "Id");
            continue;
        }
        // An event cut out of the answer loses a namespace declared on an enclosing element. It is
        // added at the end of the opening tag only when that tag has none, since a repeated
        // attribute would make the XML invalid.
        const qsizetype fimTag = evento.indexOf(u'>');
        if (fimTag > 0 && !evento.left(fimTag).contains(u"xmlns="_s))
            evento.insert(fimTag, u' ' + kAtributoNameSpaceNFe);
        bool ok = false;
        const dfe::TdfeTipoEvento tipo = dfe::StrToTpEventoNFe(ok, Campo(no, "tpEvento"));
        QString cnpj = Campo(no, "CNPJ");
        // An author without a CNPJ is identified by CPF, and this number takes part in choosing
        // the folder.
        if (cnpj.isEmpty())
            cnpj = Campo(no, "CPF");
        VUVuNFe.Gravar(digitos + u"-procEventoNFe.xml"_s, evento,
                       ConfiguracoesNFe.Arquivos().GetPathEvento(tipo, cnpj, {}, QDateTime::currentDateTime()), true);
    }
}

} // namespace tavoren::nfe
