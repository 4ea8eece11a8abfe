// The manual movements, the bulk reversal and the statement, driven as the clerk does on the test's database.
#include "finance/cash/UnFormEstornoCaixa.h"
#include "finance/cash/UnFormExtOFX.h"
#include "finance/cash/UnFormFechCX.h"
#include "finance/cash/UnFormLancCXMV.h"
#include "finance/cash/UnFrmExtrMovCx.h"
#include "finance/services/UnFechamentoCaixa.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/EventosConsulta.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/FormMens.h"
#include "sales/TelasVendas.h"
#include "sales/admin/UnFormExc.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPointer>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Exercises the cash desk screens: manual movements, bulk reversal, the statement with its
// reconciliation, and the closing. Three fixtures build on one another: this one seeds accounts,
// desks and a closed day, the next adds five movements for the statement, and the last opens the
// statement with those movements not yet reconciled. Tests act through the forms' buttons and
// fields, with dialog answers queued beforehand, and then read the tables. Much of the arithmetic
// depends on the seeded amounts and days, so a change in a fixture moves the expected balances of
// several tests.
class TelasCaixaTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        InstalarTelasVendas();
        // Types R and E are the credit accounts and D and S the debit ones. Desk 1 is closed on 10
        // January with a balance of zero, so 11 January is its first open day. Reason 7 is the one
        // the deletion dialog uses later.
        sql("insert into conta (conta_id, conta_descricao, conta_tipo) values (900, 'VENDAS', 'R'), "
            "  (901, 'DESPESAS', 'D'), (902, 'APORTE', 'E'), (903, 'SANGRIA', 'S');"
            "insert into centro_custo (cc_id, cc_descricao, cc_nivel) values (1, 'GERAL', 1);"
            "insert into cx (cxcod, cxdes, cxempparcod) values (1, 'CAIXA', 1), (2, 'BANCO', 1);"
            "insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech, cxfsaldo) values (1, 1, '2026-01-10', 0);"
            "insert into tme (tmecod, tmedes, tmettme) values (7, 'LANCADO ERRADO', 'L')");
        Sessao().Configuracao.NivelMaximoCentroCusto = 1;
    }
    void movimento(int codigo, int caixa, const char* dia, const char* valor, int conta, const char* extra = "")
    {
        // Writes a live movement with the same posting and reconciliation day (%3 is used twice),
        // already marked as reconciled; tests that need it pending clear cxmvcheckdt afterwards.
        // The direction is written as 'C' whatever the account, yet the statement tests expect the
        // rows on 901 and 903 as debits. Each arg() fills the lowest numbers left, so the order of
        // the chain matters; `extra` lands after the closing parenthesis.
        executar(QStringLiteral("insert into cxmv (cxmvempparcod, cxmvcod, cxmvtcxmvcod, cxmvcxcod, cxmvdlanc, "
                                "cxmv_d_conc, cxmvv, cxmvsta, cxmvtipo, cxmv_conta_id, cxmvcheckdt) values (1, %1, "
                                "(select tcxmvcod from tcxmv where tcxmvsigla = 'EF'), %2, '%3', '%3', %4, 'B', 'C', "
                                "%5, now())%6")
                     .arg(codigo)
                     .arg(caixa)
                     .arg(QLatin1String(dia), QLatin1String(valor))
                     .arg(conta)
                     .arg(QLatin1String(extra)));
    }
    void executar(const QString& texto) { db().exec(texto.toUtf8().constData()); }
    ScriptedAnswers respostas;
};

