// NF-e reader: the document frame, the header and party groups, and the closing groups after the items. The
// items are in NFeRItens.cpp.

#include "NFeR.h"

#include "dfe/DFeException.h"
#include "dfe/DFeSSL.h"
#include "dfe/DFeXml.h"

#include <QTimeZone>

#include <algorithm>
#include <memory>
#include <optional>

namespace tavoren::nfe {

using namespace Qt::StringLiterals;

// The methods below fill NFe in place. Readers such as LerIde and LerTransp return before touching
// NFe when their group is absent, so that part of it keeps the values it had before the load.
TNFeR::TNFeR(TNFe& nfe) : NFe(nfe) {}

// ---- groups and fields ------------------------------------------------------------------------------------------

void TNFeR::MarcarNomes()
{
    // From the last element back: every element has its descendants' bits when its parent takes them.
    const auto& elementos = m_doc->Elementos();
    // Both tables go by the element's index in the document. The sets must start empty, because
    // the loop adds to them with |=; m_bits needs no clearing, as the loop rewrites each entry.
    m_nomesAbaixo.assign(elementos.size(), {});
    m_bits.resize(elementos.size());
    // Level 0 is the whole document, so Grupo(1, ...) finds a group at whatever depth it stands.
    // With no elements the last index is -1 and a search ends at once.
    TFaixa& todos = m_niveis[0];
    todos = {0, int(elementos.size()) - 1, {}};
    for (int i = int(elementos.size()) - 1; i >= 0; --i) {
        std::bitset<256>& b = m_nomesAbaixo[size_t(i)];
        // There are 256 bits, so different names may share one. A clear bit proves that a name is
        // absent; a set bit proves nothing until MesmoNome has compared.
        m_bits[size_t(i)] = std::uint8_t(Bit(m_doc->Chave(i)));
        b[m_bits[size_t(i)]] = true;
        // With root 0, its child 1 and grandchild 2, element 2 gives its bit to 1, then 1 gives
        // both to 0, and 0, having no parent, gives the three to the whole-document range.
        const int pai = elementos[size_t(i)].pai;
        (pai >= 0 ? m_nomesAbaixo[size_t(pai)] : todos.nomes) |= b;
    }
}

// Returns the index of the match numbered `ocorrencia`, counted from 1, or -1 when there are
// fewer.
int TNFeR::ProcurarNaFaixa(TNome nome, const TFaixa& faixa, bool ignorarCaixa, int ocorrencia) const
{
    // In document order, passing over every element whose names below hold not the name's bit: a group near the
    // end of a long document is reached over the groups before it, not over all their elements.
    const auto& elementos = m_doc->Elementos();
    const size_t bit = Bit(nome.chave);
    const int ultimo = std::min(faixa.ultimo, int(elementos.size()) - 1);
    // The loop header has no step, as there are two ways forward. An element at 10 whose last
    // descendant is 500 and whose set lacks the bit sends the search straight to 501.
    for (int i = std::max(faixa.primeiro, 0); i <= ultimo;) {
        if (!m_nomesAbaixo[size_t(i)][bit]) {
            i = elementos[size_t(i)].ultimoDescendente + 1;
            continue;
        }
        // The count goes down on a true match alone, not on a shared bit, so asking for 3 returns
        // the third element of that name.
        if (MesmoNome(i, nome, ignorarCaixa) && --ocorrencia == 0)
            return i;
        // Goes on into the element's own descendants, so an element nested in another of the same
        // name is counted too.
        ++i;
    }
    return -1;
}

bool TNFeR::MesmoNome(int i, TNome nome, bool ignorarCaixa) const
{
    // Unequal keys settle most comparisons without touching the text. Equal keys are not enough
    // when case matters, since the key ignores it, nor for names over eight letters; those go to
    // NomeIgual.
    if (m_doc->Chave(i) != nome.chave)
        return false;
    // Up to eight letters the key is the name in upper case: the same key and length are the same name in any case.
    return ignorarCaixa && nome.texto.size() <= 8 ? m_doc->Local(i).size() == nome.texto.size()
                                                  : TDocumentoXML::NomeIgual(m_doc->No(i), nome.texto, ignorarCaixa);
}

// Finds a field at any depth of the current group, first in document order. `bit` must be set in
// the group's names: m_primeiros is not cleared between groups, so the entry of an absent bit
// still holds an index from an earlier group. The method is const but changes the table and its
// counters, so two threads cannot share one reader.
int TNFeR::CampoNoGrupo(TNome tag, size_t bit) const
{
    // A group read for one field is looked through for it; one read for more is gone through once for the table.
    if (m_camposBuscados >= 0 && ++m_camposBuscados < 2)
        return ProcurarNaFaixa(tag, m_grupo, true, 1);
    // Cortar sets the counter to 0. The first field makes it 1 and is searched directly, the
    // second makes it 2 and builds the table, and -1 then sends the later fields of this group
    // straight to the table.
    if (m_camposBuscados > 0) {
        m_camposBuscados = -1;
        // A new generation number voids the old marks without clearing them. When the number wraps
        // to 0, old marks could match again, so they are zeroed and counting restarts at 1.
        if (++m_geracao == 0) {
            m_marcas.fill(0);
            m_geracao = 1;
        }
        // Keeps the first element of each bit; later ones leave the mark and the index alone.
        for (int i = m_grupo.primeiro; i <= m_grupo.ultimo; ++i) {
            const std::uint8_t b = m_bits[size_t(i)];
            if (m_marcas[b] != m_geracao) {
                m_marcas[b] = m_geracao;
                m_primeiros[b] = i;
            }
        }
    }
    // The first element of the bit is the field, or another name of the same bit that comes before it.
    const int i = m_primeiros[bit];
    if (MesmoNome(i, tag, true))
        return i;
    // The element at i has another name with the same bit, so the search goes on right after it.
    return ProcurarNaFaixa(tag, {i + 1, m_grupo.ultimo, m_grupo.nomes}, true, 1);
}

// Cuts a group out of the one last cut at the level above, matching the name with its case. Fields
// then come from the new group, so a caller reads the outer group's own fields before cutting an
// inner one. After a failed cut this level still holds its previous range, which is why callers
// return instead of going on to the next level.
bool TNFeR::Grupo(int nivel, TNome nome, int ocorrencia)
{
    return Cortar(nivel, Procurar(nome, m_niveis[size_t(nivel - 1)], false, ocorrencia));
}

bool TNFeR::Cortar(int nivel, int indice)
{
    // The group the previous cut left stays out of reach when this one is not found: its fields read as absent.
    m_grupo = {};
    // Makes CampoNoGrupo start afresh; otherwise it would answer from the table of the previous
    // group.
    m_camposBuscados = 0;
    if (indice < 0)
        return false;
    m_grupo = {indice, m_doc->Elementos()[size_t(indice)].ultimoDescendente, m_nomesAbaixo[size_t(indice)]};
    m_niveis[size_t(nivel)] = m_grupo;
    return true;
}

// Packs a short text into one number, so that codes can be compared without building strings. 0
// means the text cannot be packed: it is over seven bytes or the element holds other elements.
quint64 TNFeR::TextoDoCodigo(int i) const
{
    const QByteArrayView t = m_doc->TextoDecodificado(i);
    if (t.size() > 7 || m_doc->Elementos()[size_t(i)].ultimoDescendente > i)
        return 0;
    // The top byte is the length plus 2, so an empty text differs from 0; seven bytes fill the 56
    // bits below it. "90" gives 4 in the top byte, 0x39 in the lowest and 0x30 in the next:
    // 0x0400000000003039.
    quint64 k = quint64(t.size() + 2) << 56;
    for (qsizetype j = 0; j < t.size(); ++j)
        k |= quint64(uchar(t[j])) << (8 * j);
    return k;
}

QVariant TNFeR::Converter(TdfeFormatoCampo tipo, TNome tag) const
{
    // An absent field reads as nothing: '', 0 or no date.
    const int i = Campo(tag);
    return i < 0 ? QVariant()
                 : ConverterCampo(tipo, QString::fromLatin1(tag.texto), TLeitor::ConteudoDe(*m_doc, i),
                                  Leitor.FloatIsIntString);
}

QString TNFeR::TextoElemento(int i) const
{
    return TLeitor::ConteudoDe(*m_doc, i);
}

int TNFeR::Inteiro(TNome tag) const
{
    return Converter(fcInteiro, tag).toInt();
}

// `i` must be the index of the element of `tag`: the digit-string path looks the tag up again, the
// other one reads element i directly. A text that is no decimal number reads as 0.
double TNFeR::RealElemento(int i, TNome tag) const
{
    // Most fields are decimals: read without going through a variant unless digit strings are asked for.
    if (Leitor.FloatIsIntString)
        return Converter(fcDec10, tag).toDouble();
    // An element holding elements reads as its inner XML, which is no number.
    if (m_doc->Elementos()[size_t(i)].ultimoDescendente > i)
        return 0.0;
    return NumeroDecimalUtf8(m_doc->TextoDecodificado(i)).value_or(0.0);
}

QDateTime TNFeR::Data(TNome tag) const
{
    return Converter(fcData, tag).toDateTime();
}

QDateTime TNFeR::Hora(TNome tag) const
{
    return Converter(fcHora, tag).toDateTime();
}

QDateTime TNFeR::DataHora(TNome tag) const
{
    const QString texto = Texto(tag);
    if (texto.isEmpty())
        return {};
    // A text that does not convert to a date comes back as an invalid value, before its offset is
    // looked at.
    const QDateTime relogio = ConverterCampo(fcDataHora, QString::fromLatin1(tag.texto), texto, false).toDateTime();
    if (!relogio.isValid())
        return relogio;
    // The clock time as written, and the instant when the offset ("Z" or "-03:00", after the seconds) was written
    // with it: read on its characters, as every date of a document has one.
    const qsizetype n = texto.size();
    // Gives the two digits at i as a number, or -1 if either is not a digit.
    const auto digitos = [&texto](qsizetype i) {
        const char16_t a = texto[i].unicode(), b = texto[i + 1].unicode();
        return a >= u'0' && a <= u'9' && b >= u'0' && b <= u'9' ? (a - u'0') * 10 + (b - u'0') : -1;
    };
    int segundos = 0; // "Z": UTC
    // "2024-01-15T10:30:00-03:00" has 25 characters: the sign is at 19, the colon at 22, the digit
    // pairs at 20 and 23, which gives -(3 * 3600 + 0) = -10800 seconds. The length test comes
    // first, as it keeps the indices in range. With "Z" the shortest text has 20 characters.
    if (n >= 25 && (texto[n - 6] == u'+' || texto[n - 6] == u'-') && texto[n - 3] == u':' && digitos(n - 5) >= 0 &&
        digitos(n - 2) >= 0)
        segundos = (texto[n - 6] == u'-' ? -1 : 1) * (digitos(n - 5) * 3600 + digitos(n - 2) * 60);
    else if (n < 20 || texto[n - 1] != u'Z')
        return relogio;
    // The date and time are taken over unshifted, so the example stays 10:30 on the clock, at
    // offset -03:00.
    return QDateTime(relogio.date(), relogio.time(), QTimeZone(segundos));
}

QString TNFeR::CNPJCPF() const
{
    const QString cnpj = Texto("CNPJ");
    // A CNPJ element that is present but blank also gives way to the CPF.
    return cnpj.trimmed().isEmpty() ? Texto("CPF") : cnpj;
}

QString TNFeR::Atributo(QByteArrayView atributo, TNome tag) const
{
    // From the first element named `tag` (the group itself when none), the first element that carries it.
    int de = m_grupo.primeiro;
    if (!tag.texto.isEmpty()) {
        const int e = Procurar(tag, m_grupo, false);
        if (e >= 0)
            de = e;
    }
    // The search runs to the end of the group, past the end of the `tag` element, so an attribute
    // missing there may be taken from an element further on.
    for (int i = de; i <= m_grupo.ultimo; ++i) {
        if (const auto valor = TDocumentoXML::AtributoSe(m_doc->No(i), atributo))
            return valor->trimmed();
    }
    return {};
}

// For numbers that may not default: where Inteiro reads an absent field as 0, an empty or
// non-numeric text here throws and ends the load, naming `campo` in the message.
int TNFeR::InteiroExigido(const QString& texto, const QString& campo)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    if (!ok)
        throw EVUVuDFeException(u"Valor inteiro inválido em "_s + campo + u": \""_s + texto + u"\""_s);
    return n;
}

