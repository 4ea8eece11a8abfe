#include "dfe/DFeAuxiliar.h"
#include "dfe/DFeException.h"
#include "dfe/Gerador.h"

#include <QDateTime>
#include <algorithm>
#include <random>
#include <vector>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <optional>
#include <random>

using namespace tavoren::dfe;

namespace {

const QString kMaior = QStringLiteral("Tamanho maior que o máximo permitido");

struct Caso {
    const char* nome;
    TdfeFormatoCampo tipo;
    int min, max, occ;
    QVariant valor;
    QString xml;    // what is written
    QString alerta; // the message part of the one alert, empty for none
};

QString Mensagem(const QString& linha)
{
    const int p = linha.indexOf(QLatin1String(") - "));
    return p < 0 ? linha : linha.mid(p + 4).chopped(1);
}

} // namespace

TEST(Gerador, FieldKindsSizesAndOccurrence)
{
    const QDateTime dt(QDate(2024, 3, 5), QTime(7, 8, 9, 870));
    const QDate zero(1899, 12, 30);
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
        TGerador g;
        g.GerarCampo(c.tipo, QStringLiteral("X01"), QStringLiteral("v"), c.min, c.max, c.occ, c.valor,
                     QStringLiteral("Valor"));
        EXPECT_EQ(g.ArquivoFormatoXML, c.xml) << c.nome;
        if (c.alerta.isEmpty()) {
            EXPECT_TRUE(g.ListaDeAlertas.isEmpty()) << c.nome << ": " << g.ListaDeAlertas.join('\n').toStdString();
        } else {
            ASSERT_EQ(g.ListaDeAlertas.size(), 1) << c.nome;
            EXPECT_EQ(Mensagem(g.ListaDeAlertas.first()), c.alerta) << c.nome;
        }
    }
}

