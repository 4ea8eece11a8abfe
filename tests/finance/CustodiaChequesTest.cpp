// Cheque custody and its reversal: the screens as the clerk drives them, and the services under two workstations.
// Every row of a cheque is written under the cheque's own company; a refused save leaves nothing.
#include "finance/cheques/UnFormCustCheque.h"
#include "finance/cheques/UnFormEstCustCheque.h"
#include "finance/services/UnBaixaDocumentos.h"
#include "finance/services/UnCustodiaCheques.h"
#include "framework/data/Database.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/DBGrid.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QPointer>

#include <functional>
#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Client 300 of company 1 with four cheques of 100,00 (invoices 501 to 504; 44 of a cheque type that does not post
// to the cash desk, 45 without account); desk 1 open, desk 2 closed yesterday; company 2000 with a cheque of its own.
const char* const kCheques =
    "delete from cxmvs; delete from cxmv; delete from docs; delete from doc;"
    "insert into doc (docempparcod, doccod, doctipo, docsta, docv, docnum, doctccod, docdvenc, docdlan, docdevparcod, "
    "                 doc_conta_id, doc_cc_id, doc_notafiscal, docbancod, docag) values "
    "  (1, 41, 'CRC', 'LA', 100, '000041', 12, current_date + 10, now(), 300, 900, 10, '501', 1, '0001'),"
    "  (1, 42, 'CRC', 'LA', 100, '', 12, current_date + 11, now(), 300, 900, 10, '502', 1, '0001'),"
    "  (1, 43, 'CRO', 'LA', 100, '000043', 12, current_date + 12, now(), 300, 900, 10, '503', 1, '0001'),"
    "  (1, 44, 'CRC', 'LA', 100, '000044', 16, current_date + 13, now(), 300, 900, 10, '504', 1, '0001'),"
    "  (1, 45, 'CRC', 'LA', 100, '000045', 12, current_date + 14, now(), 300, null, 10, '505', 1, '0001'),"
    "  (2000, 46, 'CRC', 'LA', 80, '000046', 12, current_date + 10, now(), 300, 900, 10, '506', 1, '0001');"
    "insert into docs (docsdocempparcod, docsdoccod, docsdocsta, docsd, docsfunparcod) "
    "  select docempparcod, doccod, 'LA', now() - interval '2 days', 17 from doc";

// Drives the custody screen and reads back what it wrote: titulos() gives the cheques of company
// 1, movimentos() the cash movements, both as one string to compare. The reversal fixture below
// builds on it.
class CustodiaChequesTest : public CadastroTest {
protected:
    // Company 2000, client 300, account 900 and type 16 are inserted before the cheques that name
    // them. Type 16 has tclancx 'N', the flag that keeps it off the cash desk.
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        sql("insert into par (parcod, pardes) values (2000, 'FILIAL'), (300, 'MERCADO AZUL');"
            "insert into emp (empparcod) values (2000);"
            "insert into cli (cliparcod) values (300);"
            "insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tclancx) values (16, 'CHEQUE PRE', 'CH', 'N', 'N');"
            "insert into conta (conta_id, conta_descricao, conta_tipo) values (900, 'VENDAS', 'R');"
            "insert into cx (cxcod, cxdes, cxempparcod) values (1, 'CAIXA', 1), (2, 'COFRE', 1), (3, 'BANCO', 1);"
            "insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech, cxfsaldo) values (1, 2, current_date - 1, 0);");
        // Kept apart from the rows above because TheCustodyCases runs it again before each case,
        // while companies, desks and types stay.
        sql(kCheques);
    }
    // The desk is typed before the list is read. The caller owns the form and deletes it.
    TFormCustCheque* abrir(int caixa = 1)
    {
        auto* f = new TFormCustCheque;
        MostrarAtiva(f);
        f->EditCxCod->setText(QString::number(caixa));
        f->CheckQData->setChecked(true);
        f->ToolButton3Click();
        return f;
    }
    // Marks through the screen's own double click, so its checks and the payment date it fills in
    // take part. A failed ASSERT leaves just this helper.
    static void marcar(TFormCustCheque* f, int titulo)
    {
        ASSERT_TRUE(f->QueryDoc.Locate(QStringLiteral("doccod"), titulo));
        f->DBGrid1DblClick();
    }
    // Changes one field of the listed row as an edit in the grid would. Nothing reaches the doc
    // table here; the save does that.
    static void editar(TFormCustCheque* f, int titulo, const char* campo, const QVariant& valor)
    {
        ASSERT_TRUE(f->QueryDoc.Locate(QStringLiteral("doccod"), titulo));
        f->QueryDoc.Edit();
        f->QueryDoc[QString::fromLatin1(campo)].SetValue(valor);
        f->QueryDoc.Post();
    }
    // Titles and movements as the custody leaves them.
    QString titulos()
    {
        // The payment date and the movement code are reduced to t or f, since their values change
        // from run to run. Cheque 46 of company 2000 is left out.
        return linhas("select doccod, docsta, docdescb, docjurosb, docdpag is not null, coalesce(doccxmvcod, 0) > 0, "
                      "docnum, docbancod, docag from doc where docempparcod = 1 order by doccod");
    }
    QString movimentos()
    {
        // One row per movement, in order of creation. A grouped movement has no cheque of its own
        // and shows 0; the cheques are then known from the subselect of titles pointing to it. The
        // last column counts its finished status rows.
        return linhas("select m.cxmvempparcod, m.cxmvcxcod, m.cxmvtipo, m.cxmvv, t.tcxmvsigla, m.cxmvsta, "
                      "coalesce(m.cxmvdoccod, 0), coalesce(m.cxmvobs, ''), m.cxmv_d_conc = current_date, "
                      "(select string_agg(d.doccod::text, ' ' order by d.doccod) from doc d "
                      " where d.doccxmvcod = m.cxmvcod), (select count(*) from cxmvs s where s.cxmvscxmvcod = m.cxmvcod "
                      " and s.cxmvsdhf is not null) from cxmv m join tcxmv t on t.tcxmvcod = m.cxmvtcxmvcod "
                      "order by m.cxmvcod");
    }
    // Stands in for the clerk: answers are queued before the click that raises the dialogs, and
    // the messages shown are kept for comparison.
    ScriptedAnswers respostas;
};

