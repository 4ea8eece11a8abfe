// The other outgoing invoices screen driven by its components: goods sent out and their stock moved once, the
// clerk's pending slot, numbering under one operation, a save failing inside, duplication, search and print, and the
// edge cases of the screen, its taxes, its items and its save as one table.
#include "OutrasNFEsTeste.h"

#include "framework/crud/EventosPermissao.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/search/FormL.h"
#include "tests/support/ProgramaExterno.h"

#include <QPlainTextEdit>
#include <QThread>

#include <functional>
#include <memory>

using namespace tavoren;
using namespace tavoren::test;

namespace {

using OutrasNFEsTest = OutrasNFEsTeste;

} // namespace

// The main road of the stock: two products sent out for repair under an operation that moves the sale and the
// accounting stock. Saved, the invoice is numbered from its layout and holds its items, NF-e row and totals under its
// own code; the stock left once, each line with its movement row; nothing waits under a pending key.
TEST_F(OutrasNFEsTest, GoodsSentOutMoveTheStockOnce)
{
    // The helpers type as a clerk would: nova(50, 700) starts an invoice for party 50 under
    // operation 700, and item() types and includes a product. Product 100 is entered without a
    // price and takes 50,00, so ten are worth 500,00. Product 101 is typed at 2,50, so four are
    // worth 10,00, which gives the 510,00 of the label.
    abrir();
    nova(50, 700);
    item("100", "10");
    item("101", "4", "2,50");
    ASSERT_EQ(f->QueryNFI.RecordCount(), 2) << respostas.TextosMensagens().join(u'|').toStdString();
    EXPECT_EQ(f->LabelQtdeItens->text(), QStringLiteral("Qtde. Itens: 2"));
    EXPECT_EQ(f->LabelValorTotal->text(), QStringLiteral("Valor Total: 510,00"));
    // Typed so far: waiting in the clerk's slot.
    const int pendente = f->CodigoPendente();
    // A pending invoice lives in the same nf and nfi tables as a saved one, told apart by its
    // negative code. CodigoPendente gives that code, read before the save because the save
    // replaces it with a positive one.
    ASSERT_LT(pendente, 0);
    EXPECT_EQ(valor(QStringLiteral("select count(*) from nfi where nfinfcod = %1").arg(pendente)), QStringLiteral("2"));

    f->tbGravar->click();
    // ASSERT rather than EXPECT: what follows reads the saved invoice by its code and would mean
    // nothing after a refused save. The messages shown so far are streamed out, so a failure says
    // why the screen refused.
    ASSERT_EQ(respostas.Ultima().mensagem, QStringLiteral("Nota fiscal gravada com sucesso."))
        << respostas.TextosMensagens().join(u'|').toStdString();
    const int nota = f->QueryNF[u"nfcod"].AsInteger();
    ASSERT_GT(nota, 0);
    // The ICMS is 18% of the base: 510,00 x 0,18 = 91,80, which is also the sum of the two item
    // rows below, 90,00 and 1,80.
    EXPECT_EQ(texto(QStringLiteral("select nfnum, nfserie, nfsta, nftipoemissao, nfmodelo, trim(nfespecie), nfvlpro, nfvl, "
                                   "nfbcicms, nfvlicms from nf where nfcod = %1")
                        .arg(nota)),
              QStringLiteral("801,3,FT,P,55,NF,510.0000,510.0000,510.0000,91.8000"));
    // As the expected strings show, texto() joins the columns of a row with commas and the rows
    // with semicolons, so the order by is needed for a stable comparison. The items carry the
    // number and series of the header as well as its code.
    EXPECT_EQ(texto(QStringLiteral("select nfiseq, nfiprocod, nfinfnum, nfinfserie, nfiqtde, nfivl, nfibcicms, nfivlicms, "
                                   "nficfopcod from nfi where nfinfcod = %1 order by nfiseq")
                        .arg(nota)),
              QStringLiteral("1,100,801,3,10.0000,500.0000,500.0000,90.0000,5949;"
                             "2,101,801,3,4.0000,10.0000,10.0000,1.8000,5949"));
    EXPECT_EQ(texto(QStringLiteral("select nfenfnum, nfenfserie, nfenfparcod, nfecadusuparcod from nfe where nfenfcod = %1")
                        .arg(nota)),
              QStringLiteral("801,3,50,2"));
    // The pending rows must be gone from both tables. Were they left behind, the next opening of
    // the screen would offer an invoice that has already been saved.
    EXPECT_EQ(valor("select count(*) from nf where nfcod < 0"), QStringLiteral("0"));
    EXPECT_EQ(valor("select count(*) from nfi where nfinfcod < 0"), QStringLiteral("0"));
    // estoque() gives three figures: the sale stock, the accounting stock and the pending stock.
    // Each product starts at 100 in the first two, so 100 - 10 = 90 and 100 - 4 = 96. A stock
    // moved twice would show 80 and 92.
    EXPECT_EQ(estoque(100), QStringLiteral("90,90,0"));
    EXPECT_EQ(estoque(101), QStringLiteral("96,96,0"));
    // The document code is compared inside the query (estmvdoccod = nota, read as t) because it is
    // generated at the save and cannot be written in the expected text. With no where clause, the
    // query also proves that these two are the sole movement rows.
    EXPECT_EQ(texto(QStringLiteral("select estmvprocod, estmvnatcod, estmvqtde, estmvesp, estmvdoccod = %1, estmvrotina, "
                                   "estmvhistorico, estmvorigem, estmvopnfcod from estmv order by estmvprocod")
                        .arg(nota)),
              QStringLiteral("100,S,10.0000,GC,t,SAÍDA DE OUTRAS NF's [v25.02.03.01],SAIDA DE OUTRAS NFES,SAIDA DE OUTRAS "
                             "NFES,700;101,S,4.0000,GC,t,SAÍDA DE OUTRAS NF's [v25.02.03.01],SAIDA DE OUTRAS NFES,SAIDA "
                             "DE OUTRAS NFES,700"));
    // Shown as saved; printed and duplicated from here.
    EXPECT_EQ(f->QueryNF.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(f->QueryNFI.RecordCount(), 2);
    EXPECT_TRUE(f->tbDuplicar->isEnabled());
    EXPECT_TRUE(f->tbImprimir->isEnabled());
    // The grid cells are given as [row, column] counted from zero: DBGrid2[1,14] is the second
    // item's ICMS, 1,80, and DBGrid2[0,2] the first item's product name.
    FotografarTela(f, {.Abas = "PageControl1",
                       .Aba = 0,
                       .Textos = {{"EditParDes", QStringLiteral("MERCADO CENTRAL LTDA")},
                                  {"DBEditNFNum", QStringLiteral("801")},
                                  {"DBGrid2[0,2]", QStringLiteral("ARROZ")},
                                  {"DBGrid2[1,14]", QStringLiteral("1,80")},
                                  {"LabelValorTotal", QStringLiteral("Valor Total: 510,00")}}});
}

// Two clerks type an invoice each at the same time, one on the program's connection and one on a workstation of
// his own: each writes into his own slot, neither sees the other's, and the first declining his own when the screen
// is shown again leaves the other's alone, which is then saved with its items only.
TEST_F(OutrasNFEsTest, TwoClerksTypeAtOnceEachInHisOwnSlot)
{
    abrir();
    nova(50, 700);
    item("100", "10");

    // Sessao() is shared by the whole program, so the second clerk is played by changing its user
    // while his screen is opened and his item typed, and then putting user 2 back. The order
    // matters: whatever is typed in between is typed as user 3.
    Sessao().Usuario = 3;
    TDatabase outra;
    outra.Open(params());
    // The second form is built on its own connection, so what it writes reaches the first clerk's
    // screen through the database alone. The form uses `outra`, a local of this test, which is why
    // fechar(b) comes before the end of the test.
    QPointer<TFormOutrasNFEs> b = new TFormOutrasNFEs(nullptr, &outra);
    MostrarAtiva(b);
    nova(51, 700, b);
    item("101", "5", {}, b);
    Sessao().Usuario = 2;

    // The first clerk goes on typing after the second has started. His screen must still write
    // into the slot it had, which the counts of 2 and 1 and the two different negative codes
    // check.
    MostrarAtiva(f);
    item("102", "3");
    EXPECT_EQ(f->QueryNFI.RecordCount(), 2);
    EXPECT_EQ(b->QueryNFI.RecordCount(), 1);
    const int deste = f->CodigoPendente(), doOutro = b->CodigoPendente();
    ASSERT_LT(deste, 0);
    ASSERT_LT(doOutro, 0);
    EXPECT_NE(deste, doOutro);
    // One line for each pending header, with its products gathered by string_agg: user 2 holds
    // 100/102 for party 50 and user 3 holds 101 for party 51. An item written into the wrong slot
    // would show up here.
    EXPECT_EQ(texto(QStringLiteral("select nfcadusuparcod, nfparcod, (select string_agg(nfiprocod::text, '/' order by "
                                   "nfiprocod) from nfi where nfinfcod = nfcod) from nf where nfcod < 0 order by "
                                   "nfcadusuparcod")),
              QStringLiteral("2,50,100/102;3,51,101"));

    // The first clerk's screen closed with its invoice typed: offered back on the next opening, and declined.
    fechar(f);
    // The answer is queued before abrir() because the question comes up while the screen is
    // opening, and abrir() does not return until it has been answered.
    respostas.Responder(mrNo);
    abrir();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Existe uma nota sendo digitada, deseja recuperar?"));
    // After the refusal one pending row is left, and it is the other clerk's. A deletion of all
    // negative codes, rather than of the clerk's own, would return no row here.
    EXPECT_EQ(texto(QStringLiteral("select nfcadusuparcod, nfcod = %1 from nf where nfcod < 0").arg(doOutro)),
              QStringLiteral("3,t"));
    EXPECT_TRUE(f->tbNovo->isEnabled()) << "the screen opens empty and usable";

    MostrarAtiva(b);
    b->tbGravar->click();
    ASSERT_EQ(respostas.Ultima().mensagem, QStringLiteral("Nota fiscal gravada com sucesso."))
        << respostas.TextosMensagens().join(u'|').toStdString();
    // The saved invoice still names user 3 as the one who typed it, although the shared session is
    // back to user 2 when the button is clicked. It takes 801, the first number, since the
    // declined invoice never took one.
    EXPECT_EQ(texto(QStringLiteral("select nfnum, nfparcod, nfcadusuparcod, (select string_agg(nfiprocod::text, '/') from "
                                   "nfi where nfinfcod = nfcod) from nf where nfcod = %1")
                        .arg(b->QueryNF[u"nfcod"].AsInteger())),
              QStringLiteral("801,51,3,101"));
    EXPECT_EQ(valor("select count(*) from nf where nfcod < 0"), QStringLiteral("0"));
    EXPECT_EQ(estoque(100), QStringLiteral("100,100,0")) << "the declined invoice moved nothing";
    fechar(b);
}

// One clerk on two live workstations: the invoice A types waits in its slot under A's session, and B (the same login
// in its own session) is neither offered it nor writes into it, typing its own in a slot of its own. Once A is killed
// (the server ends its connection) B is offered A's invoice, takes it up under its own mark and saves it.
TEST_F(OutrasNFEsTest, AnInvoiceTypedOnALiveWorkstationIsOfferedOnlyOnceItsSessionIsGone)
{
    // Held by a unique_ptr so that the test can end this connection halfway with reset(), which is
    // how the death of workstation A is played.
    auto conexaoA = std::make_unique<TDatabase>();
    conexaoA->Open(params());
    // Both sessions belong to user 2; what tells them apart is the session number. A's is
    // registered through its own connection, so the server process recorded in usuonline is the
    // one that ends with that connection, while B's stays on the program's connection.
    const qint64 sessaoA = RegistrarSessaoUsuario(1, 2, QStringLiteral("10.0.0.7"), *conexaoA);
    const qint64 sessaoB = RegistrarSessaoUsuario(1, 2, QStringLiteral("10.0.0.8"));
    const QString pidA = valor(QStringLiteral("select usuonlinepid from usuonline where usuonlinesessao = %1").arg(sessaoA));
    ASSERT_FALSE(pidA.isEmpty());
    // Puts the session number back to 0 on whichever way the test is left. A failed ASSERT returns
    // from the test at once, so a plain line at the end would be skipped and the next tests would
    // run under a session of this one.
    struct Volta {
        ~Volta() { Sessao().Numero = 0; }
    } volta;

    // From here the screen acts as session A; the number is switched again before B's screen is
    // opened. Both screens run in this one program, so the number in force at each step decides
    // whose mark is written.
    Sessao().Numero = sessaoA;
    abrir();
    QPointer<TFormOutrasNFEs> telaA = f;
    nova(50, 700);
    item("100", "10");
    const int slotA = telaA->CodigoPendente();
    ASSERT_LT(slotA, 0);
    // The pending row is marked with the user and the session that are typing it. The user alone
    // would not do, since A and B share the login.
    EXPECT_EQ(texto(QStringLiteral("select nfusuparcodalterando, nfsessaoalterando from nf where nfcod = %1").arg(slotA)),
              QStringLiteral("2,%1").arg(sessaoA));

    // B, while A lives: no question; its own invoice goes to a slot of its own.
    Sessao().Numero = sessaoB;
    // The messages are cleared so that the checks that follow speak of B's screen alone.
    respostas.Limpar();
    // The fixture's pointer is let go without closing the form, which lives on through telaA.
    // abrir() then leaves B's form in f, so that the helpers nova() and item() type into B.
    f = nullptr;
    abrir();
    QPointer<TFormOutrasNFEs> telaB = f;
    EXPECT_TRUE(respostas.Mensagens().isEmpty()) << qPrintable(respostas.TextosMensagens().join(u'|'));
    EXPECT_FALSE(telaB->QueryNF.IsEditing());
    // Zero means that the screen has no slot yet. The slot is taken as an item is entered, which
    // is why slotB is read after item() and not after nova().
    EXPECT_EQ(telaB->CodigoPendente(), 0);
    nova(51, 700);
    EXPECT_TRUE(respostas.Mensagens().isEmpty()) << qPrintable(respostas.TextosMensagens().join(u'|'));
    item("101", "5");
    const int slotB = telaB->CodigoPendente();
    ASSERT_LT(slotB, 0) << qPrintable(respostas.TextosMensagens().join(u'|'));
    EXPECT_NE(slotB, slotA);
    // Ordering by a comparison, descending, puts the row where it is true first, so A's invoice
    // comes before B's whichever codes the two were given. The columns checked against A's session
    // read t for A and f for B.
    EXPECT_EQ(texto(QStringLiteral("select nfcod = %1, nfparcod, nfsessaoalterando = %2, (select string_agg(nfiprocod::text, "
                                   "'/') from nfi where nfinfcod = nfcod) from nf where nfcod < 0 order by nfcod = %1 desc")
                        .arg(slotA)
                        .arg(sessaoA)),
              QStringLiteral("t,50,t,100;f,51,f,101"));
    // B's screen closed with its own invoice typed: its mark goes with it, A's stays.
    delete telaB.data();
    // Destroying B's form clears the mark of its row to 0 but keeps the row, so the invoice can
    // still be offered later. A's row keeps user 2 and session A, for a screen frees what it
    // marked itself and nothing else.
    EXPECT_EQ(texto(QStringLiteral("select nfcod = %1, nfusuparcodalterando, nfsessaoalterando = %2 from nf where nfcod < 0 "
                                   "order by nfcod = %1 desc")
                        .arg(slotA)
                        .arg(sessaoA)),
              QStringLiteral("t,2,t;f,0,f"));

    // A is killed: the server ends its connection.
    conexaoA.reset();
    // The server notices the closed connection a moment later, on its own time, so the process is
    // looked for up to 100 times with 20 ms between tries, about two seconds at most. Going on at
    // once could find A still listed as alive and its invoice not offered.
    for (int i = 0; i < 100 && valor("select count(*) from pg_stat_activity where pid = " + pidA) != QLatin1String("0"); ++i)
        QThread::msleep(20);
    // B opens the screen again: its own slot is offered (declined, only it goes), then at "Novo" A's (taken up).
    respostas.Limpar();
    // The answers are used up in the order they are queued: No to the question asked as the screen
    // opens, about B's own slot, and Yes to the one asked at "Novo", about A's.
    respostas.Responder(mrNo);
    respostas.Responder(mrYes);
    f = nullptr;
    abrir();
    f->tbNovo->click();
    // Exactly two questions: a third would mean that a slot was offered twice, and a single one
    // that A's was still held to be in use.
    ASSERT_EQ(respostas.Mensagens().size(), 2) << qPrintable(respostas.TextosMensagens().join(u'|'));
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Existe uma nota sendo digitada, deseja recuperar?"));
    EXPECT_EQ(valor(QStringLiteral("select count(*) from nf where nfcod = %1").arg(slotB)), QStringLiteral("0"));
    ASSERT_TRUE(f->QueryNF.IsEditing());
    // The invoice is taken up under the code it already had, not copied to a new slot, so A's row
    // is the one being edited and its one item comes with it.
    EXPECT_EQ(f->QueryNF[u"nfcod"].AsInteger(), slotA);
    EXPECT_EQ(f->QueryNFI.RecordCount(), 1);
    EXPECT_EQ(texto(QStringLiteral("select nfusuparcodalterando, nfsessaoalterando from nf where nfcod = %1").arg(slotA)),
              QStringLiteral("2,%1").arg(sessaoB));
    // A's screen, gone with its workstation, frees nothing of B's.
    delete telaA.data();
    // A's form is destroyed after B has taken the row over. Its clean-up must compare the session
    // in the mark before clearing it; clearing by code alone would free an invoice that B is still
    // typing.
    EXPECT_EQ(valor(QStringLiteral("select nfsessaoalterando from nf where nfcod = %1").arg(slotA)),
              QString::number(sessaoB));
    item("102", "1");
    f->tbGravar->click();
    ASSERT_EQ(respostas.Ultima().mensagem, QStringLiteral("Nota fiscal gravada com sucesso."))
        << respostas.TextosMensagens().join(u'|').toStdString();
    // Once saved, the mark is back to 0,0, so the invoice is not held as being edited by anyone.
    // It has the item typed by A and the one added by B, under the party that A chose.
    EXPECT_EQ(texto(QStringLiteral("select nfparcod, nfusuparcodalterando, nfsessaoalterando, (select string_agg(nfiprocod::text, "
                                   "'/' order by nfiprocod) from nfi where nfinfcod = nfcod) from nf where nfcod = %1")
                        .arg(f->QueryNF[u"nfcod"].AsInteger())),
              QStringLiteral("50,0,0,100/102"));
    EXPECT_EQ(valor("select count(*) from nf where nfcod < 0"), QStringLiteral("0"));
}

// Two saves under one operation take consecutive numbers; a save that fails inside (the NF-e row refused) leaves
// no invoice, no stock moved and the number not taken, the typed invoice still in the clerk's slot, and the next
// save takes that number.
TEST_F(OutrasNFEsTest, ConsecutiveNumbersAndAFailedSaveLeavesNothing)
{
    // The first save goes through and takes 801, which gives the failure below a known number to
    // refuse, 802.
    abrir();
    nova(50, 700);
    item("100", "1");
    f->tbGravar->click();
    ASSERT_EQ(f->QueryNF[u"nfnum"].AsInteger(), 801) << respostas.TextosMensagens().join(u'|').toStdString();

    // The trigger refuses the NF-e row of number 802 alone. The number must already have been
    // given for that condition to hold, so the failure falls inside the save, after the counter
    // has moved, and proves that the whole of it is undone.
    sql("create function f_falhar_nfe() returns trigger language plpgsql as $$ begin raise exception 'disco cheio'; "
        "end $$; create trigger falhar_nfe before insert on nfe for each row when (new.nfenfnum = 802) execute "
        "function f_falhar_nfe()");
    nova(51, 700);
    item("101", "2");
    // Kept before the click, to check afterwards that the invoice is still under this very code.
    const int pendente = f->CodigoPendente();
    f->tbGravar->click();
    EXPECT_TRUE(respostas.Ultima().mensagem.contains(QStringLiteral("disco cheio"))) << respostas.Ultima().mensagem.toStdString();
    // The counter is back at 801, so number 802 is neither lost nor used: a gap in the numbering
    // would otherwise be left by each failed save.
    EXPECT_EQ(valor("select elnfnum from el where ellaycod = 7"), QStringLiteral("801"));
    EXPECT_EQ(valor("select count(*) from nf where nfnum = 802"), QStringLiteral("0"));
    EXPECT_EQ(estoque(101), QStringLiteral("100,100,0"));
    EXPECT_EQ(valor(QStringLiteral("select count(*) from nfi where nfinfcod = %1").arg(pendente)), QStringLiteral("1"));
    EXPECT_TRUE(f->QueryNF.IsEditing());
    // The rollback covers the database; the record on the screen has to be put back as well. Its
    // code must be the pending one again and its number 0, or the next save would start from an
    // invoice that does not exist.
    EXPECT_EQ(f->QueryNF[u"nfcod"].AsInteger(), pendente);
    EXPECT_EQ(f->QueryNF[u"nfnum"].AsInteger(), 0);

    // With the cause removed, the same screen saves without anything being typed again. This is
    // what the restored code and number make possible.
    sql("drop trigger falhar_nfe on nfe");
    f->tbGravar->click();
    ASSERT_EQ(respostas.Ultima().mensagem, QStringLiteral("Nota fiscal gravada com sucesso."));
    EXPECT_EQ(texto(QStringLiteral("select nfnum, (select count(*) from nfi where nfinfcod = nfcod), (select count(*) "
                                   "from nfe where nfenfcod = nfcod) from nf where nfcod = %1")
                        .arg(f->QueryNF[u"nfcod"].AsInteger())),
              QStringLiteral("802,1,1"));
    // Two units left once: 100 - 2 = 98, with a single movement row. A movement left over from the
    // failed save would give 96 or a second row.
    EXPECT_EQ(estoque(101), QStringLiteral("98,98,0"));
    EXPECT_EQ(valor(QStringLiteral("select count(*) from estmv where estmvprocod = 101")), QStringLiteral("1"));
}

// A saved invoice duplicated: a new invoice with its party, operation and items, each valued as a typed one and
// the header the sum of them, sent to another party although it has items; saved, it is numbered anew, keeps the
// operation's species and account, and its stock leaves once.
TEST_F(OutrasNFEsTest, ADuplicateSavedIsValuedAndMovesTheStockOnce)
{
    // The operation is given an account and a cost centre before the screen is opened, so that the
    // copy has something to keep. Party 53 is in municipality 5300108, the same state as party 50,
    // and the items' CFOP starting with 5 still suits it.
    sql("update opnf set opnf_conta_id = 20, opnf_cc_id = 10 where opnfcod = 700;"
        // Another client in the Federal District, so the copy keeps its in-state CFOP.
        "insert into par (parcod, pardes, parfan, parmuncod, parsit) values (53, 'EMPORIO DO LAGO LTDA', 'LAGO', "
        "5300108, 'A'); insert into cli (cliparcod, clicontricms, climuncodent) values (53, 'S', 5300108)");
    abrir();
    nova(50, 700);
    item("100", "10");
    item("101", "4", "2,50");
    f->tbGravar->click();
    const int fonte = f->QueryNF[u"nfcod"].AsInteger();
    ASSERT_GT(fonte, 0);
    EXPECT_EQ(f->EditContaCod->text(), QStringLiteral("20"));

    f->tbDuplicar->click();
    ASSERT_TRUE(f->QueryNF.IsEditing());
    EXPECT_TRUE(f->Duplicando());
    // A duplicate is a pending invoice like a typed one: it has a negative code until it is saved,
    // and takes its number then.
    EXPECT_LT(f->QueryNF[u"nfcod"].AsInteger(), 0);
    ASSERT_EQ(f->QueryNFI.RecordCount(), 2);
    // The cursor is put on the first item before its value is read, as the copying of the items
    // may leave it on another row.
    f->QueryNFI.First();
    // The copied item is worth its quantity times its price again, 10 x 50,00 = 500, and the
    // header 500 + 10 = 510. These are read before anything is typed, so the duplication itself
    // must have valued them.
    EXPECT_EQ(f->QueryNFI[u"nfivl"].AsFloat(), 500);
    EXPECT_EQ(f->QueryNF[u"nfvlpro"].AsFloat(), 510);
    EXPECT_EQ(f->LabelQtdeItens->text(), QStringLiteral("Qtde. Itens: 2"));
    // Sent to another party: allowed on a duplicate with items.
    const qsizetype mensagens = respostas.Mensagens().size();
    // On a typed invoice with items the same change is refused with a message. Here the number of
    // messages must stay as it was, which shows that the refusal looks at Duplicando() or its like
    // and not at the items alone.
    codigo(f, f->DBEditParCod, QStringLiteral("53"));
    EXPECT_EQ(respostas.Mensagens().size(), mensagens) << respostas.TextosMensagens().join(u'|').toStdString();
    EXPECT_EQ(f->QueryNF[u"nfparcod"].AsInteger(), 53);
    codigo(f, f->DBEditOpnfCod, QStringLiteral("700"));

    f->tbGravar->click();
    ASSERT_EQ(respostas.Ultima().mensagem, QStringLiteral("Nota fiscal gravada com sucesso."))
        << respostas.TextosMensagens().join(u'|').toStdString();
    const int copia = f->QueryNF[u"nfcod"].AsInteger();
    EXPECT_NE(copia, fonte);
    // The sum is compared by the database in the last column, so the header is checked against the
    // item rows actually saved and not against a figure on the screen.
    EXPECT_EQ(texto(QStringLiteral("select nfnum, nfparcod, trim(nfespecie), nf_conta_id, nf_cc_id, nfvlpro, nfvl, "
                                   "nfvlpro = (select sum(nfivl) from nfi where nfinfcod = nfcod) from nf where nfcod = %1")
                        .arg(copia)),
              QStringLiteral("802,53,NF,20,10,510.0000,510.0000,t"));
    // nfinfparcod must be 53 on both items: the change of party made in the header has to reach
    // the item rows, which carry the party too.
    EXPECT_EQ(texto(QStringLiteral("select nfiprocod, nfivl, nfivlunit, nfinfparcod from nfi where nfinfcod = %1 order by "
                                   "nfiseq")
                        .arg(copia)),
              QStringLiteral("100,500.0000,50.0000,53;101,10.0000,2.5000,53"));
    // The source took 10 and the copy another 10: 100 - 20 = 80. The copy has two movement rows of
    // its own, one for each item.
    EXPECT_EQ(estoque(100), QStringLiteral("80,80,0")) << "10 by each invoice";
    EXPECT_EQ(valor(QStringLiteral("select count(*) from estmv where estmvdoccod = %1").arg(copia)), QStringLiteral("2"));
    EXPECT_EQ(valor("select count(*) from nf where nfcod < 0"), QStringLiteral("0"));
}

// A CFOP typed whose first digit does not suit the party's state (the company in the Federal District) is refused
// as the item is entered, and an invoice whose party changed under its items (a duplicate sent to another state)
// is refused at the save, before a number is taken; the invoice stays typed and is saved once its items suit.
TEST_F(OutrasNFEsTest, ACFOPThatDoesNotSuitThePartysStateIsRefusedBeforeANumberIsTaken)
{
    abrir();
    nova(51, 700);
    // digitarItem() fills the item's fields without including it, which leaves room to type
    // another CFOP over the proposed one before incluir() tries to add the item.
    digitarItem("100", "2");
    Redigitar(f->EditCFOP, QStringLiteral("5915"));
    incluir();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("O CFOP 5915 é de operação dentro do estado, mas o destinatário "
                                                          "está em GO e a empresa em DF: informe um CFOP iniciado por 6."));
    // The refused item does not enter the grid, but its fields stay filled: correcting the CFOP
    // alone is enough for the next incluir() to take it.
    EXPECT_EQ(f->QueryNFI.RecordCount(), 0);
    Redigitar(f->EditCFOP, QStringLiteral("6915"));
    incluir();
    ASSERT_EQ(f->QueryNFI.RecordCount(), 1) << respostas.TextosMensagens().join(u'|').toStdString();
    f->tbGravar->click();
    ASSERT_EQ(respostas.Ultima().mensagem, QStringLiteral("Nota fiscal gravada com sucesso."))
        << respostas.TextosMensagens().join(u'|').toStdString();

    // Its duplicate sent to the Federal District keeps the interstate CFOP: refused, no number taken.
    f->tbDuplicar->click();
    // The duplicate is the way to reach an invoice whose items no longer suit its party, since a
    // typed one locks the party once it has items. The item keeps 6915, right for Goias and wrong
    // for the Federal District.
    codigo(f, f->DBEditParCod, QStringLiteral("50"));
    codigo(f, f->DBEditOpnfCod, QStringLiteral("700"));
    f->tbGravar->click();
    // The same rule as on entry, now checked for the items at the save. The message starts with
    // the product, since the clerk is no longer looking at one item and has to know which to
    // correct.
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Produto 100: O CFOP 6915 é de operação com outro estado, mas o destinatário está no estado "
                             "da empresa (DF): informe um CFOP iniciado por 5."));
    EXPECT_TRUE(f->QueryNF.IsEditing());
    EXPECT_LT(f->QueryNF[u"nfcod"].AsInteger(), 0);
    // The check must come before the numbering: the counter stays at 801 and one saved invoice
    // exists. The save that succeeds below then takes 802, with no gap.
    EXPECT_EQ(valor("select elnfnum from el where ellaycod = 7"), QStringLiteral("801"));
    EXPECT_EQ(valor("select count(*) from nf where nfcod > 0"), QStringLiteral("1"));
    // Sent back to Goias, it saves under the next number.
    codigo(f, f->DBEditParCod, QStringLiteral("51"));
    codigo(f, f->DBEditOpnfCod, QStringLiteral("700"));
    f->tbGravar->click();
    ASSERT_EQ(respostas.Ultima().mensagem, QStringLiteral("Nota fiscal gravada com sucesso."))
        << respostas.TextosMensagens().join(u'|').toStdString();
    EXPECT_EQ(valor(QStringLiteral("select nfnum || '/' || nfparcod from nf where nfcod = %1")
                        .arg(f->QueryNF[u"nfcod"].AsInteger())),
              QStringLiteral("802/51"));
}