// A new movement takes its direction from its account, refuses the desk's closed day and writes its status row; a
// saved movement's account list keeps its direction; reconciled or title movements are not altered.
TEST_F(TelasCaixaTest, AManualMovementFollowsItsAccountAndTheClosedDay)
{
    DefinirMenuAtual(QStringLiteral("formlanccx"));
    QPointer<TFormLancCXMV> f = new TFormLancCXMV;
    MostrarAtiva(f);
    f->tbNovo->click();
    TDataSet& q = f->QueryCadastro;
    q[u"cxmvcxcod"].SetAsInteger(1);
    // The type is looked up by its short sign, so the test assumes nothing about the code it has
    // in the database.
    q[u"cxmvtcxmvcod"].SetAsInteger(AbrirConsultaValor(QStringLiteral("select tcxmvcod from tcxmv where "
                                                                      "tcxmvsigla = 'EF'")).toInt());
    q[u"cxmvv"].SetAsString(QStringLiteral("25,50"));
    // No direction is entered anywhere; the C found in the saved row comes from this account's
    // type E.
    q[u"cxmv_conta_id"].SetAsInteger(902);
    q[u"cxmv_cc_id"].SetAsInteger(1);
    // Exactly the day desk 1 was closed, to show that the closing day itself is refused and not
    // only the days before it.
    f->DTPConciliacao->setDate(QDate(2026, 1, 10));
    respostas.Responder(mrOk);
    f->tbGravar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Data de Conciliação não permitida. Caixa fechado."));
    EXPECT_EQ(valor("select count(*) from cxmv"), QStringLiteral("0"));
    // The refused record is still being edited with all its values, so moving the date on by one
    // day is enough for the same save to pass.
    f->DTPConciliacao->setDate(QDate(2026, 1, 11));
    f->tbGravar->click();
    // The last column is the signed-in user, 2.
    EXPECT_EQ(linhas("select cxmvtipo, cxmvv, cxmv_d_conc, cxmvsta, cxmvfunparcod from cxmv"),
              QStringLiteral("C,25.5000,2026-01-11,B,2"));
    EXPECT_EQ(linhas("select cxmvscxmvsta, cxmvsobs from cxmvs"), QStringLiteral("B,Lancamento no Caixa"));

    // Saved as a credit, its account list offers credit accounts only.
    EXPECT_TRUE(Lookups::ContaMovimentoCaixa.Existe(QStringLiteral("900"), {QStringLiteral("C"), QStringLiteral("C")}));
    // The direction passed in is what shuts out the debit account 903; the next check passes none,
    // as for a new movement, and finds it.
    EXPECT_FALSE(Lookups::ContaMovimentoCaixa.Existe(QStringLiteral("903"), {QStringLiteral("C"), QStringLiteral("C")}));
    EXPECT_TRUE(Lookups::ContaMovimentoCaixa.Existe(QStringLiteral("903"), {QString(), QString()}));

    f->tbAlterar->click();
    // 900 is a credit account like 902, so the change keeps the movement's direction.
    q[u"cxmv_conta_id"].SetAsInteger(900);
    f->tbGravar->click();
    EXPECT_EQ(valor("select count(*) from cxmvs"), QStringLiteral("2")) << "a status row on every save";

    // The reconciliation is written behind the form's back, so the record has to be opened again
    // by code and company before the form can know of it.
    sql("update cxmv set cxmvcheckdt = now()");
    const int codigo = q[u"cxmvcod"].AsInteger();
    f->QueryCadastro.Open(QVariantList{codigo, 1});
    respostas.Responder(mrOk);
    f->tbAlterar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Não é possível alterar movimentos que já foram conciliados!"
                                                          "\r\nSe necessário faça o estorno da conciliação."));
    // The refusal comes before the record enters edit, so there is nothing to cancel.
    EXPECT_EQ(q.State(), TDataSetState::dsBrowse);
    FotografarTela(f, {.Textos = {{"DBEditCC", "1"}, {"DBEditCod", "1"}, {"LabelConciliacao", "Data de Conciliação"}}});

    // "&Estornar": the deletion dialog with its reason reverses it.
    respostas.ResponderDialogo([](QWidget& w) {
        // The dialog is filled as a clerk would, with the seeded reason 7 and a text. Its own
        // button sets the modal result, which is handed back as the dialog's answer.
        auto& exc = static_cast<TFormExc&>(w);
        exc.EditMot->setText(QStringLiteral("7"));
        exc.Memo1->setPlainText(QStringLiteral("LANCADO NO CAIXA ERRADO"));
        exc.ToolButton5Click();
        return exc.ModalResult();
    });
    respostas.Responder(mrOk); // "Exclusão efetuada."
    f->tbExcluir->click();
    // The row is kept, with status X and its reason. It was still reconciled at this point, so
    // reconciliation blocks altering a manual movement but not reversing it.
    EXPECT_EQ(linhas("select cxmvsta, cxmvtmecod from cxmv"), QStringLiteral("X,7"));
    delete f;
}

// "&Alterar" refuses a transfer linked to its other leg, a closed day, a title's movement and a reconciled one, in
// that order; a movement free of all four goes into edit.
TEST_F(TelasCaixaTest, WhatAManualMovementRefusesToAlter)
{
    movimento(1, 1, "2026-01-12", "5", 900);
    // The helper writes movements as reconciled; this one has to start without that obstacle.
    sql("update cxmv set cxmvcheckdt = null");
    // An adjustment is applied on top of the state left by the ones before it, so the cases cannot
    // be reordered or run alone. A null message means the movement must go into edit.
    struct Caso {
        const char* ajuste;
        const char* mensagem;
    };
    // Case 1 is a transfer that also has a number in cxmvdoccod, and the transfer answers first.
    // Case 2 makes it an ordinary movement but leaves that number and closes its day, and the
    // closed day wins. Case 3 opens the day, so the title's refusal shows. Case 4 removes the
    // title and reconciles, and case 5 clears that last obstacle.
    const Caso casos[] = {
        {"update cxmv set cxmvtcxmvcod = (select tcxmvcod from tcxmv where tcxmvsigla = 'TR'), cxmvdoccod = 9",
         "Não é possível alterar movimentos de transferência entre caixas"},
        {"update cxmv set cxmvtcxmvcod = (select tcxmvcod from tcxmv where tcxmvsigla = 'EF'); "
         "update cxf set cxfdfech = '2026-01-12'",
         "Data de Conciliação não permitida. Caixa fechado."},
        {"update cxf set cxfdfech = '2026-01-10'",
         "Não será permitido alterar o caixa do movimento pois o mesmo pertence a um lançamento de contas "
         "pagar/receber.\r\nSe necessário faça o estorno de baixa"},
        {"update cxmv set cxmvdoccod = 0, cxmvcheckdt = now()",
         "Não é possível alterar movimentos que já foram conciliados!\r\nSe necessário faça o estorno da "
         "conciliação."},
        {"update cxmv set cxmvcheckdt = null", nullptr},
    };
    QPointer<TFormLancCXMV> f = new TFormLancCXMV;
    MostrarAtiva(f);
    for (const Caso& c : casos) {
        sql(c.ajuste);
        // Opened again each time, so the form judges the adjusted row and not the copy it read
        // before.
        f->QueryCadastro.Open(QVariantList{1, 1});
        if (c.mensagem)
            respostas.Responder(mrOk);
        f->tbAlterar->click();
        if (c.mensagem) {
            EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(c.mensagem)) << c.ajuste;
            EXPECT_EQ(f->QueryCadastro.State(), TDataSetState::dsBrowse) << c.ajuste;
        } else {
            EXPECT_EQ(f->QueryCadastro.State(), TDataSetState::dsEdit);
        }
    }
    // The last case leaves the record in edit; it is dropped before the form goes.
    f->QueryCadastro.Cancel();
    delete f;
}