// ---- loading --------------------------------------------------------------------------------------------------

bool TNFeR::CarregarArquivo(const QString& nomeArquivo)
{
    return CarregarXml(LerArquivoXML(nomeArquivo, dfe::TTipoXML::NFe));
}

bool TNFeR::CarregarXml(const QByteArray& bytes)
{
    // Comes before the reader's own state changes, so if it throws, the bytes and the signature
    // verdict of the previous load still stand.
    dfe::VerificarXMLRecebido(bytes, dfe::TTipoXML::NFe);
    XMLOriginal = bytes;
    // Reset before the reading, so that a document that fails in LerXml does not keep the verdict
    // of the one before.
    Assinatura = saNaoVerificada;
    MotivoAssinatura.clear();
    QByteArray utf8;
    const QString texto = TextoXML(bytes, &utf8);
    // One reading of the text serves the model and the signature check.
    const auto documento = std::make_shared<const TDocumentoXML>(utf8.isEmpty() ? texto.toUtf8() : utf8, "Id");
    Leitor.DefinirArquivo(texto, documento);
    LerXml();

    // Either value alone is enough to have the signature checked; it counts as absent when both
    // are empty.
    if (NFe.signature.SignatureValue.isEmpty() && NFe.signature.DigestValue.isEmpty()) {
        Assinatura = saAusente;
    } else {
        // An invalid signature does not fail the load: the method returns true all the same, and
        // the verdict is in Assinatura with its reason in MotivoAssinatura.
        dfe::TDFeSSL verificador;
        Assinatura = verificador.VerificarAssinatura(*documento, MotivoAssinatura, u"infNFe"_s) ? saValida
                                                                                                 : saInvalida;
    }
    return true;
}

