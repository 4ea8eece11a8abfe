// The retail cash desk, opened from the menu panel and driven offscreen by its components' names: the receipt's
// cases as one table (titles per installment linked to every installment, cash settled with its movement, a
// cancelling type, the discount taken and refused, a cheque without its number), two connections receiving one
// invoice, a desk closed while the screen was open; and the summary's lists and totals.
#include "countercash/TelasCaixaBalcao.h"
#include "countercash/retail/UnFrmCxVarejo.h"
#include "finance/services/UnLancamentoTitulo.h"
#include "finance/services/UnRecebimentoVarejo.h"
#include "tests/invoicing/FaturamentoTeste.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ScriptedAnswers.h"

#include "app/UnMenuArvore.h"
#include "app/UnMenuPrincipal.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/widgets/DBGrid.h"
#include "reports/UnDMImpressao.h"

#include <QPointer>
#include <QTabWidget>
#include <QTest>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Drives the retail receipt screen against a real database, in which SetUp leaves two invoiced
// orders, JOAO's with two installments of 10,00 and MARIA's with one of 5,25. A test opens the
// form, marks invoices by nickname, goes over to receiving, may change the proposed titles in
// QDocEf, saves, and compares escrito(), which flattens the written tables into one string. The
// helpers share the form in f, so it has to be set before marcar() runs. Tests with several cases
// reset the tables themselves between cases, and TearDown deletes the form whichever way a test
// ended.
class CxVarejoTest : public FaturamentoTeste {
protected:
    // The order of the steps counts: types 1 and 2 are updated, not inserted, so the base fixture
    // has to have created them; the orders need the desk, employee and types in place; and the
    // last statements change receivables, which exist only once the orders are invoiced.
    void SetUp() override
    {
        FaturamentoTeste::SetUp();
        respostas.AceitarAvisos();
        // Desk 5 is the user's. Types: 1 cash (settles and posts to the desk), 2 bank slip (stays open), 4 cheque,
        // 6 one that cancels its title.
        sql("insert into cx (cxcod, cxdes, cxempparcod) values (5, 'CAIXA VAREJO', 1);"
            "delete from fun where funparcod = 2; insert into fun (funparcod, funempparcod, funcxcod) values (2, 1, 5);"
            "insert into conta (conta_id, conta_descricao) values (21, 'VENDAS') on conflict do nothing;"
            "update tc set tcbaidoc = 'S', tclancx = 'S', tccancdoc = 'N' where tccod = 1;"
            "update tc set tcbaidoc = 'N', tclancx = 'N', tccancdoc = 'N' where tccod = 2;"
            "insert into tc (tccod, tcdes, tctdoc, tccom, tcbaidoc, tccancdoc, tclancx) values "
            "  (4, 'CHEQUE', 'CH', 'S', 'S', 'N', 'S'), (6, 'PERDA', 'PE', 'S', 'N', 'S', 'N');"
            "insert into ban (bancod, bandes) values (1, 'BANCO UM') on conflict do nothing");
        // Two counter invoices: 10 in two installments of 10,00, 11 in one of 5,25.
        pedido(10, 50, {{100, "2", "10.00"}}, 2, 1);
        // The third argument from the end is the product line, the next the payment plan: plan 2
        // splits 2 x 10,00 into two installments, plan 1 leaves 1 x 5,25 whole. The expected
        // strings below depend on these amounts.
        pedido(11, 50, {{101, "1", "5.25"}}, 1, 1);
        // The nicknames are the handle by which marcar() finds an invoice, and 7 is the rep that
        // the summary's filters look for later.
        sql("update pv set pvca = 'BL', pv_apelido = case pvcod when 10 then 'JOAO' else 'MARIA' end, pvparcod = 7 "
            "where pvcod in (10, 11)");
        // An answer starting with '0' counts as a failed invoicing. A fatal failure here makes the
        // test framework skip the test's body, so no test runs on half the data.
        ASSERT_FALSE(faturar(10).startsWith(u'0'));
        ASSERT_FALSE(faturar(11).startsWith(u'0'));
        // Today's launch date and employee 2 let these receivables pass the summary's period and
        // employee filters. Type 1 on every installment is what makes an unchanged proposal a cash
        // title, as the first case of the receipt's table expects.
        sql("update cpr set cpr_conta_id = 21, cprdlan = localtimestamp, cprfunparcod = 2;"
            "update cprpg set cprpgtccod = 1");
    }
    void TearDown() override
    {
        // The tests leave the form to this line. f is a QPointer, so it is null if no form was
        // opened or if something else destroyed it first, and deleting null does nothing.
        delete f;
        menu.reset();
        FaturamentoTeste::TearDown();
    }
    // Ends in selecting mode with the invoices already listed, so a test can call marcar()
    // straight after it. Data changed in the database later is not on the screen until
    // tbSelecionar is used again.
    TFrmCxVarejo* abrir()
    {
        f = new TFrmCxVarejo;
        MostrarAtiva(f);
        f->tbSelecionarClick();
        return f;
    }
    // Marks the invoices of these orders' numbers (by their order's nickname).
    void marcar(const QStringList& apelidos)
    {
        // The double click acts on the current row, so the cursor is moved first and the loop
        // relies on it staying there. It also toggles: calling marcar() twice with the same
        // nickname unmarks the invoice again, which the menu test uses.
        for (f->QCliNota.First(); !f->QCliNota.Eof(); f->QCliNota.Next())
            if (apelidos.contains(f->QCliNota[u"pv_apelido"].AsString()))
                f->DBGridCliDblClick();
    }
    // What the receipts wrote, in one line.
    QString escrito()
    {
        // The parts are titles, count of links, desk movements, title history and installment
        // statuses. string_agg over no rows gives null and concat_ws leaves nulls out, so with
        // nothing written the result is "cde 0 | AAA", without empty places. The history puts 'LA'
        // first within each title. In the last part the first two letters are JOAO's installments
        // and the third is MARIA's, so "AAE" means that hers alone was received.
        return valor("select concat_ws(' | ', "
                     "(select string_agg(docsta || '/' || docv::numeric(10,2) || '/' || coalesce(docdescb, 0)::numeric(10,2) "
                     "  || '/' || coalesce(doc_cx_ef, 0) || '/' || left((docdpag is not null)::text, 1), ',' order by doccod) from doc), "
                     "'cde ' || (select count(*) from cde), "
                     "(select string_agg(cxmvtipo || cxmvsta || cxmvcxcod || '=' || cxmvv::numeric(10,2), ',' order by "
                     "  cxmvcod) from cxmv), "
                     "(select string_agg(docsdocsta, ',' order by docsdoccod, docsdocsta <> 'LA') from docs), "
                     "(select string_agg(cprpgsta, '' order by cprpgcprcod, cprpgcod) from cprpg))");
    }
    // Takes back what a receipt wrote, removes the desk's closings and reopens all installments,
    // so that one case does not reach the next. Installment values are not restored, and a screen
    // that is open has to select again to see the change.
    void desfazer()
    {
        sql("delete from cxmvs; delete from cxmv; delete from cde; delete from docs; delete from doc; delete from cxf;"
            "update cprpg set cprpgsta = 'A'");
    }
    ScriptedAnswers respostas;
    QPointer<TFrmCxVarejo> f;
    std::unique_ptr<TMenuPrincipal> menu;
};