// The bulk reversal: a transfer's two legs marked reverse once each; a marked row of a closed day reverses none.
TEST_F(TelasCaixaTest, TheBulkReversalIsOneTransaction)
{
    movimento(1, 2, "today", "50", 901, "");
    movimento(2, 2, "today", "50", 900, "");
    movimento(3, 1, "2026-01-11", "20", 900, "");
    // 3 - cxmvcod gives 2 for movement 1 and 1 for movement 2, so each leg points to the other.
    // Movement 3 is posted now like the legs, which puts all three in the list, but keeps 11
    // January as its reconciliation day, and that day is then closed for its desk.
    sql("update cxmv set cxmvtcxmvcod = (select tcxmvcod from tcxmv where tcxmvsigla = 'TR'), cxmvdoccod = 3 - cxmvcod "
        "where cxmvcod in (1, 2); update cxmv set cxmvdlanc = now() where cxmvcod = 3;"
        "insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech) values (1, 1, '2026-01-11')");
    QPointer<TFormEstornoCaixa> f = new TFormEstornoCaixa;
    MostrarAtiva(f);
    Achar<QAbstractButton>(f, "bbSelecionar")->click();
    ASSERT_EQ(f->QueryCxmv.RecordCount(), 3);
    const auto marcar = [&](int codigo) {
        ASSERT_TRUE(f->QueryCxmv.Locate(QStringLiteral("cxmvcod"), codigo));
        f->DBGridCxmv->OnDblClick(*f->DBGridCxmv);
    };
    marcar(1);
    marcar(3);
    respostas.Responder(mrYes).Responder(mrOk);
    f->bbGravar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Exclusão Rejeitada. Caixa fechado."));
    // Movement 1 alone could have been reversed, but the refusal of 3 leaves all three live.
    EXPECT_EQ(linhas("select string_agg(cxmvsta, '' order by cxmvcod) from cxmv"), QStringLiteral("BBB"));

    // The marks are set anew after the refused attempt. Movement 3 must no longer be among them,
    // or this attempt would be refused as well.
    marcar(1);
    marcar(2);
    respostas.Responder(mrYes).Responder(mrOk);
    f->bbGravar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Número de lançamentos estornados: 2"));
    // Reversed rows carry the user who did it, 2. Movement 3 was inserted without a user, which
    // the coalesce turns into 0 so that the row still appears in the text.
    EXPECT_EQ(linhas("select string_agg(cxmvsta || coalesce(cxmvfunparcod, 0), ' ' order by cxmvcod) from cxmv"),
              QStringLiteral("X2 X2 B0"));
    // Both legs were marked and each points to the other; reversing a partner a second time would
    // show up here as extra status rows.
    EXPECT_EQ(valor("select count(*) from cxmvs where cxmvscxmvsta = 'X'"), QStringLiteral("2"));
    EXPECT_EQ(f->QueryCxmv.RecordCount(), 1) << "listed again";
    delete f;
}

// Gives the statement five movements to add up. Desk 1 takes in 100 and pays out 30 on 11 January,
// ending that day at 70, then takes in 10 on the 12th and ends at 80. Desk 2 pays out 7 on the
// 12th. Movement 4, of 1000, is voided in SetUp, so any total that counts it is far off.
class ExtratoTest : public TelasCaixaTest {
protected:
    void SetUp() override
    {
        TelasCaixaTest::SetUp();
        movimento(1, 1, "2026-01-11", "100", 900);
        movimento(2, 1, "2026-01-11", "30", 901);
        movimento(3, 1, "2026-01-12", "10", 902);
        movimento(4, 1, "2026-01-12", "1000", 900);
        movimento(5, 2, "2026-01-12", "7", 903);
        // Movement 3 gets a title whose invoice number holds a quote, doubled here as SQL
        // requires. Its posting day moves to the 20th while its reconciliation day stays the 12th,
        // which lets the tests tell the two kinds of day apart.
        sql("update cxmv set cxmvsta = 'X' where cxmvcod = 4;"
            "insert into doc (docempparcod, doccod, doctipo, docsta, docv, doc_notafiscal) values (1, 1, 'CRC', 'BA', "
            "  10, 'O''BRIEN');"
            "update cxmv set cxmvdoccod = 1, cxmvdlanc = '2026-01-20' where cxmvcod = 3");
    }
    QString acumulados(TFrmExtrMovCx* f)
    {
        QStringList r;
        // Gives code=balance for each row in the list's order. The cursor ends past the last row,
        // so a caller that reads fields afterwards has to go back to a row first.
        for (f->QueryMov.First(); !f->QueryMov.Eof(); f->QueryMov.Next())
            r << f->QueryMov[u"cxmv_cod"].AsString() + QLatin1Char('=') + f->QueryMov[u"acumulado"].AsDecimal().Texto();
        return r.join(QLatin1Char(' '));
    }
};

