// Code ranges turned into SQL conditions, report parameters and shell addresses.

#include "framework/routines/EventosFaixas.h"
#include "tests/support/ScriptedAnswers.h"

#include <QUrl>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace tavoren;
using tavoren::test::ScriptedAnswers;

namespace {

// A row with a null mensagem must validate and give exactly the listed items; the others must
// return false and show one warning with that text. Normalising shows in the accepted rows: "1 -
// 5;;7" loses its spaces and its empty item, "?--3;" its doubled dash and its trailing separator.
// A leading separator is not forgiven: ";5" is refused.
TEST(FaixasTest, FormulasAreNormalisedThenCheckedItemByItem)
{
    struct Caso {
        const char* formula;
        QStringList itens;   // empty: refused
        const char* mensagem;
    };
    const Caso casos[] = {
        {"1-10;15;20-?", {"1-10", "15", "20-?"}, nullptr},
        {"1 - 5;;7", {"1-5", "7"}, nullptr},
        {"?--3;", {"?-3"}, nullptr},
        {"1-10;A", {}, "Sintaxe da fórmula incorreta."},
        {"1-2-3", {}, "Sintaxe da fórmula incorreta."},
        {"?-?", {}, "Sintaxe da fórmula incorreta."},
        {";5", {}, "Sintaxe da fórmula incorreta."},
        {"  ", {}, "Informe a fórmula corretamente."},
    };
    for (const Caso& c : casos) {
        // Made anew for each formula, so the count of one message below belongs to this row alone.
        ScriptedAnswers respostas;
        respostas.AceitarAvisos();
        QStringList itens;
        EXPECT_EQ(ValidarFormula(QString::fromUtf8(c.formula), itens), c.mensagem == nullptr) << c.formula;
        if (c.mensagem) {
            ASSERT_EQ(respostas.Mensagens().size(), 1) << c.formula;
            EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(c.mensagem));
            EXPECT_EQ(respostas.Ultima().tipo, tmAdvertencia);
        } else {
            EXPECT_EQ(itens, c.itens) << c.formula;
        }
    }
    // The shape has one n for a run of digits and t for the dash. Foreign text between digits, be
    // it ") or (" or "=", shows as a single space, so it cannot pass for a number or a range.
    EXPECT_EQ(FormaItemFaixa(QStringLiteral("10-20")), "ntn");
    EXPECT_EQ(FormaItemFaixa(QStringLiteral("1) or (1=1")), "n n n");
}

// Single numbers are gathered into one list placed ahead of the ranges, whatever their position:
// {"1-5", "7", "9"} starts with 7,9. An open end excludes its limit ("?-3" gives procod<3), while
// between includes both of its ends.
TEST(FaixasTest, RangeConditionsBuiltFromCheckedItemsOnly)
{
    struct Caso {
        QStringList itens;
        const char* filtro;
        const char* lista;
    };
    // Texts are compared to the last space. For plain numbers the list form leaves out the column
    // and the "in": {"3", "4"} gives " 3,4 " against "(procod in (3,4)) ".
    const Caso casos[] = {
        {{"1-5", "7", "9"}, "((procod in (7,9)) or (procod between 1 and 5)) ", "( 7,9 or procod between 1 and 5) "},
        {{"?-3"}, "(procod<3) ", "procod<3"},
        {{"8-?"}, "(procod>8) ", "procod>8"},
        {{"3", "4"}, "(procod in (3,4)) ", " 3,4 "},
        {{"1-5"}, "(procod between 1 and 5) ", "procod between 1 and 5"},
        {{"1-5", "8-9", "12-?"},
         "((procod between 1 and 5) or (procod between 8 and 9) or (procod>12)) ",
         "(procod between 1 and 5) or (procod between 8 and 9) or (procod>12)"},
    };
    for (const Caso& c : casos) {
        QString filtro, lista;
        MontarFiltroFaixas(QStringLiteral("procod"), c.itens, filtro);
        MontarFiltroFaixasLista(QStringLiteral("procod"), c.itens, lista);
        EXPECT_EQ(filtro, QString::fromUtf8(c.filtro)) << c.itens.join(';').toStdString();
        EXPECT_EQ(lista, QString::fromUtf8(c.lista)) << c.itens.join(';').toStdString();
    }

    // Whatever the caller checked, an item or column that could change the statement never reaches it.
    const QStringList recusados[] = {{"1) or (1=1"}, {"5", "1;delete from pro"}, {"A"}, {"-5"}, {"?-?"}, {""}, {}};
    // The row with "5" first shows that one bad item refuses the whole list. An empty item and an
    // empty list throw as well, instead of giving an empty condition.
    for (const QStringList& itens : recusados) {
        // Filled beforehand, so the last check of the loop proves that neither builder touches the
        // caller's string when it throws.
        QString filtro = QStringLiteral("antes");
        EXPECT_THROW(MontarFiltroFaixas(QStringLiteral("procod"), itens, filtro), std::invalid_argument)
            << itens.join(';').toStdString();
        EXPECT_THROW(MontarFiltroFaixasLista(QStringLiteral("procod"), itens, filtro), std::invalid_argument);
        EXPECT_EQ(filtro, "antes");
    }
    QString filtro;
    EXPECT_THROW(MontarFiltroFaixas(QStringLiteral("procod) or (1=1"), {QStringLiteral("1")}, filtro),
                 std::invalid_argument);
    // The column is checked like the items, but a name qualified by its table passes.
    MontarFiltroFaixas(QStringLiteral("pro.procod"), {QStringLiteral("1")}, filtro);
    EXPECT_EQ(filtro, "(pro.procod in (1)) ");
}

