// The order records in the database: the twin columns of the two column sets, the one source of order codes, the
// line key, and the order functions - the reservation refresh beside a saving workstation above all.
#include "tests/support/DatabaseTest.h"
#include "tests/support/Digitacao.h"

#include <latch>
#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class PedidoBancoTest : public DatabaseTest {
protected:
    void sql(const char* texto) { db().exec(texto); }
    QString valor(const QString& texto) { return db().exec(texto.toUtf8().constData()).text(0, 0); }
};

// Whichever twin a statement writes, both read it back; an insert fills the twin left empty.
TEST_F(PedidoBancoTest, AWriteToEitherTwinReadsBackUnderBoth)
{
    struct Caso {
        const char* escrita;   // the column a statement writes
        const char* gemea;     // its twin
        const char* valor;     // the value written (SQL literal)
        const char* lido;      // read back under the column written
        const char* lidoGemea; // and under the twin
    };
    const Caso casos[] = {
        {"pvcanal", "pvca", "'TL'", "TL", "TA"},
        {"pvcanal", "pvca", "'OP'", "OP", "TP"},
        {"pvca", "pvcanal", "'TA'", "TA", "TL"},
        {"pvca", "pvcanal", "'BL'", "BL", "BL"},
        {"pvcadhorario", "pvdlanc", "'2024-05-10 08:30'", "2024-05-10 08:30:00", "2024-05-10 08:30:00"},
        {"pvdlanc", "pvcadhorario", "'2024-05-10 09:15'", "2024-05-10 09:15:00", "2024-05-10 09:15:00"},
        {"pvdtprog", "pvdprog", "'2024-05-11 14:00'", "2024-05-11 14:00:00", "2024-05-11"},
        {"pvdprog", "pvdtprog", "'2024-05-12'", "2024-05-12", "2024-05-12 00:00:00"},
        {"pvrcaparcod", "pvparcod", "7", "7", "7"},
        {"pvparcod", "pvrcaparcod", "9", "9", "9"},
        {"pvrcaauxparcod", "pvrcaaltparcod", "8", "8", "8"},
        {"pvrcaaltparcod", "pvrcaauxparcod", "6", "6", "6"},
        {"pvvlfrete", "pvfrete", "12.5", "12.5000", "12.5000"},
        {"pvfrete", "pvvlfrete", "13", "13.0000", "13.0000"},
        {"pvvlseguro", "pv_seguro", "3", "3.0000", "3.0000"},
        {"pv_seguro", "pvvlseguro", "4", "4.0000", "4.0000"},
        {"pvindice", "pv_indice", "1.1", "1.1000", "1.1000"},
        {"pv_indice", "pvindice", "1.2", "1.2000", "1.2000"},
        {"pvobsnf", "pvobs", "'ENTREGAR PELA MANHA'", "ENTREGAR PELA MANHA", "ENTREGAR PELA MANHA"},
        {"pvobs", "pvobsnf", "'DESCARGA NOS FUNDOS'", "DESCARGA NOS FUNDOS", "DESCARGA NOS FUNDOS"},
        {"pvfvcodrem", "pvcodrem", "'FV-99'", "FV-99", "FV-99"},
        {"pvcodrem", "pvfvcodrem", "'R-12'", "R-12", "R-12"},
        {"pvfvresposta", "pvretornofv", "'RECEBIDO'", "RECEBIDO", "RECEBIDO"},
        {"pvretornofv", "pvfvresposta", "'PROCESSADO'", "PROCESSADO", "PROCESSADO"},
        {"pvecfcpf", "pv_cnpjcpf_ecf", "'12345678909'", "12345678909", "12345678909"},
        {"pv_cnpjcpf_ecf", "pvecfcpf", "'98765432100'", "98765432100", "98765432100"},
        {"pvecfnumserie", "pv_numserieecf", "'BE0911'", "BE0911", "BE0911"},
        {"pv_numserieecf", "pvecfnumserie", "'BE0912'", "BE0912", "BE0912"},
    };
    const auto ler = [&](const char* coluna, int pedido) {
        return valor(QStringLiteral("select %1 from pv where pvcod = %2").arg(QLatin1String(coluna)).arg(pedido));
    };
    const auto executar = [&](const QString& texto) { sql(texto.toUtf8().constData()); };
    int pedido = 0;
    for (const Caso& c : casos) {
        const QString escrita = QString::fromLatin1(c.escrita), gemea = QString::fromLatin1(c.gemea),
                      v = QString::fromLatin1(c.valor);
        // on insert
        ++pedido;
        executar(QStringLiteral("insert into pv (pvcod, %1) values (%2, %3)").arg(escrita).arg(pedido).arg(v));
        EXPECT_EQ(ler(c.escrita, pedido), QString::fromLatin1(c.lido)) << c.escrita;
        EXPECT_EQ(ler(c.gemea, pedido), QString::fromLatin1(c.lidoGemea)) << c.escrita << " -> " << c.gemea;
        // on update of a row whose twins held nothing
        ++pedido;
        executar(QStringLiteral("insert into pv (pvcod) values (%1)").arg(pedido));
        executar(QStringLiteral("update pv set %1 = %2 where pvcod = %3").arg(escrita, v).arg(pedido));
        EXPECT_EQ(ler(c.escrita, pedido), QString::fromLatin1(c.lido)) << c.escrita;
        EXPECT_EQ(ler(c.gemea, pedido), QString::fromLatin1(c.lidoGemea)) << c.escrita << " -> " << c.gemea;
    }
    // The line's sale value.
    sql("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pvivlven) values (1, 1, 1, 1, 9.9);"
        "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pvivv) values (1, 1, 1, 2, 4.5)");
    EXPECT_EQ(linhas("select pviseq, pvivlven, pvivv from pvi order by pviseq"),
              QStringLiteral("1,9.9000,9.9000;2,4.5000,4.5000"));
    sql("update pvi set pvivv = 7 where pviseq = 1; update pvi set pvivlven = 8 where pviseq = 2");
    EXPECT_EQ(linhas("select pviseq, pvivlven, pvivv from pvi order by pviseq"),
              QStringLiteral("1,7.0000,7.0000;2,8.0000,8.0000"));
    // A channel the other set has no code for is left alone there; a statement that writes both keeps both.
    sql("update pv set pvcanal = 'FV' where pvcod = 1");
    EXPECT_EQ(linhas("select pvcanal, pvca from pv where pvcod = 1"), QStringLiteral("FV,TA"));
    sql("update pv set pvvlfrete = 1, pvfrete = 2 where pvcod = 1");
    EXPECT_EQ(linhas("select pvvlfrete, pvfrete from pv where pvcod = 1"), QStringLiteral("1.0000,2.0000"));
    // Not twins: the total with freight and the order value.
    sql("update pv set pvvltotal = 110 where pvcod = 1");
    EXPECT_EQ(linhas("select pvvltotal, pvvt from pv where pvcod = 1"), QStringLiteral("110.0000,0.0000"));
}