// One desk, two days: the second day's running balance starts at its opening balance; the closed day ends at its
// closing's balance; several desks show no opening or final balance; a quote in a filter is literal.
TEST_F(ExtratoTest, TheStatementRunsFromEachDaysOpeningBalance)
{
    // Closing the 11th stores its balance, 100 - 30 = 70, which the statement of the next day has
    // to start from.
    FecharCaixa(dbkuo(), 1, 1, QDate(2026, 1, 11), 2);
    QPointer<TFrmExtrMovCx> f = new TFrmExtrMovCx;
    MostrarAtiva(f);
    f->DTPDe->setDate(QDate(2026, 1, 12));
    f->DTPAte->setDate(QDate(2026, 1, 12));
    f->EditCxCod->setText(QStringLiteral("1"));
    f->Selecionar();
    EXPECT_EQ(acumulados(f), QStringLiteral("3=80.0000")) << "the day opens at the closing's 70,00";
    EXPECT_EQ(f->EditSaldoInicial->text(), QStringLiteral("70,00"));
    EXPECT_EQ(f->EditSaldoFinal->text(), QStringLiteral("80,00"));

    f->DTPDe->setDate(QDate(2026, 1, 11));
    f->Selecionar();
    // With the 11th in the period the balance starts from the zero of the closing on the 10th: 0 +
    // 100, then - 30, then + 10.
    EXPECT_EQ(acumulados(f), QStringLiteral("1=100.0000 2=70.0000 3=80.0000"));
    // The desk's caption, the credit, the debit and the signed value are worked out on the workstation.
    const auto linha = [&f] {
        // Reads whichever row is current, so the calls below move the cursor between them.
        TDataSet& q = f->QueryMov;
        return QStringList{q[u"caixa"].AsString(), q[u"credito"].DisplayText(), q[u"debito"].DisplayText(),
                           q[u"cxmv_vlnat"].AsDecimal().Texto()}
            .join(QLatin1Char('|'));
    };
    f->QueryMov.First();
    EXPECT_EQ(linha(), QStringLiteral("CAIXA (Cód:1)|100,00|0,00|100.0000"));
    f->QueryMov.Next();
    EXPECT_EQ(linha(), QStringLiteral("CAIXA (Cód:1)|0,00|30,00|-30.0000"));
    EXPECT_EQ(valor("select cxfsaldo from cxf where cxfdfech = '2026-01-11'"), QStringLiteral("70.0000"))
        << "the closed day ends at its closing";
    // 100 + 10 came in and 30 went out, a difference of 80; the voided 1000 is in none of these.
    EXPECT_EQ(f->EditEntradas->text(), QStringLiteral("110,00"));
    EXPECT_EQ(f->EditSaidas->text(), QStringLiteral("30,00"));
    EXPECT_EQ(f->EditDiferenca->text(), QStringLiteral("80,00"));
    // The live movements of the period use three accounts: 900, 901 and 902.
    EXPECT_EQ(f->QueryContas.RecordCount(), 3);

    // By posting day the list changes, the summaries stay by reconciliation day.
    f->findChild<QAbstractButton*>(QStringLiteral("rgTipoData_1"))->click();
    f->Selecionar();
    // Movement 3, posted on the 20th, falls outside the period and leaves the list, yet the
    // account summary still counts its account.
    EXPECT_EQ(acumulados(f), QStringLiteral("1=100.0000 2=70.0000"));
    EXPECT_EQ(f->QueryContas.RecordCount(), 3);
    f->findChild<QAbstractButton*>(QStringLiteral("rgTipoData_0"))->click();

    f->EditCxCod->setText(QStringLiteral("VÁRIOS"));
    // Several desks are given as this word in the code field and their codes, separated by commas,
    // in the description field.
    f->findChild<QLineEdit*>(QStringLiteral("EditCxDes"))->setText(QStringLiteral("1,2"));
    f->Selecionar();
    // Movements 1, 2 and 3 of desk 1 and 5 of desk 2, without the voided one.
    EXPECT_EQ(f->QueryMov.RecordCount(), 4);
    EXPECT_EQ(f->EditSaldoInicial->text(), QStringLiteral("0,00"));
    EXPECT_EQ(f->EditSaldoFinal->text(), QStringLiteral("0,00"));
    // 30 from desk 1 and 7 from desk 2.
    EXPECT_EQ(f->EditSaidas->text(), QStringLiteral("37,00"));
    EXPECT_EQ(f->QueryCaixas.RecordCount(), 2);

    f->EditDoc->setText(QStringLiteral("O'BRIEN"));
    f->Selecionar();
    // The filter hides rows but not their effect on the balance: 100 - 30 + 10 is still 80, where
    // a sum over the visible rows would give 10.
    EXPECT_EQ(acumulados(f), QStringLiteral("3=80.0000"));
    f->DTPDe->setDate(QDate(2026, 1, 12));
    f->Selecionar();
    EXPECT_EQ(acumulados(f), QStringLiteral("3=80.0000")) << "the filtered-out day before the period still opens it";
    f->DTPDe->setDate(QDate(2026, 1, 11));
    f->EditDoc->clear();
    // No live movement reaches 1000, so an active lower bound would have emptied the list.
    f->EditVlIni->setText(QStringLiteral("1.000,00"));
    f->Selecionar();
    EXPECT_EQ(f->QueryMov.RecordCount(), 4) << "one bound alone filters nothing";
    f->EditVlIni->setText(QStringLiteral("20"));
    f->EditVlFim->setText(QStringLiteral("1.000,00"));
    f->Selecionar();
    // Between 20 and 1000 only the 100 and the 30 remain. It also shows that the dot in 1.000,00
    // is read as a thousands separator, since an upper bound of 1 would leave nothing.
    EXPECT_EQ(acumulados(f), QStringLiteral("1=100.0000 2=70.0000"));
    f->EditVlIni->clear();
    f->EditVlFim->clear();
    f->EditCxCod->setText(QStringLiteral("1"));
    f->Selecionar();
    FotografarTela(f, {.Abas = "PageControl1", .Aba = 1, .Textos = {{"DBGridMov[0,1]", "1"}, {"EditDiferenca", "80,00"}, {"EditEntradas", "110,00"}, {"LabelSelecionados", "Movimentos selecionados: 0"}}});
    delete f;
}

