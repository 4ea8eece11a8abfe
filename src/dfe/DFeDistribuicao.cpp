/*
 * Builds the XML request sent to the distribution service and turns its answer into summaries held
 * in docZip. GerarXML writes through the Gerador member and reports alerts by its result, while
 * LerXml reads through the Leitor member, whose Arquivo has to be filled first. For each docZip
 * group LerXml unpacks the content and hands the text to LerDocumento, which works on a reader of
 * its own so that the outer one keeps its place. Both readers are stateful: field reads apply to
 * the group extracted last, so the order of ExtrairGrupo calls decides what is read.
 */
#include "DFeDistribuicao.h"

#include "DFeAuxiliar.h"
#include "DFeException.h"
#include "DFeGzip.h"
#include "DFeLimites.h"

#include <algorithm>

namespace tavoren::dfe {

using namespace Qt::StringLiterals;

TDistDFeInt::TDistDFeInt(QString Versao, QString NameSpace, QString TagGrupoMsgs, QString TagConsChDFe,
                         QString TagchDFe, bool GerarcUFAutor)
    : m_versao(std::move(Versao))
    , m_nameSpace(std::move(NameSpace))
    , m_tagGrupoMsgs(std::move(TagGrupoMsgs))
    , m_tagConsChDFe(std::move(TagConsChDFe))
    , m_tagchDFe(std::move(TagchDFe))
    , m_gerarcUFAutor(GerarcUFAutor)
{
}

namespace {

// An NSU as 15 digits: a whole number of up to 15 digits, 0 when it is not one.
QString NSU15(const QString& texto)
{
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    // The range test turns a negative number or one of 16 digits into 0, which keeps the width at
    // 15: " 123 " gives 000000000000123, while "-5" and "12a" give fifteen zeros.
    return FormatarComZeros(ok && n >= 0 && n <= 999999999999999LL ? n : 0, 15);
}

} // namespace

bool TDistDFeInt::GerarXML()
{
    TGerador& g = Gerador;
    // Gerador is a member and outlives the call, so alerts left from an earlier run would make
    // this one return false.
    g.ArquivoFormatoXML.clear();
    g.ListaDeAlertas.clear();
    if (!m_tagGrupoMsgs.isEmpty())
        g.GerarGrupo(m_tagGrupoMsgs);
    // The namespace and version travel inside the group name as attributes of the opening tag,
    // which is why the closing call further down names distDFeInt alone.
    g.GerarGrupo(u"distDFeInt "_s + m_nameSpace + u" versao=\""_s + m_versao + u'"');
    g.GerarCampo(fcTexto, u"A03", u"tpAmb", 1, 1, 1, TpAmbToStr(tpAmb), u"Identificação do Ambiente");
    if (m_gerarcUFAutor)
        g.GerarCampo(fcInteiro, u"A04", u"cUFAutor", 2, 2, 0, cUFAutor, u"Sigla da UF");
    g.GerarCampoCNPJCPF(u"A05"_s, u"A06"_s, CNPJCPF, true, true);
    // The choice is made on trimmed text, so an NSU of blanks counts as not set and the key is
    // looked at next.
    if (!NSU.trimmed().isEmpty()) {
        g.GerarGrupo(u"consNSU");
        g.GerarCampo(fcTexto, u"A10", u"NSU", 1, 15, 1, NSU15(NSU), u"NSU específico");
        g.GerarGrupo(u"/consNSU");
    } else if (!chDFe.trimmed().isEmpty()) {
        const QString chave = chDFe.trimmed();
        g.GerarGrupo(m_tagConsChDFe);
        g.GerarCampo(fcTexto, u"A12", m_tagchDFe, 44, 44, 1, chave, u"Chave do DFe");
        // A key that fails validation has already been written to the XML. The alert only makes
        // the result false, so the caller must look at the result before using the text.
        if (!ValidarChaveAcesso(chave))
            g.AdicionarAlerta(u"A12", m_tagchDFe, u"", u"Chave do DFe inválida"_s);
        g.GerarGrupo(u"/"_s + m_tagConsChDFe);
    } else {
        // This branch needs no value at all: with a blank ultNSU the query still goes out,
        // carrying fifteen zeros.
        g.GerarGrupo(u"distNSU");
        g.GerarCampo(fcTexto, u"A08", u"ultNSU", 1, 15, 1, NSU15(ultNSU), u"Último NSU recebido pela Empresa");
        g.GerarGrupo(u"/distNSU");
    }
    g.GerarGrupo(u"/distDFeInt");
    if (!m_tagGrupoMsgs.isEmpty())
        g.GerarGrupo(u"/"_s + m_tagGrupoMsgs);
    return g.ListaDeAlertas.isEmpty();
}

// ---- the answer ---------------------------------------------------------------------------------------------------

TRetDistDFeInt::TRetDistDFeInt(QString TipoDocumento)
    : m_tipo(std::move(TipoDocumento))
{
}

namespace {

QString Texto(TLeitor& l, const QString& tag)
{
    return l.LerCampo(fcTexto, tag).toString();
}

int Inteiro(TLeitor& l, const QString& tag)
{
    return l.LerCampo(fcInteiro, tag).toInt();
}

QDateTime DataHora(TLeitor& l, const QString& tag)
{
    const QVariant v = l.LerCampo(fcDataHora, tag);
    // QVariant would convert a string or a plain date by itself, so the type is checked first and
    // anything but a real date-time gives an invalid QDateTime.
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime() : QDateTime();
}

// E appears only as the return type and must be named by the caller, while F is deduced. The
// converter's ok flag stays here, so callers get just the value it returns.
template <typename E, typename F>
E Codigo(F conversao, const QString& texto)
{
    bool ok = false;
    return conversao(ok, texto);
}

QString ComDeclaracao(const QString& xml)
{
    return xml.trimmed().startsWith(u"<?xml"_s) ? xml : u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"_s + xml;
}

} // namespace

bool TRetDistDFeInt::LerXml()
{
    // Stored before the group test, so the raw answer is kept even when the result is false.
    XML = Leitor.Arquivo;
    if (Leitor.ExtrairGrupo(1, u"retDistDFeInt"_s).isEmpty())
        return false;
    // The answer's own fields are read before the loop below, because extracting a docZip replaces
    // the group the reader works on.
    versao = Leitor.LerAtributo(u"versao"_s, u"retDistDFeInt"_s);
    tpAmb = Codigo<TdfeTipoAmbiente>(StrToTpAmb, Texto(Leitor, u"tpAmb"_s));
    verAplic = Texto(Leitor, u"verAplic"_s);
    cStat = Inteiro(Leitor, u"cStat"_s);
    xMotivo = Texto(Leitor, u"xMotivo"_s);
    dhResp = DataHora(Leitor, u"dhResp"_s);
    ultNSU = Texto(Leitor, u"ultNSU"_s);
    maxNSU = Texto(Leitor, u"maxNSU"_s);
    // One document at a time: unpacked within its caps, read, told of and, with a listener, let go before the next.
    const qsizetype limiteDocumento = LimiteXML(TTipoXML::DocumentoDistribuido);
    // The budget shared by all documents of this answer, counted in unpacked bytes. A document let
    // go after its listener ran still counts.
    qsizetype resta = LimiteRespostaDistribuicao();
    for (int n = 1; !Leitor.ExtrairGrupo(2, u"docZip"_s, {}, n).isEmpty(); ++n) {
        TdocZipCollectionItem& item = *docZip.New();
        // Read outside the try block so that the catch can name the document whatever fails after
        // it.
        item.NSU = Leitor.LerAtributo(u"NSU"_s, u"docZip"_s);
        const QString grupo = Leitor.Grupo;
        try {
            item.schema = StrToSchemaDFe(Leitor.LerAtributo(u"schema"_s, u"docZip"_s));
            // The content lies between the first '>' and the last closing tag. In <docZip
            // NSU="7">QUJD</docZip> abre is 15 and fecha 20, so 4 characters are taken from index
            // 16. Without a closing tag fecha is -1 and the content is empty.
            const qsizetype abre = grupo.indexOf(u'>');
            const qsizetype fecha = grupo.lastIndexOf(u"</docZip"_s);
            item.InfZip = abre < 0 || fecha < abre ? QString() : grupo.mid(abre + 1, fecha - abre - 1);
            bool excedeu = false;
            // The smaller cap applies: with a document limit of 10 and 4 left in the budget,
            // unpacking stops at 4.
            const QByteArray xml = DescompactarGzipBase64(item.InfZip, std::min(limiteDocumento, resta), &excedeu);
            resta -= xml.size();
            // Tested before the empty check, so a document over its cap is reported for its size
            // and not as bad gzip.
            if (excedeu)
                throw EVUVuDFeException(resta < limiteDocumento
                                            ? u"a resposta passa do que seus documentos juntos podem ter"_s
                                            : u"maior do que um documento da distribuição pode ter"_s);
            if (xml.isEmpty())
                throw EVUVuDFeException(u"o conteúdo não é um documento compactado (gzip em Base64)"_s);
            // The check needs the raw bytes, since QString::fromUtf8 silently puts replacement
            // characters in place of invalid sequences.
            VerificarUtf8XML(xml);
            LerDocumento(item, QString::fromUtf8(xml));
        } catch (const std::exception& e) {
            Recusados << item.NSU + u": "_s + QString::fromUtf8(e.what());
            // LerDocumento may have set the text before it threw. The item itself stays in docZip,
            // and the listener is not told of it.
            item.XML.clear();
            continue;
        }
        // The call is outside the try block, so an exception from the listener leaves LerXml and
        // ends the reading. A listener that needs the text later must copy it; InfZip and the
        // summaries stay in the item.
        if (AoDocumento) {
            AoDocumento(item);
            item.XML.clear();
        }
    }
    return true;
}

// Finds the kind of document by trying its root groups in turn, without consulting item.schema.
// Text that matches none of them leaves the item as it was.
void TRetDistDFeInt::LerDocumento(TdocZipCollectionItem& item, const QString& xml)
{
    TLeitor l;
    l.Arquivo = xml;
    const QString tipoMin = m_tipo.toLower();
    // For "NFe" these are resNFe, chNFe and procEventoNFe.
    const QString res = u"res"_s + m_tipo, ch = u"ch"_s + m_tipo, procEvento = u"procEvento"_s + m_tipo;
    // Reads from whatever group l holds at the moment of the call, so the right group must be
    // extracted first.
    const auto documento = [&] {
        const QString cnpj = Texto(l, u"CNPJ"_s);
        return cnpj.isEmpty() ? Texto(l, u"CPF"_s) : cnpj;
    };
    // A summary and a full document both fill this record, so callers find the key data in one
    // place.
    TresDFe& r = item.resDFe;
    if (!l.ExtrairGrupo(1, res).isEmpty()) {
        item.XML = ComDeclaracao(l.Grupo);
        r.chDFe = Texto(l, ch);
        r.CNPJCPF = documento();
        r.xNome = Texto(l, u"xNome"_s);
        r.IE = Texto(l, u"IE"_s);
        r.dhEmi = DataHora(l, u"dhEmi"_s);
        r.tpNF = Codigo<TdfeTipoNFe>(StrToTpNF, Texto(l, u"tpNF"_s));
        r.vNF = l.LerCampo(fcDec2, u"vNF"_s).toDouble();
        r.digVal = Texto(l, u"digVal"_s);
        r.dhRecbto = DataHora(l, u"dhRecbto"_s);
        r.nProt = Texto(l, u"nProt"_s);
        r.cSitDFe = Codigo<TdfeSituacaoNFe>(StrToCSitNFe, Texto(l, u"cSitNFe"_s));
    }
    if (!l.ExtrairGrupo(1, u"resEvento"_s).isEmpty()) {
        item.XML = ComDeclaracao(l.Grupo);
        TresEvento& e = item.resEvento;
        e.cOrgao = Inteiro(l, u"cOrgao"_s);
        e.CNPJCPF = documento();
        e.chDFe = Texto(l, ch);
        e.dhEvento = DataHora(l, u"dhEvento"_s);
        bool ok = false;
        e.tpEvento = StrToTpEventoDFe(ok, Texto(l, u"tpEvento"_s), m_tipo);
        e.nSeqEvento = Inteiro(l, u"nSeqEvento"_s);
        e.xEvento = Texto(l, u"xEvento"_s);
        e.dhRecbto = DataHora(l, u"dhRecbto"_s);
        e.nProt = Texto(l, u"nProt"_s);
    }
    // For "CTe" the names tried are cteProc, cteOSProc and GTVeProc; the first one found is read
    // and ends the loop.
    for (const QString& proc : {tipoMin + u"Proc"_s, tipoMin + u"OSProc"_s, u"GTVeProc"_s}) {
        if (l.ExtrairGrupo(1, proc).isEmpty())
            continue;
        item.XML = ComDeclaracao(l.Grupo);
        // The CT-e group is spelled infCte, which "inf" plus the family name would miss by the
        // case of one letter.
        const QString inf = m_tipo.compare(u"CTe"_s, Qt::CaseInsensitive) == 0 ? u"infCte"_s : u"inf"_s + m_tipo;
        // The Id is the family name followed by the 44-digit key, so for "NFe" the cut starts at
        // index 3.
        if (!l.ExtrairGrupo(2, inf).isEmpty())
            r.chDFe = l.LerAtributo(u"Id"_s, inf).mid(m_tipo.size(), 44);
        // Narrowing to emit keeps the recipient's CNPJ and name, which use the same tags, out of
        // the issuer's fields.
        if (!l.ExtrairGrupo(2, u"emit"_s).isEmpty()) {
            r.CNPJCPF = documento();
            r.xNome = Texto(l, u"xNome"_s);
            r.IE = Texto(l, u"IE"_s);
        }
        if (!l.ExtrairGrupo(2, u"ide"_s).isEmpty()) {
            r.dhEmi = DataHora(l, u"dhEmi"_s);
            if (!r.dhEmi.isValid())
                r.dhEmi = DataHora(l, u"dEmi"_s);
            r.tpNF = Codigo<TdfeTipoNFe>(StrToTpNF, Texto(l, u"tpNF"_s));
        }
        if (!l.ExtrairGrupo(2, u"total"_s).isEmpty())
            r.vNF = l.LerCampo(fcDec2, u"vNF"_s).toDouble();
        // A CT-e carries its value in vPrest, so this is tried only while the value is still zero.
        if (r.vNF.bruto() == 0 && !l.ExtrairGrupo(2, u"vPrest"_s).isEmpty())
            r.vNF = l.LerCampo(fcDec2, u"vTPrest"_s).toDouble();
        if (!l.ExtrairGrupo(2, u"infProt"_s).isEmpty()) {
            r.digVal = Texto(l, u"digVal"_s);
            r.dhRecbto = DataHora(l, u"dhRecbto"_s);
            r.nProt = Texto(l, u"nProt"_s);
            // The enum does not follow the order of the codes: 101 gives snf3 and 110 gives snf2.
            // A code not listed leaves cSitDFe unchanged, which is snf1 in a new item.
            switch (Inteiro(l, u"cStat"_s)) {
            case 100: r.cSitDFe = snf1; break;
            case 110: r.cSitDFe = snf2; break;
            case 101: r.cSitDFe = snf3; break;
            case 132: r.cSitDFe = snf4; break;
            default: break;
            }
        }
        break;
    }
    if (!l.ExtrairGrupo(1, procEvento).isEmpty()) {
        item.XML = ComDeclaracao(l.Grupo);
        TprocEvento& p = item.procEvento;
        bool ok = false;
        p.Id = l.LerAtributo(u"Id"_s, u"infEvento"_s);
        p.cOrgao = Inteiro(l, u"cOrgao"_s);
        p.tpAmb = Codigo<TdfeTipoAmbiente>(StrToTpAmb, Texto(l, u"tpAmb"_s));
        p.CNPJ = Texto(l, u"CNPJ"_s);
        p.chDFe = Texto(l, ch);
        p.dhEvento = DataHora(l, u"dhEvento"_s);
        p.tpEvento = StrToTpEventoDFe(ok, Texto(l, u"tpEvento"_s), m_tipo);
        p.nSeqEvento = Inteiro(l, u"nSeqEvento"_s);
        p.verEvento = Texto(l, u"verEvento"_s);
        if (!l.ExtrairGrupo(2, u"detEvento"_s).isEmpty()) {
            TprocEvento_DetEvento& d = p.detEvento;
            d.versao = l.LerAtributo(u"versao"_s, u"detEvento"_s);
            d.nProt = Texto(l, u"nProt"_s);
            d.xJust = Texto(l, u"xJust"_s);
            d.xCorrecao = Texto(l, u"xCorrecao"_s);
            d.descEvento = Texto(l, u"descEvento"_s);
            d.tpAutor = Inteiro(l, u"tpAutor"_s);
            d.verAplic = Texto(l, u"verAplic"_s);
            // The inner groups reuse names such as nProt and verAplic's neighbours in detEvento,
            // so the event's own fields are read above, before the reader narrows to level 3.
            if (!l.ExtrairGrupo(3, u"CTe"_s).isEmpty()) {
                d.CTe.chCTe = Texto(l, u"chCTe"_s);
                d.CTe.modal = Codigo<TdfeModal>(StrToModal, Texto(l, u"modal"_s));
                d.CTe.dhEmi = DataHora(l, u"dhEmi"_s);
                d.CTe.nProt = Texto(l, u"nProt"_s);
                d.CTe.dhRecbto = DataHora(l, u"dhRecbto"_s);
            }
            if (!l.ExtrairGrupo(3, u"emit"_s).isEmpty()) {
                d.Emit.CNPJ = Texto(l, u"CNPJ"_s);
                d.Emit.IE = Texto(l, u"IE"_s);
                d.Emit.xNome = Texto(l, u"xNome"_s);
            }
            for (int n = 1; !l.ExtrairGrupo(3, u"itensAverbados"_s, {}, n).isEmpty(); ++n) {
                TitensAverbadosCollectionItem& a = *d.itensAverbados.New();
                a.dhEmbarque = DataHora(l, u"dhEmbarque"_s);
                a.dhAverbacao = DataHora(l, u"dhAverbacao"_s);
                a.nDue = Texto(l, u"nDue"_s);
                a.nItem = Inteiro(l, u"nItem"_s);
                a.nItemDue = Inteiro(l, u"nItemDue"_s);
                a.qItem = Inteiro(l, u"qItem"_s);
                a.motAlteracao = Inteiro(l, u"motAlteracao"_s);
            }
        }
        // The reply group may or may not carry the family name. The || stops at the first spelling
        // found, leaving that group extracted, so the names shared with the event are now read
        // from the reply.
        if (!l.ExtrairGrupo(2, u"retEvento"_s).isEmpty() || !l.ExtrairGrupo(2, u"retEvento"_s + m_tipo).isEmpty()) {
            TprocEvento_RetInfEvento& ri = p.RetinfEvento;
            ri.Id = l.LerAtributo(u"Id"_s, u"infEvento"_s);
            ri.tpAmb = Codigo<TdfeTipoAmbiente>(StrToTpAmb, Texto(l, u"tpAmb"_s));
            ri.verAplic = Texto(l, u"verAplic"_s);
            ri.cOrgao = Inteiro(l, u"cOrgao"_s);
            ri.cStat = Inteiro(l, u"cStat"_s);
            ri.xMotivo = Texto(l, u"xMotivo"_s);
            ri.chDFe = Texto(l, ch);
            ri.tpEvento = StrToTpEventoDFe(ok, Texto(l, u"tpEvento"_s), m_tipo);
            ri.xEvento = Texto(l, u"xEvento"_s);
            ri.nSeqEvento = Inteiro(l, u"nSeqEvento"_s);
            ri.CNPJDest = Texto(l, u"CNPJDest"_s);
            ri.dhRegEvento = DataHora(l, u"dhRegEvento"_s);
            ri.nProt = Texto(l, u"nProt"_s);
        }
    }
}

} // namespace tavoren::dfe
