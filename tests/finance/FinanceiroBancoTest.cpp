// The finance functions and the rule that fixes a cash desk's closed days, against the database.
#include "tests/support/DatabaseTest.h"

using namespace tavoren;
using namespace tavoren::test;

namespace {

class FinanceiroBancoTest : public DatabaseTest {
protected:
    void sql(const char* texto) { db().exec(texto); }
};

// Interest 3 % a month per day late and a 2 % fee on the value; each rounded to the cent, halves away from zero.
TEST_F(FinanceiroBancoTest, InterestAndFeeOfATitle)
{
    sql("update conf set conf_tx_juros = 3, conf_mora = 2 where confempparcod = 1");
    struct Caso {
        const char* chamada;
        const char* esperado;
    };
    const Caso casos[] = {
        {"f_calc_juros(1, date '2026-03-10', 100, 'J', date '2026-03-10')", "0,0"},       // due today: on time
        {"f_calc_juros(1, date '2026-03-10', 100, 'J', date '2026-03-20')", "1.00,2.00"}, // 10 days late
        {"f_calc_juros(1, date '2026-03-10', 100, 'M', date '2026-03-20')", "103.00,2.00"},
        {"f_calc_juros(1, date '2026-03-10', 1, 'J', date '2026-03-15')", "0.01,0.02"},   // 0.005 goes up
        {"f_calc_juros(1, current_date - 10, 100, 'J', 'now()')", "1.00,2.00"},
        {"f_calc_juros(1, date '2026-03-10', 100, 'J', '2026-03-20')", "1.00,2.00"},
        {"f_calc_juros(99, date '2026-03-10', 100, 'J', date '2026-03-20')", "0.00,0.00"},    // no configuration
    };
    for (const auto& c : casos)
        EXPECT_EQ(linhas(QStringLiteral("select * from %1").arg(QLatin1String(c.chamada))),
                  QLatin1String(c.esperado))
            << c.chamada;
    EXPECT_EQ(linhas("select f_calc_juros(1, current_date - 10, 100, 'J'), "
                     "f_calc_juros(1, current_date - 10, 100, 'M'), f_calc_juros(1, current_date, 100, 'M')"),
              QStringLiteral("1.00,103.00,100"))
        << "the one-number form: 'J' the interest alone, 'M' the value with interest and fee";

    // The receivables view: an open title's interest and fee to this day apart, and both in its current value; a
    // settled one keeps the fine its settlement applied and accrues nothing.
    sql("insert into doc (docempparcod, doccod, doctipo, docsta, docdvenc, docv, docmultab, docdbai, docdpag) values"
        " (1, 1, 'CRC', 'LA', current_date - 10, 100, 0, null, null),"
        " (1, 2, 'CRC', 'BA', current_date - 10, 100, 1.5, now(), current_date)");
    EXPECT_EQ(linhas("select creceb_cod, creceb_vljuros, creceb_vlmulta, creceb_vlatual from sd.vw_creceb "
                     "order by creceb_cod"),
              QStringLiteral("1,1.00,2.0000,103.0000;2,0,1.5000,101.5000"));
}

// The cash flow counts what moved by its day and what is due by its due date, overdue receivables apart; the payroll
// months exclude the ones taken; f_tratar_cpr brings the title's entry total to its live installments.
// An anticipation's days and fee: compound or simple at the monthly rate over the days to the due date, rounded to
// the cent; none on or after the due date. The row form gives the same two.
TEST_F(FinanceiroBancoTest, TheFeeOfAnAnticipation)
{
    const struct {
        const char* argumentos;
        const char* esperado;
    } casos[] = {
        {"1000, 3, date '2026-01-01', date '2026-03-02', 'C'", "60,60.90"},  // 1000 * (1.03^2 - 1)
        {"1000, 3, date '2026-01-01', date '2026-03-02', 'S'", "60,60.00"},
        {"1000, 3, date '2026-01-01', date '2026-01-16', 'C'", "15,14.89"},  // half a month compounded
        {"100, 2.5, date '2026-01-01', date '2026-01-02', 's'", "1,0.08"},   // 0.0833..., either letter case
        {"1000, 3, date '2026-03-02', date '2026-03-02', 'C'", "0,0"},       // due that day
        {"1000, 3, date '2026-03-10', date '2026-03-02', 'C'", "0,0"},       // after its due date
    };
    for (const auto& c : casos) {
        const QString a = QLatin1String(c.argumentos);
        EXPECT_EQ(linhas(QStringLiteral("select * from f_calcular_juros(%1)").arg(a)), QLatin1String(c.esperado))
            << c.argumentos;
        EXPECT_EQ(linhas(QStringLiteral("select f_dias_antecipacao(%1), f_taxa_antecipacao(%2)")
                             .arg(a.section(u',', 2, 3), a)),
                  QLatin1String(c.esperado))
            << c.argumentos;
    }
}

TEST_F(FinanceiroBancoTest, CashFlowPayrollMonthsAndTheEntryOfANewTitle)
{
    sql("insert into tc (tccod, tcdes) values (1, 'BOLETO');"
        "insert into conta (conta_id, conta_descricao) values (900, 'VENDAS');"
        "insert into cx (cxcod, cxdes) values (1, 'CAIXA');"
        "insert into cxmv (cxmvempparcod, cxmvcod, cxmvcxcod, cxmvtipo, cxmvv, cxmvdlanc, cxmv_d_conc, cxmvsta, "
        "  cxmv_conta_id) values (1, 1, 1, 'C', 10, '2026-01-10 09:00', '2026-01-10', 'B', 900),"
        "  (1, 2, 1, 'D', 7, '2026-01-10 09:00', '2026-01-10', 'X', 900);"
        "insert into doc (docempparcod, doccod, doctipo, docsta, docdvenc, docv, doctccod) values"
        " (1, 1, 'CRC', 'LA', current_date - 1, 50, 1), (1, 2, 'CRO', 'LA', current_date + 1, 60, 1),"
        " (1, 3, 'CPF', 'LA', current_date + 1, 70, 1), (1, 4, 'CRC', 'BA', current_date + 1, 80, 1),"
        " (1, 5, 'CRC', 'AN', current_date + 1, 90, 1)");
    EXPECT_EQ(linhas("select dt = current_date - 1, tipo, descricao, vl from sd.vw_fluxo_caixa "
                     "where dt <> '2026-01-10' order by vl"),
              QStringLiteral("t,ENTRADA_INADIMPLENTE,A RECEBER - BOLETO,50.0000;f,ENTRADA,A RECEBER - BOLETO,"
                             "60.0000;f,SAIDA,A PAGAR - BOLETO,70.0000"));
    EXPECT_EQ(linhas("select dt, tipo, descricao, vl from sd.vw_fluxo_caixa where dt = '2026-01-10'"),
              QStringLiteral("2026-01-10,ENTRADA,VENDAS,10.0000"));

    sql("insert into folha (folhades, folhames, folhaano, folhatccod, folhadtvenc) "
        "values ('Março', 3, extract(year from current_date), 1, now())");
    EXPECT_EQ(linhas("select count(*) = (extract(year from current_date) - 1999 + 1) * 14 - 1, "
                     "count(*) filter (where ano = extract(year from current_date) and mescod = 3), "
                     "max(mesdes) filter (where mescod = 14), min(ano), max(ano) = extract(year from current_date) + 1 "
                     "from vw_folhasdisponiveis"),
              QStringLiteral("t,0,13º Dezembro,2000,t"));

    sql("insert into cpr (cprempparcod, cprcod, cprtipo, cprvt) values (1, 7, 'CPO', 1);"
        "insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgv, cprpgsta, cprpgtccod) values"
        " (1, 7, 1, 60, 'E', 1), (1, 7, 2, 40, 'E', 1), (1, 7, 3, 5, 'X', 1);"
        "insert into cde values (1, 7, 1, 3)");
    EXPECT_EQ(linhas("select * from f_tratar_cpr(3)"), QStringLiteral("1,7"));
    EXPECT_EQ(linhas("select cprvt from cpr where cprcod = 7"), QStringLiteral("100.0000"));
}

class DiaFechadoTest : public FinanceiroBancoTest {
protected:
    void SetUp() override
    {
        FinanceiroBancoTest::SetUp();
        sql("insert into cx (cxcod, cxdes) values (1, 'CAIXA'), (2, 'BANCO');"
            "insert into cxmv (cxmvempparcod, cxmvcod, cxmvcxcod, cxmvtipo, cxmvv, cxmvdlanc, cxmv_d_conc) "
            "  values (1, 1, 1, 'C', 10, '2026-01-10 09:00', '2026-01-10'),"
            "         (1, 2, 1, 'C', 10, '2026-01-11 09:00', '2026-01-11');"
            "insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech) values (1, 1, '2026-01-10')");
    }
    void refusado(const char* texto) { EXPECT_THROW(sql(texto), std::exception) << texto; }
};

// Whoever writes it, a movement on or before the desk's last closed day is refused; the next day passes.
TEST_F(DiaFechadoTest, AClosedDayTakesNoMovementAndKeepsItsOwn)
{
    refusado("insert into cxmv (cxmvempparcod, cxmvcod, cxmvcxcod, cxmvtipo, cxmvv, cxmvdlanc, cxmv_d_conc) "
             "values (1, 3, 1, 'C', 5, '2026-01-10 23:59', '2026-01-10')");
    refusado("insert into cxmv (cxmvempparcod, cxmvcod, cxmvcxcod, cxmvtipo, cxmvv, cxmvdlanc) "
             "values (1, 3, 1, 'C', 5, '2026-01-09 08:00')");
    refusado("update cxmv set cxmvv = 11 where cxmvcod = 1");
    refusado("update cxmv set cxmvsta = 'X' where cxmvcod = 1");
    refusado("update cxmv set cxmvcxcod = 2 where cxmvcod = 1");
    refusado("update cxmv set cxmv_d_conc = '2026-01-10' where cxmvcod = 2");
    sql("update cxmv set cxmvobs = 'conferido', cxmv_legado = 'S' where cxmvcod = 1");
    sql("insert into cxmv (cxmvempparcod, cxmvcod, cxmvcxcod, cxmvtipo, cxmvv, cxmvdlanc, cxmv_d_conc) "
        "values (1, 3, 1, 'C', 5, '2026-01-11 00:00', '2026-01-11'), (1, 4, 2, 'D', 5, now(), '2026-01-10')");
    sql("update cxmv set cxmvsta = 'X' where cxmvcod = 2");
    EXPECT_EQ(linhas("select cxmvcod, cxmvsta, cxmvv from cxmv order by cxmvcod"),
              QStringLiteral("1,B,10.0000;2,X,10.0000;3,B,5.0000;4,B,5.0000"));
}

// A movement waits for a closing that holds the desk, so it cannot slip into the day being closed.
TEST_F(DiaFechadoTest, AMovementWaitsForTheDesksClosing)
{
    pg::Connection fechando;
    fechando.open(params());
    fechando.exec("begin; select 1 from cx where cxcod = 1 for update");
    sql("set lock_timeout = '200ms'");
    refusado("insert into cxmv (cxmvempparcod, cxmvcod, cxmvcxcod, cxmvtipo, cxmvv, cxmvdlanc, cxmv_d_conc) "
             "values (1, 3, 1, 'C', 5, now(), '2026-01-12')");
    fechando.exec("rollback");
}

} // namespace
