// The representatives' debit and credit as the database function gives it (docs/debcred.md).

#include "tests/support/DatabaseTest.h"
#include "tests/support/Digitacao.h"

#include <gtest/gtest.h>

namespace tavoren::test {
namespace {

// Calls f_calc_debcred directly in SQL, with no screen involved, and compares its figures as text.
// The test seeds movements that should and should not count, then runs a table of calls through
// valor. Both forms of the function are covered: five arguments return a row per representative,
// three return one figure chosen by a code.
class DebitoCreditoTest : public DatabaseTest {
protected:
    QString valor(const QString& texto) { return db().exec(texto.toUtf8().constData()).text(0, 0); }
};

TEST_F(DebitoCreditoTest, BalanceIsTheSpecialLimitAndTheCurrentAccountSinceTheDefinitionDate)
{
    // Representative 7 has a limit, a definition date and one movement for each reason to be left
    // out; 8 has null in both, so its 2020 movement has no date to fall before and still counts.
    db().exec("insert into par (parcod, pardes) values (7, 'ANA'), (8, 'BETO'), (20, 'EMPRESA 20');"
              "insert into emp (empparcod) values (20);"
              "insert into rca (rcaparcod, rcausadebcred, rcadclimite, rca_d_debcred, rca_debcred_perc_bonus) "
              "values (7, 'S', 500, '2024-03-01', 10), (8, 'S', null, null, null);"
              "insert into rcamv (rcamvcod, rcamvempparcod, rcamvrcaparcod, rcamvsta, rcamvdtlanc, rcamvvalor, rcamvnatureza) "
              "values (1, 1, 7, 'A', '2024-03-05', 100, 'C'),"   // counted
              "       (2, 1, 7, 'A', '2024-03-06', 30, 'D'),"     // counted, a debit
              "       (3, 1, 7, 'A', '2024-02-28', 1000, 'C'),"   // before the definition date
              "       (4, 1, 7, 'I', '2024-03-07', 1000, 'C'),"   // inactive
              "       (5, 20, 7, 'A', '2024-03-07', 40, 'C'),"     // another company
              "       (6, 1, 8, 'A', '2020-01-01', 5, 'C')");
    // Figures written with two decimals.
    const struct {
        const char* chamada;
        // For 7 in company 1 the balance is 500 + 100 - 30 = 570; with a null company the 40 from
        // company 20 joins in and gives 610. For 8 the null limit counts as zero, leaving 5. An
        // unknown code or representative yields 0.00, not null.
        const char* resultado;
    } casos[] = {
        {"select concat_ws('|', dc_saldo::numeric(15,2), dc_vlextra::numeric(15,2), dc_pv_vldebcred::numeric(15,2), "
         "dc_fat_percdebcred::numeric(15,2), dc_bonus_pv_vl::numeric(15,2)) "
         "from f_calc_debcred(1, 7, null, null, null) where dc_rca_cod = 7",
         "570.00|70.00|0.00|0.00|0.00"},
        {"select dc_saldo::numeric(15,2) from f_calc_debcred(null, 7, null, null, null) where dc_rca_cod = 7",
         "610.00"},
        {"select string_agg(dc_rca_cod || '=' || dc_saldo::numeric(15,2), ',' order by dc_rca_cod) "
         "from f_calc_debcred(1, null, null, null, null)",
         "7=570.00,8=5.00"},
        {"select f_calc_debcred(1, 7, 'FCC')::numeric(15,2)", "570.00"},
        {"select f_calc_debcred(1, 7, 'PCC')::numeric(15,2)", "570.00"},
        {"select f_calc_debcred(1, 7, 'DCP')::numeric(15,2)", "0.00"},
        {"select f_calc_debcred(1, 7, 'XYZ')::numeric(15,2)", "0.00"},
        {"select f_calc_debcred(1, 99, 'FCC')::numeric(15,2)", "0.00"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(valor(QString::fromLatin1(c.chamada)), QString::fromLatin1(c.resultado)) << c.chamada;
    // 24 figures and the representative, in the order the screens read them.
    EXPECT_EQ(db().exec("select * from f_calc_debcred(1, 7, null, null, null)").columns(), 25);
}

} // namespace
} // namespace tavoren::test
