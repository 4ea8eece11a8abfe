// Vouchers typed, altered and deleted on their screen: the exact rows of each, the title and movement replaced on an
// alteration, a movement never deleted, and what a closed day or a settlement by another station refuses.
#include "finance/services/UnDMCprCprpg.h"
#include "finance/services/UnLancamentoVale.h"
#include "finance/vouchers/UnFormLancVale.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QPointer>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Each test saves one voucher through lancar() and then reads the tables back as text. Dialogs are
// answered by respostas, so an answer is queued before the click that opens the dialog, and the
// text shown is read from it afterwards.
class ValeTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        Sessao().Configuracao.NivelMaximoCentroCusto = 1;
        // lancar() depends on these codes: party 400, type 30, cash 1, account 950 through
        // confconta and cost centre 10 on the employee row of user 2. The two updates change rows
        // that exist already, so they must run after the base SetUp.
        sql("insert into par (parcod, pardes, parsit) values (400, 'JOSE DA SILVA', 'A'), (401, 'ANA SOUZA', 'A');"
            "insert into fun (funparcod, funempparcod) values (400, 1), (401, 1);"
            "update fun set funcentrocustocod = 10 where funparcod = 2;"
            "insert into cx (cxcod, cxdes, cxempparcod) values (1, 'CAIXA', 1);"
            "insert into tc (tccod, tcdes, tctdoc, tclancx) values (30, 'VALE', 'VL', 'S');"
            "insert into conta (conta_id, conta_descricao, conta_tipo, contaclassif) values "
            "  (950, 'VALES A FUNCIONARIOS', 'D', 'FUNCIONARIO');"
            "update confconta set confcontavalecontacod = 950");
        // ISO form, because the check on cxmv_d_conc casts the date to text and compares strings.
        hoje = QDate::currentDate().toString(Qt::ISODate);
    }
    // A voucher of 150,50 for the employee 400, saved from the screen.
    TFormLancVale* lancar(const char* obs = "ADIANTAMENTO")
    {
        // The caller owns the form and deletes it at the end of its test.
        auto* f = new TFormLancVale;
        MostrarAtiva(f);
        f->tbNovo->click();
        TDataSet& cpr = f->DM->QCPR;
        // Both defaults are read before anything is typed, so they can only come from the new
        // record: 950 from confconta and 10 from the user's employee row.
        EXPECT_EQ(cpr[u"cpr_conta_id"].AsInteger(), 950) << "the configured account";
        EXPECT_EQ(cpr[u"cpr_cc_id"].AsInteger(), 10) << "the user's cost centre";
        cpr[u"cprparcod"].SetAsInteger(400);
        // Entered with a decimal comma; the tables give it back as 150.5000.
        cpr[u"cprvt"].SetAsString(QStringLiteral("150,50"));
        cpr[u"cprobs"].SetAsString(QString::fromLatin1(obs));
        // The type and the cash go through their edits instead of QCPR, and Tab leaves each edit
        // as a user would.
        FocarEDigitar(f->EditTCCod, QStringLiteral("30"));
        QTest::keyClick(f->EditTCCod, Qt::Key_Tab);
        FocarEDigitar(f->EditCX, QStringLiteral("1"));
        QTest::keyClick(f->EditCX, Qt::Key_Tab);
        // The result of the save is not checked here. Tests look at IsEditing() afterwards, since
        // a refused save leaves the dataset in edit.
        f->tbGravar->click();
        return f;
    }
    // Counts of the rows a voucher writes.
    QString contagem()
    {
        // In order: CRV entries, installments, titles, title history, links from installment to
        // title, cash movements and movement history. Only cpr is filtered; the other counts take
        // the whole table, so extra rows seeded there would shift the expected numbers.
        return linhas("select (select count(*) from cpr where cprtipo = 'CRV') || ' ' || (select count(*) from cprpg) "
                      "|| ' ' || (select count(*) from doc) || ' ' || (select count(*) from docs) || ' ' || "
                      "(select count(*) from cde) || ' ' || (select count(*) from cxmv) || ' ' || "
                      "(select count(*) from cxmvs)");
    }
    QString tudo()
    {
        // A snapshot to compare before and after a refusal. The coalesce matters: a null docobs
        // would make the whole concatenation null, and string_agg would drop that title. The order
        // by keeps the text stable between calls.
        return contagem() + QLatin1Char('|') +
               linhas("select string_agg(doccod || docsta || coalesce(docobs, ''), ' ' order by doccod) from doc") +
               QLatin1Char('|') + linhas("select string_agg(cxmvcod || cxmvsta, ' ' order by cxmvcod) from cxmv");
    }
    QString hoje;
    ScriptedAnswers respostas;
};

