/*
 * Builds the request texts for service status, batch receipt and taxpayer registry, and reads
 * their answers into fields. Status and registry requests are joined as strings and their answers
 * read from a parsed tree through LerRaiz; the receipt pair goes through TGerador and TLeitor
 * instead. A caller sets the fields before GerarXML, or the answer's text before LerXml. A true
 * result from LerXml means that the text could be read, not that the authority accepted the
 * request: that is for cStat to say.
 */
#include "DFeMensagens.h"

#include "DFeAuxiliar.h"
#include "DFeException.h"
#include "DFeXml.h"

namespace tavoren::dfe {

// The value is escaped but the name is written as given, so it must already be a valid tag name.
// An empty value still yields an opening and a closing tag.
QString ElementoXML(const QString& nome, const QString& valor)
{
    return QLatin1Char('<') + nome + QLatin1Char('>') + EscaparTextoXML(valor) + QStringLiteral("</") + nome +
           QLatin1Char('>');
}

namespace {

// The text of a child element, '' when absent.
QString Campo(TNoXML pai, const char* nome)
{
    return TDocumentoXML::Conteudo(TDocumentoXML::Filho(pai, nome));
}

int Inteiro(TNoXML pai, const char* nome)
{
    return ConverterCampo(fcInteiro, QLatin1String(nome), Campo(pai, nome), false).toInt();
}

QDateTime DataHora(TNoXML pai, const char* nome)
{
    return ConverterCampo(fcDataHora, QLatin1String(nome), Campo(pai, nome), false).toDateTime();
}

QDate Data(TNoXML pai, const char* nome)
{
    // The field is converted as a date-time and its time part dropped.
    return ConverterCampo(fcData, QLatin1String(nome), Campo(pai, nome), false).toDateTime().date();
}

TdfeTipoAmbiente Ambiente(const QString& codigo)
{
    bool ok = false;
    // The ok flag goes no further, so an unrecognised code does not make the reading fail.
    return StrToTpAmb(ok, codigo);
}

// Reads the root element of an answer; false for an empty answer, a text that is not XML or a failed reading.
template <typename Ler>
bool LerRaiz(const QString& xml, Ler&& ler)
{
    if (xml.trimmed().isEmpty())
        return false;
    // Whatever the parser or a field's conversion throws becomes false here. Fields assigned
    // before the exception keep their new values, so after a false the object may be partly
    // filled.
    try {
        const TDocumentoXML doc(xml);
        if (doc.Elementos().empty())
            return false;
        // The callback runs while doc is still in scope; callers copy values out of the nodes and
        // keep none of them.
        ler(doc.No(0));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Restores leading zeros lost from a number: with tamanho 14, "1234567000195" becomes
// "01234567000195". An empty value stays empty, so an absent CNPJ does not turn into fourteen
// zeros, and a longer one is not cut.
QString Preenchido(const QString& valor, int tamanho)
{
    return valor.isEmpty() || valor.size() >= tamanho ? valor : valor.rightJustified(tamanho, u'0');
}

} // namespace

// ---- status ---------------------------------------------------------------------------------------------------

TConsStatServ::TConsStatServ(const QString& versao, bool enviarCUF, const QString& sufixo,
                             const QString& atributoNameSpace)
    : Versao(versao)
    , m_enviarCUF(enviarCUF)
    , m_sufixo(sufixo)
    , m_namespace(atributoNameSpace)
{
}

QString TConsStatServ::GerarXML() const
{
    const QString tag = QStringLiteral("consStatServ") + m_sufixo;
    // Trimming the attribute's text leaves its separation from the namespace to the explicit space
    // before it.
    QString xml = QLatin1Char('<') + tag + QLatin1Char(' ') + m_namespace + QLatin1Char(' ') +
                  AtributoXML(QStringLiteral("versao"), Versao).trimmed() + QLatin1Char('>');
    xml += ElementoXML(QStringLiteral("tpAmb"), TpAmbToStr(tpAmb));
    // The state's code is sent only when the constructor was told so.
    if (m_enviarCUF)
        xml += ElementoXML(QStringLiteral("cUF"), QString::number(cUF));
    xml += ElementoXML(QStringLiteral("xServ"), QStringLiteral("STATUS"));
    return xml + QStringLiteral("</") + tag + QLatin1Char('>');
}

bool TRetConsStatServ::LerXml()
{
    return LerRaiz(XmlRetorno, [this](TNoXML raiz) {
        versao = TDocumentoXML::Atributo(raiz, "versao");
        tpAmb = Ambiente(Campo(raiz, "tpAmb"));
        verAplic = Campo(raiz, "verAplic");
        cStat = Inteiro(raiz, "cStat");
        xMotivo = Campo(raiz, "xMotivo");
        cUF = Inteiro(raiz, "cUF");
        dhRecbto = DataHora(raiz, "dhRecbto");
        tMed = Inteiro(raiz, "tMed");
        dhRetorno = DataHora(raiz, "dhRetorno");
        xObs = Campo(raiz, "xObs");
    });
}

// ---- batch receipt --------------------------------------------------------------------------------------------

TConsReciDFe::TConsReciDFe(const QString& versao, const QString& sufixo, const QString& atributoNameSpace)
    : Versao(versao)
    , m_sufixo(sufixo)
    , m_namespace(atributoNameSpace)
{
}

// Returns whether the request was built without alerts; the text itself stays in Gerador, to be
// taken from there.
bool TConsReciDFe::GerarXML()
{
    TGerador& g = Gerador;
    // Both are emptied first, because the same generator serves repeated calls: an alert left from
    // an earlier one would make a good request return false.
    g.ArquivoFormatoXML.clear();
    g.ListaDeAlertas.clear();
    const QString tag = QStringLiteral("consReci") + m_sufixo;
    g.GerarGrupo(tag + QLatin1Char(' ') + m_namespace + AtributoXML(QStringLiteral("versao"), Versao));
    g.GerarCampo(fcTexto, u"BP03", u"tpAmb", 1, 1, 1, TpAmbToStr(tpAmb), u"Identificação do Ambiente");
    // The receipt number is held to 15 digits, minimum and maximum alike.
    g.GerarCampo(fcDigitos, u"BP04", u"nRec", 15, 15, 1, nRec, u"Numero do recibo");
    g.FecharGrupo(tag);
    return g.ListaDeAlertas.isEmpty();
}

// Cuts the answer group by group: the outer group at level 1, then each protocol at level 1 by its
// ordinal, with infProt at level 2 inside it. The header's fields must be read before the
// protocols are cut, since each cut changes the group that the following reads use.
bool TRetConsReciDFe::LerXml()
{
    try {
        TLeitor& l = Leitor;
        if (l.ExtrairGrupo(1, QStringLiteral("retConsReci") + m_sufixo).isEmpty())
            return false;
        versao = l.LerAtributo(QStringLiteral("versao"));
        tpAmb = Ambiente(l.LerCampo(fcTexto, QStringLiteral("tpAmb")).toString());
        verAplic = l.LerCampo(fcTexto, QStringLiteral("verAplic")).toString();
        nRec = l.LerCampo(fcTexto, QStringLiteral("nRec")).toString();
        cStat = l.LerCampo(fcInteiro, QStringLiteral("cStat")).toInt();
        xMotivo = l.LerCampo(fcTexto, QStringLiteral("xMotivo")).toString();
        cUF = l.LerCampo(fcInteiro, QStringLiteral("cUF")).toInt();
        cMsg = l.LerCampo(fcInteiro, QStringLiteral("cMsg")).toInt();
        xMsg = l.LerCampo(fcTexto, QStringLiteral("xMsg")).toString();
        // Emptied before the status is tested, so protocols of an earlier answer do not outlive
        // one that brings none.
        ProtDFe.Clear();
        // Any other status is still a successful reading, with an empty protocol list.
        if (cStat != 104)
            return true;
        // n counts from 1 and the first missing occurrence ends the loop: with two protocols, n =
        // 3 finds nothing.
        for (int n = 1; !l.ExtrairGrupo(1, QStringLiteral("prot") + m_sufixo, {}, n).isEmpty(); ++n) {
            TProtDFeCollectionItem& p = *ProtDFe.New();
            // Kept before the level 2 cut, while Grupo still holds the whole protocol.
            p.XMLprotDFe = l.Grupo;
            // A protocol without infProt stays in the list with just its XML, so its other fields
            // hold their defaults.
            if (l.ExtrairGrupo(2, QStringLiteral("infProt")).isEmpty())
                continue;
            p.Id = l.LerAtributo(QStringLiteral("Id="), QStringLiteral("infProt"));
            p.tpAmb = Ambiente(l.LerCampo(fcTexto, QStringLiteral("tpAmb")).toString());
            p.verAplic = l.LerCampo(fcTexto, QStringLiteral("verAplic")).toString();
            p.chDFe = l.LerCampo(fcTexto, QStringLiteral("ch") + m_sufixo).toString();
            p.dhRecbto = l.LerCampo(fcDataHora, QStringLiteral("dhRecbto")).toDateTime();
            p.nProt = l.LerCampo(fcTexto, QStringLiteral("nProt")).toString();
            p.digVal = l.LerCampo(fcTexto, QStringLiteral("digVal")).toString();
            p.cStat = l.LerCampo(fcInteiro, QStringLiteral("cStat")).toInt();
            p.xMotivo = l.LerCampo(fcTexto, QStringLiteral("xMotivo")).toString();
            p.cMsg = l.LerCampo(fcInteiro, QStringLiteral("cMsg")).toInt();
            p.xMsg = l.LerCampo(fcTexto, QStringLiteral("xMsg")).toString();
        }
        return true;
    } catch (const std::exception&) {
        // Protocols added before the exception remain in ProtDFe.
        return false;
    }
}

// ---- registry -------------------------------------------------------------------------------------------------

QString TConsCad::GerarXML() const
{
    QString xml = QStringLiteral("<ConsCad ") + kAtributoNameSpaceNFe + AtributoXML(QStringLiteral("versao"), Versao) +
                  QStringLiteral("><infCons>");
    xml += ElementoXML(QStringLiteral("xServ"), QStringLiteral("CONS-CAD"));
    xml += ElementoXML(QStringLiteral("UF"), UF);
    // Exactly one identifier is sent: IE wins over CNPJ, and CPF is used when both are empty.
    if (!IE.isEmpty())
        xml += ElementoXML(QStringLiteral("IE"), IE);
    else if (!CNPJ.isEmpty())
        xml += ElementoXML(QStringLiteral("CNPJ"), CNPJ);
    else
        xml += ElementoXML(QStringLiteral("CPF"), CPF);
    return xml + QStringLiteral("</infCons></ConsCad>");
}

bool TRetConsCad::LerXml()
{
    return LerRaiz(XmlRetorno, [this](TNoXML raiz) {
        versao = TDocumentoXML::Atributo(raiz, "versao");
        const TNoXML inf = TDocumentoXML::Filho(raiz, "infCons");
        // Cleared before the early return, so an answer without infCons leaves no taxpayers from
        // an earlier one.
        InfCad.Clear();
        if (!inf)
            return;
        CNPJ = Preenchido(Campo(inf, "CNPJ"), 14);
        CPF = Preenchido(Campo(inf, "CPF"), 11);
        verAplic = Campo(inf, "verAplic");
        cStat = Inteiro(inf, "cStat");
        xMotivo = Campo(inf, "xMotivo");
        UF = Campo(inf, "UF");
        IE = Campo(inf, "IE");
        dhCons = DataHora(inf, "dhCons");
        cUF = Inteiro(inf, "cUF");
        // infCad may repeat among the other children of infCons, so the siblings are walked in
        // order and each match adds one item.
        for (TNoXML c = inf.PrimeiroFilho(); c; c = c.Proximo()) {
            if (!TDocumentoXML::NomeIgual(c, "infCad"))
                continue;
            TInfCadCollectionItem& i = *InfCad.New();
            i.CNPJ = Preenchido(Campo(c, "CNPJ"), 14);
            i.CPF = Preenchido(Campo(c, "CPF"), 11);
            i.IE = Campo(c, "IE");
            i.UF = Campo(c, "UF");
            i.cSit = Inteiro(c, "cSit");
            i.indCredNFe = Inteiro(c, "indCredNFe");
            i.indCredCTe = Inteiro(c, "indCredCTe");
            i.xNome = Campo(c, "xNome");
            i.xFant = Campo(c, "xFant");
            i.xRegApur = Campo(c, "xRegApur");
            i.CNAE = Inteiro(c, "CNAE");
            i.dIniAtiv = Data(c, "dIniAtiv");
            i.dUltSit = Data(c, "dUltSit");
            i.dBaixa = Data(c, "dBaixa");
            i.IEUnica = Campo(c, "IEUnica");
            i.IEAtual = Campo(c, "IEAtual");
            // The address is optional; without it the new item's address fields keep their
            // defaults.
            if (const TNoXML ender = TDocumentoXML::Filho(c, "ender")) {
                i.xLgr = Campo(ender, "xLgr");
                i.nro = Campo(ender, "nro");
                i.xCpl = Campo(ender, "xCpl");
                i.xBairro = Campo(ender, "xBairro");
                i.cMun = Inteiro(ender, "cMun");
                i.xMun = Campo(ender, "xMun");
                i.CEP = Inteiro(ender, "CEP");
            }
        }
    });
}

} // namespace tavoren::dfe
