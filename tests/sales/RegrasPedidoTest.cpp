// The order rules against the database: prices from the channel tables and promotions, discount limits, term and
// credit checks, the bank-slip minimum, stock availability and reservation (two workstations taking the last units),
// discount requests asked twice at once, and an order's exclusion freeing what it held.
#include "sales/discounts/UnServicoAutorizacaoDesconto.h"
#include "sales/rules/UnAuxiliaresPedido.h"
#include "sales/rules/UnRegrasCredito.h"
#include "sales/rules/UnRegrasPreco.h"
#include "sales/rules/UnReservaEstoque.h"
#include "tests/support/CadastroTest.h"

#include <chrono>
#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Each test starts from the rows SetUp inserts, so the codes used below (product 100, clients 50
// and 51, plans 1 to 3, book 1, operation 1) and most expected figures depend on them. A changed
// price, multiplier or percentage here has to be followed through the tests.
class RegrasPedidoTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        // Product 100 in a box of 12 (sub-segment 3, +5 % for the packaging) and a pack of 6 (2); book 1 with its
        // channel prices 2 / 3 / 4 and a product discount of 3 %; columns 3 (in the tables) and 4 (in none);
        // plans 1 cash on column 3, 2 of 30 days on 3, 3 of 60 days on 4. Clients 50 (taxpayer) and 51 (not).
        sql("insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (100, 'ARROZ', 1, 1, '10063021');"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uvemult, uvessegcod, uvepercdifvv, uvedispven) values "
            "  (5000, 100, 'P', 'CX', 12, 3, 5, 'S'), (5001, 100, 'A', 'FD', 6, 2, 0, 'S');"
            "insert into est (estempparcod, estprocod, estqtde, estqtderes) values (1, 100, 60, 0);"
            "insert into lp (lpcod, lpdes, lpempparcod) values (1, 'LIVRO', 1);"
            "insert into preco (precolpcod, precoprocod, precovlvendaatual) values (1, 100, 2);"
            "insert into tabelas_preco (tp_lp_codigo, tp_pro_codigo, tp_preco_venda_telem, tp_preco_venda_balcao, "
            "  tp_preco_venda_forca, tp_desconto_produto) values (1, 100, 2, 3, 4, 3);"
            "insert into clp (clpcod, clpdes) values (3, 'COLUNA 3'), (4, 'COLUNA 4');"
            "alter table tp_tl add column tp_cl_3 numeric(15, 4); alter table tp_tl_ncontr add column tp_cl_3 numeric(15, 4);"
            "insert into tp_tl (tp_cl_lpcod, tp_cl_procod, tp_cl_ssegcod, tp_cl_3) values (1, 100, 3, 25);"
            "insert into tp_tl_ncontr (tp_cl_lpcod, tp_cl_procod, tp_cl_ssegcod, tp_cl_3) values (1, 100, 3, 27);"
            "insert into pp (ppcod, ppdes, ppclpcod, pp_pz_medio) values (1, 'A VISTA', 3, 0), (2, '30 DIAS', 3, 30), "
            "  (3, '60 DIAS', 4, 60);"
            "insert into par (parcod, pardes, parcnpjcpf) values (50, 'CLIENTE', '12345678000199'), "
            "  (51, 'PESSOA', '12345678909');"
            "insert into cli (cliparcod, clicontricms, clilpcod, clipz) values (50, 'S', 1, 40), (51, 'N', 1, 0);"
            "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod) values (1, 'VENDA', 'G', 'VE')");
    }
    // Pins the product to 100 and keeps the remaining arguments constant, so a case differs only
    // by what it passes. The default sub-segment 3 is the box of 12.
    double preco(const QString& canal, int cliente, bool promocao, int plano, int coluna, int subSegmento = 3)
    {
        return CalcularPrecoVendaProduto(canal, cliente, 1, promocao, 0, plano, subSegmento, 100, coluna);
    }
    // Replaces whatever promotion there was, so one offer exists at a time and a test can go from
    // a percentage to a fixed price. The type goes into the statement between quotes, the value as
    // a number.
    void promocao(const char* tipoValor, int valor)
    {
        sql("delete from promocao");
        // Start and end are both the current date, so the offer is in force on whatever day the
        // test runs.
        db().exec(QStringLiteral("insert into promocao (promcod, promdes, promsta, promdtini, promdtfim, promtipo, "
                                 "promtipovalor, promvalor) values (7, 'OFERTA', 'A', current_date, current_date, 'G', "
                                 "'%1', %2)")
                      .arg(QLatin1String(tipoValor))
                      .arg(valor)
                      .toUtf8()
                      .constData());
    }
};

