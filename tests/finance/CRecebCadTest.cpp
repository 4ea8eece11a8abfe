// The receivable entry register: the split, the titles kept, renegotiated, retired or laid down as the installments
// change, the apportionment's total, deletion, two workstations saving one entry and a settled title's reversal,
// driven as the clerk does on the test's database.
#include "DadosReceber.h"
#include "finance/receivables/UnFormCRecebCad.h"
#include "finance/services/UnBaixaDocumentos.h"
#include "finance/services/UnContaParcelas.h"
#include "finance/settlement/UnDivParc.h"
#include "framework/data/Database.h"
#include "framework/widgets/DBGrid.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QPointer>
#include <QToolButton>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Entry 2 (party 50, 150,00): installment 1 of 100,00 and 2 of 50,00, each with its title: 21 and 22, returned
// cheques ('DR') - open to alteration, since neither is open nor settled.
const char* const kContaComTitulos =
    "insert into cpr (cprempparcod, cprcod, cprtipo, cprparcod, cprvt, cprdlan, cprdemi, cprobs, cpr_conta_id, "
    "  cpr_cart_codigo, cprdocnum, cprmodg) values (1, 2, 'CRO', 50, 150, now(), current_date, 'VENDA', 900, 1, 77, 'MA');"
    "insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgv, cprpgdvenc, cprpgdvenco, cprpgtccod, "
    "  cprpgsta, cprpgmoradiav, cprpgdescv, cprpg_d_competencia, cprpgparc) values "
    "  (1, 2, 1, 100, current_date + 10, current_date + 10, 1, 'E', 0, 0, current_date, '1'),"
    "  (1, 2, 2, 50, current_date + 40, current_date + 40, 1, 'E', 0, 0, current_date, '2');"
    "insert into doc (docempparcod, doccod, doctipo, docsta, docv, docdesc, docjuros, docnum, doctccod, docdvenc, "
    "  docdemi, docdlan, doc_conta_id, doc_cart_codigo, doc_d_competencia, docdevparcod, docparc, docobs) values "
    "  (1, 21, 'CRO', 'DR', 100, 0, 0, '77', 1, current_date + 10, current_date, now(), 900, 1, current_date, 50, '1', "
    "   'VENDA'),"
    "  (1, 22, 'CRO', 'DR', 50, 0, 0, '77', 1, current_date + 40, current_date, now(), 900, 1, current_date, 50, '2', "
    "   'VENDA');"
    "insert into docs values (1, 21, 'LA', now() - interval '1 day', 2), (1, 21, 'DR', now() - interval '1 hour', 2),"
    "  (1, 22, 'LA', now() - interval '1 day', 2), (1, 22, 'DR', now() - interval '1 hour', 2);"
    "insert into cde values (1, 2, 1, 21), (1, 2, 2, 22);";

// Drives the receivable entry form on the test's database and checks the titles, links, history
// and cash movements it leaves there. Each test opens entry 2, changes it through the form's own
// handlers and saves, while respostas supplies the answers to its questions. The titles and their
// links are then read back through titulos as one line of text. Two of the tests add a second
// connection that changes the same entry or title between the form's opening and its save.
class CRecebCadTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        // Comes first: the entry's rows use party 50, account 900 and collection type 1, which
        // they do not insert themselves.
        sql(kDadosReceber);
        sql(kContaComTitulos);
    }
    QPointer<TFormCRecebCad> abrir()
    {
        QPointer<TFormCRecebCad> f = new TFormCRecebCad;
        MostrarAtiva(f);
        return f;
    }
    // Every title of entry 2 (code, status, collection type, value) and the links it keeps.
    QString titulos(int conta = 2)
    {
        // Titles 21 and 22 are asked for by number as well as through their links, because a
        // removed installment loses its link and its retired title would otherwise drop out of the
        // text. At the start the result is "21DR:1:100.00 22DR:1:50.00|1>21 2>22".
        return linhas(QStringLiteral("select string_agg(doccod || docsta || ':' || doctccod || ':' || round(docv, 2), "
                                     "' ' order by doccod) from doc where doccod in (select cdedoccod from cde where "
                                     "cdecprpgcprcod = %1) or doccod in (21, 22)")
                          .arg(conta)) +
               QLatin1Char('|') +
               linhas(QStringLiteral("select string_agg(cdecprpgcod || '>' || cdedoccod, ' ' order by cdecprpgcod, "
                                     "cdedoccod) from cde where cdecprpgcprcod = %1")
                          .arg(conta));
    }
    // Offers installment `numero` (as leaving its number does) and answers Alterar or Excluir.
    void oferecer(TFormCRecebCad* f, int numero, bool excluir)
    {
        // The answers are queued before Edit1Exit, since the questions come up inside that call.
        // With "&Alterar" the panel then holds the installment's values, ready to be changed and
        // confirmed.
        f->Edit1->setText(QString::number(numero));
        if (excluir)
            respostas.Responder(mrNo).Responder(mrYes); // "&Excluir", then "Tem certeza que deseja excluir?"
        else
            respostas.Responder(mrYes);                 // "&Alterar"
        f->Edit1Exit();
    }
    ScriptedAnswers respostas;
};