// ---- the document -----------------------------------------------------------------------------------------------

bool TNFeR::LerXml()
{
    m_doc = Leitor.DocumentoDoArquivo();
    // Must come before MarcarNomes, which fills level 0 with the range of the new document.
    m_niveis = {};
    m_codigos.clear();
    MarcarNomes();
    m_grupo = {};
    // Id and version belong to infNFe: an enclosing nfeProc or NFe with a version of its own does not count.
    Grupo(1, "infNFe");
    const QString id = Atributo("Id", "infNFe");
    // An Id without a digit is refused, and so is an empty one, because none_of over no characters
    // is true.
    if (std::none_of(id.begin(), id.end(), [](QChar c) { return c.isDigit(); }))
        throw EVUVuDFeExceptionSemId(u"Não encontrei o atributo: Id"_s);
    NFe.infNFe.Id = id;
    const std::optional<double> versao = NumeroDecimal(Atributo("versao", "infNFe"));
    if (!versao)
        throw EVUVuDFeException(u"Não encontrei o atributo: versao"_s);
    NFe.infNFe.versao = *versao;
    // Set before the group readers run, as they choose fields by the layout version.
    m_versao = *versao;

    LerIde();
    LerEmit();
    LerAvulsa();
    LerDest();
    LerLocal("retirada", NFe.Retirada);
    LerLocal("entrega", NFe.Entrega);
    LerAutXML();
    LerDet();
    LerTotal();
    LerTransp();
    LerCobr();
    LerPag();

    if (Grupo(1, "infIntermed")) {
        NFe.infIntermed.CNPJ = Texto("CNPJ");
        NFe.infIntermed.idCadIntTran = Texto("idCadIntTran");
    }
    LerInfAdic();
    if (Grupo(1, "exporta")) {
        TExporta& e = NFe.exporta;
        e.UFEmbarq = Texto("UFEmbarq");
        e.xLocEmbarq = Texto("xLocEmbarq");
        e.UFSaidaPais = Texto("UFSaidaPais");
        e.xLocExporta = Texto("xLocExporta");
        e.xLocDespacho = Texto("xLocDespacho");
    }
    if (Grupo(1, "compra")) {
        NFe.compra.xNEmp = Texto("xNEmp");
        NFe.compra.xPed = Texto("xPed");
        NFe.compra.xCont = Texto("xCont");
    }
    LerCana();
    if (Grupo(1, "infRespTec"))
        dfe::TGruposLeitor<TNFeR>::InfRespTec(*this, NFe.infRespTec);
    LerAssinatura();
    if (Grupo(1, "infNFeSupl")) {
        // A CDATA section is read as its text: its markers are gone already.
        NFe.infNFeSupl.qrCode = Texto("qrCode");
        NFe.infNFeSupl.urlChave = Texto("urlChave");
    }
    LerAgropecuario();
    LerProtNFe();
    return true;
}