// The search lists the company's own invoices of model 55 (another company's and the clerk's pending one are not
// there); the invoice taken is shown with its items, and its separation map is printed by the report viewer.
TEST_F(OutrasNFEsTest, SearchListsTheCompanysInvoicesAndPrintsTheMap)
{
    abrir();
    nova(50, 700);
    item("100", "1");
    f->tbGravar->click();
    const int nota = f->QueryNF[u"nfcod"].AsInteger();
    // Each inserted row differs from what the search should list in one respect: 9001 is of model
    // 55 but of company 2, and 9002 is of company 1 but of model 01. If either filter were
    // dropped, its row would show in the list.
    sql("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfmodelo, nftipoemissao, nfsta) values"
        " (9001, 2, 50, 77, '1', '55', 'P', 'FT'), (9002, 1, 50, 78, '1', '01', 'P', 'FT')");
    nova(51, 700);
    item("101", "1"); // left pending
    // Cancelling takes the record on the screen out of editing but leaves the row typed in the
    // slot, so the search runs while a pending invoice of this company exists and must leave it
    // out.
    f->QueryNF.Cancel();

    QStringList listadas;
    // The answer runs inside the click on tbSelecionar, while listadas and nota are still alive,
    // so capturing them by reference is sound. It walks the list, then takes a row as the user
    // would, by a double click.
    respostas.ResponderDialogo([&](QWidget& w) {
        auto& l = static_cast<TFormL2&>(w);
        l.show();
        for (l.QueryLoc.First(); !l.QueryLoc.Eof(); l.QueryLoc.Next())
            listadas << l.QueryLoc.Fields(0).AsString();
        // The walk leaves the cursor past the last row, so the wanted invoice has to be located
        // before the double click, which takes the current row.
        EXPECT_TRUE(l.QueryLoc.Locate(QStringLiteral("nfcod"), nota));
        l.DBGridBDblClick();
        return l.ModalResult();
    });
    f->tbSelecionar->click();
    EXPECT_EQ(listadas, QStringList{QString::number(nota)});
    EXPECT_EQ(f->QueryNF[u"nfcod"].AsInteger(), nota);
    EXPECT_EQ(f->QueryNFI.RecordCount(), 1);
    EXPECT_EQ(Achar<QLineEdit>(f, "EditParDes")->text(), QStringLiteral("MERCADO CENTRAL LTDA"));

    // Stands in for the external report viewer and keeps the arguments it was called with. It has
    // to exist before the click that starts the viewer.
    TProgramaExternoDuplo visualizador;
    f->tbImprimir->click();
    const QStringList argumentos = visualizador.Argumentos();
    EXPECT_TRUE(argumentos.contains(QStringLiteral("P_NFCOD=%1").arg(nota))) << argumentos.join(u' ').toStdString();
    EXPECT_TRUE(argumentos.join(u' ').contains(QStringLiteral("tv_mapa_sep_nf"))) << argumentos.join(u' ').toStdString();
    EXPECT_TRUE(argumentos.contains(QStringLiteral("VIS")));
}

