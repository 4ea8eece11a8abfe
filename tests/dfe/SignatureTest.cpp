/*
 * Sets the fields of a TSignature, has GerarXML build the block and checks the text left in
 * Gerador.ArquivoFormatoXML. Three of the tests also hand that text to libxml2 or look for exact
 * fragments, so escaping and tag balance are checked apart from the wording. Output, alerts and
 * layout options all live in the block's own Gerador, and alerts outlast a call, so the order of
 * the GerarXML calls within a test matters.
 */
#include "dfe/Signature.h"

#include <libxml/parser.h>

#include <gtest/gtest.h>

using namespace tavoren::dfe;

namespace {
// Without XML_PARSE_RECOVER, xmlReadMemory gives null for a document that is not well formed, so
// the pointer alone is the answer. No schema is checked.
bool BemFormado(const QString& xml)
{
    // The length passed on counts UTF-8 bytes, not QString characters, and the named array keeps
    // the buffer alive during the parse.
    const QByteArray b = xml.toUtf8();
    xmlDocPtr doc = xmlReadMemory(b.constData(), int(b.size()), "s.xml", nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR |
                                                                                     XML_PARSE_NOWARNING);
    const bool ok = doc != nullptr;
    // xmlFreeDoc accepts null, so the failed parse needs no branch.
    xmlFreeDoc(doc);
    return ok;
}
} // namespace

TEST(Signature, WritesTheBlockFromItsValues)
{
    TSignature s;
    s.URI = QStringLiteral("#NFe35080599999090910270550010000000015180051273");
    s.DigestValue = QStringLiteral("aWv6LeEM4X6u4+qBI2OYZ8grigw=");
    s.SignatureValue = QStringLiteral("c2lnbmF0dXJl");
    // The line break inside the certificate must come out unchanged, neither stripped nor turned
    // into a character reference.
    s.X509Certificate = QStringLiteral("Y2VydA==\r\nbW9yZQ==");
    EXPECT_TRUE(s.GerarXML());
    EXPECT_EQ(s.Gerador.ArquivoFormatoXML,
              "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
              "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
              "<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/>"
              "<Reference URI=\"#NFe35080599999090910270550010000000015180051273\"><Transforms>"
              "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/>"
              "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/></Transforms>"
              "<DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/>"
              "<DigestValue>aWv6LeEM4X6u4+qBI2OYZ8grigw=</DigestValue></Reference></SignedInfo>"
              "<SignatureValue>c2lnbmF0dXJl</SignatureValue>"
              "<KeyInfo><X509Data><X509Certificate>Y2VydA==\r\nbW9yZQ==</X509Certificate></X509Data></KeyInfo>"
              "</Signature>");
    EXPECT_TRUE(BemFormado(s.Gerador.ArquivoFormatoXML));
}

TEST(Signature, EmptyValuesAndValuesFromOutside)
{
    TSignature s;
    s.GerarXML();
    const QString& xml = s.Gerador.ArquivoFormatoXML;
    EXPECT_TRUE(xml.contains("<Reference URI=\"\">"));
    for (const char* e : {"DigestValue", "SignatureValue", "X509Certificate"})
        EXPECT_TRUE(xml.contains(QStringLiteral("<%1></%1>").arg(QLatin1String(e)))) << e;
    EXPECT_TRUE(s.Gerador.ListaDeAlertas.isEmpty());

    // A value read from a file never breaks the document open.
    s.URI = QStringLiteral("#a\"><x");
    s.DigestValue = QStringLiteral("</DigestValue><evil/>");
    // Escaping raises no alert, so the result stays true. The URI's quote would otherwise end the
    // attribute, and the digest's closing tag would end its element.
    EXPECT_TRUE(s.GerarXML());
    EXPECT_TRUE(BemFormado(s.Gerador.ArquivoFormatoXML));
    EXPECT_TRUE(s.Gerador.ArquivoFormatoXML.contains("&lt;/DigestValue&gt;&lt;evil/&gt;"));

    // A certificate beyond 999 characters is written whole; the alert stays in the block's own list.
    s.X509Certificate = QString(1200, QLatin1Char('A'));
    // 1200 characters exceed the 999 limit: the result is false, yet the text is still produced in
    // full.
    EXPECT_FALSE(s.GerarXML());
    EXPECT_TRUE(s.Gerador.ArquivoFormatoXML.contains(s.X509Certificate));
    EXPECT_TRUE(s.Gerador.ListaDeAlertas.first().contains("X509Certificate(X509 Certificate) - Tamanho maior"));
    s.X509Certificate.clear();
    EXPECT_FALSE(s.GerarXML()); // the list is never cleared by the block
}

TEST(Signature, IndentedBlockIsBalanced)
{
    TSignature s;
    s.Gerador.Opcoes.IdentarXML = true;
    s.GerarXML();
    const QStringList linhas = s.Gerador.ArquivoFormatoXML.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Stops the test here when there are too few lines, since first() and last() need a list that
    // is not empty.
    ASSERT_GE(linhas.size(), 2);
    EXPECT_TRUE(linhas.first().startsWith("<Signature "));
    EXPECT_EQ(linhas.last(), "</Signature>");
    // Back at 0, the level shows that each indent made while writing was undone, so a following
    // block would start at the margin.
    EXPECT_EQ(s.Gerador.Opcoes.NivelDeRecuo, 0);
    EXPECT_TRUE(BemFormado(s.Gerador.ArquivoFormatoXML));
}

TEST(Signature, AssignCopiesTheValuesOnly)
{
    TSignature a, b;
    a.URI = QStringLiteral("#x");
    a.DigestValue = QStringLiteral("d");
    a.SignatureValue = QStringLiteral("s");
    a.X509Certificate = QStringLiteral("c");
    // The option and the alert are set away from their defaults so that a copied Gerador would
    // show up in b.
    a.Gerador.Opcoes.IdentarXML = true;
    a.Gerador.ListaDeAlertas << QStringLiteral("antigo");
    b.Assign(a);
    EXPECT_EQ(b.URI, a.URI);
    EXPECT_EQ(b.DigestValue, a.DigestValue);
    EXPECT_EQ(b.SignatureValue, a.SignatureValue);
    EXPECT_EQ(b.X509Certificate, a.X509Certificate);
    EXPECT_FALSE(b.Gerador.Opcoes.IdentarXML);
    EXPECT_TRUE(b.Gerador.ListaDeAlertas.isEmpty());
    // The copy constructor has to follow the same rule as Assign: values come over, alerts do not.
    TSignature c(a);
    EXPECT_EQ(c.X509Certificate, "c");
    EXPECT_TRUE(c.Gerador.ListaDeAlertas.isEmpty());
}
