// The save of an order inside its transaction: two workstations taking the last units or the last credit of a
// client, a sales restriction cutting a line, a refused save rolling everything back, an order moved on meanwhile,
// and the splits of money in cents.
#include "sales/rules/UnGravacaoPedido.h"
#include "sales/rules/UnReservaEstoque.h"
#include "tests/support/CadastroTest.h"

#include <chrono>
#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class GravacaoPedidoTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        // Product 100 sold by the unit (packaging 5002), 5 in stock; client 50 with 100,00 of credit; plan 2 of 30
        // days, payment type 3 by bank slip; orders 1 and 2 of client 50, one line of 5 units at 20,00 each.
        sql("insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (100, 'ARROZ', 1, 1, '10063021');"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uvemult, uvessegcod, uvedispven) values "
            "  (5002, 100, 'A', 'UN', 1, 1, 'S');"
            "insert into est (estempparcod, estprocod, estqtde, estqtderes) values (1, 100, 5, 0);"
            "insert into par (parcod, pardes, parcnpjcpf) values (50, 'CLIENTE', '12345678000199');"
            "insert into cli (cliparcod, clilim) values (50, 100);"
            "insert into plpg (plpgcod, plpgdes, plpgpzmedio) values (2, '30 DIAS', 30);"
            "insert into tc (tccod, tcdes, tctdoc) values (3, 'BOLETO', 'BO');"
            "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod) values (1, 'VENDA', 'G', 'VE');"
            "update conf set conftravaprodutosemestoque = 'S' where confempparcod = 1;"
            "insert into pv (pvcod, pvempparcod, pvsta, pvopnfcod, pvcliparcod, pvplpgcod, pvtccod, pvcadhorario) "
            "  values (1, 1, 'AA', 1, 50, 2, 3, now()), (2, 1, 'AA', 1, 50, 2, 3, now());"
            "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviuvessegcod, pviqtde, "
            "  pviqtdeate, pviuvemult, pvivv) values (1, 1, 100, 5002, 1, 1, 5, 0, 1, 20), "
            "  (2, 1, 100, 5002, 1, 1, 5, 0, 1, 20)");
    }
    static void gravar(int pedido, TDatabase& banco, bool credito = false, const char* lembrado = "AA")
    {
        TGravacaoPedido g(pedido, 1, {QStringLiteral("AA"), QString::fromLatin1(lembrado), false, false}, banco);
        g.Bloquear();
        g.AtenderItens();
        if (credito)
            g.VerificarCredito();
        g.AtualizarReserva();
    }
    // Order 1 saved on one workstation; order 2 on another while the first's transaction is still open. The second's
    // refusal, if any.
    QString duasEstacoes(bool credito)
    {
        TDatabase primeira, segunda;
        primeira.Open(params());
        segunda.Open(params());
        QString erro;
        primeira.StartTransaction();
        gravar(1, primeira, credito);
        std::thread outra([&] {
            try {
                TControleTransacao::Executar(segunda, this, [&] { gravar(2, segunda, credito); });
            } catch (const std::exception& e) {
                erro = QString::fromUtf8(e.what());
            }
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        primeira.Commit();
        outra.join();
        return erro;
    }
    QString estado()
    {
        return db().exec("select string_agg(pvcod || ':' || pvvltotal || '/' || pvvltotalate, ' ' order by pvcod) "
                         "|| ' ' || (select string_agg(pviqtdeate::text, ',' order by pvipvcod) from pvi) || ' ' || "
                         "(select estqtderes from est) from pv")
            .text(0, 0);
    }
};

TEST_F(GravacaoPedidoTest, TwoWorkstationsTakeTheLastUnitsOnce)
{
    sql("update cli set clilim = 1000");
    EXPECT_TRUE(duasEstacoes(false).isEmpty());
    EXPECT_EQ(estado(), QStringLiteral("1:100.0000/100.0000 2:100.0000/0.0000 5.0000,0.0000 5.0000"));
    // What invoicing bills: the loaded quantity at the attended sale value, the header's loaded total.
    EXPECT_EQ(linhas("select pvcod, pvvt, pvvtatecar, (select pvivvate from pvi where pvipvcod = pvcod) from pv "
                     "order by pvcod"),
              QStringLiteral("1,100.0000,100.0000,20.0000;2,100.0000,0.0000,20.0000"));
    // Saved again unchanged: the reservation stays, the attended line keeps its units.
    TControleTransacao::Executar(this, [&] { gravar(1, dbkuo()); });
    EXPECT_EQ(valor("select estqtderes from est"), QStringLiteral("5.0000"));
}

TEST_F(GravacaoPedidoTest, TheSecondOrderBeyondTheClientsCreditIsRefusedAndLeavesNoTrace)
{
    sql("update est set estqtde = 100; update pvi set pviqtde = 4");
    const QString erro = duasEstacoes(true);
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Valor ultrapassa o limite de crédito"))) << erro.toStdString();
    EXPECT_TRUE(erro.contains(QStringLiteral("Limite: 20,00"))) << erro.toStdString();
    EXPECT_EQ(estado(), QStringLiteral("1:80.0000/80.0000 2:0.0000/0.0000 4.0000,0.0000 4.0000"))
        << "the refused save rolled back its attendance, totals and reservation";
    // Saving the first again is not charged against itself.
    EXPECT_NO_THROW(TControleTransacao::Executar(this, [&] { gravar(1, dbkuo(), true); }));
}

TEST_F(GravacaoPedidoTest, ASalesRestrictionCutsTheLine)
{
    struct Caso {
        const char* anterior;
        const char* atendido;
        bool cortado;
    };
    for (const Caso& c : {Caso{"8", "2.0000", true}, Caso{"4", "5.0000", false}}) {
        sql("delete from restrvenda; delete from pvi where pvipvcod = 9; delete from pv where pvcod = 9;"
            "update est set estqtde = 100, estqtderes = 0; update pvi set pviqtdeate = 0;"
            "insert into restrvenda values (1, 100, 5002, 10, 30);"
            "insert into pv (pvcod, pvempparcod, pvsta, pvopnfcod, pvcliparcod, pvcadhorario) "
            "  values (9, 1, 'FT', 1, 50, now() - interval '3 days')");
        db().exec(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtde) "
                                 "values (9, 1, 100, 5002, 1, %1)")
                      .arg(QLatin1String(c.anterior))
                      .toUtf8()
                      .constData());
        sql("delete from pvi where pvipvcod = 2; delete from pv where pvcod = 2");
        bool cortado = false;
        TControleTransacao::Executar(this, [&] {
            TGravacaoPedido g(1, 1, {QStringLiteral("AA"), QStringLiteral("AA"), false, false}, dbkuo());
            g.Bloquear();
            cortado = g.AtenderItens();
        });
        EXPECT_EQ(cortado, c.cortado) << c.anterior;
        EXPECT_EQ(valor("select pviqtdeate from pvi where pvipvcod = 1"), QString::fromLatin1(c.atendido)) << c.anterior;
    }
}