// ---- ide ----------------------------------------------------------------------------------------------------

void TNFeR::LerIde()
{
    if (!Grupo(1, "ide"))
        return;
    TIde& ide = NFe.Ide;
    ide.cUF = Inteiro("cUF");
    const int cNF = Inteiro("cNF");
    // -2 marks the missing code, since 0 is also what an absent field reads as.
    ide.cNF = cNF == 0 ? -2 : cNF; // the writer draws a code for a document without one
    ide.natOp = Texto("natOp");
    ide.indPag = Codigo(StrToIndPag, "indPag");
    ide.modelo = Inteiro("mod");
    ide.serie = Inteiro("serie");
    ide.nNF = Inteiro("nNF");
    // From 3.00 on, date and time come in one field with its offset; before that the exit time is
    // a field of its own, hSaiEnt.
    if (Desde(3.00)) {
        ide.dEmi = DataHora("dhEmi");
        ide.dSaiEnt = DataHora("dhSaiEnt");
    } else {
        ide.dEmi = Data("dEmi");
        ide.dSaiEnt = Data("dSaiEnt");
        ide.hSaiEnt = Hora("hSaiEnt");
    }
    ide.tpNF = Codigo(StrToTpNF, "tpNF");
    if (Desde(3.00))
        ide.idDest = Codigo(StrToDestinoOperacao, "idDest");
    ide.cMunFG = Inteiro("cMunFG");
    ide.tpImp = Codigo(StrToTpImp, "tpImp");
    ide.tpEmis = Codigo(StrToTpEmis, "tpEmis");
    ide.cDV = Inteiro("cDV");
    ide.tpAmb = Codigo(StrToTpAmb, "tpAmb");
    ide.finNFe = Codigo(StrToFinNFe, "finNFe");
    if (Desde(3.00)) {
        ide.indFinal = Codigo(StrToConsumidorFinal, "indFinal");
        ide.indPres = Codigo(StrToPresencaComprador, "indPres");
    }
    if (Desde(4.00))
        ide.indIntermed = Codigo(StrToIndIntermed, "indIntermed");
    ide.procEmi = Codigo(StrToProcEmi, "procEmi");
    ide.verProc = Texto("verProc");
    ide.dhCont = DataHora("dhCont");
    ide.xJust = Texto("xJust");

    ide.NFref.Clear();
    // The occurrence is counted within ide from 1, and the first number not found ends the loop.
    for (int n = 1; Grupo(2, "NFref", n); ++n) {
        TNFrefCollectionItem& r = *ide.NFref.New();
        r.refNFe = Texto("refNFe");
        r.refNFeSig = Texto("refNFeSig");
        r.refCTe = Texto("refCTe");
        // An element holding others reads as its inner XML, so a non-blank text shows that the
        // group is there and filled. The group is not cut: its fields are found from NFref, at any
        // depth. refNFe is not mistaken for refNF, as the whole name is compared.
        if (!Texto("refNF").trimmed().isEmpty()) {
            TRefNF& nf = r.RefNF;
            nf.cUF = Inteiro("cUF");
            nf.AAMM = Texto("AAMM");
            nf.CNPJ = Texto("CNPJ");
            nf.modelo = Inteiro("mod");
            nf.serie = Inteiro("serie");
            nf.nNF = Inteiro("nNF");
        }
        if (!Texto("refNFP").trimmed().isEmpty()) {
            TRefNFP& nfp = r.RefNFP;
            nfp.cUF = Inteiro("cUF");
            nfp.AAMM = Texto("AAMM");
            nfp.CNPJCPF = CNPJCPF();
            nfp.IE = Texto("IE");
            // The model goes through a number, so 4 is kept as "4" without leading zeros, and an
            // absent one as "0".
            nfp.modelo = QString::number(Inteiro("mod"));
            nfp.serie = Inteiro("serie");
            nfp.nNF = Inteiro("nNF");
        }
        // A reference to another kind of document leaves the coupon's texts empty and its model at the default.
        r.RefECF.modelo = Codigo(StrToModECF, "mod");
        r.RefECF.nECF = Texto("nECF");
        r.RefECF.nCOO = Texto("nCOO");
    }
}

