/*
 * Sends the documents and brings the authority's protocols back into them. TCTeRecepcao either
 * gets a protocol at once or, for a batch, a receipt that TCTeRetRecepcao polls with; TCTeRecibo
 * asks about a receipt a single time without touching the documents, and TCTeConsulta asks by
 * access key. Sending, polling and consulting work on the caller's Conhecimentos by reference and
 * find a document by its key. AplicarProtocolo is the common path for protocols from sending and
 * polling, while a consultation has its own in AtualizarDocumento, because cancellations and
 * events must also be weighed.
 */
#include "CTeRecepcao.h"

#include "Conhecimentos.h"
#include "cte/model/CTeException.h"
#include "cte/model/RetEnvCTe.h"
#include "dfe/DFeAuxiliar.h"
#include "dfe/DFeGzip.h"
#include "dfe/DFeResposta.h"
#include "dfe/DFeUtil.h"
#include "dfe/DFeXml.h"

#include <QFile>

namespace tavoren::cte {

using namespace Qt::StringLiterals;
using namespace dfe::resposta;

namespace {

// The document saved again where it was, and under its default name when that is another one.
void SalvarConhecimento(TVUVuCTe& componente, Conhecimento& c)
{
    // With SalvarApenasCTeProcessados a document that is not processed is never written, so a
    // rejection leaves the disk as it was.
    TArquivosConfCTe& a = componente.Configuracoes().Arquivos();
    if (!a.Salvar || (a.SalvarApenasCTeProcessados && !c.GetProcessado()))
        return;
    if (!c.NomeArq.isEmpty() && QFile::exists(c.NomeArq))
        componente.Gravar(c.NomeArq, c.XMLOriginal(), {}, true);
    if (c.CalcularNomeArquivoCompleto() != c.NomeArq)
        c.GravarXML();
}

// Converts the family-neutral protocol of a batch answer into the CT-e's own type, so
// AplicarProtocolo can serve both ways of sending; the key changes its name from chDFe to chCTe.
// The protocol's XML is not carried over and has to be passed separately.
TProcCTe ProtocoloDoRecibo(const dfe::TProtDFeCollectionItem& p)
{
    TProcCTe r;
    r.Id = p.Id;
    r.tpAmb = p.tpAmb;
    r.verAplic = p.verAplic;
    r.chCTe = p.chDFe;
    r.dhRecbto = p.dhRecbto;
    r.nProt = p.nProt;
    r.digVal = p.digVal;
    r.cStat = p.cStat;
    r.xMotivo = p.xMotivo;
    r.cMsg = p.cMsg;
    r.xMsg = p.xMsg;
    return r;
}

const QString kAtributoNameSpaceCTe = AtributoXML(u"xmlns"_s, kNameSpaceCTe).trimmed();

} // namespace

void AplicarProtocolo(TVUVuCTe& componente, Conhecimento& c, const TProcCTe& p, const QString& xmlProtocolo,
                      const QString& versao)
{
    // Checked before anything is written, so a protocol whose digest is refused does not alter the
    // document.
    dfe::ConferirDigest<EVUVuCTeException>(componente.Configuracoes().Geral().ValidarDigest, p.digVal,
                                           c.CTe.signature.DigestValue, c.GetNumID());
    TProcCTe& proc = c.CTe.procCTe;
    // A rejection is recorded as well: ProcessarProtocolos later reads its status and reason from
    // the document. Only a processed status goes on to rebuild the XML.
    dfe::CopiarProtocolo(proc, p);
    proc.chCTe = p.chCTe;
    proc.XMLProtocolo = xmlProtocolo;
    if (!TVUVuCTe::CstatProcessado(p.cStat))
        return;
    TProcCTe processado;
    // The signed text is preferred, since the protocol refers to that content; the original text
    // stands in only when no signed one is held.
    processado.XMLOriginal = SemDeclaracao(c.XMLAssinado().isEmpty() ? c.XMLOriginal() : c.XMLAssinado());
    processado.XMLProtocolo = xmlProtocolo;
    processado.versao = versao;
    if (!processado.GerarXML())
        throw EVUVuCTeException(u"Documento processado de "_s + c.GetNumID() + u" não gerado: "_s +
                                processado.Gerador.ListaDeAlertas.join(u"; "_s));
    // Reached only if the processed XML was generated without alerts; a failure throws above and
    // the document keeps its previous XML.
    c.SetXMLOriginal(processado.Gerador.ArquivoFormatoXML);
    SalvarConhecimento(componente, c);
}

// ---- sending ----------------------------------------------------------------------------------------------------

TCTeRecepcao::TCTeRecepcao(TVUVuCTe& componente, TConhecimentos& conhecimentos)
    : TEnvioLoteDFe(componente, {stCTeRecepcao, layRecepcao, u"env-lot"_s, u"rec"_s})
    , Conhecimentos(conhecimentos)
{
}

void TCTeRecepcao::Limpar()
{
    TEnvioLoteDFe::Limpar();
    DadosSemCompactar.clear();
    m_chCTe.clear();
}

bool TCTeRecepcao::Assincrono() const
{
    // Only model moCTe can be sent as a batch; for the other models Sincrono has no effect on
    // this.
    return ConfiguracoesCTe.Geral().ModeloDF() == moCTe && !Sincrono;
}

void TCTeRecepcao::InicializarServico()
{
    // Settled before DefinirURL runs, because the layout depends on it. The flag stays on in this
    // object even if the configured version is lowered later.
    if (ConfiguracoesCTe.Geral().VersaoDF == ve400)
        Sincrono = true;
    VersaoDF = VersaoDoLote(ConfiguracoesCTe, Conhecimentos);
    TCTeWebService::InicializarServico();
    // The synchronous CT-e, the GTV-e and the simplified CT-e never send a header.
    if (Layout == layRecepcaoSinc || Layout == layRecepcaoGTVe || Layout == layRecepcaoSimp)
        ElementoCabecalho.clear();
}

void TCTeRecepcao::DefinirURL()
{
    switch (ConfiguracoesCTe.Geral().ModeloDF()) {
    case moCTe: Layout = Sincrono ? layRecepcaoSinc : layRecepcao; break;
    case moCTeOS: Layout = layRecepcaoOS; break;
    case moCTeSimp: Layout = layRecepcaoSimp; break;
    case moGTVe: Layout = layRecepcaoGTVe; break;
    }
    // Called once Layout is set, so the address looked up belongs to the layout of the current
    // model.
    LerServicoDoLote(Conhecimentos, VersaoDF);
}

void TCTeRecepcao::DefinirServicoEAction()
{
    // Names and paths do not follow one pattern across versions: the OS path goes from
    // "/cteOSRecepcao" to "/cteRecepcaoOS" at 4.00, while the GTV-e path stays the same and only
    // its service name changes.
    const bool v4 = VersaoDF >= ve400;
    switch (Layout) {
    case layRecepcaoSinc:
        DefinirServico(v4 ? u"CTeRecepcaoSincV4"_s : u"CteRecepcaoSinc"_s, v4 ? u"/cteRecepcao"_s : u"/cteRecepcaoSinc"_s);
        break;
    case layRecepcaoOS:
        DefinirServico(v4 ? u"CTeRecepcaoOSV4"_s : u"CteRecepcaoOS"_s, v4 ? u"/cteRecepcaoOS"_s : u"/cteOSRecepcao"_s);
        break;
    case layRecepcaoSimp: DefinirServico(u"CTeRecepcaoSimpV4"_s, u"/cteRecepcaoSimp"_s); break;
    case layRecepcaoGTVe:
        DefinirServico(v4 ? u"CTeRecepcaoGTVeV4"_s : u"CTeRecepcaoGTVe"_s, u"/cteRecepcaoGTVe"_s);
        break;
    default: DefinirServico(u"CteRecepcao"_s, u"/cteRecepcaoLote"_s); break;
    }
}

void TCTeRecepcao::DefinirDadosMsg()
{
    const int quantidade = Conhecimentos.Count();
    // The first arg call fills both places marked %1 and the second fills %2, so two CT-e OS give
    // "Conjunto de CT-e OS transmitidos (máximo de 1 CT-e OS) excedido. Quantidade atual: 2". An
    // empty set is not refused here.
    const auto umSo = [&](const QString& nome) {
        if (quantidade > 1)
            GerarErro(u"ERRO: Conjunto de %1 transmitidos (máximo de 1 %1) excedido. Quantidade atual: %2"_s.arg(nome)
                          .arg(quantidade));
    };
    // Cutting out the named element leaves any XML declaration behind; an empty set gives an empty
    // text.
    const auto documento = [&](const QString& tag) {
        return quantidade > 0 ? Elemento(Conhecimentos[0].GetXMLAssinado(), tag) : QString();
    };
    QString texto;
    bool compactar = false;
    switch (ConfiguracoesCTe.Geral().ModeloDF()) {
    case moCTe:
        if (!Sincrono) {
            QString documentos;
            for (int i = 0; i < quantidade; ++i)
                documentos += Elemento(Conhecimentos[i].GetXMLAssinado(), u"CTe"_s);
            // The batch number is escaped because it is free text. This branch fills DadosMsg
            // directly and leaves texto empty, so the common step after the switch must skip it.
            DadosMsg = u"<enviCTe "_s + kAtributoNameSpaceCTe + AtributoXML(u"versao"_s, VersaoServico) +
                       u"><idLote>"_s + EscaparTextoXML(Lote) + u"</idLote>"_s + documentos + u"</enviCTe>"_s;
            break;
        }
        umSo(u"CT-e"_s);
        texto = documento(u"CTe"_s);
        compactar = true;
        break;
    case moCTeOS:
        umSo(u"CT-e OS"_s);
        texto = documento(u"CTeOS"_s);
        // The OS and simplified models are compressed only from 4.00 on; the synchronous CT-e and
        // the GTV-e are compressed in every version.
        compactar = VersaoDF >= ve400;
        break;
    case moCTeSimp:
        umSo(u"CT-e Simplificado"_s);
        texto = documento(u"CTeSimp"_s);
        compactar = VersaoDF >= ve400;
        break;
    case moGTVe:
        umSo(u"GTV-e"_s);
        texto = documento(u"GTVe"_s);
        compactar = true;
        break;
    }
    if (!Assincrono()) {
        // Keeps the readable document, as DadosMsg may become gzip data in Base64.
        DadosSemCompactar = texto;
        DadosMsg = compactar ? CompactarGzipBase64(texto) : texto;
    }
    // The limit is 500 x 1024 = 512000 and applies to what is really sent, thus after compression.
    // A message of 600000 characters is reported as 585 Kbytes.
    if (DadosMsg.size() > 512000)
        GerarErro(u"Tamanho do XML de Dados superior a 500 Kbytes. Tamanho atual: "_s +
                  QString::number(DadosMsg.size() / 1024) + u" Kbytes"_s);
    // A receipt from an earlier sending must not remain beside a new request.
    Recibo.clear();
}

bool TCTeRecepcao::TratarResposta()
{
    // The result element differs between services, versions and models, so all the known names are
    // offered.
    LerRetWS({"cteRecepcaoLoteResult", "cteRecepcaoOSResult", "cteOSRecepcaoResult", "cteRecepcaoOSCTResult",
              "cteRecepcaoSincResult", "CTeRecepcaoGTVeResult", "cteRecepcaoSimpResult", "cteRecepcaoResult"});
    if (Assincrono()) {
        TretEnvCTe r;
        r.Leitor.Arquivo = RetWS;
        r.LerXml();
        CopiarCabecalho(r);
        dhRecbto = r.infRec.dhRecbto;
        TMed = r.infRec.tMed;
        Recibo = r.infRec.nRec;
        // 103 means that the batch was received, not authorised; the documents stay unchanged
        // until the receipt is polled.
        return cStat == 103;
    }
    // Every other answer is read as a situation answer under its own root's name.
    QString texto = RetWS;
    // Every occurrence is replaced, so opening and closing tags stay matched. The returned flag
    // lets the OS case try its three possible roots in turn and stop at the first one present.
    const auto renomear = [&](const QString& raiz) {
        if (!texto.contains(raiz, Qt::CaseInsensitive))
            return false;
        texto.replace(raiz, u"retConsSitCTe"_s, Qt::CaseInsensitive);
        return true;
    };
    switch (ConfiguracoesCTe.Geral().ModeloDF()) {
    case moCTe: renomear(u"retCTe"_s); break;
    case moCTeOS: renomear(u"retCTeOS"_s) || renomear(u"retEnviOS"_s) || renomear(u"retConsReciCTe"_s); break;
    case moCTeSimp: renomear(u"retCTeSimp"_s); break;
    case moGTVe: renomear(u"retGTVe"_s); break;
    }
    TRetConsSitCTe r(VersaoServico);
    r.XmlRetorno = texto;
    r.LerXml();
    versao = r.versao;
    TpAmb = r.tpAmb;
    verAplic = r.verAplic;
    cUF = r.cUF;
    const TProcCTe& p = r.protCTe;
    // The protocol's own status wins over that of the answer around it: answer 104 with protocol
    // 100 gives 100, while without a protocol the 104 remains.
    cStat = p.cStat > 0 ? p.cStat : r.cStat;
    xMotivo = !p.xMotivo.isEmpty() ? p.xMotivo : r.xMotivo;
    Msg = xMotivo;
    dhRecbto = p.dhRecbto.isValid() ? p.dhRecbto : r.dhRecbto;
    m_chCTe = p.chCTe;
    Recibo = r.nRec;
    // A synchronous service that only received the document (103 with a receipt) is followed by the polling.
    if (r.cStat == 103 && !Recibo.isEmpty())
        return true;
    // Tests the protocol and not cStat, which may have come from the outer answer. A rejected
    // document is therefore left without its protocol here.
    if (!TVUVuCTe::CstatProcessado(p.cStat))
        return false;
    Protocolo = p.nProt;
    // A key that matches none of the loaded documents changes nothing, yet the sending still
    // counts as successful.
    if (Conhecimento* c = ConhecimentoDaChave(Conhecimentos, p.chCTe))
        AplicarProtocolo(VUVuCTe, *c, p, r.XMLprotCTe, VersaoServico);
    return true;
}

QString TCTeRecepcao::GerarMsgLog()
{
    if (Assincrono())
        return CabecalhoLog() + LinhasLog({{u"UF", CUFToUF(cUF)},
                                           {u"Recibo", Recibo},
                                           {u"Recebimento", DataBR(dhRecbto)},
                                           {u"Tempo Médio", QString::number(TMed)}});
    return CabecalhoLog() + LinhasLog({{u"UF", CUFToUF(cUF)}, {u"dhRecbto", DataBR(dhRecbto)}, {u"chCTe", m_chCTe}});
}

QString TCTeRecepcao::GerarMsgErro(const std::exception&)
{
    // When an answer was lost, sending again could duplicate a document already processed, so the
    // message asks for a consultation first. In other cases the text is empty.
    if (MarcarRespostaPerdida())
        return u"Resposta desconhecida: o CT-e pode ter sido processado pela autoridade. Consulte cada CT-e pela "
               u"chave antes de enviá-lo novamente."_s;
    return {};
}

// ---- batch result -----------------------------------------------------------------------------------------------

TCTeRetRecepcao::TCTeRetRecepcao(TVUVuCTe& componente, TConhecimentos& conhecimentos)
    : TCTeRetRecepcao(componente, conhecimentos, stCTeRetRecepcao)
{
}

// Takes the status as a parameter so TCTeRecibo can reuse the same layout and file suffixes under
// its own status.
TCTeRetRecepcao::TCTeRetRecepcao(TVUVuCTe& componente, TConhecimentos& conhecimentos, TStatusVUVuCTe status)
    : TCTeWebService(componente, {status, layRetRecepcao, u"ped-rec"_s, u"pro-rec"_s})
    , Conhecimentos(conhecimentos)
{
}

void TCTeRetRecepcao::Limpar()
{
    TCTeWebService::Limpar();
    cMsg = 0;
    xMsg.clear();
    // A repeated query starts from documents without the protocols the last one wrote.
    if (m_alteraDocumentos) {
        // Must run before the protocol list is cleared below, since that list tells which
        // documents the previous query wrote to.
        for (const dfe::TProtDFeCollectionItem& p : CTeRetorno.ProtDFe) {
            if (Conhecimento* c = ConhecimentoDaChave(Conhecimentos, p.chDFe)) {
                dfe::LimparProtocolo(c->CTe.procCTe);
                c->CTe.procCTe.chCTe.clear();
            }
        }
    }
    CTeRetorno.ProtDFe.Clear();
    CTeRetorno.cStat = 0;
    CTeRetorno.xMotivo.clear();
}

void TCTeRetRecepcao::InicializarServico()
{
    // The version is fixed from the documents before the base initialises, as DefinirURL uses it
    // for the address.
    VersaoDF = VersaoDoLote(ConfiguracoesCTe, Conhecimentos);
    TCTeWebService::InicializarServico();
}

void TCTeRetRecepcao::DefinirURL()
{
    LerServicoDoLote(Conhecimentos, VersaoDF);
}

void TCTeRetRecepcao::DefinirServicoEAction()
{
    DefinirServico(u"CteRetRecepcao"_s, u"/cteRetRecepcao"_s);
}

void TCTeRetRecepcao::DefinirDadosMsg()
{
    dfe::TConsReciDFe cons(VersaoServico, u"CTe"_s, kAtributoNameSpaceCTe);
    AjustarOpcoes(cons.Gerador.Opcoes);
    cons.tpAmb = ConfiguracoesCTe.WebServices().Ambiente;
    cons.nRec = GetRecibo();
    cons.GerarXML();
    DadosMsg = cons.Gerador.ArquivoFormatoXML;
}

bool TCTeRetRecepcao::TratarResposta()
{
    LerRetWS({"cteRetRecepcaoResult"});
    CTeRetorno.Leitor.Arquivo = RetWS;
    CTeRetorno.LerXml();
    CopiarCabecalho(CTeRetorno);
    cMsg = CTeRetorno.cMsg;
    xMsg = CTeRetorno.xMsg;
    // True means "still processing": it is the signal to ask again, not a success. Executar judges
    // the final result by cStat.
    return cStat == 105;
}

void TCTeRetRecepcao::FinalizarServico()
{
    // The status stays the polling's until Executar ends.
}

bool TCTeRetRecepcao::Executar()
{
    // The status covers the whole polling, not one query, and is put back to idle on both exits;
    // an exception is passed on unchanged.
    VUVuCTe.SetStatus(stCTeRetRecepcao);
    try {
        ConsultarEnquantoProcessa(Aguardar, Consultas);
    } catch (...) {
        VUVuCTe.SetStatus(stCTeIdle);
        throw;
    }
    VUVuCTe.SetStatus(stCTeIdle);
    // Protocols are applied only for a batch reported as processed (104); any other final status
    // returns false without touching the documents.
    return cStat == 104 && ProcessarProtocolos();
}

bool TCTeRetRecepcao::ProcessarProtocolos()
{
    const dfe::TProtDFeCollection& protocolos = CTeRetorno.ProtDFe;
    // The batch's general reason gives way to that of the first protocol, which says more about
    // the document.
    if (protocolos.Count() > 0)
        Msg = xMotivo = protocolos[0].xMotivo;
    // Protocols with an unknown key are skipped. An exception from AplicarProtocolo ends the loop:
    // documents before it are updated, those after it are not.
    for (const dfe::TProtDFeCollectionItem& p : protocolos)
        if (Conhecimento* c = ConhecimentoDaChave(Conhecimentos, p.chDFe))
            AplicarProtocolo(VUVuCTe, *c, ProtocoloDoRecibo(p), p.XMLprotDFe, VersaoServico);
    bool algumConfirmado = false;
    QString naoConfirmados;
    // Goes through the documents and not the protocols, so one that got no protocol at all is also
    // listed. Number 15 refused with status 204 appears as "15->204-" followed by the reason.
    for (int i = 0; i < Conhecimentos.Count(); ++i) {
        Conhecimento& c = Conhecimentos[i];
        if (c.GetConfirmado()) {
            algumConfirmado = true;
            continue;
        }
        naoConfirmados += QString::number(c.CTe.ide.nCT) + u"->"_s + QString::number(c.GetcStat()) + u'-' +
                          c.CTe.procCTe.xMotivo + u"\r\n"_s;
    }
    // The list replaces Msg even when other documents were confirmed, so a true result can come
    // with this message.
    if (!naoConfirmados.isEmpty())
        Msg = u"Conhecimento(s) não confirmados:\r\n"_s + naoConfirmados;
    if (protocolos.Count() > 0) {
        ChaveCTe = protocolos[0].chDFe;
        Protocolo = protocolos[0].nProt;
        // Overwrites the batch status, which Executar has already tested by now. After a
        // successful run the caller reads the first document's status, such as 100, and not 104.
        cStat = protocolos[0].cStat;
    }
    // One confirmed document is enough for success; the rest have to be looked up in Msg or in
    // each document.
    return algumConfirmado;
}

QString TCTeRetRecepcao::GerarPrefixoArquivo()
{
    return GetRecibo();
}

QString TCTeRetRecepcao::GerarMsgLog()
{
    return LogRecibo(Recibo) + LinhasLog({{u"cMsg", QString::number(cMsg)}, {u"xMsg", xMsg}});
}

// ---- receipt asked once -------------------------------------------------------------------------------------------

TCTeRecibo::TCTeRecibo(TVUVuCTe& componente, TConhecimentos& conhecimentos)
    : TCTeRetRecepcao(componente, conhecimentos, stCTeRecibo)
{
    // Makes the inherited Limpar leave the documents' protocols alone, as this query never writes
    // them.
    m_alteraDocumentos = false;
}

bool TCTeRecibo::Executar()
{
    // Calls the base directly, passing over the polling of TCTeRetRecepcao. The base's result is
    // not used, because the inherited TratarResposta returns true only for 105; 104 is tested
    // instead.
    TCTeWebService::Executar();
    return cStat == 104;
}

void TCTeRecibo::FinalizarServico()
{
    // Restores the base's ending, which TCTeRetRecepcao overrides with an empty body because it
    // handles the status itself around the polling.
    TCTeWebService::FinalizarServico();
}

QString TCTeRecibo::GerarPrefixoArquivo()
{
    // Goes back to the base's prefix instead of the receipt number that the parent class uses.
    return TCTeWebService::GerarPrefixoArquivo();
}

QString TCTeRecibo::GerarMsgLog()
{
    return LogRecibo(Recibo);
}

// ---- consultation -------------------------------------------------------------------------------------------------

TCTeConsulta::TCTeConsulta(TVUVuCTe& componente, TConhecimentos& conhecimentos)
    : TConsultaProtocoloDFe(componente, {stCTeConsulta, layConsultaProtocolo, u"ped-sit"_s, u"sit"_s})
    , Conhecimentos(conhecimentos)
{
}

void TCTeConsulta::Limpar()
{
    TConsultaProtocoloDFe::Limpar();
    // These hold the last answer; events left here would be saved again by the next consultation.
    protCTe = {};
    RetCancCTe = {};
    procEventoCTe.Clear();
    XMLCTeDFe.clear();
}

void TCTeConsulta::DefinirURL()
{
    bool ok = false;
    // Model and state are taken from the consulted key. The environment is that of the first
    // loaded document, or the configured one when none is loaded.
    const TModeloCTe modelo = StrToModeloCTe(ok, ExtrairModeloChave(m_chave));
    cUF = ExtrairUFChave(m_chave);
    TpAmb = Conhecimentos.Count() > 0 ? Conhecimentos[0].CTe.ide.tpAmb : ConfiguracoesCTe.WebServices().Ambiente;
    LerServico(modelo, cUF, ConfiguracoesCTe.Geral().VersaoDF);
}

void TCTeConsulta::DefinirServicoEAction()
{
    DefinirServico(VersaoLayout() >= ve400 ? u"CTeConsultaV4"_s : u"CteConsulta"_s, u"/cteConsultaCT"_s);
}

QString TCTeConsulta::GerarUFSoap()
{
    // The state comes from the key rather than the configuration, in step with the address chosen
    // in DefinirURL.
    return u"<cUF>"_s + QString::number(ExtrairUFChave(m_chave)) + u"</cUF>"_s;
}

void TCTeConsulta::DefinirDadosMsg()
{
    TConsSitCTe cons;
    cons.TpAmb = TpAmb;
    cons.chCTe = m_chave;
    cons.Versao = VersaoServico;
    DadosMsg = cons.GerarXML();
}

bool TCTeConsulta::TratarResposta()
{
    LerRetWS({"cteConsultaCTResult"});
    TRetConsSitCTe r(VersaoServico);
    r.XmlRetorno = RetWS;
    r.LerXml();
    CopiarCabecalho(r);
    // A key from the answer names files: taken only when it is a key's 44 digits.
    if (SoDigitos(r.chCTe, 44))
        m_chave = r.chCTe;
    DhRecbto = r.dhRecbto;
    // Records that a cancellation supplied Protocolo and DhRecbto. The authorisation protocol is
    // considered last and must not replace them.
    bool cancelado = false;
    if (r.retCancCTe.cStat > 0) {
        RetCancCTe = r.retCancCTe;
        Protocolo = RetCancCTe.nProt;
        DhRecbto = RetCancCTe.dhRecbto;
        cancelado = true;
    }
    protCTe = r.protCTe;
    // The protocol's key is a fallback for when neither the request nor the answer gave one, under
    // the same 44-digit rule.
    if (m_chave.isEmpty() && SoDigitos(protCTe.chCTe, 44)) {
        m_chave = protCTe.chCTe;
        DhRecbto = protCTe.dhRecbto;
    }
    procEventoCTe = r.procEventoCTe;
    for (const TRetEventoCTe& e : procEventoCTe) {
        for (const TRetInfEvento& ret : e.retInfEvento) {
            if (ret.tpEvento != teCancelamento)
                continue;
            // With several cancellation events the last one read prevails, and it also replaces
            // the values taken from retCancCTe.
            Protocolo = ret.nProt;
            DhRecbto = ret.dhRegEvento;
            Msg = ret.xMotivo;
            cancelado = true;
        }
    }
    if (!cancelado && !protCTe.nProt.isEmpty()) {
        Protocolo = protCTe.nProt;
        DhRecbto = protCTe.dhRecbto;
        Msg = protCTe.xMotivo;
    }
    // Any other status stops here: the fields above are filled for the caller, but no document or
    // file is changed.
    if (!TVUVuCTe::CstatProcessado(cStat) && !TVUVuCTe::CstatCancelado(cStat))
        return false;
    const bool comEventos = RetWS.contains(u"<procEventoCTe"_s);
    if (Conhecimentos.Count() > 0) {
        // With documents loaded, only the one with this key is updated, and its events are saved
        // from there. Without documents the events are saved directly, if the options allow it.
        if (Conhecimento* c = ConhecimentoDaChave(Conhecimentos, m_chave))
            AtualizarDocumento(*c, r);
    } else if (ExtrairEventos && ConfiguracoesCTe.Arquivos().Salvar && comEventos) {
        SalvarEventos();
    }
    return true;
}

void TCTeConsulta::AtualizarDocumento(Conhecimento& c, const TRetConsSitCTe& r)
{
    const bool temProtocolo = !r.XMLprotCTe.isEmpty();
    // An authorisation protocol rebuilds the processed document, whereas one with a cancelled
    // status normally does not, so the XML already held survives. State 51 answering 101 is the
    // exception.
    const bool substituir =
        temProtocolo && (!TVUVuCTe::CstatCancelado(protCTe.cStat) || (r.cUF == 51 && r.cStat == 101));
    dfe::ConferirDigest<EVUVuCTeException>(ConfiguracoesCTe.Geral().ValidarDigest, protCTe.digVal,
                                           c.CTe.signature.DigestValue, c.GetNumID());
    c.CTe.procCTe.cStat = protCTe.cStat;
    if (substituir) {
        TProcCTe& proc = c.CTe.procCTe;
        proc.tpAmb = r.tpAmb;
        proc.verAplic = r.verAplic;
        proc.chCTe = m_chave;
        // Receipt time and protocol number are the ones chosen in TratarResposta, so after a
        // cancellation they are the cancellation's and not those of protCTe.
        proc.dhRecbto = DhRecbto;
        proc.nProt = Protocolo;
        proc.digVal = protCTe.digVal;
        proc.cStat = protCTe.cStat;
        proc.xMotivo = protCTe.xMotivo;
        proc.XMLProtocolo = r.XMLprotCTe;
        TProcCTe processado;
        processado.XMLOriginal = SemDeclaracao(c.XMLAssinado().isEmpty() ? c.XMLOriginal() : c.XMLAssinado());
        processado.XMLProtocolo = r.XMLprotCTe;
        processado.versao = VersaoServico;
        if (!processado.GerarXML())
            throw EVUVuCTeException(u"Documento processado de "_s + c.GetNumID() + u" não gerado: "_s +
                                    processado.Gerador.ListaDeAlertas.join(u"; "_s));
        c.SetXMLOriginal(processado.Gerador.ArquivoFormatoXML);
    }
    // A cancelled document never reads as authorised, whatever its protocol of authorisation says.
    if (TVUVuCTe::CstatCancelado(cStat)) {
        // Has to follow the block above, which would otherwise put the authorisation's status
        // back.
        c.CTe.procCTe.cStat = cStat;
        c.CTe.procCTe.xMotivo = Msg;
    }
    // The events are taken as raw text, from the first one up to the end of the answer, so that
    // what was signed is not rewritten. Without events the second search means nothing and the
    // condition below fails.
    const qsizetype inicioEventos = RetWS.indexOf(u"<procEventoCTe"_s);
    const qsizetype fimEventos = RetWS.indexOf(u"</retConsSitCTe"_s, inicioEventos);
    if (inicioEventos >= 0 && fimEventos > inicioEventos) {
        const QString elemento = ModeloCTeToProcessado(c.Modelo());
        const QString processado = Elemento(c.XMLOriginal(), elemento);
        const qsizetype abre = processado.indexOf(u'>');
        const qsizetype fecha = processado.lastIndexOf(u"</"_s);
        // Fails when the document's XML does not hold the processed element; no combined document
        // is then built and XMLCTeDFe stays empty.
        if (abre > 0 && fecha > abre) {
            const QString v = AtributoXML(u"versao"_s, versao);
            // Only the inner content is reused: the root named after the model is replaced by
            // procCTe, and all the events share one procEventoCTe around them.
            XMLCTeDFe = u"<CTeDFe><procCTe"_s + v + u'>' + processado.mid(abre + 1, fecha - abre - 1) +
                        u"</procCTe><procEventoCTe"_s + v + u'>' + RetWS.mid(inicioEventos, fimEventos - inicioEventos) +
                        u"</procEventoCTe></CTeDFe>"_s;
        }
    }
    TArquivosConfCTe& a = ConfiguracoesCTe.Arquivos();
    if (a.Salvar && (!a.SalvarApenasCTeProcessados || c.GetProcessado())) {
        if (!XMLCTeDFe.isEmpty())
            VUVuCTe.Gravar(m_chave + u"-CTeDFe.xml"_s, XMLCTeDFe, c.CalcularPathArquivo(), true);
        SalvarConhecimento(VUVuCTe, c);
    }
    // Does not depend on the saving options above; SalvarEventos checks Salvar itself, after
    // preparing each event's XML.
    if (ExtrairEventos)
        SalvarEventos();
}

void TCTeConsulta::SalvarEventos()
{
    for (TRetEventoCTe& e : procEventoCTe) {
        // The file is named by the digits the Id stands for; any other Id names nothing.
        const QString id = e.InfEvento.Id;
        const QString digitos = DigitosDoIdEvento(id, 53);
        if (digitos.isEmpty()) {
            // The refused Id is kept for the caller, and the remaining events are still handled.
            EventosRecusados << id;
            continue;
        }
        QString xml = SemDeclaracao(e.XML);
        // Only the root's opening tag is examined: the namespace is inserted before its ">" when
        // the tag declares none, so an event cut out of the answer can stand as a document by
        // itself.
        const qsizetype fimTag = xml.indexOf(u'>');
        if (fimTag > 0 && !xml.left(fimTag).contains(u"xmlns="_s))
            xml.insert(fimTag, u' ' + kAtributoNameSpaceCTe);
        xml.remove(u"ds:"_s);
        // Stored before the saving test, so the caller gets the adjusted XML even when no file is
        // written.
        e.XML = xml;
        if (!ConfiguracoesCTe.Arquivos().Salvar)
            continue;
        // Each event goes to the folder of its own type and issuer, dated by the moment of saving.
        VUVuCTe.Gravar(digitos + u"-procEventoCTe.xml"_s, xml,
                       ConfiguracoesCTe.Arquivos().GetPathEvento(e.InfEvento.tpEvento, e.InfEvento.CNPJ, {},
                                                                 QDateTime::currentDateTime()),
                       true);
    }
}

} // namespace tavoren::cte