TEST_F(PedidoBancoTest, OrderCodesHaveOneSourceAndLinesOneSequencePerOrder)
{
    sql("insert into pv (pvempparcod) values (1), (1)");
    EXPECT_EQ(linhas("select pvcod from pv order by pvcod"), QStringLiteral("1;2"));
    EXPECT_EQ(valor("select nextval('pv_pvcod_seq')"), QStringLiteral("3"));
    sql("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq) values (1, 1, 10, 1), (2, 1, 10, 1)");
    EXPECT_THROW(sql("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq) values (1, 1, 11, 1)"),
                 std::exception);
}

class FuncoesPedidoTest : public PedidoBancoTest {
protected:
    void SetUp() override
    {
        PedidoBancoTest::SetUp();
        sql("insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod) values (1, 'VENDA', 'G', 'VE'), "
            "  (2, 'VENDA CONTABIL', 'C', 'VE');"
            "insert into est (estempparcod, estprocod, estqtde, estqtderes) values (1, 100, 500, 999), "
            "  (1, 101, 50, 0);"
            // reserving: AA with operation G, AB; not reserving: AP, EX, and an AA of an operation of status C
            "insert into pv (pvcod, pvempparcod, pvsta, pvopnfcod) values (1, 1, 'AA', 1), (2, 1, 'AB', 1), "
            "  (3, 1, 'AP', 1), (4, 1, 'EX', 1), (5, 1, 'AA', 2);"
            "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviqtde, pviqtdeate, pviuvemult, pvivlven) "
            "values (1, 1, 100, 1, 2, 2, 6, 30), (1, 1, 101, 2, 5, 4, 1, 10), (2, 1, 100, 1, 1, 1, 12, 60), "
            "  (3, 1, 100, 1, 9, 9, 1, 5), (4, 1, 100, 1, 9, 9, 1, 5), (5, 1, 100, 1, 9, 9, 1, 5)");
    }
};

