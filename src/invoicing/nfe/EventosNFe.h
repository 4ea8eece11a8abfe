#pragma once
// The NF-e helpers of the entry unit that the counter NF-e uses: the Id's prefix, the invoice's nfe row, its
// authorisation protocol and the DANFE-printed mark.

#include <QString>

namespace tavoren {

namespace dfe {
class TProtDFeCollectionItem;
}

// The text from its 4th character on (an infNFe Id without "NFe"); '' for 3 characters or fewer.
QString RemoverPrefixoIdNFe(const QString& Texto);
// The invoice's nfe row, made with the invoice's company, party, number and series when it has none yet.
void GarantirLinhaNFe(int CodigoNota);
// The authorisation protocol of a consultation into the invoice's nfe row (Id 0: no batch protocol).
void GravarProtocoloNFe(int CodigoNota, const dfe::TProtDFeCollectionItem& Protocolo);
// The invoice's DANFE has been printed: nfe_danfe 'S'.
void MarcarNotaImpressa(int CodigoNota);

} // namespace tavoren