// Plain fields are written on a direct path; the general path (taken, for one, when indenting) must give the
// same text and alerts for every value, and an amount must read the same as its double.
TEST(Gerador, DirectAndGeneralPathsWriteTheSame)
{
    struct Campo {
        TdfeFormatoCampo tipo;
        int min, max, occ;
        TValorCampo valor;
    };
    const QString textos[] = {QStringLiteral("abc"), QStringLiteral(" ab"), QStringLiteral("a  b"),
                              QStringLiteral("a b"), QStringLiteral("A & B <C> \"d\" 'e'"),
                              QStringLiteral("FEIJÃO çé"), QStringLiteral("linha\nquebra"), QStringLiteral("x\ty"),
                              QStringLiteral("12345678"), QStringLiteral("12A4"), QStringLiteral("   "),
                              QStringLiteral("ab cd ef"), QStringLiteral("ab  cdef"), QStringLiteral("abcdefg "),
                              QStringLiteral("abcdefg&"), QStringLiteral("abcdé"), QStringLiteral("abc\x7F"),
                              QStringLiteral("a b c"), QStringLiteral("ab  c"), QStringLiteral("a bc d"),
                              QStringLiteral("abc  de"), QStringLiteral("a<bcd"), QStringLiteral("abcd\u00E9"),
                              QStringLiteral("7891000315507"), QStringLiteral("abcdefg  hijklmn"),
                              QStringLiteral("abcdefgh ijklmno"), QStringLiteral("abcdefghijklmn<"),
                              QStringLiteral("abcdefghijklm "), QStringLiteral("abcd  efghijk"),
                              QString(), QStringLiteral("ab\u00A0"), QStringLiteral("\U0001F600 ok"),
                              QStringLiteral("texto com mais de oito caracteres  e dois brancos"),
                              QStringLiteral("ARROZ TIPO 1 & FEIJÃO CARIOCA <PACOTE> 5KG ITEM 2"),
                              QStringLiteral("abcdefgh  ijklmnop   qrstuvwx yz abcdefg hijklmn")};
    const Currency valores[] = {Currency(0), Currency(1.2350), Currency(-1.2350), Currency(-0.0049),
                                Currency(2.675), Currency(99999999999.9999), Currency::DeBruto(1000000000000000),
                                Currency::DeBruto(-123456789012345678), Currency(0.0001), Currency(123.45)};
    const double reais[] = {0.0, 2.675, -0.125, 1e13, 123.0000000001, 0.005, -0.004};
    // Every text of one to three characters over plain, blank, escaped, accented and edge-of-ASCII characters.
    QList<QString> todos(std::begin(textos), std::end(textos));
    const QString alfabeto = QStringLiteral("a &é~!");
    for (const QChar a : alfabeto) {
        todos.append(QString(a));
        for (const QChar b : alfabeto) {
            todos.append(QString(a) + b);
            for (const QChar c : alfabeto)
                todos.append(QString(a) + b + c);
        }
    }
    QList<Campo> campos;
    for (const QString& t : todos)
        for (TdfeFormatoCampo tipo : {fcTexto, fcDigitos})
            for (int occ : {0, 1})
                for (auto [min, max] : {std::pair{1, 60}, std::pair{3, 4}})
                    campos.append({tipo, min, max, occ, t});
    for (const Currency& v : valores)
        for (TdfeFormatoCampo tipo : {fcDec2, fcDec3, fcDec4, fcDec10})
            for (int occ : {0, 1})
                for (int max : {4, 15, 21})
                    campos.append({tipo, 1, max, occ, v});
    for (double d : reais)
        for (TdfeFormatoCampo tipo : {fcDec2, fcDec4})
            for (int occ : {0, 1})
                campos.append({tipo, 1, 15, occ, d});
    for (qint64 n : {qint64(0), qint64(7), qint64(-7), qint64(123456), qint64(9999999999)})
        for (TdfeFormatoCampo tipo : {fcInteiro, fcInteiro64})
            for (int occ : {0, 1})
                for (auto [min, max] : {std::pair{1, 12}, std::pair{3, 4}})
                    campos.append({tipo, min, max, occ, n});

    for (const Campo& c : campos) {
        TGerador direto, geral;
        geral.Opcoes.IdentarXML = true;
        direto.GerarCampo(c.tipo, QStringLiteral("X01"), QStringLiteral("v"), c.min, c.max, c.occ, c.valor,
                          QStringLiteral("Valor"));
        geral.GerarCampo(c.tipo, QStringLiteral("X01"), QStringLiteral("v"), c.min, c.max, c.occ, c.valor,
                         QStringLiteral("Valor"));
        const QString caso = QStringLiteral("kind %1 min %2 max %3 occ %4 value [%5]")
                                 .arg(c.tipo).arg(c.min).arg(c.max).arg(c.occ).arg(c.valor.textoAlerta());
        EXPECT_EQ(direto.ArquivoFormatoXML + (direto.ArquivoFormatoXML.isEmpty() ? "" : "\r\n"),
                  geral.ArquivoFormatoXML)
            << caso.toStdString();
        EXPECT_EQ(direto.ListaDeAlertas, geral.ListaDeAlertas) << caso.toStdString();
        // With the options fixed for a document, as the writers hold them.
        TGerador fixo;
        {
            const TGerador::TOpcoesFixas opcoes(fixo);
            fixo.GerarCampo(c.tipo, QStringLiteral("X01"), QStringLiteral("v"), c.min, c.max, c.occ, c.valor,
                            QStringLiteral("Valor"));
        }
        EXPECT_EQ(fixo.ArquivoFormatoXML, direto.ArquivoFormatoXML) << caso.toStdString();
        EXPECT_EQ(fixo.ListaDeAlertas, direto.ListaDeAlertas) << caso.toStdString();
        if (c.valor.tipo() == TValorCampo::vcFixo) {
            TGerador real;
            real.GerarCampo(c.tipo, QStringLiteral("X01"), QStringLiteral("v"), c.min, c.max, c.occ,
                            double(c.valor.bruto()) / 10000, QStringLiteral("Valor"));
            EXPECT_EQ(direto.ArquivoFormatoXML, real.ArquivoFormatoXML) << caso.toStdString();
        }
    }
}

