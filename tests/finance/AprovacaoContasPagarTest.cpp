// Approving pending payables: one title per installment however many workstations approve it, nothing of an
// installment written when any of its steps fails, the entry authorised with its last installment.
#include "finance/payables/UnFormCpagAprov.h"
#include "finance/services/UnTitulosContaPagar.h"
#include "framework/widgets/DBGrid.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include <QAbstractButton>
#include <QPointer>

#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class AprovacaoContasPagarTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        // Entry 7 of company 1 waits with two installments; company 2 has an entry 7 of its own.
        sql("insert into par (parcod, pardes, parfan) values (60, 'FORNECEDOR SUL LTDA', 'SUL');"
            "insert into tc (tccod, tcdes) values (1, 'BOLETO');"
            "insert into cpr (cprempparcod, cprcod, cprtipo, cprsta, cprdocnum, cprdocserie, cprparcod, cprdevparcod, "
            "  cprdlan, cprdemi, cprvt, cpr_conta_id, cpr_cc_id, cprobs, cpr_cart_codigo) values "
            "  (1, 7, 'CPO', 'P', 4711, '1', 60, 60, '2026-12-01 10:00', '2026-12-01', 150, 901, 3, 'ALUGUEL', 1),"
            "  (2, 7, 'CPO', 'P', 4711, '1', 60, 60, '2026-12-01 10:00', '2026-12-01', 80, 901, 3, 'OUTRA', 1);"
            "insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgv, cprpgsta, cprpgdvenc, cprpgdvenco, "
            "  cprpgtccod, cprpgparc, cprpg_d_lanc) values "
            "  (1, 7, 1, 100, 'P', '2027-01-10', '2027-01-10', 1, '1 / 2', '2026-12-01 10:00'),"
            "  (1, 7, 2, 50, 'P', '2027-02-10', '2027-02-10', 1, '2 / 2', '2026-12-01 10:00'),"
            "  (2, 7, 1, 80, 'P', '2027-01-10', '2027-01-10', 1, '1 / 1', '2026-12-01 10:00');"
            "insert into rateio_conta (rc_cprcod, rc_cprempparcod, rc_cc_id, rc_vl, rc_perc) values (7, 1, 3, 150, 100);"
            // Each call of f_tratar_cpr leaves the title it was given.
            "create table chamadas (doccod integer);"
            "create or replace function f_tratar_cpr(p_doccod integer) "
            "returns table (fcprempparcod integer, fcprcod integer) language plpgsql as "
            "$$ begin insert into chamadas values (p_doccod); end $$;");
    }
    TFormCpagAprov* abrir()
    {
        auto* f = new TFormCpagAprov;
        MostrarAtiva(f);
        f->CheckQData->setChecked(true);
        f->Selecionar();
        return f;
    }
    static void marcar(TFormCpagAprov* f, int parcela)
    {
        ASSERT_TRUE(f->QueryCPRPG.Locate(QStringLiteral("cprpgcod"), parcela));
        f->DBGridCPRPG->OnDblClick(*f->DBGridCPRPG);
    }
    // Titles, links, installments and the entry of company 1's entry 7.
    QString situacao()
    {
        return linhas("select coalesce(string_agg(d.docsta || ':' || c.cdecprpgcod || ':' || d.docv || ':' || "
                      "d.docdvenc || ':' || d.docparc, ' ' order by c.cdecprpgcod), '') from cde c "
                      "join doc d on d.doccod = c.cdedoccod and d.docempparcod = c.cdecprpgcprempparcod") +
               QLatin1Char('|') +
               linhas("select string_agg(cprpgcod || cprpgsta, ' ' order by cprpgcod) from cprpg "
                      "where cprpgcprempparcod = 1") +
               QLatin1Char('|') + linhas("select cprsta from cpr where cprempparcod = 1 and cprcod = 7");
    }
    ScriptedAnswers respostas;
};

