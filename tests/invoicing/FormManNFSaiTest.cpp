// The outgoing invoice maintenance screen driven by its components: an issued invoice corrected and read back from
// the tables it writes, a save racing the authorisation of its NF-e, the freight apportioned to the cent, and the
// edge cases of the screen's checks and state as one table.
#include "NotasSaidaTeste.h"

#include "framework/data/Database.h"
#include "framework/widgets/DBGrid.h"
#include "invoicing/outgoing/UnManNFSai.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>

#include <functional>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Fixture of the invoice maintenance tests. Each test acts on the screen's own widgets and then
// reads the tables by SQL, so a value that reached the screen but not the database, or the other
// way round, shows up.
class ManNFSaiTest : public NotasSaidaTeste {
protected:
    void SetUp() override
    {
        // The base fixture goes first: sql() is inherited from it and the carrier rows below are
        // added to what it has set up.
        NotasSaidaTeste::SetUp();
        // The type TR may already be there, so its insert tolerates a conflict. The forn row is
        // what ties party 60 to the type TR; the par row gives it the name the screen shows beside
        // the code.
        sql("insert into tforn (tforcod, tfordes) values ('TR', 'TRANSPORTADORA') on conflict do nothing;"
            "insert into par (parcod, pardes, parsit) values (60, 'TRANSPORTES RAPIDO LTDA', 'A');"
            "insert into forn (forparcod, fortforcod) values (60, 'TR');");
    }
    // The screen with invoice 9001 (or another) picked from its search.
    TFormManNFSai* abrir(int nota = 9001)
    {
        // The answer to the search dialog is queued before the click, because the dialog runs
        // inside click() and would otherwise find no answer waiting.
        TFormManNFSai* f = tela<TFormManNFSai>();
        respostas.ResponderDialogo(escolherNaLista("nfcod", nota));
        f->tbBuscar->click();
        // EXPECT and not ASSERT: the fatal form returns without a value and does not compile in a
        // function that returns a pointer. A wrong pick is reported with the messages shown so far
        // and the test goes on.
        EXPECT_EQ(f->QueryNF[u"nfcod"].AsInteger(), nota) << respostas.TextosMensagens().join(u'|').toStdString();
        return f;
    }
    // A cell of the lines typed as the grid writes it.
    static void celula(TFormManNFSai* f, int linha, const char* campo, const QString& valor)
    {
        // The column is found by its field name, so the tests survive a change in the order of the
        // grid's columns. A field the grid does not show fails the test instead of passing
        // silently.
        TDBGrid* g = f->DBGridNFI;
        for (int c = 0; c < g->ColumnCount(); ++c)
            if (g->Columns(c)->FieldName == QLatin1String(campo)) {
                // The value goes in through the model with EditRole, the way a cell editor
                // delivers it. The ASSERT leaves this helper alone; the calling test continues.
                ASSERT_TRUE(g->model()->setData(g->model()->index(linha, c), valor, Qt::EditRole)) << campo;
                return;
            }
        ADD_FAILURE() << campo;
    }
    // The freight typed and left.
    static void frete(TFormManNFSai* f, const QString& valor)
    {
        // Typing is not enough: the freight is taken up when the edit loses the focus, which the
        // jump to the memo brings about. After it the callers can expect the new total and the
        // shares of the lines.
        Redigitar(f->DBEdit10, valor);
        f->MemoObs->setFocus();
    }
    QString estado(int nota = 9001)
    {
        return texto(QStringLiteral("select nftipofrete, nfvlfrete, nfvl, coalesce(nftranspcod, 0), nfobs, (select "
                                    "string_agg(nfiprocod || ':' || coalesce(nfivlfrete::text, '-') || ':' || coalesce(nficstcod, '-'), '/' "
                                    "order by nfiseq) from nfi where nfinfcod = nfcod) from nf where nfcod = %1")
                         .arg(nota));
    }
};

} // namespace

