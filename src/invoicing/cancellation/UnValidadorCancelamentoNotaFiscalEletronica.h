#pragma once
// The checks of an invoice whose operation issues an NF-e: the base checks, then the NF-e's protocols. Nothing is
// sent to the tax authority from here: the NF-e must already be cancelled, inutilised or denied there.

#include "UnValidadorCancelamentoNotaFiscal.h"

#include <QVariantList>

namespace tavoren {

// The protocols of the tax authority stored for an invoice's NF-e, in this order: authorisation, cancellation,
// inutilisation, denial (empty without an NF-e row).
QVariantList ProtocolosNFe(int CodigoNota);

class TValidadorCancelamentoNotaFiscalEletronica : public TValidadorCancelamentoNotaFiscal {
public:
    using TValidadorCancelamentoNotaFiscal::TValidadorCancelamentoNotaFiscal;
    void Validar() override;

protected:
    // An inutilisation or denial protocol accepts; otherwise an authorisation protocol without a cancellation
    // protocol, or no authorisation at all, refuses.
    void ValidarProtocoloNFe();
};

} // namespace tavoren
