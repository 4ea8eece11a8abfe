/*
 * Turns the first event of the list into the eventoCTe request text. GerarXml opens the root,
 * GerarInfEvento writes the common header fields, and GerarDetalhe picks the detail group by event
 * type, handing the larger ones to GerarCCe, GerarEPEC, GerarGTV and GerarEntrega. They all append
 * to the one Gerador, so the order of the calls is the order of the elements. A failed check adds
 * an alert to its list and writing goes on, so the caller must read that list before using the
 * text.
 */
#include "EventoCTe.h"

#include "ProcCTe.h"
#include "dfe/DFeFusoHorario.h"
#include "dfe/DFeUtil.h"

#include <QRegularExpression>

namespace tavoren::cte {

using namespace Qt::StringLiterals;

// The adjacent literals join with nothing between them, so each piece carries its own trailing
// space. The text has no accents and reaches the request through TDetEvento::AplicarCondicaoUso,
// so an edit here changes what is sent in xCondUso.
const QString kCondicaoUsoCCe =
    u"A Carta de Correcao e disciplinada pelo Art. 58-B do CONVENIO/SINIEF 06/89: Fica permitida a utilizacao de "
    u"carta de correcao, para regularizacao de erro ocorrido na emissao de documentos fiscais relativos a prestacao "
    u"de servico de transporte, desde que o erro nao esteja relacionado com: I - as variaveis que determinam o valor "
    u"do imposto tais como: base de calculo, aliquota, diferenca de preco, quantidade, valor da prestacao;II - a "
    u"correcao de dados cadastrais que implique mudanca do emitente, tomador, remetente ou do destinatario;III - a "
    u"data de emissao ou de saida."_s;

namespace {

// Alert text shared by the content checks (CNPJ, CPF, IE, state letters), which come on top of the
// size limits given to GerarCampo.
const QString kConteudoInvalido = QStringLiteral("Conteúdo inválido");

// The four recipient manifestations keep a 14-digit author whatever the key's series.
bool Manifestacao(TdfeTipoEvento t)
{
    return t == teManifDestConfirmacao || t == teManifDestCiencia || t == teManifDestDesconhecimento ||
           t == teManifDestOperNaoRealizada;
}

} // namespace

// A stored value wins over the key. With none stored, a key beginning "3524" gives 35, while an
// empty key or one that begins with letters fails the conversion and gives 0.
int TInfEvento::cOrgao() const
{
    if (m_cOrgao != 0)
        return m_cOrgao;
    bool ok = false;
    const int codigo = chCTe.left(2).toInt(&ok);
    return ok ? codigo : 0;
}

TEventoCTe::TEventoCTe()
{
    Gerador.Opcoes.QuebraLinha = QStringLiteral(";");
}

// The fixed size of 25 is a date-time with its offset, as in 2024-05-10T14:30:00-03:00: 10 for the
// date, 1 for the T, 8 for the time and 6 for the offset. The tag is a run-time argument because
// several differently named fields share this method.
void TEventoCTe::GerarDataHora(QStringView tag, QAnyStringView ID, int ocorrencias, const QDateTime& valor,
                               const QString& uf)
{
    // An empty date-time is no moment: left out when optional, written empty (and alerted) when required.
    Gerador.GerarCampo(fcTexto, ID, tag, 25, 25, ocorrencias, valor.isValid() ? DataHoraComFuso(valor, uf) : QString());
}

// Punctuation is dropped before the length decides the element. Only 14 digits make a CNPJ; any
// other length, an empty value included, is written as CPF and judged by that element's rules. The
// element is written before its check, so an invalid number still appears in the text beside its
// alert.
void TEventoCTe::GerarDocumento(QAnyStringView ID, const QString& cnpjCpf)
{
    const QString d = SomenteDigitos(cnpjCpf);
    if (d.size() == 14) {
        Gerador.GerarCampo<fcTexto, u"CNPJ", 14, 14>(ID, 1, d, u"CNPJ"_v);
        if (!ValidarCNPJ(d))
            Gerador.AdicionarAlerta(ID, u"CNPJ"_v, u"CNPJ"_v, kConteudoInvalido);
    } else {
        Gerador.GerarCampo<fcTexto, u"CPF", 11, 11>(ID, 1, d, u"CPF"_v);
        if (!ValidarCPF(d))
            Gerador.AdicionarAlerta(ID, u"CPF"_v, u"CPF"_v, kConteudoInvalido);
    }
}

void TEventoCTe::GerarIE(QAnyStringView ID, const QString& ie, const QString& uf)
{
    if (ie.trimmed().isEmpty())
        return;
    const QString valor = ie.trimmed() == u"ISENTO" ? u"ISENTO"_s : SomenteDigitos(ie);
    Gerador.GerarCampo<fcTexto, u"IE", 0, 14>(ID, 1, valor, u"Inscrição Estadual"_v);
    if (valor != u"ISENTO" && !ValidarIE(valor, uf))
        Gerador.AdicionarAlerta(ID, u"IE"_v, u"Inscrição Estadual"_v, kConteudoInvalido);
}

bool TEventoCTe::GerarXml()
{
    bool ok = false;
    // Must come before the detail is written, because GerarEPEC chooses its layout by VersaoDF.
    // The value is derived from Versao on each call, so a VersaoDF set by hand does not last.
    VersaoDF = StrToVersaoCTe(ok, Versao);
    TGerador& g = Gerador;
    // Alerts, text and path left by an earlier call are cleared first, so the same object can
    // write again without mixing two results.
    g.ListaDeAlertas.clear();
    g.ArquivoFormatoXML.clear();
    g.LimparCaminho();
    g.GerarGrupo(u"eventoCTe"_s + AtributoXML(u"xmlns"_s, kNameSpaceCTe) + AtributoXML(u"versao"_s, Versao));
    // With an empty list the root element is still written, with no infEvento and no alert from
    // here, and the result is still true.
    if (Evento.Count() > 0) {
        // Taken by reference, not copied, because GerarInfEvento stores the Id it builds back in
        // the caller's event, where it can be read after the call.
        TInfEventoCollectionItem& item = Evento[0];
        GerarInfEvento(item.InfEvento);
        // An empty DigestValue means the event is not signed yet, so the text comes out without a
        // signature. When there is one it follows infEvento inside the root. infEvento is written
        // afresh on each call, so an existing digest matches only while the event's data stay as
        // they were when signed.
        if (!item.signature.DigestValue.isEmpty()) {
            item.signature.GerarXML();
            g.GerarTexto(item.signature.Gerador.ArquivoFormatoXML);
        }
    }
    g.GerarGrupo(u"/eventoCTe"_s);
    static const QRegularExpression kQuebras(u"\r\n|\r|\n"_s);
    // remove() changes the string it is called on, so it works on a copy:
    // Gerador.ArquivoFormatoXML keeps its line breaks and only XmlEvento loses them. It runs after
    // the signature is added so that breaks in that part go too.
    XmlEvento = QString(g.ArquivoFormatoXML).remove(kQuebras);
    return true;
}

void TEventoCTe::GerarInfEvento(TInfEvento& e)
{
    TGerador& g = Gerador;
    // The Id is "ID", the six-digit type, the 44 digits of the key and the sequence padded to
    // three, so sequence 1 ends in 001 and the whole has 2 + 6 + 44 + 3 = 55 characters. A type
    // without a code leaves 49, which raises the alert below.
    e.Id = u"ID"_s + e.TipoEvento() + SomenteDigitos(e.chCTe) + QString::number(e.nSeqEvento).rightJustified(3, u'0');
    if (e.Id.size() < 54)
        g.AdicionarAlerta(u"HP07"_v, u"ID"_v, u"ID"_v, u"ID de Evento inválido"_s);
    g.GerarGrupo(u"infEvento"_s + AtributoXML(u"Id"_s, e.Id));
    // Read once because it serves twice: as the cOrgao element and, further down, as the source of
    // the time zone of dhEvento.
    const int orgao = e.cOrgao();
    g.GerarCampo<fcInteiro, u"cOrgao", 1, 2>(u"HP08"_v, 1, orgao, u"Código do órgão de recepção do Evento"_v);
    g.GerarCampo<fcTexto, u"tpAmb", 1, 1>(u"HP09"_v, 1, TpAmbToStr(e.tpAmb), u"Identificação do Ambiente"_v);
    // A CPF issuer's key holds its CPF within 14 digits; the manifestations keep the 14.
    QString autor = SomenteDigitos(e.CNPJ);
    // An author given by the caller takes precedence; the issuer in the key is only the fallback.
    if (autor.isEmpty())
        autor = ExtrairCNPJCPFChave(e.chCTe);
    const int serie = ExtrairSerieChave(e.chCTe);
    // Cutting the first three of 14 digits leaves the CPF: "00011122233344" becomes "11122233344".
    // The length test lets an author already given with 11 digits through untouched. The result's
    // length then makes GerarDocumento choose between CNPJ and CPF.
    if (autor.size() == 14 && serie >= 910 && serie <= 969 && !Manifestacao(e.tpEvento))
        autor = autor.mid(3, 11);
    GerarDocumento(u"HP10"_v, autor);
    g.GerarCampo<fcTexto, u"chCTe", 44, 44>(u"HP12"_v, 1, e.chCTe, u"Chave de Acesso do CT-e"_v);
    if (!ValidarChaveAcessoDFe(e.chCTe))
        g.AdicionarAlerta(u"HP12"_v, u"chCTe"_v, u"Chave de Acesso do CT-e"_v, u"Chave de CTe inválida"_s);
    // The national authorities (90, 91) keep the clock of the Federal District.
    const QDateTime& dh = e.dhEvento;
    // GerarDataHora is not used here because it finds the zone by state letters, while this one
    // comes from the authority's number. An invalid date-time becomes an empty text, below the
    // minimum size of 1.
    g.GerarCampo<fcTexto, u"dhEvento", 1, 50>(u"HP13"_v, 1, dh.isValid() ? DataHoraComFuso(dh, orgao) : QString(),
                                              u"Data e Hora do Evento"_v);
    g.GerarCampo<fcInteiro, u"tpEvento", 6, 6>(u"HP14"_v, 1, e.TipoEvento().toInt(), u"Tipo do Evento"_v);
    g.GerarCampo<fcInteiro, u"nSeqEvento", 1, 2>(u"HP15"_v, 1, e.nSeqEvento, u"Sequencial do evento"_v);
    // The version comes from the request's Versao; the event's own versaoEvento is not read here.
    g.GerarGrupo(u"detEvento"_s + AtributoXML(u"versaoEvento"_s, Versao));
    GerarDetalhe(e);
    g.FecharGrupo<u"detEvento">();
    g.GerarGrupo<u"/infEvento">();
}

// Each case opens its group with abrir, which also writes descEvento as the first child, then adds
// its fields and closes the group under the same name. A new event type needs all three steps,
// since abrir leaves the group open.
void TEventoCTe::GerarDetalhe(const TInfEvento& e)
{
    TGerador& g = Gerador;
    const TDetEvento& d = e.detEvento;
    const auto abrir = [&g, &e](QStringView grupo) {
        g.GerarGrupo(grupo);
        g.GerarCampo<fcTexto, u"descEvento", 4, 60>(u"EP02"_v, 1, e.DescEvento(), u"Descrição do Evento"_v);
    };
    // The protocol as first field after descEvento, shared by the cancellations of the CT-e, of
    // the delivery receipt and of the failed delivery.
    const auto protocolo = [&g, &d]() {
        g.GerarCampo<fcTexto, u"nProt", 15, 15>(u"EP03"_v, 1, d.nProt, u"Número do Protocolo"_v);
    };
    switch (e.tpEvento) {
    case teCCe:
        abrir(u"evCCeCTe");
        GerarCCe(d);
        g.FecharGrupo<u"evCCeCTe">();
        break;
    case teCancelamento:
        abrir(u"evCancCTe");
        protocolo();
        g.GerarCampo<fcTexto, u"xJust", 15, 255>(u"EP04"_v, 1, d.xJust, u"Justificativa"_v);
        g.FecharGrupo<u"evCancCTe">();
        break;
    case teEPEC:
        abrir(u"evEPECCTe");
        GerarEPEC(d);
        g.FecharGrupo<u"evEPECCTe">();
        break;
    case teMultiModal:
        abrir(u"evRegMultimodal");
        g.GerarCampo<fcTexto, u"xRegistro", 15, 1000>(u"EP03"_v, 1, d.xRegistro,
                                                      u"Informação do registro do multimodal"_v);
        g.GerarCampo<fcTexto, u"nDoc", 1, 43>(u"EP04"_v, 0, d.nDoc, u"Número do documento"_v);
        g.FecharGrupo<u"evRegMultimodal">();
        break;
    case tePrestDesacordo:
        abrir(u"evPrestDesacordo");
        // Fixed at "1": the model has no field for it, and sending this event is itself the
        // statement of disagreement.
        g.GerarCampo<fcTexto, u"indDesacordoOper", 1, 1>(u"EP03"_v, 1, u"1"_s, u"Indicador de desacordo"_v);
        g.GerarCampo<fcTexto, u"xObs", 15, 255>(u"EP04"_v, 1, d.xObs, u"Observações"_v);
        g.FecharGrupo<u"evPrestDesacordo">();
        break;
    case teCancPrestDesacordo:
        abrir(u"evCancPrestDesacordo");
        // For this event nProt must hold the protocol of the disagreement event being cancelled,
        // not that of the CT-e.
        g.GerarCampo<fcTexto, u"nProtEvPrestDes", 15, 15>(u"EP03"_v, 1, d.nProt,
                                                          u"Protocolo do evento de desacordo"_v);
        g.FecharGrupo<u"evCancPrestDesacordo">();
        break;
    case teGTV:
        abrir(u"evGTV");
        GerarGTV(d);
        g.FecharGrupo<u"evGTV">();
        break;
    case teComprovanteEntregaCTe:
        abrir(u"evCECTe");
        GerarEntrega(d, false);
        g.FecharGrupo<u"evCECTe">();
        break;
    case teCancComprovanteEntregaCTe:
        abrir(u"evCancCECTe");
        protocolo();
        // Two protocols go out here: nProt just before, and nProtCE for the delivery receipt event
        // that is being cancelled. The failed delivery's cancellation pairs nProt with nProtIE in
        // the same way.
        g.GerarCampo<fcTexto, u"nProtCE", 15, 15>(u"EP04"_v, 1, d.nProtCE, u"Protocolo do comprovante de entrega"_v);
        g.FecharGrupo<u"evCancCECTe">();
        break;
    case teInsucessoEntregaCTe:
        abrir(u"evIECTe");
        GerarEntrega(d, true);
        g.FecharGrupo<u"evIECTe">();
        break;
    case teCancInsucessoEntregaCTe:
        abrir(u"evCancIECTe");
        protocolo();
        g.GerarCampo<fcTexto, u"nProtIE", 15, 15>(u"EP04"_v, 1, d.nProtIE,
                                                  u"Protocolo do insucesso de entrega"_v);
        g.FecharGrupo<u"evCancIECTe">();
        break;
    default: break; // an event of another family: detEvento stays empty
    }
}

// Writes one infCorrecao group per correction, then the conditions of use. xCondUso is not filled
// in here: the caller sets it, usually through AplicarCondicaoUso, and an empty one falls below
// the minimum size of 1.
void TEventoCTe::GerarCCe(const TDetEvento& d)
{
    TGerador& g = Gerador;
    for (const TInfCorrecaoCollectionItem& c : d.infCorrecao) {
        g.GerarGrupo<u"infCorrecao">(u"EP03"_v);
        g.GerarCampo<fcTexto, u"grupoAlterado", 1, 20>(u"EP04"_v, 1, c.grupoAlterado, u"Grupo alterado"_v);
        g.GerarCampo<fcTexto, u"campoAlterado", 1, 20>(u"EP05"_v, 1, c.campoAlterado, u"Campo alterado"_v);
        g.GerarCampo<fcTexto, u"valorAlterado", 1, 500>(u"EP06"_v, 1, c.valorAlterado, u"Valor alterado"_v);
        g.GerarCampo<fcInteiro, u"nroItemAlterado", 2, 2>(u"EP07"_v, 0, c.nroItemAlterado,
                                                           u"Número do item alterado"_v);
        g.GerarGrupo<u"/infCorrecao">();
    }
    // Checked after the loop, so the groups past the limit are still written: 990 corrections pass
    // and 991 give one alert.
    if (d.infCorrecao.Count() > 990)
        g.AlertarLimite(u"EP03"_v, u"infCorrecao"_v, u"Grupo de informações de correção"_v, u"990"_s);
    g.GerarCampo<fcTexto, u"xCondUso", 1, 5000>(u"EP08"_v, 1, d.xCondUso, u"Condições de uso da Carta de Correção"_v);
}

void TEventoCTe::GerarEPEC(const TDetEvento& d)
{
    TGerador& g = Gerador;
    g.GerarCampo<fcTexto, u"xJust", 15, 255>(u"EP03"_v, 1, d.xJust, u"Justificativa"_v);
    g.GerarCampo<fcDec2, u"vICMS", 1, 15>(u"EP04"_v, 1, d.vICMS, u"Valor do ICMS"_v);
    g.GerarCampo<fcDec2, u"vICMSST", 1, 15>(u"EP05"_v, 1, d.vICMSST, u"Valor do ICMS ST"_v);
    g.GerarCampo<fcDec2, u"vTPrest", 1, 15>(u"EP06"_v, 1, d.vTPrest, u"Valor Total da Prestação"_v);
    g.GerarCampo<fcDec2, u"vCarga", 1, 15>(u"EP07"_v, 1, d.vCarga, u"Valor total da carga"_v);
    // The taker's group is toma4 from version 3.00 on and toma04 before it. The name is kept in a
    // variable so that the opening and the closing tag cannot differ.
    const QString grupo = (VersaoDF >= ve300) ? u"toma4"_s : u"toma04"_s;
    g.GerarGrupo(grupo, u"EP08"_v);
    g.GerarCampo<fcTexto, u"toma", 1, 1>(u"EP09"_v, 1, TpTomadorToStr(d.toma), u"Tomador do Serviço"_v);
    g.GerarCampo<fcTexto, u"UF", 2, 2>(u"EP10"_v, 1, d.UF, u"Sigla da UF"_v);
    if (!ValidarUF(d.UF))
        g.AdicionarAlerta(u"EP10"_v, u"UF"_v, u"Sigla da UF"_v, kConteudoInvalido);
    GerarDocumento(u"EP11"_v, d.CNPJCPF);
    // The taker's UF does more than fill its own element: the IE is checked against it, and the
    // offset of dhEmi below is taken from it.
    GerarIE(u"EP13"_v, d.IE, d.UF);
    g.FecharGrupo(grupo);
    g.GerarCampo<fcTexto, u"modal", 2, 2>(u"EP14"_v, 1, ModalToStr(d.modal), u"Modal"_v);
    g.GerarCampo<fcTexto, u"UFIni", 2, 2>(u"EP15"_v, 1, d.UFIni, u"UF de início da prestação"_v);
    if (!ValidarUF(d.UFIni))
        g.AdicionarAlerta(u"EP15"_v, u"UFIni"_v, u"Sigla da UF"_v, kConteudoInvalido);
    g.GerarCampo<fcTexto, u"UFFim", 2, 2>(u"EP16"_v, 1, d.UFFim, u"UF de término da prestação"_v);
    if (!ValidarUF(d.UFFim))
        g.AdicionarAlerta(u"EP16"_v, u"UFFim"_v, u"Sigla da UF"_v, kConteudoInvalido);
    // Layouts before 3.00 end at UFFim; from 3.00 on, the document type, fixed at "0", and the
    // issue time follow.
    if ((VersaoDF >= ve300)) {
        g.GerarCampo<fcTexto, u"tpCTe", 1, 1>(u"EP17"_v, 1, u"0"_s, u"Tipo do CT-e"_v);
        GerarDataHora(u"dhEmi", u"EP18"_v, 1, d.dhEmi, d.UF);
    }
}

void TEventoCTe::GerarGTV(const TDetEvento& d)
{
    TGerador& g = Gerador;
    // Sender and recipient have the same fields and the same field ids, so an alert's id alone
    // does not tell which of the two it concerns. The IE is checked against the party's own UF,
    // although that element is written after it.
    const auto parte = [this, &g](QStringView grupo, const TInfRemDest& p) {
        g.GerarGrupo(grupo);
        GerarDocumento(u"EP14"_v, p.CNPJCPF);
        GerarIE(u"EP16"_v, p.IE, p.UF);
        g.GerarCampo<fcTexto, u"UF", 2, 2>(u"EP17"_v, 1, p.UF, u"Sigla da UF"_v);
        g.GerarCampo<fcTexto, u"xNome", 2, 60>(u"EP18"_v, 1, p.xNome, u"Razão social ou nome"_v);
        g.FecharGrupo(grupo);
    };
    for (const TInfGTVCollectionItem& i : d.infGTV) {
        g.GerarGrupo<u"infGTV">(u"EP03"_v);
        g.GerarCampo<fcTexto, u"nDoc", 1, 20>(u"EP04"_v, 1, i.nDoc, u"Número da GTV"_v);
        g.GerarCampo<fcTexto, u"id", 1, 20>(u"EP05"_v, 1, i.id, u"Identificador para diferenciar GTV"_v);
        g.GerarCampo<fcTexto, u"serie", 1, 3>(u"EP06"_v, 0, i.serie, u"Série"_v);
        g.GerarCampo<fcTexto, u"subserie", 1, 3>(u"EP07"_v, 0, i.subserie, u"Subsérie"_v);
        g.GerarCampo<fcData, u"dEmi", 10, 10>(u"EP08"_v, 1, i.dEmi, u"Data de emissão"_v);
        g.GerarCampo<fcInteiro, u"nDV", 1, 1>(u"EP09"_v, 1, i.nDV, u"Número dígito verificador"_v);
        g.GerarCampo<fcDec4, u"qCarga", 1, 15>(u"EP10"_v, 1, i.qCarga, u"Quantidade de volumes/malotes"_v);
        // The species are nested in their GTV, before the parties; an empty list writes no group.
        for (const TInfEspecieCollectionItem& es : i.infEspecie) {
            g.GerarGrupo<u"infEspecie">(u"EP11"_v);
            g.GerarCampo<fcTexto, u"tpEspecie", 1, 1>(u"EP12"_v, 1, TpEspecieToStr(es.tpEspecie),
                                                      u"Tipo da Espécie"_v);
            g.GerarCampo<fcDec2, u"vEspecie", 1, 15>(u"EP13"_v, 0, es.vEspecie, u"Valor da Espécie"_v);
            g.GerarGrupo<u"/infEspecie">();
        }
        parte(u"rem", i.rem);
        parte(u"dest", i.dest);
        g.GerarCampo<fcTexto, u"placa", 1, 7>(u"EP19"_v, 0, i.placa, u"Placa do veículo"_v);
        g.GerarCampo<fcTexto, u"UF", 2, 2>(u"EP20"_v, 0, i.UF, u"Sigla da UF"_v);
        g.GerarCampo<fcTexto, u"RNTRC", 6, 8>(u"EP21"_v, 0, i.RNTRC, u"RNTRC"_v);
        g.GerarGrupo<u"/infGTV">();
    }
    if (d.infGTV.Count() > 990)
        g.AlertarLimite(u"EP03"_v, u"infGTV"_v, u"Grupo de informações das GTV"_v, u"990"_s);
}

// Serves both the delivery receipt and the failed delivery, whose groups share the protocol, the
// coordinates and the invoice list. The date-times take their offset from d.UF, which the caller
// must fill even though no UF element is written here.
void TEventoCTe::GerarEntrega(const TDetEvento& d, bool insucesso)
{
    TGerador& g = Gerador;
    g.GerarCampo<fcTexto, u"nProt", 15, 15>(u"EP03"_v, 1, d.nProt, u"Número do Protocolo"_v);
    if (insucesso) {
        GerarDataHora(u"dhTentativaEntrega", u"EP04"_v, 1, d.dhTentativaEntrega, d.UF);
        g.GerarCampo<fcInteiro, u"nTentativa", 3, 3>(u"EP05"_v, 0, d.nTentativa, u"Número da tentativa"_v);
        g.GerarCampo<fcTexto, u"tpMotivo", 1, 1>(u"EP06"_v, 1, TpMotivoToStr(d.tpMotivo), u"Motivo"_v);
        // The justification goes out only with mtTipo4; text held under another reason is left out
        // without an alert.
        if (d.tpMotivo == mtTipo4)
            g.GerarCampo<fcTexto, u"xJustMotivo", 25, 250>(u"EP07"_v, 0, d.xJustMotivo,
                                                            u"Justificativa do motivo"_v);
    } else {
        GerarDataHora(u"dhEntrega", u"EP04"_v, 1, d.dhEntrega, d.UF);
        g.GerarCampo<fcTexto, u"nDoc", 2, 20>(u"EP05"_v, 1, d.nDoc, u"Número do documento de quem recebeu"_v);
        g.GerarCampo<fcTexto, u"xNome", 2, 60>(u"EP06"_v, 1, d.xNome, u"Nome de quem recebeu"_v);
    }
    g.GerarCampo<fcDec6, u"latitude", 1, 9>(u"EP08"_v, 0, d.latitude, u"Latitude"_v);
    g.GerarCampo<fcDec6, u"longitude", 1, 9>(u"EP09"_v, 0, d.longitude, u"Longitude"_v);
    // The flag is tested a second time because the coordinates stand between the two sets of
    // fields in both groups; merging the branches would change the element order. The hashes are
    // not computed here, so the caller supplies them ready with 28 characters.
    if (insucesso) {
        g.GerarCampo<fcTexto, u"hashTentativaEntrega", 28, 28>(u"EP10"_v, 1, d.hashTentativaEntrega,
                                                               u"Hash da tentativa de entrega"_v);
        // Optional here but required for a delivery: a missing time of the hash is omitted in this
        // branch, and written empty with an alert in the other.
        GerarDataHora(u"dhHashTentativaEntrega", u"EP11"_v, 0, d.dhHashTentativaEntrega, d.UF);
    } else {
        g.GerarCampo<fcTexto, u"hashEntrega", 28, 28>(u"EP10"_v, 1, d.hashEntrega, u"Hash da entrega"_v);
        GerarDataHora(u"dhHashEntrega", u"EP11"_v, 1, d.dhHashEntrega, d.UF);
    }
    for (const TInfEntregaCollectionItem& i : d.infEntrega) {
        g.GerarGrupo<u"infEntrega">(u"EP12"_v);
        g.GerarCampo<fcTexto, u"chNFe", 44, 44>(u"EP13"_v, 1, i.chNFe, u"Chave da NF-e"_v);
        g.GerarGrupo<u"/infEntrega">();
    }
    // The limit is applied to the delivery receipt alone: its 2001st invoice raises the alert,
    // while a failed delivery's list is not counted.
    if (!insucesso && d.infEntrega.Count() > 2000)
        g.AlertarLimite(u"EP12"_v, u"infEntrega"_v, u"Grupo de informações das entregas"_v, u"2000"_s);
}

} // namespace tavoren::cte