// What the register does with an entry's titles as its installments change, one case a row: the split of a new
// entry, an unchanged installment, a changed collection type, a removed installment, the apportionment's total,
// deleting with and without a settled title.
TEST_F(CRecebCadTest, EdgeCasesOfTheEntryAndItsTitles)
{
    // One row of the table: agir works the form, the loop checks that it has left editing, and
    // verificar then reads the database.
    struct Caso {
        const char* nome;
        std::function<void(TFormCRecebCad*)> agir;
        std::function<void()> verificar;
    };
    const Caso casos[] = {
        {"200,00 in three: 66,68 66,66 66,66, each with its 'LA' title",
         [&](TFormCRecebCad* f) {
             f->tbNovoClick();
             f->DM->QCPR[u"cprparcod"].SetAsInteger(50);
             f->DM->QCPR[u"cpr_conta_id"].SetAsInteger(900);
             f->DM->QCPR[u"cprdocnum"].SetAsInteger(501);
             f->DM->QCPR[u"cprvt"].SetAsFloat(200);
             f->EditQtdePar->setText(QStringLiteral("3"));
             // Queued before EditQtdeParKeyDown, which opens the split dialog and waits for its
             // result. The cast is unchecked, so the next dialog to open must be TFormDivParc.
             respostas.ResponderDialogo([](QWidget& w) {
                 auto& d = static_cast<TFormDivParc&>(w);
                 d.EditTCCod->setText(QStringLiteral("1"));
                 // The 31st is chosen because February has none. The same-day box overrides the 30
                 // days: stepping by 30 would give 2 March and 1 April, while the expected dates
                 // are 28 February and 31 March.
                 d.DtVenc->setDate(QDate(2031, 1, 31));
                 d.EditDias->setText(QStringLiteral("30"));
                 d.CheckMesmodia->setChecked(true);
                 return int(mrOk);
             });
             f->EditQtdeParKeyDown();
             f->tbGravarClick();
         },
         [&] {
             // 200 / 3 cut to cents is 66.66, and three of those make 199.98; the 0.02 left over
             // goes to the first installment, giving 66.68.
             EXPECT_EQ(linhas("select string_agg(cprpgcod || ':' || round(cprpgv, 2) || '@' || cast(cprpgdvenc as date), "
                              "' ' order by cprpgcod) from cprpg join cpr on cprcod = cprpgcprcod where cprdocnum = 501"),
                       QStringLiteral("1:66.68@2031-01-31 2:66.66@2031-02-28 3:66.66@2031-03-31"));
             EXPECT_EQ(linhas("select string_agg(docsta || round(docv, 2), ' ' order by docparc) from doc "
                              "where docnum = '501'"),
                       QStringLiteral("LA66.68 LA66.66 LA66.66"));
             // One history row for each of the three new titles.
             EXPECT_EQ(linhas("select count(*) from docs join doc on doccod = docsdoccod where docnum = '501'"),
                       QStringLiteral("3"));
         }},
        {"a remark changed and no installment changed keeps both titles, with the remark",
         [&](TFormCRecebCad* f) {
             f->AbrirConta(2);
             f->tbAlterarClick();
             f->DM->QCPR[u"cprobs"].SetAsString(QStringLiteral("NOVA OBS"));
             f->tbGravarClick();
         },
         [&] {
             // No title 101 and no new link: saving an entry does not by itself replace its
             // titles.
             EXPECT_EQ(titulos(), QStringLiteral("21DR:1:100.00 22DR:1:50.00|1>21 2>22"));
             EXPECT_EQ(linhas("select string_agg(docobs, ' ' order by doccod) from doc where doccod in (21, 22)"),
                       QStringLiteral("NOVA OBS NOVA OBS"));
         }},
        {"a changed collection type renegotiates the title: 'RN' and a new 'LA' of type 2",
         [&](TFormCRecebCad* f) {
             f->AbrirConta(2);
             f->tbAlterarClick();
             oferecer(f, 1, false);
             // Shows that the panel was filled from the row, so the type below is the one value
             // that changes.
             EXPECT_EQ(f->Edit2->text(), QStringLiteral("100,00"));
             f->EditTCCod->setText(QStringLiteral("2"));
             // Puts the panel back into the installment's row; the titles are not touched until
             // tbGravarClick.
             f->ConfirmarParcela();
             f->tbGravarClick();
         },
         [&] {
             // The old title keeps its link, so installment 1 has two: 1>21 for the renegotiated
             // title and 1>101 for the live one. Title 22 stays as it was, its installment being
             // unchanged.
             EXPECT_EQ(titulos(), QStringLiteral("21RN:1:100.00 22DR:1:50.00 101LA:2:100.00|1>21 1>101 2>22"));
             // Ordered by time: 'LA' and 'DR' were dated in the past by the setup, and the save
             // adds 'RN' after them.
             EXPECT_EQ(linhas("select string_agg(docsdocsta, ' ' order by docsd) from docs where docsdoccod = 21"),
                       QStringLiteral("LA DR RN"));
         }},
        {"a removed installment retires its title with the note and loses its link and row",
         [&](TFormCRecebCad* f) {
             f->AbrirConta(2);
             f->tbAlterarClick();
             oferecer(f, 2, true);
             // Brings the entry down from 150 to the 100 that installment 1 still carries.
             f->DM->QCPR[u"cprvt"].SetAsFloat(100);
             f->tbGravarClick();
         },
         [&] {
             // Title 22 is kept as 'EX' although nothing links to it any more.
             EXPECT_EQ(titulos(), QStringLiteral("21DR:1:100.00 22EX:1:50.00|1>21"));
             EXPECT_EQ(valor("select docobs from doc where doccod = 22"),
                       QStringLiteral("VENDA - A Parcela deste documento foi excluída na tela de Conta"));
             // The installment's row is deleted, not marked 'X' as it is when the whole entry is
             // deleted.
             EXPECT_EQ(linhas("select count(*) from cprpg where cprpgcprcod = 2"), QStringLiteral("1"));
         }},
        {"an apportionment of 99,999 % shows 100,00 and passes; 95 % is refused",
         [&](TFormCRecebCad* f) {
             f->AbrirConta(2);
             f->tbAlterarClick();
             f->PageControl1->setCurrentIndex(1);
             for (int i = 0; i < 3; ++i) {
                 f->QueryRateio.Append();
                 f->QueryRateio[u"rc_cc_id"].SetAsInteger(7);
                 // The first round adds up to 33.333 + 33.333 + 28.333 = 94.999, too far from 100
                 // to pass.
                 f->QueryRateio[u"rc_perc"].SetAsFloat(i < 2 ? 33.333 : 28.333);
                 f->QueryRateio.Post();
             }
             f->tbGravarClick();
             EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("O Rateio não está totalizando 100%"));
             // The refused save leaves the form editing, so the third row can be corrected in
             // place, which brings the sum to 99.999.
             f->QueryRateio.Last();
             f->QueryRateio.Edit();
             f->QueryRateio[u"rc_perc"].SetAsFloat(33.333);
             f->QueryRateio.Post();
             EXPECT_EQ(Achar<QLabel>(f, "LblRateio")->text(), QStringLiteral("100,00"));
             f->tbGravarClick();
         },
         [&] {
             // The tolerance applies to the check alone: the percentages are stored as typed, with
             // no row adjusted to reach 100.
             EXPECT_EQ(linhas("select count(*), round(sum(rc_perc), 3) from rateio_conta where rc_cprcod = 2"),
                       QStringLiteral("3,99.999"));
             EXPECT_EQ(titulos(), QStringLiteral("21DR:1:100.00 22DR:1:50.00|1>21 2>22"));
         }},
        {"deleting: refused while a title is settled; otherwise every title 'EX' and every installment 'X'",
         [&](TFormCRecebCad* f) {
             // Changed behind the form's back, as another workstation would do it.
             sql("update doc set docsta = 'BA' where doccod = 22");
             f->AbrirConta(2);
             f->tbExcluirClick();
             EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(QStringLiteral("Exclusão cancelada!")));
             // Title 21 could have been cancelled but was not: one settled title stops the whole
             // deletion.
             EXPECT_EQ(titulos(), QStringLiteral("21DR:1:100.00 22BA:1:50.00|1>21 2>22"));
             sql("update doc set docsta = 'DR' where doccod = 22");
             respostas.Responder(mrYes);
             // The entry is not opened again after the status changed in the database, so the
             // deletion must read the titles' status when it is asked for and not rely on what
             // AbrirConta loaded.
             f->tbExcluirClick();
         },
         [&] {
             // Deleting the entry keeps the links, unlike removing a single installment.
             EXPECT_EQ(titulos(), QStringLiteral("21EX:1:100.00 22EX:1:50.00|1>21 2>22"));
             EXPECT_EQ(linhas("select string_agg(cprpgsta, '') from cprpg where cprpgcprcod = 2"), QStringLiteral("XX"));
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case from the same start.
        sql("delete from rateio_conta; delete from docs where docsdoccod > 100; delete from cde where cdedoccod > 100;"
            "delete from doc where doccod > 100; delete from cprpg where cprpgcprcod > 2; delete from cpr where cprcod > 2;"
            "delete from cpr where cprcod = 2; delete from cprpg where cprpgcprcod = 2; delete from cde where "
            "cdecprpgcprcod = 2; delete from docs where docsdoccod in (21, 22); delete from doc where doccod in (21, 22);"
            "select setval('seq_doc', 100); select setval('seq_cpr1', 10);");
        // The sequences were just set to 100 and 10, so the next title is 101 in any case,
        // whatever the ones before it used up. The expected texts depend on that number.
        sql(kContaComTitulos);
        respostas.AceitarAvisos();
        // A new form for each case, so no edit or loaded row carries over from the case before.
        QPointer<TFormCRecebCad> f = abrir();
        c.agir(f);
        // Holds for all the cases, the refused ones included, since they end with a save or
        // deletion that passes. A save refused by surprise shows its message here.
        EXPECT_FALSE(f->Editando()) << respostas.Ultima().mensagem.toStdString();
        c.verificar();
        delete f;
    }
}