// A box of 12 made on the product register (no sub-segment) and named by the line: the line reserves 12 units per
// box, is refused when the stock lacks them, and the order's availability reads it in boxes.
TEST_F(GravacaoPedidoTest, ARegisterMadeBoxReservesTwelveUnitsPerBox)
{
    sql("delete from pvi where pvipvcod = 2; delete from pv where pvcod = 2;"
        "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uvemult, uvedispven) values (5003, 100, 'A', 'CX', 12, 'S');"
        "update pvi set pviuvecod = 5003, pviuvessegcod = null, pviuvemult = 12, pviqtde = 2, pvivv = 20;"
        "update est set estqtde = 23");
    TControleTransacao::Executar(this, [&] { gravar(1, dbkuo()); });
    EXPECT_EQ(linhas("select pviqtdeate, estqtderes from pvi, est"), QStringLiteral("0.0000,0.0000"))
        << "23 units are not two boxes of 12";
    sql("update est set estqtde = 30");
    TControleTransacao::Executar(this, [&] { gravar(1, dbkuo()); });
    EXPECT_EQ(linhas("select pviqtdeate, estqtderes from pvi, est"), QStringLiteral("2.0000,24.0000"));

    // What is left for the line: its own two boxes plus the 6 free units are still two boxes.
    TListaReserva reserva;
    TListaDisponibilidade disponibilidade;
    TQuery pedido(QStringLiteral("select * from pv where pvcod = 1")), itens(QStringLiteral("select * from pvi"));
    pedido.Open();
    itens.Open();
    CapturarReservaPedido(reserva, pedido, itens, QStringLiteral("G"));
    CalcularDisponibilidadeItens(reserva, disponibilidade, 1, QStringLiteral("VE"), QStringLiteral("G"));
    EXPECT_DOUBLE_EQ(SomarDisponibilidadeProduto(disponibilidade, 100), 24.0);
}

