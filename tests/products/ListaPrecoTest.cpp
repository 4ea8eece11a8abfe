// The price list per product and the price checker offscreen: the catalogue of the company's default book with its
// optional columns, the stock choice and the grid's typed search (blanks as wildcards, a computed column by its
// expression's text); the checker answering a scan by the bar code alone and a typed text by containment.
#include "products/pricebooks/UnFormListaPrecoProduto.h"
#include "products/pricing/UnFormConsultaPrecoProduto.h"

#include "PrecoTeste.h"
#include "TelaTeste.h"
#include "framework/search/BuscaIncrementalGrade.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/DBGrid.h"

namespace tavoren::test {
namespace {

class ListaPrecoTest : public PrecoTeste, public TelaTeste {
protected:
    void SetUp() override
    {
        PrecoTeste::SetUp();
        // Book 1 is the company's default; product 120 priced there at 8, by the unit; short descriptions for the grid.
        sql("update conf set conflpcod = 1, conf_exibe_ean_tabela_preco = null, conf_exibe_ipi_tabela_preco = null "
            "where confempparcod = 1;"
            "update pro set prodesreduzida = 'ABACATE CDX' where procod = 100;"
            "insert into pro (procod, prodes, prodesreduzida, promarcascod, prodeppcod, proncm, proref) values "
            "  (120, 'ABOBORA CABOTIA', 'ABOBORA CABOTIA', 1, 1, '07099300', 'ABB');"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uvemult, uvepercdifpreco, uvecodbar, uvedispven) "
            "  values (1200, 120, 'P', 'QUILO', 1, 0, '7890000001200', 'S');"
            "insert into est (estempparcod, estprocod, estappcod, estcecod, estcstpiscofinscod, estqtde) "
            "  values (1, 120, 1, 1, '01', 40);"
            "insert into preco (precolpcod, precoprocod, precovlvendaatual) values (1, 120, 8)");
    }
    void TearDown() override
    {
        Fechar();
        PrecoTeste::TearDown();
    }
    TFormListaPrecoProduto* lista()
    {
        auto* f = new TFormListaPrecoProduto;
        Mostrar(f);
        return f;
    }
    // The grid's rows as "code/packaging" in list order.
    static QString linhasGrade(TQuery& q)
    {
        QStringList r;
        for (q.First(); !q.Eof(); q.Next())
            r << q["procod"].AsString() + u'/' + q["uvedes"].AsString();
        return r.join(u' ');
    }
};

TEST_F(ListaPrecoTest, ListsTheDefaultBooksPackagingsWithTheirOptionalColumns)
{
    TFormListaPrecoProduto* f = lista();
    EXPECT_FALSE(f->QueryListaPreco.Active()) << "empty until the first refresh";
    digitar("EditParametro", QStringLiteral("ARROZ"));
    QTest::keyClick(f->EditParametro, Qt::Key_Return);
    ASSERT_TRUE(f->QueryListaPreco.Active());
    // The settings unset: both optional columns shown.
    EXPECT_TRUE(f->DBGridPreco->ColumnByFieldName(QStringLiteral("uvecodbar"))->Visible());
    EXPECT_TRUE(f->DBGridPreco->ColumnByFieldName(QStringLiteral("aliipi"))->Visible());
    EXPECT_EQ(linhasGrade(f->QueryListaPreco), QStringLiteral("100/UNIDADE 100/FARDO 6"));
    // The pack of six at -5 %: 20 x 6 x 0.95 = 114, 19 a unit, with IPI 10 %.
    ASSERT_TRUE(f->QueryListaPreco.Locate("uvedes", QStringLiteral("FARDO 6")));
    EXPECT_DOUBLE_EQ(f->QueryListaPreco["vlbase"].AsFloat(), 114);
    EXPECT_DOUBLE_EQ(f->QueryListaPreco["vlunit"].AsFloat(), 19);
    EXPECT_DOUBLE_EQ(f->QueryListaPreco["vl"].AsFloat(), 125.4);
    EXPECT_EQ(f->DBGridPreco->model()->index(f->QueryListaPreco.RecNo() - 1, 8).data().toString(),
              QStringLiteral("114,00"));

    // Stock: product 100 has none, 120 has 40.
    digitar("EditParametro", QString());
    QTest::keyClick(f->EditParametro, Qt::Key_Return);
    EXPECT_EQ(linhasGrade(f->QueryListaPreco), QStringLiteral("120/QUILO 100/UNIDADE 100/FARDO 6"));
    clicar("rgEstoque_2");
    EXPECT_EQ(linhasGrade(f->QueryListaPreco), QStringLiteral("100/UNIDADE 100/FARDO 6")) << "Sem Estoque";
    respostas.Responder(mrOk);
    sql("update est set estqtde = 0 where estprocod = 120");
    clicar("rgEstoque_1");
    EXPECT_TRUE(f->QueryListaPreco.IsEmpty());
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Não existem produtos com estes parâmetros, tente outros filtros."));
    Fechar();

    sql("update conf set conf_exibe_ean_tabela_preco = 'N', conf_exibe_ipi_tabela_preco = 'N' where confempparcod = 1");
    f = lista();
    QTest::keyClick(f->EditParametro, Qt::Key_Return);
    EXPECT_FALSE(f->DBGridPreco->ColumnByFieldName(QStringLiteral("uvecodbar"))->Visible());
    EXPECT_FALSE(f->DBGridPreco->ColumnByFieldName(QStringLiteral("aliipi"))->Visible());
}

TEST_F(ListaPrecoTest, TheGridSearchesTheColumnAsTyped)
{
    TFormListaPrecoProduto* f = lista();
    QTest::keyClick(f->EditParametro, Qt::Key_Return);
    ASSERT_EQ(f->QueryListaPreco.RecordCount(), 3);

    // A blank first does nothing; "AB CD" in the description looks for %AB%CD%.
    f->DBGridPreco->ClicarTitulo(2);
    EXPECT_EQ(f->StatusBar1->TextoPainel(0), QStringLiteral("Busca por PRODUTO:"));
    f->DBGridPreco->setFocus();
    QTest::keyClicks(f->DBGridPreco, QStringLiteral(" ab cd"));
    EXPECT_EQ(f->StatusBar1->TextoPainel(1), QStringLiteral("AB CD"));
    EXPECT_EQ(f->QueryListaPreco.ParamByName(u"0").Value.toString(), QStringLiteral("%AB%CD%"));
    EXPECT_EQ(linhasGrade(f->QueryListaPreco), QStringLiteral("100/UNIDADE 100/FARDO 6")) << "ABACATE CDX";
    QTest::keyClick(f->DBGridPreco, Qt::Key_Backspace);
    QTest::keyClick(f->DBGridPreco, Qt::Key_Backspace);
    QTest::keyClick(f->DBGridPreco, Qt::Key_Backspace);
    EXPECT_EQ(f->QueryListaPreco.RecordCount(), 3) << "AB alone: both products";

    // Typing in the computed unit price searches the text of its expression: 114 / 6 = 19.
    f->DBGridPreco->SetSelectedIndex(9);
    QTest::keyClicks(f->DBGridPreco, QStringLiteral("19"));
    EXPECT_EQ(f->StatusBar1->TextoPainel(0), QStringLiteral("Busca por PREÇO.UNIT:"));
    EXPECT_EQ(f->StatusBar1->TextoPainel(1), QStringLiteral("19"));
    EXPECT_EQ(linhasGrade(f->QueryListaPreco), QStringLiteral("100/FARDO 6"));
    // A letter is no number; a quote is a value, never SQL.
    QTest::keyClicks(f->DBGridPreco, QStringLiteral("x'"));
    EXPECT_EQ(f->StatusBar1->TextoPainel(1), QStringLiteral("19"));
    f->DBGridPreco->ClicarTitulo(2);
    QTest::keyClicks(f->DBGridPreco, QStringLiteral("'%"));
    EXPECT_TRUE(f->QueryListaPreco.Active());
    EXPECT_TRUE(f->QueryListaPreco.IsEmpty());
}

TEST_F(ListaPrecoTest, ThePriceCheckerAnswersAScanByItsBarCodeAndATextByContainment)
{
    auto* f = new TFormConsultaPrecoProduto;
    Mostrar(f);
    const auto consultar = [&](const QString& texto) {
        digitar("EditParametro", texto);
        QTest::keyClick(f->EditParametro, Qt::Key_Return);
        EXPECT_TRUE(f->EditParametro->text().isEmpty()) << "cleared for the next scan";
        EXPECT_EQ(f->EditParametro, QApplication::focusWidget());
        return achar<TDBEdit>("DBEditUveDes")->text() + u' ' + achar<TDBEdit>("DBEditPreco")->text();
    };
    EXPECT_EQ(consultar(QStringLiteral("7891234567895")), QStringLiteral("UNIDADE R$ 20,00"));
    EXPECT_EQ(f->QueryPrecoPro.RecordCount(), 1) << "the bar code's packaging only";
    EXPECT_EQ(consultar(QStringLiteral("12")), QStringLiteral("QUILO R$ 8,00")) << "product 120's code holds 12";
    EXPECT_EQ(consultar(QStringLiteral("abobora")), QStringLiteral("QUILO R$ 8,00"));

    respostas.Responder(mrOk).Responder(mrOk);
    EXPECT_EQ(consultar(QStringLiteral("789123456789")), QStringLiteral(" ")) << "a bar code matches whole";
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Produto não cadastrado."));
    EXPECT_EQ(respostas.Ultima().tipo, tmAdvertencia);
    EXPECT_EQ(consultar(QStringLiteral("FEIJAO")), QStringLiteral(" ")) << "101 has no price";
}

} // namespace
} // namespace tavoren::test