// ---- parties --------------------------------------------------------------------------------------------------

void TNFeR::LerEndereco(TEndereco& e)
{
    dfe::TGruposLeitor<TNFeR>::Endereco(*this, e);
    e.UF = Texto("UF");
    e.CEP = Inteiro("CEP");
    e.cPais = Inteiro("cPais");
    // The country defaults serve the addresses of emit and dest. LerLocal does not apply them, so
    // a place without cPais keeps 0 there.
    if (e.cPais == 0)
        e.cPais = 1058;
    e.xPais = Texto("xPais");
    if (e.xPais.isEmpty())
        e.xPais = u"BRASIL"_s;
    e.fone = Texto("fone");
}

void TNFeR::LerEmit()
{
    if (!Grupo(1, "emit"))
        return;
    TEmit& e = NFe.Emit;
    e.CNPJCPF = CNPJCPF();
    e.xNome = Texto("xNome");
    e.xFant = Texto("xFant");
    e.IE = Texto("IE");
    e.IEST = Texto("IEST");
    e.IM = Texto("IM");
    e.CNAE = Texto("CNAE");
    e.CRT = Codigo(StrToCRT, "CRT");
    // Cut after the fields above are read, because from here on Texto looks inside the address.
    if (Grupo(2, "enderEmit"))
        LerEndereco(e.EnderEmit);
}

void TNFeR::LerAvulsa()
{
    if (!Grupo(1, "avulsa"))
        return;
    TAvulsa& a = NFe.Avulsa;
    a.CNPJ = Texto("CNPJ");
    a.xOrgao = Texto("xOrgao");
    a.matr = Texto("matr");
    a.xAgente = Texto("xAgente");
    a.fone = Texto("fone");
    a.UF = Texto("UF");
    a.nDAR = Texto("nDAR");
    a.dEmi = Data("dEmi");
    a.vDAR = Real("vDAR");
    a.repEmi = Texto("repEmi");
    a.dPag = Data("dPag");
}

