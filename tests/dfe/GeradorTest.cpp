/*
 * Checks the generator that writes fields and groups as XML, collects alerts about bad values and
 * fills a parallel text form from a layout. A test sets options on a TGerador, opens groups and
 * writes fields in document order, then compares the accumulated text and the alert list. Output
 * and alerts build up in the object, so tables of independent cases use a new generator for each
 * case. Number formatting is also compared with two reference formatters written here, one working
 * on the digits of a double and one on scaled integers, over edge values and random ones with
 * fixed seeds. The text form needs its layout set before the first group and a closing call to
 * AjustarArquivoTXT.
 */
#include "dfe/DFeAuxiliar.h"
#include "dfe/DFeException.h"
#include "dfe/Gerador.h"

#include <QDateTime>
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <random>
#include <string>

using namespace tavoren::dfe;

namespace {

const QString kMaior = QStringLiteral("Tamanho maior que o máximo permitido");

struct Caso {
    const char* nome;
    TdfeFormatoCampo tipo;
    // Minimum and maximum size, then occurrence: 0 for an optional field, left out when empty, and
    // 1 for a required one, written even when empty.
    int min, max, occ;
    QVariant valor;
    QString xml;    // what is written
    QString alerta; // the message part of the one alert, empty for none
};

// Cuts the message out of an alert line, between ") - " and the closing full stop: "...
// ID:W01/x(X) - Nenhum valor informado." gives "Nenhum valor informado". The separator exists only
// when the field has a description in brackets; without it the line comes back whole.
QString Mensagem(const QString& linha)
{
    const int p = linha.indexOf(QLatin1String(") - "));
    return p < 0 ? linha : linha.mid(p + 4).chopped(1);
}

// A double with `casas` places as the layouts want it, built digit by digit from its 15 significant digits as
// std::to_chars rounds them (printf's %.14e): rounded half away from zero at the last place.
std::string DecimalDeReferencia(double v, int casas)
{
    char b[40];
    // The sign is left out here and added at the end, once it is known whether a digit other than
    // 0 remains. Precision 14 puts 14 digits after the first, 15 in all.
    const auto r = std::to_chars(b, b + sizeof b, std::fabs(v), std::chars_format::scientific, 14);
    // to_chars writes no terminating null, so the end has to come from r.ptr.
    const std::string s(b, r.ptr); // d.dddddddddddddde±XX
    const std::string digitos = s.substr(0, 1) + s.substr(2, 14);
    // The exponent starts at 17, after 16 characters of digits and point and the 'e'. For 2.675
    // the text is 2.67500000000000e+00, so the digits are 267500000000000 with one before the
    // point.
    int ponto = std::stoi(s.substr(17)) + 1; // digits before the point
    std::string todos = digitos;
    // Values below 1 get their leading zeros written out. For 0.005 the exponent is -3 and ponto
    // is -2, so two zeros go in front and the digits read 005000... with the point before them.
    if (ponto <= 0) {
        todos.insert(0, std::string(-ponto, '0'));
        ponto = 0;
    }
    // The rounding step reads one digit beyond those kept, so the text must reach that far. With 2
    // places 1e20 needs 21 + 2 + 1 = 24 digits and has 15.
    if (int(todos.size()) < ponto + casas + 1)
        todos += std::string(ponto + casas + 1 - todos.size(), '0');
    std::string mantidos = todos.substr(0, ponto + casas);
    // Looking at the first dropped digit alone gives half away from zero: 2.675 keeps 267, the
    // next digit is 5, and the result is 2.68.
    if (todos[ponto + casas] >= '5') {
        int i = int(mantidos.size()) - 1;
        // Trailing nines turn into zeros until a digit can take the carry.
        for (; i >= 0 && mantidos[i] == '9'; --i)
            mantidos[i] = '0';
        // The carry ran past the first digit, so the number grows by one: 9.999 with 2 places
        // keeps 999, becomes 1000, and the point moves to give 10.00.
        if (i < 0) {
            mantidos.insert(0, "1");
            ++ponto;
        } else {
            ++mantidos[i];
        }
    }
    std::string inteira = mantidos.substr(0, ponto);
    while (inteira.size() > 1 && inteira[0] == '0')
        inteira.erase(0, 1);
    // A value that rounds to less than 1 has no digits before the point; .01 has to read 0.01.
    if (inteira.empty())
        inteira = "0";
    std::string texto = inteira + (casas > 0 ? "." + mantidos.substr(ponto) : "");
    // No minus goes before a result of zeros: -0.004 with 2 places is 0.00.
    if (v < 0 && texto.find_first_of("123456789") != std::string::npos)
        texto.insert(0, "-");
    return texto;
}

} // namespace