// Two packagings of one product made on the product register (no sub-segment), a box of 12 and the unit: each line
// keeps what it attended and the reservation moves by each packaging's own difference.
TEST_F(GravacaoPedidoTest, TwoRegisterMadePackagingsOfOneProductKeepTheirOwnReservation)
{
    sql("delete from pvi where pvipvcod = 2; delete from pv where pvcod = 2;"
        "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvedivunit, uvedispven) values "
        "  (5003, 100, 'V', 'CAIXA 12', 'UN', 12, 12, 'S'), (5004, 100, 'P', 'UNIDADE', 'UN', 1, 1, 'S');"
        "update pvi set pviuvecod = 5003, pviuvessegcod = null, pviuvemult = 12, pviqtde = 2;"
        "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtde, pviqtdeate, pviuvemult, "
        "  pvivv) values (1, 1, 100, 5004, 2, 5, 0, 1, 2);"
        "update est set estqtde = 100");
    struct Passo {
        const char* alteracao;
        const char* atendido; // box line, unit line
        const char* reservado;
    };
    for (const Passo& p : {Passo{"", "2.0000,5.0000", "29.0000"},
                           Passo{"update pvi set pviqtde = 3 where pviuvecod = 5004", "2.0000,3.0000", "27.0000"},
                           // No free stock left: the unit line keeps its 3 and gets no fourth.
                           Passo{"update est set estqtde = 27; update pvi set pviqtde = 4 where pviuvecod = 5004",
                                 "2.0000,3.0000", "27.0000"}}) {
        SCOPED_TRACE(p.alteracao);
        if (*p.alteracao)
            sql(p.alteracao);
        TControleTransacao::Executar(this, [&] { gravar(1, dbkuo()); });
        EXPECT_EQ(valor("select string_agg(pviqtdeate::text, ',' order by pviseq) from pvi"),
                  QString::fromLatin1(p.atendido));
        EXPECT_EQ(valor("select estqtderes from est"), QString::fromLatin1(p.reservado));
    }
}

TEST_F(GravacaoPedidoTest, AnOrderMovedOnMeanwhileIsNotSaved)
{
    struct Caso {
        const char* status;
        bool mapeado;
        bool recusa;
    };
    for (const Caso& c : {Caso{"EX", true, true}, Caso{"MP", false, true}, Caso{"MP", true, false},
                          Caso{"FT", true, true}}) {
        db().exec(QStringLiteral("update pv set pvsta = '%1' where pvcod = 1").arg(QLatin1String(c.status)).toUtf8());
        TGravacaoPedido g(1, 1, {QStringLiteral("AA"), QStringLiteral("AA"), false, c.mapeado}, dbkuo());
        if (c.recusa)
            EXPECT_THROW(g.Bloquear(), EGravacaoPedido) << c.status;
        else
            EXPECT_NO_THROW(g.Bloquear()) << c.status;
    }
    TGravacaoPedido ausente(77, 1, {QStringLiteral("AA"), QString(), true, false}, dbkuo());
    EXPECT_THROW(ausente.Bloquear(), EGravacaoPedido);
}

