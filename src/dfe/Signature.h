#pragma once
// TSignature carries the values of a document's enveloped XML-DSig signature (computed by the signing layer) and
// writes the Signature element back from them, so that a signed document read from a file can be written again.

#include "Gerador.h"

namespace tavoren::dfe {

class TSignature {
public:
    TSignature() = default;
    TSignature(const TSignature& outra) { Assign(outra); }
    TSignature& operator=(const TSignature& outra)
    {
        Assign(outra);
        return *this;
    }

    TGerador Gerador;
    QString URI; // "#" + the Id of the signed element
    QString DigestValue;
    QString SignatureValue;
    QString X509Certificate;

    // Copies the four values, not the generator.
    void Assign(const TSignature& origem);

    // Writes the block into Gerador.ArquivoFormatoXML (cleared first; the alert list is not); true when the
    // generator's alert list is empty.
    bool GerarXML();
};

} // namespace tavoren::dfe