TEST_F(RegrasPedidoTest, APackagingIsPricedFromItsColumnOrItsPromotion)
{
    struct Caso {
        const char* canal;
        int cliente;
        bool promocao;
        int coluna;
        double preco;
        const char* porque;
    };
    // No promotion row exists yet, although every case asks for promotions: the flag alone must
    // leave the column's price as it is. The offers come after this loop for that reason.
    const Caso semPromocao[] = {
        {"TL", 50, true, 3, 25, "the column of the channel's table"},
        {"TL", 51, true, 3, 27, "a client that is no taxpayer reads the _ncontr twin"},
        {"TL", 50, true, 4, 0, "a column the table lacks prices 0"},
        {"BL", 50, true, 3, 0, "no row in the counter's table"},
        {"TL'; drop table pro; --", 50, true, 3, 0, "a channel without a table names nothing"},
    };
    for (const Caso& c : semPromocao)
        EXPECT_DOUBLE_EQ(preco(QString::fromUtf8(c.canal), c.cliente, c.promocao, 1, c.coluna), c.preco) << c.porque;
    // SetUp inserted one product; finding it still there shows that the channel's text was not run
    // as a statement.
    EXPECT_EQ(valor("select count(*) from pro"), QStringLiteral("1"));

    promocao("P", 10);
    // The counter's table gets the column and a row at 26, so the 3.00 expected for BL below
    // cannot come from a missing column price.
    sql("alter table tp_bl add column tp_cl_3 numeric(15, 4); insert into tp_bl (tp_cl_lpcod, tp_cl_procod, tp_cl_ssegcod, tp_cl_3) "
        "values (1, 100, 3, 26)");
    // The box is built up from the unit: 2.00 x 12 = 24.00, 25.20 with the packaging's 5 %, 22.68
    // less the offer's 10 %. The column's 25 takes no part. The tolerance is for the binary
    // fractions of the product.
    EXPECT_NEAR(preco(QStringLiteral("TL"), 50, true, 1, 3), 22.68, 1e-9) << "2.00 x 12 x 1.05 x 0.90";
    // With an offer in force but the flag off, the result is the unit's price from tabelas_preco:
    // neither the column's 25 nor the multiplier 12 enters.
    EXPECT_DOUBLE_EQ(preco(QStringLiteral("TL"), 50, false, 1, 3), 2.00) << "the channel's price of the unit";
    EXPECT_DOUBLE_EQ(preco(QStringLiteral("BL"), 50, false, 1, 3), 3.00) << "the counter's price";
    // A type F value is the price itself: 20 is neither multiplied by 12 nor raised by the
    // packaging's 5 %.
    promocao("F", 20);
    EXPECT_DOUBLE_EQ(preco(QStringLiteral("TL"), 50, true, 1, 3), 20.00) << "a fixed price";

    // the product lists' pieces: the sub-select of a channel without a table has no rows, a quote stays a value
    const TTrechoSQL colunas = MontarSQLPrecoColuna(QStringLiteral("TL"), 50, 1, 3);
    // The piece must stand as a sub-select that exposes the product and the column under the
    // table's own names, since the outer select refers to them.
    EXPECT_EQ(linhas(QStringLiteral("select tp_cl_procod, tp_cl_3 from (") + colunas + QStringLiteral(") t")),
              QStringLiteral("100,25.0000"));
    const TTrechoSQL nenhum = MontarSQLPrecoColuna(QStringLiteral("X'Y"), 50, 1, 3);
    EXPECT_EQ(linhas(QStringLiteral("select count(*) from (") + nenhum + QStringLiteral(") t")), QStringLiteral("0"));
    // This argument is refused with an exception, where an unknown channel above still yields a
    // valid sub-select without rows.
    EXPECT_THROW(SQLValorPromocao(QStringLiteral("1); drop table pro; --"), 3), std::invalid_argument);
}

TEST_F(RegrasPedidoTest, APlansColumnFallsBackToThePlansOwn)
{
    // Client 50's special plan 2 has column 0, which counts as no column; client 51's has column 4
    // and an extension of 5. Book 1 knows column 3 alone, with an extension of 7.
    sql("insert into clipp (clippcliparcod, clippppcod, clippclpcod, clippprorrog) values (50, 2, 0, null), "
        "  (51, 2, 4, 5); insert into lpclp (lpclplpcod, lpclpclpcod, lpclpprorrog) values (1, 3, 7)");
    EXPECT_EQ(ObterColunaPrecoPlano(50, 1), 3) << "no special plan";
    EXPECT_EQ(ObterColunaPrecoPlano(50, 2), 3) << "a special plan without a column";
    EXPECT_EQ(ObterColunaPrecoPlano(51, 2), 4);
    // Plan 1 leads to column 3, and the book's row for that column supplies the 7.
    EXPECT_EQ(ObterCondicaoPrecoPlano(50, 1, 1).Prorrogacao, 7) << "the book's column";
    const TCondicaoPrecoPlano fora = ObterCondicaoPrecoPlano(50, 3, 1);
    EXPECT_EQ(fora.Coluna, 4) << "the book lacks the column: still the plan's";
    EXPECT_EQ(fora.Prorrogacao, 0);
    // Column 4 comes from the client's special plan and is not in the book, so the 5 is the
    // special plan's own extension.
    EXPECT_EQ(ObterCondicaoPrecoPlano(51, 2, 1).Prorrogacao, 5);
}