// Runs keep the text of amounts they wrote for the rest of the document: a repeat must still meet its own field's
// sizes and places, and an amount and a double of the same bits are different values.
TEST(Gerador, RunsRepeatAmountsByValueAndPlaces)
{
    TGerador g;
    const TGerador::TOpcoesFixas opcoes(g);
    const auto run = [&g](auto escrever) {
        const qsizetype antes = g.ArquivoFormatoXML.size();
        TGerador::TTrecho t(g, 64);
        escrever(t);
        return t.Concluir() ? g.ArquivoFormatoXML.mid(antes).toStdString() : std::string("refused");
    };
    const Currency valor = Currency::DeBruto(1234567); // 123.4567
    EXPECT_EQ(run([&](auto& t) { t.Valor(valor, 2, 1, 15) << u"|"_v; }), "123.46|");
    EXPECT_EQ(run([&](auto& t) { t.Valor(valor, 2, 1, 2) << u"|"_v; }), "refused");
    EXPECT_EQ(run([&](auto& t) { t.Valor(valor, 2, 6, 15) << u"|"_v; }), "refused");
    EXPECT_EQ(run([&](auto& t) { t.Valor(valor, 4, 1, 15) << u"|"_v; }), "123.4567|");
    EXPECT_EQ(run([&](auto& t) { t.Valor(valor, 2, 1, 15).Valor(valor, 4, 1, 15) << u"|"_v; }), "123.46123.4567|");
    double real = 0;
    const std::int64_t bits = valor.bruto();
    std::memcpy(&real, &bits, sizeof real); // a tiny double with the amount's bits
    EXPECT_EQ(run([&](auto& t) { t.Real(real, 2, 1, 15) << u"|"_v; }), "0.00|");
    EXPECT_EQ(run([&](auto& t) { t.Real(2.5, 2, 1, 15).Valor(Currency(2.5), 2, 1, 15) << u"|"_v; }), "2.502.50|");
    EXPECT_EQ(run([&](auto& t) { t.Valor(valor, 2, 1, 15) << u"|"_v; }), "123.46|");
}