TEST_F(ValeTest, ANewVoucherWritesItsEntryTitleAndMovement)
{
    QPointer<TFormLancVale> f = lancar();
    EXPECT_FALSE(f->DM->QCPR.IsEditing()) << respostas.TextosMensagens().join(u'|').toStdString();
    EXPECT_EQ(contagem(), QStringLiteral("1 1 1 1 1 1 1"));
    EXPECT_EQ(linhas("select cprtipo, cprmodg, cprparcod, cprdevparcod, cprdocnum, cprdocserie, cprprev, cprvt, cprobs, "
                     "cprfunparcod, cprnat, cpr_cart_codigo, cpr_conta_id, cpr_cc_id, cpr_notafiscal from cpr"),
              QStringLiteral("CRV,MA,400,400,0,0,N,150.5000,ADIANTAMENTO,2,A,1,950,10,0"));
    // The due date is the first day of the next month, so a voucher of 15 March is due on 1 April,
    // while cprpgdvenco keeps the day of the launch.
    EXPECT_EQ(linhas("select cprpgcod, cprpgv, cprpgtccod, cprpgsta, cprpgfunparcod, cprpgdvenc = "
                     "date_trunc('month', current_date) + interval '1 month', cprpgdvenco = current_date from cprpg"),
              QStringLiteral("1,150.5000,30,E,2,t,t"));
    // Title and movement point at each other: the join follows cxmvdoccod and the selected
    // comparison follows doccxmvcod back. Joining cpr on true gives one row only because there is
    // a single entry.
    EXPECT_EQ(linhas("select d.doctipo, d.docsta, d.docv, d.doctccod, d.docdevparcod, d.docobs, d.doc_vale, "
                     "d.doc_conta_id, d.doc_cc_id, d.doc_notafiscal, d.doc_cart_codigo, d.doccxmvcod = m.cxmvcod, "
                     "d.docdlan = c.cprdlan from doc d join cxmv m on m.cxmvdoccod = d.doccod join cpr c on true"),
              QStringLiteral("CRV,LA,150.5000,30,400,ADIANTAMENTO,FUN,950,10,0,1,t,t"));
    EXPECT_EQ(linhas("select docsdocsta, docsfunparcod from docs"), QStringLiteral("LA,2"));
    EXPECT_EQ(linhas("select cdecprpgcod, cdedoccod = (select doccod from doc) from cde"), QStringLiteral("1,t"));
    // The sigla comes back padded to five characters, hence the blanks after VL in the expected
    // text.
    EXPECT_EQ(linhas("select t.tcxmvsigla, cxmvtipo, cxmvsta, cxmvcxcod, cxmvv, cxmv_conta_id, cxmv_cc_id, cxmvnumdoc, "
                     "cxmv_d_conc::text = '" + hoje + "', cxmvfunparcod from cxmv join tcxmv t on t.tcxmvcod = "
                     "cxmvtcxmvcod"),
              QStringLiteral("VL   ,D,B,1,150.5000,950,10,0,t,2"));
    EXPECT_EQ(linhas("select cxmvscxmvsta, cxmvsobs, cxmvsdhf is not null from cxmvs"),
              QStringLiteral("B,Movimento referente a lançamento de Vale.,t"));
    // Neither description was typed; they belong to party 400 and type 30 of SetUp.
    FotografarTela(f, {.Abas = "PageControl1", .Aba = 0, .Textos = {{"EditParDes", "JOSE DA SILVA"}, {"EditTCDes", "VALE"}}});
    delete f;
}

// Altering only the observation still replaces the title and movement; a new party becomes the debtor of both.
TEST_F(ValeTest, AnAlterationCancelsTheTitleAndReversesTheMovement)
{
    QPointer<TFormLancVale> f = lancar();
    // Both codes are read while there is one title and one movement; after the alteration they are
    // what tells the old rows from the new.
    const QString antigo = valor("select doccod from doc"), movimento = valor("select cxmvcod from cxmv");
    f->tbAlterar->click();
    ASSERT_TRUE(f->DM->QCPR.IsEditing());
    f->DM->QCPR[u"cprobs"].SetAsString(QStringLiteral("ADIANTAMENTO QUINZENA"));
    f->DM->QCPR[u"cprparcod"].SetAsInteger(401);
    f->tbGravar->click();
    EXPECT_FALSE(f->DM->QCPR.IsEditing()) << respostas.TextosMensagens().join(u'|').toStdString();
    // The entry, its installment and its link stay single. Titles go from 1 to 2 and their history
    // from 1 to 3: LA and EX of the old one, LA of the new. The movements follow the same count
    // with B, X and B.
    EXPECT_EQ(contagem(), QStringLiteral("1 1 2 3 1 2 3"));
    // The cancelled title also carries the new observation and debtor 401, with the reason
    // appended to the observation.
    EXPECT_EQ(linhas("select docsta, docobs, docdevparcod from doc where doccod = " + antigo),
              QStringLiteral("EX,ADIANTAMENTO QUINZENA - A Parcela deste documento foi excluída na tela de Conta,401"));
    // The second sort key is descending so that LA comes before EX when both rows have the same
    // docsd.
    EXPECT_EQ(linhas("select string_agg(docsdocsta, ' ' order by docsd, docsdocsta desc) from docs where docsdoccod = "
                     + antigo),
              QStringLiteral("LA EX"));
    EXPECT_EQ(linhas("select cxmvsta from cxmv where cxmvcod = " + movimento), QStringLiteral("X"));
    EXPECT_EQ(linhas("select string_agg(cxmvscxmvsta, ' ' order by cxmvscxmvsta) from cxmvs where cxmvscxmvcod = "
                     + movimento),
              QStringLiteral("B X"));
    // The inner join through cde leaves the cancelled title out, so one row returns: the new title
    // with its own movement.
    EXPECT_EQ(linhas("select d.docsta, d.docobs, d.docdevparcod, m.cxmvsta, m.cxmvv, c.cprdevparcod from doc d join "
                     "cde on cdedoccod = d.doccod join cxmv m on m.cxmvcod = d.doccxmvcod join cpr c on true"),
              QStringLiteral("LA,ADIANTAMENTO QUINZENA,401,B,150.5000,401"));
    delete f;
}

