// The other outgoing invoices screen driven by its components: goods sent out and their stock moved once, the
// clerk's pending slot, numbering under one operation, a save failing inside, duplication, search and print, and the
// edge cases of the screen, its taxes, its items and its save as one table.
#include "OutrasNFEsTeste.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/search/FormL.h"
#include "tests/support/ProgramaExterno.h"

#include <QPlainTextEdit>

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
    abrir();
    nova(50, 700);
    item("100", "10");
    item("101", "4", "2,50");
    ASSERT_EQ(f->QueryNFI.RecordCount(), 2) << respostas.TextosMensagens().join(u'|').toStdString();
    EXPECT_EQ(f->LabelQtdeItens->text(), QStringLiteral("Qtde. Itens: 2"));
    EXPECT_EQ(f->LabelValorTotal->text(), QStringLiteral("Valor Total: 510,00"));
    // Typed so far: waiting in the clerk's slot.
    const int pendente = f->CodigoPendente();
    ASSERT_LT(pendente, 0);
    EXPECT_EQ(valor(QStringLiteral("select count(*) from nfi where nfinfcod = %1").arg(pendente)), QStringLiteral("2"));

    f->tbGravar->click();
    ASSERT_EQ(respostas.Ultima().mensagem, QStringLiteral("Nota fiscal gravada com sucesso."))
        << respostas.TextosMensagens().join(u'|').toStdString();
    const int nota = f->QueryNF[u"nfcod"].AsInteger();
    ASSERT_GT(nota, 0);
    EXPECT_EQ(texto(QStringLiteral("select nfnum, nfserie, nfsta, nftipoemissao, nfmodelo, trim(nfespecie), nfvlpro, nfvl, "
                                   "nfbcicms, nfvlicms from nf where nfcod = %1")
                        .arg(nota)),
              QStringLiteral("801,3,FT,P,55,NF,510.0000,510.0000,510.0000,91.8000"));
    EXPECT_EQ(texto(QStringLiteral("select nfiseq, nfiprocod, nfinfnum, nfinfserie, nfiqtde, nfivl, nfibcicms, nfivlicms, "
                                   "nficfopcod from nfi where nfinfcod = %1 order by nfiseq")
                        .arg(nota)),
              QStringLiteral("1,100,801,3,10.0000,500.0000,500.0000,90.0000,5949;"
                             "2,101,801,3,4.0000,10.0000,10.0000,1.8000,5949"));
    EXPECT_EQ(texto(QStringLiteral("select nfenfnum, nfenfserie, nfenfparcod, nfecadusuparcod from nfe where nfenfcod = %1")
                        .arg(nota)),
              QStringLiteral("801,3,50,2"));
    EXPECT_EQ(valor("select count(*) from nf where nfcod < 0"), QStringLiteral("0"));
    EXPECT_EQ(valor("select count(*) from nfi where nfinfcod < 0"), QStringLiteral("0"));
    EXPECT_EQ(estoque(100), QStringLiteral("90,90,0"));
    EXPECT_EQ(estoque(101), QStringLiteral("96,96,0"));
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
}

