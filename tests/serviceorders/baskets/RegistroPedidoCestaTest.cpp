// The basket sales order's record without its screen: the line written, the totals, the order discount spread over
// the rows with the first row meeting the total at the cent, fractional quantities, the line's discount and sale
// price in both directions, the calculated fields at their edges, and the price load over f_preco with its
// arguments bound.
#include "serviceorders/baskets/UnRegistroPedidoCesta.h"
#include "tests/support/CadastroTest.h"

#include "framework/data/UnControleTransacao.h"

using namespace tavoren;
using namespace tavoren::test;

namespace {

qint64 v(const char* texto)
{
    return LerNumeroCesta(QString::fromLatin1(texto), kUnidadeValor).value();
}

TItemLinhaCesta linha(const char* qtde, const char* tabela, const char* venda)
{
    TItemLinhaCesta l;
    l.Produto = QStringLiteral("210");
    l.Embalagem = QStringLiteral("6010");
    l.DescricaoEmbalagem = QStringLiteral("CESTA");
    l.Unidade = QStringLiteral("UN");
    l.Quantidade = QString::fromLatin1(qtde);
    l.ValorProduto = QString::fromLatin1(tabela);
    l.ValorVenda = QString::fromLatin1(venda);
    return l;
}

TPrecoProdutoCesta preco()
{
    TPrecoProdutoCesta p;
    p.Encontrado = true;
    p.Multiplicador = kUnidadeQuantidade;
    p.CustoReal = v("12");
    return p;
}

QString t(qint64 valor)
{
    return TextoValorCesta(valor, true);
}

// 10 at 20,00 sold at 18,00; then an order discount of 5 %: the rows' prices from the table price less 5 %, the first
// row corrected so that the rows meet the total at the cent, the line total kept as entered.
TEST(RegistroPedidoCesta, AnOrderDiscountMeetsTheTotalAtTheCent)
{
    TPedidoCesta p;
    p.SaldoFlexivel = v("50");
    GravarItemCesta(p, linha("10", "20,00", "18,00"), preco(), 1);
    ASSERT_EQ(p.Linhas.size(), 1);
    EXPECT_EQ(t(p.ValorTotal), "180,00");
    EXPECT_EQ(t(p.Linhas[0].ValorTotal), "180,00");
    EXPECT_EQ(t(*PercentualDescontoLinhaCesta(p.Linhas[0]) * (kUnidadeValor / kUnidadePercentual)), "10,00");
    EXPECT_EQ(p.TextoPercentualDesconto, "0");
    EXPECT_EQ(p.Linhas[0].CustoReal, v("12"));

    const qint64 q = 5 * kUnidadePercentual;
    const qint64 r = ValorDescontoPercentualCesta(p.SubTotal, q);
    AplicarDescontoPedido(p, r, q);
    EXPECT_EQ(t(p.ValorDesconto), "9,00");
    EXPECT_EQ(t(p.ValorTotal), "171,00");
    EXPECT_EQ(p.Linhas[0].ValorVenda, v("17,10"));
    EXPECT_EQ(t(p.Linhas[0].ValorTotal), "180,00");
    EXPECT_EQ(t(p.Disponivel()), "41,00");

    // The same discount typed as an amount gives the same percentage.
    EXPECT_EQ(PercentualDescontoValorCesta(p.SubTotal, v("9,00")), q);
}

// Several rows, quantities that do not divide the difference: the sum of price x quantity meets pvvltotal to the
// cent, whatever the discount; a first row without a quantity leaves the correction to the next.
TEST(RegistroPedidoCesta, TheRowsSumToTheTotalToTheCent)
{
    const struct {
        const char* nome;
        QList<std::tuple<const char*, const char*, const char*>> linhas; // quantity, table price, sale price
        qint64 percentual; // ten-thousandths of a percent
    } casos[] = {
        {"3 rows, 7 %", {{"3", "19,99", "19,99"}, {"7", "3,33", "3,00"}, {"11", "0,99", "0,99"}}, 70000},
        {"a fraction, 12,5 %", {{"2,5", "41,27", "40,00"}, {"13", "7,77", "7,77"}}, 125000},
        {"a large order, 3,33 %", {{"997", "89,90", "85,00"}, {"1", "0,10", "0,10"}}, 33300},
        {"the first row without a quantity", {{"0", "10,00", "10,00"}, {"3", "10,00", "10,00"}}, 10000},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TPedidoCesta p;
        int produto = 300;
        for (const auto& [qtde, tabela, venda] : c.linhas) {
            TItemLinhaCesta l = linha(qtde, tabela, venda);
            l.Produto = QString::number(++produto);
            GravarItemCesta(p, l, preco(), 1);
        }
        const qint64 subtotal = p.SubTotal;
        const qint64 r = ValorDescontoPercentualCesta(subtotal, c.percentual);
        AplicarDescontoPedido(p, r, c.percentual);
        EXPECT_EQ(p.ValorTotal, subtotal - r);
        qint64 soma = 0;
        for (const TLinhaCesta& l : p.Linhas)
            soma += ValorQuantidadeCesta(l.ValorVenda, l.Quantidade);
        EXPECT_EQ(CentavosValorCesta(soma), CentavosValorCesta(p.ValorTotal)) << t(soma).toStdString();
    }
}

// A line change after an order discount cancels it: pvvldesc back to zero, pvvltotal the new quantity times the
// (discounted) sale price, and the line total of the changed row as entered now.
TEST(RegistroPedidoCesta, ALineChangeCancelsTheOrderDiscount)
{
    TPedidoCesta p;
    GravarItemCesta(p, linha("10", "20,00", "18,00"), preco(), 1);
    AplicarDescontoPedido(p, v("9"), 5 * kUnidadePercentual);
    ASSERT_EQ(t(p.ValorDesconto), "9,00");
    // The row comes back into the line with its discounted price and a new quantity.
    const int i = GravarItemCesta(p, linha("12", "20,00", TextoValorCesta(p.Linhas[0].ValorVenda).toLatin1().constData()),
                                  preco(), 1);
    EXPECT_EQ(i, 0);
    ASSERT_EQ(p.Linhas.size(), 1) << "the same product and packaging edits its row";
    EXPECT_EQ(p.ValorDesconto, 0);
    EXPECT_EQ(t(p.ValorTotal), "205,20");
    EXPECT_EQ(t(p.ValorTotalAtendido), "205,20");
    EXPECT_EQ(t(p.Linhas[0].ValorTotal), "205,20");
    EXPECT_EQ(p.TextoPercentualDesconto, "0");

    // A fractional quantity is kept in the three quantities and priced as such.
    GravarItemCesta(p, linha("2,5", "20,00", "18,00"), preco(), 1);
    EXPECT_EQ(p.Linhas[0].Quantidade, 25000);
    EXPECT_EQ(p.Linhas[0].QuantidadeAtendida, 25000);
    EXPECT_EQ(p.Linhas[0].QuantidadeCarga, 25000);
    EXPECT_EQ(t(p.Linhas[0].ValorTotal), "45,00");
    EXPECT_EQ(t(p.ValorTotal), "45,00");

    // No rows: the totals' "%Desc" is emptied.
    p.Linhas.clear();
    RecalcularTotaisPedido(p);
    EXPECT_EQ(p.ValorTotal, 0);
    EXPECT_EQ(p.TextoPercentualDesconto, QString());
}

// The line's three linked values and the calculated fields at their edges.
TEST(RegistroPedidoCesta, TheLinesValuesAndCalculatedFields)
{
    TPrecoProdutoCesta pr = preco();
    pr.DivisorUnitario = 4 * kUnidadeQuantidade;
    TItemLinhaCesta l = linha("1", "100,00", "");
    SairValorVendaCesta(l, pr);
    EXPECT_EQ(l.ValorVenda, "0,00");
    EXPECT_EQ(l.DescontoAplicado, "100,00");
    l.DescontoAplicado = QStringLiteral("-12,5");
    SairDescontoAplicadoCesta(l, pr);
    EXPECT_EQ(l.ValorVenda, "112,50");
    EXPECT_EQ(l.ValorUnitario, "28,12") << "112,50 / 4 = 28,125: a tie goes to the even cent";
    l.ValorVenda = QStringLiteral("75");
    SairValorVendaCesta(l, pr);
    EXPECT_EQ(l.DescontoAplicado, "25,00");
    EXPECT_EQ(l.ValorUnitario, "18,75");
    // Without a table price nothing is recomputed.
    TItemLinhaCesta semPreco = linha("1", "0", "5");
    SairValorVendaCesta(semPreco, pr);
    EXPECT_EQ(semPreco.DescontoAplicado, QString());

    EXPECT_EQ(FaixaPrecoCesta(v("100"), 5 * kUnidadePercentual, 10 * kUnidadePercentual),
              "Vl. Min. : 95,00\r\nVl. Max. : 110,00");

    TLinhaCesta r;
    r.ValorTabela = 0;
    r.ValorVenda = v("18");
    r.Multiplicador = 0;
    EXPECT_FALSE(PercentualDescontoLinhaCesta(r).has_value());
    EXPECT_EQ(ValorUnitarioLinhaCesta(r), v("18"));
    r.Multiplicador = 12 * kUnidadeQuantidade;
    EXPECT_EQ(ValorUnitarioLinhaCesta(r), v("1,5"));
    r.ValorTabela = v("20");
    EXPECT_EQ(ValorDescontoLinhaCesta(r), v("2"));

    EXPECT_FALSE(LerNumeroCesta(QStringLiteral("abc"), kUnidadeQuantidade).has_value());
    EXPECT_EQ(LerNumeroCesta(QStringLiteral("1.234,56"), kUnidadeValor), v("1234,56"));
}

class PrecoCestaTest : public CadastroTest {
public:
    QString pvTextos() { return linhas("select pvobsped, pvobsmapa, pvobsnf from pv where pvcod = 5"); }
};

// The price of the line through f_preco: the client's book, the packaging for sale, the stock row's application and
// free stock, the costs; values typed into the product and packaging are bound, never pasted; a multiplier of 0
// gives no stock instead of a failed statement.
TEST_F(PrecoCestaTest, ThePriceLoadBindsItsArguments)
{
    sql("insert into app (appcod, appdes, appsigla) select 91, 'CESTA BASICA', 'CB' where not exists (select 1 from "
        "  app where appsigla = 'CB');"
        "insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
        "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
        "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (210, 'CESTA A', 1, 1, '1');"
        "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvedivunit, uvessegcod, uvedispven) "
        "  values (6010, 210, 'P', 'CESTA', 'UN', 2, 4, 3, 'S');"
        "insert into est (estempparcod, estprocod, estqtde, estqtderes, estqtdebloq, estqtdepend, estqtdediverg, "
        "  estappcod, estcustocompra, estcustoreal) values (1, 210, 25, 4, 1, 0, 0, "
        "  (select appcod from app where appsigla = 'CB'), 11.5, 12.25);"
        "insert into lp (lpcod, lpdes, lpempparcod) values (901, 'LIVRO', 1);"
        "insert into preco (precolpcod, precoprocod, precodisp, precovlvendaatual, precodesc, precoaum) values "
        "  (901, 210, 'S', 10.005, 5, 10);"
        "insert into par (parcod, pardes, parsit) values (50, 'CLIENTE', 'A');"
        "insert into cli (cliparcod, clilpcod) values (50, 901)");
    TConsultaPrecoCesta c{.Empresa = 1, .Representante = 7, .Cliente = 50, .Plano = 1, .Cobranca = 1,
                          .Produto = QStringLiteral("210"), .Embalagem = QStringLiteral("6010")};
    TDatabase& db = TControleTransacao::ObterDatabase();
    EXPECT_EQ(LivroClienteCesta(db, 50, 1), 901);
    const TPrecoProdutoCesta p = CarregarPrecoProduto(db, c);
    ASSERT_TRUE(p.Encontrado);
    EXPECT_EQ(p.ValorTabela, v("20,01"));
    EXPECT_EQ(p.ValorTabelaArredondado, v("20,01"));
    EXPECT_EQ(p.PercentualDesconto, 5 * kUnidadePercentual);
    EXPECT_EQ(p.PercentualAumento, 10 * kUnidadePercentual);
    EXPECT_EQ(p.EstoqueDisponivel, 10 * kUnidadeQuantidade);
    EXPECT_EQ(p.Multiplicador, 2 * kUnidadeQuantidade);
    EXPECT_EQ(p.CustoReal, v("12,25"));
    EXPECT_EQ(p.Sigla, "CB");
    TItemLinhaCesta l;
    PreencherLinhaPrecoCesta(l, p);
    EXPECT_EQ(l.ValorProduto, "20,01");
    EXPECT_EQ(l.Quantidade, "1");
    EXPECT_EQ(l.Estoque, "10");
    EXPECT_EQ(l.DescontoAplicado, "0,00");
    EXPECT_EQ(l.ValorUnitario, "5,00");

    // Text where a code goes is taken as 0, never into the statement.
    c.Produto = QStringLiteral("210 or 1=1");
    EXPECT_FALSE(CarregarPrecoProduto(db, c).Encontrado);
    c.Produto = QStringLiteral("210");
    c.Embalagem = QStringLiteral("6010;drop table pvicb");
    EXPECT_FALSE(CarregarPrecoProduto(db, c).Encontrado);
    EXPECT_EQ(valor("select count(*) from pvicb"), "0");

    sql("update uve set uvemult = 0 where uvecod = 6010");
    c.Embalagem = QStringLiteral("6010");
    const TPrecoProdutoCesta z = CarregarPrecoProduto(db, c);
    ASSERT_TRUE(z.Encontrado);
    EXPECT_EQ(z.EstoqueDisponivel, 0);
}

} // namespace

