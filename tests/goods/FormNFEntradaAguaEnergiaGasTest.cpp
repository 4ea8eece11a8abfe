// The utility bill entry offscreen on the test's database: a bill with its lines entered, altered and totalled,
// saved with its payable (with and without the payables authorisation), the save's and the line panel's refusals as
// tables, and the deletion with its guard against a title already moved.
#include "framework/search/FormL.h"
#include "framework/widgets/DBGrid.h"
#include "goods/utilitybills/UnFormNFEntradaAguaEnergiaGas.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTest>

#include <functional>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Drives the real entry screen through its widgets, exit handlers and data module, then reads the
// database back as text to compare whole rows. The fixture seeds one supplier, operation and
// collection type, opens the form and keeps a queue of dialog answers. A test usually runs nova
// for the header, linha for the lines and gravar for the save, in that order, because lines need a
// header being inserted. Answers are queued before the action that raises the question. The Foto
// fixture reuses the same steps to capture the filled screen.
class FormNFEntradaAguaEnergiaGasTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        // Operation 600 carries cost centre 3 and account 901, which no test types: they reach the
        // payable only through the operation. The last statement turns the payables authorisation
        // off, so a test that wants it must switch it on itself.
        sql("insert into par (parcod, pardes, parfan, parsit, parcnpjcpf) values"
            " (60, 'COMPANHIA DE ENERGIA', 'ENERGIA', 'A', '11222333000181');"
            "insert into forn (forparcod) values (60);"
            // In the company's state: its lines take the state's entry codes (1253).
            "update par set parmuncod = (select parmuncod from par where parcod = 1) where parcod = 60;"
            "insert into conta (conta_id, conta_descricao, conta_tipo) values (901, 'ENERGIA ELETRICA', 'D');"
            "insert into centro_custo (cc_id, cc_descricao, cc_nivel) values (3, 'ADMINISTRATIVO', 1);"
            "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp, opnf_cc_id,"
            " opnf_conta_id) values (600, 'ENTRADA DE SERVICO', 'E', 'A', 'SE', 'G', 'NF', 3, 901);"
            "insert into tc (tccod, tcdes, tccom) values (7, 'BOLETO', 'S') on conflict (tccod) do nothing;"
            "insert into proserv (proservcod, proservdes, proservvl) values (1, 'CONSUMO', 1), (2, 'ILUMINACAO', 1);"
            "update conf set confusaautorizacaocpag = 'N' where confempparcod = 1");
        // Set before the form exists, so a notice raised while it opens is answered as well.
        respostas.AceitarAvisos();
        f = new TFormNFEntradaAguaEnergiaGas;
        MostrarAtiva(f);
    }
    void TearDown() override
    {
        // The form is destroyed before the base class tears down what it works on. The QPointer is
        // null if the form has already gone, and deleting null does nothing.
        delete f.data();
        CadastroTest::TearDown();
    }
    void clicar(const char* nome) { Achar<QAbstractButton>(f, nome)->click(); }
    // A new bill of the supplier, operation and collection type, emitted and due on 10/03/2026.
    void nova(const char* modelo = "06")
    {
        clicar("tbNovo");
        TQuery& s = f->DM->QServ;
        s[u"servcliparcod"].SetAsInteger(60);
        s[u"servopnfcod"].SetAsInteger(600);
        // Assigning the field from code moves no focus, so the exit handler is called by hand to
        // apply the operation to the bill.
        f->EditOperacaoExit();
        s[u"servtccod"].SetAsInteger(7);
        s[u"servnfnum"].SetAsInteger(4521);
        s[u"servnfserie"].SetAsString(QStringLiteral("U"));
        s[u"servdtemi"].SetAsDateTime(QDateTime(QDate(2026, 3, 10), QTime()));
        // The due date is set on its own widget, whereas the emission date goes through the query
        // field. Equal dates are the lowest pair the save accepts.
        f->DateVencimento->setDate(QDate(2026, 3, 10));
        // Entries are matched by their leading code, so their descriptions may change freely. An
        // unknown code gives -1 and leaves the combo with no selection.
        f->cbModelo->setCurrentIndex(f->cbModelo->findText(QString::fromUtf8(modelo), Qt::MatchStartsWith));
        // Only model 06 gets a connection type and a voltage group here; for model 28 the
        // connection combo is disabled. Positions 3 and 7 are later expected in the table as 3 and
        // 07.
        if (QLatin1String(modelo) == QLatin1String("06")) {
            f->cbTipoLigacao->setCurrentIndex(3);
            f->cbGrupoTensao->setCurrentIndex(7);
        }
    }
    // A line typed in the panel; Enter in its observation adds it.
    void linha(const char* servico, const char* total, const char* bcICMS = "", const char* aliqICMS = "")
    {
        f->EditServCod->setText(QString::fromLatin1(servico));
        // Leaving the code must come before the amounts are typed: for an item already listed this
        // step asks what to do and loads the stored line over the panel.
        f->EditServCodExit();
        f->EditVlTotal->setText(QString::fromUtf8(total));
        f->EditCFOP->setText(QStringLiteral("1253"));
        f->EditCST->setText(QStringLiteral("090"));
        Achar<QLineEdit>(f, "EditBCICMS")->setText(QString::fromUtf8(bcICMS));
        Achar<QLineEdit>(f, "EditAliqICMS")->setText(QString::fromUtf8(aliqICMS));
        // Works out the tax from the base and rate just typed: 1.234,56 at 12 % is 148,1472, shown
        // as 148,15. It has to run before Enter adds the line.
        f->CalcularImpostosItem();
        f->EditObsItem->setFocus();
        // Real key events are needed, since setText would skip the upper-casing that turns this
        // into MARCO.
        QTest::keyClicks(f->EditObsItem, QStringLiteral("marco")); // upper-cased as typed
        QTest::keyClick(f->EditObsItem, Qt::Key_Return);
    }
    void gravar()
    {
        // Queued first because the confirmation is raised inside the click, which does not return
        // until it is answered.
        respostas.Responder(mrYes);
        clicar("tbGravar");
    }

    QPointer<TFormNFEntradaAguaEnergiaGas> f;
    ScriptedAnswers respostas;
};