// Another plan prices an order's lines again without their promotion: a packaging with a sub-segment from its column,
// one made on the product register (no sub-segment, no column price) at its table price in the client's book, a line
// naming neither packaging at 0.
TEST_F(RegrasPedidoTest, LinesArePricedAgainEachByItsPackaging)
{
    // All lines start at 99, so one that was skipped would show up in the result. The 50 % offer
    // is in force on purpose: were it applied, the box would come out at 12.60 instead of the
    // column's 25.00.
    sql("insert into uve (uvecod, uveprocod, uvetipo, uvedes, uvemult, uvepercdifpreco, uvedispven) values "
        "  (5002, 100, 'V', 'UNIDADE', 1, 0, 'S'), (5003, 100, 'V', 'CAIXA 6', 6, 10, 'S');"
        "insert into promocao (promcod, promdes, promsta, promdtini, promdtfim, promtipo, promtipovalor, promvalor) "
        "  values (7, 'OFERTA', 'A', current_date, current_date, 'G', 'P', 50);"
        "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvessegcod, pviuvecod, pvivv) values "
        "  (1, 1, 100, 1, 3, 5000, 99), (1, 1, 100, 2, null, 5002, 99), (1, 1, 100, 3, null, 5003, 99), "
        "  (1, 1, 100, 4, null, null, 99)");
    TQuery itens(QStringLiteral("select * from pvi where pvipvcod = 1 order by pviseq"));
    // With cached updates the new prices stay in the data set, which is where the visitor below
    // reads them; the test does not apply them to pvi.
    itens.SetCachedUpdates(true);
    itens.Open();
    RecalcularPrecosItens(itens, 50, 1, QStringLiteral("TL"));
    QStringList precos;
    itens.VisitarRegistros([&](bool) { precos << QString::number(itens[u"pvivv"].AsFloat(), 'f', 2); });
    EXPECT_EQ(precos.join(u','), QStringLiteral("25.00,2.00,13.20,0.00"))
        << "the column; the book's 2,00; 2,00 x 6 + 10 %; nothing to price";
}

TEST_F(RegrasPedidoTest, ItemDiscountLimits)
{
    // Client 52 has a special plan of its own for plan 1, with a 5 % discount; client 50 has none
    // and falls under the general limits.
    sql("insert into par (parcod, pardes) values (52, 'ESPECIAL'); insert into cli (cliparcod) values (52);"
        "insert into clipp (clippcliparcod, clippppcod, clippclpcod, clippdesc) values (52, 1, 3, 5)");
    struct Caso {
        int cliente;
        bool usaCliente;
        double desconto;
        bool permitido;
    };
    // The limits are inclusive: exactly 5 or 8 passes, anything above fails. For client 52 the
    // special plan's 5 % goes before the client's 8 %, so 6 is refused even with usaCliente on.
    // For client 50 the largest applicable figure decides: 5 from a representative beats the
    // product's 3.
    const Caso casos[] = {
        {52, false, 5, true}, {52, true, 6, false}, // the special plan's 5 %, whatever the rest
        {50, false, 5, true}, {50, false, 6, false}, // 3 % of the product, representatives 5 and 4
        {50, true, 8, true},  {50, true, 8.5, false}, // the client's 8 %
    };
    for (const Caso& c : casos)
        EXPECT_EQ(DescontoItemPermitido(c.cliente, 1, 1, c.usaCliente, 8, 5, 4, 5, c.desconto, 100), c.permitido)
            << c.cliente << " " << c.desconto;
    // With the first argument false the limit is not applied, so even 50 against 8 passes; with
    // true, 8.01 is already too much.
    EXPECT_TRUE(DescontoDentroDoLimite(false, 50, 8));
    EXPECT_FALSE(DescontoDentroDoLimite(true, 8.01, 8));
}