// Holds one statement form open over desk 1 for 11 and 12 January, with every live seeded movement
// still to be reconciled. The helpers all work on that form: listar() chooses which movements are
// shown, marcar() marks among the rows shown, and verificados() reads the outcome from the table.
// Marking therefore needs a list that contains the movement.
class ConciliacaoTest : public ExtratoTest {
protected:
    void SetUp() override
    {
        ExtratoTest::SetUp();
        respostas.AceitarAvisos();
        // The movements were inserted as reconciled. The voided movement 4 is left as it is, since
        // the helpers below look at live rows only.
        sql("update cxmv set cxmvcheckdt = null where cxmvcod in (1, 2, 3, 5)");
        f = new TFrmExtrMovCx;
        MostrarAtiva(f);
        f->DTPDe->setDate(QDate(2026, 1, 11));
        f->DTPAte->setDate(QDate(2026, 1, 12));
        f->EditCxCod->setText(QStringLiteral("1"));
    }
    void TearDown() override
    {
        // The form is deleted while the base fixture is still up, because its queries work on that
        // fixture's database.
        delete f;
        ExtratoTest::TearDown();
    }
    void listar(int verificados)
    {
        // The number picks a radio button: 0 lists every movement, 1 the reconciled ones and 2
        // those still pending. The choice also decides whether the button reconciles or undoes.
        f->findChild<QAbstractButton*>(QStringLiteral("rgVerificados_%1").arg(verificados))->click();
        f->Selecionar();
    }
    void marcar(std::initializer_list<int> movimentos)
    {
        for (int m : movimentos) {
            // A mark goes to the current row, so each movement is located first; the failure text
            // names the one that is not in the list.
            ASSERT_TRUE(f->QueryMov.Locate(QStringLiteral("cxmv_cod"), m)) << m;
            f->DBGridMov->OnDblClick(*f->DBGridMov);
        }
    }
    // code=reconciled by whom, "-" when not reconciled
    QString verificados()
    {
        // Whether a movement is reconciled is judged by its time, not its user. Voided rows are
        // left out, so the text always speaks of 1, 2, 3 and 5, plus 6 where a test adds it.
        return linhas("select string_agg(cxmvcod || '=' || case when cxmvcheckdt is null then '-' "
                      "else cxmvcheckusuparcod::text end, ' ' order by cxmvcod) from cxmv where cxmvsta = 'B'");
    }
    QString fechar()
    {
        // Closes desk 1 on 12 January through the closing screen. The last message is returned,
        // which is either the refusal or the success, so callers check both outcomes the same way.
        QPointer<TFormFechCX> c = new TFormFechCX;
        MostrarAtiva(c);
        c->EditCxCod->setText(QStringLiteral("1"));
        c->DTPDataFech->setDate(QDate(2026, 1, 12));
        respostas.Responder(mrYes).Responder(mrYes).Responder(mrOk);
        Achar<QAbstractButton>(c, "bbFechar")->click();
        delete c;
        return respostas.Ultima().mensagem;
    }
    // Owned by the fixture: QPointer does not delete the form, TearDown does.
    QPointer<TFrmExtrMovCx> f;
};