TEST_F(FormNFEntradaAguaEnergiaGasTest, ABillIsSavedWithItsLinesAndItsPayable)
{
    nova();
    linha("1", "1.234,56", "1.234,56", "12");
    EXPECT_EQ(Achar<QLineEdit>(f, "DBEditVlTotalNota")->text(), QStringLiteral("1.234,56"));
    linha("2", "25,90");
    // The same item again: altered, its line loaded with the amounts as shown, then written back.
    respostas.Responder(mrYes); // "&Alterar"
    f->EditServCod->setText(QStringLiteral("1"));
    f->EditServCodExit();
    EXPECT_EQ(f->EditVlTotal->text(), QStringLiteral("1.234,56"));
    EXPECT_EQ(Achar<QLineEdit>(f, "EditVlICMS")->text(), QStringLiteral("148,15"));
    f->EditObsItem->setText(QStringLiteral("MARCO"));
    // Called directly instead of pressing Enter. Counting the altered line twice would give
    // 2.495,02; the right total is 1.234,56 + 25,90 = 1.260,46.
    f->IncluirItem();
    EXPECT_EQ(Achar<QLineEdit>(f, "DBEditVlTotalNota")->text(), QStringLiteral("1.260,46"))
        << "the header total is the sum of the lines, the altered one counted once";
    // The cursor is placed on the second service explicitly, so the description check does not
    // depend on where the alteration left it.
    ASSERT_TRUE(f->DM->QServI.Locate(QStringLiteral("serviproservcod"), 2));
    EXPECT_EQ(f->DM->QServI[u"proservdes"].AsString(), QStringLiteral("ILUMINACAO")) << "the grid names the service";
    f->cbConsumo->setCurrentIndex(6);
    f->MemoObs->setPlainText(QStringLiteral("CONTA DE MARCO"));
    gravar(); // due on the emission date: accepted
    // Reading the last message with value() yields an empty text when there was none, so the check
    // fails with a readable difference instead of stopping on an empty list.
    EXPECT_EQ(respostas.TextosMensagens().value(respostas.TextosMensagens().size() - 1),
              QStringLiteral("Entrada gravada com sucesso."))
        << respostas.TextosMensagens().join('|').toStdString();
    // The trailing 2 and 1 are the user logged in by SetUp and the company. The ICMS base is that
    // of the first line alone, as the second was typed without one.
    EXPECT_EQ(linhas("select servsta, servmodelo, servcodconsumo, servcodtipoligacao, servcodgrupotensao, servvltotal,"
                     " servbcicms, servvlicms, servobs, servcadusuparcod, servempparcod from serv"),
              QStringLiteral("FT,06,06,3,07,1260.4600,1234.5600,148.1500,CONTA DE MARCO,2,1"));
    // linhas joins columns with commas and rows with semicolons. The quantity of 1 is never typed,
    // the CST typed as 090 is read back as 90, and the empty ICMS base is stored as zero.
    EXPECT_EQ(linhas("select serviproservcod, serviservcod = (select servcod from serv), serviqtde, servivltotal,"
                     " servicstcod, servicfopcod, servibcicms, serviobs from servi order by 1"),
              QStringLiteral("1,t,1.0000,1234.5600,90,1253,1234.5600,MARCO;2,t,1.0000,25.9000,90,1253,0.0000,MARCO"));
    // Account 901 and cost centre 3 come from the operation, collection type 7 from the bill.
    // Without the authorisation the payable is A and its installment E; with it both are P.
    EXPECT_EQ(linhas("select cprsta, cprservcod = (select servcod from serv), cprparcod, cprdocnum, cprvt,"
                     " cpr_conta_id, cpr_cc_id, cprpgcod, cprpgv, cprpgdvenc::date, cprpgtccod, cprpgsta"
                     " from cpr join cprpg on cprpgcprcod = cprcod and cprpgcprempparcod = cprempparcod"),
              QStringLiteral("A,t,60,4521,1260.4600,901,3,1,1260.4600,2026-03-10,7,E"));
    EXPECT_EQ(linhas("select docsta, docv, doctccod, docdevparcod from doc"), QStringLiteral("LA,1260.4600,7,60"));
    EXPECT_EQ(linhas("select cprpg_d_lanc::date, cprpg_d_competencia = (select docdsta::date from doc) from cprpg"),
              QStringLiteral("2026-03-10,t"))
        << "the installment is launched on the emission date, its competence is the save's time";
    EXPECT_EQ(f->DM->QServ[u"servsta"].AsString(), QStringLiteral("FT")) << "the saved bill is shown";
    EXPECT_EQ(f->DateVencimento->date(), QDate(2026, 3, 10));
}

