/*
 * Takes an NF-e received from outside from its file to the database row in three steps: loading it
 * through the reader, judging its signature and protocol, and copying the protocol into the row.
 * The reader carries the state between the first two, so the judgement is meaningful only after a
 * load.
 */
#include "NFeRConferencia.h"

#include "NFeR.h"
#include "dfe/DFeAuxiliar.h"
#include "dfe/DFeConversao.h"
#include "dfe/DFeException.h"
#include "framework/data/DataSet.h"
#include "nfe/ws/VUVuNFe.h"

namespace tavoren::nfe {

using namespace Qt::StringLiterals;
using dfe::SomenteDigitos;

// An empty result means the document was read, not that its signature verified: that finding waits
// in the reader for ConferirNFeRecebida.
QString CarregarNFeRecebida(TNFeR& leitor, const QString& arquivo)
{
    try {
        leitor.CarregarArquivo(arquivo);
    } catch (const dfe::EVUVuDFeExceptionSemId&) {
        // Well-formed XML without infNFe's Id: no NF-e at all.
        return u"O arquivo escolhido não é uma NF-e."_s;
    } catch (const dfe::EVUVuDFeException& e) {
        return e.message();
    }
    return QString();
}

// The checks run from the signature outwards, and the first failure sets Critica and ends them. A
// document without a protocol returns with neither Critica nor Autorizada set here.
TConferenciaNFe ConferirNFeRecebida(const TNFeR& leitor)
{
    TConferenciaNFe r;
    switch (leitor.Assinatura) {
    case saNaoVerificada:
        r.Critica = u"O XML não foi carregado."_s;
        return r;
    case saAusente:
        r.Critica = u"O XML não possui assinatura digital."_s;
        return r;
    case saInvalida:
        r.Critica = u"A assinatura digital do XML não confere: o documento foi alterado depois de assinado ("_s +
                    leitor.MotivoAssinatura + u")."_s;
        return r;
    case saValida:
        break;
    }
    const TProcNFe& p = leitor.NFe.procNFe;
    const QString chave = SomenteDigitos(leitor.NFe.infNFe.Id);
    // No protocol at all: a signed document the authority's answer did not come with.
    if (p.chNFe.isEmpty() && p.nProt.isEmpty() && p.cStat == 0)
        return r;
    // Only digits are compared, so the letters before the key in Id do not matter. A protocol with
    // a number but no key fails here.
    if (SomenteDigitos(p.chNFe) != chave) {
        r.Critica = u"O protocolo do XML é de outra NF-e: chave do protocolo "_s + p.chNFe + u", chave da nota "_s +
                    chave + u'.';
        return r;
    }
    // The key alone does not prove which signed content was authorised; the digest does. A
    // protocol without digVal skips this comparison.
    if (!p.digVal.trimmed().isEmpty() && p.digVal.trimmed() != leitor.NFe.signature.DigestValue.trimmed()) {
        r.Critica = u"O protocolo do XML é de outra versão assinada da NF-e: o digest do protocolo ("_s + p.digVal +
                    u") não é o da assinatura ("_s + leitor.NFe.signature.DigestValue + u")."_s;
        return r;
    }
    if (!TVUVuNFe::CstatConfirmada(p.cStat)) {
        r.Critica = u"O protocolo do XML não autoriza a NF-e: "_s + QString::number(p.cStat) + u" - "_s + p.xMotivo;
        return r;
    }
    r.Autorizada = true;
    return r;
}

void PreencherProtocoloRecebido(TDataSet& linhaNFe, const TProcNFe& protocolo)
{
    TDataSet& e = linhaNFe;
    e[u"nfe_infprot_nprot"].SetAsString(protocolo.nProt);
    // The clock time is stored as written and the offset dropped: 2024-03-05T10:20:30-03:00
    // becomes 05/03/2024 10:20:30. An invalid date gives an empty string.
    e[u"nfe_infprot_dhrecbto"].SetAsString(protocolo.dhRecbto.toString(u"dd/MM/yyyy hh:mm:ss"_s));
    e[u"nfe_infprot_msg"].SetAsString(protocolo.xMotivo);
    e[u"nfe_infprot_tpamb"].SetAsString(dfe::TpAmbToStr(protocolo.tpAmb));
    e[u"nfe_infprot_veraplic"].SetAsString(protocolo.verAplic);
    e[u"nfe_infprot_digval"].SetAsString(protocolo.digVal);
    e[u"nfe_infprot_cstat"].SetAsString(QString::number(protocolo.cStat));
}

} // namespace tavoren::nfe