// From the menu panel, once: the desk of the user, the invoices with open installments, selecting mode.
TEST_F(CxVarejoTest, OpenedFromTheMenuPanel)
{
    // The screens are registered before the menu is built and the routine opened, because the
    // routine has to find the form's class by then.
    InstalarTelasCaixaBalcao();
    menu = std::make_unique<TMenuPrincipal>();
    MontarMenuArvore(QStringLiteral("tavoren"), nullptr, QString());
    ASSERT_TRUE(AbrirRotinaMenu(QStringLiteral("Caixa Varejo"), QStringLiteral("231")));
    // Keeping the opened form in f hands it to TearDown and to marcar(). The cast gives null when
    // no such screen is open or it is of another class, and the messages shown so far are then
    // printed as the reason.
    f = qobject_cast<TFrmCxVarejo*>(TelaAberta(QStringLiteral("TFrmCxVarejo")));
    ASSERT_TRUE(f) << respostas.TextosMensagens().join(u'|').toStdString();
    ASSERT_TRUE(AbrirRotinaMenu(QStringLiteral("Caixa Varejo"), QStringLiteral("231")));
    EXPECT_EQ(TelaAberta(QStringLiteral("TFrmCxVarejo")), f.data()) << "one instance";
    MostrarAtiva(f);
    EXPECT_EQ(Achar(f, "EditCxCod")->text() + u'/' + Achar(f, "EditCxDes")->text(), QStringLiteral("5/CAIXA VAREJO"));
    // The buttons follow the screen's mode: receiving becomes possible once invoices are listed,
    // while saving and typing a discount stay shut until receiving has begun.
    EXPECT_FALSE(f->tbReceber->isEnabled());
    Achar<QToolButton>(f, "tbSelecionar")->click();
    EXPECT_EQ(f->QCliNota.RecordCount(), 2);
    EXPECT_TRUE(f->tbReceber->isEnabled());
    EXPECT_FALSE(f->tbGravar->isEnabled());
    EXPECT_TRUE(Achar(f, "EditDesc")->isReadOnly());
    // Marking proposes a title per open installment; unmarking the last gives them up.
    marcar({QStringLiteral("JOAO")});
    // JOAO's invoice has two open installments, hence two titles and 10,00 + 10,00 = 20,00. The
    // second marcar() below toggles the same invoice off.
    EXPECT_EQ(f->QDocEf.RecordCount(), 2);
    EXPECT_EQ(Achar(f, "EditValor")->text(), QStringLiteral("20,00"));
    marcar({QStringLiteral("JOAO")});
    // Accepts a closed dataset as well as an open one without rows. Active() is asked first, so
    // IsEmpty() is not called on a closed dataset.
    EXPECT_FALSE(f->QDocEf.Active() && !f->QDocEf.IsEmpty());
    EXPECT_EQ(Achar(f, "EditValor")->text(), QStringLiteral("0,00"));
    EXPECT_EQ(f->QCliNota.RecordCount(), 2) << "the whole list still";
}