TEST_F(RegrasPedidoTest, TermAndCreditChecks)
{
    // Client 50's special plan 3 carries its own average of 45 days against the plan's 60, and the
    // client has a credit limit of 1000. Client 51 has no limit, which the last checks rely on.
    sql("insert into clipp (clippcliparcod, clippppcod, clippclpcod, clipp_pp_pz_medio) values (50, 3, 4, 45);"
        "update cli set clilim = 1000 where cliparcod = 50");
    struct Caso {
        const char* limite; // confchlimcredpzmaior
        const char* clipz;  // confclipz
        int plano;
        int cliente;
        bool valido;
        const char* porque;
    };
    // The cases fail or pass at different steps. A null company limit refuses 30 days although
    // client 50 could have 40; a limit of 0 still lets a cash plan through to the client's own
    // term; with 90 the client's term decides, 30 within 40 but not within 0.
    const Caso casos[] = {
        {"null", "null", 2, 50, false, "no limit for credit: 30 days fail"},
        {"0", "null", 1, 51, true, "a cash plan goes on to the client's term (0 of 0)"},
        {"90", "'X'", 3, 50, false, "the special plan's own 45 beyond the client's 40"},
        {"90", "null", 2, 50, true, "30 within 40"},
        {"90", "null", 2, 51, false, "a client of term 0"},
    };
    for (const Caso& c : casos) {
        // Both settings are written again for each case, so none inherits from the one before. The
        // values are pieces of SQL: null goes in bare, while 'X' brings its own quotes.
        db().exec(QStringLiteral("update conf set confchlimcredpzmaior = %1, confclipz = %2 where confempparcod = 1")
                      .arg(QLatin1String(c.limite), QLatin1String(c.clipz))
                      .toUtf8()
                      .constData());
        EXPECT_EQ(ValidarPrazoCredito(c.plano, c.cliente), c.valido) << c.porque;
    }
    // the special plan's average against the plan's: 45 passes a maximum of 50 only with "X"
    sql("update cli set clipz = 50 where cliparcod = 50; update conf set confchlimcredpzmaior = 90");
    // The client's maximum of 50 lies between the special plan's 45 and the plan's 60, so this
    // setting alone decides the outcome.
    sql("update conf set confclipz = 'X'");
    EXPECT_TRUE(ValidarPrazoCliente(3, 50));
    sql("update conf set confclipz = 'N'");
    EXPECT_FALSE(ValidarPrazoCliente(3, 50));

    EXPECT_TRUE(ValidarLimiteCreditoDisponivel(1, 51)) << "cash, without credit";
    // Client 51 has no credit limit, so the 30-day plan is refused where the cash plan passed;
    // client 50 passes the same plan with its 1000.
    EXPECT_FALSE(ValidarLimiteCreditoDisponivel(2, 51));
    EXPECT_TRUE(ValidarLimiteCreditoDisponivel(2, 50));
    // The mean of 30 and 45 is 37.5: the fraction is dropped, not rounded up.
    EXPECT_EQ(CalcularMediaPrazos(QStringLiteral("30;45")), 37);
}

TEST_F(RegrasPedidoTest, TheBankSlipMinimum)
{
    // Payment plan 3 has three instalments. Client 50 asks for at least 120 per slip and has a
    // slip cost of 2.50, two separate conditions that the calls below meet in turn.
    sql("insert into tc (tccod, tcdes, tctdoc) values (1, 'BOLETO', 'BO'), (2, 'DINHEIRO', 'DI');"
        "insert into plpg (plpgcod, plpgdes, plpgnumparc) values (3, '30/60/90', 3);"
        "update cli set cli_valorminbol = 120, clidespbol = 2.5 where cliparcod = 50");
    // The text is checked as well as the type, hence the try block; the failure after the call
    // catches the case where nothing is thrown.
    try {
        ValidarValorMinimoBoleto(true, 1, 50, 300, 300, 3);
        ADD_FAILURE() << "300 in 3 is below 120";
    } catch (const std::runtime_error& e) {
        // The whole message is compared, so the line breaks, the decimal commas and the two
        // decimal places are part of what must be kept.
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("As parcelas deste pedido estão abaixo do valor mínimo para boleto!\r\nNúmero de "
                                 "Parcelas:3\r\nValor das Parcelas: 100,00\r\nValor Mínimo para Boleto: 120,00"));
    }
    EXPECT_TRUE(ValidarValorMinimoBoleto(true, 2, 50, 300, 300, 3)) << "not a bank slip";
    EXPECT_TRUE(ValidarValorMinimoBoleto(false, 1, 50, 300, 300, 3));
    // With the minimum down to 50, instalments of 100 pass it and the slip cost is reached: 3 x
    // 2.50 = 7.50.
    sql("update cli set cli_valorminbol = 50 where cliparcod = 50");
    EXPECT_THROW(ValidarValorMinimoBoleto(true, 1, 50, 7, 300, 3), std::runtime_error) << "7 < 3 x 2.50";
    // The cost is an inclusive floor: 7.50 passes where 7 did not.
    EXPECT_TRUE(ValidarValorMinimoBoleto(true, 1, 50, 7.5, 300, 3));
    // A value of zero is accepted rather than compared with the 7.50.
    EXPECT_TRUE(ValidarValorMinimoBoleto(true, 1, 50, 0, 300, 3));
}