TEST_F(FormNFEntradaAguaEnergiaGasTest, WithThePayablesAuthorisationThePayableWaitsWithoutATitle)
{
    // SetUp has already built the form, so this test also requires the setting to be read later
    // than the form's construction.
    sql("update conf set confusaautorizacaocpag = 'S' where confempparcod = 1");
    nova("28");
    EXPECT_FALSE(f->cbTipoLigacao->isEnabled());
    f->DM->QServ[u"servcliparcod"].Clear(); // the supplier is not required: the payable then has no party
    linha("1", "80,00");
    gravar();
    EXPECT_EQ(linhas("select servmodelo, servcodtipoligacao is null, servcodgrupotensao is null from serv"),
              QStringLiteral("28,t,t"));
    EXPECT_EQ(linhas("select cprsta, cprpgsta, (select count(*) from doc), cprparcod is null from cpr"
                     " join cprpg on cprpgcprcod = cprcod"),
              QStringLiteral("P,P,0,t"));
    // A bill without supplier is still found by the search.
    const int codigo = f->DM->QServ[u"servcod"].AsInteger();
    // Closing the query first means the final comparison can only pass if the search itself brings
    // the bill back.
    f->DM->QServ.Close();
    bool achada = false;
    respostas.ResponderDialogo([&](QWidget& w) {
        auto& l = static_cast<TFormL2&>(w);
        // The row is located by the list's first column, which therefore has to hold the bill's
        // code.
        achada = l.QueryLoc.Locate(l.QueryLoc.Fields(0).FieldName(), codigo);
        if (!achada)
            return int(mrCancel);
        // The double-click picks the current row and sets the modal result, which is handed back
        // as the dialog's answer.
        l.DBGridBDblClick();
        return l.ModalResult();
    });
    clicar("tbBuscar");
    EXPECT_TRUE(achada);
    EXPECT_EQ(f->DM->QServ[u"servcod"].AsInteger(), codigo);
}

