/*
 * Writes a batch of NF-e events as envEvento XML and reads events and the authority's answers back
 * into objects. Writing runs from GerarXml through GerarEvento to GerarDetalhe, which hands the
 * contingency event to GerarEPEC and the payments to GerarPagamentos. They all append to the one
 * shared Gerador, so the order of the calls is the order of the XML, and problems found in the
 * data are collected there as alerts while writing goes on. Reading starts at LerXml, which picks
 * the parts to read by the name of the root element and fills them through small helpers that turn
 * absent or unreadable values into empty ones.
 */
#include "EventoNFe.h"

#include "dfe/DFeAuxiliar.h"
#include "dfe/DFeFusoHorario.h"
#include "dfe/DFeMensagens.h"
#include "dfe/DFeUtil.h"
#include "dfe/DFeXml.h"
#include "dfe/Leitor.h"

#include <QRegularExpression>

namespace tavoren::nfe {

using namespace Qt::StringLiterals;
using namespace dfe;

// The usage conditions of the correction letter, in plain ASCII, so removing accents has nothing
// to change in them.
const QString kCondicaoUsoCCe =
    u"A Carta de Correcao e disciplinada pelo paragrafo 1o-A do art. 7o do Convenio S/N, de 15 de dezembro de 1970 e "
    u"pode ser utilizada para regularizacao de erro ocorrido na emissao de documento fiscal, desde que o erro nao "
    u"esteja relacionado com: I - as variaveis que determinam o valor do imposto tais como: base de calculo, "
    u"aliquota, diferenca de preco, quantidade, valor da operacao ou da prestacao; II - a correcao de dados "
    u"cadastrais que implique mudanca do remetente ou do destinatario; III - a data de emissao ou de saida."_s;

// This text has accents and must reach the XML with them: its event is one of the two for which
// RemoveAcentos answers false. GerarDetalhe writes it with a limit of 255 characters.
const QString kCondicaoUsoAtorInteressado =
    u"O emitente ou destinatário da NF-e, declara que permite o transportador declarado no campo CNPJ/CPF deste "
    u"evento a autorizar os transportadores subcontratados ou redespachados a terem acesso ao download da NF-e"_s;

QString DescricaoEvento(TdfeTipoEvento tipo)
{
    return TpEventoToDescricao(tipo);
}

// A type the conversion rejects with an exception gives an empty code, so callers can test the
// text instead of catching.
QString CodigoEvento(TdfeTipoEvento tipo)
{
    try {
        return TpEventoToStr(tipo);
    } catch (const std::exception&) {
        return {};
    }
}

// A value set explicitly wins. Otherwise the state comes from the first two digits of the access
// key, so a key starting with "35" gives 35, and an empty or non-numeric start gives 0.
int TInfEvento::cOrgao() const
{
    if (m_cOrgao != 0)
        return m_cOrgao;
    bool ok = false;
    const int uf = chNFe.left(2).toInt(&ok);
    return ok ? uf : 0;
}

namespace {

// "Número de ocorrências maior que o máximo permitido - Máximo " and the limit.
QString MaximoOcorrencias(int limite)
{
    return u"Número de ocorrências maior que o máximo permitido - Máximo "_s + QString::number(limite);
}

// A moment as the state's clock reads it, with the state's offset ('' for none).
QString HoraNaUF(const QDateTime& quando, int uf)
{
    // The moment is first moved to the state's clock and then written with that state's offset.
    // Both steps must use the same state, or the hour and the offset would describe different
    // instants.
    return quando.isValid() ? DataHoraComFuso(DataHoraNaUF(quando, uf), uf) : QString();
}

// False for the two event types whose text must keep its accents. GerarEvento switches the
// generator's option off when it meets one of them.
bool RemoveAcentos(TdfeTipoEvento tipo)
{
    return tipo != teAtorInteressadoNFe && tipo != teCancConcFinanceira;
}

// The four events by which the recipient of a note, not its issuer, declares a position on it.
// GerarEvento needs the distinction because the series in the key speaks only about the issuer.
bool Manifestacao(TdfeTipoEvento tipo)
{
    return tipo == teManifDestConfirmacao || tipo == teManifDestCiencia || tipo == teManifDestDesconhecimento ||
           tipo == teManifDestOperNaoRealizada;
}

} // namespace

TEventoNFe::TEventoNFe()
{
    Gerador.Opcoes.QuebraLinha = u";"_s;
}

// The result is true whatever the data looked like, so a caller has to look at
// Gerador.ListaDeAlertas to learn of problems. Both the alerts and the text are cleared first,
// which lets the method run again on the same batch, for example once the events have their
// signatures.
bool TEventoNFe::GerarXml()
{
    TGerador& g = Gerador;
    g.ListaDeAlertas.clear();
    g.ArquivoFormatoXML.clear();
    g.GerarGrupo(u"envEvento "_s + kAtributoNameSpaceNFe + u" versao=\""_s + Versao + u'"');
    g.GerarCampo(fcInteiro64, u"#1", u"idLote", 1, 15, 1, idLote, u"Numero do Lote");
    for (TInfEventoCollectionItem& item : Evento) {
        TInfEvento& e = item.InfEvento;
        // The Id must be set before GerarEvento, which writes it as an attribute. It is "ID" (2),
        // the event code (6), the key's digits (44) and the sequence padded to two places, so
        // sequence 1 ends in "01" and the whole has 54 characters. A missing code or a short key
        // leaves fewer and raises HP07.
        e.Id = u"ID"_s + e.CodigoEvento() + SomenteDigitos(e.chNFe) + QString::asprintf("%.2d", e.nSeqEvento);
        if (e.Id.size() < 54)
            g.AdicionarAlerta(u"HP07", u"ID", u"", u"ID de Evento inválido"_s);
        // Each evento repeats the namespace and version of the batch, so it remains a complete
        // document when taken out of envEvento by itself.
        g.GerarGrupo(u"evento "_s + kAtributoNameSpaceNFe + u" versao=\""_s + Versao + u'"');
        GerarEvento(e);
        // An event without a signature URI is written unsigned. The signature goes after infEvento
        // and inside evento, as its sibling.
        if (!item.Signature.URI.isEmpty()) {
            item.Signature.GerarXML();
            g.GerarTexto(item.Signature.Gerador.ArquivoFormatoXML);
        }
        g.GerarGrupo(u"/evento");
    }
    // The limit is checked after the loop and cuts nothing off: with 21 events all 21 are in the
    // text and one alert is added.
    if (Evento.Count() > 20)
        g.AdicionarAlerta(u"#1", u"evento", u"", MaximoOcorrencias(20));
    g.GerarGrupo(u"/envEvento");
    static const QRegularExpression quebras(u"\r\n|\r|\n"_s);
    // The breaks are removed from a copy, so XmlGerado is a single line while the generator keeps
    // its own text. The pattern is static, so it is compiled once.
    XmlGerado = QString(g.ArquivoFormatoXML).remove(quebras);
    return true;
}

// Writes infEvento and also changes the event it is given: dhEvento is filled if it was invalid,
// and verEvento takes the version written. The Id must already be set by the caller.
void TEventoNFe::GerarEvento(TInfEvento& e)
{
    TGerador& g = Gerador;
    const int orgao = e.cOrgao();
    g.GerarGrupo(u"infEvento"_s + AtributoXML(u"Id"_s, e.Id));
    g.GerarCampo(fcInteiro, u"HP08", u"cOrgao", 1, 2, 1, orgao);
    g.GerarCampo(fcTexto, u"HP09", u"tpAmb", 1, 1, 1, TpAmbToStr(e.tpAmb), u"Identificação do Ambiente");
    // The author is the document given with the event. When it has no digits, the issuer's
    // document is taken from the access key.
    QString autor = SomenteDigitos(e.CNPJ);
    if (autor.isEmpty())
        autor = ExtrairCNPJCPFChave(e.chNFe);
    const int serie = ExtrairSerieChave(e.chNFe);
    // The key has 14 places for the issuer, so a CPF sits there behind three zeros. For series 910
    // to 969 the last 11 digits are used: "00012345678909" becomes "12345678909" and goes out as a
    // CPF. Recipient events are left out because their author is not the issuer whose series this
    // is.
    if (autor.size() == 14 && serie >= 910 && serie <= 969 && !Manifestacao(e.tpEvento))
        autor = autor.mid(3, 11);
    // Exactly 14 digits are written as CNPJ and every other length as CPF. The field is written
    // before its check digits are tested, so an invalid document appears in the XML together with
    // its alert.
    if (autor.size() == 14) {
        g.GerarCampo(fcTexto, u"HP10", u"CNPJ", 14, 14, 1, autor, u"CNPJ(MF)");
        if (!ValidarCNPJ(autor))
            g.AdicionarAlerta(u"HP10", u"CNPJ", u"CNPJ(MF)", u"Conteúdo inválido"_s);
    } else {
        g.GerarCampo(fcTexto, u"HP11", u"CPF", 11, 11, 1, autor, u"CPF");
        if (!ValidarCPF(autor))
            g.AdicionarAlerta(u"HP11", u"CPF", u"CPF", u"Conteúdo inválido"_s);
    }
    // The key is written as it was given, whereas the Id above uses only its digits.
    g.GerarCampo(fcTexto, u"HP12", u"chNFe", 44, 44, 1, e.chNFe, u"Chave do DFe");
    if (!ValidarChaveAcessoDFe(e.chNFe))
        g.AdicionarAlerta(u"HP12", u"chNFe", u"", u"Chave de NFe inválida"_s);
    // The national authority (91) has no clock of its own: the key's state's.
    const int ufHora = orgao == 91 ? e.chNFe.left(2).toInt() : orgao;
    if (!e.dhEvento.isValid())
        e.dhEvento = QDateTime::currentDateTime(); // the moment written stays with the event
    const QDateTime& quando = e.dhEvento;
    g.GerarCampo(fcTexto, u"HP13", u"dhEvento", 1, 50, 1, HoraNaUF(quando, ufHora));
    // An empty event code converts to 0 here instead of failing.
    g.GerarCampo(fcInteiro, u"HP14", u"tpEvento", 6, 6, 1, e.CodigoEvento().toInt());
    g.GerarCampo(fcInteiro, u"HP15", u"nSeqEvento", 1, 2, 1, e.nSeqEvento);
    g.GerarCampo(fcTexto, u"HP16", u"verEvento", 1, 4, 1, Versao);
    e.verEvento = Versao; // as written, for the event's print
    // This has to happen before GerarDetalhe, so that the accented texts of the detail are written
    // with the option already off.
    if (!RemoveAcentos(e.tpEvento))
        g.Opcoes.RetirarAcentos = false; // stays off for the rest of the batch and later writes
    GerarDetalhe(e);
    g.GerarGrupo(u"/infEvento");
}

// Writes detEvento in two passes over the type. The first switch decides whether the type has a
// detail at all, before the group is opened; the second writes the fields in layout order. A new
// type must be added to both: missing from the first it gets no detEvento, missing from the second
// it gets one with only descEvento.
void TEventoNFe::GerarDetalhe(TInfEvento& e)
{
    TGerador& g = Gerador;
    const TDetEvento& d = e.detEvento;
    const TdfeTipoEvento t = e.tpEvento;
    switch (t) {
    case teCCe: case teCancelamento: case teCancelamentoPorSubstituicao: case teComprEntregaNFe:
    case teCancComprEntregaNFe: case teEPECNFe: case teAtorInteressadoNFe: case teInsucessoEntregaNFe:
    case teCancInsucessoEntregaNFe: case teConcFinanceira: case teCancConcFinanceira: case tePedProrrog1:
    case tePedProrrog2: case teCanPedProrrog1: case teCanPedProrrog2: case teManifDestConfirmacao:
    case teManifDestCiencia: case teManifDestDesconhecimento: case teManifDestOperNaoRealizada:
        break;
    default:
        return; // a type the layout gives no detail here
    }
    g.GerarGrupo(u"detEvento versao=\""_s + Versao + u'"');
    const bool econf = t == teConcFinanceira || t == teCancConcFinanceira;
    // The description comes first for every type that has a detail. The two financial
    // reconciliation events differ only in the field identifier.
    g.GerarCampo(fcTexto, econf ? u"P19" : u"HP19", u"descEvento", 4, 60, 1, e.DescricaoEvento());
    // For required fields, as the fixed 1 says. Fields that may be left out call GerarCampo
    // directly with 0 in that place.
    const auto texto = [&](QAnyStringView id, QStringView tag, int min, int max, const QString& valor,
                           QAnyStringView descricao = {}) {
        g.GerarCampo(fcTexto, id, tag, min, max, 1, valor, descricao);
    };
    // The opening shared by several events, in the order the layout wants. The author type is the
    // constant "1" here and ignores d.tpAutor, which is written only by teAtorInteressadoNFe.
    const auto autor = [&](QAnyStringView idOrgao, bool comTipo, QAnyStringView idAplic) {
        g.GerarCampo(fcInteiro, idOrgao, u"cOrgaoAutor", 1, 2, 1, d.cOrgaoAutor);
        if (comTipo)
            texto(u"HP21", u"tpAutor", 1, 1, u"1"_s);
        texto(idAplic, u"verAplic", 1, 20, d.verAplic);
    };
    switch (t) {
    case teCCe:
        texto(u"HP20", u"xCorrecao", 15, 1000, d.xCorrecao);
        texto(u"HP20a", u"xCondUso", 1, 5000, d.xCondUso());
        break;
    case teCancelamento:
        texto(u"HP20", u"nProt", 15, 15, d.nProt);
        texto(u"HP21", u"xJust", 15, 255, d.xJust);
        break;
    case teCancelamentoPorSubstituicao:
        autor(u"HP20", true, u"HP22");
        texto(u"HP23", u"nProt", 15, 15, d.nProt);
        texto(u"HP24", u"xJust", 15, 255, d.xJust);
        texto(u"HP25", u"chNFeRef", 44, 44, d.chNFeRef, u"Chave do DFe");
        // The second key in this event, of the note that replaces the cancelled one, gets the same
        // check as the event's own key.
        if (!ValidarChaveAcessoDFe(d.chNFeRef))
            g.AdicionarAlerta(u"HP31", u"chNFeRef", u"", u"Chave de NFe Refenciada inválida"_s);
        break;
    case teComprEntregaNFe:
        autor(u"HP20", true, u"HP22");
        // The delivery times are expressed on the clock of cOrgaoAutor, not of the event's cOrgao.
        // The exact length of 25 is 19 characters of date and time plus 6 of offset, such as
        // "-03:00".
        texto(u"HP23", u"dhEntrega", 25, 25, HoraNaUF(d.dhEntrega, d.cOrgaoAutor), u"Data de emissão");
        texto(u"HP24", u"nDoc", 2, 20, d.nDoc);
        texto(u"HP25", u"xNome", 2, 60, d.xNome);
        g.GerarCampo(fcDec6, u"HP26", u"latGPS", 1, 10, 0, d.latGPS);
        g.GerarCampo(fcDec6, u"HP27", u"longGPS", 1, 11, 0, d.longGPS);
        texto(u"HP28", u"hashComprovante", 28, 28, d.hashComprovante);
        texto(u"HP29", u"dhHashComprovante", 25, 25, HoraNaUF(d.dhHashComprovante, d.cOrgaoAutor),
              u"Data de emissão");
        break;
    case teCancComprEntregaNFe:
        autor(u"HP20", true, u"HP22");
        texto(u"HP23", u"nProtEvento", 15, 15, d.nProtEvento);
        break;
    case teEPECNFe:
        GerarEPEC(e);
        break;
    case teAtorInteressadoNFe: {
        g.GerarCampo(fcInteiro, u"HP20", u"cOrgaoAutor", 1, 2, 1, d.cOrgaoAutor);
        // Unlike the events that use the autor helper, this one writes the author type held in the
        // detail.
        texto(u"HP21", u"tpAutor", 1, 1, TpAutorToStr(d.tpAutor));
        texto(u"HP22", u"verAplic", 1, 20, d.verAplic);
        for (const TautXMLCollectionItem& a : d.autXML) {
            g.GerarGrupo(u"autXML");
            g.GerarCampoCNPJCPF(u"HP24"_s, u"HP25"_s, a.CNPJCPF, true, true);
            g.GerarGrupo(u"/autXML");
        }
        // As with the batch limit, every autXML entry is written and a second one only adds an
        // alert.
        if (d.autXML.Count() > 1)
            g.AdicionarAlerta(u"#1", u"autXML", u"", MaximoOcorrencias(1));
        const QString autorizacao = TpAutorizacaoToStr(d.tpAutorizacao);
        g.GerarCampo(fcTexto, u"HP27", u"tpAutorizacao", 1, 1, 0, autorizacao);
        // The usage conditions accompany authorisation "1" alone. With another value the tag is
        // left out altogether.
        if (autorizacao == u"1"_s)
            texto(u"HP28", u"xCondUso", 1, 255, kCondicaoUsoAtorInteressado);
        break;
    }
    case teInsucessoEntregaNFe: {
        // The clock for this event's two times comes from the detail's UF, so UF has to be filled
        // even though it is not written as a tag itself.
        const int uf = UFToCUF(d.UF);
        g.GerarCampo(fcInteiro, u"P20", u"cOrgaoAutor", 1, 2, 1, d.cOrgaoAutor);
        texto(u"P21", u"verAplic", 1, 20, d.verAplic);
        texto(u"P30", u"dhTentativaEntrega", 1, 50, HoraNaUF(d.dhTentativaEntrega, uf));
        g.GerarCampo(fcInteiro, u"P31", u"nTentativa", 3, 3, 0, d.nTentativa);
        const QString motivo = TpMotivoToStr(d.tpMotivo);
        texto(u"P32", u"tpMotivo", 1, 1, motivo);
        // The free-text justification belongs to reason "4". With another reason a filled
        // xJustMotivo is not written.
        if (motivo == u"4"_s)
            g.GerarCampo(fcTexto, u"P33", u"xJustMotivo", 25, 250, 0, d.xJustMotivo);
        g.GerarCampo(fcDec6, u"P34", u"latGPS", 1, 10, 0, d.latGPS);
        g.GerarCampo(fcDec6, u"P35", u"longGPS", 1, 11, 0, d.longGPS);
        // A SHA-1 in Base64, 28 characters as the delivery proof's (the schema's 20 bytes).
        texto(u"P36", u"hashTentativaEntrega", 28, 28, d.hashTentativaEntrega);
        g.GerarCampo(fcTexto, u"P37", u"dhHashTentativaEntrega", 25, 25, 0, HoraNaUF(d.dhHashTentativaEntrega, uf));
        break;
    }
    case teCancInsucessoEntregaNFe:
        g.GerarCampo(fcInteiro, u"P20", u"cOrgaoAutor", 1, 2, 1, d.cOrgaoAutor);
        texto(u"P21", u"verAplic", 1, 20, d.verAplic);
        texto(u"HP23", u"nProtEvento", 15, 15, d.nProtEvento);
        break;
    case teConcFinanceira:
        texto(u"P20", u"verAplic", 1, 20, d.verAplic);
        GerarPagamentos(d);
        break;
    case teCancConcFinanceira:
        texto(u"P22", u"verAplic", 1, 20, d.verAplic);
        texto(u"P23", u"nProtEvento", 15, 15, d.nProtEvento);
        break;
    case tePedProrrog1:
    case tePedProrrog2:
        texto(u"HP20", u"nProt", 15, 15, d.nProt);
        // Each item is identified by the numItem attribute and carries only a quantity, with the
        // NF-e's protocol written once before the list.
        for (const TitemPedidoCollectionItem& i : d.itemPedido) {
            g.GerarGrupo(u"itemPedido"_s + AtributoXML(u"numItem"_s, QString::number(i.numItem)));
            g.GerarCampo(fcDec2, u"HP22", u"qtdeItem", 1, 15, 1, i.qtdeItem);
            g.GerarGrupo(u"/itemPedido");
        }
        if (d.itemPedido.Count() > 990)
            g.AdicionarAlerta(u"#1", u"itemPedido", u"", MaximoOcorrencias(990));
        break;
    case teCanPedProrrog1:
    case teCanPedProrrog2:
        // The request being cancelled is named by its event Id, hence the 54 characters: 2 of
        // "ID", 6 of code, 44 of key and 2 of sequence.
        texto(u"HP20", u"idPedidoCancelado", 54, 54, d.idPedidoCancelado);
        texto(u"HP21", u"nProt", 15, 15, d.nProt);
        break;
    // The only recipient event with a justification. The other three reach the default below and
    // have nothing beyond descEvento.
    case teManifDestOperNaoRealizada:
        texto(u"HP20", u"xJust", 15, 255, d.xJust);
        break;
    default:
        break;
    }
    g.GerarGrupo(u"/detEvento");
}

// Writes the summary of a note issued in contingency. The model found in the key decides the
// shape: model 55 has the totals inside dest, others have them directly in the detail. LerDetalhe
// accepts both shapes, so a change here needs its counterpart there.
void TEventoNFe::GerarEPEC(const TInfEvento& e)
{
    TGerador& g = Gerador;
    const TDetEvento& d = e.detEvento;
    // In the key the model follows 20 digits, namely state (2), year and month (4) and issuer
    // (14), so it is read at index 20 for two digits.
    const QString modelo = SomenteDigitos(e.chNFe).mid(20, 2);
    g.GerarCampo(fcInteiro, u"HP20", u"cOrgaoAutor", 1, 2, 1, d.cOrgaoAutor);
    g.GerarCampo(fcTexto, u"HP21", u"tpAutor", 1, 1, 1, u"1"_s);
    g.GerarCampo(fcTexto, u"HP22", u"verAplic", 1, 20, 1, d.verAplic);
    g.GerarCampo(fcTexto, u"HP23", u"dhEmi", 1, 50, 1, HoraNaUF(d.dhEmi, d.cOrgaoAutor));
    g.GerarCampo(fcTexto, u"HP24", u"tpNF", 1, 1, 1, TpNFToStr(d.tpNF));
    g.GerarCampo(fcTexto, u"HP25", u"IE", 2, 14, 1, d.IE);
    const auto documento = [&] {
        const TDestinatario& dest = d.dest;
        // A foreign identifier, or the state "EX", settles the choice before CNPJCPF is looked at.
        // With "EX" and no identifier the idEstrangeiro tag is still requested as a required
        // field. For the rest, 14 digits mean CNPJ and other lengths go out as CPF.
        if (!dest.idEstrangeiro.isEmpty() || dest.UF == u"EX"_s) {
            g.GerarCampo(fcTexto, u"HP30", u"idEstrangeiro", 5, 20, 1, dest.idEstrangeiro);
            return;
        }
        const QString n = SomenteDigitos(dest.CNPJCPF);
        if (n.size() == 14) {
            g.GerarCampo(fcTexto, u"HP28", u"CNPJ", 14, 14, 1, n, u"CNPJ(MF)");
            if (!ValidarCNPJ(n))
                g.AdicionarAlerta(u"HP28", u"CNPJ", u"CNPJ(MF)", u"Conteúdo inválido"_s);
        } else {
            g.GerarCampo(fcTexto, u"HP29", u"CPF", 11, 11, 1, n, u"CPF");
            if (!ValidarCPF(n))
                g.AdicionarAlerta(u"HP29", u"CPF", u"CPF", u"Conteúdo inválido"_s);
        }
    };
    // The substitution tax total is written for model 55 only, which is why the callers pass a
    // flag.
    const auto valores = [&](bool comST) {
        g.GerarCampo(fcDec2, u"HP32", u"vNF", 1, 15, 1, d.vNF, u"Valor Total do DF-e");
        g.GerarCampo(fcDec2, u"HP33", u"vICMS", 1, 15, 1, d.vICMS, u"Valor do ICMS");
        if (comST)
            g.GerarCampo(fcDec2, u"HP34", u"vST", 1, 15, 1, d.vST, u"Valor TOTAL Icms substituição Tributária");
    };
    if (modelo == u"55"_s) {
        g.GerarGrupo(u"dest");
        g.GerarCampo(fcTexto, u"HP27", u"UF", 2, 2, 1, d.dest.UF);
        documento();
        g.GerarCampo(fcTexto, u"HP31", u"IE", 2, 14, 0, d.dest.IE);
        valores(true);
        g.GerarGrupo(u"/dest");
        return;
    }
    // Outside model 55 the recipient is optional. The group is opened only when there is a state
    // and some document to put in it, so no half-filled dest is written.
    if (!d.dest.UF.isEmpty() && (!d.dest.CNPJCPF.isEmpty() || !d.dest.idEstrangeiro.isEmpty())) {
        g.GerarGrupo(u"dest");
        g.GerarCampo(fcTexto, u"HP27", u"UF", 2, 2, 1, d.dest.UF);
        documento();
        g.GerarGrupo(u"/dest");
    }
    valores(false);
}

// Writes one detPag per payment. Each payment has two optional blocks, one for where it was
// processed and one for who received it.
void TEventoNFe::GerarPagamentos(const TDetEvento& d)
{
    TGerador& g = Gerador;
    for (const TdetPagCollectionItem& p : d.detPag) {
        g.GerarGrupo(u"detPag");
        g.GerarCampo(fcTexto, u"P22", u"indPag", 1, 1, 0, IndPagToStr(p.indPag), u"Indicador da forma de pagamento");
        g.GerarCampo(fcTexto, u"P23", u"tPag", 2, 2, 1, TPagToStr(p.tPag), u"Forma de Pagamento");
        g.GerarCampo(fcTexto, u"P24", u"xPag", 2, 60, 0, p.xPag, u"Descrição da forma de Pagamento");
        g.GerarCampo(fcDec2, u"P25", u"vPag", 1, 15, 1, p.vPag, u"Valor do Pagamento");
        g.GerarCampo(fcData, u"P26", u"dPag", 10, 10, 1, p.dPag, u"Data de pagamento do Documento de Arrecadação");
        // Either CNPJPag or UFPag opens the block, and then both are requested as required fields.
        // CNPJIF, tBand and cAut depend on the same test: with both of the first two empty, a
        // filled cAut is not written.
        if (!p.CNPJPag.isEmpty() || !p.UFPag.isEmpty()) {
            g.GerarCampo(fcTexto, u"P28", u"CNPJPag", 14, 14, 1, p.CNPJPag, u"CNPJ Transacional do Pagamento");
            g.GerarCampo(fcTexto, u"P29", u"UFPag", 2, 2, 1, p.UFPag,
                         u"UF do CNPJ do estabelecimento onde o pagamento foi processado/transacionado/recebido");
            g.GerarCampo(fcTexto, u"P30", u"CNPJIF", 14, 14, 0, p.CNPJIF,
                         u"CNPJ da instituição financeira, de pagamento, adquirente ou subadquirente.");
            g.GerarCampo(fcTexto, u"P31", u"tBand", 2, 2, 0, TBandToStr(p.tBand), u"Bandeira da Operadora de Cartão");
            g.GerarCampo(fcTexto, u"P32", u"cAut", 1, 128, 0, p.cAut, u"Número da Autorização");
        }
        // The beneficiary works in the same way: one of the two values is enough to make both
        // required.
        if (!p.CNPJReceb.isEmpty() || !p.UFReceb.isEmpty()) {
            g.GerarCampo(fcTexto, u"P28", u"CNPJReceb", 14, 14, 1, p.CNPJReceb, u"CNPJ do beneficiário do pagamento");
            g.GerarCampo(fcTexto, u"P29", u"UFReceb", 2, 2, 1, p.UFReceb,
                         u"UF do CNPJ do estabelecimento beneficiário do pagamento.");
        }
        g.GerarGrupo(u"/detPag");
    }
    if (d.detPag.Count() > 100)
        g.AdicionarAlerta(u"#1", u"dePag", u"", MaximoOcorrencias(100));
}

// ---- reading -------------------------------------------------------------------------------------------------------

namespace {

// Looks at direct children only. Callers do not test whether a tag exists, so an absent one has to
// come out as empty text.
QString Texto(TNoXML pai, QByteArrayView nome)
{
    return TDocumentoXML::Conteudo(TDocumentoXML::Filho(pai, nome));
}

// Absent, empty and non-numeric text all give 0, so the result cannot tell a missing tag from a
// written zero.
int Inteiro(TNoXML pai, QByteArrayView nome)
{
    return Texto(pai, nome).toInt();
}

QDateTime DataHora(TNoXML pai, QByteArrayView nome)
{
    const QString t = Texto(pai, nome);
    if (t.isEmpty())
        return {};
    // An unreadable date becomes an invalid QDateTime, just like an absent one. If the exception
    // escaped, LerXml would catch it and reject the whole document because of one field.
    try {
        return ConverterCampo(fcDataHora, QString::fromLatin1(nome.data(), nome.size()), t, false).toDateTime();
    } catch (const std::exception&) {
        return {};
    }
}

double Decimal(TNoXML pai, QByteArrayView nome)
{
    return Texto(pai, nome).toDouble();
}

// The two tags are alternatives, so one field serves both: CNPJ if present, otherwise CPF.
QString DocumentoDe(TNoXML pai)
{
    const QString cnpj = Texto(pai, "CNPJ");
    return cnpj.isEmpty() ? Texto(pai, "CPF") : cnpj;
}

// Adapts the conversions that report success through a bool to a single expression. The flag is
// dropped, so for an unknown code the caller gets whatever value the conversion returns.
template <typename E, typename F>
E Codigo(F conversao, const QString& texto)
{
    bool ok = false;
    return conversao(ok, texto);
}

// One reader serves all event types. It asks for each tag without looking at the type, so fields
// that the event does not carry end up empty, zero or an invalid date.
void LerDetalhe(TNoXML no, TDetEvento& d)
{
    d.versao = TDocumentoXML::Atributo(no, "versao");
    d.descEvento = Texto(no, "descEvento");
    d.xCorrecao = Texto(no, "xCorrecao");
    d.setxCondUso(Texto(no, "xCondUso"));
    d.nProt = Texto(no, "nProt");
    d.xJust = Texto(no, "xJust");
    d.cOrgaoAutor = Inteiro(no, "cOrgaoAutor");
    d.tpAutor = Codigo<TdfeTipoAutor>(StrToTpAutor, Texto(no, "tpAutor"));
    d.verAplic = Texto(no, "verAplic");
    d.dhEmi = DataHora(no, "dhEmi");
    d.tpNF = Codigo<TdfeTipoNFe>(StrToTpNF, Texto(no, "tpNF"));
    d.IE = Texto(no, "IE");
    d.dhEntrega = DataHora(no, "dhEntrega");
    d.nDoc = Texto(no, "nDoc");
    d.xNome = Texto(no, "xNome");
    d.latGPS = Decimal(no, "latGPS");
    d.longGPS = Decimal(no, "longGPS");
    d.hashComprovante = Texto(no, "hashComprovante");
    d.dhHashComprovante = DataHora(no, "dhHashComprovante");
    d.nProtEvento = Texto(no, "nProtEvento");
    d.tpAutorizacao = Codigo<TdfeTipoAutorizacao>(StrToTpAutorizacao, Texto(no, "tpAutorizacao"));
    d.dhTentativaEntrega = DataHora(no, "dhTentativaEntrega");
    d.nTentativa = Inteiro(no, "nTentativa");
    d.tpMotivo = Codigo<TdfeTipoMotivo>(StrToTpMotivo, Texto(no, "tpMotivo"));
    d.xJustMotivo = Texto(no, "xJustMotivo");
    d.hashTentativaEntrega = Texto(no, "hashTentativaEntrega");
    d.dhHashTentativaEntrega = DataHora(no, "dhHashTentativaEntrega");
    // An NFC-e's EPEC carries its values directly in the detail, an NF-e's inside dest.
    d.vNF = Decimal(no, "vNF");
    d.vICMS = Decimal(no, "vICMS");
    if (const TNoXML dest = TDocumentoXML::Filho(no, "dest")) {
        d.dest.UF = Texto(dest, "UF");
        d.dest.CNPJCPF = DocumentoDe(dest);
        d.dest.idEstrangeiro = Texto(dest, "idEstrangeiro");
        d.dest.IE = Texto(dest, "IE");
        // The presence of vNF inside dest decides for all three totals, replacing the two just
        // read from the detail. Without this test an NFC-e's EPEC that has a dest would have its
        // values overwritten with zeros.
        if (TDocumentoXML::Filho(dest, "vNF")) {
            d.vNF = Decimal(dest, "vNF");
            d.vICMS = Decimal(dest, "vICMS");
            d.vST = Decimal(dest, "vST");
        }
    }
    if (const TNoXML aut = TDocumentoXML::Filho(no, "autXML"))
        d.autXML.New()->CNPJCPF = DocumentoDe(aut);
}

void LerInfEvento(TNoXML inf, TInfEvento& e)
{
    e.Id = TDocumentoXML::Atributo(inf, "Id");
    // With no cOrgao tag this hands over 0, the value for which cOrgao() falls back on the state
    // in the key.
    e.setcOrgao(Inteiro(inf, "cOrgao"));
    bool ok = false;
    e.tpAmb = StrToTpAmb(ok, Texto(inf, "tpAmb"));
    // Despite its name the field receives the CPF when the author has no CNPJ. GerarEvento tells
    // them apart again by length.
    e.CNPJ = DocumentoDe(inf);
    e.chNFe = Texto(inf, "chNFe");
    e.dhEvento = DataHora(inf, "dhEvento");
    e.tpEvento = StrToTpEventoNFe(ok, Texto(inf, "tpEvento"));
    e.nSeqEvento = Inteiro(inf, "nSeqEvento");
    e.verEvento = Texto(inf, "verEvento");
    if (const TNoXML det = TDocumentoXML::Filho(inf, "detEvento"))
        LerDetalhe(det, e.detEvento);
}

// Copies the texts of an existing signature, stepping down through SignedInfo and KeyInfo.
void LerSignature(const TDocumentoXML& doc, TNoXML sig, TSignature& s)
{
    const TNoXML info = TDocumentoXML::Filho(sig, "SignedInfo");
    const TNoXML ref = TDocumentoXML::Filho(info, "Reference");
    s.URI = TDocumentoXML::Atributo(ref, "URI");
    s.DigestValue = Texto(ref, "DigestValue");
    s.SignatureValue = Texto(sig, "SignatureValue");
    s.X509Certificate =
        Texto(TDocumentoXML::Filho(TDocumentoXML::Filho(sig, "KeyInfo"), "X509Data"), "X509Certificate");
    Q_UNUSED(doc);
}

} // namespace

// Gives false for blank input, a document without elements, or an exception while reading. A root
// element of an unknown name gives true with nothing filled in, so true means the XML was
// readable, not that it held an event.
bool TRetEventoNFe::LerXml()
{
    if (XmlEntrada.trimmed().isEmpty())
        return false;
    try {
        const TDocumentoXML doc(XmlEntrada);
        if (doc.Elementos().empty())
            return false;
        const TNoXML raiz = doc.No(0);
        const QByteArrayView nome = doc.Local(0);
        // Reads the answer from the direct children of the root. It is shared by the root names
        // that can hold retEvento, and a root without these tags leaves empty values and adds no
        // item.
        const auto lerResposta = [&] {
            versao = TDocumentoXML::Atributo(raiz, "versao");
            idLote = Texto(raiz, "idLote").toLongLong();
            bool ok = false;
            tpAmb = StrToTpAmb(ok, Texto(raiz, "tpAmb"));
            verAplic = Texto(raiz, "verAplic");
            cOrgao = Inteiro(raiz, "cOrgao");
            cStat = Inteiro(raiz, "cStat");
            xMotivo = Texto(raiz, "xMotivo");
            for (TNoXML filho = raiz.PrimeiroFilho(); filho; filho = filho.Proximo()) {
                if (!TDocumentoXML::NomeIgual(filho, "retEvento"))
                    continue;
                const TNoXML inf = TDocumentoXML::Filho(filho, "infEvento");
                // Checked before New(), so a retEvento without infEvento does not leave a blank
                // item in the list.
                if (!inf)
                    continue;
                TRetInfEvento& r = *retEvento.New();
                // Two extents of the source text are kept: infEvento alone in XML, and the whole
                // retEvento around it in XMLretEvento.
                r.XML = doc.Texto(inf.Indice());
                r.XMLretEvento = doc.Texto(filho.Indice());
                r.Id = TDocumentoXML::Atributo(inf, "Id");
                r.tpAmb = StrToTpAmb(ok, Texto(inf, "tpAmb"));
                r.verAplic = Texto(inf, "verAplic");
                r.cOrgao = Inteiro(inf, "cOrgao");
                r.cStat = Inteiro(inf, "cStat");
                r.xMotivo = Texto(inf, "xMotivo");
                r.chNFe = Texto(inf, "chNFe");
                r.tpEvento = StrToTpEventoNFe(ok, Texto(inf, "tpEvento"));
                r.xEvento = Texto(inf, "xEvento");
                r.nSeqEvento = Inteiro(inf, "nSeqEvento");
                r.CNPJDest = Texto(inf, "CNPJDest");
                // The recipient's CPF goes into the same field when there is no CNPJ.
                if (r.CNPJDest.isEmpty())
                    r.CNPJDest = Texto(inf, "CPFDest");
                r.emailDest = Texto(inf, "emailDest");
                r.cOrgaoAutor = Inteiro(inf, "cOrgaoAutor");
                r.dhRegEvento = DataHora(inf, "dhRegEvento");
                r.nProt = Texto(inf, "nProt");
                // This tag can repeat, so the children are walked one by one; Texto would give a
                // single value.
                for (TNoXML p = inf.PrimeiroFilho(); p; p = p.Proximo())
                    if (TDocumentoXML::NomeIgual(p, "chNFePend"))
                        r.chNFePend << TDocumentoXML::Conteudo(p);
            }
        };
        // These roots can hold the event itself beside its answers. InfEvento is a single object,
        // so a batch with several events still yields just one here, while each answer with an
        // infEvento gets its own item.
        if (nome == "procEventoNFe" || nome == "envEvento") {
            versao = TDocumentoXML::Atributo(raiz, "versao");
            if (const TNoXML inf = TDocumentoXML::Filho(TDocumentoXML::Filho(raiz, "evento"), "infEvento"))
                LerInfEvento(inf, InfEvento);
            lerResposta();
        } else if (nome == "retEnvEvento") {
            lerResposta();
        } else if (nome == "evento") {
            if (const TNoXML inf = TDocumentoXML::Filho(raiz, "infEvento"))
                LerInfEvento(inf, InfEvento);
        } else {
            return true;
        }
        // Only a Signature directly under the root is looked for, which is where a bare evento has
        // it, beside infEvento.
        if (const TNoXML sig = TDocumentoXML::Filho(raiz, "Signature"))
            LerSignature(doc, sig, Signature);
        return true;
    } catch (const std::exception&) {
        // Fields read before the exception keep their new values, so the result must be tested
        // before they are used.
        return false;
    }
}

} // namespace tavoren::nfe