TEST_F(RegrasPedidoTest, WhatAnItemMayTake)
{
    // The first list holds what the order itself had reserved, the second what its items have been
    // given so far. Both are keyed by product and sub-segment.
    TListaReserva reserva;
    TListaDisponibilidade disponibilidade;
    RegistrarReservaLista(reserva, {100, 3}, 2, 12);
    // Result and free quantity are counted in boxes, the lists in units: 5 free boxes plus 24 / 12
    // = 2 of its own make 7.
    EXPECT_DOUBLE_EQ(CalcularDisponivelItem("G", "AA", reserva, disponibilidade, {100, 3}, 12, 5), 7)
        << "5 free and its own 24 units";
    AcumularDisponibilidade(disponibilidade, {100, 2}, 4, 2, 6);
    EXPECT_DOUBLE_EQ(ObterQuantidadeDisponibilidade(disponibilidade, {100, 2}), 12) << "the smaller of 4 and 2, x 6";
    // What the pack received is taken off the box too, since both draw on product 100: 5 + 2 - 12
    // / 12 = 6.
    EXPECT_DOUBLE_EQ(CalcularDisponivelItem("G", "AA", reserva, disponibilidade, {100, 3}, 12, 5), 6)
        << "less the 12 units its pack was given";
    // Without its own 2 boxes, but still less the one given to the pack: 5 - 1 = 4.
    EXPECT_DOUBLE_EQ(CalcularDisponivelItem("C", "AA", reserva, disponibilidade, {100, 3}, 12, 5), 4)
        << "an operation of status C holds nothing of its own";
    // Clearing a key that was never registered must not create an entry for it.
    ZerarDisponibilidade(disponibilidade, {100, 9});
    EXPECT_EQ(LocalizarDisponibilidade(disponibilidade, {100, 9}), nullptr);
}

// The reservation follows an edited order by relative statements.
TEST_F(RegrasPedidoTest, AnEditedOrderMovesItsReservationByTheDifference)
{
    // Ten packs of 6 match the 60 units reserved in est. The two must agree at the start, because
    // each step moves the total by a difference and does not count it afresh.
    sql("insert into pv (pvcod, pvempparcod, pvsta, pvopnfcod) values (1, 1, 'AA', 1);"
        "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvessegcod, pviqtde, pviqtdeate, pviuvemult) "
        "  values (1, 1, 100, 1, 2, 10, 10, 6);"
        "update est set estqtderes = 60 where estprocod = 100");
    TQuery pedido(QStringLiteral("select pvcod, pvempparcod, pvsta from pv where pvcod = 1"));
    TQuery itens(QStringLiteral("select pvipvempparcod, pviprocod, pviuvessegcod, pviqtde, pviqtdeate, pviuvemult, "
                                "pvivv from pvi where pvipvcod = 1"));
    // Plays one edit of the order: note what it held, change it, read it again, apply the
    // difference. It returns the product's reserved total, which the next call starts from, so the
    // calls below depend on their order.
    const auto salvar = [&](const char* alteracao, const char* statusAntes) {
        TListaReserva reserva;
        pedido.Open();
        itens.Open();
        // This has to come before the change, while the queries still show the old quantities;
        // afterwards there would be nothing to compare with.
        CapturarReservaPedido(reserva, pedido, itens, QStringLiteral("G"));
        sql(alteracao);
        // Both queries are closed and opened again because the change was made by a separate
        // statement; the update below needs the new rows.
        pedido.Close();
        itens.Close();
        pedido.Open();
        itens.Open();
        TControleTransacao::Executar(this, [&] {
            AtualizarReservaEstoquePedido(reserva, pedido, itens, "G", "G", QString::fromLatin1(statusAntes));
        });
        pedido.Close();
        itens.Close();
        return valor("select estqtderes from est where estprocod = 100");
    };
    EXPECT_EQ(salvar("update pvi set pviqtdeate = 8", "AA"), QStringLiteral("48.0000")) << "10 to 8 packs of 6: -12";
    // Status AP holds no stock, so the whole 48 noted before the change is given back.
    EXPECT_EQ(salvar("update pv set pvsta = 'AP'", "AA"), QStringLiteral("0.0000")) << "back to a budget";
    // The previous status AP says that the 48 noted from the lines were never reserved, so they
    // are added in full and not taken as a difference of zero.
    EXPECT_EQ(salvar("update pv set pvsta = 'AA'", "AP"), QStringLiteral("48.0000")) << "a budget approved";
    // 8.0008 x 6 = 48.0048: the column has room for the 0.0048, yet so small a difference is not
    // applied.
    EXPECT_EQ(salvar("update pvi set pviqtdeate = 8.0008", "AA"), QStringLiteral("48.0000")) << "0.0048 units: none";
}