// "&Conciliar" reconciles the marked movements of a drawer, and of a bank not reconciled against its statement, at
// once; a reconciled row marked while every movement is listed keeps its reconciliation; the closing that refused the
// period then accepts it.
TEST_F(ConciliacaoTest, TheMarkedMovementsAreReconciledAndTheClosingThenAccepts)
{
    // Desk 2 becomes a bank, but without cxusaofx set to 'S', so its movements need no statement
    // lines.
    sql("update cx set cxtipo = 'BANCO' where cxcod = 2");
    listar(2);
    EXPECT_EQ(f->bbConciliar->text(), QStringLiteral("&Conciliar"));
    ASSERT_EQ(f->QueryMov.RecordCount(), 3);
    marcar({1, 3});
    f->bbConciliar->click();
    // Movement 2 was listed but not marked and 5 belongs to the other desk; both stay pending.
    EXPECT_EQ(verificados(), QStringLiteral("1=2 2=- 3=2 5=-"));
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("2 de 2 movimento(s) marcado(s) conciliado(s)."));
    EXPECT_EQ(f->QueryMov.RecordCount(), 1) << "listed again";
    // Kept so that the second round can show that movement 1 still has its first reconciliation
    // time.
    const QString hora = valor("select cxmvcheckdt from cxmv where cxmvcod = 1");
    // Both times are compared inside the database, with a minute's tolerance in either direction.
    EXPECT_EQ(valor("select abs(extract(epoch from cxmvcheckdt - localtimestamp)) < 60 from cxmv where cxmvcod = 1"),
              QStringLiteral("t"))
        << "the server's time";

    // Movement 2 is the one still pending in desk 1, hence the count of 1.
    const QString recusa = fechar();
    EXPECT_TRUE(recusa.startsWith(QStringLiteral("Existem 1 movimentos não conciliados"))) << recusa.toStdString();

    f->EditCxCod->setText(QStringLiteral("VÁRIOS"));
    f->findChild<QLineEdit*>(QStringLiteral("EditCxDes"))->setText(QStringLiteral("1,2"));
    // With every movement listed, 1 can be marked although it is already reconciled, and the
    // button still reconciles.
    listar(0);
    marcar({1, 2, 5});
    f->bbConciliar->click();
    EXPECT_EQ(verificados(), QStringLiteral("1=2 2=2 3=2 5=2"));
    EXPECT_EQ(valor("select cxmvcheckdt from cxmv where cxmvcod = 1"), hora) << "not undone";

    // The same closing now passes, because 2 was the last pending movement of desk 1.
    EXPECT_EQ(fechar(), QStringLiteral("Fechamento Concluído!"));
    EXPECT_EQ(valor("select cxfsaldo from cxf where cxfcxcod = 1 and cxfdfech = '2026-01-12'"), QStringLiteral("80.0000"));
}

// "&Conciliar" says what it did, nothing marked included; a print between the marks and the reconciliation lists
// the movements again with their marks, so the reconciliation takes them.
TEST_F(ConciliacaoTest, TheReconciliationSaysHowManyAndAPrintInBetweenKeepsTheMarks)
{
    listar(2);
    // Nothing is marked yet, and the clerk must be told so instead of seeing a button that seems
    // to do nothing.
    f->bbConciliar->click();
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Nenhum movimento marcado: nada foi conciliado. Marque os movimentos com duplo clique (ou "
                             "clique no título da primeira coluna para marcar todos) e clique em \"Conciliar\"."));
    marcar({1, 3});
    Achar<QAbstractButton>(f, "bbImprimir")->click(); // the viewer not installed says so
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(QStringLiteral("O relatório não foi aberto")))
        << respostas.Ultima().mensagem.toStdString();
    f->bbConciliar->click();
    // Same outcome as without the print: the marks on 1 and 3 came through the new listing and 2
    // gained none.
    EXPECT_EQ(verificados(), QStringLiteral("1=2 2=- 3=2 5=-"));
    const QString dita = respostas.Ultima().mensagem;
    EXPECT_EQ(dita, QStringLiteral("2 de 2 movimento(s) marcado(s) conciliado(s)."));
    TFormMens caixa;
    // The message text is put into the real message box, since the scripted answers take that
    // window's place during the test. Pending events are then run so that the box is drawn before
    // its picture is taken.
    caixa.PrepararMensagem(dita, tmInformacao);
    caixa.show();
    QCoreApplication::processEvents();
    FotografarTela(&caixa, {.Textos = {{"Memo1", dita}}, .Arquivo = "conciliacao-mensagem.png"});
}

