#include "dfe/DFeAuxiliar.h"

#include <gtest/gtest.h>

using namespace tavoren::dfe;

TEST(TextoXML, PreparedForContent)
{
    struct C {
        QString texto;
        bool espacos, acentos, quebras;
        QString quebraLinha;
        QString esperado;
    } casos[] = {
        {QStringLiteral("Ação & Cia"), true, true, true, QStringLiteral("|"), QStringLiteral("Acao &amp; Cia")},
        {QStringLiteral("Ação & Cia"), true, false, true, QStringLiteral("|"), QStringLiteral("Ação &amp; Cia")},
        {QStringLiteral("<a href=\"x\">'b'</a>"), false, true, true, {},
         QStringLiteral("&lt;a href=&quot;x&quot;&gt;&#39;b&#39;&lt;/a&gt;")},
        {QStringLiteral("a\tb"), true, true, true, {}, QStringLiteral("a b")},
        {QStringLiteral("ÀÆÇÐÑ×ØÝÞß÷øÿ"), true, true, true, {}, QStringLiteral("AACDNx0YbB/0y")},
        {QStringLiteral("  a  \u20ac  b  "), true, true, true, {}, QStringLiteral("a b")},
        {QStringLiteral("a  b"), false, true, true, {}, QStringLiteral("a  b")},
        {QStringLiteral("linha 1\r\nlinha 2\rlinha 3"), true, true, true, QStringLiteral("|"),
         QStringLiteral("linha 1|linha 2|linha 3")},
        {QStringLiteral("linha 1\nlinha 2"), true, true, true, {}, QStringLiteral("linha 1linha 2")},
        {QStringLiteral("linha 1\r\nlinha 2"), true, true, true, QStringLiteral("\n"),
         QStringLiteral("linha 1\nlinha 2")},
        {QStringLiteral("linha 1\nlinha 2"), true, true, false, QStringLiteral("|"),
         QStringLiteral("linha 1\nlinha 2")},
        // Characters XML cannot carry never reach the document, with or without accent folding.
        {QStringLiteral("a\x01\x08z"), true, false, true, {}, QStringLiteral("a z")},
        {QStringLiteral("a\x08z"), true, true, true, {}, QStringLiteral("a z")},
        {QStringLiteral("a\xD800" "b"), true, false, true, {}, QStringLiteral("a b")},
        // Surrogate pairs are one character: folded to one blank, or kept whole.
        {QStringLiteral("x\U0001F600 y"), true, true, true, {}, QStringLiteral("x y")},
        {QStringLiteral("x\U0001F600"), true, false, true, {}, QStringLiteral("x\U0001F600")},
        // Trimming takes every blank at the ends, also those only kept without folding.
        {QStringLiteral("\u00A0\ta\u0085"), true, false, true, {}, QStringLiteral("a")},
        // Line breaks are replaced before trimming, blanks are collapsed before line breaks are replaced, and a
        // text of blanks and line breaks alone leaves nothing.
        {QStringLiteral("\nabc\n"), true, true, true, QStringLiteral("|"), QStringLiteral("|abc|")},
        {QStringLiteral("a\r\r\nb"), true, true, true, QStringLiteral("|"), QStringLiteral("a||b")},
        {QStringLiteral("a \n  b"), true, true, true, QStringLiteral(" "), QStringLiteral("a   b")},
        {QStringLiteral(" \n \r\n "), true, true, true, QStringLiteral("|"), QString()},
    };
    for (const C& c : casos)
        EXPECT_EQ(TratarTextoXML(c.espacos, c.texto, c.acentos, c.quebras, c.quebraLinha), c.esperado)
            << c.texto.toStdString();
}

TEST(TextoXML, Restored)
{
    struct C {
        QString texto, esperado;
    } casos[] = {
        {QStringLiteral(" a &amp; b &lt;c&gt; &quot;d&quot; &#39;e&#39; "), QStringLiteral("a & b <c> \"d\" 'e'")},
        // One pass: an escaped entity comes back as the entity's text.
        {QStringLiteral("&amp;lt;"), QStringLiteral("&lt;")},
        {QStringLiteral("<![CDATA[x &amp; y]]>"), QStringLiteral("x &amp; y")},
        {QStringLiteral("p&#xE7;o &#x263A;"), QStringLiteral("pço \u263A")},
        {QStringLiteral("a&#xZZ;b"), QStringLiteral("aZZb")},
        {QStringLiteral("fim&#x41"), QStringLiteral("fimA")},
        {QStringLiteral("R&D"), QStringLiteral("R&D")},
    };
    for (const C& c : casos)
        EXPECT_EQ(RestaurarTextoXML(c.texto), c.esperado) << c.texto.toStdString();
    EXPECT_EQ(EscaparTextoXML(QStringLiteral("a&<>\"'\n")), QStringLiteral("a&amp;&lt;&gt;&quot;&#39;\n"));
}

TEST(Auxiliares, ZerosAndPositions)
{
    EXPECT_EQ(FormatarComZeros(123, 5), "00123");
    EXPECT_EQ(FormatarComZeros(123456, 4), "3456");
    EXPECT_EQ(FormatarComZeros(0, 3), "000");
    EXPECT_EQ(PosicaoDesde(QStringLiteral("ab"), QStringLiteral("abxab"), 1), 1);
    EXPECT_EQ(PosicaoDesde(QStringLiteral("ab"), QStringLiteral("abxab"), 2), 4);
    EXPECT_EQ(PosicaoDesde(QStringLiteral("ab"), QStringLiteral("abxab"), 5), 0);
    EXPECT_TRUE(TextoNumerico(QStringLiteral("0123")));
    EXPECT_FALSE(TextoNumerico(QString()));
    EXPECT_FALSE(TextoNumerico(QStringLiteral("12 3")));
}

TEST(Auxiliares, KeyCheckDigit)
{
    int dv = -1;
    // 43 digits whose weighted sum leaves 0 and 1: both give 0.
    EXPECT_TRUE(CalcularDigitoChave(QString(43, QLatin1Char('0')), dv));
    EXPECT_EQ(dv, 0);
    EXPECT_TRUE(CalcularDigitoChave(QString(42, QLatin1Char('0')) + QLatin1Char('6'), dv)); // 6 x 2 = 12
    EXPECT_EQ(dv, 0);
    EXPECT_TRUE(CalcularDigitoChave(QStringLiteral("3508059999909091027055001000000001518005127"), dv));
    EXPECT_EQ(dv, 3);
    EXPECT_FALSE(CalcularDigitoChave(QString(42, QLatin1Char('1')), dv));
    // More than 43 digits: the digit of the first 43 is given, but the answer is false.
    EXPECT_FALSE(CalcularDigitoChave(QStringLiteral("35080599999090910270550010000000015180051273"), dv));
    EXPECT_EQ(dv, 3);
}
