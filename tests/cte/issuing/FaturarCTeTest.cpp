// Numbering a CT-e and writing its receivable: numbered once however often it is generated, without installments no
// receivable, an operation without numbering refused, and a CT-e numbered by another workstation while this one
// waited for its row left as that one left it.
#include "cte/issuing/UnServicoCTe.h"
#include "tests/support/CadastroTest.h"

#include <atomic>
#include <chrono>
#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// The tests share one CT-e, code 900: CTe() wipes and rebuilds it,
// TServicoCTeFaturar(900).Faturar() runs on it, and Estado() reads it back with the counter of
// layout 57. CTe() leaves that counter alone, so a test that numbers more than one CT-e has to set
// it back.
class FaturarCTeTest : public CadastroTest {
protected:
    // The counter holds the last number taken, so 14 stored makes 15 the next. Operation 7 carries
    // account 31 and cost centre 4, which the receivable is expected to repeat; operation 8 has no
    // row in eol, the table tying an operation to its layout.
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        // Operation 7 numbers from layout 57 (next number 15, series 3); operation 8 has no layout.
        sql("insert into par (parcod, pardes) values (50, 'MERCADO');"
            "insert into centro_custo (cc_id, cc_descricao, cc_nivel) values (4, 'FRETES', 1);"
            "insert into opnf (opnfcod, opnfdes, opnfsta, opnfesp, opnfcpr, opnf_conta_id, opnf_cc_id) values "
            "(7, 'FRETE', 'C', 'CT', 'S', 31, 4), (8, 'FRETE SEM LAYOUT', 'C', 'CT', 'S', null, null);"
            "insert into lay (laycod, laydes, laymodelo) values (57, 'CTE', '57') on conflict (laycod) do update set laydes = excluded.laydes, laymodelo = excluded.laymodelo;"
            "insert into el (elempparcod, ellaycod, elnfnum, elnfserie) values (1, 57, 14, '3');"
            "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (1, 7, 57);"
            "insert into tc (tccod, tcdes) values (1, 'BOLETO'), (2, 'CARTEIRA')");
    }
    // CT-e 900 of the operation and status, 100,00, with the installments given as "value@days@collection type".
    void CTe(int operacao, const char* status, QStringList parcelas)
    {
        // Installments go before the receivable or CT-e they belong to, and the wipe lets one test
        // call this repeatedly with the same code 900.
        sql("delete from cprpg; delete from cpr; delete from cteplpg; delete from cte");
        sql(QStringLiteral("insert into cte (ctecod, cteempparcod, ctesta, ctedtemi, ctedtsai, cteopnfcod, ctecstcod, "
                           "ctecfopcod, ctedestparcod, cterespseguro, ctevl) values (900, 1, '%1', current_date, "
                           "current_date, %2, 0, 5353, 50, 4, 100)")
                .arg(QString::fromLatin1(status))
                .arg(operacao)
                .toUtf8()
                .constData());
        // Installments are numbered from 1, and an empty list writes none. "60@30@1" becomes
        // installment 1 of 60, due in 30 days, collection type 1; all three parts must be there,
        // as they are indexed directly.
        for (int i = 0; i < parcelas.size(); ++i) {
            const QStringList p = parcelas[i].split(u'@');
            sql(QStringLiteral("insert into cteplpg (cteplpgctecod, cteplpgparc, cteplpgv, cteplpgdtvenc, cteplpgtccod) "
                               "values (900, %1, %2, current_date + %3, %4)")
                    .arg(i + 1)
                    .arg(p[0], p[1], p[2])
                    .toUtf8()
                    .constData());
        }
    }
    // Number, series, status and the layout's counter: "0,0,AA,14" before numbering, "15,3,FT,15"
    // after. The counter shows a number taken even if the CT-e did not receive it.
    QString Estado()
    {
        return linhas(QStringLiteral("select ctenum, cteserie, ctesta, (select elnfnum from el where ellaycod = 57) "
                                     "from cte where ctecod = 900"));
    }
};

