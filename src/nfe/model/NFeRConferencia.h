#pragma once
// Whether a supplier's NF-e file, as TNFeR::CarregarXml loaded it, may be taken in: its signature present and
// verifying on the bytes as they came, and, when the file carries the authority's protocol (nfeProc), that protocol
// naming this document's key, authorising it (cStat 100, or 150 out of time) and, when it carries the digest it
// authorised (digVal), that digest the signature's: a protocol of another signed version of the same key is refused.
// A file without a protocol may be taken but is not authorised. Asked before anything of the file is used.
//
//   TNFeR r(nfe);
//   r.CarregarXml(bytes);
//   const TConferenciaNFe c = ConferirNFeRecebida(r);
//   if (!c.Critica.isEmpty()) ...        // refused, with the reason
//   if (c.Autorizada) ...                // the file's protocol authorises its key

#include <QString>

namespace tavoren {
class TDataSet;
}

namespace tavoren::nfe {

class TNFeR;
class TProcNFe;

struct TConferenciaNFe {
    QString Critica;         // '' when the document may be taken; otherwise why not
    bool Autorizada = false; // the file's own protocol authorises the document's key
};

TConferenciaNFe ConferirNFeRecebida(const TNFeR& leitor);

// A supplier's file loaded by the reader, which refuses what is no document to read (larger than an NF-e can be, a
// DOCTYPE, so no entity is ever expanded, not well-formed, no NF-e): '' when loaded, else why not.
QString CarregarNFeRecebida(TNFeR& leitor, const QString& arquivo);

// The protocol of a received document as the invoice's NF-e row (nfe) keeps it: nfe_infprot_nprot, _dhrecbto
// ("dd/MM/yyyy hh:mm:ss"), _msg, _tpamb, _veraplic, _digval and _cstat of the record being edited. For a protocol
// ConferirNFeRecebida found authorising the document.
void PreencherProtocoloRecebido(TDataSet& linhaNFe, const TProcNFe& protocolo);

} // namespace tavoren::nfe