// Two clerks type an invoice each at the same time, one on the program's connection and one on a workstation of
// his own: each writes into his own slot, neither sees the other's, and the first declining his own when the screen
// is shown again leaves the other's alone, which is then saved with its items only.
TEST_F(OutrasNFEsTest, TwoClerksTypeAtOnceEachInHisOwnSlot)
{
    abrir();
    nova(50, 700);
    item("100", "10");

    Sessao().Usuario = 3;
    TDatabase outra;
    outra.Open(params());
    QPointer<TFormOutrasNFEs> b = new TFormOutrasNFEs(nullptr, &outra);
    MostrarAtiva(b);
    nova(51, 700, b);
    item("101", "5", {}, b);
    Sessao().Usuario = 2;

    MostrarAtiva(f);
    item("102", "3");
    EXPECT_EQ(f->QueryNFI.RecordCount(), 2);
    EXPECT_EQ(b->QueryNFI.RecordCount(), 1);
    const int deste = f->CodigoPendente(), doOutro = b->CodigoPendente();
    ASSERT_LT(deste, 0);
    ASSERT_LT(doOutro, 0);
    EXPECT_NE(deste, doOutro);
    EXPECT_EQ(texto(QStringLiteral("select nfcadusuparcod, nfparcod, (select string_agg(nfiprocod::text, '/' order by "
                                   "nfiprocod) from nfi where nfinfcod = nfcod) from nf where nfcod < 0 order by "
                                   "nfcadusuparcod")),
              QStringLiteral("2,50,100/102;3,51,101"));

    // The first clerk's screen closed with its invoice typed: offered back on the next opening, and declined.
    fechar(f);
    respostas.Responder(mrNo);
    abrir();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Existe uma nota sendo digitada, deseja recuperar?"));
    EXPECT_EQ(texto(QStringLiteral("select nfcadusuparcod, nfcod = %1 from nf where nfcod < 0").arg(doOutro)),
              QStringLiteral("3,t"));
    EXPECT_TRUE(f->tbNovo->isEnabled()) << "the screen opens empty and usable";

    MostrarAtiva(b);
    b->tbGravar->click();
    ASSERT_EQ(respostas.Ultima().mensagem, QStringLiteral("Nota fiscal gravada com sucesso."))
        << respostas.TextosMensagens().join(u'|').toStdString();
    EXPECT_EQ(texto(QStringLiteral("select nfnum, nfparcod, nfcadusuparcod, (select string_agg(nfiprocod::text, '/') from "
                                   "nfi where nfinfcod = nfcod) from nf where nfcod = %1")
                        .arg(b->QueryNF[u"nfcod"].AsInteger())),
              QStringLiteral("801,51,3,101"));
    EXPECT_EQ(valor("select count(*) from nf where nfcod < 0"), QStringLiteral("0"));
    EXPECT_EQ(estoque(100), QStringLiteral("100,100,0")) << "the declined invoice moved nothing";
    fechar(b);
}

// Two saves under one operation take consecutive numbers; a save that fails inside (the NF-e row refused) leaves
// no invoice, no stock moved and the number not taken, the typed invoice still in the clerk's slot, and the next
// save takes that number.
TEST_F(OutrasNFEsTest, ConsecutiveNumbersAndAFailedSaveLeavesNothing)
{
    abrir();
    nova(50, 700);
    item("100", "1");
    f->tbGravar->click();
    ASSERT_EQ(f->QueryNF[u"nfnum"].AsInteger(), 801) << respostas.TextosMensagens().join(u'|').toStdString();

    sql("create function f_falhar_nfe() returns trigger language plpgsql as $$ begin raise exception 'disco cheio'; "
        "end $$; create trigger falhar_nfe before insert on nfe for each row when (new.nfenfnum = 802) execute "
        "function f_falhar_nfe()");
    nova(51, 700);
    item("101", "2");
    const int pendente = f->CodigoPendente();
    f->tbGravar->click();
    EXPECT_TRUE(respostas.Ultima().mensagem.contains(QStringLiteral("disco cheio"))) << respostas.Ultima().mensagem.toStdString();
    EXPECT_EQ(valor("select elnfnum from el where ellaycod = 7"), QStringLiteral("801"));
    EXPECT_EQ(valor("select count(*) from nf where nfnum = 802"), QStringLiteral("0"));
    EXPECT_EQ(estoque(101), QStringLiteral("100,100,0"));
    EXPECT_EQ(valor(QStringLiteral("select count(*) from nfi where nfinfcod = %1").arg(pendente)), QStringLiteral("1"));
    EXPECT_TRUE(f->QueryNF.IsEditing());
    EXPECT_EQ(f->QueryNF[u"nfcod"].AsInteger(), pendente);
    EXPECT_EQ(f->QueryNF[u"nfnum"].AsInteger(), 0);

    sql("drop trigger falhar_nfe on nfe");
    f->tbGravar->click();
    ASSERT_EQ(respostas.Ultima().mensagem, QStringLiteral("Nota fiscal gravada com sucesso."));
    EXPECT_EQ(texto(QStringLiteral("select nfnum, (select count(*) from nfi where nfinfcod = nfcod), (select count(*) "
                                   "from nfe where nfenfcod = nfcod) from nf where nfcod = %1")
                        .arg(f->QueryNF[u"nfcod"].AsInteger())),
              QStringLiteral("802,1,1"));
    EXPECT_EQ(estoque(101), QStringLiteral("98,98,0"));
    EXPECT_EQ(valor(QStringLiteral("select count(*) from estmv where estmvprocod = 101")), QStringLiteral("1"));
}