// A deletion reverses the movement instead of deleting it and keeps the titles' history.
TEST_F(ValeTest, ADeletionLeavesTheMovementReversed)
{
    QPointer<TFormLancVale> f = lancar();
    respostas.Responder(mrYes);
    f->tbExcluir->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Deseja realmente excluir este Vale?"));
    // Entry, installment and link are gone. The title and the movement remain, each with a second
    // history row for the cancellation.
    EXPECT_EQ(contagem(), QStringLiteral("0 0 1 2 0 1 2"));
    EXPECT_EQ(linhas("select docsta, docobs from doc"),
              QStringLiteral("EX,ADIANTAMENTO * Documento excluído pela tela Manutenção de contas"));
    EXPECT_EQ(linhas("select cxmvsta from cxmv"), QStringLiteral("X"));
    EXPECT_TRUE(f->DM->QCPR.IsEmpty());
    delete f;
}

// What refuses, each leaving every row as it was: a closed day (altering and deleting), a title settled by another
// station after the alteration began, a settled voucher (altering and deleting).
TEST_F(ValeTest, ClosedDaysAndSettledTitlesRefuseAndChangeNothing)
{
    QPointer<TFormLancVale> f = lancar();
    // Closes cash 1 of company 1 for today, the day of the movement just saved.
    sql("insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech, cxfsaldo) values (1, 1, current_date, 0)");
    const QString antes = tudo();
    const int empresa = 1, conta = f->DM->QCPR[u"cprcod"].AsInteger();

    // A closed day does not stop the alteration from opening; the refusal comes on saving.
    f->tbAlterar->click();
    f->DM->QCPR[u"cprobs"].SetAsString(QStringLiteral("OUTRA"));
    respostas.Responder(mrOk);
    f->tbGravar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Data de Lançamento não permitida. Caixa fechado."));
    EXPECT_TRUE(f->DM->QCPR.IsEditing()) << "the voucher stays as typed";
    EXPECT_EQ(tudo(), antes);
    // The service refuses the old movement's reversal on its own, whatever the new movement's day.
    f->MEConciliacao->setText(QDate::currentDate().addDays(1).toString(QStringLiteral("dd/MM/yyyy")));
    // Only today has a row in cxf, so tomorrow passes the check on the launch date and the save
    // gets as far as reversing today's movement.
    respostas.Responder(mrOk);
    f->tbGravar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Exclusão Rejeitada. Caixa fechado."));
    EXPECT_EQ(tudo(), antes);
    // Escape asks for confirmation, and Yes drops the typed changes so that the next alteration
    // starts from a dataset out of edit.
    respostas.Responder(mrYes);
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_FALSE(f->DM->QCPR.IsEditing());

    // Called without the screen, so the refusal is shown to come from the service itself.
    EXPECT_EQ(Recusa([&] { ExcluirVale(dbkuo(), empresa, conta, 2); }), QStringLiteral("Exclusão Rejeitada. Caixa fechado."));
    EXPECT_EQ(tudo(), antes);

    // Settled by another station between "&Alterar" and "&Gravar": refused under the lock.
    sql("delete from cxf");
    // With the day open again, the title's status is the only thing left that can refuse.
    f->tbAlterar->click();
    ASSERT_TRUE(f->DM->QCPR.IsEditing());
    sql("update doc set docsta = 'BA'");
    // A new snapshot, taken after the settlement, because the BA status is now part of what must
    // stay unchanged.
    const QString baixado = tudo();
    f->DM->QCPR[u"cprobs"].SetAsString(QStringLiteral("OUTRA"));
    respostas.Responder(mrOk);
    f->tbGravar->click();
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Esse Vale possui títulos que já foram baixados.\r\n Não é possível fazer a alteração"));
    EXPECT_EQ(tudo(), baixado);
    respostas.Responder(mrYes);
    QTest::keyClick(f, Qt::Key_Escape);

    // The title is already settled before the click this time, so the alteration does not even
    // open.
    respostas.Responder(mrOk);
    f->tbAlterar->click();
    EXPECT_FALSE(f->DM->QCPR.IsEditing());
    respostas.Responder(mrOk);
    f->tbExcluir->click();
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(QStringLiteral("Exclusão cancelada!")));
    EXPECT_EQ(tudo(), baixado);
    delete f;
}

} // namespace