// The receipt's cases: what each prepared receipt leaves written, or the refusal that leaves nothing.
TEST_F(CxVarejoTest, TheReceiptsCases)
{
    struct Caso {
        const char* caso;
        QStringList notas;
        // Left empty where the proposed titles are to be saved as they come. The loop tests it
        // before the call, since calling an empty std::function throws.
        std::function<void(TDataSet& titulos)> ajustar; // the cashier's changes to the proposed titles
        const char* desconto;
        // Compared as a whole text with the messages shown. When empty, the save has to go through
        // without any new message.
        const char* recusa;   // the warning of a refused save
        const char* escrito;  // doc (status/value/discount/desk/paid) | cde | cxmv | docs | cprpg
    };
    // Builds a change of the first title's type. Without Numero the number is left as proposed.
    // The arguments are captured by value because the returned function runs long after this call
    // has ended.
    const auto tipo = [](int Tipo, const char* Numero = nullptr) {
        return [=](TDataSet& d) {
            d.First();
            d.Edit();
            d["doctccod"].SetAsInteger(Tipo);
            if (Numero)
                d["docnum"].SetAsString(QString::fromLatin1(Numero));
            d.Post();
        };
    };
    // Builds a change of the last title's value, and hides the fixture's valor() query within this
    // test. DeTexto gives an optional that is dereferenced unchecked, so the text has to be a
    // valid decimal.
    const auto valor = [](const char* Valor) {
        return [=](TDataSet& d) {
            d.Last();
            d.Edit();
            d["docv"].SetAsDecimal(*TDecimal::DeTexto(QString::fromLatin1(Valor)));
            d.Post();
        };
    };
    // Three titles for three installments give nine links, as each title is linked to each
    // installment. With 0,50 off the cashier lowers the title to 4,75; the title is stored as 5.25
    // with 0.50 discount, and the desk receives 4.75. In the refused case 4,25 + 1,00 still makes
    // 5,25, so only the limit on discounts can stop it. The cancelling type ends the installment
    // (E) but leaves no payment date and no desk movement, while the bank slip ends it with its
    // title still at LA.
    const Caso casos[] = {
        {"two invoices, three installments, cash", {"JOAO", "MARIA"}, {}, "", "",
         "BA/10.00/0.00/5/t,BA/10.00/0.00/5/t,BA/5.25/0.00/5/t | cde 9 | CB5=10.00,CB5=10.00,CB5=5.25 | "
         "LA,BA,LA,BA,LA,BA | EEE"},
        {"a type that cancels", {"MARIA"}, tipo(6), "", "", "EX/5.25/0.00/5/f | cde 1 | LA,EX | AAE"},
        {"a bank slip stays open", {"MARIA"}, tipo(2), "", "", "LA/5.25/0.00/5/f | cde 1 | LA | AAE"},
        {"0,50 off", {"MARIA"}, valor("4.75"), "0,50", "", "BA/5.25/0.50/5/t | cde 1 | CB5=4.75 | LA,BA | AAE"},
        {"1,00 off refused", {"MARIA"}, valor("4.25"), "1,00", "O Desconto não pode ser maior que R$ 0,99",
         "cde 0 | AAA"},
        {"titles short refused", {"MARIA"}, valor("5.00"), "", "O valor lançado está INFERIOR ao valor da compra .",
         "cde 0 | AAA"},
        {"a cheque without its number", {"MARIA"}, tipo(4, ""), "", "Informe o Documento", "cde 0 | AAA"},
        {"a cheque with it", {"MARIA"}, tipo(4, "000123"), "", "", "BA/5.25/0.00/5/t | cde 1 | CB5=5.25 | LA,BA | AAE"},
    };
    abrir();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // Comes before selecting, because the list is read from the database and shows invoices
        // with open installments: those received by the previous case must be open again by then.
        desfazer();
        f->tbSelecionarClick();
        marcar(c.notas);
        Achar<QToolButton>(f, "tbReceber")->click();
        ASSERT_TRUE(f->Recebendo());
        if (c.ajustar)
            c.ajustar(f->QDocEf);
        // Return makes the screen take the discount and work out the difference again. It is 0,00
        // in both discount cases, 4,75 + 0,50 and 4,25 + 1,00 against 5,25, so a refusal that
        // follows is not about the sum.
        if (*c.desconto) {
            Redigitar(Achar(f, "EditDesc"), QString::fromLatin1(c.desconto));
            QTest::keyClick(Achar(f, "EditDesc"), Qt::Key_Return);
            EXPECT_EQ(Achar(f, "EditDif")->text(), QStringLiteral("0,00"));
        }
        // Messages pile up over the cases, so the count before the save is what tells a new
        // refusal from one shown earlier.
        const int antes = int(respostas.Mensagens().size());
        Achar<QToolButton>(f, "tbGravar")->click();
        EXPECT_EQ(escrito(), QString::fromUtf8(c.escrito));
        if (*c.recusa) {
            ASSERT_GT(int(respostas.Mensagens().size()), antes);
            EXPECT_TRUE(respostas.TextosMensagens().contains(QString::fromUtf8(c.recusa)))
                << respostas.Ultima().mensagem.toStdString();
            EXPECT_TRUE(f->Recebendo()) << "the titles stay prepared";
            EXPECT_FALSE(f->QDocEf.IsEmpty());
        } else {
            EXPECT_EQ(int(respostas.Mensagens().size()), antes) << respostas.Ultima().mensagem.toStdString();
            EXPECT_FALSE(f->Recebendo());
        }
        // After a refusal the screen is still receiving with its titles prepared, so selecting
        // again ends the case before the next one starts.
        f->tbSelecionarClick();
    }
    // A title of no value is not posted.
    desfazer();
    f->tbSelecionarClick();
    marcar({QStringLiteral("MARIA")});
    f->tbReceberClick();
    f->QDocEf.Edit();
    f->QDocEf[u"docv"].SetAsDecimal({});
    // Post shows the message and then throws EAbort, so the title is not stored.
    EXPECT_THROW(f->QDocEf.Post(), EAbort);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Informe o valor do pagamento."));
}

