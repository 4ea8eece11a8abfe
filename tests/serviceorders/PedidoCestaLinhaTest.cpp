// The basket order's line and order discount: the line's checks as one table (the product, the packaging, no price,
// no value, the increase beyond "%Aum", the availability rule and the operation status "C", fractions, the stock
// checks and conf_usa_cortes, one basket per order), the order discount by percentage and by amount, and the screen
// offscreen from a new order to its save and alteration: no rep, no client, a second basket, 100 % in "%Desc".
#include "serviceorders/baskets/UnFormPVCB.h"
#include "serviceorders/baskets/UnItemPedidoCesta.h"
#include "tests/registers/RegistrosTest.h"
#include "tests/support/Digitacao.h"

#include "framework/data/Sessao.h"

#include "framework/data/DataSet.h"
#include "framework/widgets/DBGrid.h"
#include "serviceorders/baskets/UnFormPVCBBuscaPro.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QLineEdit>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Reads decimal-comma text into the fixed-point integer used for money, at the scale
// kUnidadeValor. The result is unwrapped with value(), so t has to be a number that parses, and
// plain ASCII because of fromLatin1.
qint64 v(const char* t) { return LerNumeroCesta(QString::fromLatin1(t), kUnidadeValor).value(); }

// Builds a line that passes every check, so that a table row only has to spoil the one thing it
// tests. A price of 100,00 with 5 % of discount and 10 % of increase gives the permitted range
// 95,00 to 110,00.
TItemLinhaCesta linha()
{
    TItemLinhaCesta l;
    l.Produto = "210";
    l.Embalagem = "6010";
    l.ValorProduto = "100,00";
    l.ValorVenda = "100,00";
    l.DescontoAplicado = "0,00";
    l.PercentualDesconto = "5";
    l.PercentualAumento = "10";
    // Stock of 2,5 separates the cases: a quantity of 2 fits, 3 exceeds it, and 1,5 would fit, so
    // that it can only be refused for being a fraction.
    l.Estoque = "2,5";
    l.Quantidade = "2";
    return l;
}