TEST_F(FormNFEntradaAguaEnergiaGasTest, AGridLineGoesBackToThePanelWhichEmptiesWhenLeft)
{
    nova();
    linha("1", "1.234,56", "1.234,56", "12");
    linha("2", "25,90");
    f->PageControl1->setCurrentIndex(1);
    auto* grade = Achar<TDBGrid>(f, "DBGridItens");
    // The double-click acts on the current row, and the line added last is service 2, so the
    // cursor is moved to service 1 first.
    ASSERT_TRUE(f->DM->QServI.Locate(QStringLiteral("serviproservcod"), 1));
    grade->setFocus();
    respostas.Responder(mrYes); // "&Alterar"
    grade->OnDblClick(*grade);
    EXPECT_EQ(f->EditServCod->text(), QStringLiteral("1"));
    EXPECT_EQ(f->EditVlTotal->text(), QStringLiteral("1.234,56"));
    EXPECT_EQ(Achar<QLineEdit>(f, "EditVlICMS")->text(), QStringLiteral("148,15"));
    EXPECT_TRUE(f->EditVlTotal->hasFocus());
    // Moving the focus out of the panel is the trigger under test. The previous check made sure
    // the focus was inside it.
    grade->setFocus();
    for (QLineEdit* e : {f->EditServCod, f->EditServDes, f->EditVlTotal, Achar<QLineEdit>(f, "EditVlICMS")})
        EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString() << ": the panel empties when left";
    EXPECT_EQ(f->DM->QServI.RecordCount(), 2) << "the lines stay";
}

TEST_F(FormNFEntradaAguaEnergiaGasTest, TheSaveAndTheLinePanelRefuseWhatIsMissing)
{
    const struct {
        const char* caso;
        std::function<void(TFormNFEntradaAguaEnergiaGas*)> mudar;
        const char* recusa;
    } casos[] = {
        {"sem itens", [](auto* f) { f->DM->QServI.CancelUpdates(); }, "Informe os itens da nota fiscal."},
        {"sem tipo de ligação", [](auto* f) { f->cbTipoLigacao->setCurrentIndex(0); }, "Informe o Tipo de Ligação"},
        {"sem grupo de tensão", [](auto* f) { f->cbGrupoTensao->setCurrentIndex(0); }, "Informe o Grupo de Tensão"},
        {"sem modelo", [](auto* f) { f->cbModelo->setCurrentIndex(0); }, "Selecione o Modelo do Serviço"},
        {"vencimento antes da emissão", [](auto* f) { f->DateVencimento->setDate(QDate(2026, 3, 9)); },
         "A data de vencimento deve ser igual ou maior que a data de emissãoDt. Venc.: 09/03/2026\r\n"
         "Dt. Emi. : 10/03/2026"},
        {"sem operação", [](auto* f) { f->DM->QServ[u"servopnfcod"].Clear(); },
         "É obrigatório o preenchimento do campo \"Operação\""},
    };
    // A complete bill is built afresh and then spoiled in one respect, so the refusal can only
    // come from that change. The message log is cleared after the typing, just before the save.
    for (const auto& c : casos) {
        nova();
        linha("1", "50,00");
        c.mudar(f);
        respostas.Limpar();
        respostas.AceitarAvisos();
        respostas.Responder(mrYes);
        clicar("tbGravar");
        EXPECT_EQ(respostas.TextosMensagens().value(respostas.TextosMensagens().size() - 1), QString::fromUtf8(c.recusa))
            << c.caso;
        EXPECT_EQ(linhas("select count(*) from serv"), QStringLiteral("0")) << c.caso;
        EXPECT_TRUE(f->DM->QServ.IsEditing()) << c.caso << ": the bill stays in insertion";
        // Ends the insertion so that the next case starts from a new bill.
        f->DM->QServ.Cancel();
    }
    // A bill abandoned with its lines leaves none of them behind.
    nova();
    linha("1", "50,00");
    f->DM->QServ.Cancel();
    EXPECT_TRUE(f->DM->QServI.IsEmpty());
    // A model change clears the consumption class; the class lists follow the model.
    nova("29");
    f->cbConsumo->setCurrentIndex(3);
    f->cbModelo->setCurrentIndex(f->cbModelo->findText(QStringLiteral("99"), Qt::MatchStartsWith));
    EXPECT_EQ(f->cbConsumo->currentIndex(), 0);
    // Model 99 leaves a single entry in the class list, the one at position 0 that stands for no
    // choice.
    EXPECT_EQ(f->cbConsumo->count(), 1);

    const struct {
        const char *servico, *total, *cfop, *cst, *recusa;
    } itens[] = {
        {"", "10,00", "1253", "090", "Informe o Serviço."},
        {"1", "0,00", "1253", "090", "O valor Total do Serviço deve ser maior que zero."},
        {"1", "-5,00", "1253", "090", "O valor Total do Serviço deve ser maior que zero."},
        {"1", "10,00", "", "090", "Informe o CFOP."},
        {"1", "10,00", "1253", "", "Informe o CST."},
    };
    // All four fields are rewritten for each case, so nothing carries over from the one before.
    // ValidarItem returns its refusal as text and adds no line.
    for (const auto& c : itens) {
        f->EditServCod->setText(QString::fromLatin1(c.servico));
        f->EditVlTotal->setText(QString::fromLatin1(c.total));
        f->EditCFOP->setText(QString::fromLatin1(c.cfop));
        f->EditCST->setText(QString::fromLatin1(c.cst));
        EXPECT_EQ(f->ValidarItem(), QString::fromUtf8(c.recusa)) << c.recusa;
    }
    EXPECT_TRUE(f->DM->QServI.IsEmpty());
}