// A saved invoice duplicated: a new invoice with its party, operation and items, each valued as a typed one and
// the header the sum of them, sent to another party although it has items; saved, it is numbered anew, keeps the
// operation's species and account, and its stock leaves once.
TEST_F(OutrasNFEsTest, ADuplicateSavedIsValuedAndMovesTheStockOnce)
{
    sql("update opnf set opnf_conta_id = 20, opnf_cc_id = 10 where opnfcod = 700");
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
    EXPECT_LT(f->QueryNF[u"nfcod"].AsInteger(), 0);
    ASSERT_EQ(f->QueryNFI.RecordCount(), 2);
    f->QueryNFI.First();
    EXPECT_EQ(f->QueryNFI[u"nfivl"].AsFloat(), 500);
    EXPECT_EQ(f->QueryNF[u"nfvlpro"].AsFloat(), 510);
    EXPECT_EQ(f->LabelQtdeItens->text(), QStringLiteral("Qtde. Itens: 2"));
    // Sent to another party: allowed on a duplicate with items.
    const qsizetype mensagens = respostas.Mensagens().size();
    codigo(f, f->DBEditParCod, QStringLiteral("51"));
    EXPECT_EQ(respostas.Mensagens().size(), mensagens) << respostas.TextosMensagens().join(u'|').toStdString();
    EXPECT_EQ(f->QueryNF[u"nfparcod"].AsInteger(), 51);
    codigo(f, f->DBEditOpnfCod, QStringLiteral("700"));

    f->tbGravar->click();
    ASSERT_EQ(respostas.Ultima().mensagem, QStringLiteral("Nota fiscal gravada com sucesso."))
        << respostas.TextosMensagens().join(u'|').toStdString();
    const int copia = f->QueryNF[u"nfcod"].AsInteger();
    EXPECT_NE(copia, fonte);
    EXPECT_EQ(texto(QStringLiteral("select nfnum, nfparcod, trim(nfespecie), nf_conta_id, nf_cc_id, nfvlpro, nfvl, "
                                   "nfvlpro = (select sum(nfivl) from nfi where nfinfcod = nfcod) from nf where nfcod = %1")
                        .arg(copia)),
              QStringLiteral("802,51,NF,20,10,510.0000,510.0000,t"));
    EXPECT_EQ(texto(QStringLiteral("select nfiprocod, nfivl, nfivlunit, nfinfparcod from nfi where nfinfcod = %1 order by "
                                   "nfiseq")
                        .arg(copia)),
              QStringLiteral("100,500.0000,50.0000,51;101,10.0000,2.5000,51"));
    EXPECT_EQ(estoque(100), QStringLiteral("80,80,0")) << "10 by each invoice";
    EXPECT_EQ(valor(QStringLiteral("select count(*) from estmv where estmvdoccod = %1").arg(copia)), QStringLiteral("2"));
    EXPECT_EQ(valor("select count(*) from nf where nfcod < 0"), QStringLiteral("0"));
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
    sql("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfmodelo, nftipoemissao, nfsta) values"
        " (9001, 2, 50, 77, '1', '55', 'P', 'FT'), (9002, 1, 50, 78, '1', '01', 'P', 'FT')");
    nova(51, 700);
    item("101", "1"); // left pending
    f->QueryNF.Cancel();

    QStringList listadas;
    respostas.ResponderDialogo([&](QWidget& w) {
        auto& l = static_cast<TFormL2&>(w);
        l.show();
        for (l.QueryLoc.First(); !l.QueryLoc.Eof(); l.QueryLoc.Next())
            listadas << l.QueryLoc.Fields(0).AsString();
        EXPECT_TRUE(l.QueryLoc.Locate(QStringLiteral("nfcod"), nota));
        l.DBGridBDblClick();
        return l.ModalResult();
    });
    f->tbSelecionar->click();
    EXPECT_EQ(listadas, QStringList{QString::number(nota)});
    EXPECT_EQ(f->QueryNF[u"nfcod"].AsInteger(), nota);
    EXPECT_EQ(f->QueryNFI.RecordCount(), 1);
    EXPECT_EQ(Achar<QLineEdit>(f, "EditParDes")->text(), QStringLiteral("MERCADO CENTRAL LTDA"));

    TProgramaExternoDuplo visualizador;
    f->tbImprimir->click();
    const QStringList argumentos = visualizador.Argumentos();
    EXPECT_TRUE(argumentos.contains(QStringLiteral("P_NFCOD=%1").arg(nota))) << argumentos.join(u' ').toStdString();
    EXPECT_TRUE(argumentos.join(u' ').contains(QStringLiteral("tv_mapa_sep_nf"))) << argumentos.join(u' ').toStdString();
    EXPECT_TRUE(argumentos.contains(QStringLiteral("VIS")));
}
