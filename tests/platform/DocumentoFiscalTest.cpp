/*
 * Checks the validators of CPF, CNPJ, state registrations and the CMC7 cheque line against fixed
 * numbers with known check digits. The larger tests walk a table of text and expected verdict, and
 * print the text of a failing row, so one wrong row does not hide the rest. State registrations
 * are asked about in two ways: a plain yes or no, and an interface that answers with a code. The
 * object behind that interface is shared by the whole process, so a test that replaces it must put
 * the earlier one back. The cheque cases are all derived from one good line.
 */
#include "platform/Cmc7.h"
#include "platform/DocumentoFiscal.h"
#include "platform/InscricaoEstadual.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using namespace tavoren;

namespace {

// Serves both the CPF and the CNPJ table. The text reaches the validator exactly as written,
// punctuation and letters included.
struct Caso {
    const char* texto;
    bool valido;
};

TEST(Cpf, ValidAndInvalidNumbers)
{
    // Lengths 10 and 12 stand on either side of the required 11, and the row with a letter has the
    // right length, so only the character can refuse it.
    const Caso casos[] = {
        {"52998224725", true},  {"12345678909", true},  {"11111111111", true}, // repeated digits fit the rule
        {"00000000000", true},  {"52998224726", false}, {"52998224715", false}, // either digit wrong
        {"5299822472", false},  {"529982247250", false}, {"529.982.247-25", false}, // punctuation is not stripped
        {"5299822472a", false}, {"", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(documento::cpfValido(QString::fromLatin1(c.texto)), c.valido) << c.texto;
    // Weights 10 down to 2 over 529982247 sum to 295, remainder 9 by 11, so the first digit is 11
    // - 9 = 2. With that 2 appended, weights 11 down to 2 sum to 347, remainder 6, which gives 5.
    EXPECT_EQ(documento::digitosVerificadoresCpf(u"529982247"), "25");
    // Eight digits are one short of the base number, so no pair is computed; the input is not
    // padded with a zero.
    EXPECT_EQ(documento::digitosVerificadoresCpf(u"52998224"), "");
}

TEST(Cnpj, ValidAndInvalidNumbers)
{
    // Leading zeros count towards the 14 digits, as in 00000000000191. Of the altered numbers, the
    // one ending in 82 breaks the second check digit and the one ending in 91 the first.
    const Caso casos[] = {
        {"11222333000181", true},  {"33000167000101", true},  {"00000000000191", true},
        {"00000000000000", true},  {"11222333000182", false}, {"11222333000191", false},
        {"1122233300018", false},  {"112223330001810", false}, {"52998224725", false}, // a CPF is no CNPJ
        {"11.222.333/0001-81", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(documento::cnpjValido(QString::fromLatin1(c.texto)), c.valido) << c.texto;
    // The weights run 5 to 2, then 9 to 2: the sum is 102, remainder 3, digit 8. For the second
    // digit they start at 6 and take in the 8: 120, remainder 10, digit 1.
    EXPECT_EQ(documento::digitosVerificadoresCnpj(u"112223330001"), "81");
}

TEST(CpfCnpj, Punctuation)
{
    // The length picks the mask: 11 digits get the CPF's, 14 the CNPJ's, and a text of another
    // length such as 123 comes back unchanged.
    EXPECT_EQ(documento::formatarCpfCnpj(u"52998224725"), "529.982.247-25");
    EXPECT_EQ(documento::formatarCpfCnpj(u"11222333000181"), "11.222.333/0001-81");
    EXPECT_EQ(documento::formatarCpfCnpj(u"123"), "123");
}

// The state comes first here to keep the rows grouped, but the validator takes the number first.
// Both are text, so the compiler would not notice a swap.
struct CasoIE {
    const char* uf;
    // May carry the state's punctuation or not: unlike the CPF and CNPJ checks, this validator
    // accepts dots, hyphens and slashes between the digits.
    const char* ie;
    bool valido;
};

// Valid numbers are the examples published with each state's rule, or numbers whose digits were computed from
// it; invalid ones change the check digit, the length or the prefix (keeping check digits that fit).
const CasoIE casosIE[] = {
    {"AC", "01.004.823/001-12", true}, {"AC", "0100482300113", false}, {"AC", "0100482300102", false},
    {"AC", "010048230011", false},     {"AC", "0200482300194", false},
    {"AL", "24000004-8", true},        {"AL", "240000049", false},     {"AL", "24000004", false},
    {"AL", "250000040", false},        {"AL", "241065550", true},      {"AL", "246014342", true}, // any third digit
    {"AL", "242258174", true},         {"AL", "242258175", false},
    {"AP", "03.012.345-9", true},      {"AP", "030190231", true},      {"AP", "030170101", true}, // middle range
    {"AP", "030170100", false},        {"AP", "030123458", false},     {"AP", "040123456", false},
    {"AM", "99.999.999-0", true},      {"AM", "999999991", false},     {"AM", "9999999990", false},
    {"BA", "123456-63", true},         {"BA", "612345-57", true},      {"BA", "1000003-06", true},
    {"BA", "12345664", false},         {"BA", "12345673", false},      {"BA", "61234558", false},
    {"BA", "100000307", false},        {"BA", "1234566", false},
    {"CE", "06000001-5", true},        {"CE", "060000016", false},     {"CE", "0600000150", false},
    {"DF", "07.300.001.001-09", true}, {"DF", "0730000100108", false}, {"DF", "0730000100119", false},
    {"DF", "073000010010", false},     {"DF", "0630000100129", false},
    {"ES", "99999999-0", true},        {"ES", "999999991", false},     {"ES", "99999990", false},
    {"GO", "10.987.654-7", true},      {"GO", "110944020", true},      {"GO", "110944021", true},
    {"GO", "109876548", false},        {"GO", "10987654", false},      {"GO", "129876542", false},
    {"MA", "12000038-5", true},        {"MA", "120000386", false},     {"MA", "12000038", false},
    {"MA", "130000388", false},
    {"MT", "0013000001-9", true},      {"MT", "130000019", true}, // leading zeros may be left out
    {"MT", "00130000018", false},      {"MT", "001300000190", false},  {"MT", "19", false},
    {"MS", "28312345-1", true},        {"MS", "283123457", false},     {"MS", "2831234510", false},
    {"MS", "293123454", false},
    {"MG", "062.307.904/0081", true},  {"MG", "0623079040082", false}, {"MG", "0623079040091", false},
    {"MG", "062307904008", false},
    {"PA", "15-999999-5", true},       {"PA", "159999996", false},     {"PA", "15999999", false},
    {"PA", "169999998", false},
    {"PB", "06000001-5", true},        {"PB", "060000014", false},     {"PB", "6000001", false},
    {"PR", "123.45678-50", true},      {"PR", "1234567851", false},    {"PR", "1234567840", false},
    {"PR", "123456785", false},
    {"PE", "0321418-40", true},        {"PE", "18.1.001.0000004-9", true}, {"PE", "032141841", false},
    {"PE", "032141830", false},        {"PE", "18100100000048", false},    {"PE", "03214184", false},
    {"PI", "19.301.656-7", true},      {"PI", "193016568", false},     {"PI", "19301656", false},
    {"RJ", "99.999.99-3", true},       {"RJ", "99999994", false},      {"RJ", "999999939", false},
    {"RN", "20.040.040-1", true},      {"RN", "20.0.040.040-0", true}, {"RN", "200400402", false},
    {"RN", "2000400401", false},       {"RN", "20040040", false},      {"RN", "210400404", false},
    {"RS", "224/3658792", true},       {"RS", "2243658793", false},    {"RS", "224365879", false},
    {"RO", "101.62521-3", true},       {"RO", "0000000062521-3", true}, {"RO", "101625214", false},
    {"RO", "00000000625214", false},   {"RO", "1016252130", false},
    {"RR", "24006628-1", true},        {"RR", "240066282", false},     {"RR", "24006628", false},
    {"RR", "250066283", false},
    {"SC", "251.040.852", true},       {"SC", "251040853", false},     {"SC", "25104085", false},
    {"SP", "110.042.490.114", true},   {"SP", "P-01100424.3/002", true}, {"SP", "p011004243002", true},
    {"SP", "110042490115", false},     {"SP", "110042491114", false},  {"SP", "11004249011", false},
    {"SP", "P-01100424.4/002", false}, {"SP", "P0110042430021", false},
    {"SP", "P645098352111", false}, // the rural producer's number begins with 0
    {"SE", "27123456-3", true},        {"SE", "271234564", false},     {"SE", "2712345630", false},
    {"TO", "29.01.022783-6", true},    {"TO", "29022783-6", true},     {"TO", "29010227837", false},
    {"TO", "290227837", false},        {"TO", "29050227836", false}, // kind 05 does not exist
    {"TO", "2901022783", false},
};

TEST(InscricaoEstadual, EveryStateValidAndInvalid)
{
    // For SC, weights 9 down to 2 over 25104085 sum to 119, remainder 9, so the check digit is 2:
    // 251040852 passes and 251040853 does not.
    for (const CasoIE& c : casosIE)
        EXPECT_EQ(inscricao::inscricaoEstadualValida(QString::fromLatin1(c.ie), QString::fromLatin1(c.uf)), c.valido)
            << c.uf << ' ' << c.ie;
    // Every state of the country has cases above.
    const char* ufs[] = {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PA",
                         "PB", "PR", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"};
    // This pass tests the table, not the rules. With at least one case of each verdict, a state
    // whose rule answered always yes or always no could not go unnoticed.
    for (const char* uf : ufs) {
        bool valido = false, invalido = false;
        // The codes are compared by content, since equal literals need not share an address.
        for (const CasoIE& c : casosIE)
            if (qstrcmp(c.uf, uf) == 0)
                (c.valido ? valido : invalido) = true;
        EXPECT_TRUE(valido && invalido) << uf;
    }
}

TEST(InscricaoEstadual, ExemptStrangeCharactersAndStates)
{
    EXPECT_TRUE(inscricao::inscricaoEstadualValida(u"ISENTO", u"SP"));
    // Blanks around the word and the letter case of the state do not matter, but the word itself
    // must be in capitals, as the next check shows.
    EXPECT_TRUE(inscricao::inscricaoEstadualValida(u" ISENTO ", u"rs"));
    EXPECT_FALSE(inscricao::inscricaoEstadualValida(u"isento", u"SP"));
    EXPECT_FALSE(inscricao::inscricaoEstadualValida(u"", u"SP"));
    // The nine digits alone are valid for SC, so the letter is what refuses it: letters are not
    // skipped as punctuation is.
    EXPECT_FALSE(inscricao::inscricaoEstadualValida(u"251040852X", u"SC"));
    EXPECT_FALSE(inscricao::inscricaoEstadualValida(u"P251040852", u"SC")); // "P" belongs to São Paulo only
    EXPECT_FALSE(inscricao::inscricaoEstadualValida(u"123456789012345", u"SP"));
    EXPECT_TRUE(inscricao::inscricaoEstadualValida(u"251040852", u"sc"));
    // The same number passes for SC, so an unknown state is refused whatever the number.
    EXPECT_FALSE(inscricao::inscricaoEstadualValida(u"251040852", u"XX"));
    EXPECT_FALSE(inscricao::inscricaoEstadualValida(u"251040852", u""));
}

TEST(InscricaoEstadual, LibraryInterface)
{
    // The interface answers 0 for valid, 1 for invalid and 2 for an unknown state, a case the
    // plain function reports as false like a wrong number.
    TInscricaoEstadualPadrao padrao;
    EXPECT_EQ(padrao.ConsisteInscricaoEstadual("251040852", "SC"), 0);
    EXPECT_EQ(padrao.ConsisteInscricaoEstadual("251040853", "SC"), 1);
    EXPECT_EQ(padrao.ConsisteInscricaoEstadual("251040852", "ZZ"), 2);

    // The default is the program's own rules; a double can stand in and be taken out again.
    struct Dupla : IInscricaoEstadual {
        // 7 is none of the codes 0, 1 and 2 seen above, so getting it back proves that the call
        // reached the double.
        int ConsisteInscricaoEstadual(const QString&, const QString&) override { return 7; }
    };
    EXPECT_EQ(BibliotecaInscricaoEstadual().ConsisteInscricaoEstadual("251040852", "SC"), 0);
    // Setting a library hands back the one that stood before, kept here for the last line of the
    // test.
    auto anterior = DefinirBibliotecaInscricaoEstadual(std::make_shared<Dupla>());
    EXPECT_EQ(BibliotecaInscricaoEstadual().ConsisteInscricaoEstadual("251040852", "SC"), 7);
    // Null does not leave the interface without an object: the next call is answered by the
    // program's own rules again.
    DefinirBibliotecaInscricaoEstadual(nullptr);
    EXPECT_EQ(BibliotecaInscricaoEstadual().ConsisteInscricaoEstadual("251040852", "SC"), 0);
    // Without this, later tests in the same process would run with whatever this one left. The
    // checks above are EXPECT, which do not return early, so a failed one still gets here.
    DefinirBibliotecaInscricaoEstadual(anterior);
}

TEST(InscricaoEstadual, VendorLibraryMissingOrWithoutTheCall)
{
    // Constructed outside the try: a missing library must not throw here, only when the call is
    // made.
    TInscricaoEstadualBiblioteca ausente(QDir::temp().filePath("tavoren-sem-biblioteca-ie.so"));
    try {
        ausente.ConsisteInscricaoEstadual("1", "SP");
        // Reached only if nothing was thrown. FAIL returns from the test instead of throwing, so
        // the handler below cannot swallow it.
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Dll não carregada");
    }
    // A shared library that loads but lacks the call: the C library itself.
    TInscricaoEstadualBiblioteca semFuncao(QStringLiteral("libc.so.6"));
    // Loading succeeds where glibc is present, so the error comes from looking up the function,
    // and its text differs from that of a library that did not load.
    try {
        semFuncao.ConsisteInscricaoEstadual("1", "SP");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "DLL não encontrada na Dll");
    }
}

// A line built from its fields with the check digits worked out by hand: bank 237, agency 1234 (check 2 at
// position 22), clearing 018, cheque 000123, kind 5 (check 1 at position 9), account 0001234567 (check 4).
constexpr const char* linhaBoa = "<23712341<0180001235>200012345674:";

TEST(Cmc7, CheckDigitsAndShape)
{
    // From the right, every second digit is doubled and the digits of the product are added:
    // 8+3+4+1+5+3+4 = 28, and 2 more reach the next ten.
    EXPECT_EQ(cmc7::digitoModulo10(u"2371234"), 2);
    EXPECT_EQ(cmc7::digitoModulo10(u"0180001235"), 1);
    EXPECT_EQ(cmc7::digitoModulo10(u"0001234567"), 4);
    // A real check digit lies between 0 and 9, so -1 for a non-digit can never match one.
    EXPECT_EQ(cmc7::digitoModulo10(u"12a"), -1);

    const QString boa = QString::fromLatin1(linhaBoa);
    // An ASSERT, because the replacements below index up to position 34.
    ASSERT_EQ(boa.size(), 34);
    EXPECT_TRUE(cmc7::linhaValida(boa));
    // Counts positions from 1, as the layout above does, and changes a copy, so each case differs
    // from the good line in one character only.
    auto trocar = [&](int pos1, QChar c) { QString l = boa; l[pos1 - 1] = c; return l; };
    // The checks are crossed: position 9 covers the field after it, positions 11 to 20, while
    // position 22 covers bank and agency, positions 2 to 8.
    EXPECT_FALSE(cmc7::linhaValida(trocar(9, u'7')));  // check of clearing, number and kind
    EXPECT_FALSE(cmc7::linhaValida(trocar(22, u'1'))); // check of bank and agency
    EXPECT_FALSE(cmc7::linhaValida(trocar(33, u'3'))); // check of the account
    // 2379234 sums to 36 and needs check 4, but position 22 still holds 2. The shape is intact, so
    // formatoValido accepts the same line.
    EXPECT_FALSE(cmc7::linhaValida(trocar(5, u'9')));  // a misread agency digit
    EXPECT_TRUE(cmc7::formatoValido(trocar(5, u'9')));
    EXPECT_FALSE(cmc7::formatoValido(boa.left(33)));
    EXPECT_FALSE(cmc7::formatoValido(trocar(21, u'<')));
    EXPECT_FALSE(cmc7::formatoValido(trocar(12, u'x')));
    // The first and last characters may vary, unlike the separator at position 21.
    EXPECT_TRUE(cmc7::linhaValida(trocar(1, u'.')));
    EXPECT_TRUE(cmc7::linhaValida(trocar(34, u'C')));
}

} // namespace
