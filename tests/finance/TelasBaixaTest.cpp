// The settlement screen and the settlement reversal screens, driven as the clerk does on the test's database.
#include "finance/services/UnBaixaDocumentos.h"
#include "finance/settlement/UnFormBaiEst.h"
#include "finance/settlement/UnFormBaiRC.h"
#include "framework/search/FormL.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPointer>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Drives the settlement and reversal screens against seeded titles and checks what they leave in
// the title and cash tables. The fixture signs in as user 2 and seeds two receivables and two
// payables of 100 each; the reversal tests first settle some of them through the service. A test
// then shows a form, lists its rows, marks some by double-click and presses the save button.
// Answers to dialogs have to be queued before the click that opens them, because the click returns
// only when the dialogs are done. Results are read back by SQL rather than trusted from the form.
class TelasBaixaTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        // Codes below 20 are receivables (CRC, account 900) and codes from 20 up are payables
        // (CPO, account 901); baixar() relies on this split. In each pair one title is due today
        // and the other tomorrow, all on the server's clock.
        sql("insert into par (parcod, pardes) values (50, 'MERCADO BOM'), (60, 'FORNECEDOR SUL');"
            "insert into tc (tccod, tcdes, tctdoc, tclancx) values (1, 'DINHEIRO', 'DH', 'S');"
            "insert into conta (conta_id, conta_descricao, conta_tipo) values (900, 'VENDAS', 'R'), "
            "  (901, 'DESPESAS', 'D');"
            "insert into cx (cxcod, cxdes) values (1, 'CAIXA'), (2, 'BANCO');"
            "insert into doc (docempparcod, doccod, doctipo, docsta, docv, docnum, doctccod, docdvenc, docdlan, "
            "  doc_conta_id, docdevparcod) values"
            " (1, 11, 'CRC', 'LA', 100, '000011', 1, current_date, now(), 900, 50),"
            " (1, 12, 'CRC', 'LA', 100, '000012', 1, current_date + 1, now(), 900, 50),"
            " (1, 21, 'CPO', 'LA', 100, '000021', 1, current_date, now(), 901, 60),"
            " (1, 22, 'CPO', 'LA', 100, '000022', 1, current_date + 1, now(), 901, 60)");
    }
    // Settles titles through the service as another screen would have.
    void baixar(std::initializer_list<int> codigos, int caixa)
    {
        // All the codes go to the service in one call and into one desk. Each title is paid at its
        // full value of 100, so no discount or interest enters the reversal tests.
        QList<TTituloBaixa> lista;
        for (int c : codigos) {
            TTituloBaixa t;
            t.Empresa = 1;
            t.Codigo = c;
            t.Numero = QString::number(c);
            t.ValorPago = *TDecimal::DeTexto("100");
            t.DataPagamento = hoje();
            // The account follows the code ranges of SetUp: 11 gives 900, 21 gives 901.
            t.Conta = c < 20 ? 900 : 901;
            t.TipoCobranca = 1;
            lista << t;
        }
        TOpcoesBaixa o;
        o.Caixa = caixa;
        o.Usuario = 2;
        BaixarDocumentos(dbkuo(), lista, o);
    }
    // The server's day.
    QDate hoje() { return QDate::fromString(valor("select current_date"), Qt::ISODate); }
    static void marcar(TFormEstornoBaixa* f, int codigo)
    {
        // The double-click acts on the current row, so the title has to be located first. The
        // fatal assertion is possible here because the function returns void; on failure it leaves
        // this helper only, not the calling test.
        ASSERT_TRUE(f->QueryDoc.Locate(QStringLiteral("doccod"), codigo));
        f->DBGridDoc->OnDblClick(*f->DBGridDoc);
    }
    ScriptedAnswers respostas;
};