TEST_F(RegrasPedidoTest, ExcludingAnOrderFreesItsReservationAndRequests)
{
    // Order 1 holds 2 x 12 = 24 units and order 2 holds 6, together the 30 reserved. Order 3 is a
    // budget with the highest code, there to show that it is not taken as the client's last order.
    sql("insert into pv (pvcod, pvempparcod, pvsta, pvopnfcod, pvcliparcod) values (1, 1, 'AA', 1, 50), "
        "  (2, 1, 'AA', 1, 50), (3, 1, 'AP', 1, 50);"
        "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvessegcod, pviqtde, pviqtdeate, pviuvemult) "
        "  values (1, 1, 100, 1, 3, 2, 2, 12), (2, 1, 100, 1, 2, 1, 1, 6);"
        "update est set estqtderes = 30 where estprocod = 100; update cli set cliultpvcod = 2 where cliparcod = 50");
    // Leaves a request in descpv, which the exclusion has to remove together with the reservation.
    TServicoAutorizacaoDesconto().SolicitarAutorizacaoPedido(2, 5, 9, 0, 0);
    ExcluirPedido(2, 1, 4, QStringLiteral("CLIENTE D'AVILA DESISTIU"));
    // The order's row stays, marked EX, with the reason added to its action text and the
    // apostrophe kept.
    EXPECT_EQ(linhas("select pvsta, pvtmecod, pvacao from pv where pvcod = 2"),
              QStringLiteral("EX,4,UPDATE - EXCLUSAO DE PEDIDO - CLIENTE D'AVILA DESISTIU"));
    // 30 less order 2's 6 units.
    EXPECT_EQ(valor("select estqtderes from est where estprocod = 100"), QStringLiteral("24.0000"));
    EXPECT_EQ(valor("select cliultpvcod from cli where cliparcod = 50"), QStringLiteral("1")) << "3 is a budget";
    EXPECT_EQ(valor("select count(*) from descpv"), QStringLiteral("0"));
    // Repeating the exclusion must change nothing: freeing the 6 units again would leave 18.
    ExcluirPedido(2, 1, 4, QStringLiteral("DE NOVO"));
    EXPECT_EQ(valor("select estqtderes from est where estprocod = 100"), QStringLiteral("24.0000"))
        << "an excluded order holds nothing more to free";
    // With order 1 gone too, the last 24 units are freed and the client's last order becomes 0,
    // since the remaining order is a budget.
    ExcluirPedido(1, 1, 4, QString());
    EXPECT_EQ(valor("select estqtderes || ',' || (select cliultpvcod from cli where cliparcod = 50) from est"),
              QStringLiteral("0.0000,0"));
}

// A load's lines are counted in their conversion packaging, each line by its own sub-segment.
TEST_F(RegrasPedidoTest, ALoadsLinesAreConvertedByTheirOwnPackaging)
{
    // The pack 5001 converts to sub-segment 3, which is the box 5000. Orders 1 and 2 have the same
    // pack line but belong to loads 9 and 8, so only the first may change. The units may already
    // be there, hence the conflict clause.
    sql("insert into unidade (uncod, undes) values ('FD', 'FARDO'), ('CX', 'CAIXA') on conflict do nothing;"
        "update uve set uve_conv_ssegcod = 3 where uvecod = 5001; update uve set uveun = 'CX' where uvecod = 5000;"
        "insert into pv (pvcod, pvempparcod, pvsta, pvopnfcod, pvcarcod, pvvtatecar) values (1, 1, 'AA', 1, 9, 100), "
        "  (2, 1, 'AA', 1, 8, 100);"
        "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvessegcod, pviuveun, pviuvemult, pviqtde, "
        "  pviqtdeate, pviqtdeatecar, pvivv, pvivvate) values (1, 1, 100, 1, 2, 'FD', 6, 4, 4, 4, 30, 30), "
        "  (1, 1, 100, 2, 3, 'CX', 12, 1, 1, 1, 55, 55), (2, 1, 100, 1, 2, 'FD', 6, 4, 4, 4, 30, 30)");
    // The argument is the load and the result is the number of lines converted.
    EXPECT_EQ(ConverterEmbalagemItensFaturamento(9), 1);
    // Four packs of 6 are 24 units, so 2 boxes of 12, and the price goes from 30 to 60: the line's
    // total stays 120. The pvi_orig columns keep the previous figures, and stay empty on lines
    // that were not converted.
    EXPECT_EQ(linhas("select pvipvcod, pviseq, pviuvessegcod, pviuveun, pviuvemult, pviqtde, pviqtdeatecar, pvivv, "
                     "pvi_orig_uvessegcod, pvi_orig_qtde, pvi_orig_vv from pvi order by pvipvcod, pviseq"),
              QStringLiteral("1,1,3,CX,12.0000,2.0000,2.0000,60.0000,2,4.0000,30.0000;"
                             "1,2,3,CX,12.0000,1.0000,1.0000,55.0000,,,;"
                             "2,1,2,FD,6.0000,4.0000,4.0000,30.0000,,,"))
        << "the box beside it and another load's line stay";
}

