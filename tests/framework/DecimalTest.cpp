// Amounts read from text exactly, rounded to four places with ties to the even neighbour.
#include "framework/data/Decimal.h"

#include <gtest/gtest.h>

using namespace tavoren;

TEST(DecimalTest, ReadsTextExactlyAndRoundsTiesToEven)
{
    // The fifth decimal decides. 10.00005 lies halfway between 10.0000 and 10.0001 and goes to the
    // even 0, 10.00015 goes up to 10.0002, and 10.000051 is already past the tie. In
    // 99999999999.99995 the round up carries through every nine.
    const std::pair<const char*, const char*> casos[] = {
        {"110", "110.0000"},          {"110,00", "110.0000"},       {" -1234.5 ", "-1234.5000"},
        {"0.1", "0.1000"},            {"10.00005", "10.0000"},      {"10.00015", "10.0002"},
        {"10.000051", "10.0001"},     {"-10.00015", "-10.0002"},    {"99999999999.99995", "100000000000.0000"},
        {".5", "0.5000"},
    };
    for (const auto& [texto, esperado] : casos) {
        const auto v = TDecimal::DeTexto(QString::fromLatin1(texto));
        ASSERT_TRUE(v) << texto;
        EXPECT_EQ(v->Texto().toStdString(), esperado) << texto;
    }
    // Twenty nines are refused as too large, giving no value instead of a wrapped one.
    for (const char* invalido : {"", "-", "1.2.3", "1e3", "12a", "99999999999999999999"})
        EXPECT_FALSE(TDecimal::DeTexto(QString::fromLatin1(invalido))) << invalido;
    EXPECT_EQ((*TDecimal::DeTexto("0.1") + *TDecimal::DeTexto("0.2")).Texto().toStdString(), "0.3000")
        << "no binary fraction in between";
}

TEST(DecimalTest, ReadsAnAmountAsTypedOnAScreen)
{
    // Here the comma marks the decimals and points only group thousands, so "1.000.000" reads as a
    // million, while DeTexto refuses a second point.
    const std::pair<const char*, const char*> casos[] = {
        {"1.234,56", "1234.5600"}, {" 33,34 ", "33.3400"}, {"1.000.000", "1000000.0000"}, {"-5,00", "-5.0000"}};
    for (const auto& [texto, esperado] : casos) {
        const auto v = TDecimal::DeTextoDigitado(QString::fromLatin1(texto));
        ASSERT_TRUE(v) << texto;
        EXPECT_EQ(v->Texto().toStdString(), esperado) << texto;
    }
    for (const char* invalido : {"", "R$ 10", "1,2,3"})
        EXPECT_FALSE(TDecimal::DeTextoDigitado(QString::fromLatin1(invalido))) << invalido;
}

TEST(DecimalTest, SharesAddUpToTheTotalExactly)
{
    const auto textos = [](const QList<TDecimal>& partes) {
        QStringList t;
        for (const TDecimal& p : partes)
            t.append(p.Texto());
        return t.join(QLatin1Char(' ')).toStdString();
    };
    // Shares are whole cents: 3 x 33.33 leaves 0.01, which the first share takes, so the sum stays
    // exactly 100.
    EXPECT_EQ(textos(RatearValor(3, *TDecimal::DeTexto("100"))), "33.3400 33.3300 33.3300");
    EXPECT_EQ(textos(RatearValor(3, *TDecimal::DeTexto("-100"))), "-33.3400 -33.3300 -33.3300");
    EXPECT_EQ(textos(RatearValor(4, *TDecimal::DeTexto("0.01"))), "0.0100 0.0000 0.0000 0.0000");
    // Half of 0.0150 is 0.0075, cut to 0.00 and not rounded up to a cent; the first share then
    // takes the whole 0.0150, its part below a cent included.
    EXPECT_EQ(textos(RatearValor(2, *TDecimal::DeTexto("0.0150"))), "0.0150 0.0000");
    EXPECT_TRUE(RatearValor(0, TDecimal()).isEmpty());
}

TEST(DecimalTest, ProductRoundsToFourDecimalsHalfToEven)
{
    // 10.0001 x 0.5 is 5.00005, a tie that falls to 5.0000, while 5.00015 rises to 5.0002. Zero
    // times a negative shows no minus sign.
    struct Caso {
        const char *a, *b, *produto;
    } tabela[] = {
        {"72", "2", "144.0000"},           {"10.0001", "0.5", "5.0000"},  {"10.0003", "0.5", "5.0002"},
        {"-10.0003", "0.5", "-5.0002"},    {"0.3333", "3", "0.9999"},     {"123456789.1234", "1000", "123456789123.4000"},
        {"0", "-7", "0.0000"},
    };
    for (const Caso& c : tabela)
        EXPECT_EQ((*TDecimal::DeTexto(c.a) * *TDecimal::DeTexto(c.b)).Texto().toStdString(), c.produto)
            << c.a << " x " << c.b;
}