void TNFeR::LerDest()
{
    TDest& d = NFe.Dest;
    if (!Grupo(1, "dest")) {
        // An NFC-e to a consumer not identified.
        bool ok = false;
        d.indIEDest = StrToIndIEDest(ok, u"9"_s);
        return;
    }
    d.CNPJCPF = CNPJCPF();
    // Below 3.00 the fields under this test are not read, even if the document has them.
    if (Desde(3.00))
        d.idEstrangeiro = Texto("idEstrangeiro");
    d.xNome = Texto("xNome");
    if (Desde(3.00))
        d.indIEDest = Codigo(StrToIndIEDest, "indIEDest");
    d.IE = Texto("IE");
    d.ISUF = Texto("ISUF");
    if (Desde(3.00))
        d.IM = Texto("IM");
    d.email = Texto("email");
    if (Grupo(2, "enderDest"))
        LerEndereco(d.EnderDest);
}

void TNFeR::LerLocal(TNome grupo, TLocal& l)
{
    if (!Grupo(1, grupo))
        return;
    dfe::TGruposLeitor<TNFeR>::Local(*this, l);
    l.CEP = Inteiro("CEP");
    l.cPais = Inteiro("cPais");
    l.xPais = Texto("xPais");
    l.fone = Texto("fone");
    l.email = Texto("email");
    l.IE = Texto("IE");
}

void TNFeR::LerAutXML()
{
    dfe::TGruposLeitor<TNFeR>::AutXML(*this, NFe.autXML);
}

// ---- total, transp, cobr, pag -----------------------------------------------------------------------------------

void TNFeR::LerTotal()
{
    if (!Grupo(1, "total"))
        return;
    if (Grupo(2, "ICMSTot")) {
        TICMSTot& t = NFe.Total.ICMSTot;
        t.vBC = Real("vBC");
        t.vICMS = Real("vICMS");
        t.vICMSDeson = Real("vICMSDeson");
        t.vFCPUFDest = Real("vFCPUFDest");
        t.vICMSUFDest = Real("vICMSUFDest");
        t.vICMSUFRemet = Real("vICMSUFRemet");
        t.vFCP = Real("vFCP");
        t.vBCST = Real("vBCST");
        t.vST = Real("vST");
        t.vFCPST = Real("vFCPST");
        t.vFCPSTRet = Real("vFCPSTRet");
        t.qBCMono = Real("qBCMono");
        t.vICMSMono = Real("vICMSMono");
        t.qBCMonoReten = Real("qBCMonoReten");
        t.vICMSMonoReten = Real("vICMSMonoReten");
        t.qBCMonoRet = Real("qBCMonoRet");
        t.vICMSMonoRet = Real("vICMSMonoRet");
        t.vProd = Real("vProd");
        t.vFrete = Real("vFrete");
        t.vSeg = Real("vSeg");
        t.vDesc = Real("vDesc");
        t.vII = Real("vII");
        t.vIPI = Real("vIPI");
        t.vIPIDevol = Real("vIPIDevol");
        t.vPIS = Real("vPIS");
        t.vCOFINS = Real("vCOFINS");
        t.vOutro = Real("vOutro");
        t.vNF = Real("vNF");
        t.vTotTrib = Real("vTotTrib");
    }
    // ICMSTot and ISSQNtot both have vBC, vPIS, vCOFINS and vOutro; cutting each group apart keeps
    // a field from being read from the other. The cut starts again from total, so the order of the
    // groups does not matter.
    if (Grupo(2, "ISSQNtot")) {
        TISSQNtot& t = NFe.Total.ISSQNtot;
        t.vServ = Real("vServ");
        t.vBC = Real("vBC");
        t.vISS = Real("vISS");
        t.vPIS = Real("vPIS");
        t.vCOFINS = Real("vCOFINS");
        if (Desde(3.00)) {
            t.dCompet = Data("dCompet");
            t.vDeducao = Real("vDeducao");
            t.vOutro = Real("vOutro");
            t.vDescIncond = Real("vDescIncond");
            t.vDescCond = Real("vDescCond");
            t.vISSRet = Real("vISSRet");
            const QString regime = Texto("cRegTrib");
            bool ok = false;
            // An empty regime is converted as "0", and `ok` is not looked at.
            t.cRegTrib = StrToRegTribISSQN(ok, regime.isEmpty() ? u"0"_s : regime);
        }
    }
    if (Grupo(2, "retTrib")) {
        TretTrib& t = NFe.Total.retTrib;
        t.vRetPIS = Real("vRetPIS");
        t.vRetCOFINS = Real("vRetCOFINS");
        t.vRetCSLL = Real("vRetCSLL");
        t.vBCIRRF = Real("vBCIRRF");
        t.vIRRF = Real("vIRRF");
        t.vBCRetPrev = Real("vBCRetPrev");
        t.vRetPrev = Real("vRetPrev");
    }
}