// The main road of the fiscal books: invoice 9001 corrected before its NF-e went out - its carrier, freight type and
// freight, whose 10,00 spread over the lines by value, the CST of a line that had none and the observation - and
// everything read back from nf and nfi as the books read it, both column families alike.
TEST_F(ManNFSaiTest, AnIssuedInvoiceCorrectedIsReadBackFromItsTables)
{
    TFormManNFSai* f = abrir();
    EXPECT_EQ(Achar<QLineEdit>(f, "EditParDes")->text(), QStringLiteral("MERCADO CENTRAL LTDA"));
    EXPECT_EQ(Achar<QLineEdit>(f, "EditOpNFDes")->text(), QStringLiteral("VENDA - GC"));
    EXPECT_EQ(Achar<QLineEdit>(f, "EditVlICMS")->text(), QStringLiteral("12,00"));
    EXPECT_EQ(f->DBEditVl->text(), QStringLiteral("100,00"));
    EXPECT_EQ(f->MemoObs->toPlainText(), QStringLiteral("ENTREGAR PELA MANHA"));
    // While the invoice is merely shown there is nothing to save; Alterar is what puts QueryNF
    // into editing.
    EXPECT_FALSE(f->tbGravar->isEnabled());
    f->tbAlterar->click();
    ASSERT_TRUE(f->QueryNF.IsEditing()) << respostas.TextosMensagens().join(u'|').toStdString();
    EXPECT_FALSE(f->DBEditNFNum->isEnabled()) << "an invoice the company issued keeps its number";
    Redigitar(f->DBEditTranspCod, QStringLiteral("60"));
    // Leaving the carrier's code is what looks up its name, so the focus moves before the name is
    // read.
    f->DBEditVl->setFocus();
    EXPECT_EQ(Achar<QLineEdit>(f, "EditTranspDes")->text(), QStringLiteral("TRANSPORTES RAPIDO LTDA"));
    // The second button of the group is the one stored as F; the invoice starts as C.
    Achar<QAbstractButton>(f, "RadioGroupFrete_1")->click();
    frete(f, QStringLiteral("10,00"));
    // The total follows the freight at once: 100,00 + 10,00 = 110,00, before anything is saved.
    EXPECT_EQ(f->DBEditVl->text(), QStringLiteral("110,00"));
    // Row 1 is the second line, product 101, the one without a CST.
    celula(f, 1, "nficstcod", QStringLiteral("060"));
    f->MemoObs->setPlainText(QStringLiteral("ENTREGAR A TARDE"));
    // Taken before the save, so the picture and the texts show the correction still being edited.
    // Grid cells are given as row and column from zero: [1,7] is the CST typed just above.
    FotografarTela(f, {.Abas = "PageControl1",
                       .Aba = 0,
                       .Textos = {{"EditParDes", QStringLiteral("MERCADO CENTRAL LTDA")},
                                  {"DBEditVl", QStringLiteral("110,00")},
                                  {"DBGridNFI[0,3]", QStringLiteral("ARROZ")},
                                  {"DBGridNFI[1,7]", QStringLiteral("060")}}});
    // A save that succeeds ends the editing, which the next check uses as its sign; on failure it
    // prints the messages that tell why.
    f->tbGravar->click();
    ASSERT_FALSE(f->QueryNF.IsEditing()) << respostas.TextosMensagens().join(u'|').toStdString();
    EXPECT_EQ(estado(), QStringLiteral("F,10.0000,110.0000,60,ENTREGAR A TARDE,100:6.0000:000/101:4.0000:060"));
    // The twins the first family's readers take.
    EXPECT_EQ(texto("select nftf, nfvf, nfvc, nfaltusuparcod, nfalthorario is not null from nf where nfcod = 9001"),
              QStringLiteral("F,10.0000,110.0000,2,t"));
    // nfi_frete and nfigtcst repeat nfivlfrete and nficstcod. A save that wrote one pair and
    // forgot the other would pass the check through estado() and fail here.
    EXPECT_EQ(texto("select nfi_frete, nfigtcst from nfi where nfinfcod = 9001 order by nfiseq"),
              QStringLiteral("6.0000,000;4.0000,060"));
    EXPECT_EQ(f->MemoObs->toPlainText(), QStringLiteral("ENTREGAR A TARDE"));
    // The ICMS stays at 12,00: the freight changes the total and the shares but leaves this value
    // alone.
    EXPECT_EQ(Achar<QLineEdit>(f, "EditVlICMS")->text(), QStringLiteral("12,00"));
}