TEST_F(FuncoesPedidoTest, TheReservationsAreBroughtBackToWhatTheReservingOrdersHold)
{
    EXPECT_EQ(valor("select f_tratar_reserva(1)"), QStringLiteral("2"));
    EXPECT_EQ(linhas("select estprocod, estqtderes from est order by estprocod"),
              QStringLiteral("100,24.0000;101,4.0000"));
    EXPECT_EQ(valor("select f_tratar_reserva(1)"), QStringLiteral("0")) << "nothing left to correct";
    // A line set apart by an alteration not yet saved still holds its stock.
    sql("insert into pvir (pvirempparcod, pvirpvcod, pvirseq, pvirlinha) select pvipvempparcod, pvipvcod, pviseq, "
        "to_jsonb(pvi) from pvi where pvipvcod = 1 and pviseq = 2; delete from pvi where pvipvcod = 1 and pviseq = 2");
    EXPECT_EQ(valor("select f_tratar_reserva(1)"), QStringLiteral("0"));
    // available to an order: free stock in packagings; the accounting stock for operations of status C
    sql("update est set estqtdecont = 36 where estprocod = 100;"
        "insert into marcas (marcascod, marcasdes) values (1, 'MARCA'); insert into depp (deppcod, deppdes) values "
        "(1, 'MERCEARIA'); insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values "
        "(100, 'ARROZ', 1, 1, '10063021');"
        "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uvemult, uvessegcod) values (5000, 100, 'P', 'CX', 12, 3)");
    EXPECT_EQ(linhas("select round(f_qtdedisp(100, 3, 1, 'G', 'VE'), 4), round(f_qtdedisp(100, 3, 1, 'C', 'VE'), 4), "
                     "f_qtdedisp(100, 3, 1, 'G', 'UN')"),
              QStringLiteral("39.6667,3.0000,476.0000"));
}

// A workstation saves an order (its lines, then the relative change of the reserved quantity) while another runs
// the reservation refresh: whatever the interleaving, nothing the saving one committed is lost.
TEST_F(FuncoesPedidoTest, TheReservationRefreshBesideASavingConnectionLosesNothing)
{
    sql("select f_tratar_reserva(1)");
    pg::Connection salvando, corrigindo;
    salvando.open(params());
    corrigindo.open(params());
    for (int rodada = 0; rodada < 20; ++rodada) {
        const int pedido = 100 + rodada;
        // The stored reservation has drifted, so the refresh has something to write.
        sql("update est set estqtderes = estqtderes + 1000 where estprocod = 100");
        // The save has written its lines and changed the reservation, not yet committed.
        salvando.exec("begin");
        salvando.exec(QStringLiteral("insert into pv (pvcod, pvempparcod, pvsta, pvopnfcod) values (%1, 1, 'AA', 1);"
                                     "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviqtde, "
                                     "pviqtdeate, pviuvemult) values (%1, 1, 100, 1, 1, 1, 6)")
                          .arg(pedido)
                          .toUtf8());
        if (rodada % 2 == 0)
            salvando.exec("update est set estqtderes = estqtderes + cast(6 as numeric) where estprocod = 100 and "
                          "estempparcod = 1");
        std::latch largada(1);
        QString erro;
        std::thread refresh([&] {
            largada.count_down();
            try {
                corrigindo.exec("select f_tratar_reserva(1)");
            } catch (const std::exception& e) {
                erro = QString::fromUtf8(e.what());
            }
        });
        largada.wait();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (rodada % 2 == 1)
            salvando.exec("update est set estqtderes = estqtderes + cast(6 as numeric) where estprocod = 100 and "
                          "estempparcod = 1");
        salvando.exec("commit");
        refresh.join();
        ASSERT_TRUE(erro.isEmpty()) << qPrintable(erro);
        EXPECT_EQ(valor("select estqtderes from est where estprocod = 100"),
                  QString::number(24 + 6 * (rodada + 1)) + QStringLiteral(".0000"))
            << "round " << rodada;
    }
    EXPECT_EQ(valor("select f_tratar_reserva(1)"), QStringLiteral("0"));
}

TEST_F(FuncoesPedidoTest, FreightIsSpreadToTheCentAndAnOrderIsCopiedUnderANewCode)
{
    sql("update pv set pvvlfrete = 10 where pvcod = 1");
    EXPECT_EQ(valor("select f_ratear_frete_pedido(1)"), QStringLiteral("2"));
    // 60 and 50 of 110: 5.45 and 4.55 (the first line takes the cent rounding left over)
    EXPECT_EQ(linhas("select pviseq, pvivlfrete from pvi where pvipvcod = 1 order by pviseq"),
              QStringLiteral("1,5.4500;2,4.5500"));
    EXPECT_EQ(valor("select f_ratear_frete_pedido(999)"), QStringLiteral("0"));

    sql("select setval('pv_pvcod_seq', 40)");
    EXPECT_EQ(linhas("select codigo, mens from f_pedido_salvar_como(1, 7)"), QStringLiteral("41,Pedido 1 copiado."));
    EXPECT_EQ(linhas("select pvnumped, pvsta, pvsit, pvcadusuparcod, pvrefpvcod, pvvlfrete from pv where pvcod = 41"),
              QStringLiteral("41,AA,APROVADO,7,1,10.0000"));
    EXPECT_EQ(linhas("select pviprocod, pviqtde, pviqtdeate from pvi where pvipvcod = 41 order by pviseq"),
              QStringLiteral("100,2.0000,0.0000;101,5.0000,0.0000"));
    EXPECT_EQ(valor("select codigo from f_pedido_salvar_como(999, 7)"), QStringLiteral("0"));
}