// 90,00 paid of 100,00 records 10,00 of discount without a question (exactly 10 %); 110,00 records 10,00 of interest;
// the marked titles are settled into the desk with their paid amounts.
TEST_F(TelasBaixaTest, TheSettlementScreenRecordsTheDifferenceAndSettles)
{
    // QPointer turns null if the form is destroyed elsewhere, so the delete at the end of the test
    // cannot hit a form that is already gone.
    QPointer<TFormBaiRC> f = new TFormBaiRC;
    // The direction is given before the form is shown; the same class serves payables when the
    // property is "PAGAR".
    f->setProperty("Tipo", QStringLiteral("RECEBER"));
    MostrarAtiva(f);
    // Only the first 35 characters are compared, which end inside the version number, so the rest
    // of the title may vary.
    EXPECT_EQ(f->windowTitle().left(35), QStringLiteral("Baixa de Títulos a Receber - [v23.0"));
    f->CheckQData->setChecked(true);
    f->tbSelecionarClick();
    ASSERT_EQ(f->QueryDoc.RecordCount(), 2) << "the receivables only";

    // Marks the title and then types the paid amount into its row. The amount goes in as text, so
    // it passes through the field's own reading of a decimal comma. The row stays current after
    // Post, which lets the checks below read the worked-out fields directly.
    const auto pagar = [&](int codigo, const char* valor) {
        ASSERT_TRUE(f->QueryDoc.Locate(QStringLiteral("doccod"), codigo));
        f->DBGridDoc->OnDblClick(*f->DBGridDoc);
        f->QueryDoc.Edit();
        f->QueryDoc[u"valor_pag"].SetAsString(QString::fromLatin1(valor));
        f->QueryDoc.Post();
    };
    // 100,00 less 90,00 leaves 10,00 unpaid, which becomes discount while the interest stays at
    // zero.
    pagar(11, "90,00");
    EXPECT_EQ(f->QueryDoc[u"docdescb"].AsDecimal().Texto(), QStringLiteral("10.0000"));
    EXPECT_EQ(f->QueryDoc[u"docjurosb"].AsDecimal().Texto(), QStringLiteral("0.0000"));
    EXPECT_EQ(f->QueryDoc[u"docdpag"].AsDate().toString(Qt::ISODate), valor("select current_date"))
        << "the server's day";
    // 110,00 is 10,00 above the title's 100,00, and the excess becomes interest.
    pagar(12, "110");
    EXPECT_EQ(f->QueryDoc[u"docjurosb"].AsDecimal().Texto(), QStringLiteral("10.0000"));
    EXPECT_EQ(f->Quantidade(), 2);
    // 90,00 + 110,00, the sum of the amounts typed for the two marked rows.
    EXPECT_EQ(f->TotalPago().Texto(), QStringLiteral("200.0000"));
    FotografarTela(f, {.Abas = "PageControl1", .Aba = 0, .Textos = {{"DBGridDoc[0,0]", "X"}, {"LabelAguardando", "Aguardando Baixa"}, {"cbSituacao", "Todos os Títulos"}}});

    f->EditCxCod->setText(QStringLiteral("1"));
    respostas.Responder(mrYes); // "Tem certeza que deseja prosseguir com a baixa?"; no 10 % question follows
    Achar<QAbstractButton>(f, "tbGravar")->click();
    // Each title prints as code, status, discount and interest. The aggregate folds both rows into
    // one text, so a single comparison covers them, and the explicit order keeps it stable.
    EXPECT_EQ(valor("select string_agg(doccod || docsta || ':' || docdescb || '/' || docjurosb, ' ' order by doccod) "
                    "from doc where doccod in (11, 12)"),
              QStringLiteral("11BA:10.0000/0.0000 12BA:0.0000/10.0000"));
    // The desk receives what was really paid, one credit per title: 90 and 110, not the face value
    // of 100.
    EXPECT_EQ(valor("select string_agg(cxmvdoccod || cxmvtipo || cxmvv, ' ' order by cxmvdoccod) from cxmv"),
              QStringLiteral("11C90.0000 12C110.0000"));
    EXPECT_EQ(f->QueryDoc.RecordCount(), 0) << "the list runs again";
    // The clerk is told what was written.
    EXPECT_EQ(f->StatusBar1->TextoPainel(0), QStringLiteral("Baixa gravada: 2 documento(s), total pago 200,00"));
    delete f;
}