TEST(PedidoCestaLinha, TheLineChecksAsATable)
{
    // An order that already holds the basket of linha(), with the same product and packaging.
    // Against it an unchanged line counts as the same basket and is accepted, while product 211
    // counts as a second one.
    TPedidoCesta comA;
    TLinhaCesta a;
    a.Produto = 210;
    a.Embalagem = 6010;
    comA.Linhas << a;
    // One row of the table: preparar alters a fresh line and its context, pedido is the order the
    // line is checked against, and mensagem and campo are the expected refusal. Both stay empty
    // when the line is to be accepted.
    struct Caso {
        const char* nome;
        std::function<void(TItemLinhaCesta&, TContextoItemCesta&)> preparar;
        const TPedidoCesta* pedido;
        QString mensagem, campo;
    };
    // The rows keep the address of this order and of comA, so both must outlive the table.
    const TPedidoCesta vazio;
    const Caso casos[] = {
        {"accepted", [](auto&, auto&) {}, &vazio, "", ""},
        {"no product", [](TItemLinhaCesta& l, auto&) { l.Produto = ""; }, &vazio, "Informe o produto.", "EditProduto"},
        {"no packaging", [](TItemLinhaCesta& l, auto&) { l.Embalagem = "0"; }, &vazio, "Informe a embalagem de venda.",
         "EditProduto"},
        {"no price", [](TItemLinhaCesta& l, auto&) { l.ValorProduto = "0"; }, &vazio,
         "Este produto está sem valor para venda. Escolha outro produto.", "EditVlProduto"},
        {"neither value nor discount",
         [](TItemLinhaCesta& l, auto&) { l.ValorVenda.clear(); l.DescontoAplicado.clear(); }, &vazio,
         "Informe o valor ou o desconto do produto.", "EditVlVenda"},
        {"-12 against 10 %", [](TItemLinhaCesta& l, auto&) { l.DescontoAplicado = "-12"; }, &vazio,
         "Aumento não permitido.\r\nVl. Min. : 95,00\r\nVl. Max. : 110,00", "EditDescAplicado"},
        {"-10 passes", [](TItemLinhaCesta& l, auto&) { l.DescontoAplicado = "-10"; }, &vazio, "", ""},
        {"3 against 2,5 with the lock", [](TItemLinhaCesta& l, TContextoItemCesta& c) { l.Quantidade = "3"; c.TravaEstoque = true; },
         &vazio, "Essa quantidade é maior que a quantidade disponivel.", "EditQuantidade"},
        {"status C passes the lock, then the stock check",
         [](TItemLinhaCesta& l, TContextoItemCesta& c) { l.Quantidade = "3"; c.TravaEstoque = true; c.StatusOperacao = "C"; },
         &vazio, "Estoque insuficiente!", "EditQuantidade"},
        {"status C and conf_usa_cortes",
         [](TItemLinhaCesta& l, TContextoItemCesta& c) {
             // Both stock checks are out of the way here: the status C passes the lock and
             // UsaCortes the check after it, so 3 is accepted against 2,5. The row before differs
             // only in UsaCortes and is refused.
             l.Quantidade = "3"; c.TravaEstoque = true; c.StatusOperacao = "C"; c.UsaCortes = true; },
         &vazio, "", ""},
        {"a fraction without fractional quantities", [](TItemLinhaCesta& l, auto&) { l.Quantidade = "1,5"; }, &vazio,
         "O sistema está configurado para utilizar somente quantidades inteiras.", "EditQuantidade"},
        {"a fraction allowed",
         [](TItemLinhaCesta& l, TContextoItemCesta& c) { l.Quantidade = "1,5"; c.QuantidadeFracionada = true; }, &vazio,
         "", ""},
        {"no quantity", [](TItemLinhaCesta& l, auto&) { l.Quantidade = ""; }, &vazio,
         "A quantidade deve ser maior que zero!", "EditQuantidade"},
        {"no stock", [](TItemLinhaCesta& l, auto&) { l.Estoque = "0"; }, &vazio, "Este produto precisa ter estoque!",
         "EditEstoque"},
        {"the same basket again", [](auto&, auto&) {}, &comA, "", ""},
        {"a second basket", [](TItemLinhaCesta& l, auto&) { l.Produto = "211"; }, &comA,
         "O pedido cesta Básica pode possuir apenas uma cesta.", "EditProduto"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        // Line and context are built anew for each row, so a change made by one preparar can't
        // reach the next.
        TItemLinhaCesta l = linha();
        TContextoItemCesta c;
        k.preparar(l, c);
        const TFalhaItemCesta f = ValidarItemCesta(l, *k.pedido, c);
        // The expected text is compared as a prefix. An empty expectation needs its own branch,
        // because startsWith("") is true for any message and would let a refusal pass as an
        // acceptance.
        EXPECT_TRUE(k.mensagem.isEmpty() ? f.Mensagem.isEmpty() : f.Mensagem.startsWith(k.mensagem))
            << f.Mensagem.toStdString();
        // Accepted rows check this too: without a refusal no field may be named.
        EXPECT_EQ(f.Campo, k.campo);
    }
    // Zero stands for a code not given. Each call leaves out just one of the two, so the message
    // can only come from that one.
    EXPECT_EQ(ValidarRepresentanteClienteCesta(0, 50).Mensagem, "Informe o R.C.A. deste pedido");
    EXPECT_EQ(ValidarRepresentanteClienteCesta(60, 0).Mensagem, "Informe o cliente deste pedido");
}

TEST(PedidoCestaLinha, TheOrderDiscountByPercentageAndAmount)
{
    // One order runs through all the steps below, so each expectation builds on the state left by
    // the step before it.
    TPedidoCesta p;
    EXPECT_EQ(DescontoValorPedidoCesta(p, "5", nullptr).Mensagem, "Não há nenhum valor a ser descontado");
    EXPECT_TRUE(DescontoPercentualPedidoCesta(p, "5").Aceito) << "without a line the discount is only cleared";
    EXPECT_EQ(p.ValorDesconto, 0);
    TLinhaCesta l;
    l.Produto = 210;
    l.Embalagem = 6010;
    // Quantities are fixed-point as well, on their own scale: 2 units are 2 * kUnidadeQuantidade,
    // not 2.
    l.Quantidade = 2 * kUnidadeQuantidade;
    // Table and sale price are equal, so the line brings no discount of its own and the totals
    // below show the order discount alone.
    l.ValorTabela = l.ValorVenda = v("100");
    l.ValorTotal = v("200");
    p.Linhas << l;
    // The line was appended straight to Linhas, with no method of the order involved, so the
    // totals are recalculated before a discount is worked out on the 200,00.
    RecalcularTotaisPedido(p);
    // The limit is strict: 100 % is refused already, and the refusal leaves the stored discount at
    // 0.
    EXPECT_EQ(DescontoPercentualPedidoCesta(p, "100").Mensagem, "Só é possível conceder um desconto menor que 100%");
    EXPECT_EQ(p.ValorDesconto, 0);
    // The same strict limit for an amount: 200,00 equals the order's value and is refused. The
    // null pointer is for callers that don't want the percentage back.
    EXPECT_EQ(DescontoValorPedidoCesta(p, "200,00", nullptr).Mensagem,
              "Só é possível conceder um desconto menor que o valor do pedido");
    // 12,5 % of 200,00 is 25,00, which leaves 175,00.
    ASSERT_TRUE(DescontoPercentualPedidoCesta(p, "12,5").Aceito);
    EXPECT_EQ(TextoValorCesta(p.ValorDesconto), "25,00");
    EXPECT_EQ(TextoValorCesta(p.ValorTotal), "175,00");
    QString perc;
    // The new discount replaces the previous one instead of adding to it. 50,00 is measured
    // against the full 200,00, which gives 25 %, and the total becomes 150,00 rather than 125,00.
    ASSERT_TRUE(DescontoValorPedidoCesta(p, "50", &perc).Aceito);
    EXPECT_EQ(perc, "25,00");
    EXPECT_EQ(TextoValorCesta(p.ValorTotal), "150,00");
}

// Fixture for the screen tests: two baskets, 210 and 211, both composed of product 301, with the
// stock, prices, rep 60 and client 50 that an order needs.
class PedidoCestaLinhaTela : public RegistrosTest {
protected:
    void SetUp() override
    {
        // The base runs first; the inserts and updates below work on the database it leaves
        // behind.
        RegistrosTest::SetUp();
        // The app row "CB" is inserted only when there is none, so its code need not be 91, and
        // the stock rows look it up by appsigla. Numbers the tests rely on: basket 210 takes 2 of
        // product 301 and basket 211 takes 3; list 901 prices them at 81, 90 and 10; each basket
        // has 10 in stock. Client 50 is tied to rep 60, list 901 and plan 3.
        sql("insert into app (appcod, appdes, appsigla) select 91, 'CESTA BASICA', 'CB' where not exists (select 1 "
            "  from app where appsigla = 'CB');"
            "insert into app (appcod, appdes, appsigla) values (92, 'MERCEARIA', 'ME');"
            "insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (210, 'CESTA A', 1, 1, '1'), "
            "  (211, 'CESTA B', 1, 1, '1'), (301, 'ARROZ', 1, 1, '1');"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvedivunit, uvessegcod, uvedispven) "
            "  values (6010, 210, 'P', 'CESTA', 'UN', 1, 1, 1, 'S'), (6011, 211, 'P', 'CESTA', 'UN', 1, 1, 1, 'S'), "
            "  (7001, 301, 'P', 'PCT', 'UN', 1, 1, 11, 'S');"
            "insert into est (estempparcod, estprocod, estqtde, estqtderes, estappcod) values "
            "  (1, 210, 10, 0, (select appcod from app where appsigla = 'CB')), "
            "  (1, 211, 10, 0, (select appcod from app where appsigla = 'CB')), (1, 301, 100, 0, 92);"
            "insert into cbi (cbicbprocod, cbiitemprocod, cbiqtde) values (210, 301, 2), (211, 301, 3);"
            "insert into lp (lpcod, lpdes, lpempparcod) values (901, 'LIVRO', 1);"
            "insert into preco (precolpcod, precoprocod, precodisp, precovlvendaatual, precodesc, precoaum) values "
            "  (901, 210, 'S', 81, 5, 10), (901, 211, 'S', 90, 5, 10), (901, 301, 'S', 10, 0, 0);"
            "insert into tc (tccod, tcdes, tctdoc) values (1, 'CARTEIRA', 'CA');"
            "insert into plpg (plpgcod, plpgdes, plpgpzmedio, plpgdisp) values (3, '30 DIAS', 30, 'S');"
            "insert into par (parcod, pardes, parfan, parcnpjcpf, parsit) values (60, 'VENDEDOR', 'VEND', '', 'A'),"
            "  (50, 'MERCADO LTDA', 'MERCADO', '11444777000161', 'A');"
            "insert into rca (rcaparcod) values (60) on conflict do nothing;"
            "insert into cli (cliparcod, clilim, clipz, clibloq, clibloqauto, clinegociacao, cli_plano_pagamento, "
            "  clircaparcod, clilpcod) values (50, 10000, 30, 'N', 'N', 'N', 3, 60, 901);"
            "insert into clitc (clitccliparcod, clitctccod, clitcseq) values (50, 1, 1);"
            "update conf set confpercdescpv = 20 where confempparcod = 1;"
            "update pro set proref = 'REF-B' where procod = 211");
    }
};