// Two desks receive one invoice: the one that saves second is refused and writes nothing.
TEST_F(CxVarejoTest, TwoConnectionsReceiveOneInvoice)
{
    abrir();
    marcar({QStringLiteral("MARIA")});
    f->tbReceberClick();
    TDatabase outro;
    // A second connection with the same parameters works in its own transactions, as another
    // workstation would, while the screen keeps the installment it read earlier.
    outro.Open(params());
    TRecebimentoVarejo r;
    r.Empresa = 1;
    r.Caixa = 5;
    r.Usuario = 2;
    // The installment is named by company, receivable and number, taken from the screen's own
    // rows, so both sides are sure to go for the same one.
    r.Parcelas.append({1, f->QCPRPG[u"cprpgcprcod"].AsInteger(), f->QCPRPG[u"cprpgcod"].AsInteger()});
    r.Titulos.append({{QStringLiteral("docv"), QStringLiteral("5.25")}, {QStringLiteral("doctccod"), 2},
                      {QStringLiteral("docdvenc"), QDate::currentDate()}, {QStringLiteral("doc_conta_id"), 21}});
    EXPECT_EQ(ReceberParcelasVarejo(outro, r).size(), 1);
    // The first call has already ended the installment, so repeating the very same request is
    // refused rather than giving a second title.
    EXPECT_THROW(ReceberParcelasVarejo(outro, r), TRecusaRecebimento) << "the same installment again";
    outro.Close();
    f->tbGravar->click();
    EXPECT_TRUE(respostas.Ultima().mensagem.contains(QStringLiteral("não está mais em aberto")))
        << respostas.Ultima().mensagem.toStdString();
    // Type 2 is a bank slip, so the one title stays at LA with no desk movement. A title from the
    // screen would have been cash and shown up as BA with a CB5 entry.
    EXPECT_EQ(escrito(), QStringLiteral("LA/5.25/0.00/5/f | cde 1 | LA | AAE")) << "the other desk's title only";
    EXPECT_TRUE(f->Recebendo());
}

