/*
 * Reads the stored forms of a CT-e event from one parsed tree. LerXml chooses the path by the
 * root's name: the request goes to LerInfEvento and LerAssinatura, the answers go to LerRespostas.
 * LerInfEvento turns the event type into the name of a detail group, and LerDetalhe reads whatever
 * that group holds into one structure shared by the event types. All of them write into a copy
 * made by LerXml, which becomes the object once the whole text has been read.
 */
#include "RetEventoCTe.h"

#include "dfe/DFeXml.h"
#include "dfe/Leitor.h"

namespace tavoren::cte {

namespace {

using X = TDocumentoXML;

// The detail group of each event type.
QByteArrayView GrupoDoDetalhe(TdfeTipoEvento tipo)
{
    switch (tipo) {
    case teCCe: return "evCCeCTe";
    case teCancelamento: return "evCancCTe";
    case teEPEC: return "evEPECCTe";
    case teMultiModal: return "evRegMultimodal";
    case tePrestDesacordo: return "evPrestDesacordo";
    case teCancPrestDesacordo: return "evCancPrestDesacordo";
    case teGTV: return "evGTV";
    case teComprovanteEntregaCTe: return "evCECTe";
    case teCancComprovanteEntregaCTe: return "evCancCECTe";
    case teInsucessoEntregaCTe: return "evIECTe";
    case teCancInsucessoEntregaCTe: return "evCancIECTe";
    // An event type without a group here gives an empty name, on which LerInfEvento skips the
    // detail but keeps the rest of the request.
    default: return {};
    }
}

// An empty CNPJ element counts as an absent one, so the CPF is then used; when both are filled the
// CNPJ wins.
QString CNPJouCPF(TNoXML no)
{
    const QString cnpj = TextoFilho(no, "CNPJ");
    return cnpj.isEmpty() ? TextoFilho(no, "CPF") : cnpj;
}

// Takes the URI and digest from SignedInfo/Reference and the certificate from KeyInfo/X509Data.
// The values are copied as text; no digest or signature is computed here. Without a Signature
// element s keeps what it held.
void LerAssinatura(TNoXML evento, TSignature& s)
{
    const TNoXML assinatura = X::Filho(evento, "Signature");
    if (!assinatura)
        return;
    const TNoXML info = X::Filho(assinatura, "SignedInfo");
    const TNoXML referencia = X::Filho(info, "Reference");
    s.URI = X::Atributo(referencia, "URI");
    s.DigestValue = TextoFilho(referencia, "DigestValue");
    s.SignatureValue = TextoFilho(assinatura, "SignatureValue");
    s.X509Certificate = TextoFilho(X::Filho(X::Filho(assinatura, "KeyInfo"), "X509Data"), "X509Certificate");
}

// One routine serves every detail group: a single field is written only when its element is there,
// so fields belonging to other event types keep their values. The three lists work differently,
// being emptied and refilled on each call.
void LerDetalhe(TNoXML grupo, TDetEvento& d)
{
    bool ok = false;
    // The fields a detail may hold, each read when present; the EPEC's taker is a group of its own.
    const auto texto = [grupo](QByteArrayView nome, QString& destino) {
        // Presence decides, not content: an element that is there but empty still overwrites the
        // destination.
        if (const TNoXML n = X::Filho(grupo, nome))
            destino = X::Conteudo(n);
    };
    const auto data = [grupo](QByteArrayView nome, QDateTime& destino) {
        // Without this test an absent element would still assign to the destination and lose the
        // value it had.
        if (X::Filho(grupo, nome))
            destino = DataHoraFilho(grupo, nome);
    };
    const auto decimal = [grupo](QByteArrayView nome, Currency& destino) {
        if (X::Filho(grupo, nome))
            destino = DecimalFilho(grupo, nome);
    };
    // Same reading as decimal, but the value ends in a double, as the coordinates need.
    const auto real = [grupo](QByteArrayView nome, double& destino) {
        if (X::Filho(grupo, nome))
            destino = DecimalFilho(grupo, nome);
    };
    texto("descEvento", d.descEvento);
    texto("nProt", d.nProt);
    texto("xJust", d.xJust);
    decimal("vICMS", d.vICMS);
    decimal("vICMSST", d.vICMSST);
    decimal("vTPrest", d.vTPrest);
    decimal("vCarga", d.vCarga);
    // toma4 is tried first and toma04 only when it is missing. The taker's code is a child named
    // toma inside that group.
    TNoXML toma = X::Filho(grupo, "toma4");
    if (!toma)
        toma = X::Filho(grupo, "toma04");
    if (toma) {
        d.toma = StrToTpTomador(ok, TextoFilho(toma, "toma"));
        d.UF = TextoFilho(toma, "UF");
        d.CNPJCPF = CNPJouCPF(toma);
        d.IE = TextoFilho(toma, "IE");
    }
    if (X::Filho(grupo, "modal"))
        d.modal = StrToModal(ok, TextoFilho(grupo, "modal"));
    texto("UFIni", d.UFIni);
    texto("UFFim", d.UFFim);
    texto("xObs", d.xObs);
    data("dhEntrega", d.dhEntrega);
    texto("nDoc", d.nDoc);
    texto("xNome", d.xNome);
    real("latitude", d.latitude);
    real("longitude", d.longitude);
    texto("hashEntrega", d.hashEntrega);
    data("dhHashEntrega", d.dhHashEntrega);
    texto("nProtCE", d.nProtCE);
    data("dhTentativaEntrega", d.dhTentativaEntrega);
    if (X::Filho(grupo, "nTentativa"))
        d.nTentativa = InteiroFilho(grupo, "nTentativa");
    if (X::Filho(grupo, "tpMotivo"))
        d.tpMotivo = StrToTpMotivo(ok, TextoFilho(grupo, "tpMotivo"));
    texto("xJustMotivo", d.xJustMotivo);
    texto("hashTentativaEntrega", d.hashTentativaEntrega);
    data("dhHashTentativaEntrega", d.dhHashTentativaEntrega);
    texto("nProtIE", d.nProtIE);

    // The copy that LerXml works on carries the items of an earlier read, so the lists are emptied
    // before the loop appends to them; otherwise a second read would double them.
    d.infCorrecao.Clear();
    d.infGTV.Clear();
    d.infEntrega.Clear();
    // These elements may repeat, and a lookup by name yields a single node, so the children are
    // walked one by one. Items keep the order of the text.
    for (TNoXML n = grupo.PrimeiroFilho(); n; n = n.Proximo()) {
        if (X::NomeIgual(n, "infCorrecao")) {
            TInfCorrecaoCollectionItem* c = d.infCorrecao.New();
            c->grupoAlterado = TextoFilho(n, "grupoAlterado");
            c->campoAlterado = TextoFilho(n, "campoAlterado");
            c->valorAlterado = TextoFilho(n, "valorAlterado");
            c->nroItemAlterado = InteiroFilho(n, "nroItemAlterado");
        } else if (X::NomeIgual(n, "infEntrega")) {
            d.infEntrega.New()->chNFe = TextoFilho(n, "chNFe");
        } else if (X::NomeIgual(n, "infGTV")) {
            TInfGTVCollectionItem* g = d.infGTV.New();
            g->nDoc = TextoFilho(n, "nDoc");
            g->id = TextoFilho(n, "id");
            g->serie = TextoFilho(n, "serie");
            g->subserie = TextoFilho(n, "subserie");
            g->dEmi = DataFilho(n, "dEmi");
            g->nDV = InteiroFilho(n, "nDV");
            g->qCarga = DecimalFilho(n, "qCarga");
            // The species belong to the infGTV being read: two infEspecie inside it give two items
            // in this g and none in its neighbours.
            for (TNoXML e = n.PrimeiroFilho(); e; e = e.Proximo()) {
                if (!X::NomeIgual(e, "infEspecie"))
                    continue;
                TInfEspecieCollectionItem* es = g->infEspecie.New();
                es->tpEspecie = StrToTpEspecie(ok, TextoFilho(e, "tpEspecie"));
                es->vEspecie = DecimalFilho(e, "vEspecie");
            }
            // rem and dest hold the same fields, so each element name is paired with a pointer to
            // its part of g and one body fills both.
            for (auto [nome, parte] : {std::pair{"rem", &g->rem}, std::pair{"dest", &g->dest}}) {
                const TNoXML p = X::Filho(n, nome);
                parte->CNPJCPF = CNPJouCPF(p);
                parte->IE = TextoFilho(p, "IE");
                parte->UF = TextoFilho(p, "UF");
                parte->xNome = TextoFilho(p, "xNome");
            }
            g->placa = TextoFilho(n, "placa");
            g->UF = TextoFilho(n, "UF");
            g->RNTRC = TextoFilho(n, "RNTRC");
        }
    }
}

// A missing infEvento leaves e untouched. The event type has to be read before the detail, because
// the group's name comes from it: teCCe, for example, leads to evCCeCTe under detEvento. When that
// group is not there, the fields read before it still stand.
void LerInfEvento(TNoXML inf, TInfEvento& e)
{
    if (!inf)
        return;
    bool ok = false;
    e.Id = X::Atributo(inf, "Id");
    e.tpAmb = StrToTpAmb(ok, TextoFilho(inf, "tpAmb"));
    e.setcOrgao(InteiroFilho(inf, "cOrgao"));
    e.CNPJ = CNPJouCPF(inf);
    e.chCTe = TextoFilho(inf, "chCTe");
    e.dhEvento = DataHoraFilho(inf, "dhEvento");
    e.tpEvento = StrToTpEventoCTe(ok, TextoFilho(inf, "tpEvento"));
    e.nSeqEvento = InteiroFilho(inf, "nSeqEvento");
    const TNoXML det = X::Filho(inf, "detEvento");
    e.versaoEvento = X::Atributo(det, "versaoEvento");
    const QByteArrayView nome = GrupoDoDetalhe(e.tpEvento);
    if (!nome.isEmpty())
        if (const TNoXML grupo = X::Filho(det, nome))
            LerDetalhe(grupo, e.detEvento);
}

void LerResposta(const TDocumentoXML& doc, TNoXML inf, TRetEventoCTe& r)
{
    bool ok = false;
    TRetInfEvento& i = *r.retInfEvento.New();
    // Keeps the text of this infEvento alone, without the retEventoCTe around it.
    i.XML = doc.Texto(inf.Indice());
    i.Id = X::Atributo(inf, "Id");
    i.tpAmb = StrToTpAmb(ok, TextoFilho(inf, "tpAmb"));
    i.verAplic = TextoFilho(inf, "verAplic");
    i.cOrgao = InteiroFilho(inf, "cOrgao");
    i.cStat = InteiroFilho(inf, "cStat");
    i.xMotivo = TextoFilho(inf, "xMotivo");
    i.chCTe = TextoFilho(inf, "chCTe");
    i.tpEvento = StrToTpEventoCTe(ok, TextoFilho(inf, "tpEvento"));
    i.xEvento = TextoFilho(inf, "xEvento");
    i.nSeqEvento = InteiroFilho(inf, "nSeqEvento");
    i.CNPJDest = TextoFilho(inf, "CNPJDest");
    i.dhRegEvento = DataHoraFilho(inf, "dhRegEvento");
    i.nProt = TextoFilho(inf, "nProt");
    // Overwritten by each answer: with two infEvento of status 135 and then 136, r.cStat ends as
    // 136 while the list keeps both.
    r.tpAmb = i.tpAmb;
    r.cStat = i.cStat;
    r.xMotivo = i.xMotivo;
}

void LerRespostas(const TDocumentoXML& doc, TNoXML ret, TRetEventoCTe& r)
{
    // Only direct children are looked at; when none is an infEvento, r stays as it was.
    for (TNoXML n = ret.PrimeiroFilho(); n; n = n.Proximo())
        if (X::NomeIgual(n, "infEvento"))
            LerResposta(doc, n, r);
}

} // namespace

// XmlRetorno has to be filled first. As the copy starts from the object's present state, answer
// items of an earlier read stay in front of the new ones.
bool TRetEventoCTe::LerXml()
{
    if (XmlRetorno.trimmed().isEmpty())
        return false;
    // Read into a copy: a text that fails half-way leaves this object as it was.
    TRetEventoCTe lido = *this;
    try {
        const TDocumentoXML doc(XmlRetorno);
        if (doc.Elementos().empty())
            return false;
        TNoXML raiz = doc.No(0);
        // Taken before raiz may move to the inner element. Both carry the same name, so the test
        // below holds for the wrapped and the plain form.
        const QByteArrayView nome = doc.Local(0);
        // A situation answer wraps each processed event once more in procEventoCTe.
        if (nome == "procEventoCTe")
            if (const TNoXML interno = X::Filho(raiz, "procEventoCTe"))
                raiz = interno;
        if (nome == "procEventoCTe") {
            // After the step inward raiz is the inner element, so the version, the request and the
            // answer come from there and not from the wrapper.
            lido.versao = X::Atributo(raiz, "versao");
            TNoXML evento = X::Filho(raiz, "eventoCTe");
            if (!evento)
                evento = X::Filho(raiz, "evento");
            LerAssinatura(evento, lido.signature);
            LerInfEvento(X::Filho(evento, "infEvento"), lido.InfEvento);
            LerRespostas(doc, X::Filho(raiz, "retEventoCTe"), lido);
        } else if (nome == "retEventoCTe") {
            // An answer on its own holds no request, so InfEvento, signature and versao keep their
            // values.
            LerRespostas(doc, raiz, lido);
        } else if (nome == "eventoCTe" || nome == "evento") {
            LerInfEvento(X::Filho(raiz, "infEvento"), lido.InfEvento);
            LerAssinatura(raiz, lido.signature);
        }
    } catch (const std::exception&) {
        return false;
    }
    *this = lido;
    return true;
}

} // namespace tavoren::cte