void TNFeR::LerTransp()
{
    if (!Grupo(1, "transp"))
        return;
    TTransp& t = NFe.Transp;
    t.modFrete = Codigo(StrToModFrete, "modFrete");
    t.vagao = Texto("vagao");
    t.balsa = Texto("balsa");
    if (Grupo(2, "transporta")) {
        TTransporta& p = t.Transporta;
        p.CNPJCPF = CNPJCPF();
        p.xNome = Texto("xNome");
        p.IE = Texto("IE");
        p.xEnder = Texto("xEnder");
        p.xMun = Texto("xMun");
        p.UF = Texto("UF");
    }
    if (Grupo(2, "retTransp")) {
        TretTransp& r = t.retTransp;
        r.vServ = Real("vServ");
        r.vBCRet = Real("vBCRet");
        r.pICMSRet = Real("pICMSRet");
        r.vICMSRet = Real("vICMSRet");
        r.CFOP = Texto("CFOP");
        // A retTransp without a numeric cMunFG stops the load, unlike the other fields of the
        // group, which default.
        r.cMunFG = InteiroExigido(Texto("cMunFG"), u"retTransp/cMunFG"_s);
    }
    if (Grupo(2, "veicTransp")) {
        t.veicTransp.placa = Texto("placa");
        t.veicTransp.UF = Texto("UF");
        t.veicTransp.RNTC = Texto("RNTC");
    }
    t.Reboque.Clear();
    for (int n = 1; Grupo(2, "reboque", n); ++n) {
        TreboqueCollectionItem& r = *t.Reboque.New();
        r.placa = Texto("placa");
        r.UF = Texto("UF");
        r.RNTC = Texto("RNTC");
    }
    t.Vol.Clear();
    for (int n = 1; Grupo(2, "vol", n); ++n) {
        TVolCollectionItem& v = *t.Vol.New();
        v.qVol = Inteiro("qVol");
        v.esp = Texto("esp");
        v.marca = Texto("marca");
        v.nVol = Texto("nVol");
        v.pesoL = Real("pesoL");
        v.pesoB = Real("pesoB");
        // The seals are cut one level below vol, after its own fields have been read. The next vol
        // is searched for in transp again, so this loop does not disturb the outer one.
        for (int k = 1; Grupo(3, "lacres", k); ++k)
            v.Lacres.New()->nLacre = Texto("nLacre");
    }
}

void TNFeR::LerCobr()
{
    if (!Grupo(1, "cobr"))
        return;
    if (Grupo(2, "fat")) {
        TFat& f = NFe.Cobr.Fat;
        f.nFat = Texto("nFat");
        f.vOrig = Real("vOrig");
        f.vDesc = Real("vDesc");
        f.vLiq = Real("vLiq");
    }
    NFe.Cobr.Dup.Clear();
    for (int n = 1; Grupo(2, "dup", n); ++n) {
        TDupCollectionItem& d = *NFe.Cobr.Dup.New();
        d.nDup = Texto("nDup");
        d.dVenc = Data("dVenc");
        d.vDup = Real("vDup");
    }
}

void TNFeR::LerPag()
{
    if (!Desde(3.00))
        return;
    NFe.pag.Clear();
    // Before 4.00 each pag is one payment. From 4.00 on, pag is a frame that holds vTroco and the
    // payments are its detPag elements; vTroco is read first because the loop cuts level 1 anew.
    TNome lista = "pag";
    if (Desde(4.00)) {
        if (Grupo(1, "pag"))
            NFe.pag.vTroco = Real("vTroco");
        lista = "detPag";
    }
    for (int n = 1; Grupo(1, lista, n); ++n) {
        TpagCollectionItem& p = *NFe.pag.New();
        p.indPag = Codigo(StrToIndPag, "indPag");
        p.tPag = Codigo(StrToTPag, "tPag");
        p.xPag = Texto("xPag");
        p.vPag = Real("vPag");
        p.dPag = Data("dPag");
        p.CNPJPag = Texto("CNPJPag");
        p.UFPag = Texto("UFPag");
        // card holds a CNPJ of its own, so it is cut apart after the payment's CNPJPag and UFPag
        // have been read.
        if (Grupo(2, "card")) {
            p.tpIntegra = Codigo(StrToTpIntegra, "tpIntegra");
            p.CNPJ = Texto("CNPJ");
            p.tBand = Codigo(StrToTBand, "tBand");
            p.cAut = Texto("cAut");
            p.CNPJReceb = Texto("CNPJReceb");
            p.idTermPag = Texto("idTermPag");
        }
    }
}

