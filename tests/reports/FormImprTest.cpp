// The registers' printable listing: the screen a listing opens, its A4 print read back (the page's rows, the page
// number, the columns that fit, the total) and its export.

#include "framework/crud/EventosPermissao.h"
#include "framework/data/AvisosSaida.h"
#include "framework/widgets/DBGrid.h"
#include "reports/TelasFiltrosRelatorio.h"
#include "reports/UnDMImpressao.h"
#include "reports/UnFormImpr.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"
#include "tests/support/TextoPdf.h"

#include <QAbstractButton>
#include <QRegularExpression>

namespace tavoren::test {
namespace {

class FormImprTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        respostas.AceitarAvisos();
        InstalarTelaListagemImpressao();
        DMImpressao().Visualizador = [this](const QString& p) { pdf = p; };
    }
    void TearDown() override
    {
        DMImpressao().Visualizador = nullptr;
        DefinirFabricaListagemImpressao({});
        CadastroTest::TearDown();
    }
    // The listing of `sql` printed; the text of its PDF.
    QString imprimir(const QString& sql, const std::function<void(TFormImpr&)>& antes = {})
    {
        pdf.clear();
        respostas.ResponderDialogo([&](QWidget& w) {
            auto* t = dynamic_cast<TFormImpr*>(&w);
            EXPECT_NE(t, nullptr);
            if (!t)
                return mrCancel;
            t->show();
            if (antes)
                antes(*t);
            t->tbImprimir->click();
            return mrOk;
        });
        MostrarListagemImpressao(nullptr, QStringLiteral("Números"), sql);
        EXPECT_FALSE(pdf.isEmpty());
        return TextoPdf(pdf);
    }

    ScriptedAnswers respostas;
    QString pdf;
};

TEST_F(FormImprTest, TheListingPrintsItsRowsPageByPage)
{
    LimparAvisosSaida();
    const QString texto = imprimir(
        QStringLiteral("select g as codigo, cast('item ' || g as varchar(20)) as descrição from generate_series(1, 67) g"),
        [](TFormImpr& t) {
            // The grid shows the rows under the heading; the title the print takes.
            EXPECT_EQ(t.TituloListagem, "Listagem de Números");
            EXPECT_EQ(t.DBGrid1->ColumnCount(), 2);
            FotografarTela(&t, {.Textos = {{"tbImprimir", QStringLiteral("Imprimir")},
                                           {"tbExportar", QStringLiteral("Exportar")},
                                           {"DBGrid1[0,1]", QStringLiteral("item 1")}},
                                .CabeNaTela = false}); // maximised
        });
    // The clerk is told where the listing's PDF went.
    EXPECT_EQ(AvisosSaida(), QStringList{AvisoArquivoGravado(pdf)});
    const QStringList paginas = texto.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_GE(paginas.size(), 2);
    // 66 rows on the first page, the 67th under page 2's header, the titles without accents.
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("Listagem de Números")));
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("Pagina: 0001")));
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("CODIGO")));
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("DESCRICAO")));
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("item 66\n")));
    EXPECT_FALSE(paginas[0].contains(QStringLiteral("item 67")));
    EXPECT_TRUE(paginas[1].contains(QStringLiteral("Pagina: 0002")));
    EXPECT_TRUE(paginas[1].contains(QStringLiteral("DESCRICAO")));
    EXPECT_TRUE(paginas[1].contains(QStringLiteral("item 67")));
    EXPECT_TRUE(paginas[1].contains(QStringLiteral("Total de registros: 67")));
    // Exactly 66 rows: one page.
    const QString uma = imprimir(QStringLiteral("select g as codigo from generate_series(1, 66) g"));
    EXPECT_EQ(uma.split(QLatin1Char('\f'), Qt::SkipEmptyParts).size(), 1);
    EXPECT_TRUE(uma.contains(QStringLiteral("Total de registros: 66")));
}

TEST_F(FormImprTest, WideColumnsStopPastFifteenCentimetresAndAnEmptyListingShowsItsTotal)
{
    const QString texto = imprimir(QStringLiteral(
        "select cast('a' as varchar(20)) as primeira, cast('b' as varchar(20)) as segunda, "
        "cast('c' as varchar(20)) as terceira, cast('d' as varchar(20)) as quarta, cast('e' as varchar(20)) as quinta"),
        [](TFormImpr& t) { EXPECT_EQ(t.DBGrid1->ColumnCount(), 5); });
    // The print stops after the column that passes 15 cm; the grid above showed all five.
    EXPECT_TRUE(texto.contains(QStringLiteral("PRIMEIRA")));
    EXPECT_TRUE(texto.contains(QStringLiteral("SEGUNDA")));
    EXPECT_FALSE(texto.contains(QStringLiteral("QUINTA")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Total de registros: 1")));

    const QString vazio = imprimir(QStringLiteral("select 1 as codigo where false"), [this](TFormImpr& t) {
        t.tbExportar->click();
        EXPECT_EQ(respostas.Ultima().mensagem, "Não há o que ser Exportado!");
    });
    EXPECT_TRUE(vazio.contains(QStringLiteral("Pagina: 0001")));
    EXPECT_TRUE(vazio.contains(QStringLiteral("Total de registros: 0")));
}

} // namespace
} // namespace tavoren::test