TEST_F(GravacaoPedidoTest, AnOrdersDiscountIsSpreadOverItsLines)
{
    // 10,00 off 300,00 in three lines of 100,00 (the last of 2 units at 50,00): the lines end at 290,00.
    sql("delete from pvi where pvipvcod = 2;"
        "update pvi set pviqtde = 1, pvivltab = 100, pvivv = 100;"
        "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviuvessegcod, pviqtde, pviuvemult, "
        "  pvivltab, pvivv) values (1, 1, 100, 5002, 2, 1, 1, 1, 100, 100), (1, 1, 100, 5002, 3, 1, 2, 1, 50, 50);"
        "update pv set pvvlfrete = 5 where pvcod = 1");
    AplicarDescontoCabecalho(1, 1, QStringLiteral("10.00"));
    EXPECT_EQ(valor("select round(sum(pvivltotal), 2) || ' ' || pvvldesc || ' ' || pvvltotal from pvi join pv on "
                    "pvcod = pvipvcod where pvcod = 1 group by pvvldesc, pvvltotal"),
              QStringLiteral("290.00 10.0000 295.0000"));
    EXPECT_THROW(AplicarDescontoCabecalho(1, 1, QStringLiteral("300")), EGravacaoPedido);
    EXPECT_THROW(AplicarDescontoCabecalho(2, 1, QStringLiteral("1")), EGravacaoPedido) << "no lines";
}

TEST(DinheiroEmCentavos, SplitsAndRounding)
{
    EXPECT_EQ(DividirParcelas(10000, 3), (QList<qint64>{3334, 3333, 3333}));
    EXPECT_EQ(DividirParcelas(1, 2), (QList<qint64>{1, 0}));
    // 10,00 off 300,00 in three lines: each line falls by its share, and the lines end at 290,00.
    const QList<qint64> linhas = RatearDesconto({10000, 10000, 10000}, 1000);
    EXPECT_EQ(linhas, (QList<qint64>{9666, 9667, 9667}));
    EXPECT_EQ(linhas[0] + linhas[1] + linhas[2], 29000);
    EXPECT_EQ(RatearDesconto({20000, 10000}, 1000), (QList<qint64>{19333, 9667}));
    struct Caso {
        const char* texto;
        qint64 centavos;
    };
    for (const Caso& c : {Caso{"1.234,565", 123457}, Caso{"300", 30000}, Caso{"0.005", 1}, Caso{"-0,015", -2},
                          Caso{"12.3", 1230}})
        EXPECT_EQ(ParaCentavos(QString::fromLatin1(c.texto)), c.centavos) << c.texto;
    EXPECT_THROW(ParaCentavos(QStringLiteral("1,2,3")), std::exception);
    EXPECT_EQ(DeCentavos(-205), QStringLiteral("-2.05"));
    // 12,5 % of 0,99 and its negative: halves go away from zero on both sides.
    EXPECT_EQ(MultiplicarDividir(99, 1250, 10000), 12);
    EXPECT_EQ(MultiplicarDividir(4, 1250, 10000), 1);
    EXPECT_EQ(MultiplicarDividir(-4, 1250, 10000), -1);
    EXPECT_EQ(MultiplicarDividir(200, 10000, 300), 6667);
    const QList<TParcelaPedido> parcelas = GerarParcelas(3, 30, QDate(2026, 1, 31), 10000);
    EXPECT_EQ(parcelas.size(), 3);
    EXPECT_EQ(parcelas[0].Centavos, 3334);
    EXPECT_EQ(parcelas[2].Numero, 3);
    EXPECT_EQ(parcelas[2].Vencimento, QDate(2026, 4, 1));
}

} // namespace