// ---- infAdic, cana, signature, agropecuario, protocol -------------------------------------------------------------

void TNFeR::LerInfAdic()
{
    if (!Grupo(1, "infAdic"))
        return;
    TInfAdic& a = NFe.InfAdic;
    a.infAdFisco = Texto("infAdFisco");
    a.infCpl = Texto("infCpl");
    a.obsCont.Clear();
    for (int n = 1; Grupo(2, "obsCont", n); ++n) {
        TobsContCollectionItem& o = *a.obsCont.New();
        // With no tag given, the search for the attribute starts at the obsCont element itself.
        o.xCampo = Atributo("xCampo");
        o.xTexto = Texto("xTexto");
    }
    a.obsFisco.Clear();
    for (int n = 1; Grupo(2, "obsFisco", n); ++n) {
        TobsFiscoCollectionItem& o = *a.obsFisco.New();
        o.xCampo = Atributo("xCampo");
        o.xTexto = Texto("xTexto");
    }
    a.procRef.Clear();
    for (int n = 1; Grupo(2, "procRef", n); ++n) {
        TprocRefCollectionItem& p = *a.procRef.New();
        p.nProc = Texto("nProc");
        p.indProc = Codigo(StrToIndProc, "indProc");
        p.tpAto = Codigo(StrToTipoAto, "tpAto");
    }
}

void TNFeR::LerCana()
{
    if (!Grupo(1, "cana"))
        return;
    TCana& c = NFe.cana;
    c.safra = Texto("safra");
    c.ref = Texto("ref");
    c.qTotMes = Real("qTotMes");
    c.qTotAnt = Real("qTotAnt");
    c.qTotGer = Real("qTotGer");
    c.vFor = Real("vFor");
    c.vTotDed = Real("vTotDed");
    c.vLiqFor = Real("vLiqFor");
    c.forDia.Clear();
    for (int n = 1; Grupo(2, "forDia", n); ++n) {
        TForDiaCollectionItem& f = *c.forDia.New();
        // The day is an attribute of forDia, and one without a number there stops the load.
        f.dia = InteiroExigido(Atributo("dia"), u"forDia/dia"_s);
        f.qtde = Real("qtde");
    }
    c.deduc.Clear();
    for (int n = 1; Grupo(2, "deduc", n); ++n) {
        TDeducCollectionItem& d = *c.deduc.New();
        d.xDed = Texto("xDed");
        d.vDed = Real("vDed");
    }
}

void TNFeR::LerAssinatura()
{
    // An unsigned document leaves the four values empty.
    Grupo(1, "Signature");
    TSignature& s = NFe.signature;
    // The result of the cut above is not tested: without a signature the group is empty, and the
    // lookups in it give empty texts that replace earlier values.
    s.URI = Atributo("URI", "Reference");
    dfe::TGruposLeitor<TNFeR>::Assinatura(*this, s);
}

void TNFeR::LerAgropecuario()
{
    if (!Grupo(1, "agropecuario"))
        return;
    Tagropecuario& a = NFe.agropecuario;
    // One of the two is read, and defensivo wins when both are there. A failed cut leaves level 1
    // at agropecuario, so the second search still has its range.
    if (Grupo(2, "defensivo")) {
        a.defensivo.nReceituario = Texto("nReceituario");
        a.defensivo.CPFRespTec = Texto("CPFRespTec");
    } else if (Grupo(2, "guiaTransito")) {
        TguiaTransito& g = a.guiaTransito;
        g.UFGuia = Texto("UFGuia");
        try {
            g.tpGuia = StrToTtpGuia(Texto("tpGuia"));
        } catch (const EVUVuException& e) {
            throw EVUVuDFeException(e.message()); // the reader's failures are all of one kind
        }
        g.serieGuia = Texto("serieGuia");
        g.nGuia = QString::number(Inteiro("nGuia"));
    }
}

void TNFeR::LerProtNFe()
{
    // protNFe stands outside infNFe and is found because level 1 searches the whole document. Once
    // it is cut, tpAmb is the protocol's and not the one of ide.
    if (!Grupo(1, "protNFe"))
        return;
    TProcNFe& p = NFe.procNFe;
    p.Versao = Atributo("versao", "protNFe");
    p.tpAmb = Codigo(StrToTpAmb, "tpAmb");
    p.verAplic = Texto("verAplic");
    p.chNFe = Texto("chNFe");
    dfe::TGruposLeitor<TNFeR>::Protocolo(*this, p);
}

} // namespace tavoren::nfe