// The NF-e issuer authorises invoice 9001 while the clerk corrects it: its answer is being written when the save comes
// and the save waits for it, then finds the protocol and refuses with the guard's reason. Nothing of the correction is
// written and the screen shows the invoice as stored.
TEST_F(ManNFSaiTest, ASaveRacingTheAuthorisationOfItsNFeIsRefusedAndChangesNothing)
{
    // Alterar is clicked while the NF-e has no protocol yet, so the editing opens normally. The
    // refusal has to come from a check made again at the save.
    TFormManNFSai* f = abrir();
    f->tbAlterar->click();
    ASSERT_TRUE(f->QueryNF.IsEditing());
    Achar<QAbstractButton>(f, "RadioGroupFrete_1")->click();
    frete(f, QStringLiteral("10,00"));

    // The issuer needs a connection of its own: its open transaction keeps the nfe row locked, and
    // until the commit other sessions still read the row without a protocol.
    pg::Connection emissor;
    emissor.open(params());
    emissor.exec("begin; update nfe set nfe_infprot_nprot = '135240000000001', nfe_infprot_cstat = '100' where "
                 "nfenfcod = 9001");
    // The thread commits once a session is seen waiting for a lock. It is started before the click
    // because the save blocks this very thread; started after it, nobody would release the row and
    // the test would hang.
    std::thread autorizar = QuandoBloquear([&] { emissor.exec("commit"); });
    f->tbGravar->click();
    // Joined before the checks, so the connection is no longer in use by the thread and a failing
    // check cannot leave it running.
    autorizar.join();
    EXPECT_EQ(ultima(), QStringLiteral("Não é possível alterar a nota.\r\nEssa nota já foi enviada para receita."));
    // The type is still C and the freight zero, and the lines have no share at all: neither the
    // header nor the lines kept a part of the correction.
    EXPECT_EQ(estado(), QStringLiteral("C,0.0000,100.0000,0,ENTREGAR PELA MANHA,100:-:000/101:-:-"));
    // This refusal also closes the editing, unlike the failed checks further down, which leave it
    // open for another try. The typed 10,00 is gone from the screen too.
    EXPECT_FALSE(f->QueryNF.IsEditing());
    EXPECT_EQ(f->DBEdit10->text(), QStringLiteral("0,00"));
    // Now the protocol is committed, so the same guard stops the correction before it begins.
    f->tbAlterar->click();
    EXPECT_FALSE(f->QueryNF.IsEditing()) << "refused at Alterar now";
}

// The freight over the lines by their share of the products, to the cent, the last line taking what is left.
TEST(RatearFreteItensTest, TheLinesAddUpToTheFreightToTheCent)
{
    // total is the sum the shares are measured against, and esperado holds one share per entry of
    // itens, in the same order.
    struct Caso {
        double frete, total;
        QList<double> itens, esperado;
    };
    // In the first row 10 × 10 / 30 gives 3.33 twice and the last line takes 10 - 6.66 = 3.34.
    // With a freight of 0.01 each share rounds to zero and the last line gets the whole cent. A
    // total of zero gives zeros throughout, the last line included, since there is no share to
    // measure.
    const Caso casos[] = {
        {10, 30, {10, 10, 10}, {3.33, 3.33, 3.34}},
        {10, 100, {60, 40}, {6, 4}},
        {0.01, 30, {10, 10, 10}, {0, 0, 0.01}},
        {10, 0, {0, 0}, {0, 0}},
        {7.5, 20, {20}, {7.5}},
        {10, 3, {1, 1, 1}, {3.33, 3.33, 3.34}},
    };
    for (const Caso& c : casos) {
        const QList<double> r = RatearFreteItens(c.frete, c.total, c.itens);
        // The sizes are settled first, because the loop indexes both lists by the same i.
        ASSERT_EQ(r.size(), c.esperado.size());
        for (int i = 0; i < r.size(); ++i)
            EXPECT_DOUBLE_EQ(r[i], c.esperado[i]) << c.frete << " over " << c.total << ", line " << i;
    }
    // Without lines there is no last one to take the remainder, and the result is simply empty.
    EXPECT_TRUE(RatearFreteItens(10, 10, {}).isEmpty());
}