TEST(Gerador, FieldKindsSizesAndOccurrence)
{
    // The 870 milliseconds would round 09 seconds up to 10, so they show that times are truncated.
    const QDateTime dt(QDate(2024, 3, 5), QTime(7, 8, 9, 870));
    // Day 0 of the day count, which an optional date field treats as empty. Counting from it,
    // 45356.5 is noon on 5 March 2024.
    const QDate zero(1899, 12, 30);
    // For decimals the size counts digits and not the point: 1234567890123.45 has 15 and fits a
    // maximum of 15, while 12345678901234.50 has 16 and is alerted, though still written whole.
    // Padding counts too: an optional 0 padded to 000 breaks a maximum of 2 even though nothing is
    // written.
    const Caso casos[] = {
        {"optional dec2 zero", fcDec2, 1, 15, 0, 0.0, "", ""},
        {"required dec2 zero", fcDec2, 1, 15, 1, 0.0, "<v>0.00</v>", ""},
        {"dec2 rounds half away", fcDec2, 1, 15, 1, 2.675, "<v>2.68</v>", ""},
        {"dec2 negative half", fcDec2, 1, 15, 1, -0.125, "<v>-0.13</v>", ""},
        {"dec4 from text", fcDec4, 1, 15, 1, QStringLiteral(" 1.5 "), "<v>1.5000</v>", ""},
        {"dec10", fcDec10, 1, 15, 1, 0.1, "<v>0.1000000000</v>", ""},
        {"dec2 13 integer digits fit", fcDec2, 1, 15, 1, 1234567890123.45, "<v>1234567890123.45</v>", ""},
        {"dec2 14 integer digits", fcDec2, 1, 15, 1, 12345678901234.5, "<v>12345678901234.50</v>",
         kMaior + " [12345678901234.5]"},
        {"dec not a number is 0", fcDec2, 1, 15, 1, QStringLiteral("abc"), "<v>0.00</v>", ""},
        {"text too long written whole", fcTexto, 1, 2, 1, QStringLiteral("abc"), "<v>abc</v>", kMaior + " [abc]"},
        {"text trimmed", fcTexto, 1, 10, 1, QStringLiteral("  ab "), "<v>ab</v>", ""},
        {"text shorter than min", fcTexto, 3, 10, 1, QStringLiteral("ab"), "<v>ab</v>",
         QStringLiteral("Tamanho menor que o mínimo permitido [ab]")},
        {"required empty min 1", fcTexto, 1, 10, 1, QString(), "<v/>", QStringLiteral("Nenhum valor informado")},
        {"required empty min 0", fcTexto, 0, 10, 1, QString(), "<v/>", ""},
        {"optional empty min 5", fcTexto, 5, 10, 0, QStringLiteral("  "), "", ""},
        {"integral text kept", fcTextoIntegral, 0, 10, 1, QStringLiteral(" a "), "<v>a</v>", ""},
        {"numeric text padded", fcTextoNumerico, 4, 10, 1, QStringLiteral("12"), "<v>0012</v>", ""},
        {"integer padded", fcInteiro, 3, 3, 1, 7, "<v>007</v>", ""},
        {"integer from bad text", fcInteiro, 1, 3, 1, QStringLiteral("x1"), "<v>0</v>", ""},
        {"optional integer from bad text", fcInteiro, 1, 3, 0, QStringLiteral("x1"), "", ""},
        {"integer beyond 32 bits", fcInteiro, 1, 12, 1, QStringLiteral("9999999999"), "<v>0</v>", ""},
        {"integer64", fcInteiro64, 1, 12, 1, QStringLiteral("9999999999"), "<v>9999999999</v>", ""},
        {"digits", fcDigitos, 4, 4, 1, QStringLiteral("5102"), "<v>5102</v>", ""},
        {"digits with a letter", fcDigitos, 4, 4, 1, QStringLiteral("51A2"), "<v>51A2</v>",
         QStringLiteral("Conteúdo inválido")},
        {"optional digits empty", fcDigitos, 4, 4, 0, QString(), "", ""},
        {"date", fcData, 10, 10, 1, dt, "<v>2024-03-05</v>", ""},
        {"date-time truncates seconds", fcDataHora, 19, 19, 1, dt, "<v>2024-03-05T07:08:09</v>", ""},
        {"optional zero date", fcData, 10, 10, 0, QDateTime(zero, QTime(10, 0)), "", ""},
        {"optional null date", fcDataHora, 19, 19, 0, QDateTime(), "", ""},
        {"date from day count", fcDataBarras, 10, 10, 1, 45356.5, "<v>05/03/2024</v>", ""},
        {"compact date-time", fcDataHoraCompacta, 14, 14, 1, dt, "<v>20240305070809</v>", ""},
        {"compact date", fcDataCompacta, 8, 8, 1, QDate(2024, 3, 5), "<v>20240305</v>", ""},
        {"day-month-year", fcDataDMA, 8, 8, 1, QDate(2024, 3, 5), "<v>05032024</v>", ""},
        {"time", fcHora, 8, 8, 1, dt, "<v>07:08:09</v>", ""},
        {"compact time", fcHoraCompacta, 6, 6, 1, QTime(23, 59, 1), "<v>235901</v>", ""},
        {"midnight is empty", fcHora, 8, 8, 0, QTime(0, 0), "", ""},
        {"logical never empty", fcLogico, 4, 5, 0, false, "<v>false</v>", ""},
        // Optional empty values are left out, but a size they break is still alerted (without the value).
        {"optional zero dec2 beyond max", fcDec2, 1, 2, 0, 0.0, "", kMaior},
        {"optional zero integer padded beyond max", fcInteiro, 3, 2, 0, 0, "", kMaior},
        {"optional zero integer within max", fcInteiro, 2, 2, 0, 0, "", ""},
        {"integer from a double", fcInteiro, 1, 5, 1, 41.6, "<v>42</v>", ""},
        {"integer 64 from a 32-bit value", fcInteiro64, 1, 5, 1, -7, "<v>-7</v>", ""},
        {"decimal from an integer", fcDec3, 1, 15, 1, 7, "<v>7.000</v>", ""},
        {"decimal negative rounds to zero", fcDec2, 1, 15, 1, -0.004, "<v>0.00</v>", ""},
        {"dec10 large", fcDec10, 1, 25, 1, 123.0000000001, "<v>123.0000000001</v>", ""},
    };
    for (const Caso& c : casos) {
        // A new generator for each case, since text and alerts would otherwise carry over to the
        // next.
        TGerador g;
        // The description must not be empty, because Mensagem finds the message by the bracket
        // that closes it.
        g.GerarCampo(c.tipo, QStringLiteral("X01"), QStringLiteral("v"), c.min, c.max, c.occ, c.valor,
                     QStringLiteral("Valor"));
        EXPECT_EQ(g.ArquivoFormatoXML, c.xml) << c.nome;
        if (c.alerta.isEmpty()) {
            EXPECT_TRUE(g.ListaDeAlertas.isEmpty()) << c.nome << ": " << g.ListaDeAlertas.join('\n').toStdString();
        } else {
            // Fatal on failure, since first() needs a list that is not empty.
            ASSERT_EQ(g.ListaDeAlertas.size(), 1) << c.nome;
            EXPECT_EQ(Mensagem(g.ListaDeAlertas.first()), c.alerta) << c.nome;
        }
    }
}

