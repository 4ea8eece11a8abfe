// The entry invoice maintenance screen driven by its components: invoice 9201 of supplier 60 corrected and read back,
// two workstations correcting it at once (the second refused, nothing of it written), and the edge cases of the save's
// checks as one table: totals to the cent, the days between issue and exit, the key's checks and when they are
// skipped, the grid's codes and the party among clients and suppliers.
#include "EntradaTeste.h"

#include "framework/search/FormL.h"
#include "framework/widgets/DBGrid.h"
#include "goods/maintenance/UnManNFEnt.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QToolButton>

#include <functional>

using namespace tavoren;
using namespace tavoren::test;
using namespace Qt::StringLiterals;

namespace {

// Gives each test invoice 9201 in the tables and a queue of scripted answers for the dialogs. The
// helpers are public because the functions in the table of cases reach them from outside the
// class.
class ManNFEntTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, u"tavoren"_s);
        sql(kCadastrosEntrada);
        // The header agrees with its lines, as the save demands: 60 + 40 = 100 in value and base,
        // 7.2 + 4.8 = 12 in ICMS. Suppliers 60 and 61 are registered as such while 62 is only a
        // party, and 60 shares the company's municipality. Operation 911 differs from 910 in its
        // status, G against GC, on which the check of the key depends.
        sql("update par set parmuncod = 5300108 where parcod = 1;"
            "insert into par (parcod, pardes, parfan, parsit, parcnpjcpf, parmuncod) values"
            " (60, 'ATACADO CENTRAL LTDA', 'CENTRAL', 'A', '11222333000181', 5300108),"
            " (61, 'DISTRIBUIDORA GOIANA', 'GOIANA', 'A', '44555666000190', 5208707),"
            " (62, 'SEM PAPEL', 'NADA', 'A', '', 5300108);"
            "insert into forn (forparcod) values (60), (61);"
            "update est set estaprovcredicms = 'S';"
            "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta) values"
            " (910, 'COMPRA', 'E', 'A', 'CO', 'GC'), (911, 'COMPRA GERENCIAL', 'E', 'A', 'CO', 'G');"
            "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nftipoemissao, nfmodelo,"
            " nftipofrete, nfobs, nfdtemi, nfdtsai, nfcadhorario, nfvlpro, nfvl, nfbcicms, nfvlicms) values"
            " (9201, 1, 60, 4512, '1', 910, 'SA', 'T', '55', 'C', 'CONFERIR CAIXAS', current_date - 2, current_date - 2,"
            " now(), 100, 100, 100, 12);"
            "insert into nfi (nfinfcod, nfiseq, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiprocod, nfiuvecod,"
            " nfiqtde, nfiuvemult, nfivl, nficfopcod, nficstcod, nfibcicms, nfialiqicms, nfivlicms, nfiaprovcredicms)"
            " values (9201, 1, 1, 60, 4512, '1', 100, 1, 10, 6, 60, 1102, '000', 60, 12, 7.2, 'S'),"
            " (9201, 2, 1, 60, 4512, '1', 101, 2, 4, 12, 40, 1102, '000', 40, 12, 4.8, 'S');");
        // The key holds series 1 and number 4512, the same as the invoice, so an untouched invoice
        // passes the key's checks.
        sql(QStringLiteral("insert into nfe (nfenfcod, nfenfempparcod, nfenfparcod, nfenfnum, nfenfserie, nfechave) values"
                           " (9201, 1, 60, 4512, '1', '%1')")
                .arg(ChaveEntrada("001", "000004512"))
                .toUtf8()
                .constData());
        respostas.AceitarAvisos();
    }
    // The screens go before the base class takes down what they work on. A screen already
    // destroyed has left a null pointer in the list, and deleting null does nothing.
    void TearDown() override
    {
        for (QPointer<QWidget>& t : m_telas)
            delete t.data();
        CadastroTest::TearDown();
    }

