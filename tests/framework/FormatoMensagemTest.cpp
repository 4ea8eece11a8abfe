// Messages from settings filled by the program's own formatter, which refuses a placeholder that does not fit.

#include "framework/data/FormatoMensagem.h"

#include "framework/data/ConversionError.h"

#include <gtest/gtest.h>

using namespace tavoren;

TEST(FormatoMensagemTest, PlaceholdersFilledOrRefused)
{
    struct Caso {
        const char* formato;
        QVariantList argumentos;
        const char* esperado;  // nothing: refused
    };
    // An explicit index also moves the plain placeholders on: "%1:s %0:s %s" takes b, then a, then
    // b again, the argument after index 0. In "%*d" the width comes from the list too, so 4 is
    // used up before 7 is printed. A bare "%f" gives two decimals, and a precision on an integer
    // pads it with zeros.
    const Caso casos[] = {
        {"Aguardando a resposta da Impressora: %d segundos", {5}, "Aguardando a resposta da Impressora: 5 segundos"},
        {"Imprimindo %s  %dª Via ", {QStringLiteral("Cupom Vinculado"), 2}, "Imprimindo Cupom Vinculado  2ª Via "},
        {"ECF:%3.3d COO:%6.6d", {7, 123}, "ECF:007 COO:000123"},
        {"%.2f|%5.1f|%f", {1.5, 1.5, 2.0}, "1,50|  1,5|2,00"},
        {"%n e %m", {1234.5, -3.0}, "1.234,50 e -R$ 3,00"},
        {"[%-5s][%5s][%.2s]", {QStringLiteral("ab"), QStringLiteral("ab"), QStringLiteral("abc")}, "[ab   ][   ab][ab]"},
        {"%1:s %0:s %s", {QStringLiteral("a"), QStringLiteral("b")}, "b a b"},
        {"100%% %x", {255}, "100% FF"},
        {"*%*d*", {4, 7}, "*   7*"},
        {"%d", {1.5}, nullptr},
        {"%f", {3}, nullptr},
        {"%s", {3}, nullptr},
        {"%d %d", {1}, nullptr},
        {"%z", {1}, nullptr},
        {"fim %", {}, nullptr},
        {"%u", {-1}, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.formato);
        const QString formato = QString::fromUtf8(c.formato);
        const auto r = TentarFormatarMensagem(formato, c.argumentos);
        if (c.esperado) {
            ASSERT_TRUE(r.has_value());
            EXPECT_EQ(*r, QString::fromUtf8(c.esperado));
        } else {
            // A refusal has to look the same from three entry points: an empty optional, a
            // ConversionError, and the format handed back unfilled. Kinds are not converted, so 3
            // does not fit "%f" and 1.5 does not fit "%d".
            EXPECT_FALSE(r.has_value());
            EXPECT_THROW(FormatarMensagem(formato, c.argumentos), ConversionError);
            EXPECT_EQ(FormatarMensagemOuTexto(formato, c.argumentos), formato);
        }
    }
}