TEST_F(FuncoesPedidoTest, InvoiceNumbersInterestAndCommissions)
{
    // numbering of the operation's layout, advanced
    sql("insert into eol (eolempparcod, eolopnfcod, eollaycod) values (1, 1, 3);"
        "insert into el (elempparcod, ellaycod, elnfnum, elnfserie) values (1, 3, 1200, '1')");
    EXPECT_EQ(valor("select f_elseqserie(1, 1)"), QStringLiteral("1201;1"));
    EXPECT_EQ(valor("select f_elseqserie(1, 1)"), QStringLiteral("1202;1"));
    EXPECT_THROW(sql("select f_elseqserie(1, 2)"), std::exception) << "an operation without a numbering";

    // 3 % a month for 10 days late and a 2 % fee on 100: interest 1, the value with both 103
    sql("update conf set conf_tx_juros = 3, conf_mora = 2 where confempparcod = 1");
    EXPECT_EQ(linhas("select f_calc_juros(1, current_date - 10, 100, 'J'), f_calc_juros(1, current_date - 10, 100, 'M'), "
                     "f_calc_juros(1, current_date + 1, 100, 'M')"),
              QStringLiteral("1.00,103.00,100"));

    sql("insert into par (parcod, pardes) values (7, 'VENDEDOR'); insert into rca (rcaparcod, rcacrcod) "
        "values (7, 2); update pv set pvrcaparcod = 7, pvcadhorario = now() where pvcod in (1, 2);"
        "update est set estcecod = null; insert into ce (cecod, cedes) values (4, 'MERCEARIA');"
        "update est set estcecod = 4 where estprocod = 100;"
        "insert into crce (crceempparcod, crcecrcod, crcececod, crceperccom) values (1, 2, 4, 1.5)");
    // The credit a client has left: its limit less open titles and the attended value of orders not invoiced.
    sql("insert into par (parcod, pardes) values (50, 'CLIENTE'); insert into cli (cliparcod, clilim) values (50, 5000);"
        "insert into doc (docempparcod, doccod, docdevparcod, docsta, docv) values (1, 1, 50, 'LA', 300), "
        "  (1, 2, 50, 'BA', 999);"
        "update pv set pvcliparcod = 50, pvvltotalate = 1000 where pvcod in (1, 3);"
        "update rca set rcalim = 800");
    EXPECT_EQ(linhas("select f_calc_clilimdisp(1, 50), f_calc_clilimdisp(1, 7)"),
              QStringLiteral("3700.0000,-200.0000"))
        << "the budget (AP) holds no credit; the representative's approved order 1 takes it below its limit";
    EXPECT_EQ(valor("select clilim - valor from cli join f_clilim_comprometido(1) on cliente = cliparcod "
                    "where cliparcod = 50"),
              QStringLiteral("3700.0000"))
        << "a list's limits follow the same rule";
    // An invoice's receivable installments owe their value until finalised into titles (an invoiced service order
    // no longer brings the limit back); finalised, a paid one or another company's take nothing.
    sql("insert into cpr (cprcod, cprempparcod, cprparcod, cprtipo) values (900, 1, 50, 'CRC'), (901, 2, 50, 'CRC');"
        "insert into cprpg (cprpgcprcod, cprpgcprempparcod, cprpgcod, cprpgsta, cprpgv) values"
        "  (900, 1, 1, 'A', 400), (900, 1, 2, 'E', 250), (901, 2, 1, 'A', 70)");
    EXPECT_EQ(valor("select f_calc_clilimdisp(1, 50)"), QStringLiteral("3300.0000"));
    EXPECT_EQ(valor("select clilim - valor from cli join f_clilim_comprometido(1) on cliente = cliparcod "
                    "where cliparcod = 50"),
              QStringLiteral("3300.0000"));
    EXPECT_EQ(linhas("select codigo from f_recalcular_comissao(1, current_date, current_date)"), QStringLiteral("1"));
    EXPECT_EQ(linhas("select pvipvcod, pviprocod, coalesce(pvicrceperccom, 0) from pvi where pvipvcod in (1, 2) "
                     "order by pvipvcod, pviseq"),
              QStringLiteral("1,100,1.5000;1,101,0;2,100,1.5000"));
}

} // namespace