// ---- the edge cases of the screen, one row each --------------------------------------------------------------------

namespace {

// Declared ahead because the two types need each other: a case takes the fixture by reference, and
// the fixture derives from an interface that takes the case type as its parameter.
class ManNFSaiCasosTest;

// nome becomes part of the test's name, so it has to be unique in the table and made of letters,
// digits and underscores, as GoogleTest requires.
struct CasoManNFSai {
    const char* nome;
    std::function<void(ManNFSaiCasosTest&)> caso;
};

// GoogleTest finds this by argument lookup when it prints a parameter; without it a failing case
// would be shown as raw bytes.
void PrintTo(const CasoManNFSai& c, std::ostream* os) { *os << c.nome; }

// The cases are plain lambdas outside the class and cannot reach protected members; the using
// declarations make the helpers public for them.
class ManNFSaiCasosTest : public ManNFSaiTest, public testing::WithParamInterface<CasoManNFSai> {
public:
    using ManNFSaiTest::abrir, ManNFSaiTest::celula, ManNFSaiTest::estado, ManNFSaiTest::frete,
        ManNFSaiTest::respostas, ManNFSaiTest::sql, ManNFSaiTest::texto, ManNFSaiTest::ultima, ManNFSaiTest::valor;
};

using T = ManNFSaiCasosTest;

// Tells whether the save ended the editing. That means saved for the checks tried here, but not
// for an invoice authorised meanwhile, whose refusal ends the editing as well.
bool salvou(T& t, TFormManNFSai* f)
{
    f->tbGravar->click();
    return !f->QueryNF.IsEditing();
}

// The exit date `dias` days after an issue date of 12 days ago, then Alterar and Gravar.
TFormManNFSai* comIntervalo(T& t, int dias)
{
    // The dates count from the database's current date, so the cases do not age. Issued 12 days
    // ago, even an exit 11 days later falls on yesterday and is not in the future.
    t.sql(QStringLiteral("update nf set nfdtemi = current_date - 12, nfdtsai = current_date - 12 + %1 where nfcod = 9001")
              .arg(dias)
              .toUtf8()
              .constData());
    TFormManNFSai* f = t.abrir();
    f->tbAlterar->click();
    return f;
}

// Each row runs as a test of its own with a fresh SetUp, so the updates a case makes before
// opening the screen do not rest on another row.
const CasoManNFSai kCasos[] = {
    {"AnExitThreeDaysAfterIssuePassesWithoutAQuestion",
     [](T& t) {
         auto* f = comIntervalo(t, 3);
         // The messages are counted before the save and compared after it: a question that was
         // asked and answered would still let the save through, and this is what would reveal it.
         const qsizetype antes = t.respostas.Mensagens().size();
         EXPECT_TRUE(salvou(t, f)) << t.respostas.TextosMensagens().join(u'|').toStdString();
         EXPECT_EQ(t.respostas.Mensagens().size(), antes);
     }},
    {"FourToTenDaysAskAndNoStopsTheSave",
     [](T& t) {
         // Ten days is the upper edge of the middle band; the case after this one takes eleven,
         // the first day of the next question.
         auto* f = comIntervalo(t, 10);
         t.respostas.Responder(mrNo);
         EXPECT_FALSE(salvou(t, f));
         EXPECT_TRUE(t.respostas.TextosMensagens().contains(
             QStringLiteral("A data de saída pode estar errada. Ela supera em três dias a data de emissão. Deseja "
                            "continuar?")));
         // A No ends the save by an abort, whose own text follows the question as the last
         // message.
         EXPECT_EQ(t.ultima(), QStringLiteral("Operation aborted"));
         // The editing stayed open after the No, so the same correction can be saved again, this
         // time with a Yes.
         t.respostas.Responder(mrYes);
         EXPECT_TRUE(salvou(t, f));
     }},
    {"ElevenDaysAskTheTenDaysQuestion",
     [](T& t) {
         auto* f = comIntervalo(t, 11);
         // Cancel stops the save just as No does.
         t.respostas.Responder(mrCancel);
         EXPECT_FALSE(salvou(t, f));
         EXPECT_TRUE(t.respostas.TextosMensagens().contains(
             QStringLiteral("A data de saída não pode exceder em mais de dez dias a data de emissão! Deseja lançar mesmo "
                            "assim?")));
     }},
    {"AnInvoiceItsPartnerIssuedIsRenumberedWithItsLines",
     [](T& t) {
         // T marks the invoice as issued by the partner; with it the number and the access key can
         // be edited, while the invoice of the first test has its number locked.
         t.sql("update nf set nftipoemissao = 'T' where nfcod = 9001");
         auto* f = t.abrir();
         f->tbAlterar->click();
         ASSERT_TRUE(f->DBEditNFNum->isEnabled());
         EXPECT_TRUE(f->DBEditChave->isEnabled());
         Redigitar(f->DBEditNFNum, QStringLiteral("7100"));
         Redigitar(f->DBEditChave, QStringLiteral("53240111222333000181550010000071001000071000"));
         f->DBEditVl->setFocus();
         ASSERT_TRUE(salvou(t, f)) << t.respostas.TextosMensagens().join(u'|').toStdString();
         // The number is repeated in the lines as nfinfnum, so both lines have to follow the
         // header to 7100.
         EXPECT_EQ(t.texto("select nfnum, (select string_agg(nfinfnum::text, '/') from nfi where nfinfcod = nfcod) from nf "
                           "where nfcod = 9001"),
                   QStringLiteral("7100,7100/7100"));
         // The NF-e row holds the number once more, along with the key and the user who changed
         // it.
         EXPECT_EQ(t.texto("select nfenfnum, nfechave, nfealtusuparcod from nfe where nfenfcod = 9001"),
                   QStringLiteral("7100,53240111222333000181550010000071001000071000,2"));
     }},
    {"AnotherInvoiceOfTheSamePartnerNumberAndSeriesRefusesTheNumber",
     [](T& t) {
         // Invoice 9002 shares company 1, partner 50 and series 1 with 9001 and already has the
         // number 7100, so renumbering 9001 to it collides.
         t.sql("update nf set nftipoemissao = 'T' where nfcod = 9001;"
               "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nftipoemissao) values"
               " (9002, 1, 50, 7100, '1', 500, 'FT', 'T')");
         auto* f = t.abrir();
         f->tbAlterar->click();
         Redigitar(f->DBEditNFNum, QStringLiteral("7100"));
         f->DBEditVl->setFocus();
         EXPECT_FALSE(salvou(t, f));
         EXPECT_EQ(t.ultima(), QStringLiteral("Já existe uma outra nota com mesmo Parceiro, Número e Série"));
         EXPECT_EQ(t.valor("select nfnum from nf where nfcod = 9001"), QStringLiteral("7001"));
     }},
    {"AProductTotalOfAFractionOfACentOverTheLinesPassesAndACentDoesNot",
     [](T& t) {
         // The lines add up to 100,00. A header of 100.004 is less than a cent away and equals
         // them once rounded; 100.01 is a full cent off and is refused.
         t.sql("update nf set nfvlpro = 100.004 where nfcod = 9001");
         auto* f = t.abrir();
         f->tbAlterar->click();
         EXPECT_TRUE(salvou(t, f)) << t.respostas.TextosMensagens().join(u'|').toStdString();
         t.sql("update nf set nfvlpro = 100.01 where nfcod = 9001");
         // A second screen is opened so that the header changed by SQL is read anew.
         auto* g = t.abrir();
         g->tbAlterar->click();
         EXPECT_FALSE(salvou(t, g));
         EXPECT_TRUE(t.respostas.TextosMensagens().contains(
             QStringLiteral("O Valor Total do produto não confere.\r\n- Valor lançado no cabeçalho : 100,01\r\n- Total "
                            "lançado nos itens    : 100,00")))
             << t.respostas.TextosMensagens().join(u'|').toStdString();
     }},
    {"ATotalThatDiffersIsAskedWhereTheCompanyAllowsItAndRefusedElsewhere",
     [](T& t) {
         auto* f = t.abrir();
         f->tbAlterar->click();
         Redigitar(f->DBEditVl, QStringLiteral("90,00"));
         f->DBEdit10->setFocus();
         EXPECT_FALSE(salvou(t, f));
         // The message goes on after the part compared here, so the texts are joined and searched
         // instead of looking for an equal entry.
         EXPECT_TRUE(t.respostas.TextosMensagens().join(u'|').contains(
             QStringLiteral("Os Valores total da nota não conferem.- Valor lançado no cabeçalho : 90,00")))
             << t.respostas.TextosMensagens().join(u'|').toStdString();
         // The company's setting changes while the editing is still open and takes effect at the
         // next save, so it is read then and not when the screen opens. A Yes now stores 90 as
         // typed.
         t.sql("update conf set conf_nf_permite_lancar_valor_in = 'S' where confempparcod = 1");
         t.respostas.Responder(mrYes);
         EXPECT_TRUE(salvou(t, f)) << t.respostas.TextosMensagens().join(u'|').toStdString();
         EXPECT_EQ(t.valor("select nfvl from nf where nfcod = 9001"), QStringLiteral("90.0000"));
     }},
    {"WithoutAProductTotalTheFreightGivesTheLinesNothing",
     [](T& t) {
         // With no product total there is nothing to divide by; the freight is accepted in the
         // header and each line's share stays zero.
         t.sql("update nf set nfvlpro = 0 where nfcod = 9001");
         auto* f = t.abrir();
         f->tbAlterar->click();
         T::frete(f, QStringLiteral("10,00"));
         f->QueryNFI.VisitarRegistros([&](bool) { EXPECT_EQ(f->QueryNFI[u"nfivlfrete"].AsFloat(), 0); });
     }},
    {"TheCFOPOriginFollowsThePartnersState",
     [](T& t) {
         // Each check opens the screen again, so the partner is read as it stands then: the
         // fixture's partner gives E, partner 51 gives I, and the same partner without a
         // municipality gives F.
         EXPECT_EQ(t.abrir()->OrigemCFOP(), QStringLiteral("E"));
         t.sql("update nf set nfparcod = 51 where nfcod = 9001");
         EXPECT_EQ(t.abrir()->OrigemCFOP(), QStringLiteral("I"));
         t.sql("update par set parmuncod = null where parcod = 51");
         EXPECT_EQ(t.abrir()->OrigemCFOP(), QStringLiteral("F"));
     }},
    {"ACFOPOfAnotherOriginIsNotTaken",
     [](T& t) {
         auto* f = t.abrir();
         f->tbAlterar->click();
         // 6102 is of another state: the list of the invoice's origin opens and is left without a choice.
         QStringList listadas;
         // The rows are gathered inside the dialog's answer, while its query is still open.
         // listadas is captured by reference and has to outlive the call that opens the list.
         t.respostas.ResponderDialogo([&listadas](QWidget& w) {
             auto& l = dynamic_cast<TFormPesquisa&>(w);
             TQuery& q = l.Consulta();
             for (q.First(); !q.Eof(); q.Next())
                 listadas << q.Fields(0).AsString();
             q.Close(); // as Esc leaves it
             return int(mrCancel);
         });
         // The column events are called by hand around the typing. Calling DBGridNFIColExit()
         // directly lets its EAbort reach the test.
         f->DBGridNFI->SetSelectedIndex(10);
         f->DBGridNFI->OnColEnter(*f->DBGridNFI);
         T::celula(f, 0, "nficfopcod", QStringLiteral("6102"));
         // 6102 does not belong to the origin E of this invoice, so leaving the column opens the
         // list; closing it without a choice aborts the exit. The list itself holds 5102 and not
         // 6102.
         EXPECT_THROW(f->DBGridNFIColExit(), EAbort);
         EXPECT_TRUE(listadas.contains(QStringLiteral("5102")));
         EXPECT_FALSE(listadas.contains(QStringLiteral("6102")));
     }},
    {"LinesAreNeitherAddedNorTakenAway",
     [](T& t) {
         auto* f = t.abrir();
         f->tbAlterar->click();
         // Both operations are stopped by an EAbort although the invoice is being edited: the
         // correction changes the lines it finds, and the count stays at two.
         EXPECT_THROW(f->QueryNFI.Append(), EAbort);
         EXPECT_THROW(f->QueryNFI.Delete(), EAbort);
         EXPECT_EQ(f->QueryNFI.RecordCount(), 2);
     }},
    {"AnAuthorisedInvoiceIsRefusedAtAlterar",
     [](T& t) {
         // The protocol number alone is set, without a status, and it is enough for the refusal.
         t.sql("update nfe set nfe_infprot_nprot = '135240000000001' where nfenfcod = 9001");
         auto* f = t.abrir();
         f->tbAlterar->click();
         EXPECT_EQ(t.ultima(), QStringLiteral("Não é possível alterar a nota.\r\nEssa nota já foi enviada para receita."));
         EXPECT_FALSE(f->QueryNF.IsEditing());
     }},
    {"ASaveFailingInsideLeavesTheInvoiceAndKeepsTheCorrectionsForAnotherTry",
     [](T& t) {
         // The trigger breaks the update of the lines, so whatever the save had already written to
         // nf must be rolled back with it.
         t.sql("create function f_falhar() returns trigger language plpgsql as $$ begin raise exception 'disco cheio';"
               " end $$; create trigger falhar before update on nfi for each row execute function f_falhar()");
         auto* f = t.abrir();
         f->tbAlterar->click();
         T::frete(f, QStringLiteral("10,00"));
         EXPECT_FALSE(salvou(t, f));
         EXPECT_TRUE(t.ultima().contains(QStringLiteral("disco cheio"))) << t.ultima().toStdString();
         EXPECT_EQ(t.estado(), QStringLiteral("C,0.0000,100.0000,0,ENTREGAR PELA MANHA,100:-:000/101:-:-"));
         // The database went back but the screen did not: it still shows 110,00, ready for another
         // try.
         EXPECT_EQ(f->DBEditVl->text(), QStringLiteral("110,00"));
         // With the obstacle gone the same screen saves the same values, which shows that the
         // failed try left neither an open transaction nor lost shares: 6,00 and 4,00 are written.
         t.sql("drop trigger falhar on nfi");
         EXPECT_TRUE(salvou(t, f)) << t.respostas.TextosMensagens().join(u'|').toStdString();
         EXPECT_EQ(t.estado(), QStringLiteral("C,10.0000,110.0000,0,ENTREGAR PELA MANHA,100:6.0000:000/101:4.0000:-"));
     }},
};

TEST_P(ManNFSaiCasosTest, EdgeCase)
{
    // The fixture hands itself to the lambda. An ASSERT inside a case returns from that lambda,
    // which here ends the test as well.
    GetParam().caso(*this);
}

// The generator names each test after its row, so a failure or a filter shows the case and not its
// index.
INSTANTIATE_TEST_SUITE_P(Casos, ManNFSaiCasosTest, testing::ValuesIn(kCasos),
                         [](const testing::TestParamInfo<CasoManNFSai>& i) { return std::string(i.param.nome); });

} // namespace
