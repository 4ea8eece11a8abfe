/*
 * Checks the text, number, amount-in-words and date routines against literal expected results. The
 * larger tests loop over a local table of inputs and expected values, and SCOPED_TRACE names the
 * row in a failure message. The routines are called directly and the tests share no state; only
 * the date warning goes through the answer provider, so its test installs a recording provider for
 * the length of its scope. Where a routine must return the double nearest to a decimal result the
 * comparison is exact, while amounts split into parts allow a small tolerance.
 */
#include "framework/data/Arredondamento.h"
#include "framework/data/ConversionError.h"
#include "framework/data/EventosTexto.h"
#include "framework/widgets/EventosEdicao.h"
#include "framework/widgets/ProvedorRespostas.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include <numeric>

using namespace tavoren;
using namespace Qt::Literals::StringLiterals;

namespace {

// Reads up to the terminating zero, so the tables can hold plain char16_t pointers and convert
// them only when a row is used.
QString U(const char16_t* s) { return QString::fromUtf16(s); }

// Answers every message box with OK and keeps what was shown.
class ProvedorGravador : public TProvedorRespostas {
public:
    // Installation happens while m_anterior is initialized. mensagens is declared before it and so
    // already exists when the first message can arrive. The destructor puts the replaced provider
    // back, so nested instances must end in reverse order of creation.
    ProvedorGravador() : m_anterior(InstalarProvedorRespostas(this)) {}
    ~ProvedorGravador() override { InstalarProvedorRespostas(m_anterior); }
    int ExibirMensagem(TFormMens&, const TMensagemExibida& m) override
    {
        mensagens.append(m);
        return mrOk;
    }
    // A text request is refused with its output string untouched, and a modal dialog counts as
    // cancelled without being run.
    bool ObterTexto(const QString&, const QString&, QString&) override { return false; }
    int ExecutarModal(QWidget&) override { return mrCancel; }

    QList<TMensagemExibida> mensagens;

private:
    TProvedorRespostas* m_anterior;
};

} // namespace

// ---- text ------------------------------------------------------------------------------------------------