// Amounts and integers are formatted all digits at once; the text must be the plain decimal one: checked
// against a reference built digit by digit on a table of edge values and many random ones, through the helpers,
// the runs and the direct path.
TEST(Gerador, NumbersAreFormattedAsThePlainDecimalText)
{
    using namespace tavoren::dfe::detalhe;
#if defined(__SSE2__)
    // The vector step on its own, for every four-digit half: each lane one digit, the most significant first.
    for (std::uint32_t v = 0; v < 10000; ++v) {
        const std::uint32_t n = v * 10000 + (9999 - v);
        alignas(16) std::uint16_t lanes[8];
        _mm_store_si128(reinterpret_cast<__m128i*>(lanes), OitoDigitos(n));
        const QString esperado = QString::number(n).rightJustified(8, u'0');
        for (int i = 0; i < 8; ++i)
            ASSERT_EQ(lanes[i], esperado[i].unicode() - u'0') << n;
    }
#endif
    // The digits of n as Digitos16 gives them: its last k of sixteen, at least `minimo`.
    const auto digitos = [](std::uint64_t n, int minimo) {
        char16_t d[16];
        const int k = Digitos16(n, d, minimo);
        return QString(reinterpret_cast<const QChar*>(d + 16 - k), k).toStdString();
    };
    // An amount with four places (its value times 10^4) as text with `casas` places, half away from zero.
    const auto fixo = [](std::int64_t bruto, int casas) {
        const std::uint64_t q = bruto < 0 ? 0 - std::uint64_t(bruto) : std::uint64_t(bruto);
        std::uint64_t d = 1;
        for (int i = casas; i < 4; ++i)
            d *= 10;
        const std::uint64_t r = (q + d / 2) / d;
        QString t = (QString::number(r) + QString(qMax(0, casas - 4), u'0')).rightJustified(casas + 1, u'0');
        if (casas > 0)
            t.insert(t.size() - casas, u'.');
        if (bruto < 0 && r != 0)
            t.prepend(u'-');
        return t;
    };
    const auto deFixo = [](std::int64_t bruto, int casas) {
        TDecimal::Digitos d;
        TDecimal r(d);
        if (!PrepararFixo(r, bruto, casas))
            return std::string("null");
        char16_t buf[48];
        char16_t* inicio = buf + 48 - r.Tamanho();
        r.Escrever(inicio);
        return QString(reinterpret_cast<const QChar*>(inicio), buf + 48 - inicio).toStdString();
    };
    const auto deReal = [](double v, int casas) -> std::optional<QString> {
        char16_t buf[48];
        const char16_t* inicio = DecimalDeReal(v, casas, buf + 48);
        if (!inicio)
            return std::nullopt;
        return QString(reinterpret_cast<const QChar*>(inicio), buf + 48 - inicio);
    };
    // Through a run and through the direct path, with the sizes just met and just missed.
    const auto porCaminhos = [](const TValorCampo& valor, int casas, const QString& esperado) {
        std::optional<TdfeFormatoCampo> tipo;
        for (TdfeFormatoCampo t : {fcDec1, fcDec2, fcDec3, fcDec4, fcDec5, fcDec6, fcDec7, fcDec8, fcDec10})
            if (CasasDecimais(t) == casas)
                tipo = t;
        const int max = int(esperado.size()) - 1; // the point does not count
        for (int folga : {0, 1, 8}) {
            TGerador g;
            const TGerador::TOpcoesFixas opcoes(g);
            {
                TGerador::TTrecho t(g, 3 + max + folga + 1);
                t << u"<v>"_v;
                if (valor.tipo() == TValorCampo::vcFixo)
                    t.Valor(Currency::DeBruto(valor.bruto()), casas, max, max + folga);
                else
                    t.Real(valor.real(), casas, max, max + folga);
                EXPECT_TRUE(t.Concluir()) << esperado.toStdString();
            }
            EXPECT_EQ(g.ArquivoFormatoXML.toStdString(), "<v>" + esperado.toStdString()) << folga;
            if (!tipo)
                continue;
            g.GerarCampo(*tipo, {}, QStringLiteral("v"), max, max + folga, 1, valor);
            EXPECT_EQ(g.ArquivoFormatoXML, "<v>" + esperado + "<v>" + esperado + "</v>")
                << g.ArquivoFormatoXML.toStdString() << " " << folga;
            EXPECT_TRUE(g.ListaDeAlertas.isEmpty());
        }
        // One character too many or too few: the run is taken back.
        for (auto [min, max2] : {std::pair{max, max - 1}, std::pair{max + 1, max + 9}}) {
            TGerador g;
            const TGerador::TOpcoesFixas opcoes(g);
            TGerador::TTrecho t(g, 32);
            t << u"<v>"_v;
            if (valor.tipo() == TValorCampo::vcFixo)
                t.Valor(Currency::DeBruto(valor.bruto()), casas, min, max2);
            else
                t.Real(valor.real(), casas, min, max2);
            EXPECT_FALSE(t.Concluir()) << esperado.toStdString();
            EXPECT_TRUE(g.ArquivoFormatoXML.isEmpty());
        }
    };

    const std::int64_t brutos[] = {0, 1, 4, 5, 9, 10, 49, 50, 99, 100, 4999, 5000, 9999, 10000, 99994999, 99995000,
                                   99999999, 100000000, 100004999, 100005000, 999999999999999, 999999999995000,
                                   1000000000000000, 123456789012345, 9223372036854775807LL};
    for (std::int64_t b : brutos) {
        for (std::int64_t bruto : {b, -b}) {
            for (int casas : {0, 1, 2, 3, 4, 5, 7, 10}) {
                const bool cabe = bruto > -1000000000000000 && bruto < 1000000000000000;
                const QString esperado = cabe ? fixo(bruto, casas) : QStringLiteral("null");
                ASSERT_EQ(deFixo(bruto, casas), esperado.toStdString()) << bruto << " " << casas;
                if (cabe && casas > 0)
                    porCaminhos(Currency::DeBruto(bruto), casas, esperado);
            }
        }
    }
    for (std::uint64_t n : {0ULL, 7ULL, 10ULL, 99999999ULL, 100000000ULL, 100000001ULL, 1234567890123456ULL,
                            9999999999999999ULL}) {
        for (int minimo : {1, 5, 8, 9, 16})
            EXPECT_EQ(digitos(n, minimo), QString::number(n).rightJustified(minimo, u'0').toStdString());
    }
    const double reais[] = {0.0, 0.5, 2.675, -0.125, 0.004, -0.004, 23.4567, 1e12 - 0.25, 9999999.99, 0.0000000001,
                            1e-11, 123.0000000001};
    for (double v : reais) {
        for (int casas : {1, 2, 4, 7, 10}) {
            const auto texto = deReal(v, casas);
            if (!texto)
                continue;
            EXPECT_EQ(texto->toStdString(), FormatarDecimalXML(v, casas).toStdString()) << v << " " << casas;
            porCaminhos(v, casas, *texto);
        }
    }

    // Random values of every length, each through the helpers, and one in 64 through the runs and fields too.
    std::mt19937_64 aleatorio(20261217);
    for (int i = 0; i < 300000; ++i) {
        const std::uint64_t r = aleatorio();
        const std::uint64_t n = r >> (r % 64);
        if (n < 10000000000000000ULL) {
            const int minimo = 1 + int(r >> 60);
            ASSERT_EQ(digitos(n, minimo), QString::number(n).rightJustified(minimo, u'0').toStdString());
        }
        const std::int64_t bruto = std::int64_t(n % 1000000000000000ULL) * (r & 1 ? -1 : 1);
        const int casas = int(r >> 60) % 11;
        const QString esperado = fixo(bruto, casas);
        ASSERT_EQ(deFixo(bruto, casas), esperado.toStdString()) << bruto << " " << casas;
        const double v = double(std::int64_t(n % 10000000000000ULL) * (r & 2 ? -1 : 1)) / 1e6;
        const auto texto = deReal(v, casas);
        if (texto) {
            ASSERT_EQ(texto->toStdString(), FormatarDecimalXML(v, casas).toStdString()) << v << " " << casas;
        }
        if (i % 64 == 0 && casas > 0) {
            porCaminhos(Currency::DeBruto(bruto), casas, esperado);
            if (texto)
                porCaminhos(v, casas, *texto);
        }
        // Integers through the direct path, padded to the minimum.
        if (i % 16 == 0) {
            const qint64 inteiro = qint64(n >> 1);
            const int min = int(r >> 59) % 17;
            TGerador g;
            g.GerarCampo(fcInteiro64, {}, QStringLiteral("v"), min, 20, 1, inteiro);
            ASSERT_EQ(g.ArquivoFormatoXML.toStdString(),
                      "<v>" + QString::number(inteiro).rightJustified(min, u'0').toStdString() + "</v>")
                << inteiro << " " << min;
        }
    }
}