public:
    using CadastroTest::sql, CadastroTest::valor, DatabaseTest::linhas;
    // The screen with invoice 9201 picked from its search, in edit when asked.
    TFormManNFEnt* abrir(bool alterar = true)
    {
        auto* f = new TFormManNFEnt;
        m_telas << f;
        MostrarAtiva(f);
        // The answer is queued before the click because the search dialog opens and closes within
        // it; afterwards it would be too late.
        respostas.ResponderDialogo(escolherNaLista("nfcod", 9201));
        f->tbBuscar->click();
        EXPECT_EQ(f->QueryNF[u"nfcod"].AsInteger(), 9201) << respostas.TextosMensagens().join(u'|').toStdString();
        if (alterar)
            f->tbAlterar->click();
        return f;
    }
    // Tells only whether the screen left edit. A save refused because someone else changed the
    // invoice also ends that way, since the screen loads the invoice again, so a test of that case
    // must look at the message or the tables as well.
    bool salvou(TFormManNFEnt* f)
    {
        f->tbGravar->click();
        return !f->QueryNF.IsEditing();
    }
    // A line's column set as the grid writes it.
    static void item(TFormManNFEnt* f, int linha, const char* campo, const QVariant& v)
    {
        // Lines count from 0 here and records from 1, hence the addition. The change is posted at
        // once, so each call is a complete edit of one column.
        f->QueryNFI.SetRecNo(linha + 1);
        f->QueryNFI.Edit();
        f->QueryNFI[QString::fromLatin1(campo)].SetValue(v);
        f->QueryNFI.Post();
    }
    void sqlf(const QString& s) { sql(s.toUtf8().constData()); }
    QString ultima() { return respostas.Ultima().mensagem; }

    ScriptedAnswers respostas;

private:
    // Owns the screens that the tests open; they are deleted in TearDown.
    QList<QPointer<QWidget>> m_telas;
};

TEST_F(ManNFEntTest, AnEntryInvoiceCorrectedIsReadBackFromItsTables)
{
    TFormManNFEnt* f = abrir(false);
    EXPECT_EQ(Achar<QLineEdit>(f, "EditParDes")->text(), u"ATACADO CENTRAL LTDA"_s);
    EXPECT_EQ(Achar<QLineEdit>(f, "EditCidade")->text(), u"Brasília-DF"_s);
    // The screen shows descriptions rather than codes: C appears as CIF and the municipality
    // 5300108 as its name and state.
    EXPECT_EQ(Achar<QLineEdit>(f, "EditTipoFrete")->text(), u"CIF"_s);
    EXPECT_EQ(Achar<QLineEdit>(f, "EditSomaICMS")->text(), u"12,00"_s);
    EXPECT_EQ(f->MemoObs->toPlainText(), u"CONFERIR CAIXAS"_s);
    f->tbAlterar->click();
    ASSERT_TRUE(f->QueryNF.IsEditing());
    item(f, 1, "nficstcod", u"060"_s);
    item(f, 1, "nfivlicms", 4.0);
    f->QueryNF[u"nfvlicms"].SetAsFloat(11.2);
    f->QueryNF[u"nfvlpro"].SetAsFloat(999); // recomputed from the lines
    f->QueryNF[u"nfpesobruto"].SetAsFloat(81.5);
    f->MemoObs->setPlainText(u"CONFERIDO"_s);
    FotografarTela(f, {.Textos = {{"EditParDes", u"ATACADO CENTRAL LTDA"_s},
                                  {"EditSomaICMS", u"11,20"_s},
                                  {"DBGridNFI[1,12]", u"060"_s}}});
    ASSERT_TRUE(salvou(f)) << respostas.TextosMensagens().join(u'|').toStdString();
    // The 999 typed as the products' value has given way to 60 + 40 = 100, and the last column is
    // the user who saved. The trimming of zeros keeps the comparison free of the columns' number
    // of decimals.
    EXPECT_EQ(linhas("select trim_scale(nfvlpro), trim_scale(nfvlicms), trim_scale(nfpesobruto), nfobs, nfaltusuparcod "
                     "from nf where nfcod = 9201"),
              u"100,11.2,81.5,CONFERIDO,2"_s);
    EXPECT_EQ(linhas("select nficstcod, trim_scale(nfivlicms) from nfi where nfinfcod = 9201 order by nfiseq"),
              u"000,7.2;060,4"_s);
    EXPECT_EQ(valor("select count(*) from estmv"), u"0"_s) << "no stock touched";
}