TEST(AlinharTexto, PreencheOuCortaConformeALetra)
{
    // With 'c' an odd number of blanks puts the extra one on the right: "ABC" in 6 gets one before
    // and two after. Truncation keeps the right end for 'd' and the left end for 'e' and 'c'. An
    // unknown letter such as 'x' never pads, but still cuts like 'd'. Without truncar a text that
    // is too long comes back whole.
    const struct {
        const char16_t* texto;
        int largura;
        char16_t alinhamento;
        bool truncar;
        const char16_t* esperado;
    } casos[] = {
        {u"ABC", 6, u'c', false, u" ABC  "},
        {u"ABCD", 7, u'c', false, u" ABCD  "},
        {u"ABC", 6, u'e', false, u"ABC   "},
        {u"ABC", 6, u'd', false, u"   ABC"},
        {u"", 3, u'e', false, u"   "},
        {u"ABC", 3, u'd', true, u"ABC"},
        {u"ABC", 2, u'd', true, u"BC"},
        {u"ABC", 2, u'e', true, u"AB"},
        {u"ABC", 2, u'c', true, u"AB"},
        {u"ABC", 2, u'x', true, u"BC"},
        {u"ABC", 2, u'e', false, u"ABC"},
        {u"ABC", 6, u'x', false, u"ABC"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(U(c.texto).toStdString() + " " + std::to_string(c.largura) + char(c.alinhamento));
        EXPECT_EQ(AlinharTexto(U(c.texto), c.largura, QChar(c.alinhamento), c.truncar), U(c.esperado));
    }
}

TEST(RepetirCaractere, AoMenosUmaVez)
{
    // A count of zero or less still gives one character, so callers cannot use 0 to get an empty
    // string.
    EXPECT_EQ(RepetirCaractere(u'-', 3), u"---");
    EXPECT_EQ(RepetirCaractere(u'-', 0), u"-");
    EXPECT_EQ(RepetirCaractere(u'-', -2), u"-");
}

TEST(QuebrarTextoLinhas, QuebraPorPalavras)
{
    // juntar turns a line break into a blank, so "AAA" and "BBB" share a line when the width
    // allows it. manterVazias keeps the empty line between two breaks. An empty text gives an
    // empty list even with manterVazias set, not a list with one empty line.
    const struct {
        const char16_t* texto;
        int largura;
        bool juntar;
        bool manterVazias;
        QStringList esperado;
    } casos[] = {
        {u"O rato roeu a roupa do rei", 10, false, false, {"O rato", "roeu a", "roupa do", "rei"}},
        // A word that fills the line exactly still goes on it.
        {u"ABCDE FGHI JK", 10, false, false, {"ABCDE FGHI", "JK"}},
        // A word longer than the width is never split.
        {u"AB ABCDEFGHIJKLMN CD", 5, false, false, {"AB", "ABCDEFGHIJKLMN", "CD"}},
        {u"AAA\r\nBBB", 20, false, false, {"AAA", "BBB"}},
        {u"AAA\r\nBBB", 20, true, false, {"AAA BBB"}},
        {u"AAA\r\n\r\nBBB", 20, false, true, {"AAA", "", "BBB"}},
        {u"AAA\r\n\r\nBBB", 20, false, false, {"AAA", "BBB"}},
        // Bare LF, as the program's own edits write it, breaks lines like CR LF.
        {u"AAA\nBBB", 20, false, false, {"AAA", "BBB"}},
        {u"AAA\nBBB", 20, true, false, {"AAA BBB"}},
        {u"  AAA   ", 20, false, false, {"AAA"}},
        {u"", 10, false, true, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(U(c.texto).toStdString());
        EXPECT_EQ(QuebrarTextoLinhas(U(c.texto), c.largura, c.juntar, c.manterVazias), c.esperado);
    }
}

// A line break that comes with a word too long for the current line still ends that word's line, and a long
// word at the start of a line does not leave an empty line in front of it.
TEST(QuebrarTextoLinhas, QuebraDoTextoNaoSePerdeEPalavraLongaNaoGeraLinhaVazia)
{
    // "AAAA BBBB" takes 9 of the 10 columns, so CCCC moves to a new line and brings its break
    // along. If that break were lost, "CCCC DDDD" would also fit in 9 columns and the two words
    // would be joined.
    EXPECT_EQ(QuebrarTextoLinhas(u"AAAA BBBB CCCC\r\nDDDD"_s, 10, false, false),
              QStringList({"AAAA BBBB", "CCCC", "DDDD"}));
    // manterVazias is true here on purpose: an empty line produced ahead of the long word would be
    // kept and show up in the result.
    EXPECT_EQ(QuebrarTextoLinhas(u"ABCDEFGHIJ XY"_s, 5, false, true), QStringList({"ABCDEFGHIJ", "XY"}));
}

TEST(RemoverAcentos, TrocaAcentosEFiltraOQueAImpressoraNaoAceita)
{
    // The result can be longer than the input, since º becomes "o." and ª becomes "a.". The two
    // flags turn percent signs and periods into blanks. Apostrophes, loose accent marks and the
    // euro sign become blanks too, one for one, which keeps the columns in place, while braces,
    // the bar, tabs and line breaks pass through.
    const struct {
        const char16_t* texto;
        bool percentual;
        bool ponto;
        const char16_t* esperado;
    } casos[] = {
        {u"Nº 5%", true, false, u"No. 5 "},
        {u"Nº 5%", false, false, u"No. 5%"},
        {u"1ª", false, false, u"1a."},
        {u"1.5", false, true, u"1 5"},
        {u"AÇÃO É ÓTIMA à ñ", false, false, u"ACAO E OTIMA a n"},
        {u"D'Ávila ~^`", false, false, u"D Avila    "},
        {u"Müller Ä Ö", false, false, u"Müller    "},
        {u"{a|b}\t\r\n", false, false, u"{a|b}\t\r\n"},
        {u"5€", false, false, u"5 "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(U(c.texto).toStdString());
        EXPECT_EQ(RemoverAcentos(U(c.texto), c.percentual, c.ponto), U(c.esperado));
    }
}

TEST(RotinasDeTexto, PequenasLimpezas)
{
    EXPECT_EQ(RemoverZerosEsquerda(u"000120"_s), u"120");
    // A text made only of zeros keeps its last one, but an empty text stays empty and does not
    // become "0".
    EXPECT_EQ(RemoverZerosEsquerda(u"000"_s), u"0");
    EXPECT_EQ(RemoverZerosEsquerda(u""_s), u"");
    EXPECT_EQ(RemoverZerosEsquerda(u"1200"_s), u"1200");
    EXPECT_EQ(ExtrairDigitos(u"123.456.789-00"_s), u"12345678900");
    EXPECT_EQ(RemoverEspacos(u" a b "_s), u"ab");
    // The code is what stands before the hyphen, trimmed. Without a hyphen the whole text is the
    // code.
    EXPECT_EQ(ExtrairCodigoTexto(u"  12 - CAIXA "_s), u"12");
    EXPECT_EQ(ExtrairCodigoTexto(u"12-CAIXA"_s), u"12");
    EXPECT_EQ(ExtrairCodigoTexto(u"12"_s), u"12");
    EXPECT_TRUE(ContemVirgula(u"1,5"_s));
    EXPECT_FALSE(ContemVirgula(u"1.5"_s));
}

TEST(RotinasDeTexto, ListasSeparadasPorPontoEVirgula)
{
    EXPECT_EQ(ContarItensLista(u"1;2;3"_s), 3);
    // A closing semicolon does not count as one more item.
    EXPECT_EQ(ContarItensLista(u"1;2;3;"_s), 3);
    EXPECT_EQ(ContarItensLista(u"1"_s), 1);
    EXPECT_EQ(ContarItensLista(u""_s), 0);

    // Empty items and blanks around the numbers are dropped before sorting. An item that is not a
    // number raises an error instead of being skipped.
    EXPECT_EQ(OrdenarListaNumeros(u"30; 10;;20;"_s), u"10;20;30");
    EXPECT_EQ(OrdenarListaNumeros(u";5;1;-2"_s), u"-2;1;5");
    EXPECT_EQ(OrdenarListaNumeros(u""_s), u"");
    EXPECT_THROW(OrdenarListaNumeros(u"1;x"_s), ConversionError);
}

TEST(LocalizarCodigoCombo, ComparaAParteDoCodigo)
{
    QComboBox combo;
    combo.addItems({"1 - UM", "12 - DOZE", "3-TRES"});
    EXPECT_EQ(LocalizarCodigoCombo(&combo, "12"), 1);
    EXPECT_EQ(LocalizarCodigoCombo(&combo, "3"), 2);
    // "2" must not match "12 - DOZE": the whole code is compared, not a part of it. A null combo
    // box gives -1, the same answer as a code that is not found.
    EXPECT_EQ(LocalizarCodigoCombo(&combo, "2"), -1);
    EXPECT_EQ(LocalizarCodigoCombo(nullptr, "1"), -1);
}

// ---- numbers ---------------------------------------------------------------------------------------------

TEST(ConverterTextoNumero, LeOTextoDigitadoOuDaZero)
{
    // The period is dropped as a thousands separator and the comma is the decimal mark, so
    // "1.234,56" reads as 1234.56. Letters, the currency sign and blanks are ignored. What still
    // forms no number, such as two commas or a minus at the end, gives 0 and no error.
    EXPECT_DOUBLE_EQ(ConverterTextoNumero(u"1.234,56"_s), 1234.56);
    EXPECT_DOUBLE_EQ(ConverterTextoNumero(u"R$ -10,5"_s), -10.5);
    EXPECT_EQ(ConverterTextoNumero(u"abc"_s), 0);
    EXPECT_EQ(ConverterTextoNumero(u""_s), 0);
    EXPECT_EQ(ConverterTextoNumero(u"1,2,3"_s), 0);
    EXPECT_EQ(ConverterTextoNumero(u"5-"_s), 0);
}

TEST(ObterParteInteira, ParteInteiraDoTextoDoValor)
{
    EXPECT_EQ(ObterParteInteira(1234.56), 1234);
    EXPECT_EQ(ObterParteInteira(-1234.56), -1234);
    EXPECT_EQ(ObterParteInteira(-0.5), 0);
    // The value's text has 15 significant digits: a product a hair below 1 reads as 1.
    EXPECT_EQ(ObterParteInteira(0.9999999999999999), 1);
    // 3e9 is above 2147483647, the largest 32-bit integer, and gives 0 rather than a wrapped
    // value.
    EXPECT_EQ(ObterParteInteira(3e9), 0);
    EXPECT_EQ(ObterParteInteira(1e20), 0);
}

TEST(TruncarDecimais, CortaSemArredondar)
{
    // Cutting goes towards zero for negative values as well, so -1.555 becomes -1.55. 0.1 + 0.2 is
    // slightly above 0.3 in binary and must come back as exactly 0.3. A value too large to have
    // decimals, or an extreme number of places such as 255, returns unchanged.
    const struct {
        int casas;
        double valor;
        double esperado;
    } casos[] = {
        {2, 2.999, 2.99},  {2, -1.555, -1.55}, {0, 7.9, 7},        {3, 1.0, 1},
        // 1.13 is stored as 1.12999...; cutting the binary value would lose a cent.
        {2, 1.13, 1.13},   {2, 0.1 + 0.2, 0.3}, {4, 1e-6, 0},      {2, 1e16, 1e16},
        {2, -0.001, 0},    {255, 1.5, 1.5},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.casas) + " " + std::to_string(c.valor));
        EXPECT_EQ(TruncarDecimais(c.casas, c.valor), c.esperado);
    }
    EXPECT_EQ(TruncarDuasCasas(33.3333333), 33.33);
    // -0.0 == 0 is true, so the table row for -0.001 would also accept a negative zero. The sign
    // bit tells them apart; a negative zero could be printed as "-0".
    EXPECT_FALSE(std::signbit(TruncarDecimais(2, -0.001)));
}

TEST(ArredondarDuasCasas, MetadeParaLongeDoZero)
{
    // 2.675 and 1.005 are stored slightly below their decimal value, so rounding the binary number
    // would give 2.67 and 1.00. 0.125 is stored exactly and is a true tie: it goes up to 0.13
    // here, where half-to-even would give 0.12.
    EXPECT_EQ(ArredondarDuasCasas(2.675), 2.68);
    EXPECT_EQ(ArredondarDuasCasas(1.005), 1.01);
    EXPECT_EQ(ArredondarDuasCasas(-1.005), -1.01);
    EXPECT_EQ(ArredondarDuasCasas(1.004), 1.0);
    EXPECT_EQ(ArredondarDuasCasas(0.125), 0.13);
    EXPECT_EQ(ArredondarDuasCasas(10), 10);
}

TEST(ArredondarValor, MetadeParaODigitoParNoValorDecimal)
{
    // The digit before the final 5 decides a tie: 100.00035 has an odd 3 and goes up to 100.0004,
    // while 100.00025 has an even 2 and stays at 100.0002. In 0.99995 the odd 9 goes up and
    // carries into 1.0. The last rows of 0.1234 and 0.1235 are just off the tie and round to the
    // nearer side.
    struct Caso {
        double valor;
        int casas;
        double esperado;
    };
    const Caso casos[] = {
        {100.00035, 4, 100.0004}, // dividing by 0.0001 in binary would give 1000003.4999... and 100.0003
        {100.00025, 4, 100.0002}, {100.00045, 4, 100.0004}, {-100.00035, 4, -100.0004},
        {1.00005, 4, 1.0},        {0.99995, 4, 1.0},        {2.675, 2, 2.68},
        {2.665, 2, 2.66},         {2.5, 0, 2.0},            {-2.5, 0, -2.0},
        {0.123449999, 4, 0.1234}, {0.12345001, 4, 0.1235},  {7.1, 4, 7.1},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ArredondarValor(c.valor, c.casas), c.esperado) << c.valor << " " << c.casas;
    // NaN is unequal to itself, so it needs isnan. This call also relies on the default number of
    // places.
    EXPECT_TRUE(std::isnan(ArredondarValor(std::nan(""))));
}

TEST(RatearValor, PrimeiraParteFicaComOResto)
{
    // 100 in 3 parts is 33.33 each, which adds up to 99.99; the missing cent goes to the first
    // part.
    const QList<double> partes = RatearValor(3, 100);
    ASSERT_EQ(partes.size(), 3);
    EXPECT_DOUBLE_EQ(partes[0], 33.34);
    EXPECT_DOUBLE_EQ(partes[1], 33.33);
    EXPECT_DOUBLE_EQ(partes[2], 33.33);
    EXPECT_NEAR(std::accumulate(partes.begin(), partes.end(), 0.0), 100.0, 1e-9);

    // One cent does not divide by 4, so the first part takes all of it and the others are 0. The
    // total is kept even when the parts are unequal.
    const QList<double> centavo = RatearValor(4, 0.01);
    EXPECT_DOUBLE_EQ(centavo[0], 0.01);
    EXPECT_EQ(centavo[3], 0);
    EXPECT_TRUE(RatearValor(0, 100).isEmpty());

    // The overload that fills a QVariant leaves it alone when there are no parts, which the marker
    // text proves.
    QVariant valores = QStringLiteral("intocado");
    RatearValor(0, valores, 100);
    EXPECT_EQ(valores, QVariant(QStringLiteral("intocado")));
    RatearValor(2, valores, 10);
    const QVariantList lista = valores.toList();
    ASSERT_EQ(lista.size(), 2);
    EXPECT_EQ(lista[0].typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(lista[0].toDouble(), 5);
    EXPECT_DOUBLE_EQ(lista[1].toDouble(), 5);
}

TEST(GerarParcelas, DiasDoPlanoEValoresRateados)
{
    // Each number in the plan is a count of days from the base date, not of months: 10 January
    // plus 30 days is 9 February, and plus 90 days is 9 April because 2024 has a 29 February.
    const QDate base(2024, 1, 10);
    vr parcelas;
    GerarParcelas(u"30;60;90"_s, 1, parcelas, base, 100);
    ASSERT_EQ(parcelas.size(), 3);
    EXPECT_EQ(parcelas[0].vencimento.toDate(), QDate(2024, 2, 9));
    EXPECT_EQ(parcelas[2].vencimento.toDate(), QDate(2024, 4, 9));
    EXPECT_DOUBLE_EQ(parcelas[0].valor, 33.34);
    EXPECT_DOUBLE_EQ(parcelas[1].valor, 33.33);

    // The same list is passed again and must end with 2 entries, so earlier contents are replaced,
    // not extended. Day 0 falls on the base date, and the closing semicolon adds no instalment.
    GerarParcelas(u"0;30;"_s, 1, parcelas, base, 50);
    ASSERT_EQ(parcelas.size(), 2);
    EXPECT_EQ(parcelas[0].vencimento.toDate(), base);

    GerarParcelas(u"30;60"_s, 2, parcelas, base, 100);
    EXPECT_TRUE(parcelas.isEmpty());
    GerarParcelas(u""_s, 1, parcelas, base, 100);
    EXPECT_TRUE(parcelas.isEmpty());
    // An empty item between two others is an error, unlike one after the last semicolon.
    EXPECT_THROW(GerarParcelas(u"30;;60"_s, 1, parcelas, base, 100), ConversionError);
}

TEST(AcrescentarDigitosModulo11, DoisDigitosVerificadores)
{
    // Weights start at 2 on the rightmost digit. For 123: 3*2 + 2*3 + 1*4 = 16, remainder 5, and
    // 11 - 5 gives 6. The second digit covers the first: 1236 gives 34, remainder 1, and the
    // resulting 10 is written as 0, hence 12360.
    EXPECT_EQ(AcrescentarDigitosModulo11(123), 12360);
    EXPECT_EQ(AcrescentarDigitosModulo11(1), 191);
    EXPECT_EQ(AcrescentarDigitosModulo11(1000), 100064);
    // Eight digits: the weights run 2..8 and start again at 2.
    EXPECT_EQ(AcrescentarDigitosModulo11(12345678), 1234567856);
    // Two more digits would take 99999999 past 2147483647, so it raises an error instead of
    // overflowing.
    EXPECT_THROW(AcrescentarDigitosModulo11(99999999), ConversionError);
    EXPECT_THROW(AcrescentarDigitosModulo11(-1), ConversionError);
}

// ---- words -----------------------------------------------------------------------------------------------

TEST(EscreverPorExtenso, ValoresEmPalavras)
{
    // "e" joins words inside a group of three digits, but not the groups: 1001 is "um mil um". In
    // 1001000 the thousands follow the million, so there is no "de" before the currency. A zero
    // whole part is left out when there are cents. 0.29 * 100 is just below 29 in binary, so
    // cutting it would lose a cent. The sign of a negative amount is dropped.
    const struct {
        bool moeda;
        double valor;
        const char16_t* esperado;
    } casos[] = {
        {false, 101, u"cento e um"},
        {false, 100, u"cem"},
        {false, 115, u"cento e quinze"},
        {false, 999, u"novecentos e noventa e nove"},
        {false, 21, u"vinte e um"},
        {false, 10, u"dez"},
        {false, 0, u"zero"},
        {false, 1001, u"um mil um"},
        {false, 2500, u"dois mil quinhentos"},
        // One blank between the groups; a whole number of millions takes "de" before the currency.
        {false, 1000000, u"um milhão"},
        {true, 1500000, u"um milhão quinhentos mil reais"},
        {true, 2000000, u"dois milhões de reais"},
        {true, 1000000.01, u"um milhão de reais e um centavo"},
        {true, 1001000, u"um milhão um mil reais"},
        {true, 3000000000.0, u"três bilhões de reais"},
        {false, 2000000, u"dois milhões"},
        {true, 1.01, u"um real e um centavo"},
        {true, 1.5, u"um real e cinquenta centavos"},
        {true, 0.25, u"vinte e cinco centavos"},
        {true, 0.29, u"vinte e nove centavos"},
        {true, 0, u"zero reais"},
        {true, 1234.56, u"um mil duzentos e trinta e quatro reais e cinquenta e seis centavos"},
        // Cents round half to even; 99.5 cents and up carry into the whole part.
        {true, 0.125, u"doze centavos"},
        {true, 1.999, u"dois reais"},
        {true, -5, u"cinco reais"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.valor));
        EXPECT_EQ(EscreverPorExtenso(c.moeda, c.valor), U(c.esperado));
    }
    EXPECT_THROW(EscreverPorExtenso(true, 1e15), ConversionError);
}

TEST(EscreverDataPorExtenso, DiaMesEAno)
{
    EXPECT_EQ(EscreverDataPorExtenso(QDate(2024, 3, 21)), u"vinte e um de março de dois mil vinte e quatro");
    EXPECT_EQ(EscreverDataPorExtenso(QDate(1999, 12, 1)), u"um de dezembro de um mil novecentos e noventa e nove");
    // An invalid date gives an empty text, not an error.
    EXPECT_EQ(EscreverDataPorExtenso(QDate()), u"");
}

// ---- dates typed in masked edits -------------------------------------------------------------------------

TEST(DiasDoMes, CalendarioGregoriano)
{
    EXPECT_EQ(DiasDoMes(1, 2023), 31);
    EXPECT_EQ(DiasDoMes(4, 2023), 30);
    EXPECT_EQ(DiasDoMes(2, 2024), 29);
    EXPECT_EQ(DiasDoMes(2, 2023), 28);
    // Years divisible by 100 are leap years only when 400 divides them too, so 2000 has 29 days in
    // February while 1900 and 2100 have 28.
    EXPECT_EQ(DiasDoMes(2, 2000), 29);
    EXPECT_EQ(DiasDoMes(2, 2100), 28);
    EXPECT_EQ(DiasDoMes(2, 1900), 28);
}

TEST(CompletarData, DiaMesEAnoCompletos)
{
    // The year goes by its number: 9, 24 and 099 are below 100 and get 2000 added, while 123 is
    // only padded to 0123. A missing year becomes 0000, not 2000, so it remains recognizable as
    // absent. A text without slashes is completed as a year.
    const struct {
        const char16_t* texto;
        const char16_t* esperado;
    } casos[] = {
        {u"1/2/24", u"01/02/2024"},  {u"5/3/9", u"05/03/2009"},   {u"05/03/2009", u"05/03/2009"},
        {u"1 /2 /24", u"01/02/2024"}, {u"//", u"00/00/0000"},     {u"1/2/123", u"01/02/0123"},
        {u"10/12/", u"10/12/0000"},   {u"1/2/099", u"01/02/2099"}, {u"24", u"2024"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(U(c.texto).toStdString());
        EXPECT_EQ(CompletarData(U(c.texto)), U(c.esperado));
    }
}

TEST(DataTextoValida, MascaraVaziaOuDataExistente)
{
    // An untouched mask counts as valid, whether its gaps are blanks or underscores, so an
    // optional date can stay empty. Short forms such as 1/2/24 are accepted, but a gap inside a
    // part, a zero day, month or year, or a fifth year digit is refused.
    const struct {
        const char16_t* texto;
        bool valida;
    } casos[] = {
        {u"", true},           {u"__/__/____", true},  {u"  /  /    ", true},  {u"          ", true},
        {u"29/02/2024", true}, {u"1/2/24", true},      {u"29/02/2023", false}, {u"31/04/2024", false},
        {u"29/02/2100", false}, {u"00/01/2024", false}, {u"01/13/2024", false}, {u"01/00/2024", false},
        {u"01/02/0000", false}, {u"01/02/20_4", false}, {u"aa/02/2024", false}, {u"01/02/20245", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(U(c.texto).toStdString());
        EXPECT_EQ(DataTextoValida(U(c.texto)), c.valida);
    }
    EXPECT_TRUE(TextoSemLacunas(u"01/02/2024"_s));
    EXPECT_FALSE(TextoSemLacunas(u"1 /02/2024"_s));
}

TEST(ValidarData, AvisaQuandoADataEInvalida)
{
    ProvedorGravador provedor;
    EXPECT_TRUE(ValidarData(u"29/02/2024"_s));
    EXPECT_TRUE(ValidarData(u"__/__/____"_s));
    // Checked before the invalid date is tried, so that the single message counted below can only
    // come from that one.
    EXPECT_TRUE(provedor.mensagens.isEmpty());

    EXPECT_FALSE(ValidarData(u"31/04/2024"_s));
    ASSERT_EQ(provedor.mensagens.size(), 1);
    EXPECT_EQ(provedor.mensagens[0].mensagem, u"A data está incorreta.");
    EXPECT_EQ(provedor.mensagens[0].tipo, tmAdvertencia);
}
