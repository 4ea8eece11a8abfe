// The parsing pass bounds one element's attributes (libxml2 compares them with each other): only those of start tags
// count, not '=' in values, comments, CDATA or instructions.

#include "dfe/DFeException.h"
#include "dfe/DFeLimites.h"
#include "dfe/DFeXml.h"

#include <gtest/gtest.h>

using namespace tavoren::dfe;

namespace {

QByteArray ComAtributos(int n)
{
    QByteArray e = "<ide";
    for (int i = 0; i < n; ++i)
        e += " a" + QByteArray::number(i) + "=\"1\"";
    return e + "/>";
}

} // namespace

TEST(DFeLimites, AttributesCountedOnlyInStartTags)
{
    const QByteArray muitosIguais(500, '=');
    const struct {
        QByteArray texto;
        bool aceito;
    } casos[] = {
        {"<a>" + ComAtributos(64) + "</a>", true},
        {"<a>" + ComAtributos(65) + "</a>", false},
        // A '>' and the other quote inside a value end nothing: the attributes after it still count.
        {"<a>" + ComAtributos(64).replace("<ide", "<ide v=\">'\"") + "</a>", false},
        {"<a x=\"" + muitosIguais + "\" y='" + muitosIguais + "'/>", true},
        {"<a><!--" + muitosIguais + "--><![CDATA[" + muitosIguais + "]]><?p " + muitosIguais + "?></a>", true},
        {"<a>" + ComAtributos(300000) + "</a>", false},
        // A tag written inside CDATA is text: its '=' are no attributes.
        {"<a><![CDATA[" + ComAtributos(65) + "]]></a>", true},
    };
    for (const auto& c : casos) {
        bool aceito = true;
        try {
            TDocumentoXML doc(c.texto);
        } catch (const EVUVuDFeException&) {
            aceito = false;
        }
        EXPECT_EQ(aceito, c.aceito) << c.texto.left(80).constData();
    }
}

TEST(DFeLimites, TagReadAfterALessThanInAValueIsBounded)
{
    // libxml2 ends the first tag at the '<' in its value and reads a tag there: its attributes are counted,
    // however the quotes pair after it.
    const QByteArray texto = "<a><b x=\"" + ComAtributos(300000) + "</a>";
    EXPECT_THROW(VerificarAtributosXML(texto), EVUVuDFeException);
    EXPECT_NO_THROW(VerificarAtributosXML("<a><b x=\"<\" y=\"1\"/></a>"));
}