// Two workstations open invoice 9201; the first saves; the second's save finds the row changed since it loaded it and
// is refused: nothing of it is written (its observation neither) and it shows the invoice as the first left it. A
// change made on another connection refuses a save the same way.
TEST_F(ManNFEntTest, TwoWorkstationsCorrectingOneInvoiceTheSecondIsRefused)
{
    // Both screens load the invoice before either saves; otherwise the second would start from the
    // first one's version and meet no conflict.
    TFormManNFEnt* primeira = abrir();
    TFormManNFEnt* segunda = abrir();
    primeira->QueryNF[u"nfpesoliq"].SetAsFloat(10);
    ASSERT_TRUE(salvou(primeira)) << respostas.TextosMensagens().join(u'|').toStdString();
    segunda->QueryNF[u"nfpesoliq"].SetAsFloat(20);
    segunda->MemoObs->setPlainText(u"SEGUNDA"_s);
    // True although nothing was written: the refusal loads the invoice again and ends the edit.
    // The message and the table below show what really happened.
    EXPECT_TRUE(salvou(segunda));
    EXPECT_TRUE(ultima().startsWith(u"Esta nota fiscal foi alterada por outro usuário"_s)) << ultima().toStdString();
    EXPECT_EQ(linhas("select trim_scale(nfpesoliq), nfobs from nf where nfcod = 9201"), u"10,CONFERIR CAIXAS"_s);
    EXPECT_EQ(segunda->QueryNF[u"nfpesoliq"].AsFloat(), 10);
    EXPECT_EQ(segunda->MemoObs->toPlainText(), u"CONFERIR CAIXAS"_s);
    // The edit ended with the refusal, so it has to be started again, now from the version with
    // weight 10.
    segunda->tbAlterar->click();
    segunda->QueryNF[u"nfpesoliq"].SetAsFloat(20);
    EXPECT_TRUE(salvou(segunda)) << "loaded again, it saves";
    EXPECT_EQ(valor("select trim_scale(nfpesoliq) from nf where nfcod = 9201"), u"20"_s);

    // Another connection's change since loading refuses the save just the same.
    TFormManNFEnt* terceira = abrir();
    // The volume is a column this screen does not change, and still the save is refused: a
    // conflict concerns the whole row, not just the columns both sides wrote.
    sql("update nf set nfvol = 3 where nfcod = 9201");
    terceira->QueryNF[u"nfpesoliq"].SetAsFloat(30);
    salvou(terceira);
    EXPECT_TRUE(ultima().startsWith(u"Esta nota fiscal foi alterada por outro usuário"_s)) << ultima().toStdString();
    EXPECT_EQ(linhas("select trim_scale(nfpesoliq), trim_scale(nfvol) from nf where nfcod = 9201"), u"20,3"_s);
}

// ---- the edge cases of the save, one row each ------------------------------------------------------------------------

struct CasoManNFEnt {
    // Becomes part of the test's name in GoogleTest, so it must be unique and made of letters,
    // digits or underscores.
    const char* nome;
    // Gets the running fixture, with its invoice freshly inserted.
    std::function<void(ManNFEntTest&)> caso;
};

// GoogleTest finds this by the argument's type and prints the name; without it a failure would
// show the object's raw bytes.
void PrintTo(const CasoManNFEnt& c, std::ostream* os) { *os << c.nome; }

class ManNFEntCasosTest : public ManNFEntTest, public testing::WithParamInterface<CasoManNFEnt> {};

using T = ManNFEntTest;

// Issue `dias` days before exit, the exit two days ago.
TFormManNFEnt* comIntervalo(T& t, int dias)
{
    // With 8 days the issue falls on today less 10 and the exit stays at today less 2. The row is
    // changed before the screen opens, so the save sees no conflict with another user.
    t.sqlf(u"update nf set nfdtemi = current_date - 2 - %1 where nfcod = 9201"_s.arg(dias));
    return t.abrir();
}

// A key with a correct check digit but number 4513, so the number is the only thing wrong with it.
const QString kOutraChave = ChaveEntrada("001", "000004513");