// "&Desconciliar" (the caption while the reconciled movements are listed) undoes the marked ones only for a user with
// the right, and for the support login; without it one message and nothing changes.
TEST_F(ConciliacaoTest, UndoingAReconciliationNeedsTheRight)
{
    // Sets a user and a bank line on every movement, so the final check can prove that undoing
    // clears both and not only the time.
    sql("update cxmv set cxmvcheckdt = now(), cxmvcheckusuparcod = 2, cxmvcxmvofxcod = 9");
    listar(1);
    EXPECT_EQ(f->bbConciliar->text(), QStringLiteral("&Desconciliar"));
    // Who is signed in, the right granted (null for none), the movement marked together with 3,
    // and the state expected afterwards.
    struct Caso {
        int usuario;
        const char* login;
        const char* direito;
        int movimento;
        const char* depois;
    };
    // User 7 without the right changes nothing; with it, 1 and 3 are undone. User 2 needs no right
    // and undoes 2 and 3, while 1 still shows the dash from the case before. Movement 5 is in the
    // other desk and never changes.
    const Caso casos[] = {
        {7, "joao", nullptr, 1, "1=2 2=2 3=2 5=2"},
        {7, "joao", "PERMITE_DESCONCILIAR_CXMV", 1, "1=- 2=2 3=- 5=2"},
        {2, "tavoren", nullptr, 2, "1=- 2=- 3=- 5=2"},
    };
    for (const Caso& c : casos) {
        // Starts each case without rights, so that only the one it names can count.
        sql("delete from privesp");
        if (c.direito)
            executar(QStringLiteral("insert into privesp (privespusucod, privespacao) values (%1, '%2')")
                         .arg(c.usuario)
                         .arg(QLatin1String(c.direito)));
        Entrar(c.usuario, QString::fromLatin1(c.login));
        // Lists again because movement 3 was put back in the table at the end of the previous case
        // and has to be in the list to be marked.
        f->Selecionar();
        marcar({c.movimento, 3});
        // Forgets earlier messages, so the comparison below proves that the refusal was the only
        // one.
        respostas.Limpar();
        if (!c.direito && c.usuario == 7)
            respostas.Responder(mrOk);
        f->bbConciliar->click();
        EXPECT_EQ(verificados(), QString::fromLatin1(c.depois)) << c.login << c.direito;
        if (!c.direito && c.usuario == 7) {
            EXPECT_EQ(respostas.TextosMensagens(),
                      QStringList{QStringLiteral("Usuário sem permissão para estornar conciliação.")});
        }
        // Makes 3 reconciled again, since every case marks it.
        sql("update cxmv set cxmvcheckdt = now(), cxmvcheckusuparcod = 2 where cxmvcod = 3");
    }
    // Any row without a time must also be without user and bank line; movements 1 and 2 are the
    // ones left undone by now.
    EXPECT_EQ(valor("select count(*) from cxmv where cxmvcheckdt is null and (cxmvcheckusuparcod is not null or "
                    "cxmvcxmvofxcod is not null)"),
              QStringLiteral("0"))
        << "an undone reconciliation keeps no user or bank line";
}

// A closed day's movement is neither undone nor reconciled from the statement, and a bank reconciled against its
// statement offers no lines for it: one message and the row keeps its state.
TEST_F(ConciliacaoTest, AClosedDaysMovementIsNeitherReconciledNorUndone)
{
    // Desk 1 is closed on the 11th, the day of movements 1 and 2, and desk 2 on the 12th, the day
    // of movement 5. Movement 1 is reconciled so that there is something to undo.
    sql("update cxmv set cxmvcheckdt = now(), cxmvcheckusuparcod = 2 where cxmvcod = 1;"
        "update cx set cxtipo = 'BANCO', cxusaofx = 'S' where cxcod = 2;"
        "insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech, cxfsaldo) values (1, 1, '2026-01-11', 70), "
        "  (1, 2, '2026-01-12', 0)");
    const QString antes = QStringLiteral("1=2 2=- 3=- 5=-");
    ASSERT_EQ(verificados(), antes);
    // Desk, listing option and movement: undoing 1, reconciling 2, and reconciling 5 in the bank
    // that works with statement lines.
    const struct {
        const char* caixa;
        int verificados;
        int movimento;
    } casos[] = {{"1", 1, 1}, {"1", 2, 2}, {"2", 2, 5}};
    for (const auto& c : casos) {
        f->EditCxCod->setText(QString::fromLatin1(c.caixa));
        listar(c.verificados);
        marcar({c.movimento});
        respostas.Limpar();
        respostas.Responder(mrOk); // no bank lines window is expected before it
        f->bbConciliar->click();
        EXPECT_EQ(respostas.TextosMensagens(),
                  QStringList{QStringLiteral("Data de Conciliação não permitida. Caixa fechado.")})
            << c.movimento;
        EXPECT_EQ(verificados(), antes) << c.movimento;
    }
}