// The receipt checks again, under the installments' locks, what the screen checked: each refusal writes nothing.
TEST_F(CxVarejoTest, TheReceiptIsCheckedAgainUnderItsLocks)
{
    // The receivable of the invoice numbered last, MARIA's, whose single installment is number 1
    // of 5,25. The reset inside the loop picks it by the highest cprcod instead, and both have to
    // mean the same receivable.
    const int conta = valor("select cprcod from cpr where cprdocnum = (select max(cprdocnum) from cpr)").toInt();
    const struct {
        const char* caso;
        const char* antes;    // what changed since the list was read
        const char* desconto;
        bool parcela;
        const char* recusa;
    } casos[] = {
        {"a discount over 0,99", "", "1.00", true, "O Desconto não pode ser maior que R$ 0,99"},
        {"the installment's value changed", "update cprpg set cprpgv = 6", "0", true, "não confere com o das parcelas"},
        {"no installment", "", "0", false, "Nenhuma parcela a receber."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The second case sets the installments to 6, so the value is put back before every case
        // and the one change under test is the only difference.
        sql("update cprpg set cprpgv = 5.25 where cprpgcprcod = (select max(cprcod) from cpr)");
        if (*c.antes)
            sql(c.antes);
        // The service is called directly, without the screen, so the refusal can only come from
        // its own checks. In the second case the title of 5,25 meets an installment that is now 6.
        TRecebimentoVarejo r;
        r.Empresa = 1;
        r.Caixa = 5;
        r.Usuario = 2;
        r.Desconto = *TDecimal::DeTexto(QString::fromLatin1(c.desconto));
        if (c.parcela)
            r.Parcelas.append({1, conta, 1});
        r.Titulos.append({{QStringLiteral("docv"), QStringLiteral("5.25")}, {QStringLiteral("doctccod"), 1},
                          {QStringLiteral("docdvenc"), QDate::currentDate()}, {QStringLiteral("doc_conta_id"), 21}});
        EXPECT_TRUE(Recusa([&] { ReceberParcelasVarejo(dbkuo(), r); }).contains(QString::fromUtf8(c.recusa)));
        EXPECT_EQ(escrito(), QStringLiteral("cde 0 | AAA"));
    }
}

// A desk closed while the screen stood open: the save is dated when it runs, so it goes in after a closing of an
// earlier day and is refused after one of today.
TEST_F(CxVarejoTest, ADeskClosedWhileTheScreenWasOpen)
{
    const struct {
        // An SQL expression pasted into the insert, so the closing is worked out from the
        // database's date and not from the test's clock.
        const char* fechamento;
        const char* escrito;
    } casos[] = {
        {"current_date - 1 + time '20:00'", "BA/5.25/0.00/5/t | cde 1 | CB5=5.25 | LA,BA | AAE"},
        {"current_date + time '00:00:01'", "cde 0 | AAA"},
    };
    abrir();
    // Each closing is inserted after the receipt was prepared, so the screen cannot have known of
    // it. The second one is at 00:00:01 today and the save practically always runs later than
    // that, yet it is refused: a closing shuts its whole day, not just the time before it.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fechamento);
        desfazer();
        f->tbSelecionarClick();
        marcar({QStringLiteral("MARIA")});
        f->tbReceberClick();
        sql(QStringLiteral("insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech) values (1, 5, %1)")
                .arg(QLatin1String(c.fechamento)).toUtf8().constData());
        f->tbGravar->click();
        EXPECT_EQ(escrito(), QString::fromLatin1(c.escrito)) << respostas.Ultima().mensagem.toStdString();
        // Only the case that goes through starts with the status BA. Its movement must carry
        // today's date and lie after the closing.
        if (QString::fromLatin1(c.escrito).startsWith(u'B')) {
            EXPECT_EQ(valor("select (cxmvdlanc::date = current_date and cxmvdlanc > (select max(cxfdfech) from cxf)) "
                            "::text from cxmv"),
                      QStringLiteral("true"));
        } else {
            EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(
                QStringLiteral("Data de Lançamento não permitida. Caixa fechado.")))
                << respostas.Ultima().mensagem.toStdString();
        }
    }
}

