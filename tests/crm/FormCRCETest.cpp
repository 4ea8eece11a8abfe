// The rates per product category: entries checked against their minimum and maximum, stored in the cache, written
// at "Gravar" into comissao, with crce (what the order saves copy) derived from them.
#include "crm/commissions/UnFormCRCE.h"
#include "tests/registers/RegistrosTest.h"
#include "tests/support/Digitacao.h"

#include <QLineEdit>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// The tests drive the screen the way a user would and read the result back from the database.
// SetUp leaves commission category 7 and product categories 4 and 5 in place. tela() returns the
// form already in alteration on category 7, and entrada() types one rate and commits it to the
// form's cache. Nothing reaches comissao or crce until tbGravarClick, so a test has to call it
// before it looks at either table.
class FormCRCETest : public RegistrosTest {
protected:
    void SetUp() override
    {
        RegistrosTest::SetUp();
        respostas.AceitarAvisos();
        sql("insert into cr (crcod, crdes) values (7, 'EXTERNO');"
            "insert into ce (cecod, cedes, cesigla) values (4, 'GRAOS', 'G'), (5, 'LIMPEZA', 'L')");
    }
    TFormCRCE* tela()
    {
        auto* f = abrir<TFormCRCE>("formcrce");
        f->MostrarCategoria(7);
        f->tbAlterarClick();
        return f;
    }
    static void entrada(TFormCRCE* f, const char* ce, const char* emp, const char* com, const char* min,
                        const char* max)
    {
        Redigitar(f->EditCE, QString::fromLatin1(ce));
        Redigitar(f->EditEmpresa, QString::fromLatin1(emp));
        // The exit runs before the percentages are typed because, for a company and category that
        // already have a rate, it fills the rate edit from the stored row; typed earlier, the
        // figures could be replaced.
        f->EditEmpresaExit();
        Redigitar(f->EditPercCom, QString::fromLatin1(com));
        Redigitar(f->EditPercMin, QString::fromLatin1(min));
        Redigitar(f->EditPercMax, QString::fromLatin1(max));
        f->GravarEntrada();
    }
};

TEST_F(FormCRCETest, EntriesAreCheckedAgainstTheirLimits)
{
    TFormCRCE* f = tela();
    // Both limits are inclusive: 5 passes with a maximum of 5, and 1 passes with a minimum of 1. A
    // blank maximum counts as 0,00, so a rate of 1 is refused against it.
    const struct {
        const char *ce, *emp, *com, *min, *max;
        const char* recusa; // '' accepted
    } casos[] = {
        {"", "1", "1", "0", "5", "Informe a Categoria."},
        {"4", "", "1", "0", "5", "Informe a Empresa."},
        {"4", "1", "1", "0", "", "Perc. comissão informado é maior que o Perc. Máximo.\nPerc. Máximo    :0,00\nPerc. Informado :1,00"},
        {"4", "1", "0,5", "1", "5", "Perc. comissão informado é menor que o Perc. Mínimo.\nPerc. Mínimo    :1,00\nPerc. Informado :0,50"},
        {"4", "1", "5", "1", "5", ""},
        {"5", "1", "1", "1", "5", ""},
    };
    for (const auto& c : casos) {
        // A refusal must appear at index antes, the first message after the ones already shown.
        // value() gives an empty string when there is none, so a missing refusal fails the
        // comparison instead of reading past the end.
        const qsizetype antes = respostas.TextosMensagens().size();
        entrada(f, c.ce, c.emp, c.com, c.min, c.max);
        if (*c.recusa)
            EXPECT_EQ(respostas.TextosMensagens().value(antes), QString::fromUtf8(c.recusa)) << c.com;
        else
            EXPECT_EQ(respostas.TextosMensagens().size(), antes) << c.com;
        f->EditCE->clear();
    }
    EXPECT_EQ(f->Query().RecordCount(), 2);
    EXPECT_EQ(valor("select count(*) from comissao"), QStringLiteral("0")) << "nothing written before Gravar";
    EXPECT_TRUE(f->tbGravarClick());
    EXPECT_EQ(linhas("select crceempparcod || ':' || crcecrcod || ':' || crcececod || ':' || crceperccom from crce "
                     "order by crcececod"),
              QStringLiteral("1:7:4:5.0000;1:7:5:1.0000"));
    // The aggregate has no order by, which is harmless here because both rows yield the same text.
    EXPECT_EQ(valor("select string_agg(comisssta || comisstipo || comisscadusuparcod, ',') from comissao"),
              QStringLiteral("ARCA2,ARCA2"));
}

TEST_F(FormCRCETest, AnExistingCategoryIsChangedInPlace)
{
    TFormCRCE* f = tela();
    entrada(f, "4", "1", "2", "0", "5");
    ASSERT_TRUE(f->tbGravarClick());
    f->tbAlterarClick();
    respostas.Responder(6); // "Registro já existente": Alterar
    Redigitar(f->EditCE, QStringLiteral("4"));
    Redigitar(f->EditEmpresa, QStringLiteral("1"));
    f->EditEmpresaExit();
    EXPECT_EQ(f->EditPercCom->text(), QStringLiteral("2,00"));
    Redigitar(f->EditPercCom, QStringLiteral("3"));
    f->GravarEntrada();
    ASSERT_TRUE(f->tbGravarClick());
    // Two things are proved at once: a second comissao row would add a line to the result, and a
    // second crce row would make the scalar subquery fail.
    EXPECT_EQ(linhas("select comissperccom || ' ' || (select crceperccom from crce) from comissao"),
              QStringLiteral("3 3.0000"));
    f->tbAlterarClick();
    FotografarTela(f, TRetrato{nullptr, -1, {{"PanelCodigo", " Código => 00000007"}}});
}

} // namespace