const CasoManNFEnt kCasos[] = {
    {"TotalsOfAFractionOfACentPassAndACentDoesNot",
     [](T& t) {
         // The bases add up to 60 + 39.996 = 99.996, which rounds to the header's 100,00. With
         // 39.99 the sum is 99,99, a whole cent away, and the save is refused.
         t.sql("update nfi set nfibcicms = 39.996 where nfinfcod = 9201 and nfiseq = 2");
         EXPECT_TRUE(t.salvou(t.abrir())) << "99,996 shows as 100,00";
         t.sql("update nfi set nfibcicms = 39.99 where nfinfcod = 9201 and nfiseq = 2");
         EXPECT_FALSE(t.salvou(t.abrir()));
         EXPECT_EQ(t.ultima(), u"Campo :Base ICMS. Valor do cabeçalho difere do somatório dos ítens.\r\nVl. Cab. :100,00"
                               "\r\nVl. Itens:99,99\r\n"_s);
     }},
    {"SevenDaysAskNothingEightAskTheFirstQuestionElevenTheSecond",
     [](T& t) {
         // With seven days the number of messages must not grow, which proves that no question was
         // asked.
         const qsizetype antes = t.respostas.Mensagens().size();
         EXPECT_TRUE(t.salvou(comIntervalo(t, 7)));
         EXPECT_EQ(t.respostas.Mensagens().size(), antes);
         // The answer No keeps the screen in edit, so the same screen can save again below, this
         // time with Yes.
         t.respostas.Responder(mrNo);
         auto* f = comIntervalo(t, 8);
         EXPECT_FALSE(t.salvou(f));
         EXPECT_EQ(t.ultima(), u"A data de saída pode estar errada. Ela supera em 7(sete) dias a data de emissão. Deseja "
                               "continuar?"_s);
         t.respostas.Responder(mrYes);
         EXPECT_TRUE(t.salvou(f));
         // Eleven days bring the other question, about the limit of ten, and Cancel refuses the
         // save just as No did before.
         t.respostas.Responder(mrCancel);
         EXPECT_FALSE(t.salvou(comIntervalo(t, 11)));
         EXPECT_EQ(t.ultima(), u"A data de saída não pode exceder em mais de 10(dez) dias a data de emissão! Deseja "
                               "lançar mesmo assim?"_s);
     }},
    {"ModelZeroOneAndAManagementOperationSkipTheKey",
     [](T& t) {
         auto* f = t.abrir();
         // The second entry of the list is saved as model 01. The key typed next is far too short,
         // so the save passes only because this model skips its checks.
         f->cbModelo->setCurrentIndex(1);
         f->QueryNFe[u"nfechave"].SetAsString(u"123"_s);
         EXPECT_TRUE(t.salvou(f)) << t.ultima().toStdString();
         EXPECT_EQ(t.valor("select nfmodelo from nf where nfcod = 9201"), u"01"_s);
         // The model goes back to 55, so that here the operation alone is the reason for skipping
         // the key.
         t.sql("update nf set nfmodelo = '55', nfopnfcod = 911 where nfcod = 9201");
         auto* g = t.abrir();
         g->QueryNFe[u"nfechave"].SetAsString(u"999"_s);
         EXPECT_TRUE(t.salvou(g)) << t.ultima().toStdString();
     }},
    {"AKeyTypedWithSpacesAndDotsIsStoredAsItsDigits",
     [](T& t) {
         auto* f = t.abrir();
         QString typed = ChaveEntrada("001", "000004512");
         // Goes from the end to the start so that the places still to come do not move. A
         // separator goes in after every fourth digit, a space where the place is a multiple of 8
         // and a point elsewhere: the 44 digits become 54 characters.
         for (int i = 40; i > 0; i -= 4)
             typed.insert(i, i % 8 ? u'.' : u' ');
         f->QueryNFe[u"nfechave"].SetAsString(typed);
         EXPECT_TRUE(t.salvou(f)) << t.ultima().toStdString();
         EXPECT_EQ(t.valor("select nfechave from nfe where nfenfcod = 9201"), ChaveEntrada("001", "000004512"));
     }},
    {"AnotherInvoicesKeyIsRefusedWithBothNumbers",
     [](T& t) {
         auto* f = t.abrir();
         f->QueryNFe[u"nfechave"].SetAsString(kOutraChave);
         EXPECT_FALSE(t.salvou(f));
         EXPECT_EQ(t.ultima(), u"Número de Nota na chave diferente do número de nota informado.\r\nNúmero da Nota na "
                               "chave  :4513\r\nNúmero da Nota informado :4512"_s);
         // Now the number is right and only the check digit is wrong, so the other check of the
         // key has to answer. The screen is still in edit from the first refusal.
         f->QueryNFe[u"nfechave"].SetAsString(ChaveEntrada("001", "000004512", false));
         EXPECT_FALSE(t.salvou(f));
         EXPECT_EQ(t.ultima(), u"Chave Inválida."_s);
     }},
    {"AnInvoiceWithoutItsNFeRowGetsOneForTheKey",
     [](T& t) {
         // The save has to insert the row instead of updating it, taking number and supplier from
         // the invoice.
         t.sql("delete from nfe where nfenfcod = 9201");
         auto* f = t.abrir();
         f->QueryNFe[u"nfechave"].SetAsString(ChaveEntrada("001", "000004512"));
         EXPECT_TRUE(t.salvou(f)) << t.ultima().toStdString();
         EXPECT_EQ(t.linhas("select nfenfnum, nfenfparcod, nfechave from nfe where nfenfcod = 9201"),
                   u"4512,60,"_s + ChaveEntrada("001", "000004512"));
     }},
    {"ACFOPOfAnotherOriginIsNotTaken",
     [](T& t) {
         auto* f = t.abrir();
         QStringList listadas;
         // Queued for the search that opens when the column is left. It notes the codes offered
         // and then cancels; if any other kind of dialog opened, the cast would throw.
         t.respostas.ResponderDialogo([&listadas](QWidget& w) {
             auto& l = dynamic_cast<TFormPesquisa&>(w);
             TQuery& q = l.Consulta();
             for (q.First(); !q.Eof(); q.Next())
                 listadas << q.Fields(0).AsString();
             q.Close();
             return int(mrCancel);
         });
         // The test calls the handlers for entering and leaving the column itself, in the order in
         // which the grid would.
         f->DBGridNFI->SetSelectedIndex(10);
         f->DBGridNFI->OnColEnter(*f->DBGridNFI);
         f->QueryNFI.Edit();
         // A CFOP beginning with 2 is for purchases from another state, with 1 for those within
         // the state. Supplier 60 and the company share a municipality, so 2102 does not fit and
         // leaving the column opens the search.
         f->QueryNFI[u"nficfopcod"].SetAsInteger(2102);
         EXPECT_THROW(f->DBGridNFIColExit(), EAbort);
         EXPECT_TRUE(listadas.contains(u"1102"_s));
         EXPECT_FALSE(listadas.contains(u"2102"_s)) << "the supplier is in the company's state";
     }},
    {"AnXInTheICMSCreditIsRefused",
     [](T& t) {
         auto* f = t.abrir();
         f->QueryNFI.First();
         f->QueryNFI.Edit();
         // The field refuses the letter as it is set, without waiting for the save, and keeps its
         // old value S.
         EXPECT_THROW(f->QueryNFI[u"nfiaprovcredicms"].SetAsString(u"X"_s), EAbort);
         EXPECT_EQ(t.ultima(), u"Valor inválido para o campo. Informe \"S\" ou \"N\"!"_s);
         EXPECT_EQ(f->QueryNFI[u"nfiaprovcredicms"].AsString(), u"S"_s);
     }},
    {"LinesAreNeitherAddedNorTakenAway",
     [](T& t) {
         auto* f = t.abrir();
         // The dataset itself refuses, whichever control asks, so the invoice keeps the lines it
         // was entered with.
         EXPECT_THROW(f->QueryNFI.Append(), EAbort);
         EXPECT_THROW(f->QueryNFI.Delete(), EAbort);
     }},
    {"ThePartyIsTakenAmongSuppliersAndClients",
     [](T& t) {
         auto* f = t.abrir();
         f->DBEditParCod->setFocus();
         f->QueryNF[u"nfparcod"].SetAsInteger(61);
         EXPECT_TRUE(t.salvou(f)) << t.ultima().toStdString();
         EXPECT_EQ(t.valor("select nfparcod from nf where nfcod = 9201"), u"61"_s);
         auto* g = t.abrir();
         g->DBEditParCod->setFocus();
         // Party 62 exists but is registered neither as client nor as supplier. The refusal leaves
         // supplier 61 from the first save in the table.
         g->QueryNF[u"nfparcod"].SetAsInteger(62);
         EXPECT_FALSE(t.salvou(g)) << "neither client nor supplier";
         EXPECT_EQ(t.valor("select nfparcod from nf where nfcod = 9201"), u"61"_s);
     }},
};

TEST_P(ManNFEntCasosTest, Caso)
{
    // One body for all rows of the table; each row runs as a test of its own, with its own SetUp
    // and TearDown, so no row depends on what another saved.
    GetParam().caso(*this);
}

// The case's name replaces the running number in the test's name, so one case can be picked with a
// filter.
INSTANTIATE_TEST_SUITE_P(ManNFEnt, ManNFEntCasosTest, testing::ValuesIn(kCasos),
                         [](const testing::TestParamInfo<CasoManNFEnt>& i) { return std::string(i.param.nome); });

} // namespace