// A bank reconciled against its statement: the movement waits for groups of lines of its desk, direction and day
// whose remaining amounts cover it; the panel shows the groups with what is reconciled on them.
TEST_F(ConciliacaoTest, TheBankLinesMustCoverTheMovement)
{
    // Desk 2 has two credits on the 12th, 60 + 39.99 = 99.99, one cent short of the movement of
    // 100 added below. The debit and the 500 of desk 1 are there to be kept out of that sum.
    sql("update cx set cxtipo = 'Banco', cxusaofx = 'S' where cxcod = 2;"
        "insert into cxmvofx (cxmvofxcod, cxmvofxempparcod, cxmvofxcxcod, cxmvofxdtposted, cxmvofxtrntype, "
        "  cxmvofxtrnamt, cxmvofxchecknum, cxmvofxmemo) values "
        "  (1, 1, 2, '2026-01-12 10:00', 'C', 60, '001', 'DEPOSITO'), (2, 1, 2, '2026-01-12 15:30', 'C', 39.99, "
        "  '002', 'DEPOSITO'), (3, 1, 2, '2026-01-12 09:00', 'D', -7, '003', 'TARIFA'), "
        "  (4, 1, 1, '2026-01-12 09:00', 'C', 500, '004', 'OUTRO CAIXA')");
    movimento(6, 2, "2026-01-12", "100", 900);
    // The helper writes rows as reconciled credits, so 6 is made pending and 5 is turned into the
    // debit it stands for.
    sql("update cxmv set cxmvcheckdt = null where cxmvcod = 6; update cxmv set cxmvtipo = 'D' where cxmvcod = 5");
    f->EditCxCod->setText(QStringLiteral("2"));
    listar(2);
    auto* painel = f->findChild<QGroupBox*>(QStringLiteral("PanelOFX"));
    // Asked relative to the form, so the answer does not depend on the form itself being on
    // screen.
    EXPECT_TRUE(painel->isVisibleTo(f));
    // The credits at 10:00 and 15:30 form one group, so lines are grouped by day and not by time;
    // desk 1's line is absent.
    EXPECT_EQ(f->QueryOFX.RecordCount(), 2) << "a credit and a debit group";

    const auto conciliar = [&](bool cobre) {
        // The handler for the bank lines window is queued first and runs inside the click at the
        // end. It marks the only group and tries to reconcile; `cobre` says whether the amounts
        // are expected to be enough.
        respostas.ResponderDialogo([&, cobre](QWidget& w) {
            auto& d = static_cast<TFormExtOFX&>(w);
            d.show();
            EXPECT_EQ(d.EditValor->text(), QStringLiteral("100,00"));
            EXPECT_EQ(d.EditTipo->text(), QStringLiteral("CREDITO"));
            EXPECT_EQ(d.QueryOFX.RecordCount(), 1) << "its desk, direction and day";
            d.DBGridOFX->OnDblClick(*d.DBGridOFX);
            // The refusal opens a message on top of this window, so its answer is queued from
            // within the handler, just before the click.
            if (!cobre)
                respostas.Responder(mrOk);
            Achar<QAbstractButton>(&d, "bbConciliar")->click();
            if (!cobre) {
                // No modal result means the window did not close itself; the handler then leaves
                // it with cancel.
                EXPECT_EQ(d.ModalResult(), 0) << "kept open";
                EXPECT_EQ(respostas.Ultima().mensagem,
                          QStringLiteral("O valor do documento não pode ser maior que a soma dos valores "
                                         "selecionados para a conciliação."));
                return int(mrCancel);
            }
            return d.ModalResult();
        });
        marcar({6});
        f->bbConciliar->click();
    };
    conciliar(false); // 99,99 remaining
    EXPECT_EQ(valor("select cxmvcheckdt is null from cxmv where cxmvcod = 6"), QStringLiteral("t"));

    // One more cent on the same day and in the same direction brings the group to exactly 100.00,
    // which shows that an equal sum is enough.
    sql("insert into cxmvofx (cxmvofxcod, cxmvofxempparcod, cxmvofxcxcod, cxmvofxdtposted, cxmvofxtrntype, "
        "cxmvofxtrnamt) values (5, 1, 2, '2026-01-12 18:00', 'C', 0.01)");
    f->Selecionar();
    conciliar(true);
    // Reconciled by the signed-in user, with the reconciliation day still that of the movement and
    // its lines.
    EXPECT_EQ(linhas("select cxmvcheckusuparcod, cxmv_d_conc from cxmv where cxmvcod = 6"),
              QStringLiteral("2,2026-01-12"));

    // The panel's amounts are read with the list, so it runs again before they are checked.
    f->Selecionar();
    ASSERT_TRUE(f->QueryOFX.Locate(QStringLiteral("cxmvofxtrntype"), QStringLiteral("C")));
    // The whole group is used up by the movement of 100, leaving nothing for another one.
    EXPECT_EQ(f->QueryOFX[u"conciliado"].AsDecimal().Texto() + QLatin1Char(' ') +
                  f->QueryOFX[u"restante"].AsDecimal().Texto(),
              QStringLiteral("100.0000 0.0000"));
    // The group's own lines: 60, 39.99 and the added 0.01.
    EXPECT_EQ(f->QueryOFXLinhas.RecordCount(), 3);
    FotografarTela(f, {.Abas = "PageControl1", .Aba = 1, .Textos = {{"DBGridMov[0,1]", "1"}, {"DBGridOFXLinhas[0,0]", "60,00"}, {"EditDiferenca", "-7,00"}, {"EditEntradas", "0,00"}, {"LabelSelecionados", "Movimentos selecionados: 0"}}});

    // The panel is for one bank account only.
    f->EditCxCod->setText(QStringLiteral("1"));
    f->Selecionar();
    // Desk 1 is not a bank working with statement lines, so the panel goes away.
    EXPECT_FALSE(painel->isVisibleTo(f));
    f->EditCxCod->setText(QStringLiteral("VÁRIOS"));
    f->findChild<QLineEdit*>(QStringLiteral("EditCxDes"))->setText(QStringLiteral("1,2"));
    f->Selecionar();
    // Desk 2 is among the chosen desks, but together with another one the panel stays hidden.
    EXPECT_FALSE(painel->isVisibleTo(f));
}

} // namespace