TEST_F(PedidoCestaLinhaTela, ANewOrderFromItsLineToItsSave)
{
    respostas.AceitarAvisos();
    // With user 0 the new order starts without a rep, which the first refusal below depends on.
    // The tests that set user 60 never type one.
    Sessao().Usuario = 0;
    auto* f = abrir<TFormPVCB>("formpvcb");
    EXPECT_EQ(f->bbBuscaPro->text(), "Pro.");
    clicar(f, "tbNovo");
    // No rep, then no client.
    digitar(f, "EditProduto", "210");
    // Typing alone doesn't run the field's checks here; the exit handler is called by hand after
    // each entry, and its effects are read afterwards.
    f->EditProdutoExit();
    EXPECT_EQ(respostas.TextosMensagens().last(), "Informe o R.C.A. deste pedido");
    // A refusal empties the product and moves the focus to the field that is missing, so the
    // product has to be typed again after each correction.
    EXPECT_TRUE(f->EditProduto->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), f->EditRCA);
    digitar(f, "EditRCA", "60");
    f->EditRCAExit();
    digitar(f, "EditProduto", "210");
    f->EditProdutoExit();
    EXPECT_EQ(respostas.TextosMensagens().last(), "Informe o cliente deste pedido");
    EXPECT_EQ(QApplication::focusWidget(), f->EditCliente);
    digitar(f, "EditCliente", "50");
    f->EditClienteExit();

    // With rep and client known the product is accepted: 81,00 comes from the price list, 10 from
    // the stock row and "CB" from the app that row belongs to.
    digitar(f, "EditProduto", "210");
    f->EditProdutoExit();
    EXPECT_EQ(f->EditVlProduto->text(), "81,00");
    EXPECT_EQ(f->EditEstoque->text(), "10");
    EXPECT_EQ(f->EditSigla->text(), "CB");
    digitar(f, "EditQuantidade", "2");
    // Takes the typed line into Pedido.Linhas: 2 baskets at 81,00 make the subtotal of 162,00.
    f->IncluirItemCesta();
    ASSERT_EQ(f->Pedido.Linhas.size(), 1);
    EXPECT_EQ(f->EditSubTotal->text(), "162,00");
    // The same basket typed again: "Alterar" brings its quantity back into the line.
    respostas.Responder(mrYes);
    // The answer is set before the exit handler runs, because the question is put from inside that
    // call.
    digitar(f, "EditProduto", "210");
    f->EditProdutoExit();
    EXPECT_EQ(respostas.Ultima().mensagem, "Registro já existente. O que deseja fazer?");
    EXPECT_EQ(f->EditQuantidade->text(), "2") << respostas.TextosMensagens().join("|").toStdString();
    EXPECT_EQ(f->EditVlProduto->text(), "81,00");
    // Including the recalled line replaces the existing one: still one line and 162,00, where a
    // second line would have made 324,00.
    f->IncluirItemCesta();
    EXPECT_EQ(f->Pedido.Linhas.size(), 1);
    EXPECT_EQ(f->EditSubTotal->text(), "162,00");
    // A second basket is refused; the first stays.
    digitar(f, "EditProduto", "211");
    f->EditProdutoExit();
    digitar(f, "EditQuantidade", "1");
    f->IncluirItemCesta();
    EXPECT_EQ(respostas.TextosMensagens().last(), "O pedido cesta Básica pode possuir apenas uma cesta.");
    EXPECT_EQ(f->Pedido.Linhas.size(), 1);
    // 100 % of order discount is refused; 10 % is spread.
    digitar(f, "EditPercDesc", "100");
    f->EditPercDescExit();
    EXPECT_EQ(respostas.TextosMensagens().last(), "Só é possível conceder um desconto menor que 100%");
    digitar(f, "EditPercDesc", "10");
    // 10 % of 162,00 is 16,20, which leaves 145,80. The subtotal keeps the value before the
    // discount.
    f->EditPercDescExit();
    EXPECT_EQ(f->EditTotal->text(), "145,80");
    EXPECT_EQ(f->EditTotalAtendido->text(), "145,80");
    FotografarTela(f, TRetrato{nullptr, -1, {{"EditPercDesc", "10"}, {"EditSubTotal", "162,00"}}});

    clicar(f, "tbGravar");
    // An assertion that ends the test, since the queries below are keyed by this number and would
    // say nothing about an order that was not stored.
    ASSERT_GT(f->NumeroPedido, 0) << respostas.TextosMensagens().join("|").toStdString();
    EXPECT_FALSE(f->Editando);
    EXPECT_EQ(f->EditSubTotal->text() + " " + f->EditTotal->text(), "162,00 145,80") << "the order shown as stored";
    // The columns are joined into one text so that a single comparison covers them. The cast to
    // float8 drops trailing zeros, hence 145.8 and not 145.80.
    EXPECT_EQ(valor(QStringLiteral("select concat_ws(':', pvcanal, pvsta, pvvltotal::float8, pvrcaparcod) from pv "
                                   "where pvcod = %1").arg(f->NumeroPedido)),
              "BR:AA:145.8:60");
    // The stored items are the basket's components, not the basket: 2 baskets with 2 of product
    // 301 each give 301x4.
    EXPECT_EQ(valor(QStringLiteral("select string_agg(pviprocod || 'x' || pviqtde::float8, ',') from pvi where pvipvcod = %1")
                        .arg(f->NumeroPedido)),
              "301x4");

    // Altered under the rep's mark; the amount equal to the subtotal is refused and the previous one returns.
    Sessao().Usuario = 60;
    // Opening the order for alteration writes the user's code into pvusuparcodalterando. Since 0
    // is the value of a cleared mark, the mark can only be told apart with a user other than 0.
    clicar(f, "tbAlterar");
    EXPECT_TRUE(f->Editando);
    // Holds the query's text, not its result, so that it can be run again after the screen closes.
    const QString marca = QStringLiteral("select pvusuparcodalterando from pv where pvcod = %1").arg(f->NumeroPedido);
    EXPECT_EQ(valor(marca), "60");
    digitar(f, "EditDesc", "162,00");
    // 162,00 equals the subtotal and hits the strict limit. The field then returns to 16,20, the
    // 10 % given before the save.
    f->EditDescExit();
    EXPECT_EQ(respostas.TextosMensagens().last(), "Só é possível conceder um desconto menor que o valor do pedido");
    EXPECT_EQ(f->EditDesc->text(), "16,20");
    digitar(f, "EditDesc", "32,40");
    // 32,40 of 162,00 is 20 %, and 129,60 remains. The percentage field follows the amount, the
    // reverse of the entry in "%Desc" above.
    f->EditDescExit();
    EXPECT_EQ(f->EditPercDesc->text(), "20,00");
    EXPECT_EQ(f->EditTotal->text(), "129,60");
    // In the mode "Ref." a reference with one sale packaging becomes the product's code.
    clicar(f, "bbseta");
    EXPECT_EQ(f->bbBuscaPro->text(), "Ref.");
    digitar(f, "EditProduto", "REF-B");
    // SetUp gave REF-B to product 211, which has the single packaging 6011. The line is only
    // filled and not included, so the rule of one basket per order doesn't come into play.
    f->EditProdutoExit();
    EXPECT_EQ(f->EditProduto->text(), "211");
    EXPECT_EQ(f->EditProdutoDes->text(), "CESTA B");
    EXPECT_EQ(f->EditVlProduto->text(), "90,00");
    // The button steps through the search modes in a circle: one click led from "Pro." to "Ref.",
    // and two more lead back.
    clicar(f, "bbseta");
    clicar(f, "bbseta");
    EXPECT_EQ(f->bbBuscaPro->text(), "Pro.");
    // Closing asks to save the alteration; given up, the user's own mark is cleared.
    respostas.Responder(mrNo);
    f->close();
    EXPECT_EQ(valor(marca), "0");
}