// Two workstations altering one entry the same way: the second waits on the entry's lock, reads the titles the
// first wrote and keeps them - one live title per installment.
TEST_F(CRecebCadTest, TwoConnectionsSavingOneEntryWriteOneSetOfTitles)
{
    respostas.AceitarAvisos();
    QPointer<TFormCRecebCad> f = abrir();
    f->AbrirConta(2);
    f->tbAlterarClick();
    oferecer(f, 1, false);
    f->EditTCCod->setText(QStringLiteral("2"));
    // The change now waits in the form, based on the titles as they were before the other
    // connection wrote anything.
    f->ConfirmarParcela();

    // The other workstation made the same change and holds its transaction open.
    TDatabase outra;
    outra.Open(params());
    TDMCprCprpg segunda;
    // Both datasets must point at the second connection before Abrir, or they would not take part
    // in its transaction and there would be no lock to wait for.
    segunda.QCPR.SetDatabase(&outra);
    segunda.QCPRPg.SetDatabase(&outra);
    segunda.Abrir(2);
    segunda.QCPR.Edit();
    ASSERT_TRUE(segunda.QCPRPg.Locate(QStringLiteral("cprpgcod"), 1));
    segunda.QCPRPg.Edit();
    segunda.QCPRPg[u"cprpgtccod"].SetAsInteger(2);
    segunda.QCPRPg.Post();
    segunda.QCPR.Post();
    outra.StartTransaction();
    // Writes the same change inside the open transaction: title 21 becomes 'RN' and 101 is laid
    // down, unseen by the form's connection until the commit.
    GravarContaComTitulos(outra, segunda, {}, false, 2);
    // The commit has to come from another thread: tbGravarClick waits in this one for the lock, so
    // a commit placed after it would never be reached.
    std::thread confirmar = QuandoBloquear([&] { outra.Commit(); });
    f->tbGravarClick();
    // The thread uses outra by reference and must end before that connection is closed; a
    // std::thread destroyed without a join ends the program.
    confirmar.join();

    // A save that trusted the titles loaded at opening would renegotiate 21 again and lay down a
    // second live title for installment 1.
    EXPECT_EQ(titulos(), QStringLiteral("21RN:1:100.00 22DR:1:50.00 101LA:2:100.00|1>21 1>101 2>22"))
        << respostas.Ultima().mensagem.toStdString();
    outra.Close();
    delete f;
}