// ---- the edge cases of the screen, its taxes, its items and its save, one row each --------------------------------

namespace {

// Declared ahead because the row type below takes the fixture by reference, while the fixture in
// turn needs the row type as its parameter.
class OutrasNFEsCasosTest;

// One row of the table: the name becomes part of the test's name, so it must be unique and made of
// letters, digits and underscores, as GoogleTest requires. The function receives the running
// fixture, and each row runs as a test of its own.
struct CasoOutrasNFEs {
    const char* nome;
    std::function<void(OutrasNFEsCasosTest&)> caso;
};

// The fixture's helpers open to the rows of the table.
// The row's name in the test's name and its failures.
void PrintTo(const CasoOutrasNFEs& c, std::ostream* os) { *os << c.nome; }

// The cases are lambdas and the helpers below free functions, neither of them members, so they
// cannot reach what the base fixture keeps protected. The using declarations make those members
// public here without touching the base class.
class OutrasNFEsCasosTest : public OutrasNFEsTeste, public testing::WithParamInterface<CasoOutrasNFEs> {
public:
    using OutrasNFEsTeste::abrir, OutrasNFEsTeste::codigo, OutrasNFEsTeste::digitarItem, OutrasNFEsTeste::estoque,
        OutrasNFEsTeste::f, OutrasNFEsTeste::fechar, OutrasNFEsTeste::incluir, OutrasNFEsTeste::item,
        OutrasNFEsTeste::nova, OutrasNFEsTeste::respostas, OutrasNFEsTeste::sql, OutrasNFEsTeste::texto,
        OutrasNFEsTeste::valor;
};

using T = OutrasNFEsCasosTest;

// The invoice on the screen given up, so that another starts.
void desistir(T& t)
{
    // Without the check, Cancel would be called on a record that is not being edited, as after a
    // save. An invoice whose items were already included stays in its slot; what is given up is
    // the editing.
    if (t.f->QueryNF.IsEditing())
        t.f->QueryNF.Cancel();
}

QString ultima(T& t) { return t.respostas.Ultima().mensagem; }

// The outcome is judged by the last message shown, so the function serves both ways: the cases
// expect true for a save and false for one refused with a message of its own.
bool gravou(T& t)
{
    t.f->tbGravar->click();
    return ultima(t) == QStringLiteral("Nota fiscal gravada com sucesso.");
}

// The rows of the next search list: their first column, and the row whose `coluna` holds `escolher` taken (none:
// the list cancelled).
void responderLista(T& t, QStringList* listadas, const char* coluna = nullptr, int escolher = 0)
{
    // Captured by value because the answer runs later, when responderLista has already returned.
    // The list that `listadas` points to belongs to the case and must outlive the dialog, and a
    // null one means that the rows do not matter.
    t.respostas.ResponderDialogo([=](QWidget& w) {
        // A cast to a reference throws if the dialog that comes up is not a search list, so an
        // unexpected window fails the case instead of being read as one.
        auto& l = dynamic_cast<TFormPesquisa&>(w);
        l.show();
        TQuery& q = l.Consulta();
        if (listadas)
            for (q.First(); !q.Eof(); q.Next())
                *listadas << q.Fields(0).AsString();
        if (!coluna) {
            q.Close(); // as Esc leaves it
            l.close();
            // Cast to int so that this return has the same type as the other one: a lambda with no
            // declared return type needs them to agree.
            return int(mrCancel);
        }
        EXPECT_TRUE(q.Locate(QString::fromLatin1(coluna), escolher));
        l.DBGridBDblClick();
        return l.ModalResult();
    });
}

// The rows are independent of one another: each one opens the screen itself and changes what it
// needs of the database by sql(), before opening the screen when the setting has to be in force
// from the start.
const CasoOutrasNFEs kCasos[] = {
    // ---- the header
    {"OnlyTheCompanysActiveOutgoingOperationsAreOffered",
     [](T& t) {
         // Operations 700 to 702 are offered and 703 to 706 are not. Both ways in are tried, the
         // code typed and the button's list, since a filter applied to one of them alone would let
         // the others through.
         t.abrir();
         t.nova(50, 700);
         // A code typed that the screen does not offer is looked for in the list of those it does.
         for (int op : {703, 704, 705, 706}) {
             SCOPED_TRACE(op);
             QStringList listadas;
             responderLista(t, &listadas);
             t.codigo(t.f, t.f->DBEditOpnfCod, QString::number(op));
             EXPECT_TRUE(listadas.contains(QStringLiteral("700")));
             EXPECT_FALSE(listadas.contains(QString::number(op)));
             // The list cancelled leaves the code typed, which the save refuses.
             t.f->tbGravar->click();
             EXPECT_EQ(ultima(t), QStringLiteral("Código \"Operação\" inexistente!"));
         }
         // Counts all of nf, the pending rows included: four refused saves have left not even a
         // row in the slot.
         EXPECT_EQ(t.valor("select count(*) from nf"), QStringLiteral("0"));
         QStringList listadas;
         responderLista(t, &listadas);
         t.f->bbOpNF->click();
         // Compares both ways at once: an operation below 703 missing from the list fails as much
         // as one from 703 on that is present. The code is streamed out to tell which.
         for (int op : {700, 701, 702, 703, 704, 705, 706})
             EXPECT_EQ(listadas.contains(QString::number(op)), op < 703) << op;
     }},
    {"PartyAndOperationStayOnceItemsAreTyped",
     [](T& t) {
         t.abrir();
         t.nova(50, 700);
         t.item("100", "1");
         // Two ways of changing the party are tried, the button and the code typed into the field;
         // both must give the same refusal.
         t.f->bbPar->click();
         EXPECT_EQ(ultima(t), QStringLiteral("O Parceiro não pode ser alterado quando se tem item lançado!"));
         t.f->bbOpNF->click();
         EXPECT_EQ(ultima(t), QStringLiteral("A Operação não pode ser alterada quando se tem item lançado."));
         t.codigo(t.f, t.f->DBEditParCod, QStringLiteral("51"));
         EXPECT_EQ(ultima(t), QStringLiteral("O Parceiro não pode ser alterado quando se tem item lançado!"));
         // Refusing is not enough: the field and the record must both go back to 50, or the screen
         // would show a party other than the one that will be saved.
         EXPECT_EQ(t.f->QueryNF[u"nfparcod"].AsInteger(), 50);
         EXPECT_EQ(t.f->DBEditParCod->text(), QStringLiteral("50"));
     }},
    {"APartyAbroadOpensTheExitPlace",
     [](T& t) {
         // Party 52 is abroad, so the state and municipality of exit are opened and their label is
         // coloured. Going back to party 50 must close them again, which shows that they follow
         // each change of party and not the first one alone.
         t.abrir();
         t.nova(52, 700);
         EXPECT_TRUE(t.f->EditUF->isEnabled());
         EXPECT_TRUE(t.f->EditMun->isEnabled());
         EXPECT_TRUE(Achar<QLabel>(t.f, "Label19")->styleSheet().contains(QStringLiteral("#0080C0")));
         t.codigo(t.f, t.f->DBEditParCod, QStringLiteral("50"));
         EXPECT_FALSE(t.f->EditUF->isEnabled());
         EXPECT_FALSE(t.f->EditMun->isEnabled());
     }},
    {"AManagementOperationPrintsOnAForm",
     [](T& t) {
         // The model follows the operation each time it is typed: 702 proposes the form, while 700
         // and 701 propose the NF-e. Starting from 702 makes the return to model 55 a change that
         // can be seen.
         t.abrir();
         t.nova(50, 702);
         EXPECT_EQ(t.f->cbModelo->currentText(), QStringLiteral("01 - Formulário"));
         t.codigo(t.f, t.f->DBEditOpnfCod, QStringLiteral("700"));
         EXPECT_EQ(t.f->cbModelo->currentText(), QStringLiteral("55 - NFe"));
         t.codigo(t.f, t.f->DBEditOpnfCod, QStringLiteral("701"));
         EXPECT_EQ(t.f->cbModelo->currentText(), QStringLiteral("55 - NFe"));
     }},
    {"APendingInvoiceDeclinedOnShowingIsDeleted",
     [](T& t) {
         t.abrir();
         t.nova(50, 700);
         t.item("100", "2");
         t.fechar(t.f);
         t.respostas.Responder(mrNo);
         t.abrir();
         EXPECT_EQ(ultima(t), QStringLiteral("Existe uma nota sendo digitada, deseja recuperar?"));
         // Header and items are both checked: items left under a negative code without their
         // header could turn up in a later invoice that got the same code. The invoice typed next
         // is then saved with its single item.
         EXPECT_EQ(t.valor("select count(*) from nf where nfcod < 0"), QStringLiteral("0"));
         EXPECT_EQ(t.valor("select count(*) from nfi where nfinfcod < 0"), QStringLiteral("0"));
         t.nova(51, 700);
         t.item("101", "1");
         EXPECT_TRUE(gravou(t)) << t.respostas.TextosMensagens().join(u'|').toStdString();
         EXPECT_EQ(t.f->QueryNFI.RecordCount(), 1);
     }},
    {"APendingInvoiceTakenBackIsSavedWithItsNFeRow",
     [](T& t) {
         // After the invoice is taken back, the count, the label and the party's name have to be
         // filled from the rows read, for nothing of it was typed on this screen. A third item is
         // then added, so that the save has old and new items together.
         t.abrir();
         t.nova(50, 700);
         t.item("100", "2");
         t.item("101", "3");
         t.fechar(t.f);
         t.respostas.Responder(mrYes);
         t.abrir();
         EXPECT_TRUE(t.f->QueryNF.IsEditing());
         EXPECT_EQ(t.f->QueryNFI.RecordCount(), 2);
         EXPECT_EQ(t.f->LabelQtdeItens->text(), QStringLiteral("Qtde. Itens: 2"));
         EXPECT_EQ(Achar<QLineEdit>(t.f, "EditParDes")->text(), QStringLiteral("MERCADO CENTRAL LTDA"));
         t.item("102", "1");
         ASSERT_TRUE(gravou(t)) << t.respostas.TextosMensagens().join(u'|').toStdString();
         // Three items and one NF-e row with number 801: an invoice recovered from the slot goes
         // through the same numbering and the same NF-e row as one typed in one go.
         EXPECT_EQ(t.texto(QStringLiteral("select nfnum, (select count(*) from nfi where nfinfcod = nfcod), (select "
                                          "count(*) from nfe where nfenfcod = nfcod and nfenfnum = 801) from nf where "
                                          "nfcod = %1")
                               .arg(t.f->QueryNF[u"nfcod"].AsInteger())),
                   QStringLiteral("801,3,1"));
         EXPECT_EQ(t.valor("select count(*) from nf where nfcod < 0"), QStringLiteral("0"));
     }},
    // ---- the taxes
    {"TheICMSBaseIsTheItemsValue",
     [](T& t) {
         t.abrir();
         t.nova(50, 700);
         t.digitarItem("100", "1");
         // One unit at 50,00 with ICMS of 18% gives 9,00. The figures are there as soon as the
         // item is typed, before it is included.
         EXPECT_EQ(t.f->EditValor->text(), QStringLiteral("50,00"));
         EXPECT_EQ(t.f->EditBCICMS->text(), QStringLiteral("50,00"));
         EXPECT_EQ(t.f->EditVLICMS->text(), QStringLiteral("9,00"));
         // Ten units are worth ten times as much: so are the base and the tax (not the unit value's 50,00 and 9,00).
         Redigitar(t.f->EditQtde, QStringLiteral("10"));
         // The taxes are worked out as a field is left, so the focus is moved to have the new
         // quantity taken into account: 10 x 50,00 = 500,00, and 18% of it 90,00.
         t.f->EditCFOP->setFocus();
         EXPECT_EQ(t.f->EditBCICMS->text(), QStringLiteral("500,00"));
         EXPECT_EQ(t.f->EditVLICMS->text(), QStringLiteral("90,00"));
     }},
    {"APautaIsAnAmountPerUnit",
     [](T& t) {
         // With a pauta of 2,00 the base is 10 x 2,00 = 20,00 and the tax 18% of it, 3,60. The
         // item is still worth 500,00, which would give 90,00 if the base ignored the pauta.
         t.sql("update est set estvlpautaicms = 2 where estprocod = 100");
         t.abrir();
         t.nova(50, 700);
         t.digitarItem("100", "10");
         EXPECT_EQ(t.f->EditPautaICMS->text(), QStringLiteral("2,00"));
         EXPECT_EQ(t.f->EditBCICMS->text(), QStringLiteral("20,00"));
         EXPECT_EQ(t.f->EditVLICMS->text(), QStringLiteral("3,60"));
         // The rate left as it was changes nothing; left at another, the same base by the pauta.
         t.f->EditAliqICMS->setFocus();
         // Leaving the rate field works the tax out again, so it is left untouched, then with the
         // same 18 retyped, then with 12. The base must stay at 20,00 throughout, and the last one
         // gives 20,00 x 12% = 2,40.
         t.f->EditBCICMS->setFocus();
         EXPECT_EQ(t.f->EditVLICMS->text(), QStringLiteral("3,60"));
         Redigitar(t.f->EditAliqICMS, QStringLiteral("18"));
         t.f->EditBCICMS->setFocus();
         EXPECT_EQ(t.f->EditVLICMS->text(), QStringLiteral("3,60"));
         Redigitar(t.f->EditAliqICMS, QStringLiteral("12"));
         t.f->EditBCICMS->setFocus();
         EXPECT_EQ(t.f->EditBCICMS->text(), QStringLiteral("20,00"));
         EXPECT_EQ(t.f->EditVLICMS->text(), QStringLiteral("2,40"));
         t.incluir();
         EXPECT_EQ(t.texto(QStringLiteral("select nfivlpautaicms, nfibcicms, nfialiqicms, nfivlicms from nfi where "
                                          "nfinfcod < 0")),
                   QStringLiteral("2.0000,20.0000,12.0000,2.4000"));
     }},
    {"ABaseShownWithThousandsIsReadAsShown",
     [](T& t) {
         // 25 x 50,00 is shown as 1.250,00, where the point parts the thousands. Read back as a
         // decimal point, it would be 1,25 and the tax at 12% 0,15 instead of 150,00.
         t.abrir();
         t.nova(50, 700);
         t.digitarItem("100", "25");
         EXPECT_EQ(t.f->EditBCICMS->text(), QStringLiteral("1.250,00"));
         Redigitar(t.f->EditAliqICMS, QStringLiteral("12"));
         t.f->EditBCICMS->setFocus();
         EXPECT_EQ(t.f->EditVLICMS->text(), QStringLiteral("150,00"));
         // Going back to 18% reads the shown base a second time: 1.250,00 x 18% = 225,00. The
         // included item must hold these same figures.
         Redigitar(t.f->EditAliqICMS, QStringLiteral("18"));
         t.f->EditBCICMS->setFocus();
         EXPECT_EQ(t.f->EditVLICMS->text(), QStringLiteral("225,00"));
         t.incluir();
         EXPECT_EQ(t.texto(QStringLiteral("select nfibcicms, nfivlicms from nfi where nfinfcod < 0")),
                   QStringLiteral("1250.0000,225.0000"));
     }},
    {"IPIAndSTOnlyUnderAFiscalOperation",
     [](T& t) {
         // Product 100 gets an IPI of 10%, and group 20 an ST rate of 17% with a margin of 40%, so
         // that the rates are the same for the three operations and the operation alone decides
         // whether they are applied.
         t.sql("update gt set gtstaliqicms = 17, gtstiva = 40 where gtcod = 20;"
               "update est set estaliqipi = 10, estcstipicod = '50' where estprocod = 100");
         t.abrir();
         const struct {
             int operacao;
             const char *ipi, *bcst, *st;
         } casos[] = {{702, "0,00", "0,00", "0,00"}, {700, "5,00", "77,00", "4,09"}, {701, "5,00", "77,00", "4,09"}};
         for (const auto& c : casos) {
             SCOPED_TRACE(c.operacao);
             t.nova(50, c.operacao);
             t.digitarItem("100", "1");
             // The rates and the CST are shown whatever the operation. Under 702 the amounts alone
             // are zero, which tells a tax not charged from a product without a rate.
             EXPECT_EQ(t.f->EditAliqIPI->text(), QStringLiteral("10,00"));
             EXPECT_EQ(t.f->EditCSTIPI->text(), QStringLiteral("50"));
             EXPECT_EQ(t.f->EditAliqICMSST->text(), QStringLiteral("17,00"));
             // (50,00 + IPI 5,00) raised by 40%, ST 17% of it less the ICMS of 9,00.
             EXPECT_EQ(t.f->EditVLIPI->text(), QString::fromLatin1(c.ipi));
             EXPECT_EQ(t.f->EditBCST->text(), QString::fromLatin1(c.bcst));
             EXPECT_EQ(t.f->EditVLICMSST->text(), QString::fromLatin1(c.st));
             desistir(t);
         }
     }},
    {"TheOperationsCFOPByTheStates",
     [](T& t) {
         // Operation 700 is given CFOPs of its own, 5910 within the state and 6910 outside it,
         // while 701 is left with the default 5949 and 6949. Party 50 is in the company's state
         // and 51 in another, so the four rows cover each pairing.
         t.sql("update opnf set opnfcfop = 'S', opnfcfopcode = 5910, opnfcfopcodi = 6910 where opnfcod = 700");
         t.abrir();
         const struct {
             int parceiro, operacao;
             const char* cfop;
         } casos[] = {{50, 700, "5910"}, {51, 700, "6910"}, {50, 701, "5949"}, {51, 701, "6949"}};
         for (const auto& c : casos) {
             SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.parceiro).arg(c.operacao).toStdString());
             t.nova(c.parceiro, c.operacao);
             t.digitarItem("100", "1");
             EXPECT_EQ(t.f->EditCFOP->text(), QString::fromLatin1(c.cfop));
             desistir(t);
         }
     }},
    {"PISAndCOFINSByRateOrByAValuePerUnit",
     [](T& t) {
         // Under 700 the values per unit are zero and the rates apply: 2 x 50,00 = 100,00 gives
         // 1,65 and 7,60. Under 701 both are filled and the value per unit must win; by the rate,
         // PIS on 500,00 would be 8,25 and not 5,00.
         t.sql("update opnf set opnfpiscofins = 'S', opnfpis_cst = '01', opnfpis = 1.65, opnfcofins = 7.6,"
               " opnfpis_aliqvalor = 0, opnfcofins_aliqvalor = 0 where opnfcod = 700;"
               "update opnf set opnfpiscofins = 'S', opnfpis_cst = '03', opnfpis = 1.65, opnfcofins = 7.6,"
               " opnfpis_aliqvalor = 0.5, opnfcofins_aliqvalor = 2 where opnfcod = 701");
         t.abrir();
         t.nova(50, 700);
         t.item("100", "2");
         EXPECT_EQ(t.texto(QStringLiteral("select nfivl, nficstpiscofinscod, nfialiqpis, nfivlpis, nfivlcofins from nfi "
                                          "where nfinfcod < 0")),
                   QStringLiteral("100.0000,01,1.6500,1.6500,7.6000"));
         // Saved before the second invoice starts, so that the next query on the negative codes
         // finds the items of the second one alone.
         ASSERT_TRUE(gravou(t));
         t.nova(50, 701);
         t.item("100", "10");
         // A value per unit is the quantity times it, as the order invoicing computes it: 10 x 0,50 and 10 x 2,00.
         EXPECT_EQ(t.texto(QStringLiteral("select nficstpiscofinscod, nfivlpautapis, nfivlpis, nfivlpautacofins, "
                                          "nfivlcofins from nfi where nfinfcod < 0")),
                   QStringLiteral("03,0.5000,5.0000,2.0000,20.0000"));
     }},
    // ---- the items
    {"AReferenceWithOneOrThreePackagings",
     [](T& t) {
         // Product 101 gets two more packagings besides the one it has, three in all, while
         // product 100 keeps one. The reference ARZ can thus be settled without asking and FJN
         // cannot.
         t.sql("update pro set proref = 'ARZ' where procod = 100; update pro set proref = 'FJN' where procod = 101;"
               "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uveestprocod, uvessegcod,"
               " uveestempparcod) values (1011, 101, 'V', 'FARDO 6', 'FD', 6, 101, 1, 1),"
               " (1012, 101, 'V', 'FARDO 12', 'FD', 12, 101, 1, 1)");
         t.abrir();
         t.nova(50, 700);
         // The button switches the product field from the code to the reference; the caption is
         // checked first, or a failure further on would look like one of the search.
         t.f->findChild<QToolButton*>(QStringLiteral("bbseta"))->click();
         ASSERT_EQ(t.f->bbPro->text(), QStringLiteral("Ref."));
         const qsizetype antes = t.respostas.Mensagens().size();
         Redigitar(t.f->Edit10, QStringLiteral("ARZ"));
         // The search runs as the field is left. With one packaging no list comes up, and the
         // reference typed gives way to the product's code, 100, with its packaging and
         // descriptions.
         t.f->EditValor->setFocus();
         EXPECT_EQ(t.respostas.Mensagens().size(), antes) << "no list for one packaging";
         EXPECT_EQ(t.f->Edit10->text(), QStringLiteral("100"));
         EXPECT_EQ(t.f->EditUveCod->text(), QStringLiteral("1000"));
         EXPECT_EQ(t.f->EditProDes->text(), QStringLiteral("ARROZ"));
         EXPECT_EQ(t.f->EditUveDes->text(), QStringLiteral("FARDO"));
         QStringList listadas;
         // The answer picks packaging 1012 by the Codigo_Embalagem column, because the first
         // column is the product's code and is 101 in the three rows. The multiplier must then be
         // that of the one chosen, 12.
         responderLista(t, &listadas, "Codigo_Embalagem", 1012);
         Redigitar(t.f->Edit10, QStringLiteral("FJN"));
         t.f->EditValor->setFocus();
         EXPECT_EQ(listadas, (QStringList{"101", "101", "101"}));
         EXPECT_EQ(t.f->EditUveCod->text(), QStringLiteral("1012"));
         EXPECT_EQ(t.f->EditMult->text(), QStringLiteral("12"));
     }},
    {"AProductCodeNotFoundOpensTheListing",
     [](T& t) {
         t.abrir();
         t.nova(50, 700);
         QStringList listadas;
         responderLista(t, &listadas);
         Redigitar(t.f->Edit10, QStringLiteral("999"));
         t.f->EditValor->setFocus();
         // Sorted because the case is about which products are listed, not about their order.
         listadas.sort();
         EXPECT_EQ(listadas, (QStringList{"100", "101", "102"}));
     }},
    {"TheSameProductInAnotherPackagingReplacesItsRow",
     [](T& t) {
         // With a second packaging, product 100 now opens a list when it is typed, which is why an
         // answer is queued before each item() below: 1000 the first time and 1001 the second.
         t.sql("insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uveestprocod, uvessegcod,"
               " uveestempparcod) values (1001, 100, 'V', 'FARDO 5', 'FD', 5, 100, 1, 1)");
         t.abrir();
         t.nova(50, 700);
         responderLista(t, nullptr, "Codigo_Embalagem", 1000);
         t.item("100", "10");
         ASSERT_EQ(t.f->QueryNFI.RecordCount(), 1) << t.respostas.TextosMensagens().join(u'|').toStdString();
         EXPECT_EQ(t.f->QueryNF[u"nfvlpro"].AsDecimal().Texto(), QStringLiteral("500.0000"));
         responderLista(t, nullptr, "Codigo_Embalagem", 1001);
         t.item("100", "2", QStringLiteral("10,00"));
         // Still one row: the product is the same, so the new packaging takes the place of the old
         // one. Kept side by side, they would send the product out twice.
         ASSERT_EQ(t.f->QueryNFI.RecordCount(), 1);
         EXPECT_EQ(t.f->QueryNFI[u"nfiuvecod"].AsInteger(), 1001);
         EXPECT_EQ(t.f->LabelQtdeItens->text(), QStringLiteral("Qtde. Itens: 1"));
         EXPECT_EQ(t.f->LabelValorTotal->text(), QStringLiteral("Valor Total: 20,00"));
         // Two packages of 5 units at 10,00 each unit: 2 x 5 x 10,00 = 100,00, and 18% of it
         // 18,00. The header's totals must drop the 500,00 of the replaced row.
         EXPECT_EQ(t.texto(QStringLiteral("select nfvlpro, nfvl, nfbcicms, nfvlicms from nf where nfcod < 0")),
                   QStringLiteral("100.0000,100.0000,100.0000,18.0000"));
         EXPECT_EQ(t.texto(QStringLiteral("select nfiuvecod, nfiuvemult, nfiqtde, nfivl from nfi where nfinfcod < 0")),
                   QStringLiteral("1001,5.0000,2.0000,100.0000"));
     }},
    {"WholeQuantitiesOnlyUnlessTheCompanyAllowsFractions",
     [](T& t) {
         t.sql("update conf set conf_usa_qtde_frac = 'N' where confempparcod = 1");
         t.abrir();
         t.nova(50, 700);
         t.item("100", "1,5");
         // Compared by its beginning, since the message goes on after this sentence.
         EXPECT_TRUE(ultima(t).startsWith(QStringLiteral("O sistema está configurado para utilizar somente quantidades "
                                                          "inteiras.")))
             << ultima(t).toStdString();
         EXPECT_EQ(t.f->QueryNFI.RecordCount(), 0);
         t.item("100", "2");
         EXPECT_EQ(t.f->QueryNFI.RecordCount(), 1);
         t.sql("update conf set conf_usa_qtde_frac = 'S' where confempparcod = 1");
         desistir(t);
         t.respostas.Responder(mrNo); // the invoice left pending not taken back
         // The screen is opened again after the setting is changed to S. The invoice with two
         // units of product 100 is still in the slot, so the opening asks about it and the No
         // queued above clears it away.
         t.abrir();
         t.nova(50, 700);
         t.item("101", "1,5");
         EXPECT_EQ(t.f->QueryNFI.RecordCount(), 1) << t.respostas.TextosMensagens().join(u'|').toStdString();
     }},
    {"OnlyAManagementOperationRefusesMoreThanIsAvailable",
     [](T& t) {
         t.abrir();
         // Both 702 and 700 refuse 150 units when 100 are in stock, and the item does not enter
         // the grid. Operation 701, tried after the loop, takes the same 150.
         for (int operacao : {702, 700}) {
             SCOPED_TRACE(operacao);
             t.nova(50, operacao);
             t.item("100", "150");
             EXPECT_EQ(ultima(t), QStringLiteral("A quantidade Disponível é menor que a quantidade informada!"));
             EXPECT_EQ(t.f->QueryNFI.RecordCount(), 0);
             desistir(t);
         }
         t.nova(50, 701);
         t.item("100", "150");
         EXPECT_EQ(t.f->QueryNFI.RecordCount(), 1) << t.respostas.TextosMensagens().join(u'|').toStdString();
     }},
    {"WhatIsAvailableByTheOperationsType",
     [](T& t) {
         t.sql("update est set estqtdepend = 7, estqtderes = 3 where estprocod = 100");
         t.abrir();
         // The sale stock is 100, with 3 reserved and 7 pending. Type RM offers what is pending,
         // 7; AV offers 100 - 3 = 97; OU offers 100 - 3 - 7 = 90. Three different figures keep one
         // rule from passing for another.
         for (const auto& [tipo, disponivel] : {std::pair{"RM", "7"}, {"AV", "97"}, {"OU", "90"}}) {
             SCOPED_TRACE(tipo);
             t.sql(QStringLiteral("update opnf set opnftopnfcod = '%1' where opnfcod = 700").arg(QLatin1String(tipo))
                       .toUtf8()
                       .constData());
             // The operation's type is changed with the screen already open, so each round starts
             // a new invoice and types the operation again for the new type to be read.
             t.nova(50, 700);
             Redigitar(t.f->Edit10, QStringLiteral("100"));
             t.f->EditValor->setFocus();
             EXPECT_EQ(t.f->EditQtdeDisp->text(), QString::fromLatin1(disponivel));
             desistir(t);
         }
     }},
    {"AnInvoiceAbroadNeedsItsExitPlace",
     [](T& t) {
         t.abrir();
         t.nova(52, 700);
         t.item("100", "1");
         // Entering the item is what first writes the slot, and so the missing exit place is
         // noticed here. Nothing reaches nf, yet the item stays on the screen: the save at the end
         // stores it without its being typed again.
         EXPECT_EQ(ultima(t), QStringLiteral("Informe a UF do local de saída."));
         EXPECT_EQ(t.valor("select count(*) from nf"), QStringLiteral("0"));
         t.codigo(t.f, t.f->EditUF, QStringLiteral("DF"));
         // The two fields are asked for one at a time: with the state given, the next message is
         // about the municipality.
         EXPECT_FALSE(gravou(t));
         EXPECT_EQ(ultima(t), QStringLiteral("Informe o Municipio do local de saída."));
         t.codigo(t.f, t.f->EditMun, QStringLiteral("5300108"));
         ASSERT_TRUE(gravou(t)) << t.respostas.TextosMensagens().join(u'|').toStdString();
         EXPECT_EQ(t.texto(QStringLiteral("select nfufsigla, nfmuncod, (select count(*) from nfi where nfinfcod = nfcod) "
                                          "from nf where nfcod = %1")
                               .arg(t.f->QueryNF[u"nfcod"].AsInteger())),
                   QStringLiteral("DF,5300108,1"));
     }},
    {"AnItemDeletedLeavesTheGridAtOnceAndTheSlotWithTheNextItem",
     [](T& t) {
         t.abrir();
         t.nova(50, 700);
         t.item("100", "10");
         t.item("101", "4");
         // Typing a product that is already in the grid asks what to do with it; these two answers
         // lead to its deletion. They are queued before the code is typed because the questions
         // come up as the field is left.
         t.respostas.Responder(mrNo).Responder(mrYes); // Excluir
         Redigitar(t.f->Edit10, QStringLiteral("101"));
         t.f->EditValor->setFocus();
         EXPECT_EQ(t.f->QueryNFI.RecordCount(), 1);
         EXPECT_EQ(t.f->LabelQtdeItens->text(), QStringLiteral("Qtde. Itens: 1"));
         EXPECT_EQ(t.f->QueryNF[u"nfvlpro"].AsDecimal().Texto(), QStringLiteral("500.0000"));
         // The screen and the slot differ for a while: the grid has one item and the total is
         // already 500, but the deleted row is still in the table. Including the next item brings
         // the slot into line, leaving 100 and 102.
         EXPECT_EQ(t.valor("select count(*) from nfi where nfinfcod < 0"), QStringLiteral("2"));
         t.item("102", "1");
         EXPECT_EQ(t.texto(QStringLiteral("select string_agg(nfiprocod::text, '/' order by nfiprocod) from nfi where "
                                          "nfinfcod < 0")),
                   QStringLiteral("100/102"));
         ASSERT_TRUE(gravou(t));
         // The sum counts product 102 at 7,00 besides the 500,00. Had the deleted product 101 come
         // back at the save, it would show in both columns.
         EXPECT_EQ(t.texto(QStringLiteral("select string_agg(nfiprocod::text, '/' order by nfiseq), sum(nfivl) from nfi "
                                          "where nfinfcod = %1")
                               .arg(t.f->QueryNF[u"nfcod"].AsInteger())),
                   QStringLiteral("100/102,507.0000"));
     }},
    // ---- the save
    {"ASavedInvoiceSavedAgainKeepsItsNumberAndMovesNoStock",
     [](T& t) {
         t.abrir();
         t.nova(50, 700);
         t.item("100", "1");
         ASSERT_TRUE(gravou(t));
         const int nota = t.f->QueryNF[u"nfcod"].AsInteger();
         // A saved invoice can be edited, but it is already numbered and its goods have left. The
         // second save must therefore skip both steps and update the same row.
         t.f->tbEditar->click();
         ASSERT_TRUE(t.f->QueryNF.IsEditing());
         // Its items went out with it: the panel takes none, Enter in it adds nothing.
         EXPECT_TRUE(t.f->Edit10->isReadOnly());
         t.incluir();
         EXPECT_EQ(t.f->QueryNFI.RecordCount(), 1);
         ASSERT_TRUE(gravou(t)) << t.respostas.TextosMensagens().join(u'|').toStdString();
         EXPECT_EQ(t.f->QueryNF[u"nfcod"].AsInteger(), nota);
         // There is no where clause: a single row in the answer shows that the second save made no
         // other invoice, and the counter still at 801 that it took no other number.
         EXPECT_EQ(t.texto(QStringLiteral("select nfnum, (select elnfnum from el where ellaycod = 7) from nf")),
                   QStringLiteral("801,801"));
         EXPECT_EQ(t.estoque(100), QStringLiteral("99,99,0"));
         EXPECT_EQ(t.valor("select count(*) from estmv"), QStringLiteral("1"));
     }},
    {"AnOperationThatKeepsTheStockMovesNone",
     [](T& t) {
         t.abrir();
         // Both S and null in opnf_nao_mov_est mean that the stock is kept, so a null read as
         // "moves" would fail the second round. The invoices are saved and counted all the same;
         // only the stock is left alone.
         for (const char* naoMove : {"'S'", "null"}) {
             SCOPED_TRACE(naoMove);
             t.sql(QStringLiteral("update opnf set opnf_nao_mov_est = %1 where opnfcod = 701").arg(QLatin1String(naoMove))
                       .toUtf8()
                       .constData());
             t.nova(50, 701);
             t.item("100", "3");
             ASSERT_TRUE(gravou(t)) << t.respostas.TextosMensagens().join(u'|').toStdString();
         }
         EXPECT_EQ(t.valor("select count(*) from nf where nfcod > 0"), QStringLiteral("2"));
         EXPECT_EQ(t.estoque(100), QStringLiteral("100,100,0"));
         EXPECT_EQ(t.valor("select count(*) from estmv"), QStringLiteral("0"));
     }},
    {"AnOperationWithPendingStockMovesItToo",
     [](T& t) {
         t.sql("update est set estqtdepend = 20 where estprocod = 100");
         t.abrir();
         t.nova(50, 702);
         t.item("100", "5");
         ASSERT_TRUE(gravou(t)) << t.respostas.TextosMensagens().join(u'|').toStdString();
         // Traced: the sale stock goes from 100 to 95, the accounting stock stays at 100 and the
         // pending stock goes from 20 to 15. The pending stock has its movement in a table of its
         // own, estpendmv.
         EXPECT_EQ(t.estoque(100), QStringLiteral("95,100,15")) << "a management operation: the sale stock only";
         EXPECT_EQ(t.texto(QStringLiteral("select estmvnatcod, estmvqtde, estmvdoccod = %1 from estpendmv")
                               .arg(t.f->QueryNF[u"nfcod"].AsInteger())),
                   QStringLiteral("S,5.0000,t"));
     }},
    {"ABatchProductLeavesFromTwoBatchesInPackages",
     [](T& t) {
         // Packaging 1020 now holds 2 units. Batch 1 has 4 units and expires first, batch 2 has
         // 10, so that neither an exit from the first alone nor one that starts at the second can
         // give the expected rows.
         t.sql("update est set estusacontrolelote = 'S' where estprocod = 102;"
               "update uve set uvemult = 2 where uvecod = 1020;"
               "insert into lote (lotecod, loteprocod, lotepartida, lotedtfab, lotedtvenc, lotedes, ltempparcod,"
               " ltestoque) values (1, 102, 'A', '2026-01-01', '2027-01-01', 'LOTE A', 1, 4),"
               " (2, 102, 'B', '2026-01-01', '2027-06-01', 'LOTE B', 1, 10)");
         t.abrir();
         t.nova(50, 700);
         t.item("102", "3"); // 6 units: 4 of the first batch to expire, 2 of the next
         ASSERT_TRUE(gravou(t)) << t.respostas.TextosMensagens().join(u'|').toStdString();
         const int nota = t.f->QueryNF[u"nfcod"].AsInteger();
         // Quantities here are in packages: 4 units of batch 1 are 2 packages and 2 units of batch
         // 2 are 1, which adds up to the 3 typed.
         EXPECT_EQ(t.texto(QStringLiteral("select nfilotelotecod, nfiloteqtde, nfilotepqtde, nfiloteuvemult, nfilotenfnum "
                                          "from nfilote where nfilotenfcod = %1 order by 1")
                               .arg(nota)),
                   QStringLiteral("1,2.0000,2.0000,2.0000,801;2,1.0000,1.0000,2.0000,801"));
         EXPECT_EQ(t.texto(QStringLiteral("select estlotemvlotecod, estlotemvnatcod, estlotemvqtde from estlotemv order "
                                          "by 1")),
                   QStringLiteral("1,S,2.0000;2,S,1.0000"));
         // The batch's stock is in units, unlike the movement rows above: 4 - 2 x 2 = 0 and 10 - 1
         // x 2 = 8. Taking the packages off without the multiplier would leave 2 and 9.
         EXPECT_EQ(t.texto(QStringLiteral("select ltestoque from lote order by lotecod")), QStringLiteral("0.0000;8.0000"));
         EXPECT_EQ(t.f->QueryNFILote.RecordCount(), 2);
     }},
    {"AnExitDateFarFromTheEmissionAsksFirst",
     [](T& t) {
         t.abrir();
         // One gap past three days and one past ten: the longer one must bring its own question,
         // not the shorter one's as well.
         const struct {
             int dias;
             QString pergunta;
         } casos[] = {{5, QStringLiteral("A data de saída pode estar errada. Ela supera em três dias a data de emissão. "
                                         "Deseja continuar?")},
                      {12, QStringLiteral("A data de saída não pode exceder em mais de dez dias a data de emissão! Deseja "
                                          "lançar mesmo assim?")}};
         int gravadas = 0;
         for (const auto& c : casos) {
             SCOPED_TRACE(c.dias);
             t.nova(50, 700);
             t.item("100", "1");
             // The emission is moved back rather than the exit forward, which gives the gap wanted
             // while the exit date stays as the screen proposed it.
             t.f->QueryNF[u"nfdtemi"].SetAsDateTime(t.f->QueryNF[u"nfdtsai"].AsDateTime().addDays(-c.dias));
             t.respostas.Responder(mrNo);
             EXPECT_FALSE(gravou(t));
             const auto& m = t.respostas.Mensagens();
             ASSERT_GE(m.size(), 2);
             // Answering No leaves two messages, the question and then the notice that the
             // operation was aborted, so the question is the last but one. The size is checked
             // first because the index would otherwise fall outside the list.
             EXPECT_EQ(m[m.size() - 2].mensagem, c.pergunta);
             EXPECT_EQ(ultima(t), QStringLiteral("Operation aborted"));
             // Refused, the save adds nothing: 0 invoices in the first round and 1 in the second,
             // the one saved by the first round's Yes. The same invoice is then saved with Yes,
             // without being typed again.
             EXPECT_EQ(t.valor("select count(*) from nf where nfcod > 0"), QString::number(gravadas));
             t.respostas.Responder(mrYes);
             ASSERT_TRUE(gravou(t)) << t.respostas.TextosMensagens().join(u'|').toStdString();
             ++gravadas;
         }
         EXPECT_EQ(t.valor("select count(*) from nf where nfcod > 0 and nfdtemi < current_date"), QStringLiteral("2"));
     }},
    // ---- the duplicate
    {"ADuplicateOfAnInvoiceWithNoAccountNamesNone",
     [](T& t) {
         // Operation 700 has no account here, so the source is saved with none. The copy must keep
         // the fields null: a 0 written in their place would name an account that the source does
         // not have.
         t.abrir();
         t.nova(50, 700);
         t.item("100", "1");
         ASSERT_TRUE(gravou(t));
         EXPECT_TRUE(t.f->EditContaCod->text().isEmpty());
         t.f->tbDuplicar->click();
         ASSERT_TRUE(t.f->QueryNF.IsEditing()) << t.respostas.TextosMensagens().join(u'|').toStdString();
         EXPECT_TRUE(t.f->QueryNF[u"nf_conta_id"].IsNull());
         EXPECT_TRUE(t.f->QueryNF[u"nf_cc_id"].IsNull());
         ASSERT_TRUE(gravou(t)) << t.respostas.TextosMensagens().join(u'|').toStdString();
         EXPECT_EQ(t.texto(QStringLiteral("select nfnum, nf_conta_id is null, nf_cc_id is null from nf where nfcod = %1")
                               .arg(t.f->QueryNF[u"nfcod"].AsInteger())),
                   QStringLiteral("802,t,t"));
     }},
};

} // namespace

TEST_P(OutrasNFEsCasosTest, EdgeCase)
{
    // An ASSERT that fails inside a case returns from its lambda alone. Nothing comes after this
    // call, so the test ends there too; a step added below it would still run after such a
    // failure.
    GetParam().caso(*this);
}

// The last argument names each test after its row instead of by its position, so a single case can
// be picked by name and inserting a row does not rename the others.
INSTANTIATE_TEST_SUITE_P(Casos, OutrasNFEsCasosTest, testing::ValuesIn(kCasos),
                         [](const testing::TestParamInfo<CasoOutrasNFEs>& i) { return std::string(i.param.nome); });
