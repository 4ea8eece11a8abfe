/*
 * Writes an XML-DSig Signature element from four stored values; nothing is hashed or signed here.
 * GerarNoDocumento decides from the mode and from which values are filled whether a block is due,
 * stores the reference and has GerarXML build the element in this object's own generator. The
 * finished text is then appended to the document's generator. The algorithm names are fixed in
 * GerarXML, so they have to agree with how the stored digest and signature were computed.
 */
#include "Signature.h"

#include "DFeAuxiliar.h"

namespace tavoren::dfe {

namespace {
const QString kC14N = QStringLiteral("http://www.w3.org/TR/2001/REC-xml-c14n-20010315");
} // namespace

// The copy constructor and the assignment operator both go through here, so a new signature value
// must be added both here and in operator==, or copies lose it.
void TSignature::Assign(const TSignature& origem)
{
    if (&origem == this)
        return;
    URI = origem.URI;
    DigestValue = origem.DigestValue;
    SignatureValue = origem.SignatureValue;
    X509Certificate = origem.X509Certificate;
}

bool TSignature::GerarXML()
{
    TGerador& g = Gerador;
    g.ArquivoFormatoXML.clear();
    g.LimparCaminho();
    g.Opcoes.TagVaziaNoFormatoResumido = false;
    // The self-closing elements below are opened as groups; these prefixes take back the level each one adds.
    g.GruposSemRecuo = QLatin1String("|Reference URI|SignatureMethod|Transform Algorithm=\"") + kC14N +
                       QLatin1String("\"|/Transforms|/Reference|");

    // A name with a leading slash closes the group opened before it, while a trailing slash marks
    // an element with no closing call. The order SignedInfo, SignatureValue, KeyInfo is the one
    // XML-DSig prescribes.
    g.GerarGrupo(QStringLiteral("Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\""));
    g.GerarGrupo(QStringLiteral("SignedInfo"));
    g.GerarGrupo(QLatin1String("CanonicalizationMethod Algorithm=\"") + kC14N + QLatin1String("\"/"));
    g.GerarGrupo(QStringLiteral("SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/"));
    g.GerarGrupo(QLatin1String("Reference") + AtributoXML(QStringLiteral("URI"), URI));
    g.GerarGrupo(QStringLiteral("Transforms"));
    // A verifier applies the transforms in the order listed: the Signature element is taken out
    // first, then the rest is canonicalized. Swapping or changing them would describe a different
    // digest input from the one DigestValue was made from.
    g.GerarGrupo(QStringLiteral("Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/"));
    g.GerarGrupo(QLatin1String("Transform Algorithm=\"") + kC14N + QLatin1String("\"/"));
    g.GerarGrupo(QStringLiteral("/Transforms"));
    g.GerarGrupo(QStringLiteral("DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/"));
    // Values that came from a file are escaped like any outside text (Base64 itself holds nothing to escape);
    // line breaks inside a certificate stay as they are.
    g.GerarCampo(fcTexto, QStringLiteral("XS17"), QStringLiteral("DigestValue"), 0, 999, 1,
                 EscaparTextoXML(DigestValue), QStringLiteral("Digest Value"), false);
    g.GerarGrupo(QStringLiteral("/Reference"));
    g.GerarGrupo(QStringLiteral("/SignedInfo"));
    g.GerarCampo(fcTexto, QStringLiteral("XS18"), QStringLiteral("SignatureValue"), 0, 999, 1,
                 EscaparTextoXML(SignatureValue), QStringLiteral("Signature Value"), false);
    g.GerarGrupo(QStringLiteral("KeyInfo"));
    g.GerarGrupo(QStringLiteral("X509Data"));
    g.GerarCampo(fcTexto, QStringLiteral("XS21"), QStringLiteral("X509Certificate"), 0, 999, 1,
                 EscaparTextoXML(X509Certificate), QStringLiteral("X509 Certificate"), false);
    g.GerarGrupo(QStringLiteral("/X509Data"));
    g.GerarGrupo(QStringLiteral("/KeyInfo"));
    g.GerarGrupo(QStringLiteral("/Signature"));
    return g.ListaDeAlertas.isEmpty();
}

bool TSignature::GerarNoDocumento(TGerador& documento, TdfeTagAssinatura modo, const QString& uri)
{
    // A partly filled signature, say a digest without a certificate, is neither filled nor empty,
    // so both conditional modes leave it out and taSempre alone writes it.
    const bool preenchida = !DigestValue.isEmpty() && !SignatureValue.isEmpty() && !X509Certificate.isEmpty();
    const bool vazia = DigestValue.isEmpty() && SignatureValue.isEmpty() && X509Certificate.isEmpty();
    bool gerar = false;
    switch (modo) {
    case taNunca: gerar = false; break;
    case taSempre: gerar = true; break;
    case taSomenteSeAssinada: gerar = preenchida; break;
    case taSomenteParaNaoAssinada: gerar = vazia; break;
    }
    // Leaving here keeps URI and the generator's text as they were.
    if (!gerar || documento.Opcoes.SomenteValidar)
        return false;
    URI = uri;
    Gerador.Opcoes.IdentarXML = documento.Opcoes.IdentarXML;
    GerarXML();
    documento.ArquivoFormatoXML += Gerador.ArquivoFormatoXML;
    return true;
}

} // namespace tavoren::dfe
