// The entry update screen: the pending list with an invoice whose lots are missing in grey, the refusals (none
// marked, the grey one marked: named by its number, nothing released), a release, and "Atualizado" leaving only the
// suggestion report.
#include "tests/invoicing/FaturamentoTeste.h"

#include "framework/data/UnControleTransacao.h"
#include "framework/widgets/DBGrid.h"
#include "stock/release/UnAtuEntr.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QAbstractButton>
#include <QPointer>
#include <QToolButton>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Two entries of supplier 50 wait for release: 901 holds a product without lot control, 902 a
// lot-controlled one with no nfilote rows. The tests work the screen through its own buttons and
// keys, then check the result in the tables.
class FormAtuEntrTest : public FaturamentoTeste {
protected:
    void SetUp() override
    {
        FaturamentoTeste::SetUp();
        dbkuo().Open(params());
        // The shared database has to be open and registered before the screen exists; TearDown
        // undoes the steps in reverse, with the screen deleted first.
        TControleTransacao::DefinirDatabase(&dbkuo());
        // The blocked stock equals what each invoice brings in, 24 x 1 = 24 units, so one release
        // must leave exactly zero. Operation type CO with opnfbloqest 'N' is a combination whose
        // release lowers the blocked stock. 'NA' is the pending status.
        sql("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfbloqest, opnfcv) values "
            "(900, 'COMPRA', 'E', 'A', 'CO', 'G', 'N', 'S');"
            "update est set estqtdebloq = 24 where estprocod in (100, 101);"
            "update est set estusacontrolelote = 'S' where estprocod = 101;"
            "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nftipoemissao, nfdtemi,"
            " nfvl, nfcadhorario) values (901, 1, 50, 5001, '1', 900, 'NA', 'T', current_date, 288, now()),"
            " (902, 1, 50, 5002, '1', 900, 'NA', 'T', current_date, 240, now());"
            "insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiseq, nfiprocod, nfiuvecod,"
            " nfiqtde, nfiuvemult, nfivl, nficustocompra, nficustoreal, nfivlunit, nficadhorario) values"
            " (901, 1, 50, 5001, '1', 1, 100, 1000, 24, 1, 288, 288, 288, 12, now()),"
            " (902, 1, 50, 5002, '1', 1, 101, 1010, 24, 1, 240, 240, 240, 10, now())");
        tela = new TFormAtuEntr;
        MostrarAtiva(tela);
    }
    void TearDown() override
    {
        // The QPointer turns null if the screen is already gone, and deleting null does nothing.
        delete tela.data();
        TControleTransacao::DefinirDatabase(nullptr);
        dbkuo().Close();
        FaturamentoTeste::TearDown();
    }
    void marcar(int nf)
    {
        // A failed ASSERT here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(tela->QueryFornNF.Locate(QStringLiteral("nfcod"), nf));
        // The key acts on the grid's current row, so the cursor and the focus must be set first.
        tela->DBGridFornNF->setFocus();
        QTest::keyClick(tela->DBGridFornNF, Qt::Key_Space);
    }
    QPointer<TFormAtuEntr> tela;
};

} // namespace