// The summary: each open installment listed once (two of one invoice with equal value and due date both), each
// title once; the totals are the sums of their lists' rows, the per-type rows add up to the titles.
TEST_F(CxVarejoTest, TheSummarysTotalsAreItsRows)
{
    // Makes JOAO's two installments equal in value and due date, so a list that merged equal rows
    // would show one and lose 10,00 from the total.
    sql("update cprpg set cprpgdvenc = (select min(cprpgdvenc) from cprpg)");
    abrir();
    marcar({QStringLiteral("MARIA")});
    f->tbReceberClick();
    f->QDocEf.Edit();
    f->QDocEf[u"docv"].SetAsDecimal(*TDecimal::DeTexto(QStringLiteral("4.75")));
    f->QDocEf.Post();
    Redigitar(Achar(f, "EditDesc"), QStringLiteral("0,50"));
    f->tbGravarClick();
    ASSERT_EQ(escrito(), QStringLiteral("BA/5.25/0.50/5/t | cde 1 | CB5=4.75 | LA,BA | AAE"));

    f->PageControl1->setCurrentIndex(1);
    // Replaces the viewer by one that does nothing, so printing opens no window. The messages are
    // cleared next, so that the one checked comes from printing a summary that has not been
    // queried yet.
    DMImpressao().Visualizador = [](const QString&) {};
    respostas.Limpar();
    f->BbResImprClick();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Não existe nada a ser impresso."));
    Achar<QPushButton>(f, "BitBtn2")->click();
    // Visits every row and calls valor() with the dataset standing on it, so the callback has to
    // read fields of the same dataset that is passed as d.
    const auto soma = [](TDataSet& d, const std::function<TDecimal()>& valor) {
        TDecimal s;
        d.VisitarRegistros([&](bool) { s = s + valor(); });
        return s;
    };
    EXPECT_EQ(f->QueryNef.RecordCount(), 2) << "two equal installments, both";
    EXPECT_EQ(f->QueryEf.RecordCount(), 1);
    EXPECT_EQ(f->TotalNaoEfetivado(), soma(f->QueryNef, [&] { return f->QueryNef[u"cprpgv"].AsDecimal(); }));
    EXPECT_EQ(f->TotalNaoEfetivado().Texto(), QStringLiteral("20.0000"));
    // The total of received titles is net: 5.25 less 0.50 discount plus no interest is 4.75.
    EXPECT_EQ(f->TotalEfetivado(), soma(f->QueryEf, [&] {
                  return f->QueryEf[u"docv"].AsDecimal() - f->QueryEf[u"docdescb"].AsDecimal() +
                         f->QueryEf[u"docjurosb"].AsDecimal();
              }));
    EXPECT_EQ(f->TotalEfetivado().Texto(), QStringLiteral("4.7500"));
    // The rows per type add up the gross value, 5.25 here, so they are compared with docv alone
    // and not with the net total above.
    EXPECT_EQ(soma(f->QueryRes, [&] { return f->QueryRes[u"sum"].AsDecimal(); }),
              soma(f->QueryEf, [&] { return f->QueryEf[u"docv"].AsDecimal(); }));
    EXPECT_EQ(Achar<QLabel>(f, "LbTotal")->text(), QStringLiteral("Total: 24,75"));

    // The filters, bound: another desk, an employee and a rep that made none, a period before.
    const struct {
        const char* caixa;
        const char* funcionario;
        const char* vendedor;
        int dias;
        int efetivadas, pendentes;
    } filtros[] = {{"5", "2", "7", 0, 1, 2}, {"6", "", "", 0, 0, 2}, {"", "9", "", 0, 0, 0},
                   {"", "", "8", 0, 0, 0}, {"", "", "", -1, 0, 0}};
    // The desk filter narrows the received titles only: desk 6 finds none but still shows both
    // open installments, which have no desk yet. Employee, rep and period narrow both lists. Both
    // ends of the period are set to the same day, so -1 means yesterday alone.
    for (const auto& c : filtros) {
        SCOPED_TRACE(QStringLiteral("%1/%2/%3/%4").arg(c.caixa, c.funcionario, c.vendedor).arg(c.dias).toStdString());
        f->EditResGCxCod->setText(QString::fromLatin1(c.caixa));
        f->EditFunCod->setText(QString::fromLatin1(c.funcionario));
        f->EditRCACod->setText(QString::fromLatin1(c.vendedor));
        f->DTPI->setDate(QDate::currentDate().addDays(c.dias));
        f->DTPF->setDate(QDate::currentDate().addDays(c.dias));
        f->BitBtn2Click();
        EXPECT_EQ(f->QueryEf.RecordCount(), c.efetivadas);
        EXPECT_EQ(f->QueryNef.RecordCount(), c.pendentes);
    }
    // The last filter left the period on yesterday, where there are no rows, so the filters are
    // reset and queried again before printing.
    f->EditResGCxCod->clear();
    f->EditFunCod->clear();
    f->EditRCACod->clear();
    f->DTPI->setDate(QDate::currentDate());
    f->DTPF->setDate(QDate::currentDate());
    f->BitBtn2Click();
    f->BbResImprClick();
    const TDMImpressao::TExecucao& e = DMImpressao().UltimaExecucao();
    EXPECT_EQ(e.Projeto, QStringLiteral("EfRes.RAV"));
    EXPECT_EQ(e.Parametro(QStringLiteral("TotalEfe")) + u'/' + e.Parametro(QStringLiteral("TotalNefe")) + u'/' +
                  e.Parametro(QStringLiteral("Total")),
              QStringLiteral("4,75/20,00/24,75"));
    EXPECT_EQ(e.Linhas, 4);
    // DMImpressao() is shared with whatever runs after this test, so the replaced viewer is taken
    // out again.
    DMImpressao().Visualizador = nullptr;
}

// The pictures of the two pages.
TEST_F(CxVarejoTest, PictureOfTheReceipt)
{
    abrir();
    marcar({QStringLiteral("JOAO"), QStringLiteral("MARIA")});
    f->tbReceberClick();
    // The total is JOAO's 20,00 and MARIA's 5,25, and her title is the third in the grid.
    FotografarTela(f, {"PageControl1", 0,
                       {{"EditCxDes", QStringLiteral("CAIXA VAREJO")}, {"EditValor", QStringLiteral("25,25")},
                        {"DBGridDoc[2,3]", QStringLiteral("5,25")}}});
}

TEST_F(CxVarejoTest, PictureOfTheSummary)
{
    // MARIA's 5,25 is received in cash and JOAO's two installments stay open, so the total of
    // 25,25 takes in both lists of the summary.
    abrir();
    marcar({QStringLiteral("MARIA")});
    f->tbReceberClick();
    f->tbGravarClick();
    f->PageControl1->setCurrentIndex(1);
    f->BitBtn2Click();
    FotografarTela(f, {"PageControl1", 1,
                       {{"LbTotal", QStringLiteral("Total: 25,25")}, {"DBGridNef[1,4]", QStringLiteral("10,00")}}});
}

} // namespace
