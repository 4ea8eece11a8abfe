#pragma once
// TSignature carries the values of a document's enveloped XML-DSig signature (computed by the signing layer) and
// writes the Signature element back from them, so that a signed document read from a file can be written again.

#include "DFeConversao.h"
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
    // The four values.
    bool operator==(const TSignature& outra) const
    {
        return URI == outra.URI && DigestValue == outra.DigestValue && SignatureValue == outra.SignatureValue &&
               X509Certificate == outra.X509Certificate;
    }

    // Writes the block into Gerador.ArquivoFormatoXML (cleared first; the alert list is not); true when the
    // generator's alert list is empty.
    bool GerarXML();

    // Appends the block to a document being written when `modo` asks for it (taSomenteSeAssinada: digest,
    // signature and certificate all filled; taSomenteParaNaoAssinada: all three empty), with the reference `uri`
    // and the document's indentation; nothing while the document only validates. True when written.
    bool GerarNoDocumento(TGerador& documento, TdfeTagAssinatura modo, const QString& uri);
};

} // namespace tavoren::dfe