TEST_F(FormAtuEntrTest, ListsRefusesAndReleases)
{
    ScriptedAnswers respostas;
    tela->tbSelecionar->click();
    ASSERT_EQ(tela->QueryFornNF.RecordCount(), 2);
    ASSERT_TRUE(tela->QueryFornNF.Locate(QStringLiteral("nfcod"), 902));
    EXPECT_EQ(tela->QueryFornNF[u"tempendencialote"].AsString(), "S") << "lot-controlled without its lots: grey";
    EXPECT_TRUE(tela->tbLiberar->isEnabled());

    // None marked.
    respostas.Responder(mrYes).Responder(mrOk);
    // Both answers are queued before the click: yes to the confirmation, then OK to the message
    // that Ultima() returns. The question comes even with nothing marked.
    tela->tbLiberar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, "Marque as entradas que serão liberadas.");

    // The grey one marked with the other: the whole release refused naming it.
    marcar(901);
    marcar(902);
    respostas.Responder(mrYes).Responder(mrOk);
    tela->tbLiberar->click();
    // The message shows nfnum (5002), not nfcod (902). Requiring the blank line right before it
    // also proves that 5001 is not listed ahead of it.
    EXPECT_TRUE(respostas.Ultima().mensagem.endsWith("\r\n\r\n5002")) << respostas.Ultima().mensagem.toStdString();
    EXPECT_EQ(valor("select string_agg(nfsta, ',' order by nfcod) from nf where nfcod in (901, 902)"), "NA,NA");

    // The good one alone: released, its stock unblocked.
    marcar(901);
    respostas.Responder(mrYes).Responder(mrOk);
    // This passes only because the refusal left 902 unmarked; still marked, it would be refused
    // again for its lots.
    tela->tbLiberar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, "Estoque liberado!");
    EXPECT_EQ(valor("select nfsta from nf where nfcod = 901"), "SA");
    EXPECT_EQ(valor("select estqtdebloq from est where estprocod = 100 and estempparcod = 1"), "0.0000");
    EXPECT_EQ(tela->QueryFornNF.RecordCount(), 1) << "the list selected again";
    // The items grid has followed the list to the remaining invoice, 902, whose product is 101.
    FotografarTela(tela, {.Textos = {{"DBGridFornNF[0,1]", "902"}, {"DBGridItens[0,0]", "101"}, {"LabelDtf", "Até"}}});

    // "Atualizado": no release, the suggestion report still.
    tela->findChild<QAbstractButton*>("rgSituacao_1")->click();
    tela->tbSelecionar->click();
    EXPECT_EQ(tela->QueryFornNF.RecordCount(), 1);
    EXPECT_FALSE(tela->tbLiberar->isEnabled());
    EXPECT_TRUE(tela->tbSugestao->isEnabled());
}

TEST_F(FormAtuEntrTest, TheSecondWorkstationIsToldAnotherReleasedTheEntry)
{
    // Both workstations list the pending entry; the other one releases it first.
    ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    tela->tbSelecionar->click();
    // Marked before the other screen releases it, so this list is stale from then on.
    marcar(901);
    QPointer<TFormAtuEntr> outra = new TFormAtuEntr;
    MostrarAtiva(outra);
    outra->tbSelecionar->click();
    ASSERT_TRUE(outra->QueryFornNF.Locate(QStringLiteral("nfcod"), 901));
    // marcar() works only on tela, so its steps are repeated here for the second screen.
    outra->DBGridFornNF->setFocus();
    QTest::keyClick(outra->DBGridFornNF, Qt::Key_Space);
    respostas.Responder(mrYes).Responder(mrOk);
    outra->tbLiberar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, "Estoque liberado!");
    delete outra.data();

    // This one's release finds it released: nothing moves again, and it says so.
    MostrarAtiva(tela);
    respostas.Responder(mrYes).Responder(mrOk);
    // No new selection is made first: the stale mark must reach the release, which has to notice
    // the changed status itself.
    tela->tbLiberar->click();
    EXPECT_EQ(respostas.Ultima().mensagem,
              "Nenhuma nota liberada.\r\nNota(s) já liberada(s) por outra estação: 5001.");
    EXPECT_EQ(respostas.Ultima().tipo, tmAdvertencia);
    EXPECT_EQ(valor("select nfsta from nf where nfcod = 901"), "SA");
    // Unblocking a second time would have taken 24 from zero and shown -24.
    EXPECT_EQ(valor("select estqtdebloq from est where estprocod = 100 and estempparcod = 1"), "0.0000");
    EXPECT_EQ(valor("select count(*) from estbloqmv where estmvprocod = 100"), "1") << "unblocked once";
}
