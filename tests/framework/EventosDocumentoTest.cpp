/*
 * Checks the routines that format and validate document numbers: CPF and CNPJ as text, as a
 * field's edit mask and in a line edit, then state registrations and the CMC7 line of a cheque.
 * The state-registration test swaps the shared library object for a recording one, then for one
 * that cannot load, and puts the first back at the end. linhaCMC7 builds lines with correct check
 * digits, so that a test can spoil one character at a time.
 */
#include "framework/crud/EventosDocumento.h"

#include "framework/data/DataSet.h"
#include "platform/InscricaoEstadual.h"
#include "tests/support/ScriptedAnswers.h"

#include <QDir>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace tavoren;
using tavoren::test::ScriptedAnswers;

namespace {

TEST(EventosDocumento, FormatarCPFCNPJ)
{
    const std::pair<const char*, const char*> casos[] = {
        {"52998224725", "529.982.247-25"},
        {" 11222333000181 ", "11.222.333/0001-81"},
        {"123", "12.3./-"}, // any length other than 11 takes the CNPJ punctuation
    };
    for (const auto& [entrada, saida] : casos)
        EXPECT_EQ(FormatarCPFCNPJ(QString::fromLatin1(entrada)), QString::fromLatin1(saida)) << entrada;
}

TEST(EventosDocumento, ValidarCPFCNPJPorTipo)
{
    struct Caso {
        const char* numero;
        char tipo;
        bool valido;
    };
    // F accepts a CPF, J a CNPJ, A either of them and X nothing; punctuation is ignored.
    // 11111111111 passes because both its check digits work out: the weighted sums 54 and 65 each
    // leave 10 modulo 11, which gives 1.
    const Caso casos[] = {
        {"11.222.333/0001-81", 'J', true}, {"11222333000181", 'A', true}, {"11222333000181", 'F', false},
        {"529.982.247-25", 'A', true},     {"52998224725", 'F', true},    {"52998224725", 'J', false},
        {"52998224724", 'A', false},       {"11111111111", 'F', true},    {"52998224725", 'X', false},
        {"", 'A', false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ValidarCPFCNPJ(QString::fromLatin1(c.numero), QChar(c.tipo)), c.valido) << c.numero << ' ' << c.tipo;
}

TEST(EventosDocumento, AjustarMascaraCPFCNPJ)
{
    TDataSet ds{TFieldDef("doc").DataType(TFieldType::ftString).Size(18)};
    ds.Open();
    ds.Insert();
    TField& doc = ds[u"doc"];
    doc.SetEditMask(QStringLiteral("x"));
    AjustarMascaraCPFCNPJ(doc); // NULL: left alone
    EXPECT_EQ(doc.EditMask(), "x");
    doc.SetAsString(QStringLiteral("52998224725"));
    AjustarMascaraCPFCNPJ(doc);
    EXPECT_EQ(doc.EditMask(), MascaraCPF);
    doc.SetAsString(QStringLiteral("11222333000181"));
    AjustarMascaraCPFCNPJ(doc);
    EXPECT_EQ(doc.EditMask(), MascaraCNPJ);
    // A single character is neither a CPF nor a CNPJ, so the mask is cleared instead of staying as
    // the CNPJ one.
    doc.SetAsString(QStringLiteral("*"));
    AjustarMascaraCPFCNPJ(doc);
    EXPECT_EQ(doc.EditMask(), "");
}

TEST(EventosDocumento, ValidarCPFCNPJEditFormataOuLimpa)
{
    ScriptedAnswers respostas;
    QLineEdit edit;
    edit.setText(QStringLiteral("52998224725"));
    EXPECT_TRUE(ValidarCPFCNPJEdit(&edit, u'A'));
    EXPECT_EQ(edit.text(), "529.982.247-25");
    EXPECT_TRUE(respostas.Mensagens().isEmpty());

    edit.setText(QStringLiteral("11222333000181"));
    // The number is a valid CNPJ, but F asks for a CPF: the message names the type asked for and
    // the edit is emptied. Under A, further down, the 14 digits themselves lead to the CNPJ
    // message.
    respostas.Responder(mrOk);
    EXPECT_FALSE(ValidarCPFCNPJEdit(&edit, u'F'));
    EXPECT_EQ(respostas.Ultima().mensagem, "Informe CPF válido.");
    EXPECT_EQ(respostas.Ultima().tipo, 4);
    EXPECT_EQ(edit.text(), "");

    edit.setText(QStringLiteral("11222333000182"));
    respostas.Responder(mrOk);
    EXPECT_FALSE(ValidarCPFCNPJEdit(&edit, u'A'));
    EXPECT_EQ(respostas.Ultima().mensagem, "Informe CNPJ válido.");
}

// Records what the state-registration library was asked.
struct BibliotecaGravada : IInscricaoEstadual {
    QStringList chamadas;
    int ConsisteInscricaoEstadual(const QString& ie, const QString& uf) override
    {
        // Noted before it is passed on to the standard implementation, so the results stay real
        // while the arguments can be compared.
        chamadas << ie + u'/' + uf;
        return TInscricaoEstadualPadrao().ConsisteInscricaoEstadual(ie, uf);
    }
};

TEST(EventosDocumento, InscricaoEstadualInvalida)
{
    auto gravada = std::make_shared<BibliotecaGravada>();
    auto anterior = DefinirBibliotecaInscricaoEstadual(gravada);
    EXPECT_FALSE(InscricaoEstadualInvalida(QStringLiteral("ISENTO"), QStringLiteral("SP")));
    EXPECT_TRUE(gravada->chamadas.isEmpty()); // exempt needs no library
    EXPECT_TRUE(InscricaoEstadualInvalida(QStringLiteral("isento"), QStringLiteral("SP")));
    EXPECT_FALSE(InscricaoEstadualInvalida(QStringLiteral("110.042.490.114"), QStringLiteral("SP")));
    EXPECT_FALSE(InscricaoEstadualInvalida(QStringLiteral("P-01100424.3/002"), QStringLiteral("SP")));
    EXPECT_TRUE(InscricaoEstadualInvalida(QStringLiteral("251.040.853"), QStringLiteral("SC")));
    // What the clean-up leaves: dots, dash and slash go, a leading P stays, and lower-case
    // "isento", which does not count as exempt, arrives as an empty number.
    EXPECT_EQ(gravada->chamadas,
              QStringList({"/SP", "110042490114/SP", "P011004243002/SP", "251040853/SC"}));

    DefinirBibliotecaInscricaoEstadual(
        std::make_shared<TInscricaoEstadualBiblioteca>(QDir::temp().filePath("tavoren-sem-DllInscE32.so")));
    try {
        // The file cannot be loaded, and that shows here at the first use, not when the library
        // object was set.
        InscricaoEstadualInvalida(QStringLiteral("251040852"), QStringLiteral("SC"));
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Dll não carregada");
    }
    DefinirBibliotecaInscricaoEstadual(anterior);
}

// Field 2 checked at 9, field 1 (bank, agency) at 22, the account at 33.
QString linhaCMC7(const char* banco, const char* agencia, const char* conta)
{
    const QString campo1 = QLatin1String(banco) + QLatin1String(agencia);
    const QString campo2 = QStringLiteral("0180001235");
    const QString c = QLatin1String(conta);
    auto dv = [](const QString& s) {
        // Weights 2 and 1 alternate from the right and the digits of each product are added. For
        // 0180001235 that is 1+3+4+1+8+2 = 19, so the digit is 1; the outer modulo turns a 10 into
        // 0.
        int soma = 0, peso = 2;
        for (qsizetype i = s.size() - 1; i >= 0; --i) {
            const int p = (s[i].unicode() - '0') * peso;
            soma += p / 10 + p % 10;
            peso = 3 - peso;
        }
        return QString::number((10 - soma % 10) % 10);
    };
    return u'<' + campo1 + dv(campo2) + u'<' + campo2 + u'>' + dv(campo1) + c + dv(c) + u':';
}

TEST(EventosDocumento, InterpretarEValidarCMC7)
{
    const QString l237 = linhaCMC7("237", "1234", "0012345678");
    ASSERT_EQ(l237.size(), 34);
    EXPECT_TRUE(ValidarCMC7(l237));
    // Bank 237 keeps the last seven digits of 0012345678, giving 234567-8, while 001 and 341 give
    // 1234567-8. The cheque number is the fourth to ninth digit of 0180001235.
    EXPECT_EQ(InterpretarCMC7(l237).toList(), QVariantList({"237", "1234", "234567-8", "000123"}));
    EXPECT_EQ(InterpretarCMC7(linhaCMC7("001", "0001", "0012345678")).toList(),
              QVariantList({"001", "0001", "1234567-8", "000123"}));
    EXPECT_EQ(InterpretarCMC7(linhaCMC7("341", "0001", "0012345678")).toList(),
              QVariantList({"341", "0001", "1234567-8", "000123"}));
    // Ten significant digits are read as they stand.
    EXPECT_EQ(InterpretarCMC7(linhaCMC7("341", "0001", "9876543210")).toList().value(2), "987654321-0");

    const QVariant curta = InterpretarCMC7(l237.left(33));
    // A line of the wrong shape gives an empty string instead of a list, so the type of the result
    // tells the two apart.
    EXPECT_EQ(curta.typeId(), QMetaType::QString);
    EXPECT_EQ(curta.toString(), "");
    QString errada = l237;
    errada[33] = u'!';
    EXPECT_EQ(InterpretarCMC7(errada).toString(), "");
    // A misread digit keeps the shape but fails its check.
    QString misread = l237;
    // Index 6 is the third digit of the agency: 1234 becomes 1294, the sum for field 1 rises from
    // 28 to 34, and the digit expected is 6 while the line still carries 2.
    misread[6] = u'9';
    EXPECT_EQ(InterpretarCMC7(misread).toList().size(), 4);
    EXPECT_FALSE(ValidarCMC7(misread));
}

} // namespace