// The line's grid and the composition page: the row as the grid shows it, the basket's components priced for the
// order with their count and total; "Tipo Pedido" stores the chosen status; the price origin asks for what it
// needs; an order imported from a production order shows that order's materials instead.
TEST_F(PedidoCestaLinhaTela, TheBasketGridCompositionAndOrderType)
{
    respostas.AceitarAvisos();
    Sessao().Usuario = 60;
    auto* f = abrir<TFormPVCB>("formpvcb");
    clicar(f, "tbNovo");
    EXPECT_TRUE(f->rgTipoPedido->findChild<QRadioButton*>("rgTipoPedido_1")->isChecked()) << "a new order is a sale";
    digitar(f, "EditCliente", "50");
    f->EditClienteExit();
    // The price origin wants a product first.
    clicar(f, "bbOrigemPreco");
    EXPECT_EQ(respostas.TextosMensagens().last(), "Selecione o Produto.");
    // Leaving the item group empties the line being typed.
    digitar(f, "EditProduto", "210");
    f->EditProdutoExit();
    EXPECT_EQ(f->EditVlProduto->text(), "81,00");
    // A real change of focus, not a call of an exit handler, because the line is emptied when the
    // focus leaves the group.
    f->EditPedCli->setFocus();
    EXPECT_TRUE(f->EditProduto->text().isEmpty());
    EXPECT_TRUE(f->EditVlProduto->text().isEmpty());
    // In "Pro." only digits are typed into the key.
    digitar(f, "EditProduto", "2a1b0");
    // The letters are dropped while typing, so "2a1b0" arrives as 210 and is a valid code for the
    // exit handler below.
    EXPECT_EQ(f->EditProduto->text(), "210");
    // Product 210 was already looked up once in this screen. Changing it now shows that the exit
    // handler reads the product again and doesn't reuse the earlier values.
    sql("update pro set proembmaster = 12 where procod = 210");
    f->EditProdutoExit();
    EXPECT_EQ(f->EditMaster->text(), "12");
    clicar(f, "bbOrigemPreco");
    EXPECT_EQ(respostas.Ultima().tipo, int(tmInformacao));
    // The message shown is the one kept in PrecoLinha when the price was found, so both must be
    // the same text.
    EXPECT_EQ(respostas.Ultima().mensagem, f->PrecoLinha.Mensagem);
    digitar(f, "EditQuantidade", "2");
    f->IncluirItemCesta();

    ASSERT_EQ(f->QueryPVICB.RecordCount(), 1);
    EXPECT_EQ(f->QueryPVICB[u"prodes"].AsString(), "CESTA A");
    EXPECT_EQ(f->QueryPVICB[u"pviqtde"].AsFloat(), 2.0);
    EXPECT_EQ(f->QueryPVICB[u"pvivltotal"].AsFloat(), 162.0);
    // isHidden() reports only a widget hidden explicitly. isVisible() would also be false while
    // the tab page holding the grid isn't the current one, which is the case until the page is
    // changed below.
    EXPECT_FALSE(f->DBGridCBI->isHidden());
    EXPECT_TRUE(f->DBGridOpiMP->isHidden());
    ASSERT_EQ(f->QueryCBI.RecordCount(), 1);
    EXPECT_EQ(f->QueryCBI[u"cbiitemprocod"].AsInteger(), 301);
    EXPECT_EQ(f->EditNumItens->text(), "1");
    // The total is for a single basket, although the order has two: 2 x 10,00 gives 20,00, not
    // 40,00.
    EXPECT_EQ(f->EditTotalCesta->text(), "20,00") << "2 ARROZ at 10,00 in one basket";
    f->findChild<QTabWidget*>("PageControlCesta")->setCurrentIndex(1);
    FotografarTela(f, TRetrato{"PageControlCesta", 1, {{"EditTotalCesta", "20,00"}, {"DBGridCBI[0,1]", "ARROZ"}}});
    // Rep and client are fixed once the line exists.
    EXPECT_FALSE(Achar<QAbstractButton>(f, "bbCli")->isEnabled());

    // "Flex.Pedido" is the order discount under another caption; "Disponível" is the balance less it.
    digitar(f, "EditFlexPedido", "16,20");
    // 16,20 of 162,00 is 10 %. The handler feeds the same order discount, so both of its usual
    // fields change with it.
    f->EditFlexPedidoExit();
    EXPECT_EQ(f->EditPercDesc->text(), "10,00");
    EXPECT_EQ(f->EditDesc->text(), "16,20");
    // The expected balance is taken from the order itself, and v() brings the 16,20 to the same
    // fixed-point scale before the subtraction.
    EXPECT_EQ(f->EditDisponivel->text(), TextoValorCesta(f->Pedido.SaldoFlexivel - v("16,20"), true));
    // A code typed in the focused edit that its edit would not accept stops the save.
    digitar(f, "EditOperacao", "999");
    // EditOperacaoExit is deliberately not called before this click: the save has to check the
    // field that still has the focus. NumeroPedido staying 0 shows that nothing was stored.
    clicar(f, "tbGravar");
    EXPECT_EQ(respostas.TextosMensagens().last(), "Código \"Operação da Nota Fiscal\" inexistente!");
    EXPECT_EQ(f->NumeroPedido, 0);
    // Operation 213 replaces the unknown code, or the save below would be refused again.
    digitar(f, "EditOperacao", "213");
    f->EditOperacaoExit();
    // "Orçamento" stores AP.
    f->rgTipoPedido->findChild<QRadioButton*>("rgTipoPedido_0")->click();
    // A new order shows no freight mode ("C"); "Sem Frete" stores 9, and the index typed is kept.
    EXPECT_EQ(f->rgTipoFrete->property("ItemIndex").toInt(), -1);
    // The button's position isn't the stored code: the one at index 3 is saved as 9, as the query
    // after the save shows.
    f->rgTipoFrete->findChild<QRadioButton*>("rgTipoFrete_3")->click();
    digitar(f, "EditIndice", "1,5");
    clicar(f, "tbGravar");
    ASSERT_GT(f->NumeroPedido, 0) << respostas.TextosMensagens().join("|").toStdString();
    EXPECT_EQ(valor(QStringLiteral("select concat_ws(':', pvsta, pvtipofrete, pvindice::float8) from pv where pvcod = %1")
                        .arg(f->NumeroPedido)),
              "AP:9:1.5");
    EXPECT_EQ(f->EditIndice->text(), "1,5");
    EXPECT_TRUE(f->rgTipoPedido->findChild<QRadioButton*>("rgTipoPedido_0")->isChecked());

    // Imported from a production order: its materials and their prices, not the current composition.
    sql(QStringLiteral("insert into op (opcod, opempparcod, opsta) values (77, 1, 'PD');"
                       "insert into opi (opiopcod, opiprocod, opiqtde) values (77, 210, 1);"
                       "insert into opimp (opimpopiopcod, opimpopiprocod, opimpprocod, opimpqtde, opimpvl, opimpvlven, "
                       "  opimppercdesc) values (77, 210, 301, 3, 10, 9, 10);"
                       "update pv set pvcbopcod = 77 where pvcod = %1")
            .arg(f->NumeroPedido)
            .toUtf8()
            .constData());
    // The link to the production order was written straight to the table, so the order has to be
    // loaded again. The material row has 3 at the sale price 9, which gives 27,00; the current
    // composition would still give 20,00.
    f->CarregarPedido(f->NumeroPedido);
    EXPECT_TRUE(f->DBGridCBI->isHidden());
    EXPECT_FALSE(f->DBGridOpiMP->isHidden());
    ASSERT_EQ(f->QueryOpiMP.RecordCount(), 1);
    EXPECT_EQ(f->EditTotalCesta->text(), "27,00") << "3 ARROZ at 9,00";
    f->close();
}