namespace {

// The stored rows of an order: one row per product and packaging (the key refuses a second), a row whose product has
// no stock row in the company not shown, the sale price's six places kept; the order's three texts written only when
// changed.
TEST_F(PrecoCestaTest, TheStoredLineAndTheOrdersTexts)
{
    sql("insert into app (appcod, appdes, appsigla) select 91, 'CESTA BASICA', 'CB' where not exists (select 1 from "
        "  app where appsigla = 'CB');"
        "insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
        "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
        "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (210, 'CESTA A', 1, 1, '1'),"
        "  (211, 'CESTA SEM ESTOQUE', 1, 1, '1');"
        "insert into est (estempparcod, estprocod, estqtde, estappcod) values (1, 210, 0, "
        "  (select appcod from app where appsigla = 'CB'));"
        "insert into pv (pvcod, pvempparcod, pvcanal, pvsta, pvobsped, pvobsmapa, pvobsnf) values (5, 1, 'BR', 'AA', "
        "  'PEDIDO', 'MAPA', 'NOTA');"
        "insert into pvicb (pvipvempparcod, pvipvcod, pviprocod, pviuvecod, pviuvedes, pviuvemult, pviqtde, pviqtdeate,"
        "  pviqtdeatecar, pvivltab, pvivlven, pvivltotal) values (1, 5, 210, 6010, 'CESTA', 1, 3, 3, 3, 10, 9.993333,"
        "  30), (1, 5, 211, 6011, 'CESTA', 1, 1, 1, 1, 5, 5, 5)");
    EXPECT_THROW(sql("insert into pvicb (pvipvempparcod, pvipvcod, pviprocod, pviuvecod) values (1, 5, 210, 6010)"),
                 std::exception);
    TDatabase& db = TControleTransacao::ObterDatabase();
    QStringList descricoes;
    const QList<TLinhaCesta> linhas = LerLinhasCesta(db, 5, 1, &descricoes);
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(descricoes, QStringList{QStringLiteral("CESTA A")});
    EXPECT_EQ(linhas[0].Sigla, "CB");
    EXPECT_EQ(linhas[0].ValorVenda, v("9,993333"));
    EXPECT_EQ(CentavosValorCesta(ValorQuantidadeCesta(linhas[0].ValorVenda, linhas[0].Quantidade)), 2998);

    TObservacoesPedidoCesta o;
    CarregarObservacoes(db, 5, 1, o);
    EXPECT_EQ(o.Mapeamento, "MAPA");
    o.Mapeamento = QStringLiteral("SEPARAR PRIMEIRO");
    sql("update pv set pvobsped = 'OUTRA ESTACAO' where pvcod = 5");
    GravarObservacoes(db, 5, 1, o);
    EXPECT_EQ(pvTextos(), "OUTRA ESTACAO,SEPARAR PRIMEIRO,NOTA") << "an unchanged text is not written back";
    EXPECT_EQ(o.MapeamentoCarregado, "SEPARAR PRIMEIRO");
    CarregarObservacoes(db, 0, 1, o);
    EXPECT_EQ(o.Pedido, QString());
    EXPECT_EQ(o.NotaFiscalCarregada, QString());
}

} // namespace
