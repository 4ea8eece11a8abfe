// The price quotation offscreen: a book's current prices of the main packaging in the eight payment columns (a plan
// without a factor quoting the base price, a column without a plan empty), the filters, and the export read back.
#include "products/pricebooks/UnFormConsultaPreco.h"

#include "PrecoTeste.h"
#include "TelaTeste.h"
#include "framework/routines/FormExportaArq.h"
#include "framework/widgets/DBGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace tavoren::test {
namespace {

// Joins the price database fixture with the offscreen screen driver. Both tests start from the
// same seeded plans, stock and prices, so changing a seeded number changes the texts expected
// below.
class FormConsultaPrecoTest : public PrecoTeste, public TelaTeste {
protected:
    void SetUp() override
    {
        // The base goes first: the update below only touches a stock row of product 100 that
        // already exists. Only 100 is given stock here, which the stock filter relies on.
        PrecoTeste::SetUp();
        // Column 1 a cash plan without a factor (0), column 2 of 30 days at 1.05 (a second plan there ignored),
        // column 8 of 90 days at 1.2; no plan in the others. Product 100's purchase cost 16: mark-up 25 % at 20.
        sql("insert into plpg (plpgcod, plpgdes, plpgtipo, plpgcol, plpgpzmedio, plpgpercfin) values "
            "  (1, 'A VISTA', 'P', 1, 0, 0), (2, '30 DIAS', 'P', 2, 30, 1.05), (3, 'OUTRO 30', 'P', 2, 35, 2), "
            "  (4, '90 DIAS', 'P', 8, 90, 1.2), (5, 'ESPECIAL', 'E', 3, 45, 3);"
            "update est set estcustocompra = 16, estqtde = 10 where estprocod = 100;"
            "insert into preco (precolpcod, precoprocod, precovlvendaatual) values (1, 101, 5)");
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the screen is closed before the base it reads from is torn down.
        Fechar();
        PrecoTeste::TearDown();
    }
    TFormConsultaPreco* abrir()
    {
        f = new TFormConsultaPreco;
        Mostrar(f);
        return f;
    }
    // Reads a cell as the user sees it, so numbers come back as text with a decimal comma. The
    // column is found by its field, which must be in the grid, and linha counts from 0.
    QString celula(int linha, const char* campo)
    {
        const TColumn* c = f->DBGridPrecos->ColumnByFieldName(QString::fromLatin1(campo));
        return f->DBGridPrecos->model()->index(linha, c->Index()).data().toString();
    }
    TFormConsultaPreco* f = nullptr;
};

TEST_F(FormConsultaPrecoTest, QuotesTheBooksPricesInTheEightPaymentColumns)
{
    abrir();
    respostas.Responder(mrOk);
    clicar("bbSel");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Selecione o livro de preço"));

    digitarCodigo("EditLP", QStringLiteral("1"), "EditFornCod");
    clicar("bbSel");
    ASSERT_EQ(f->QContacao.RecordCount(), 2) << "the main packaging of 100 and 101";
    ASSERT_TRUE(f->QContacao.Locate("procod", 100));
    // RecNo counts from 1 and the grid's rows from 0, so record 1 is row 0.
    const int l = f->QContacao.RecNo() - 1;
    EXPECT_EQ(celula(l, "uvedes"), QStringLiteral("UNIDADE"));
    EXPECT_EQ(celula(l, "preco"), QStringLiteral("20,00"));
    EXPECT_EQ(celula(l, "preco1"), QStringLiteral("20,00")) << "a factor of 0 quotes the base price";
    // 20 x 1.05 = 21; the second plan of the column, with factor 2, would have given 40,00.
    EXPECT_EQ(celula(l, "preco2"), QStringLiteral("21,00")) << "the column's first plan";
    // Column 3 does have a plan, but of kind E; counted, its factor 3 would show 60,00.
    EXPECT_EQ(celula(l, "preco3"), QString()) << "no plan of kind P";
    EXPECT_EQ(celula(l, "preco8"), QStringLiteral("24,00"));
    // (20 - 16) / 16 = 25 %, read from the current record, which is still the one Locate found.
    EXPECT_DOUBLE_EQ(f->QContacao["markup"].AsFloat(), 25);
    // The caption joins the column's number and its plan's days in two digits, so 0 days shows as
    // 00.
    EXPECT_EQ(f->DBGridPrecos->ColumnByFieldName(QStringLiteral("preco1"))->TitleCaption(), QStringLiteral("C1 - 00"));
    EXPECT_EQ(f->DBGridPrecos->ColumnByFieldName(QStringLiteral("preco8"))->TitleCaption(), QStringLiteral("C8 - 90"));
    EXPECT_EQ(f->DBGridPrecos->ColumnByFieldName(QStringLiteral("preco3"))->TitleCaption(), QString());

    // The filters: stock, the product, the supplier (its main one).
    f->cbEstoque->setCurrentIndex(2);
    clicar("bbSel");
    EXPECT_EQ(f->QContacao.RecordCount(), 1) << "only 101 has no stock";
    // Back to the first option, or product 100, with its stock of 10, would stay filtered out.
    f->cbEstoque->setCurrentIndex(0);
    digitarCodigo("EditProCod", QStringLiteral("100"), "EditFornCod");
    EXPECT_EQ(achar("EditEmbDes")->text(), QStringLiteral("UNIDADE"));
    clicar("bbSel");
    EXPECT_EQ(f->QContacao.RecordCount(), 1);
    digitarCodigo("EditFornCod", QStringLiteral("20"), "EditLP");
    clicar("bbSel");
    EXPECT_TRUE(f->QContacao.IsEmpty()) << "20 is no supplier of 100 yet";
    sql("insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpetipo) values (1, 100, 20, 'P')");
    // Product 100 and supplier 20 are still typed in, so only the new supplier row can change the
    // result.
    clicar("bbSel");
    EXPECT_EQ(f->QContacao.RecordCount(), 1);
}

TEST_F(FormConsultaPrecoTest, TheExportWritesTheQuotationWithItsMarkup)
{
    abrir();
    digitarCodigo("EditLP", QStringLiteral("1"), "EditFornCod");
    digitarCodigo("EditProCod", QStringLiteral("100"), "EditFornCod");
    clicar("bbSel");
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString arquivo = pasta.filePath(QStringLiteral("cotacao"));
    // Runs during the export click further down, so the locals it captures by reference must
    // outlive that click. The suggested name is checked before being replaced by one in the
    // temporary folder.
    respostas.ResponderDialogo([&](QWidget& w) {
        auto& d = static_cast<TFormExportaArq&>(w);
        EXPECT_TRUE(d.NomeArquivo.contains(QStringLiteral("\\Consulta de Preço "))) << d.NomeArquivo.toStdString();
        d.NomeArquivo = arquivo;
        w.findChild<QRadioButton*>(QStringLiteral("RadioGroup1Item1"))->click();
        d.bbSelAb->click();
        return int(mrOk);
    });
    respostas.Responder(mrOk); // "Exportação Concluída!"
    clicar("ToolButton1");
    QFile texto(arquivo + QStringLiteral(".txt"));
    ASSERT_TRUE(texto.open(QIODevice::ReadOnly));
    // Skipping empty parts drops the piece after a final line break, leaving the titles and the
    // single row of product 100.
    const QStringList linhas = QString::fromUtf8(texto.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 2) << linhas.join(u'|').toStdString();
    const QStringList titulos = linhas[0].split(u';'), valores = linhas[1].split(u';');
    // Values are found by title, not position. A missing title gives index -1, for which value()
    // returns an empty string, so the comparison fails instead of reading out of range.
    const auto campo = [&](const char* nome) { return valores.value(titulos.indexOf(QString::fromLatin1(nome))); };
    EXPECT_EQ(campo("procod"), QStringLiteral("100"));
    EXPECT_EQ(campo("prodes"), QStringLiteral("ARROZ TIPO 1 5KG"));
    EXPECT_EQ(campo("markup"), QStringLiteral("25,00"));
    EXPECT_EQ(campo("preco2"), QStringLiteral("21,00"));
    EXPECT_EQ(campo("coldes8"), QStringLiteral("C8 - 90"));
}

} // namespace
} // namespace tavoren::test