const QString kProsseguir1 =
    QStringLiteral("Número de cheques para custódia: 1. Prosseguir com o procedimento de custodia?");

// The custody's cases, each from the same list: what the clerk does, the answers, what he is asked or told, and
// what is written.
TEST_F(CustodiaChequesTest, TheCustodyCases)
{
    // One scenario: preparar marks and edits, respostas holds one answer per dialog expected on
    // saving, and the rest is what must be shown and stored.
    struct Caso {
        const char* nome;
        std::function<void(TFormCustCheque*)> preparar;
        QList<int> respostas;
        QStringList mensagens;
        QString titulos, movimentos;
        int caixa = 1;
    };
    // Rows 42 to 45 as seeded; a case that touches just cheque 41 puts that cheque's row in front
    // of this.
    const QString intocados = QStringLiteral("42,LA,0.0000,0.0000,f,f,,1,0001;43,LA,0.0000,0.0000,f,f,000043,1,0001;"
                                             "44,LA,0.0000,0.0000,f,f,000044,1,0001;45,LA,0.0000,0.0000,f,f,000045,1,"
                                             "0001");
    const QList<Caso> casos{
        {"paid 95,00: 5,00 of discount; only the edited columns written",
         [this](TFormCustCheque* f) {
             marcar(f, 41);
             // 95 paid on a cheque of 100 becomes docdescb 5 and a movement of 95.
             editar(f, 41, "valor_pag", 95);
             // Tells an edited column from one merely listed: docag must be stored as 9999, while
             // docbancod must stay at the 341 set behind the screen's back, not return to the 1
             // that was read.
             editar(f, 41, "docag", QStringLiteral("9999"));
             // Changed by another station after the list was read: the custody does not write it back.
             sql("update doc set docbancod = 341 where doccod = 41");
         },
         {mrYes},
         {kProsseguir1},
         QStringLiteral("41,CS,5.0000,0.0000,t,t,000041,341,9999;") + intocados,
         QStringLiteral("1,1,C,95.0000,CR   ,B,41,,t,41,1")},
        {"paid 105,00: 5,00 of interest",
         [](TFormCustCheque* f) {
             marcar(f, 41);
             // Paying more than the face value is the mirror case: 105 less 100 gives docjurosb 5,
             // and the movement carries 105.
             editar(f, 41, "valor_pag", 105);
         },
         {mrYes},
         {kProsseguir1},
         QStringLiteral("41,CS,0.0000,5.0000,t,t,000041,1,0001;") + intocados,
         QStringLiteral("1,1,C,105.0000,CR   ,B,41,,t,41,1")},
        {"a discount of 10 % asks nothing",
         [](TFormCustCheque* f) {
             marcar(f, 41);
             // Exactly at the limit: 10 of 100 does not exceed 10 %, so the usual confirmation is
             // the single dialog.
             editar(f, 41, "docdescb", 10);
         },
         {mrYes},
         {kProsseguir1},
         QStringLiteral("41,CS,10.0000,0.0000,t,t,000041,1,0001;") + intocados,
         QStringLiteral("1,1,C,90.0000,CR   ,B,41,,t,41,1")},
        {"a discount of 10,01 % asks, and No writes nothing",
         [](TFormCustCheque* f) {
             marcar(f, 41);
             // One cent over the limit. The No ends the save at once: the question about the
             // number of cheques is not reached.
             editar(f, 41, "docdescb", 10.01);
         },
         {mrNo},
         {QStringLiteral("Valor de descontos informado no documento 41 - MERCADO AZUL excede a 10%. Deseja continuar?")},
         QStringLiteral("41,LA,0.0000,0.0000,f,f,000041,1,0001;") + intocados,
         QString()},
        {"three grouped into one movement of 302,00 naming their invoices",
         [](TFormCustCheque* f) {
             // Grouping adds a question of its own ahead of the usual confirmation, hence two
             // answers.
             f->CheckAgrupLanc->setChecked(true);
             marcar(f, 41);
             // This cheque has an empty docnum; the custody fills it with the invoice number, 502.
             marcar(f, 42);
             marcar(f, 43);
             // The interest enters the group's total: 100 + 102 + 100 = 302.
             editar(f, 42, "docjurosb", 2);
         },
         {mrYes, mrYes},
         {QStringLiteral("Tem certeza que deseja Agrupar os Lançamentos selecionados em um mesmo Movimento de caixa?"),
          QStringLiteral("Número de cheques para custódia: 3. Prosseguir com o procedimento de custodia?")},
         QStringLiteral("41,CS,0.0000,0.0000,t,t,000041,1,0001;42,CS,0.0000,2.0000,t,t,502,1,0001;"
                        "43,CS,0.0000,0.0000,t,t,000043,1,0001;44,LA,0.0000,0.0000,f,f,000044,1,0001;"
                        "45,LA,0.0000,0.0000,f,f,000045,1,0001"),
         QStringLiteral("1,1,C,302.0000,CR   ,B,0,501,502,503,t,41 42 43,1")},
        {"grouped across collection types: only those that post join, the first giving the group its data",
         [](TFormCustCheque* f) {
             f->CheckAgrupLanc->setChecked(true);
             // Lets a group hold different collection types; the case after this one leaves it off
             // and is refused.
             f->CheckOutrasCob->setChecked(true);
             marcar(f, 41);
             // Its type does not post, so 44 goes into custody without a movement code, and the
             // group is 41 and 43 alone: 200.
             marcar(f, 44);
             marcar(f, 43);
         },
         {mrYes, mrYes},
         {QStringLiteral("Tem certeza que deseja Agrupar os Lançamentos selecionados em um mesmo Movimento de caixa?"),
          QStringLiteral("Número de cheques para custódia: 3. Prosseguir com o procedimento de custodia?")},
         QStringLiteral("41,CS,0.0000,0.0000,t,t,000041,1,0001;42,LA,0.0000,0.0000,f,f,,1,0001;"
                        "43,CS,0.0000,0.0000,t,t,000043,1,0001;44,CS,0.0000,0.0000,t,f,000044,1,0001;"
                        "45,LA,0.0000,0.0000,f,f,000045,1,0001"),
         QStringLiteral("1,1,C,200.0000,CR   ,B,0,501,503,t,41 43,1")},
        {"a group of one collection type refuses another",
         [](TFormCustCheque* f) {
             f->CheckAgrupLanc->setChecked(true);
             marcar(f, 41);
             // Marking the second type is accepted; the refusal comes when saving, and neither
             // cheque is changed.
             marcar(f, 44);
         },
         {mrOk},
         {QStringLiteral("Para se Agrupar o lançamento os documentos selecionados devem ser do mesmo Tipo de "
                         "Cobrança.\r\nCHEQUE\r\nCHEQUE PRE")},
         QStringLiteral("41,LA,0.0000,0.0000,f,f,000041,1,0001;") + intocados,
         QString()},
        {"a type that does not post to the cash desk: custody without movement",
         [](TFormCustCheque* f) { marcar(f, 44); },
         {mrYes},
         {kProsseguir1},
         QStringLiteral("41,LA,0.0000,0.0000,f,f,000041,1,0001;42,LA,0.0000,0.0000,f,f,,1,0001;"
                        "43,LA,0.0000,0.0000,f,f,000043,1,0001;44,CS,0.0000,0.0000,t,f,000044,1,0001;"
                        "45,LA,0.0000,0.0000,f,f,000045,1,0001"),
         QString()},
        {"every row marked at once: paid yesterday, the row without account left; the desk closed yesterday refuses",
         [](TFormCustCheque* f) {
             // Of the five listed, four get marked, 4 x 100 = 400; cheque 45 has no account and is
             // passed over without stopping the rest.
             f->MarcarTodos();
             EXPECT_EQ(f->Quantidade(), 4);
             EXPECT_EQ(f->TotalDocumentos(), 400);
             ASSERT_TRUE(f->QueryDoc.Locate(QStringLiteral("doccod"), 45));
             EXPECT_NE(f->QueryDoc[u"check"].AsString(), QStringLiteral("X"));
             ASSERT_TRUE(f->QueryDoc.Locate(QStringLiteral("doccod"), 41));
             // Yesterday is also the closing date of desk 2, the desk of this case, so the save is
             // refused.
             EXPECT_EQ(f->QueryDoc[u"docdpag"].AsDate(), QDate::currentDate().addDays(-1));
         },
         {mrOk},
         {QStringLiteral("Data de Lançamento não permitida. Caixa fechado.")},
         QStringLiteral("41,LA,0.0000,0.0000,f,f,000041,1,0001;") + intocados,
         QString(),
         2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Wipes movements, titles and history and seeds them anew, so a case does not see what the
        // one before it stored.
        sql(kCheques);
        // Counted after the reseeding and before the save, so that the difference is the history
        // written by this case.
        const int historicos = valor(QStringLiteral("select count(*) from docs")).toInt();
        // Opened after the reseeding, because the form reads its list while opening.
        QPointer<TFormCustCheque> f = abrir(c.caixa);
        c.preparar(f);
        // Comes after preparar on purpose: messages raised while marking are dropped, and
        // mensagens covers the save alone.
        respostas.Limpar();
        for (int resposta : c.respostas)
            respostas.Responder(resposta);
        f->tbGravarClick();
        EXPECT_EQ(respostas.TextosMensagens(), c.mensagens);
        EXPECT_EQ(titulos(), c.titulos);
        EXPECT_EQ(movimentos(), c.movimentos);
        // One history row per cheque taken, under its company, with its status time.
        EXPECT_EQ(valor(QStringLiteral("select count(*) from docs")).toInt() - historicos,
                  valor(QStringLiteral("select count(*) from doc where docsta = 'CS'")).toInt());
        // Counts the 'CS' rows that disagree with their title: history time, status time and
        // custody time must be one and the same, and the user the one logged in, 2.
        EXPECT_EQ(linhas("select count(*) from docs s join doc d on d.doccod = s.docsdoccod where s.docsdocsta = 'CS' "
                         "and (s.docsd <> d.docdsta or s.docsfunparcod <> 2 or d.doccustoddt <> d.docdsta)"),
                  QStringLiteral("0"));
        // The loop opens a new form for each case, so this one is closed before the next
        // reseeding.
        delete f;
    }
}

// The list shows the company's open cheques with their descriptions and days late from its own statement; the
// totals follow the marks and the amounts corrected on marked rows.
TEST_F(CustodiaChequesTest, TheListAndItsTotals)
{
    // The descriptions are set whether or not the base data already has these codes, so the texts
    // compared below do not depend on it.
    sql("insert into ban (bancod, bandes) values (1, 'BANCO DO BRASIL'), (341, 'ITAU') on conflict (bancod) do "
        "  update set bandes = excluded.bandes;"
        "insert into centro_custo (cc_id, cc_descricao, cc_nivel) values (10, 'LOJA', 1) on conflict (cc_id) do "
        "  update set cc_descricao = excluded.cc_descricao");
    QPointer<TFormCustCheque> f = abrir();
    EXPECT_EQ(f->QueryDoc.RecordCount(), 5) << "the logged-in company's cheques only";
    ASSERT_TRUE(f->QueryDoc.Locate(QStringLiteral("doccod"), 41));
    // The cheque falls due in ten days and is not yet marked, so its days late are 0 and not
    // negative.
    EXPECT_EQ(f->QueryDoc[u"cob"].AsString() + u'|' + f->QueryDoc[u"cobranca"].AsString() + u'|' +
                  f->QueryDoc[u"banco"].AsString() + u'|' + f->QueryDoc[u"conta"].AsString() + u'|' +
                  f->QueryDoc[u"centro_custo"].AsString() + u'|' + f->QueryDoc[u"dias_atraso"].AsString(),
              QStringLiteral("CH|CHEQUE|BANCO DO BRASIL|VENDAS|LOJA|0"));
    marcar(f, 41);
    // Marking fills in today as the payment date, and the days are then counted from it: today
    // less a due date ten days ahead is -10.
    EXPECT_EQ(f->QueryDoc[u"dias_atraso"].AsInteger(), -10) << "paid before its due date";
    marcar(f, 43);
    editar(f, 43, "docjurosb", 7.5);
    // Panel 1 counts the marks, panel 3 adds the face values (200,00) and panel 5 the corrected
    // amounts: 100 + 107,50 = 207,50.
    EXPECT_EQ(f->StatusLanc->TextoPainel(1), QStringLiteral("2"));
    EXPECT_EQ(f->StatusLanc->TextoPainel(3), QStringLiteral("200,00"));
    EXPECT_EQ(f->StatusLanc->TextoPainel(5), QStringLiteral("207,50"));
    respostas.Responder(mrOk);
    marcar(f, 45);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Esse documento não possui uma conta."));
    // The refused cheque 45 did not enter the count.
    EXPECT_EQ(f->Quantidade(), 2);
    FotografarTela(f, {.Textos = {{"PanelTitulo", "CUSTODIA DE CHEQUE [v17.07.26.1]"}, {"DBGrid1[0,13]", "000041"}}});
    // A code typed in its cell and left: its description beside it.
    for (const auto& [campo, codigo] : {std::pair{"docbancod", 341}, std::pair{"doctccod", 16}}) {
        ASSERT_TRUE(f->QueryDoc.Locate(QStringLiteral("doccod"), 42));
        // The cell is made current first, because the exit handler is called without naming a
        // column.
        f->DBGrid1->SetSelectedIndex(f->DBGrid1->ColumnByFieldName(QString::fromLatin1(campo))->Index());
        f->QueryDoc.Edit();
        f->QueryDoc[QString::fromLatin1(campo)].SetAsInteger(codigo);
        // Called while the row is still being edited, so the description it looks up is posted
        // together with the code.
        f->DBGrid1->OnColExit(*f->DBGrid1);
        f->QueryDoc.Post();
    }
    EXPECT_EQ(f->QueryDoc[u"banco"].AsString() + u'|' + f->QueryDoc[u"cobranca"].AsString() + u'|' +
                  f->QueryDoc[u"cob"].AsString(),
              QStringLiteral("ITAU|CHEQUE PRE|CH"));
    // F9: one value into the column of the marked rows only.
    f->DBGrid1->SetSelectedIndex(f->DBGrid1->ColumnByFieldName(QStringLiteral("docag"))->Index());
    respostas.ResponderTexto(QStringLiteral("7777"));
    f->AtribuirMesmoValor();
    QStringList agencias;
    f->QueryDoc.VisitarRegistros([&](bool) { agencias << f->QueryDoc[u"docag"].AsString(); });
    // The marked rows are 41 and 43, the first and third of the list; 42 was edited above but not
    // marked, so it keeps its value.
    EXPECT_EQ(agencias.join(u' '), QStringLiteral("7777 0001 7777 0001 0001"));

    // The filters, bound: a typed text is looked for as it stands.
    f->EditNF->setText(QStringLiteral("50"));
    f->EditDoc->setText(QStringLiteral("43"));
    f->ToolButton3Click();
    EXPECT_EQ(f->QueryDoc.RecordCount(), 1);
    f->EditDoc->setText(QStringLiteral("4' or '1'='1"));
    f->ToolButton3Click();
    EXPECT_TRUE(f->QueryDoc.IsEmpty());
    delete f;
}

// Two workstations take one cheque into custody at once: one movement; the other is refused by the cheque's number.
TEST_F(CustodiaChequesTest, TwoWorkstationsCustodyOneChequeOnce)
{
    // Discount and interest are left at their defaults, so the movement expected below is the face
    // value, 100.
    TChequeCustodia c;
    c.Empresa = 1;
    c.Codigo = 41;
    c.Pagamento = QDate::currentDate();
    // Two connections of their own: row locks hold between sessions, and one shared connection
    // would not show the conflict.
    TDatabase a, b;
    a.Open(params());
    b.Open(params());
    std::string erros[2];
    // The error is caught and kept as text, so a refusal can be compared after both calls end;
    // each call writes to its own slot.
    auto custodiar = [&](TDatabase& banco, std::string& erro) {
        try {
            CustodiarCheques(banco, {c}, {.Caixa = 1, .Usuario = 2});
        } catch (const std::exception& e) {
            erro = e.what();
        }
    };
    // The statement locks the very row both calls want. The first call must succeed, and the
    // second must find the status the first one left.
    CorrerBloqueados("select 1 from doc where doccod = 41 for update", [&] { custodiar(a, erros[0]); },
                     [&] { custodiar(b, erros[1]); });
    EXPECT_EQ(erros[0], "");
    EXPECT_EQ(erros[1], "O Documento: 000041 (Cod.Lanc 41) não está mais em aberto (situação CS): foi alterado em "
                        "outra estação. Custódia cancelada.");
    // The sum is checked with the count: a single movement of the full 100, not one per station.
    EXPECT_EQ(linhas("select count(*), sum(cxmvv) from cxmv"), QStringLiteral("1,100.0000"));
    EXPECT_EQ(linhas("select count(*) from docs where docsdoccod = 41 and docsdocsta = 'CS'"), QStringLiteral("1"));
}

// Custody reversal seeds: a group of 41 and 42 (42 with 2,00 of interest) on desk 2's movement; 43 was 'RE' before
// its custody and points to no movement; 44's type posts no movement, so it still points to an earlier one, on a desk
// closed today; 46 of company 2000 custodied in its own company.
class EstornoCustodiaTest : public CustodiaChequesTest {
protected:
    // The custodies are made through CustodiarCheques itself, so the reversal meets real movements
    // and history. The order matters: old movement and history first, then custodies, then the
    // closing of the desk.
    void SetUp() override
    {
        CustodiaChequesTest::SetUp();
        // 44 still points to an earlier movement of desk 3, which closes today.
        sql("delete from cxf;"
            "insert into cxmv (cxmvempparcod, cxmvcod, cxmvtcxmvcod, cxmvtipo, cxmvcxcod, cxmvdlanc, cxmvv, cxmvsta, "
            "  cxmv_d_conc, cxmvdoccod) select 1, 900, tcxmvcod, 'C', 3, now() - interval '6 days', 100, 'B', "
            "  current_date - 6, 44 from tcxmv where tcxmvsigla = 'BR';"
            "update doc set doccxmvcod = 900 where doccod = 44;"
            "insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech, cxfsaldo) values (1, 3, current_date, 0);"
            "insert into docs (docsdocempparcod, docsdoccod, docsdocsta, docsd, docsfunparcod) "
            "values (1, 43, 'RE', now() - interval '1 day', 17)");
        // The interest is given as text and turned into a decimal, so no binary fraction is
        // involved. The result of DeTexto is dereferenced unchecked: pass a valid number.
        const auto cheque = [](int empresa, int codigo, const char* juros) {
            TChequeCustodia c;
            c.Empresa = empresa;
            c.Codigo = codigo;
            c.JurosB = *TDecimal::DeTexto(QString::fromLatin1(juros));
            c.Pagamento = QDate::currentDate();
            return c;
        };
        // Moves the closing back while the custodies dated today are made; it is set to today
        // again below.
        sql("update cxf set cxfdfech = current_date - 5");
        // One movement of 100 + 102 = 202 on desk 2, which the reversal must split again by
        // cheque.
        CustodiarCheques(dbkuo(), {cheque(1, 41, "0"), cheque(1, 42, "2")}, {.Caixa = 2, .Usuario = 2, .Agrupar = true});
        CustodiarCheques(dbkuo(), {cheque(1, 43, "0")}, {.Caixa = 1, .Usuario = 2});
        // No movement is posted for this type, so doccxmvcod of 44 stays at 900.
        CustodiarCheques(dbkuo(), {cheque(1, 44, "0")}, {.Caixa = 1, .Usuario = 2});
        CustodiarCheques(dbkuo(), {cheque(2000, 46, "0")}, {.Caixa = 1, .Usuario = 2});
        // The closing makes the reversal of 44 fail on desk 3. Cheque 43 loses its movement code,
        // so its reversal has no movement to counter.
        sql("update cxf set cxfdfech = current_date; update doc set doccxmvcod = null where doccod = 43");
    }
    // Hides the custody screen's abrir: tests of this fixture get the reversal screen. No desk is
    // typed, since each reversal goes to the desk of its movement.
    TFormEstCustCheque* abrir()
    {
        auto* f = new TFormEstCustCheque;
        MostrarAtiva(f);
        f->CheckQData->setChecked(true);
        f->ToolButton3Click();
        return f;
    }
};

// Every cheque in custody of every company marked and reversed: each alone, for its own amount, on its movement's
// desk and under its own company; back to the status it had; its 'CS' history rows gone and none written; the one on
// a closed desk told by name while the others go on.
TEST_F(EstornoCustodiaTest, EachMarkedChequeIsReversedOnItsOwn)
{
    // Taken before the reversal, to show that it adds no row of another status.
    const QString historicos = linhas("select count(*) from docs where docsdocsta <> 'CS'");
    QPointer<TFormEstCustCheque> f = abrir();
    EXPECT_EQ(f->QueryDoc.RecordCount(), 5) << "every company's cheques in custody";
    f->DBGrid1->OnTitleClick(*f->DBGrid1, *f->DBGrid1->Columns(0));
    // 100 + 102 + 100 + 100 + 80 = 482: the interest of 42 counts.
    EXPECT_EQ(f->StatusBar2->TextoPainel(1), QStringLiteral("482,00"));
    FotografarTela(f, {.Textos = {{"PanelTitulo", "ESTORNO DE CUSTÓDIA DE CHEQUE [v14.08.18.01]"},
                                  {"DBGrid1[0,0]", "X"}}});
    // Yes to the question, then OK to the notice about the closed desk.
    respostas.Responder(mrYes).Responder(mrOk);
    f->tbGravarClick();
    const QStringList mensagens = respostas.TextosMensagens();
    // A fatal check, because the two messages are read by index right after it.
    ASSERT_EQ(mensagens.size(), 2);
    EXPECT_EQ(mensagens[0], QStringLiteral("Deseja realmente efetuar o estorno de custódia dos cheques marcados?"));
    EXPECT_TRUE(mensagens[1].startsWith(QStringLiteral("A Antecipação de custódia de cheque: 44  não pode ser "
                                                       "estornada, o caixa 3 - BANCO deste movimento já está fechado.")))
        << mensagens[1].toStdString();
    // Cheque 43 returns to 'RE' from its history and the interest of 42 is back at 0. Cheque 45 is
    // excluded because it was not taken into custody.
    EXPECT_EQ(linhas("select docempparcod, doccod, docsta, docdescb, docjurosb, docdbai is null from doc "
                     "where docsta in ('LA','RE','CS') and doccod between 41 and 46 and doccod <> 45 "
                     "order by doccod"),
              QStringLiteral("1,41,LA,0.0000,0.0000,t;1,42,LA,0.0000,0.0000,t;1,43,RE,0.0000,0.0000,t;"
                             "1,44,CS,0.0000,0.0000,t;2000,46,LA,0.0000,0.0000,t"));
    // Pairs each reversal with the movement it undoes, by cheque or, for the group, by its empty
    // cheque code. 41 and 42 get debits of 100 and 102 instead of one of 202, 43 has none, and
    // each title points to its reversal.
    EXPECT_EQ(linhas("select m.cxmvempparcod, m.cxmvdoccod, m.cxmvcxcod, m.cxmvtipo, m.cxmvv, m.cxmv_conta_id = "
                     "(select conta_id from conta where conta_descricao = 'ESTORNO DE CUSTODIA DE CHEQUE' and "
                     "conta_tipo = 'S'), m.cxmvobs = 'Lançamento de Estorno referente ao movimento ' || o.cxmvcod, "
                     "m.cxmv_d_conc = o.cxmv_d_conc, d.doccxmvcod = m.cxmvcod "
                     "from cxmv m join tcxmv t on t.tcxmvcod = m.cxmvtcxmvcod and t.tcxmvsigla = 'EL' "
                     "join doc d on d.doccod = m.cxmvdoccod and d.docempparcod = m.cxmvempparcod "
                     "join cxmv o on o.cxmvempparcod = m.cxmvempparcod and o.cxmvtcxmvcod <> m.cxmvtcxmvcod "
                     " and (o.cxmvdoccod = m.cxmvdoccod or (o.cxmvdoccod is null and m.cxmvdoccod in (41, 42))) "
                     "order by m.cxmvdoccod"),
              QStringLiteral("1,41,2,D,100.0000,t,t,t,t;1,42,2,D,102.0000,t,t,t,t;2000,46,1,D,80.0000,t,t,t,t"));
    // The refused cheque keeps its 'CS' row, as it is still in custody.
    EXPECT_EQ(linhas("select docsdocempparcod, docsdoccod from docs where docsdocsta = 'CS' order by 2"),
              QStringLiteral("1,44"));
    EXPECT_EQ(linhas("select count(*) from docs where docsdocsta <> 'CS'"), historicos) << "no history row written";
    EXPECT_EQ(f->QueryDoc.RecordCount(), 1) << "the list again: the refused cheque only";
    delete f;
}

// Two workstations reverse one custody: one 'EL'. Custody, reversal, settlement and its reversal leave the title
// open, not back in custody.
TEST_F(EstornoCustodiaTest, OneReversalAndTheRoadBackToOpen)
{
    TDatabase a, b;
    a.Open(params());
    b.Open(params());
    std::string erros[2];
    auto estornar = [&](TDatabase& banco, std::string& erro) {
        try {
            // The reversal is given company and code alone; amount and desk come from what the
            // custody stored.
            EstornarCustodiaCheque(banco, {.Empresa = 2000, .Codigo = 46, .Usuario = 2});
        } catch (const std::exception& e) {
            erro = e.what();
        }
    };
    // Same arrangement as for the custody: both calls want the locked title, and the later one
    // must read the new status before writing.
    CorrerBloqueados("select 1 from doc where doccod = 46 for update", [&] { estornar(a, erros[0]); },
                     [&] { estornar(b, erros[1]); });
    EXPECT_EQ(erros[0], "");
    EXPECT_EQ(erros[1], "O Documento: 000046 (Cod.Lanc 46) não está mais em custódia (situação LA): foi alterado em "
                        "outra estação.");
    EXPECT_EQ(linhas("select count(*) from cxmv m join tcxmv t on t.tcxmvcod = m.cxmvtcxmvcod "
                     "where t.tcxmvsigla = 'EL' and m.cxmvdoccod = 46"),
              QStringLiteral("1"));

    // Settles the same cheque for its full 80 on desk 1, dated tomorrow.
    TTituloBaixa t;
    t.Empresa = 2000;
    t.Codigo = 46;
    t.Numero = QStringLiteral("000046");
    t.ValorPago = *TDecimal::DeTexto(QStringLiteral("80"));
    t.DataPagamento = QDate::currentDate().addDays(1);
    t.Conta = 900;
    t.TipoCobranca = 12;
    BaixarDocumentos(a, {t}, {.Caixa = 1, .Usuario = 2});
    // Checked in between, so that the final 'LA' is known to come from the settlement's reversal
    // and not from a settlement that did nothing.
    EXPECT_EQ(valor(QStringLiteral("select docsta from doc where doccod = 46")), QStringLiteral("BA"));
    // The title is named by company and code, and the date is that of the settlement.
    EstornarBaixaDocumentos(a, QList<std::pair<int, int>>{{2000, 46}}, QDate::currentDate().addDays(1), 2);
    // The custody's reversal removed the 'CS' history row, so going back one status leads to 'LA'.
    EXPECT_EQ(valor(QStringLiteral("select docsta from doc where doccod = 46")), QStringLiteral("LA"));
}

// A cheque whose type posts no movement still points to an earlier one: that movement is the one reversed, on its
// desk and naming it.
TEST_F(EstornoCustodiaTest, AnEarlierMovementIsTheOneReversed)
{
    // Opens desk 3, which SetUp closed today; with it closed this cheque is refused, as in the
    // test of the marked cheques.
    sql("delete from cxf");
    EXPECT_GT(EstornarCustodiaCheque(dbkuo(), {.Empresa = 1, .Codigo = 44, .Usuario = 2}), 0);
    // Reached through the title's own movement code, which shows that it now points to the
    // reversal. The competence date is that of movement 900, six days ago, not today.
    EXPECT_EQ(linhas("select m.cxmvcxcod, m.cxmvtipo, m.cxmvv, m.cxmvobs, m.cxmv_d_conc = current_date - 6, d.docsta "
                     "from cxmv m join doc d on d.doccxmvcod = m.cxmvcod where d.doccod = 44"),
              QStringLiteral("3,D,100.0000,Lançamento de Estorno referente ao movimento 900,t,LA"));
}

// The reversal's refusals before anything is written: nothing marked; a competence date before the custody's.
TEST_F(EstornoCustodiaTest, TheReversalsRefusals)
{
    // The list is filled but no row is marked, which is refused without any question first.
    QPointer<TFormEstCustCheque> f = abrir();
    respostas.Responder(mrOk);
    f->tbGravarClick();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Selecione pelo menos um documento."));
    // With the box off, the date typed beside it is used: yesterday, one day before the custodies
    // made today.
    f->CBCompetencia->setChecked(false);
    f->DTPcompetencia->setDate(QDate::currentDate().addDays(-1));
    ASSERT_TRUE(f->QueryDoc.Locate(QStringLiteral("doccod"), 41));
    f->DBGrid1->OnDblClick(*f->DBGrid1);
    respostas.Responder(mrOk);
    f->tbGravarClick();
    // Just the start is compared, because the custody's date follows. The message names the cheque
    // by its invoice, 501.
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(
        QStringLiteral("Não é possivel estornar uma custódia de cheque usando uma data de competência anterior à data "
                       "de competência da antecipação.\r\nO Documento 501 foi antecipado em  ")))
        << respostas.Ultima().mensagem.toStdString();
    // Neither attempt posted a reversal movement.
    EXPECT_EQ(linhas("select count(*) from cxmv m join tcxmv t on t.tcxmvcod = m.cxmvtcxmvcod "
                     "where t.tcxmvsigla = 'EL'"),
              QStringLiteral("0"));
    delete f;
}

} // namespace