TEST_F(FaturarCTeTest, ACTeIsNumberedOnceAndItsReceivableWrittenFromItsInstallments)
{
    CTe(7, "AA", {QStringLiteral("60@30@1"), QStringLiteral("40@60@2")});
    TServicoCTeFaturar(900).Faturar();
    EXPECT_EQ(Estado(), u"15,3,FT,15");
    EXPECT_EQ(linhas("select cprtipo, cprmodg, cprparcod, cprdevparcod, cprdocnum, cprdocserie, cprprev, cprvt, "
                     "cprfunparcod, cprrcaparcod, cpr_cart_codigo, cpr_conta_id, cpr_cc_id, cpr_notafiscal, "
                     "cpr_d_competencia = current_date from cpr where cprctecod = 900"),
              u"CRC,FT,50,50,15,3,N,100.0000,2,0,1,31,4,15,t");
    // Due dates are compared as days from today, so the expected text holds on any date; the
    // original due date and collection type must start equal to the current ones.
    EXPECT_EQ(linhas("select cprpgcod, cprpgv, cprpgdvenc - current_date, cprpgdvenco = cprpgdvenc, cprpgtccod, "
                     "cprpgtccodo, cprpgsta, cprpgfunparcod from cprpg join cpr on cprcod = cprpgcprcod and "
                     "cprempparcod = cprpgcprempparcod where cprctecod = 900 order by cprpgcod"),
              u"1,60.0000,30,t,1,1,A,2;2,40.0000,60,t,2,2,A,2");
    // Generated again: neither a second number nor a second receivable.
    TServicoCTeFaturar(900).Faturar();
    // The counter still at 15 shows that the second run did not use up a number.
    EXPECT_EQ(Estado(), u"15,3,FT,15");
    EXPECT_EQ(linhas("select count(*) from cpr"), u"1");
}

TEST_F(FaturarCTeTest, WithoutInstallmentsOrNumberingOrWhenCancelled)
{
    struct Caso {
        const char* nome;
        int operacao;
        const char* status;
        QString recusa, estado;
    };
    // A refused case must leave the counter at 14, so no number is lost; an empty recusa means
    // Faturar() is expected to go through.
    const Caso casos[] = {
        {"no installments", 7, "AA", {}, QStringLiteral("15,3,FT,15")},
        {"operation without numbering", 8, "AA",
         QStringLiteral("Não foi possível obter o numero e a série para esse CTe"), QStringLiteral("0,0,AA,14")},
        {"cancelled", 7, "EX", QStringLiteral("O CT-e 900 está cancelado e não pode ser numerado."),
         QStringLiteral("0,0,EX,14")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Without this reset the first case's number would leave 15 here, and the later cases
        // expect 14.
        sql("update el set elnfnum = 14 where ellaycod = 57");
        CTe(c.operacao, c.status, {});
        EXPECT_EQ(Recusa([] { TServicoCTeFaturar(900).Faturar(); }), c.recusa);
        EXPECT_EQ(Estado(), c.estado);
        EXPECT_EQ(linhas("select count(*) from cpr"), u"0");
    }
    EXPECT_EQ(Recusa([] { TServicoCTeFaturar(901).Faturar(); }), u"CT-e 901 não encontrado");
}

// Two workstations generate one CT-e: the second, which read it entered, waits for the first's row and then finds
// it numbered, taking no number and writing no receivable of its own.
TEST_F(FaturarCTeTest, ACTeNumberedElsewhereWhileWaitingIsLeftAlone)
{
    // The installment matters: without one, no receivable would be written anyway and the final
    // count of 0 would prove nothing.
    CTe(7, "AA", {QStringLiteral("100@30@1")});
    TServicoCTeFaturar servico(900);
    std::atomic<bool> bloqueado{false};
    // A separate connection, because the row must be held by another session's open transaction
    // for Faturar() to wait on it.
    std::thread outra([&] {
        pg::Connection c;
        c.open(params());
        c.exec("begin; update cte set (ctenum, cteserie, ctesta) = (select numero, serie, 'FT' from f_seqnf(1, 7)) "
               "where ctecod = 900");
        // Raised only once the update has returned and the row is locked; the 400 ms before the
        // commit give the main thread time to reach that lock.
        bloqueado = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        c.exec("commit");
    });
    // Starting earlier, Faturar() could take the row first and number the CT-e itself.
    while (!bloqueado)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const QString recusa = Recusa([&] { servico.Faturar(); });
    // Joined before the checks, since destroying a thread still joinable ends the process.
    outra.join();
    EXPECT_EQ(recusa, u"");
    EXPECT_EQ(Estado(), u"15,3,FT,15");
    // The other session only numbered the CT-e, so any row here would come from this service.
    EXPECT_EQ(linhas("select count(*) from cpr"), u"0");
}

} // namespace