// Decimals are written half away from zero on the value's 15 significant digits, and an amount as its double:
// checked on a table of edge values, and on random amounts against their text built digit by digit.
TEST(Gerador, NumbersAreFormattedAsThePlainDecimalText)
{
    const TdfeFormatoCampo tipos[] = {fcDec1, fcDec2, fcDec3, fcDec4, fcDec5, fcDec6, fcDec7, fcDec8, fcDec10};
    // What a required field of kind `tipo` writes for `valor`.
    const auto escrito = [](TdfeFormatoCampo tipo, const TValorCampo& valor) {
        TGerador g;
        // A maximum of 400 keeps the size check out of the way of long numbers.
        g.GerarCampo(tipo, {}, QStringLiteral("v"), 1, 400, 1, valor);
        // Strips <v> and </v>, 3 and 4 characters, to leave the number.
        return g.ArquivoFormatoXML.mid(3).chopped(4).toStdString();
    };
    // Values at the edge of rounding. The double nearest 1.005 lies slightly below it, yet at 15
    // digits it reads 1.00500000000000 and gives 1.01. In the same way 99999999999999.99 has 16
    // digits, becomes 100000000000000 at 15, and is written with a zero decimal.
    const struct {
        double valor;
        TdfeFormatoCampo tipo;
        const char* texto;
    } casos[] = {
        {2.675, fcDec2, "2.68"},           {-0.125, fcDec2, "-0.13"},       {0.005, fcDec2, "0.01"},
        {-0.004, fcDec2, "0.00"},          {9.999999999999995, fcDec2, "10.00"},
        {1e-11, fcDec10, "0.0000000000"},  {123.0000000001, fcDec10, "123.0000000001"},
        {1.005, fcDec2, "1.01"},           {1234567890123.455, fcDec2, "1234567890123.46"},
        {5e-5, fcDec4, "0.0001"},          {99999999999999.99, fcDec1, "100000000000000.0"},
        {1e20, fcDec2, "100000000000000000000.00"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(escrito(c.tipo, c.valor), c.texto) << c.valor;
        // The formatter called directly must agree with the text written through a field.
        EXPECT_EQ(FormatarDecimalXML(c.valor, CasasDecimais(c.tipo)).toStdString(), c.texto) << c.valor;
    }

    // An amount (its value times 10^4) as text with `casas` places, half away from zero.
    const auto fixo = [](std::int64_t bruto, int casas) {
        // Negated as unsigned, because the lowest 64-bit value has no positive counterpart as a
        // signed number.
        const std::uint64_t q = bruto < 0 ? 0 - std::uint64_t(bruto) : std::uint64_t(bruto);
        // d becomes 10^(4 - casas), the weight of the last place kept, and stays 1 for 4 places or
        // more.
        std::uint64_t d = 1;
        for (int i = casas; i < 4; ++i)
            d *= 10;
        // Adding half of d before the division rounds half up on the absolute value, hence away
        // from zero. An amount of 50 is 0.0050: with 2 places (50 + 50) / 100 = 1, which reads
        // 0.01.
        const std::uint64_t r = (q + d / 2) / d;
        // Beyond 4 places the scaled number needs extra zeros, and padding to casas + 1 leaves a
        // digit before the point. With 6 places an amount of 1 becomes 100, then 0000100, and
        // reads 0.000100.
        QString t = (QString::number(r) + QString(qMax(0, casas - 4), u'0')).rightJustified(casas + 1, u'0');
        if (casas > 0)
            t.insert(t.size() - casas, u'.');
        // Tests the rounded number, so a small negative amount does not read as minus zero.
        if (bruto < 0 && r != 0)
            t.prepend(u'-');
        return t.toStdString();
    };
    // Pairs on either side of a rounding step or a carry, such as 49 and 50 or 9999 and 10000, up
    // to 15 digits.
    const std::int64_t brutos[] = {0, 1, 4, 5, 9, 10, 49, 50, 99, 100, 4999, 5000, 9999, 10000, 99994999, 99995000,
                                   99999999, 100000000, 100004999, 100005000, 999999999999999, 999999999995000,
                                   123456789012345};
    for (std::int64_t b : brutos)
        for (std::int64_t bruto : {b, -b})
            for (TdfeFormatoCampo tipo : tipos)
                ASSERT_EQ(escrito(tipo, Currency::DeBruto(bruto)), fixo(bruto, CasasDecimais(tipo)))
                    << bruto << " " << tipo;
    // The fixed seed makes a failing value come back on the next run.
    std::mt19937_64 aleatorio(20261217);
    for (int i = 0; i < 100000; ++i) {
        const std::uint64_t r = aleatorio();
        // Shifting by a random number of bits spreads the sizes; without it nearly all numbers
        // would have 19 or 20 digits and small amounts would hardly be tested.
        const std::uint64_t n = r >> (r % 64);
        // Taken from the high bits, while the shift uses the low ones.
        const TdfeFormatoCampo tipo = tipos[(r >> 58) % std::size(tipos)];
        // Kept below 10^15, so the amount has at most 15 digits and its double loses none of them.
        // Above that the integer reference and the written text may differ.
        const std::int64_t bruto = std::int64_t(n % 1000000000000000ULL) * (r & 1 ? -1 : 1);
        ASSERT_EQ(escrito(tipo, Currency::DeBruto(bruto)), fixo(bruto, CasasDecimais(tipo))) << bruto << " " << tipo;
        // Of any size, an amount reads as its double.
        const std::int64_t grande = std::int64_t(n >> 1) * (r & 2 ? -1 : 1);
        ASSERT_EQ(escrito(tipo, Currency::DeBruto(grande)), escrito(tipo, double(grande) / 10000))
            << grande << " " << tipo;
        // Integers, padded to the minimum.
        if (i % 16 == 0) {
            const qint64 inteiro = qint64(n >> 1);
            // Five bits give 0 to 31, reduced to minimum sizes of 0 to 16.
            const int min = int(r >> 59) % 17;
            TGerador g;
            g.GerarCampo(fcInteiro64, {}, QStringLiteral("v"), min, 20, 1, inteiro);
            // rightJustified never cuts, so a number longer than the minimum is expected
            // unchanged.
            ASSERT_EQ(g.ArquivoFormatoXML.toStdString(),
                      "<v>" + QString::number(inteiro).rightJustified(min, u'0').toStdString() + "</v>")
                << inteiro << " " << min;
        }
    }
}

// Doubles of every size and of few or many digits, against their text built from std::to_chars's 15 digits.
TEST(Gerador, DoublesAreWrittenFromTheirFifteenSignificantDigits)
{
    std::mt19937_64 aleatorio(20261218);
    // The decimal places for which field kinds are tested above; there is no 9.
    const int casas[] = {1, 2, 3, 4, 5, 6, 7, 8, 10};
    for (int i = 0; i < 200000; ++i) {
        const std::uint64_t r = aleatorio();
        double v;
        // The shift is 7 to 46 bits and the divisor 10^0 to 10^12, which mixes short and long
        // decimals of many sizes.
        if (i % 2 == 0) // a decimal of up to 17 digits: amounts, rates, quantities, and the digits a double adds
            v = double(r >> (r % 40 + 7)) / std::pow(10.0, double(r % 13));
        else // any double from 10^-12 to 10^20
            v = std::bit_cast<double>((std::uint64_t(983 + r % 108) << 52) | (aleatorio() >> 12));
        if (r & (1ULL << 63))
            v = -v;
        const int c = casas[(r >> 50) % std::size(casas)];
        // ASSERT stops at the first mismatch instead of flooding the output with up to 200000 of
        // them.
        ASSERT_EQ(FormatarDecimalXML(v, c).toStdString(), DecimalDeReferencia(v, c)) << v << " " << c;
    }
}

TEST(Gerador, OptionsChangeHowFieldsAreWritten)
{
    // One generator is used throughout, so an option affects the fields written after it is set,
    // and the expected text shows the changes in order.
    TGerador g;
    // Decimals go only when they are all zeros: 5.0 is written 5, but 5.5 stays 5.50.
    g.Opcoes.SuprimirDecimais = true;
    g.GerarCampo(fcDec2, {}, QStringLiteral("a"), 1, 15, 1, 0.0);
    g.GerarCampo(fcDec2, {}, QStringLiteral("b"), 1, 15, 1, 5.0);
    g.GerarCampo(fcDec2, {}, QStringLiteral("c"), 1, 15, 1, 5.5);
    g.Opcoes.SuprimirDecimais = false;
    g.Opcoes.DecimalChar = ',';
    g.GerarCampo(fcDec3, {}, QStringLiteral("d"), 1, 15, 1, 1.5);
    // Makes an empty field use a start and an end tag instead of the short form.
    g.Opcoes.TagVaziaNoFormatoResumido = false;
    g.GerarCampo(fcTexto, {}, QStringLiteral("e"), 0, 15, 1, QString(), {}, true, QStringLiteral("n=\"1\""));
    // An occurrence of -1 keeps the field out even though it has a value.
    g.GerarCampo(fcTexto, {}, QStringLiteral("f"), 0, 15, -1, QStringLiteral("never"));
    // The prefix goes on both tags. Blanks around the name and the attributes are trimmed, so that
    // exactly one blank separates them.
    g.Prefixo = QStringLiteral("ns:");
    g.GerarCampo(fcTexto, {}, QStringLiteral(" g "), 0, 15, 1, QStringLiteral("x"), {}, true,
                 QStringLiteral(" n=\"2\" "));
    EXPECT_EQ(g.ArquivoFormatoXML, "<a>0</a><b>5</b><c>5.50</c><d>1,500</d><e n=\"1\"></e><ns:g n=\"2\">x</ns:g>");
    EXPECT_TRUE(g.ListaDeAlertas.isEmpty());
}

TEST(Gerador, TextIsEscapedAndCleanedUnlessAlreadyXml)
{
    TGerador g;
    // The pair \r\n counts as one line break and gives a single '|'.
    g.Opcoes.QuebraLinha = QStringLiteral("|");
    // Accents are removed and double blanks are reduced to one before the five special characters
    // become entities.
    g.GerarCampo(fcTexto, {}, QStringLiteral("a"), 1, 60, 1, QStringLiteral("Pão  &  Cia \"<x>\"\r\n'2'"));
    // The argument false says that the value is already XML; escaping it would destroy the CDATA
    // section.
    g.GerarCampo(fcTexto, {}, QStringLiteral("b"), 1, 60, 1, QStringLiteral("<![CDATA[a&b]]>"), {}, false);
    EXPECT_EQ(g.ArquivoFormatoXML,
              "<a>Pao &amp; Cia &quot;&lt;x&gt;&quot;|&#39;2&#39;</a><b><![CDATA[a&b]]></b>");
    // Sizes count the text before escaping.
    EXPECT_TRUE(g.ListaDeAlertas.isEmpty());
}

TEST(Gerador, AlertLineNamesTheOpenGroups)
{
    TGerador g;
    // Names between bars are groups kept off the alert path. The entry matches the start of the
    // opening text, so NFe with its long namespace does not appear in the alerts below.
    g.GruposForaDoCaminho = QStringLiteral("|NFe xmlns|");
    g.GerarGrupo(QStringLiteral("NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\""));
    g.GerarGrupo(QStringLiteral("infNFe versao=\"4.00\""));
    g.GerarGrupo(QStringLiteral("ide"), QStringLiteral("B01"));
    // The code 99 fits the size of 2, so the field raises no alert. Checks on meaning belong to
    // the caller, who reports them with AdicionarAlerta.
    g.GerarCampo(fcInteiro, QStringLiteral("B02"), QStringLiteral("cUF"), 2, 2, 1, 99,
                 QStringLiteral(" Código IBGE da UF "));
    g.AdicionarAlerta(QStringLiteral("B02"), QStringLiteral("cUF"), QStringLiteral(" Código IBGE da UF "),
                      QStringLiteral("Conteúdo inválido"));
    // A blank message adds nothing to the list, so a caller can pass on an empty result.
    g.AdicionarAlerta(QStringLiteral("B02"), QStringLiteral("cUF"), {}, QStringLiteral("  "));
    g.GerarGrupo(QStringLiteral("/ide"));
    g.GerarGrupo(QStringLiteral("det nItem=\"1\""));
    g.GerarGrupo(QStringLiteral("prod"));
    g.GerarGrupo(QStringLiteral("/prod"));
    g.GerarGrupo(QStringLiteral("/det"));
    g.GerarCampo(fcTexto, QStringLiteral("W01"), QStringLiteral("x"), 1, 1, 1, QString(), QStringLiteral("X"));
    // The two are the one added by hand and the one for the empty field W01. The check is fatal
    // because at() below needs both.
    ASSERT_EQ(g.ListaDeAlertas.size(), 2);
    EXPECT_EQ(g.ListaDeAlertas.at(0),
              "TAG:<infNFe versao=\"4.00\"><ide> ID:B02/cUF(Código IBGE da UF) - Conteúdo inválido.");
    // A group with attributes stays on the path after it is closed, except det.
    EXPECT_EQ(g.ListaDeAlertas.at(1), "TAG:<infNFe versao=\"4.00\"> ID:W01/x(X) - Nenhum valor informado.");
    EXPECT_EQ(g.ArquivoFormatoXML, "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe versao=\"4.00\"><ide>"
                                   "<cUF>99</cUF></ide><det nItem=\"1\"><prod></prod></det><x/>");
}

TEST(Gerador, IndentsByLevel)
{
    TGerador g;
    g.Opcoes.IdentarXML = true;
    g.GerarGrupo(QStringLiteral("a"));
    g.GerarGrupo(QStringLiteral("b"));
    g.GerarCampo(fcTexto, {}, QStringLiteral("c"), 0, 5, 1, QStringLiteral("1"));
    g.GerarCampo(fcTexto, {}, QStringLiteral("d"), 0, 5, 1, QString(), {}, true, QStringLiteral("n=\"1\""));
    g.GerarGrupo(QStringLiteral("/b"));
    g.GerarGrupo(QStringLiteral("/a"));
    // Three blanks for each open level and a CRLF after each line, the last one included.
    EXPECT_EQ(g.ArquivoFormatoXML, "<a>\r\n   <b>\r\n      <c>1</c>\r\n      <d/>\r\n   </b>\r\n</a>\r\n");
    // Closing the groups must bring the level back to 0, or the next document would start
    // indented.
    EXPECT_EQ(g.Opcoes.NivelDeRecuo, 0);
}

TEST(Gerador, OnlyValidatingWritesNothingButAlertsTheSame)
{
    // One sequence for both generators, so the option is the sole difference between them. It
    // holds a text that is too long, a required field left empty and a number that is neither CNPJ
    // nor CPF.
    auto escrever = [](TGerador& g) {
        g.GerarGrupo(QStringLiteral("a"), QStringLiteral("A"));
        g.GerarCampo(fcTexto, QStringLiteral("A1"), QStringLiteral("t"), 0, 2, 1, QStringLiteral("abc"));
        g.GerarCampo(fcDigitos, QStringLiteral("A2"), QStringLiteral("d"), 1, 2, 1, QString());
        g.GerarCampoCNPJCPF(QStringLiteral("A3"), QStringLiteral("A4"), QStringLiteral("123"), true, false);
        g.GerarGrupo(QStringLiteral("/a"));
    };
    TGerador normal, validar;
    validar.Opcoes.SomenteValidar = true;
    // Both get the layout; an empty text form from the validating generator then comes from the
    // option and not from a lack of records.
    normal.LayoutArquivoTXT = validar.LayoutArquivoTXT = QStringList{QStringLiteral("<A>A|T\u00A8")};
    escrever(normal);
    escrever(validar);
    EXPECT_FALSE(normal.ListaDeAlertas.isEmpty());
    EXPECT_EQ(validar.ListaDeAlertas, normal.ListaDeAlertas);
    EXPECT_TRUE(validar.ArquivoFormatoXML.isEmpty());
    validar.AjustarArquivoTXT({});
    normal.AjustarArquivoTXT({});
    EXPECT_TRUE(validar.ArquivoFormatoTXT.isEmpty());
    // A value over its maximum size goes whole into the text form too.
    EXPECT_EQ(normal.ArquivoFormatoTXT, QLatin1String("A|abc"));
}

TEST(Gerador, CnpjOrCpf)
{
    struct C {
        const char* numero;
        // obrigatorio makes an empty number written and alerted. zeros lets it be written as
        // zeros: an empty required number becomes 14 of them.
        bool obrigatorio, zeros;
        const char* xml;
        QStringList ids; // IDs of the alerts
    } casos[] = {
        {"111.444.777-35", true, true, "<CPF>11144477735</CPF>", {}},
        {"1144477735", true, true, "<CPF>01144477735</CPF>", {"E03"}},
        {"11.222.333/0001-81", true, true, "<CNPJ>11222333000181</CNPJ>", {}},
        {"", true, true, "<CNPJ>00000000000000</CNPJ>", {"E02"}}, // a required number left empty is alerted
        {"", false, true, "", {}},
        {"112223330001", true, false, "<CNPJ>112223330001</CNPJ>", {"E02", "E02-E03"}},
        {"11222333000181999", true, true, "<CNPJ>11222333000181</CNPJ>", {}},
    };
    for (const C& c : casos) {
        TGerador g;
        // Two IDs are passed because the number's length decides the tag. Up to 11 digits it is a
        // CPF under E03, padded from 1144477735 to 01144477735; longer or empty ones are a CNPJ
        // under E02.
        g.GerarCampoCNPJCPF(QStringLiteral("E02"), QStringLiteral("E03"), QString::fromUtf8(c.numero), c.obrigatorio,
                            c.zeros);
        EXPECT_EQ(g.ArquivoFormatoXML, c.xml) << c.numero;
        QStringList ids;
        // as_const keeps the loop from detaching the shared list. The next line takes what stands
        // between "ID:" and the first '/', so ID:B02/cUF gives B02.
        for (const QString& l : std::as_const(g.ListaDeAlertas))
            ids << l.section(QLatin1String("ID:"), 1).section(QLatin1Char('/'), 0, 0);
        EXPECT_EQ(ids, c.ids) << c.numero << ": " << g.ListaDeAlertas.join('\n').toStdString();
    }

    TGerador g;
    g.GerarCampoCNPJ(QStringLiteral("C02"), QStringLiteral("11.222.333/0001-81"), 1058, true);
    // With a country code other than 1058 the text A1 gives an empty tag and no alert.
    g.GerarCampoCNPJ(QStringLiteral("C02"), QStringLiteral("A1"), 2496, true);
    EXPECT_EQ(g.ArquivoFormatoXML, "<CNPJ>11222333000181</CNPJ><CNPJ/>");
    EXPECT_TRUE(g.ListaDeAlertas.isEmpty());
    g.GerarCampoCNPJ(QStringLiteral("C02"), {}, 1058, true);
    EXPECT_EQ(g.ListaDeAlertas.size(), 3); // no value, not digits, not a CNPJ
}

TEST(Gerador, DateKindsRefuseValuesThatAreNotDates)
{
    TGerador g;
    // Text that cannot be read as a date throws, unlike a bad number, which is written as 0.
    EXPECT_THROW(g.GerarCampo(fcData, {}, QStringLiteral("d"), 10, 10, 1, QStringLiteral("amanhã")),
                 EVUVuDFeException);
}

TEST(Gerador, TextFormFollowsTheLayout)
{
    TGerador g;
    // This character marks the place of a value in a layout line.
    const QChar m(0x00A8);
    // The text in angle brackets is the ID of the group that starts the record; the names after it
    // are matched to field names without regard to case, so qtd fills QTD.
    g.LayoutArquivoTXT = QStringList{QStringLiteral("<A01>NOTA FISCAL|QTD%1").arg(m),
                                     QStringLiteral("<B01>B|CUF%1|NATOP%1|ID%1^ID^").arg(m),
                                     QStringLiteral("<C01>EMIT|XNOME%1").arg(m),
                                     QStringLiteral("<E01>DEST|XNOME%1").arg(m),
                                     QStringLiteral("<H01>H01|NITEM%1").arg(m)};
    g.GerarGrupo(QStringLiteral("NFe"), QStringLiteral("A01"));
    g.GerarCampo(fcInteiro, {}, QStringLiteral("qtd"), 1, 3, 1, 1);
    g.GerarGrupo(QStringLiteral("ide"), QStringLiteral("B01"));
    g.GerarCampo(fcInteiro, {}, QStringLiteral("cUF"), 2, 2, 1, 35);
    g.GerarGrupo(QStringLiteral("/ide"));
    g.GerarGrupo(QStringLiteral("emit"), QStringLiteral("C01"));
    g.GerarCampo(fcTexto, {}, QStringLiteral("xNome"), 1, 60, 1, QStringLiteral("ACME"));
    g.GerarGrupo(QStringLiteral("/emit"));
    g.GerarGrupo(QStringLiteral("dest"), QStringLiteral("E01")); // a record left unfilled is dropped
    g.GerarGrupo(QStringLiteral("/dest"));
    // NITEM is filled from the attribute in the group's opening text, without any field being
    // written.
    g.GerarGrupo(QStringLiteral("det nItem=\"1\""), QStringLiteral("H01"));
    g.GerarGrupo(QStringLiteral("/det"));
    // Comes last, as it drops records with nothing filled, empties leftover places such as NATOP
    // and puts the document's id where ^ID^ stands.
    g.AjustarArquivoTXT(QStringLiteral("NFe123"));
    EXPECT_EQ(g.ArquivoFormatoTXT, "NOTA FISCAL|1\r\nB|35||NFe123\r\nEMIt|ACME\r\nH01|1");
}

TEST(Gerador, TextFormFieldsFillTheirOwnRecordOnly)
{
    TGerador g;
    const QChar m(0x00A8);
    g.LayoutArquivoTXT = QStringList{QStringLiteral("<N02>N02|ORIG%1|PFCP%1|^ID^").arg(m)};
    // Accent removal is switched off so that the marker character inside a value reaches the text
    // form.
    g.Opcoes.RetirarAcentos = false;
    g.Opcoes.QuebraLinha = QStringLiteral("|");
    // An earlier item's record left open keeps its field; values are never taken for placeholders or for the
    // document's id, and a '|' or a line break in one cannot shift the record's fields.
    g.GerarGrupo(QStringLiteral("ICMS00"), QStringLiteral("N02"));
    // The value contains the layout's own marker and must come out as it went in.
    g.GerarCampo(fcTexto, {}, QStringLiteral("orig"), 1, 9, 1, QStringLiteral("A%1B").arg(m));
    g.GerarGrupo(QStringLiteral("/ICMS00"));
    g.GerarGrupo(QStringLiteral("ICMS00"), QStringLiteral("N02"));
    g.GerarCampo(fcTexto, {}, QStringLiteral("orig"), 1, 9, 1, QStringLiteral("^ID^"));
    // Names the record for the next field directly; lower case has to match N02. The first N02
    // still has PFCP open, yet the value must go to the second.
    g.IDNivel = QStringLiteral("n02");
    // Bars separate the record's fields, so '|' and the line break, itself turned into '|' by
    // QuebraLinha, both end up as blanks.
    g.GerarCampo(fcTexto, {}, QStringLiteral("pFCP"), 1, 9, 1, QStringLiteral("x|y\nz"));
    g.GerarGrupo(QStringLiteral("/ICMS00"));
    g.AjustarArquivoTXT(QStringLiteral("NFe1"));
    EXPECT_EQ(g.ArquivoFormatoTXT, QStringLiteral("N02|A%1B||NFe1\r\nN02|^ID^|x y z|NFe1").arg(m));
}