TEST(Gerador, OptionsChangeHowFieldsAreWritten)
{
    TGerador g;
    g.Opcoes.SuprimirDecimais = true;
    g.GerarCampo(fcDec2, {}, QStringLiteral("a"), 1, 15, 1, 0.0);
    g.GerarCampo(fcDec2, {}, QStringLiteral("b"), 1, 15, 1, 5.0);
    g.GerarCampo(fcDec2, {}, QStringLiteral("c"), 1, 15, 1, 5.5);
    g.Opcoes.SuprimirDecimais = false;
    g.Opcoes.DecimalChar = ',';
    g.GerarCampo(fcDec3, {}, QStringLiteral("d"), 1, 15, 1, 1.5);
    g.Opcoes.TagVaziaNoFormatoResumido = false;
    g.GerarCampo(fcTexto, {}, QStringLiteral("e"), 0, 15, 1, QString(), {}, true, QStringLiteral("n=\"1\""));
    g.GerarCampo(fcTexto, {}, QStringLiteral("f"), 0, 15, -1, QStringLiteral("never"));
    g.Prefixo = QStringLiteral("ns:");
    g.GerarCampo(fcTexto, {}, QStringLiteral(" g "), 0, 15, 1, QStringLiteral("x"), {}, true,
                 QStringLiteral(" n=\"2\" "));
    EXPECT_EQ(g.ArquivoFormatoXML, "<a>0</a><b>5</b><c>5.50</c><d>1,500</d><e n=\"1\"></e><ns:g n=\"2\">x</ns:g>");
    EXPECT_TRUE(g.ListaDeAlertas.isEmpty());
}

TEST(Gerador, TextIsEscapedAndCleanedUnlessAlreadyXml)
{
    TGerador g;
    g.Opcoes.QuebraLinha = QStringLiteral("|");
    g.GerarCampo(fcTexto, {}, QStringLiteral("a"), 1, 60, 1, QStringLiteral("Pão  &  Cia \"<x>\"\r\n'2'"));
    g.GerarCampo(fcTexto, {}, QStringLiteral("b"), 1, 60, 1, QStringLiteral("<![CDATA[a&b]]>"), {}, false);
    EXPECT_EQ(g.ArquivoFormatoXML,
              "<a>Pao &amp; Cia &quot;&lt;x&gt;&quot;|&#39;2&#39;</a><b><![CDATA[a&b]]></b>");
    // Sizes count the text before escaping.
    EXPECT_TRUE(g.ListaDeAlertas.isEmpty());
}