// A rep with a product restriction sells only his products: typed, another product is not found and the search
// opens, and the search lists his products only.
TEST_F(PedidoCestaLinhaTela, TheRepsProductRestriction)
{
    respostas.AceitarAvisos();
    // One row is enough to restrict the rep: from here on 60 may sell 211 and nothing else.
    sql("insert into rcapro (rcaprorcaparcod, rcaproprocod) values (60, 211)");
    Sessao().Usuario = 60;
    auto* f = abrir<TFormPVCB>("formpvcb");
    clicar(f, "tbNovo");
    digitar(f, "EditCliente", "50");
    f->EditClienteExit();
    QStringList listados;
    // Set before the product is typed, because the search opens inside EditProdutoExit. The cast
    // isn't checked, so the next dialog has to be the product search. The list is captured by
    // reference and filled while that dialog is handled.
    respostas.ResponderDialogo([&listados](QWidget& w) {
        auto& b = static_cast<TFormPVCBBuscaPro&>(w);
        b.FormShow();
        for (b.QueryPro.First(); !b.QueryPro.Eof(); b.QueryPro.Next())
            listados << b.QueryPro[u"procod"].AsString();
        // The search is left without a choice, which is why the product field is expected to be
        // empty afterwards.
        return int(mrCancel);
    });
    digitar(f, "EditProduto", "210");
    f->EditProdutoExit();
    // 210 and 301 exist as well but are missing from the list, so the restriction applies to the
    // search and not only to the typed code.
    EXPECT_EQ(listados, QStringList{"211"});
    EXPECT_TRUE(f->EditProduto->text().isEmpty());
    digitar(f, "EditProduto", "211");
    f->EditProdutoExit();
    EXPECT_EQ(f->EditProdutoDes->text(), "CESTA B");
    respostas.Responder(mrNo);
    f->close();
}