// The company's pending installments are listed; marks are counted and summed; the due date typed in the grid
// goes to the title alone; each title gets its history row, link and apportionment, and f_tratar_cpr once; the
// entry is authorised with its last installment.
TEST_F(AprovacaoContasPagarTest, MarkedInstallmentsGetOneTitleEachAndTheLastAuthorisesTheEntry)
{
    QPointer<TFormCpagAprov> f = abrir();
    EXPECT_FALSE(f->windowTitle().isEmpty());
    ASSERT_EQ(f->QueryCPRPG.RecordCount(), 2) << "company 2's entry 7 is not listed";
    marcar(f, 1);
    marcar(f, 2);
    EXPECT_EQ(f->LabelQtde->text(), QStringLiteral("02"));
    EXPECT_EQ(f->LabelTotal->text(), QStringLiteral("150,00"));
    marcar(f, 2);
    EXPECT_EQ(f->LabelQtde->text(), QStringLiteral("01"));
    EXPECT_EQ(f->LabelTotal->text(), QStringLiteral("100,00"));
    ASSERT_TRUE(f->QueryCPRPG.Locate(QStringLiteral("cprpgcod"), 1));
    f->QueryCPRPG.Edit();
    f->QueryCPRPG[u"cprpgdvenc"].SetAsDate(QDate(2027, 1, 20));
    f->QueryCPRPG.Post();
    FotografarTela(f, {.Textos = {{"DBGridCPRPG[0,0]", "X"}, {"LabelQtdeTitulo", "Qt Doc. selecionados"}, {"cbOrdem", "D.Vencimento"}}});

    respostas.Responder(mrOk); // "Documentos APROVADOS com sucesso."
    f->tbGravar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Documentos APROVADOS com sucesso."));
    EXPECT_EQ(situacao(), QStringLiteral("LA:1:100.0000:2027-01-20:1 / 2|1E 2P|P"));
    EXPECT_EQ(linhas("select p.cprpgdvenc from cprpg p where cprpgcprempparcod = 1 and cprpgcod = 1"),
              QStringLiteral("2027-01-10"))
        << "the installment keeps its own due date";
    EXPECT_EQ(linhas("select d.doctipo, d.docdlan, d.docdevparcod, d.docnum, d.doc_notafiscal, d.doc_conta_id, "
                     "d.doc_cc_id, d.docobs, d.docfunparcod, s.docsdocsta, s.docsd, r.rc_doccod = d.doccod, "
                     "(select count(*) from chamadas where chamadas.doccod = d.doccod) "
                     "from doc d join docs s on s.docsdoccod = d.doccod join rateio_conta r on r.rc_cprcod = 7"),
              QStringLiteral("CPO,2026-12-01 10:00:00,60,4711,4711,901,3,ALUGUEL,2,LA,2026-12-01 10:00:00,t,1"));
    EXPECT_EQ(f->QueryCPRPG.RecordCount(), 1) << "selected again";

    marcar(f, 2);
    respostas.Responder(mrOk);
    f->tbGravar->click();
    EXPECT_EQ(situacao(), QStringLiteral("LA:1:100.0000:2027-01-20:1 / 2 LA:2:50.0000:2027-02-10:2 / 2|1E 2E|A"));
    EXPECT_EQ(linhas("select string_agg(p.cprpgsta, '') || c.cprsta from cprpg p join cpr c on "
                     "c.cprcod = p.cprpgcprcod and c.cprempparcod = p.cprpgcprempparcod where c.cprempparcod = 2 "
                     "group by c.cprsta"),
              QStringLiteral("PP")) << "company 2's entry untouched";
    EXPECT_FALSE(f->tbGravar->isEnabled()) << "an empty list";
    delete f;
}

// Nothing marked is said and writes nothing; a user without the right is refused; a failing f_tratar_cpr leaves
// no title and the installment pending, and is shown.
TEST_F(AprovacaoContasPagarTest, RefusalsAndFailuresWriteNothing)
{
    QPointer<TFormCpagAprov> f = abrir();
    respostas.Responder(mrOk);
    f->tbGravar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Nenhum documento foi marcado para aprovação."));

    Entrar(3, QStringLiteral("joao"));
    marcar(f, 1);
    respostas.Responder(mrOk);
    f->tbGravar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Você não possui autorização para aprovar contas a pagar."));
    EXPECT_EQ(situacao(), QStringLiteral("|1P 2P|P"));

    sql("insert into privesp (privespusucod, privespacao) values (3, 'PERMITIR_AUTORIZAR_CONTAS_A_PAGAR_PENDENTE');"
        "create or replace function f_tratar_cpr(p_doccod integer) "
        "returns table (fcprempparcod integer, fcprcod integer) language plpgsql as "
        "$$ begin raise exception 'tratamento recusado'; end $$;");
    marcar(f, 2);
    respostas.Responder(mrOk);
    f->tbGravar->click();
    EXPECT_TRUE(respostas.Ultima().mensagem.contains(QLatin1String("tratamento recusado")))
        << respostas.Ultima().mensagem.toStdString();
    EXPECT_EQ(situacao(), QStringLiteral("|1P 2P|P"));
    EXPECT_EQ(linhas("select count(*) from doc") + linhas("select count(*) from docs"), QStringLiteral("00"));
    delete f;
}

// Two workstations approve one installment: the one let in second finds it approved and makes no title.
TEST_F(AprovacaoContasPagarTest, TwoWorkstationsApproveOneInstallmentOnce)
{
    TDatabase a, b;
    a.Open(params());
    b.Open(params());
    a.StartTransaction();
    EXPECT_TRUE(AprovarParcelaPagar(a, 1, 7, 1, QDate(), 2));
    bool segunda = true;
    std::thread t([&] { segunda = AprovarParcelaPagar(b, 1, 7, 1, QDate(), 2); });
    for (int i = 0; i < 500 && linhas("select count(*) from pg_stat_activity where datname = current_database() "
                                      "and wait_event_type = 'Lock'").toInt() < 1; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    a.Commit();
    t.join();
    EXPECT_FALSE(segunda);
    EXPECT_EQ(situacao(), QStringLiteral("LA:1:100.0000:2027-01-10:1 / 2|1E 2P|P"));

    // The screen listed the other installment before another workstation approved it: approving it there makes no
    // second title and says so.
    QPointer<TFormCpagAprov> f = abrir();
    ASSERT_TRUE(AprovarParcelaPagar(b, 1, 7, 2, QDate(), 2));
    ASSERT_TRUE(f->QueryCPRPG.Locate(QStringLiteral("cprpgcod"), 2)) << "listed before the other approved it";
    marcar(f, 2);
    respostas.Responder(mrOk);
    f->tbGravar->click();
    EXPECT_TRUE(respostas.Ultima().mensagem.contains(QStringLiteral("Já aprovados em outra estação: 1")))
        << respostas.Ultima().mensagem.toStdString();
    EXPECT_EQ(linhas("select count(*) from cde where cdecprpgcod = 2"), QStringLiteral("1"));
    delete f;
}

} // namespace
