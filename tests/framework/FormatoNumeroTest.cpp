/*
 * Checks how numbers become text and typed text becomes numbers, with a comma for decimals and a
 * point for thousands unless the call passes its own separators. FormatFloat is driven by a mask,
 * FloatToStr writes without one, and TryStrToFloat and StrToFloatDef read text back. Most tests
 * are tables walked by a loop whose trace names the failing row, and no row depends on another.
 */
#include "framework/data/FormatoNumero.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tavoren;

namespace {

struct CasoMascara {
    const char16_t* mascara;
    double valor;
    const char16_t* esperado;
};

} // namespace

TEST(FormatFloat, MascarasDoPrograma)
{
    // In a mask the comma switches grouping on wherever it stands, so ",0.00" groups like
    // "#,##0.00". The leftmost 0 before the point sets the least number of integer digits:
    // "##,#00.00" turns 5 into "05,00". Digits beyond the mask are kept, as 123456789 under eight
    // zeros shows. Rounding comes before grouping, so 999.995 becomes 1000.00 and then "1.000,00".
    // A second point is ignored, and "0.0.0" acts as "0.00".
    const CasoMascara casos[] = {
        {u"#,##0.00", 1234.5, u"1.234,50"},
        {u"#,##0.00", 1234567.891, u"1.234.567,89"},
        {u"#,##0.00", 0.5, u"0,50"},
        {u"#,##0.00", 0, u"0,00"},
        {u"#,##0.00", -1234.5, u"-1.234,50"},
        {u"#,##0.00", 999.995, u"1.000,00"},
        {u"#,###,##0.00", 1234567.8, u"1.234.567,80"},
        {u",0.00", 1234.5, u"1.234,50"},
        {u"##,#00.00", 5, u"05,00"},
        {u"#,##0", 1234567, u"1.234.567"},
        {u"#,##0", 999, u"999"},
        {u"#,##0", 1000, u"1.000"},
        {u"00000000", 123, u"00000123"},
        {u"00000000", 123456789, u"123456789"},
        {u"000", 7.5, u"008"},
        {u"0.0000", 1.23456, u"1,2346"},
        {u"#0.00", 3, u"3,00"},
        {u"#.0000", 0.5, u",5000"},
        {u"#.0000", 0, u",0000"},
        {u"#.0000", -1234.56789, u"-1234,5679"},
        {u"0.##", 1, u"1"},
        {u"0.##", 1.5, u"1,5"},
        {u"0.##", 1.256, u"1,26"},
        {u"0.0#", 2, u"2,0"},
        {u"#.###", 0.005, u",005"},
        {u"#", 0, u""},
        {u"#", 12, u"12"},
        {u"0.00", 1e20, u"100000000000000000000,00"},
        {u"0.00", 1e-7, u"0,00"},
        {u"0.0.0", 1.5, u"1,50"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QString::fromUtf16(c.mascara).toStdString() + " " + std::to_string(c.valor));
        EXPECT_EQ(FormatFloat(QString::fromUtf16(c.mascara), c.valor), QString::fromUtf16(c.esperado));
    }
}