// The grid's code cells open their list on the space bar and take the chosen row with its description; the
// account cell's list and the account filter's list hold the accounts of the screen's direction only.
TEST_F(TelasBaixaTest, CodeCellsAndTheAccountFilterListOnlyTheDirectionsRows)
{
    // Every added account tests one reason for being listed or left out: 902 is the second type of
    // the receivable side (E), 905 that of the payable side (C), 903 is inactive and 904 is not
    // shown on title screens.
    sql("insert into tc (tccod, tcdes, tctdoc) values (2, 'CHEQUE', 'CH');"
        "insert into conta (conta_id, conta_descricao, conta_tipo, conta_status, conta_showtela_cpr) values "
        "  (902, 'ADIANTAMENTOS', 'E', 'A', 'S'), (903, 'ANTIGA', 'R', 'I', 'S'), (904, 'INTERNA', 'R', 'A', 'N'),"
        "  (905, 'FRETES', 'C', 'A', 'S')");
    // The next list: its codes kept, the row of `escolher` chosen (0: left with Esc).
    const auto lista = [this](QStringList& codigos, int escolher) {
        // The handler runs later, when the list opens. It therefore copies `escolher`, whose
        // parameter is gone by then, and refers to `codigos`, which has to outlive the dialog.
        respostas.ResponderDialogo([&codigos, escolher](QWidget& w) {
            auto& l = static_cast<TFormL&>(w);
            codigos.clear();
            // The walk leaves the cursor past the last row, so the chosen row is located again
            // afterwards.
            for (l.QueryLoc.First(); !l.QueryLoc.Eof(); l.QueryLoc.Next())
                codigos << l.QueryLoc.Fields(0).AsString();
            if (escolher == 0)
                return int(mrCancel);
            // The first column is the key of whichever list is open, so one helper serves accounts
            // and collection types. A fatal assertion cannot be used here because the handler
            // returns a value.
            EXPECT_TRUE(l.QueryLoc.Locate(l.QueryLoc.Fields(0).FieldName(), escolher));
            l.DBGridBDblClick();
            return l.ModalResult();
        });
    };
    const auto espaco = [](TFormBaiRC* f, const char* campo) {
        // The key acts on the selected column, so the cell is selected by its field name before
        // the handler is called.
        f->DBGridDoc->SetSelectedIndex(f->DBGridDoc->ColumnByFieldName(QString::fromLatin1(campo))->Index());
        QChar k(u' ');
        TEventosControle::De(f->DBGridDoc)->OnKeyPress(f->DBGridDoc, k);
    };
    // One case per direction: the title to edit, the accounts its list must and must not hold, and
    // the account to choose with its expected description. Account 904 appears in neither set,
    // since it is checked on the filter's list only.
    struct Caso {
        const char* tipo;
        int titulo;
        QStringList listadas, recusadas;
        int escolhida;
        const char* descricao;
    } casos[] = {{"RECEBER", 11, {"900", "902"}, {"901", "903", "905"}, 902, "ADIANTAMENTOS"},
                 {"PAGAR", 21, {"901", "905"}, {"900", "902", "903"}, 905, "FRETES"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        QPointer<TFormBaiRC> f = new TFormBaiRC;
        f->setProperty("Tipo", QString::fromLatin1(c.tipo));
        MostrarAtiva(f);
        f->CheckQData->setChecked(true);
        f->tbSelecionarClick();
        ASSERT_TRUE(f->QueryDoc.Locate(QStringLiteral("doccod"), c.titulo));

        QStringList codigos;
        lista(codigos, c.escolhida);
        espaco(f, "doc_conta_id");
        for (const QString& k : c.listadas)
            EXPECT_TRUE(codigos.contains(k)) << k.toStdString();
        for (const QString& k : c.recusadas)
            EXPECT_FALSE(codigos.contains(k)) << k.toStdString();
        // Choosing 902 has to change both the code and the description beside it; the code alone
        // would leave the old name on the row.
        EXPECT_EQ(f->QueryDoc[u"doc_conta_id"].AsInteger(), c.escolhida);
        EXPECT_EQ(f->QueryDoc[u"conta"].AsString(), QString::fromLatin1(c.descricao));

        lista(codigos, 2);
        espaco(f, "doctccod");
        // The list's order, among this test's own collection types (the installation brings others).
        codigos.removeIf([](const QString& k) { return k != QLatin1String("1") && k != QLatin1String("2"); });
        // CHEQUE (2) sorts before DINHEIRO (1), so an order by code would give the opposite
        // result.
        EXPECT_EQ(codigos, QStringList({"2", "1"})) << "by description";
        EXPECT_EQ(f->QueryDoc[u"doctccod"].AsInteger(), 2);
        EXPECT_EQ(f->QueryDoc[u"cobranca"].AsString(), QStringLiteral("CHEQUE"));

        // The filter: accounts shown on title screens, of the direction.
        lista(codigos, 0);
        Achar<QAbstractButton>(f, "sbConta")->click();
        for (const QString& k : c.listadas)
            EXPECT_TRUE(codigos.contains(k)) << k.toStdString();
        // The filter refuses the same accounts as the cell and also 904, whose flag keeps it off
        // title screens.
        for (const QString& k : c.recusadas + QStringList{"904"})
            EXPECT_FALSE(codigos.contains(k)) << k.toStdString();
        // Drops the codes chosen into the row, which were not saved, before the list is closed.
        f->QueryDoc.Cancel();
        f->QueryDoc.Close();
        delete f;
    }
}

// Settling a payroll's payable also settles that payroll's open advance vouchers, without a cash movement of theirs.
TEST_F(TelasBaixaTest, APayrollsVouchersAreSettledWithIt)
{
    // The rows of cde tie each cpr entry to its title: 1 to 21, 2 to 31 and 3 to 32. Entries 1 and
    // 2 share payroll 5, so settling 21 must reach 31, while 32 hangs on payroll 6.
    sql("insert into cpr (cprempparcod, cprcod, cprtipo, cprfolhacod) values (1, 1, 'CPO', 5), (1, 2, 'CRV', 5),"
        "  (1, 3, 'CRV', 6);"
        "insert into doc (docempparcod, doccod, doctipo, docsta, docv, docnum, doctccod, docdvenc, docdlan, "
        "  doc_conta_id, docdevparcod) values"
        " (1, 31, 'CRV', 'LA', 40, '000031', 1, current_date, now(), 900, 60),"
        " (1, 32, 'CRV', 'LA', 50, '000032', 1, current_date, now(), 900, 60);"
        "insert into cde values (1, 1, 1, 21), (1, 2, 1, 31), (1, 3, 1, 32)");
    QPointer<TFormBaiRC> f = new TFormBaiRC;
    f->setProperty("Tipo", QStringLiteral("PAGAR"));
    MostrarAtiva(f);
    f->CheckQData->setChecked(true);
    f->tbSelecionarClick();
    ASSERT_TRUE(f->QueryDoc.Locate(QStringLiteral("doccod"), 21));
    // The row is only marked and no amount is typed, so the title is paid in full, as the movement
    // of 100 below confirms.
    f->AlternarMarcacao();
    f->EditCxCod->setText(QStringLiteral("1"));
    respostas.Responder(mrYes);
    Achar<QAbstractButton>(f, "tbGravar")->click();
    EXPECT_EQ(valor("select string_agg(doccod || docsta, ' ' order by doccod) from doc where doccod in (21, 31, 32)"),
              QStringLiteral("21BA 31BA 32LA"))
        << "the voucher of another payroll stays open";
    // One debit for the payable is all that may exist; a movement for voucher 31 would add a
    // second entry to this text.
    EXPECT_EQ(valor("select string_agg(cxmvdoccod || cxmvtipo || cxmvv, ' ') from cxmv"), QStringLiteral("21D100.0000"));
    delete f;
}

// The payables screen restores each title alone: the first is reversed and reported, the second, whose desk closed
// on its settlement day, is refused and stays settled.
TEST_F(TelasBaixaTest, PayablesAreRestoredOneByOne)
{
    // Two calls are needed because the desk is an option of the whole call, and the two titles
    // have to sit in different desks.
    baixar({21}, 1);
    baixar({22}, 2);
    // Desk 2 closes only after 22 was settled into it, so it is the reversal, not the settlement,
    // that meets the closed day. Desk 1 has no closing at all.
    sql("insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech) values (1, 2, current_date)");
    QPointer<TFormBaiEstCP> f = new TFormBaiEstCP;
    MostrarAtiva(f);
    f->CheckQData->setChecked(true);
    f->Selecionar();
    ASSERT_EQ(f->QueryDoc.RecordCount(), 2);
    marcar(f, 21);
    marcar(f, 22);
    respostas.Responder(mrYes).AceitarAvisos();
    Achar<QAbstractButton>(f, "tbGravar")->click();
    // A restored title loses its payment date. The coalesce is needed because joining text with
    // null gives null, and string_agg would then leave title 21 out.
    EXPECT_EQ(valor("select string_agg(doccod || docsta || coalesce(docdpag::text, '-'), ' ' order by doccod) "
                    "from doc where doccod in (21, 22)"),
              QStringLiteral("21LA- 22BA") + hoje().toString(Qt::ISODate));
    EXPECT_EQ(valor("select string_agg(cxmvdoccod || cxmvsta, ' ' order by cxmvdoccod) from cxmv"),
              QStringLiteral("21X 22B"));
    // The first text is the confirmation question, skipped here. After it comes one message per
    // title in marking order, so the refusal of 22 did not hold back 21.
    EXPECT_EQ(respostas.TextosMensagens().mid(1),
              QStringList({QStringLiteral("Documento estornado com sucesso."),
                           QStringLiteral("A baixa do documento: 22  não pode ser estornada, o caixa deste movimento "
                                          "já está fechado.")}));
    EXPECT_EQ(f->QueryDoc.RecordCount(), 1) << "the list runs again";
    delete f;
}

// The receivables screen voids every live movement of the title; the general screen posts a counter-movement on
// each row's "Dt. Estorno" instead and keeps the settlement's own.
TEST_F(TelasBaixaTest, ReceivablesRestoredOrCounteredOnTheReversalDay)
{
    baixar({11, 12}, 1);
    // A second live movement on title 11, made outside the settlement. It shows that the
    // receivables screen voids everything tied to the title, not just the settlement's own row.
    sql("insert into cxmv (cxmvempparcod, cxmvcod, cxmvcxcod, cxmvtipo, cxmvv, cxmvdlanc, cxmv_d_conc, cxmvsta, "
        "  cxmvdoccod) values (1, 900, 1, 'C', 5, now(), current_date, 'B', 11)");
    QPointer<TFormBaiEstCR> cr = new TFormBaiEstCR;
    MostrarAtiva(cr);
    cr->CheckQData->setChecked(true);
    // Narrows the list to title 11, so that 12 stays settled for the general screen below.
    cr->EditDoc->setText(QStringLiteral("11"));
    cr->Selecionar();
    ASSERT_EQ(cr->QueryDoc.RecordCount(), 1);
    marcar(cr, 11);
    respostas.Responder(mrYes).AceitarAvisos();
    Achar<QAbstractButton>(cr, "tbGravar")->click();
    EXPECT_EQ(valor("select string_agg((cxmvcod = 900)::text || cxmvsta, ' ' order by cxmvcod) from cxmv "
                    "where cxmvdoccod = 11"),
              QStringLiteral("falseX trueX"));
    delete cr;

    QPointer<TFormBaiEst> geral = new TFormBaiEst;
    geral->setProperty("Tipo", QStringLiteral("RECEBER"));
    MostrarAtiva(geral);
    EXPECT_EQ(geral->windowTitle().left(37), QStringLiteral("Estorno de Baixa de Títulos a Receber"));
    geral->CheckQData->setChecked(true);
    geral->Selecionar();
    // Only 12 is left to reverse, since 11 is open again.
    ASSERT_EQ(geral->QueryDoc.RecordCount(), 1);
    marcar(geral, 12);
    geral->QueryDoc.Edit();
    // A day other than the settlement's, so the check below can tell the two movements apart by
    // date.
    geral->QueryDoc[u"dtconciliacao"].SetAsDate(hoje().addDays(1));
    geral->QueryDoc.Post();
    EXPECT_EQ(geral->StatusBar1->TextoPainel(1), QStringLiteral("100,00")) << "the marked rows' total";
    FotografarTela(geral, {.Textos = {{"DBGridDoc[0,0]", "X"}, {"Label_EditDev", "Devedor"}, {"cbTipoData", "Dt. Lançamento"}}});
    respostas.Responder(mrYes);
    Achar<QAbstractButton>(geral, "tbGravar")->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Contas estornadas com sucesso."));
    // Subtracting dates gives whole days: the settlement's credit stays live on day 0 and an equal
    // debit lands on day 1.
    EXPECT_EQ(valor("select string_agg(cxmvtipo || cxmvsta || cxmvv || ':' || (cxmv_d_conc - current_date), ' ' "
                    "order by cxmvcod) from cxmv where cxmvdoccod = 12"),
              QStringLiteral("CB100.0000:0 DB100.0000:1"));
    EXPECT_EQ(valor("select docsta from doc where doccod = 12"), QStringLiteral("LA"));
    delete geral;
}

} // namespace