TEST_F(FormNFEntradaAguaEnergiaGasTest, ADeletedBillCancelsItsTitleUnlessTheTitleWasMoved)
{
    nova();
    linha("1", "99,90");
    gravar();
    // Kept so the second bill can be told from this one, whose row stays in the table after
    // deletion, marked EX.
    const QString codigo = linhas("select servcod from serv");
    respostas.Responder(mrYes);
    clicar("tbExcluir");
    EXPECT_EQ(respostas.TextosMensagens().last(), QStringLiteral("Entrada excluída com sucesso"));
    EXPECT_EQ(linhas("select servsta from serv"), QStringLiteral("EX"));
    EXPECT_EQ(linhas("select cprpgsta from cprpg"), QStringLiteral("X"));
    // The first EX is the title's present status. The rest is its status history sorted
    // alphabetically, not by time, so the original LA entry is shown to survive beside the new EX.
    EXPECT_EQ(linhas("select docsta, (select string_agg(docsdocsta, ',' order by docsdocsta) from docs"
                     " where docsdoccod = doccod) from doc"),
              QStringLiteral("EX,EX,LA"));

    // A second bill whose title was settled is kept.
    nova();
    linha("1", "45,00");
    gravar();
    // Only the second bill's title is still LA, the first being EX already, so the update settles
    // just that one.
    sql("update doc set docsta = 'BA' where docsta = 'LA'");
    respostas.Limpar();
    respostas.AceitarAvisos();
    clicar("tbExcluir");
    // With the log cleared, position 0 is the first message of this click: the refusal has to come
    // before any confirmation is asked.
    EXPECT_EQ(respostas.TextosMensagens().value(0),
              QStringLiteral("Não é possível excluir essa nota de serviço pois o financeiro já foi alterado."));
    EXPECT_EQ(linhas("select servsta from serv where servcod <> " + codigo), QStringLiteral("FT"));
}

// The screen as a user sees it with a bill being entered: its header, then its lines.
class FormNFEntradaAguaEnergiaGasFotoTest : public FormNFEntradaAguaEnergiaGasTest {
protected:
    void fotografar(const TRetrato& retrato)
    {
        f->resize(980, 640);
        nova();
        linha("1", "1.234,56", "1.234,56", "12");
        linha("2", "25,90");
        // The page is chosen after the typing, so that entering the lines cannot leave another
        // page in front when the picture is taken.
        f->PageControl1->setCurrentIndex(retrato.Aba);
        FotografarTela(f, retrato);
    }
};

// The bill's number, series and total of its two lines.
TEST_F(FormNFEntradaAguaEnergiaGasFotoTest, PictureHeader)
{
    fotografar({"PageControl1", 0, {{"DBEditNum", QStringLiteral("4521")}, {"DBEditSerie", QStringLiteral("U")},
                                    {"DBEditVlTotalNota", QStringLiteral("1.260,46")}}});
}

// Both lines with their values.
TEST_F(FormNFEntradaAguaEnergiaGasFotoTest, PictureLines)
{
    // Grid cells are given as row and column counted from zero, so both amounts are read from the
    // third column.
    fotografar({"PageControl1", 1, {{"DBGridItens[0,2]", QStringLiteral("1.234,56")},
                                    {"DBGridItens[1,2]", QStringLiteral("25,90")}}});
}

} // namespace