// The line's checks through the screen, one table: the increase beyond "%Aum" with its range, the availability rule
// and the operation status "C", the stock checks and conf_usa_cortes. CESTA A: table price 81,00, "%Desc" 5, "%Aum"
// 10, 10 in stock; operation 213 is "GC", 902 "C".
TEST_F(PedidoCestaLinhaTela, TheLineChecksOffscreenAsATable)
{
    // Operation 902 is forced to status C even if a row with that code exists already, and is
    // allowed for company 1 through eol.
    sql("insert into opnf (opnfcod, opnfdes, opnfsit, opnfnat, opnfsta) values (902, 'VENDA CORTE', 'A', 'S', 'C') "
        "  on conflict (opnfcod) do update set opnfsta = 'C', opnfsit = 'A', opnfnat = 'S';"
        "insert into eol (eolempparcod, eolopnfcod, eol_vende_cpf) values (1, 902, 'S') on conflict do nothing");
    struct Caso {
        const char* nome;
        // Two flags separated by a comma, the stock lock first and the cuts second. Both must be
        // there, since the loop reads the two parts by index.
        const char* conf; // conftravaprodutosemestoque, conf_usa_cortes
        const char* operacao;
        const char* descAplicado;
        const char* quantidade;
        const char* mensagem; // '' the line is taken
    };
    // The range for 81,00 is 76,95 (less 5 %) to 89,10 (plus 10 %). An applied discount of -12
    // means 90,72 and is refused; -10 lands exactly on 89,10 and passes. A quantity of 11 exceeds
    // the stock of 10 by one.
    const Caso casos[] = {
        {"-12 against 10 % of increase", "S,N", "213", "-12", "1",
         "Aumento não permitido.\r\nVl. Min. : 76,95\r\nVl. Max. : 89,10"},
        {"-10 passes", "S,N", "213", "-10", "1", ""},
        {"11 of 10 under the stock lock", "S,N", "213", "0", "11", "Essa quantidade é maior que a quantidade disponivel."},
        {"an operation C passes the lock, not the stock", "S,N", "902", "0", "11", "Estoque insuficiente!"},
        {"an operation C with cuts", "S,S", "902", "0", "11", ""},
        {"no lock, no cuts", "N,N", "213", "0", "11", "Estoque insuficiente!"},
    };
    respostas.AceitarAvisos();
    Sessao().Usuario = 60;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QStringList conf = QString::fromLatin1(c.conf).split(',');
        // The flags are written before the screen is opened, so each row's new screen works with
        // its own configuration.
        sql(QStringLiteral("update conf set conftravaprodutosemestoque = '%1', conf_usa_cortes = '%2' where "
                           "confempparcod = 1")
                .arg(conf[0], conf[1])
                .toUtf8()
                .constData());
        auto* f = abrir<TFormPVCB>("formpvcb");
        clicar(f, "tbNovo");
        digitar(f, "EditCliente", "50");
        f->EditClienteExit();
        digitar(f, "EditOperacao", QString::fromLatin1(c.operacao));
        f->EditOperacaoExit();
        // A description shows that the operation was found. Without it the row would be testing
        // the wrong status, so the test stops here.
        ASSERT_FALSE(f->EditOperacaoDes->text().isEmpty());
        digitar(f, "EditProduto", "210");
        f->EditProdutoExit();
        // Typed after the product, whose exit handler fills in the price that the discount is
        // applied to.
        digitar(f, "EditDescAplicado", QString::fromLatin1(c.descAplicado));
        f->EditDescAplicadoExit();
        digitar(f, "EditQuantidade", QString::fromLatin1(c.quantidade));
        // The list of messages runs on across rows, so last() could be an old text. Only growth
        // past this count proves that IncluirItemCesta raised the message.
        const qsizetype antes = respostas.TextosMensagens().size();
        f->IncluirItemCesta();
        if (*c.mensagem) {
            ASSERT_GT(respostas.TextosMensagens().size(), antes);
            // The whole text is compared here, not a prefix. The expected messages contain
            // accents, so they are read as UTF-8, while the ASCII entries above can go through
            // fromLatin1.
            EXPECT_EQ(respostas.TextosMensagens().last(), QString::fromUtf8(c.mensagem));
            EXPECT_TRUE(f->Pedido.Linhas.isEmpty());
        } else {
            EXPECT_EQ(respostas.TextosMensagens().size(), antes) << respostas.TextosMensagens().join("|").toStdString();
            EXPECT_EQ(f->Pedido.Linhas.size(), 1);
        }
        // Closing without saving keeps one row's order from touching the stock that the next row
        // counts on.
        respostas.Responder(mrNo);
        f->close();
    }
}

} // namespace