// An empty value gives an empty string, not "codigo=&", and the closing & lets parameters be
// joined end to end. Unencoded, "A B&c=d" would be read as a second parameter named c. Encoding
// works on the UTF-8 bytes, so ã becomes %C3%A3.
TEST(FaixasTest, ReportParametersAreEncodedAndEmptyOnesLeftOut)
{
    const struct {
        const char* valor;
        const char* esperado;
    } casos[] = {
        {"", ""},
        {"15", "codigo=15&"},
        {"A B&c=d", "codigo=A%20B%26c%3Dd&"},
        {"São Paulo", "codigo=S%C3%A3o%20Paulo&"},
        {"50%", "codigo=50%25&"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(MontarParametroURL(QStringLiteral("codigo"), QString::fromUtf8(c.valor)), QString::fromUtf8(c.esperado))
            << c.valor;
}

TEST(FaixasTest, AddressesOpenAsWebPagesOrNewMails)
{
    QList<QUrl> abertos;
    // The replacement only records the URLs, so nothing is opened on the desktop. It holds a
    // reference to a local list, which is why the previous opener is put back before the test
    // ends.
    const TAbridorEndereco anterior = DefinirAbridorEndereco([&](const QUrl& u) { abertos << u; });
    AbrirEnderecoInternet(QStringLiteral("www.orvane.com.br/suporte"), QStringLiteral("H"));
    AbrirEnderecoInternet(QStringLiteral("vendas@orvane.com.br"), QStringLiteral("E"));
    // With no type given, this address is taken as mail: the result must equal that of the call
    // before it.
    AbrirEnderecoInternet(QStringLiteral("vendas@orvane.com.br"), QString());
    // Whatever the address holds stays the address: no further header, no other scheme.
    AbrirEnderecoInternet(QStringLiteral("a@b.com?bcc=c@d.com&body=x"), QStringLiteral("E"));
    AbrirEnderecoInternet(QStringLiteral("evil.com@x/../\"><"), QStringLiteral("H"));
    DefinirAbridorEndereco(anterior);

    ASSERT_EQ(abertos.size(), 4); // the last address makes no valid URL: nothing opens
    EXPECT_EQ(abertos[0].toString(), "http://www.orvane.com.br/suporte");
    EXPECT_EQ(abertos[1].toString(), "mailto:vendas@orvane.com.br?subject=&body=");
    EXPECT_EQ(abertos[2], abertos[1]);
    EXPECT_EQ(abertos[3].scheme(), "mailto");
    // The ? and & of the address stay inside the path, so the query still holds just the empty
    // subject and body.
    EXPECT_EQ(abertos[3].path(QUrl::FullyDecoded), "a@b.com?bcc=c@d.com&body=x");
    EXPECT_EQ(abertos[3].query(), "subject=&body=");
}

} // namespace
