/*
 * Parses the text in XmlRetorno once and fills a copy of the object from the root, the protocol,
 * the cancellation group and the event children, in that order. The root's cStat steers the middle
 * part: it decides whether the protocol and the cancellation are looked at. Each event child is
 * handed over as text to its own TRetEventoCTe, which parses it again by itself. The copy replaces
 * the object only at the very end.
 */
#include "RetConsSitCTe.h"

#include "dfe/DFeXml.h"
#include "dfe/Leitor.h"

namespace tavoren::cte {

// The version goes to the protocol object, while this object's own versao stays empty until an
// answer is read.
TRetConsSitCTe::TRetConsSitCTe(const QString& versaoLayout)
{
    protCTe.versao = versaoLayout;
}

bool TRetConsSitCTe::LerXml()
{
    using X = TDocumentoXML;
    if (XmlRetorno.trimmed().isEmpty())
        return false;
    // Read into a copy: a text that fails half-way leaves this object as it was.
    TRetConsSitCTe lido = *this;
    try {
        const TDocumentoXML doc(XmlRetorno);
        if (doc.Elementos().empty())
            return false;
        bool ok = false;
        const TNoXML raiz = doc.No(0);
        lido.versao = X::Atributo(raiz, "versao");
        lido.verAplic = TextoFilho(raiz, "verAplic");
        lido.tpAmb = StrToTpAmb(ok, TextoFilho(raiz, "tpAmb"));
        lido.cUF = InteiroFilho(raiz, "cUF");
        lido.nRec = TextoFilho(raiz, "nRec");
        lido.cStat = InteiroFilho(raiz, "cStat");
        lido.xMotivo = TextoFilho(raiz, "xMotivo");
        lido.dhRecbto = DataHoraFilho(raiz, "dhRecbto");
        lido.chCTe = TextoFilho(raiz, "chCTe");

        const int s = lido.cStat;
        const TNoXML prot = X::Filho(raiz, "protCTe");
        // Status and element must both be there. A protCTe under some other status, say 217, is
        // left aside, and protCTe and XMLprotCTe then keep what they held.
        if ((s == 100 || s == 101 || s == 104 || s == 150 || s == 151 || s == 155) && prot) {
            lido.XMLprotCTe = doc.Texto(prot.Indice());
            const TNoXML inf = X::Filho(prot, "infProt");
            TProcCTe& p = lido.protCTe;
            p.tpAmb = StrToTpAmb(ok, TextoFilho(inf, "tpAmb"));
            p.verAplic = TextoFilho(inf, "verAplic");
            p.chCTe = TextoFilho(inf, "chCTe");
            p.dhRecbto = DataHoraFilho(inf, "dhRecbto");
            p.nProt = TextoFilho(inf, "nProt");
            p.digVal = TextoFilho(inf, "digVal");
            p.cStat = InteiroFilho(inf, "cStat");
            p.xMotivo = TextoFilho(inf, "xMotivo");
            // infFisco stands beside infProt inside protCTe, so it is sought under prot and not
            // under inf.
            if (const TNoXML fisco = X::Filho(prot, "infFisco")) {
                p.cMsg = InteiroFilho(fisco, "cMsg");
                p.xMsg = TextoFilho(fisco, "xMsg");
            }
        }
        // A cStat of 0 marks that no cancellation was read; the group's other fields are not
        // cleared with it.
        lido.retCancCTe.cStat = 0;
        const TNoXML canc = X::Filho(raiz, "infCanc");
        // These statuses are a subset of those above, so one answer can fill both the protocol and
        // the cancellation.
        if ((s == 101 || s == 151 || s == 155) && canc) {
            TRetCancCTe& c = lido.retCancCTe;
            c.tpAmb = StrToTpAmb(ok, TextoFilho(canc, "tpAmb"));
            c.verAplic = TextoFilho(canc, "verAplic");
            c.cStat = InteiroFilho(canc, "cStat");
            c.xMotivo = TextoFilho(canc, "xMotivo");
            c.cUF = InteiroFilho(canc, "cUF");
            c.chCTe = TextoFilho(canc, "chCTe");
            c.dhRecbto = DataHoraFilho(canc, "dhRecbto");
            c.nProt = TextoFilho(canc, "nProt");
        }
        // The copy starts with the events of an earlier read; without this the new ones would be
        // added behind them.
        lido.procEventoCTe.Clear();
        for (TNoXML n = raiz.PrimeiroFilho(); n; n = n.Proximo()) {
            if (!X::NomeIgual(n, "procEventoCTe"))
                continue;
            TRetEventoCTe* e = lido.procEventoCTe.New();
            e->XmlRetorno = doc.Texto(n.Indice());
            // The processed event itself, inside the answer's wrapper when it has one.
            const TNoXML interno = X::Filho(n, "procEventoCTe");
            e->XML = interno ? doc.Texto(interno.Indice()) : e->XmlRetorno;
            // The result is not looked at: an event that gives false would stay in the list with
            // its two texts.
            e->LerXml();
        }
    } catch (const std::exception&) {
        return false;
    }
    *this = std::move(lido);
    return true;
}

} // namespace tavoren::cte