TEST(Gerador, TextWrittenInPlaceMatchesTheTextTreatment)
{
    // The generator prepares most texts while appending them; the result must be what TratarTextoXML gives.
    const QString textos[] = {
        QStringLiteral("plain"),
        QStringLiteral("  Pão  &  Cia  "),
        QStringLiteral("<a href=\"x\">'q'</a>"),
        QStringLiteral("tab\there and\u00A0nbsp \u00D7\u00F7 \u00BF?"),
        QStringLiteral("emoji \U0001F600 and lone \xD800 half"),
        QStringLiteral("Ωmega and 中文"),
        QStringLiteral("line\r\nbreak\rand\nmore"),
        QStringLiteral("   "),
        // Long enough for the eight-at-a-time steps: words, single and double blanks at every position.
        QStringLiteral("ARROZ TIPO 1 & FEIJÃO CARIOCA <PACOTE> 5KG ITEM 2"),
        QStringLiteral("abcdefgh  ijklmnop   qrstuvwx yz abcdefg hijklmn"),
        QStringLiteral("12345678 1234567 123456789 &&&&&&&& '' \"\"\"\"\"\"\"\""),
        QStringLiteral("        eight blanks first and last        "),
    };
    for (const bool espacos : {true, false}) {
        for (const bool acentos : {true, false}) {
            for (const QString& t : textos) {
                TGerador g;
                g.Opcoes.RetirarEspacos = espacos;
                g.Opcoes.RetirarAcentos = acentos;
                g.Opcoes.QuebraLinha = QStringLiteral("|");
                g.GerarCampo(fcTextoIntegral, {}, QStringLiteral("v"), 0, 500, 1, t);
                const QString tratado = TratarTextoXML(espacos, t, acentos, true, QStringLiteral("|"));
                const QString esperado = t.isEmpty() ? QStringLiteral("<v/>")
                                                     : QStringLiteral("<v>") + tratado + QStringLiteral("</v>");
                EXPECT_EQ(g.ArquivoFormatoXML, esperado) << t.toStdString() << espacos << acentos;
            }
        }
    }
}