// Lines naming their packaging are converted by it: one of the older layout and one made on the product register
// (no sub-segment) both go over to the box and name its code; a packaging without conversion stays; an older line
// naming none converts by its sub-segment and still names none.
TEST_F(RegrasPedidoTest, ALoadsLinesNamingTheirPackagingAreConvertedByIt)
{
    sql("insert into unidade (uncod, undes) values ('FD', 'FARDO'), ('CX', 'CAIXA'), ('UN', 'UNIDADE') "
        "  on conflict do nothing;"
        "update uve set uve_conv_ssegcod = 3 where uvecod = 5001; update uve set uveun = 'CX' where uvecod = 5000;"
        "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uve_conv_ssegcod, uvedispven) values "
        "  (5004, 100, 'V', 'FARDO 6', 'FD', 6, 3, 'S'), (5005, 100, 'V', 'UNIDADE', 'UN', 1, null, 'S');"
        "insert into pv (pvcod, pvempparcod, pvsta, pvopnfcod, pvcarcod, pvvtatecar) values (1, 1, 'AA', 1, 9, 100);"
        "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvecod, pviuvessegcod, pviuveun, pviuvemult, "
        "  pviqtde, pviqtdeate, pviqtdeatecar, pvivv, pvivvate) values "
        "  (1, 1, 100, 1, 5001, 2, 'FD', 6, 4, 4, 4, 30, 30), (1, 1, 100, 2, 5004, null, 'FD', 6, 2, 2, 2, 30, 30), "
        "  (1, 1, 100, 3, 5005, null, 'UN', 1, 3, 3, 3, 5, 5), (1, 1, 100, 4, null, 2, 'FD', 6, 4, 4, 4, 30, 30)");
    EXPECT_EQ(ConverterEmbalagemItensFaturamento(9), 3);
    EXPECT_EQ(linhas("select pviseq, coalesce(pviuvecod::text, '-'), pviuvessegcod, pviuveun, pviuvemult, pviqtde, "
                     "pviqtdeatecar, pvivv, pvi_orig_uvessegcod, pvi_orig_qtde from pvi order by pviseq"),
              QStringLiteral("1,5000,3,CX,12.0000,2.0000,2.0000,60.0000,2,4.0000;"
                             "2,5000,3,CX,12.0000,1.0000,1.0000,60.0000,,2.0000;"
                             "3,5005,,UN,1.0000,3.0000,3.0000,5.0000,,;"
                             "4,-,3,CX,12.0000,2.0000,2.0000,60.0000,2,4.0000"));
}

// A supervisor signs in at the order screen: the order's pending and denied requests are conceded by their keys.
TEST_F(RegrasPedidoTest, AConcessionTakesAUserCheckedInTheDatabase)
{
    // Both users have a password and a row for company 1, but only sup has the form in priv, so
    // ven is refused for access alone.
    sql("insert into par (parcod, pardes) values (60, 'SUPERVISORA'), (61, 'VENDEDOR');"
        "insert into usu (usulogin, ususenha, usufunparcod) values ('sup', md5('s3nha'), 60), "
        "  ('ven', md5('v3nha'), 61);"
        "insert into usuemp values (60, 1), (61, 1);"
        "insert into priv (privusulogin, privmenuform) values ('sup', 'FormAutorizDescEspecial');"
        "insert into pv (pvcod, pvempparcod, pvsta, pvopnfcod) values (5, 1, 'AB', 1);"
        "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq) values (5, 1, 100, 1)");
    TServicoAutorizacaoDesconto servico;
    // Order 5 gets one request for the order and one for an item; order 6 gets an item request
    // that the concession must leave alone.
    servico.SolicitarAutorizacaoPedido(5, 3, 9, 0, 0);
    servico.SolicitarAutorizacaoItem(5, 100, 1, 3, 7);
    servico.SolicitarAutorizacaoItem(6, 100, 1, 3, 7);
    // Denies both item requests, so order 5 has one pending and one denied when the supervisor
    // signs in.
    sql("update descpv set descpvparecerusuparcod = 61, descpvparecer = 'N' where descpvtipo = 'I'");
    EXPECT_EQ(TAutenticacaoDesconto::Autenticar(1, QStringLiteral("sup"), QStringLiteral("errada")).Resultado,
              TAutenticacaoDesconto::adSenhaIncorreta);
    EXPECT_EQ(TAutenticacaoDesconto::Autenticar(1, QStringLiteral("ven"), QStringLiteral("v3nha")).Resultado,
              TAutenticacaoDesconto::adSemAcessoTela);
    // The login is taken as a value, quotes included. No user has it, and the result is the same
    // as for a wrong password.
    EXPECT_EQ(TAutenticacaoDesconto::Autenticar(1, QStringLiteral("sup' or '1'='1"), QStringLiteral("x")).Resultado,
              TAutenticacaoDesconto::adSenhaIncorreta);
    const TAutenticacaoDesconto ok =
        TAutenticacaoDesconto::Autenticar(1, QStringLiteral("sup"), QStringLiteral("s3nha"));
    // An assertion that ends the test here, because the optional is dereferenced below.
    ASSERT_TRUE(ok.Autorizador.has_value());
    // One pending request is enough for 2, although the item's was denied.
    EXPECT_EQ(servico.ObterSituacaoAutorizacao(5), 2) << "pending";
    // Here 2 is the number of requests conceded: the pending one and the denied one.
    EXPECT_EQ(servico.ConcederAutorizacao(5, *ok.Autorizador), 2);
    // Order 6's row still names user 61 from the denial above and has no time, as that statement
    // set none.
    EXPECT_EQ(linhas("select descpvpvcod, descpvacao, descpvparecerusuparcod, descpvparecerhorario is not null from "
                     "descpv order by descpvpvcod, descpvtipo"),
              QStringLiteral("5,CONCESSAO,60,t;5,CONCESSAO,60,t;6,REQUISICAO DE AUTORIZACAO DE PEDIDO POR PRODUTO,61,f"))
        << "order 6's request untouched";
    EXPECT_EQ(servico.ObterSolicitacaoPedidoPendente(5), 0);
    EXPECT_FALSE(servico.ExisteSolicitacaoItemPendente(5));
    EXPECT_EQ(servico.ObterSituacaoAutorizacao(5), 0) << "released";
}