// Halves go away from zero on the value as the user reads it (15 significant digits), not on the binary double:
// 2.675 and 1.005 are stored a hair below the half and would otherwise lose a cent.
TEST(FormatFloat, ArredondaMetadeParaLongeDoZeroNoTextoDecimal)
{
    // With 15 digits 2.675 reads 2.67500000000000, so the third decimal is a true 5 and the result
    // is 2,68. The last row guards the other side: 1.004999 is below the half and must stay 1,00.
    const CasoMascara casos[] = {
        {u"0.00", 2.675, u"2,68"},
        {u"0.00", 1.005, u"1,01"},
        {u"0.00", -1.005, u"-1,01"},
        {u"0.00", 0.1 + 0.2, u"0,30"},
        {u"#,##0", 0.5, u"1"},
        {u"#,##0", -0.5, u"-1"},
        {u"#,##0", 2.5, u"3"},
        {u"0.00", 1.004999, u"1,00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QString::fromUtf16(c.mascara).toStdString() + " " + std::to_string(c.valor));
        EXPECT_EQ(FormatFloat(QString::fromUtf16(c.mascara), c.valor), QString::fromUtf16(c.esperado));
    }
}

TEST(FormatFloat, LiteraisESecoes)
{
    // The percent sign is plain text and does not multiply by 100. A minus goes before the leading
    // text, giving "-R$ 5,00", while a negative section brings its own marks and gets no minus.
    // Quotes keep "#", "0" and ";" from acting as mask characters, so '0;0' does not split the
    // mask into sections.
    const CasoMascara casos[] = {
        {u"#00%", 7, u"07%"},
        {u"R$ #,##0.00", 1234.5, u"R$ 1.234,50"},
        {u"R$ #,##0.00", -5, u"-R$ 5,00"},
        {u"\"Total: \"0", 5, u"Total: 5"},
        {u"'#'0", 5, u"#5"},
        {u"'0;0'0", 5, u"0;05"},
        {u"0;(0)", 5, u"5"},
        {u"0;(0)", -5, u"(5)"},
        {u"0.00;(0.00);zero", 0, u"zero"},
        {u"0.00;(0.00);zero", -1, u"(1,00)"},
        // A negative value that rounds to nothing is a zero: zero section, never "-0,00".
        {u"0.00;(0.00);zero", -0.001, u"zero"},
        {u"#,##0.00", -0.001, u"0,00"},
        // Empty sections fall back to the first one.
        {u"0;;-", 0, u"-"},
        {u"0;;-", -3, u"-3"},
        {u"0;", -3, u"-3"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QString::fromUtf16(c.mascara).toStdString() + " " + std::to_string(c.valor));
        EXPECT_EQ(FormatFloat(QString::fromUtf16(c.mascara), c.valor), QString::fromUtf16(c.esperado));
    }
}

TEST(FormatFloat, MascaraVaziaSeparadoresEValoresEspeciais)
{
    EXPECT_EQ(FormatFloat("", 1234.5), u"1234,5");
    // The separators passed in are decimal first, then thousands. They change the output alone: in
    // the mask the point still marks the decimals and the comma still asks for grouping.
    EXPECT_EQ(FormatFloat("#,##0.00", 1234.5, u'.', u','), u"1,234.50");
    EXPECT_EQ(FormatFloat("#.0000", 0.5, u'.', u','), u".5000");
    EXPECT_EQ(FormatFloat("0.00", std::numeric_limits<double>::quiet_NaN()), u"NAN");
    EXPECT_EQ(FormatFloat("0.00", -std::numeric_limits<double>::infinity()), u"-INF");
}

TEST(FloatToStr, FormaGeralComQuinzeDigitos)
{
    // Plain digits end at fifteen integer digits: 999999999999999 is written out, while 1e15 needs
    // a sixteenth and turns into "1E15". On the small side 0.00001 is still plain and 1.5e-7 is
    // not. Negative zero loses its sign.
    const struct {
        double valor;
        const char16_t* esperado;
    } casos[] = {
        {1234.5, u"1234,5"},   {0.1, u"0,1"},         {-3, u"-3"},
        {0, u"0"},             {0.1 + 0.2, u"0,3"},   {1e20, u"1E20"},
        {1.5e-7, u"1,5E-7"},   {0.00001, u"0,00001"}, {1e15, u"1E15"},
        {999999999999999, u"999999999999999"},       {-0.0, u"0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.valor));
        EXPECT_EQ(FloatToStr(c.valor), QString::fromUtf16(c.esperado));
    }
}

TEST(TryStrToFloat, AceitaSoNumerosComVirgula)
{
    // The point is refused in both roles, so "1.234,56" fails although FormatFloat writes that
    // form. Blanks around the number are accepted, and a digit may be missing on one side of the
    // comma but not on both.
    const struct {
        const char16_t* texto;
        bool ok;
        double valor;
    } casos[] = {
        {u"1234,56", true, 1234.56}, {u" -1,5 ", true, -1.5}, {u",5", true, 0.5},   {u"5,", true, 5},
        {u"+2", true, 2},            {u"1E3", true, 1000},     {u"1,5e-2", true, 0.015},
        {u"1.234,56", false, 0},     {u"1.5", false, 0},      {u"abc", false, 0},  {u"", false, 0},
        {u"-", false, 0},            {u",", false, 0},        {u"inf", false, 0},  {u"nan", false, 0},
        {u"1e", false, 0},           {u"1,2,3", false, 0},    {u"5-", false, 0},   {u"0x10", false, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QString::fromUtf16(c.texto).toStdString());
        // The odd starting value shows whether a failed parse wrote to its output; the caller's
        // variable must keep what it had.
        double v = -99;
        EXPECT_EQ(TryStrToFloat(QString::fromUtf16(c.texto), v), c.ok);
        if (c.ok)
            EXPECT_DOUBLE_EQ(v, c.valor);
        else
            EXPECT_EQ(v, -99);
    }
    EXPECT_EQ(StrToFloatDef(u"x", 7), 7);
}