TEST(Gerador, TextPreparedInPlaceMatchesOverBlockEdgesAndRandomTexts)
{
    // The in-place preparation works on blocks of characters; compare it with TratarTextoXML on every position of
    // the characters it treats apart, and on random texts from a small alphabet. The text lies once against the end
    // of a page and once against the beginning of one, its neighbours pages that cannot be read, so that a read
    // outside it stops the test; the room (six characters each) is followed by marks that must stay.
    const long pagina = sysconf(_SC_PAGESIZE);
    auto* paginas =
        static_cast<char*>(mmap(nullptr, 3 * pagina, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(paginas, MAP_FAILED);
    ASSERT_EQ(mprotect(paginas, pagina, PROT_NONE), 0);
    ASSERT_EQ(mprotect(paginas + 2 * pagina, pagina, PROT_NONE), 0);
    const auto comparar = [&](const QString& t) {
        const qsizetype n = t.size();
        std::vector<char16_t> destino(6 * n + 40, u'#');
        for (char16_t* texto : {reinterpret_cast<char16_t*>(paginas + 2 * pagina) - n,
                                reinterpret_cast<char16_t*>(paginas + pagina)}) {
            std::copy_n(reinterpret_cast<const char16_t*>(t.constData()), n, texto);
            for (const bool espacos : {true, false}) {
                for (const bool acentos : {true, false}) {
                    std::fill(destino.begin(), destino.end(), u'#');
                    const char16_t* fim = TratarTextoXMLEm(destino.data(), QStringView(texto, n), espacos, acentos);
                    const bool soGeral = std::any_of(t.begin(), t.end(), [&](QChar c) {
                        const char16_t u = c.unicode();
                        return (u < 32 || u > 126) && (u == '\n' || u == '\r' || !acentos);
                    });
                    const std::string nome = t.toStdString() + (espacos ? " [collapsed" : " [kept") +
                                             (acentos ? ", folded]" : ", accents kept]");
                    if (soGeral) {
                        EXPECT_EQ(fim, nullptr) << nome;
                    } else if (!fim) {
                        ADD_FAILURE() << "not prepared: " << nome;
                    } else {
                        EXPECT_EQ(QStringView(destino.data(), fim - destino.data()),
                                  TratarTextoXML(espacos, t, acentos, true, QStringLiteral("|")))
                            << nome;
                    }
                    const auto marca = [](char16_t c) { return c == u'#'; };
                    EXPECT_TRUE(std::all_of(destino.begin() + 6 * n, destino.end(), marca))
                        << "written past the room: " << nome;
                    if (testing::Test::HasFailure())
                        return false;
                }
            }
        }
        return true;
    };

    // Each special piece at every position of plain texts of 1 to 40 characters, alone and next to a blank.
    const QString pecas[] = {
        QStringLiteral(" "),  QStringLiteral("  "),   QStringLiteral("   "),      QStringLiteral("&"),
        QStringLiteral("\""), QStringLiteral("'"),    QStringLiteral("<>"),       QStringLiteral("Ã"),
        QStringLiteral("é "), QStringLiteral(" \t "), QStringLiteral("\U0001F600"), QStringLiteral("\U0001F600 "),
        QStringLiteral("\xD800"), QStringLiteral("\n"), QStringLiteral("\r\n"),    QStringLiteral("\u00A0\u0100"),
        QStringLiteral("# "), QStringLiteral("\x7F"),
    };
    const QString letras = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMN");
    for (int tamanho = 1; tamanho <= 40; ++tamanho)
        for (int pos = 0; pos < tamanho; ++pos)
            for (const QString& peca : pecas) {
                QString t = letras.left(tamanho);
                t.replace(pos, qMin<qsizetype>(peca.size(), tamanho - pos), peca);
                ASSERT_TRUE(comparar(t));
            }

    // Escapes filling the room, then one or two plain characters.
    for (int tamanho = 1; tamanho <= 40; ++tamanho) {
        ASSERT_TRUE(comparar(QString(tamanho - 1, QLatin1Char('"')) + QLatin1Char('x')));
        ASSERT_TRUE(comparar(QString(tamanho, QLatin1Char('"')) + QStringLiteral("xy")));
    }

    // Random texts: plain letters and blanks most often, then the escaped five, accents, a surrogate pair, a lone
    // half, a tab and, rarely, a line break.
    const QString alfabeto[] = {
        QStringLiteral("a"), QStringLiteral("Z"), QStringLiteral("7"), QStringLiteral(" "),  QStringLiteral(" "),
        QStringLiteral(" "), QStringLiteral("&"), QStringLiteral("<"), QStringLiteral(">"),  QStringLiteral("\""),
        QStringLiteral("'"), QStringLiteral("Ã"), QStringLiteral("é"), QStringLiteral("\U0001F600"),
        QStringLiteral("\xDC00"), QStringLiteral("\t"), QStringLiteral("#"), QStringLiteral("~"),
    };
    std::mt19937 gerador(20241217);
    std::uniform_int_distribution<int> tamanhos(1, 40), pecasAleatorias(0, std::size(alfabeto) - 1), raro(0, 199);
    for (int vez = 0; vez < 20000; ++vez) {
        QString t;
        for (int k = tamanhos(gerador); k > 0; --k) {
            const int x = pecasAleatorias(gerador);
            t += x < 3 ? QString(letras.at(raro(gerador) % letras.size())) : alfabeto[x];
        }
        if (raro(gerador) == 0)
            t.insert(raro(gerador) % (t.size() + 1), QLatin1Char('\n'));
        ASSERT_TRUE(comparar(t));
    }
    munmap(paginas, 3 * pagina);
}

TEST(Gerador, AlertLineNamesTheOpenGroups)
{
    TGerador g;
    g.GruposForaDoCaminho = QStringLiteral("|NFe xmlns|");
    g.GerarGrupo(QStringLiteral("NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\""));
    g.GerarGrupo(QStringLiteral("infNFe versao=\"4.00\""));
    g.GerarGrupo(QStringLiteral("ide"), QStringLiteral("B01"));
    g.GerarCampo(fcInteiro, QStringLiteral("B02"), QStringLiteral("cUF"), 2, 2, 1, 99,
                 QStringLiteral(" Código IBGE da UF "));
    g.AdicionarAlerta(QStringLiteral("B02"), QStringLiteral("cUF"), QStringLiteral(" Código IBGE da UF "),
                      QStringLiteral("Conteúdo inválido"));
    g.AdicionarAlerta(QStringLiteral("B02"), QStringLiteral("cUF"), {}, QStringLiteral("  "));
    g.GerarGrupo(QStringLiteral("/ide"));
    g.GerarGrupo(QStringLiteral("det nItem=\"1\""));
    g.GerarGrupo(QStringLiteral("prod"));
    g.GerarGrupo(QStringLiteral("/prod"));
    g.GerarGrupo(QStringLiteral("/det"));
    g.GerarCampo(fcTexto, QStringLiteral("W01"), QStringLiteral("x"), 1, 1, 1, QString(), QStringLiteral("X"));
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
    EXPECT_EQ(g.ArquivoFormatoXML, "<a>\r\n   <b>\r\n      <c>1</c>\r\n      <d/>\r\n   </b>\r\n</a>\r\n");
    EXPECT_EQ(g.Opcoes.NivelDeRecuo, 0);
}

TEST(Gerador, OnlyValidatingWritesNothingButAlertsTheSame)
{
    auto escrever = [](TGerador& g) {
        g.GerarGrupo(QStringLiteral("a"), QStringLiteral("A"));
        g.GerarCampo(fcTexto, QStringLiteral("A1"), QStringLiteral("t"), 0, 2, 1, QStringLiteral("abc"));
        g.GerarCampo(fcDigitos, QStringLiteral("A2"), QStringLiteral("d"), 1, 2, 1, QString());
        g.GerarCampoCNPJCPF(QStringLiteral("A3"), QStringLiteral("A4"), QStringLiteral("123"), true, false);
        g.GerarGrupo(QStringLiteral("/a"));
    };
    TGerador normal, validar;
    validar.Opcoes.SomenteValidar = true;
    normal.LayoutArquivoTXT = validar.LayoutArquivoTXT = QStringList{QStringLiteral("<A>A|T\u00A8")};
    escrever(normal);
    escrever(validar);
    EXPECT_FALSE(normal.ListaDeAlertas.isEmpty());
    EXPECT_EQ(validar.ListaDeAlertas, normal.ListaDeAlertas);
    EXPECT_TRUE(validar.ArquivoFormatoXML.isEmpty());
    EXPECT_TRUE(validar.ArquivoFormatoTXT.isEmpty());
    EXPECT_TRUE(normal.ArquivoFormatoTXT.contains(QLatin1String("A|abc")));
}

TEST(Gerador, CnpjOrCpf)
{
    struct C {
        const char* numero;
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
        g.GerarCampoCNPJCPF(QStringLiteral("E02"), QStringLiteral("E03"), QString::fromUtf8(c.numero), c.obrigatorio,
                            c.zeros);
        EXPECT_EQ(g.ArquivoFormatoXML, c.xml) << c.numero;
        QStringList ids;
        for (const QString& l : std::as_const(g.ListaDeAlertas))
            ids << l.section(QLatin1String("ID:"), 1).section(QLatin1Char('/'), 0, 0);
        EXPECT_EQ(ids, c.ids) << c.numero << ": " << g.ListaDeAlertas.join('\n').toStdString();
    }

    TGerador g;
    g.GerarCampoCNPJ(QStringLiteral("C02"), QStringLiteral("11.222.333/0001-81"), 1058, true);
    g.GerarCampoCNPJ(QStringLiteral("C02"), QStringLiteral("A1"), 2496, true);
    EXPECT_EQ(g.ArquivoFormatoXML, "<CNPJ>11222333000181</CNPJ><CNPJ/>");
    EXPECT_TRUE(g.ListaDeAlertas.isEmpty());
    g.GerarCampoCNPJ(QStringLiteral("C02"), {}, 1058, true);
    EXPECT_EQ(g.ListaDeAlertas.size(), 3); // no value, not digits, not a CNPJ
}

TEST(Gerador, DateKindsRefuseValuesThatAreNotDates)
{
    TGerador g;
    EXPECT_THROW(g.GerarCampo(fcData, {}, QStringLiteral("d"), 10, 10, 1, QStringLiteral("amanhã")),
                 EVUVuDFeException);
}

TEST(Gerador, TextFormFollowsTheLayout)
{
    TGerador g;
    const QChar m(0x00A8);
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
    g.GerarGrupo(QStringLiteral("det nItem=\"1\""), QStringLiteral("H01"));
    g.GerarGrupo(QStringLiteral("/det"));
    g.AjustarArquivoTXT(QStringLiteral("NFe123"));
    EXPECT_EQ(g.ArquivoFormatoTXT, "NOTA FISCAL|1\r\nB|35||NFe123\r\nEMIt|ACME\r\nH01|1");
}