// Two workstations: each opens a transaction of its own connection; the second starts while the first holds it.
class DuasEstacoesTest : public RegrasPedidoTest {
protected:
    void SetUp() override
    {
        RegrasPedidoTest::SetUp();
        // Each station needs a connection of its own: locks and uncommitted rows separate
        // transactions, and one connection would share a single transaction.
        primeira.Open(params());
        segunda.Open(params());
    }
    // Runs `trabalho` on the first, then on the second in a thread while the first's transaction is still open;
    // the first commits after the second had time to block.
    void aoMesmoTempo(const std::function<void(TDatabase&)>& trabalho)
    {
        // Written by the thread and read only after the join, so it needs no lock.
        QString erro;
        // The first transaction is opened and committed by hand because it must stay open while
        // the second starts; the second can leave that to Executar.
        primeira.StartTransaction();
        trabalho(primeira);
        std::thread outra([&] {
            try {
                TControleTransacao::Executar(segunda, this, [&] { trabalho(segunda); });
            } catch (const std::exception& e) {
                // An exception leaving the thread's function would end the whole process, so its
                // text is carried out and checked after the join.
                erro = QString::fromUtf8(e.what());
            }
        });
        // Time for the second to reach the first's lock. If the thread is slower than this, it
        // simply runs after the commit and the expected results are the same.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        primeira.Commit();
        outra.join();
        EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
    }
    // The first to start is also the first to commit; the second works on what that commit leaves.
    TDatabase primeira, segunda;
};

TEST_F(DuasEstacoesTest, TheLastUnitsAreTakenOnce)
{
    // Five units in stock, and a packaging of multiplier 1, so the quantities below are plain
    // units.
    sql("update est set estqtde = 5 where estprocod = 100;"
        "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uvemult, uvessegcod, uvedispven) values "
        "  (5002, 100, 'A', 'UN', 1, 1, 'S')");
    // Filled by both runs without a lock: the first has finished its work before the thread
    // starts, and the list is read after the join.
    QList<double> livres;
    aoMesmoTempo([&](TDatabase& banco) {
        // The lock must come before the free quantity is read. Read first, both stations could see
        // 5 free and reserve 10 units out of 5.
        BloquearEstoqueProdutos(1, {100}, banco);
        const double livre = qMax(ObterQuantidadeDisponivel("G", "VE", 100, 1, banco), 0.0);
        livres << livre;
        // Order and line are made of constants: the reservation reads only these fields, so no
        // rows in pv or pvi are needed.
        TQuery pedido(QStringLiteral("select 'AA' as pvsta, 1 as pvempparcod"));
        TQuery itens(QStringLiteral("select 1 as pvipvempparcod, 100 as pviprocod, 1 as pviuvessegcod, "
                                    "cast(:0 as numeric) as pviqtdeate, 1 as pviuvemult"));
        // Both queries are tied to the station's connection before they are opened, so they run in
        // the transaction that holds the lock.
        pedido.SetDatabase(&banco);
        itens.SetDatabase(&banco);
        pedido.Open();
        // The value fills :0, the line's quantity: 5 for the first station, 0 for the second.
        itens.Open(qMin(livre, 5.0));
        // An empty list and an empty previous status stand for a new order, so the whole quantity
        // is added to the reservation.
        AtualizarReservaEstoquePedido(TListaReserva(), pedido, itens, "G", "G", QString(), banco);
    });
    EXPECT_EQ(livres, (QList<double>{5, 0}));
    EXPECT_EQ(valor("select estqtderes from est where estprocod = 100"), QStringLiteral("5.0000"));
}

TEST_F(DuasEstacoesTest, AnItemsRequestAskedTwiceAtOnceLeavesOne)
{
    // Captured by reference and raised by each run, so the first station asks for 9 and the second
    // for 10; the stored figure then tells which request remained.
    double pedido = 9;
    aoMesmoTempo([&](TDatabase& banco) {
        TServicoAutorizacaoDesconto(banco).SolicitarAutorizacaoItem(1, 100, 1, 5, pedido++);
    });
    // A single row proves that the second run did not add its own beside the first's, and 10 that
    // the later figure won.
    EXPECT_EQ(linhas("select descpvtipo, descpvdescsolicitado from descpv"), QStringLiteral("I,10.0000"))
        << "the later request replaced the earlier";
}

} // namespace
