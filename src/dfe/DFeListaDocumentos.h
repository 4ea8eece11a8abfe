#pragma once
// What the families' document lists (the NF-e's notes, the CT-e's transport documents) do alike with one
// document's text: the UTF-8 declaration it is kept with, the producer it names, the issuer checked against the
// certificate before signing, and the signature's values taken back into the model.

#include "DFeSSL.h"
#include "Signature.h"

#include <QString>

namespace tavoren::dfe {

// The text with the UTF-8 declaration in front (a declaration of another encoding replaced, a byte-order mark
// dropped).
QString ComDeclaracaoUTF8(const QString& xml);
// Whether a document's text carries a signature (then it is also its signed text).
bool TemAssinatura(const QString& xml);

// This program as the producer of the documents it issues (ide/verProc): "Tavoren <version>".
QString ProgramaEmissor();

// '' when the issuer (`cnpjEmitente`, a CNPJ) may sign with the loaded certificate: the same CNPJ root; otherwise
// the reason. A CPF issuer or a certificate without CNPJ is not compared.
QString ConferirEmitenteCertificado(TDFeSSL& ssl, const QString& cnpjEmitente);

// The signature's reference, digest, value and certificate of a signed text into `s`.
void LerValoresAssinatura(const QString& xmlAssinado, TSignature& s);

} // namespace tavoren::dfe