// A title settled on another workstation after the entry was opened for alteration is renegotiated only after its
// settlement is reversed through the title service: a counter-movement, its history kept. On a closed day the
// reversal, and so the save, is refused and nothing is written.
TEST_F(CRecebCadTest, ASettledTitleIsReversedThroughTheService)
{
    respostas.AceitarAvisos();
    sql("update tc set tclancx = 'S' where tccod = 1");
    QPointer<TFormCRecebCad> f = abrir();
    f->AbrirConta(2);
    f->tbAlterarClick();
    oferecer(f, 1, false);
    f->EditTCCod->setText(QStringLiteral("2"));
    // The alteration is ready before the settlement below, so the form still knows title 21 as
    // 'DR' when it comes to save.
    f->ConfirmarParcela();

    TDatabase outra;
    outra.Open(params());
    TTituloBaixa t;
    t.Empresa = 1;
    t.Codigo = 21;
    t.Numero = QStringLiteral("77");
    // The full value of the title, so it ends up settled as 'BA'. DeTexto's result is dereferenced
    // unchecked, which needs a text that is a valid number.
    t.ValorPago = *TDecimal::DeTexto(QStringLiteral("100"));
    t.DataPagamento = QDate::currentDate();
    t.Conta = 900;
    t.TipoCobranca = 1;
    TOpcoesBaixa opcoes;
    opcoes.Caixa = 1;
    opcoes.Usuario = 2;
    BaixarDocumentos(outra, {t}, opcoes);
    outra.Close();
    // Joins each movement's code, type, value and status in order of cxmvcod, so one settlement
    // reads "BRC100.00B" and a reversal shows up as a second item after it.
    const QString movimentos = QStringLiteral("select string_agg(tcxmvsigla || cxmvtipo || round(cxmvv, 2) || cxmvsta, "
                                              "' ' order by cxmvcod) from cxmv join tcxmv on tcxmvcod = cxmvtcxmvcod");

    // Closes today for cash desk 1 of company 1, the desk and the day of the settlement.
    sql("insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech) values (1, 1, current_date)");
    f->tbGravarClick();
    EXPECT_TRUE(respostas.Ultima().mensagem.contains(QStringLiteral("está fechado")))
        << respostas.Ultima().mensagem.toStdString();
    // Nothing of the save got through: no 'RN', no title 101, and below no counter-movement
    // either.
    EXPECT_EQ(titulos(), QStringLiteral("21BA:1:100.00 22DR:1:50.00|1>21 2>22"));
    EXPECT_EQ(linhas(movimentos), QStringLiteral("BRC100.00B"));

    sql("delete from cxf");
    // The same save is tried again with nothing retyped: the refusal left the form editing with
    // its change intact.
    f->tbGravarClick();
    EXPECT_FALSE(f->Editando()) << respostas.Ultima().mensagem.toStdString();
    // The new title is 101 even after the refused attempt. PostgreSQL does not give back sequence
    // numbers on a rollback, so that attempt stopped before drawing one.
    EXPECT_EQ(titulos(), QStringLiteral("21RN:1:100.00 22DR:1:50.00 101LA:2:100.00|1>21 1>101 2>22"));
    // The settlement's movement stays and a second one of the same value follows it; the reversal
    // does not delete or rewrite the first.
    EXPECT_EQ(linhas(movimentos), QStringLiteral("BRC100.00B ELD100.00B"));
    // Sorted by status, not time. To the 'LA' and 'DR' of the setup come 'BA' from the settlement,
    // a second 'DR' as the reversal returns the title to its former status, and 'RN' from the
    // save.
    EXPECT_EQ(linhas("select string_agg(docsdocsta, ' ' order by docsdocsta) from docs where docsdoccod = 21"),
              QStringLiteral("BA DR DR LA RN")) << "the settlement's history stays";
    FotografarTela(f, {"PageControl1", 0, {{"EditParDes", QStringLiteral("MERCADO BOM")},
                                           {"EditQtdePar", QStringLiteral("2")}}});
    delete f;
}

} // namespace
