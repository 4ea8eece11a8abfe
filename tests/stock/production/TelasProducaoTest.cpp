// The production screens offscreen: a composition's totals, kit prices and the open order that holds it; a
// production order refused by name for want of a raw material, two items sharing one, an item already served
// replaced, a reprocessing row, the cost items across an alteration and a reprint; production entry of 48 then 60
// and a loss of 1, lots that do not add up, a lowered loss, and a reversal after which one production stays.
#include "ProducaoTeste.h"

#include "stock/production/ImpressaoProducao.h"
#include "stock/production/UnCompPro.h"
#include "stock/production/UnNFEP.h"
#include "stock/production/UnNFEPCalc.h"
#include "stock/production/UnOP.h"
#include "stock/production/UnOPIncluiMPReprocesso.h"
#include "framework/search/ModoBuscaProduto.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "printing/manager/UnGerImpr.h"
#include "reports/UnDMImpressao.h"
#include "tests/support/Digitacao.h"
#include "tests/support/TextoPdf.h"
#include "tests/support/ScriptedAnswers.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// These tests drive the real forms: they type into the edits, click the buttons, and then compare
// both the screen and the database. Message boxes and dialogs are answered from a queue, in the
// order they appear, so a test must queue exactly as many answers as its action asks for.
class TelasProducaoTest : public ProducaoTeste {};

// Types a product and its quantity into the order's panel and presses Enter.
void Adicionar(TFormOP& t, const char* produto, const char* qtde)
{
    // The product is looked up when the focus leaves the code edit, so the focus must move to the
    // quantity before anything is typed there. The quantity is retyped because the edit may still
    // hold an earlier value.
    FocarEDigitar(t.Editcodpro, QString::fromLatin1(produto));
    t.EditQtde->setFocus();
    Redigitar(t.EditQtde, QString::fromLatin1(qtde));
    QTest::keyClick(t.EditQtde, Qt::Key_Return);
}

TEST_F(TelasProducaoTest, CompositionScreenTotalsAndTheOpenOrderThatHoldsIt)
{
    ScriptedAnswers respostas;
    // The composition of 300 is emptied first, so the totals come only from what is typed below.
    // The cost of 302 is set to 4.5 to make the screen give the same 39,00 and 46,00 as the
    // calculation in the services.
    sql("delete from promp where prompprocod = 300; delete from proicp; update est set estcustoreal = 4.5 where "
        "estprocod = 302; insert into app (appcod, appdes) values (901, 'INGREDIENTE') on conflict do nothing;"
        "update est set estappcod = 901 where estprocod in (301, 302)");
    QPointer<TFormCompPro> tela = new TFormCompPro;
    MostrarAtiva(tela);
    ASSERT_TRUE(tela->CarregarProduto(300, true));
    // Modo is 0 while the composition is being entered and 2 once it is saved; a refused
    // alteration must leave it at 2.
    EXPECT_EQ(tela->Modo(), 0);
    EXPECT_EQ(tela->DBEdit8->text(), "12");
    // Each pass adds one raw material: the code, then the quantity, then Enter, which puts the row
    // in the list.
    for (const auto& [mp, qtde] : {std::pair{"301", "3"}, std::pair{"302", "2"}}) {
        FocarEDigitar(tela->editMpCod, QString::fromLatin1(mp));
        tela->Editqtde->setFocus();
        Digitar(tela->Editqtde, QString::fromLatin1(qtde));
        QTest::keyClick(tela->Editqtde, Qt::Key_Return);
    }
    FocarEDigitar(tela->EditICP, "1");
    tela->EditValor->setFocus();
    Digitar(tela->EditValor, "7");
    QTest::keyClick(tela->EditValor, Qt::Key_Return);
    // 3 x 10 + 2 x 4.5 = 39 of raw materials, and the cost item typed last adds 7. The item count
    // covers the raw materials only.
    EXPECT_EQ(tela->LabelTotalCusto->text(), "R$ 39,00");
    EXPECT_EQ(tela->LabelTotal->text(), QString::fromUtf8("Custo total da produção: 46,00"));
    EXPECT_EQ(tela->LabelItens->text(), "Itens: 2");
    tela->tbGravar->click();
    EXPECT_EQ(tela->Modo(), 2);
    EXPECT_EQ(valor("select string_agg(prompmpcod || '=' || trim_scale(prompmpqtde), ' ' order by prompmpcod) from "
                    "promp where prompprocod = 300"),
              "301=3 302=2");
    FotografarTela(tela, {.Textos = {{"DBGridProICP[0,0]", "1"}, {"DBGridProMP[0,0]", "301"}, {"DBEdit8", "12"}, {"EditEmbDes", "UNIDADE"}, {"LabelItens", "Itens: 2"}}});

    // An open order holds the composition.
    ordem({item(303, 1)});
    // The item for 300 is put straight into the order just created, which max(opcod) finds. An
    // open order with one item of the product is enough to hold its composition.
    sql("insert into opi (opiopcod, opiprocod, opiqtde) select max(opcod), 300, 1 from op");
    respostas.Responder(mrOk);
    tela->tbAlterar->click();
    EXPECT_EQ(respostas.Ultima().mensagem,
              QString::fromUtf8("Essa composição não pode ser alterada pois existe estoque da mesma a ser produzido."));
    EXPECT_EQ(tela->Modo(), 2);
    delete tela;
}

TEST_F(TelasProducaoTest, OrderScreenChecksRawMaterialsAndSaves)
{
    ScriptedAnswers respostas;
    // 304 has no ordinary stock, only 5 in the reprocessing balance, and it is not part of any
    // composition here. That is what makes it acceptable as a reprocessing row.
    sql("update est set estqtde = 24 where estprocod = 301;"
        "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (304, 'MASSA REPROCESSO', 1, 1, '19059090');"
        "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult) values (3040, 304, 'P', 'KG', 'UN', 1);"
        "insert into est (estempparcod, estprocod, estqtde, estqtdereprocesso, estcustocompra, estcustoreal) values"
        " (1, 304, 0, 5, 2, 2)");
    QPointer<TFormOP> tela = new TFormOP;
    MostrarAtiva(tela);
    tela->tbNovo->click();
    ASSERT_EQ(tela->Estado(), TFormOP::Insercao);

    // 10 runs of 2.5 need 25 of the 24 free: refused by name, nothing added.
    respostas.Responder(mrOk);
    Adicionar(*tela, "300", "10");
    EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8("Não existe Matéria-Prima sufuciente para produzir essa quantidade de "
                                           "produto\r\nMatéria-Prima: FARINHA\r\n Qtde Disp: 24,000\r\n Qtde "
                                           "Final:25,000"));
    // The refused product stays in the panel with its yield of 12, so below only the quantity is
    // typed again and not the code.
    EXPECT_EQ(tela->QueryOPI.RecordCount(), 0);
    EXPECT_EQ(tela->EditQtdeProAcab->text(), "12");
    // A reprocessing row keeps its fractional quantity; a composition's raw material cannot be one.
    respostas.Responder(mrOk);
    // 301 is already in the bread's composition, and the same raw material may not appear twice
    // for one item.
    EXPECT_FALSE(tela->IncluirMateriaPrimaReprocesso(301, 1));
    EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8("Esse produto já faz parte da composição do produção e não pode ser alterado"));
    EXPECT_TRUE(tela->IncluirMateriaPrimaReprocesso(304, 0.25));
    // 9 runs need 22.5 of the 24, which leaves 1.5 for the next item.
    Redigitar(tela->EditQtde, "9");
    QTest::keyClick(tela->EditQtde, Qt::Key_Return);
    EXPECT_EQ(tela->QueryOPI.RecordCount(), 1);
    // The second item sees the flour less the first's 22.5: 2 runs of the cake are refused, 1.5 taken.
    respostas.Responder(mrOk);
    Adicionar(*tela, "303", "2");
    EXPECT_TRUE(respostas.Ultima().mensagem.contains(" Qtde Disp: 1,500")) << respostas.Ultima().mensagem.toStdString();
    // The panel now shows the yield of the second product, 1 for the cake, although its quantity
    // was refused.
    EXPECT_EQ(tela->EditQtdeProAcab->text(), "1");
    Redigitar(tela->EditQtde, "1,5");
    QTest::keyClick(tela->EditQtde, Qt::Key_Return);
    tela->MemoObs->setPlainText("URGENTE");
    tela->tbGravar->click();
    ASSERT_EQ(tela->Estado(), TFormOP::Consulta) << respostas.Ultima().mensagem.toStdString();
    const int op = tela->Ordem();
    // The flour is fully reserved: 22.5 for the bread and 1.5 for the cake. The 0.25 of 304
    // reserves nothing in its ordinary stock.
    EXPECT_EQ(estoques(), "300:0/0 301:24/24 302:40/4.5 303:0/0 304:0/0");
    // The order keeps its own copy of the raw materials, with the quantity for one run. The flag
    // is S for a row from the composition and N for the reprocessing row added by hand.
    EXPECT_EQ(valor(QString("select string_agg(opimpopiprocod || '/' || opimpprocod || '=' || trim_scale(opimpqtde) || "
                            "opimpreprocesso, ' ' order by opimpopiprocod, opimpprocod) from opimp where opimpopiopcod "
                            "= %1").arg(op)),
              "300/301=2.5S 300/302=0.5S 300/304=0.25N 303/301=1S");
    // The yield is copied to the order's item as well: 12 for the bread and 1 for the cake.
    EXPECT_EQ(valor(QString("select string_agg(opiprocod || ':' || trim_scale(opiproacabqtde), ' ' order by opiprocod)"
                            " from opi where opiopcod = %1").arg(op)),
              "300:12 303:1");
    FotografarTela(tela, {.Abas = "PageControl1", .Aba = 1, .Textos = {{"DBGrid1[0,0]", "300"}, {"DBGrid2[0,0]", "300"}, {"EditPardes", "SUPORTE TAVOREN"}, {"LabelCodigo", "Código: 1"}}});

    // The bread served 3 runs elsewhere: brought back, its new quantity may not fall below them.
    sql(QString("update opi set opiqtdeate = 3 where opiopcod = %1 and opiprocod = 300").arg(op).toUtf8().constData());
    // The served quantity was written to the table before this click, so the screen loads it
    // together with the order.
    tela->tbAlterarClick();
    ASSERT_EQ(tela->Estado(), TFormOP::Alteracao);
    // Typing a product the order already has opens a question whose Yes brings the item back to
    // the panel and whose No removes it. The answer must be queued before the focus leaves the
    // code edit.
    respostas.Responder(mrYes); // "Alterar"
    FocarEDigitar(tela->Editcodpro, "300");
    tela->EditQtde->setFocus();
    EXPECT_EQ(tela->EditQtdeAte->text(), "3");
    respostas.Responder(mrOk);
    Redigitar(tela->EditQtde, "2");
    QTest::keyClick(tela->EditQtde, Qt::Key_Return);
    // 2 is below the 3 runs already served, so it is refused; the item stays in the panel and 5 is
    // then accepted.
    EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8("A quantidade informada deve ser maior/igual à quantidade já atendida na "
                                           "entrada de produção!"));
    Redigitar(tela->EditQtde, "5");
    QTest::keyClick(tela->EditQtde, Qt::Key_Return);
    // The cake removed: the bread keeps its cost item, none is added twice.
    respostas.Responder(mrNo).Responder(mrYes); // "Excluir"
    // The removal takes two answers: No to choose it, and Yes to confirm it.
    FocarEDigitar(tela->Editcodpro, "303");
    tela->EditQtde->setFocus();
    tela->tbGravar->click();
    ASSERT_EQ(tela->Estado(), TFormOP::Consulta) << respostas.Ultima().mensagem.toStdString();
    EXPECT_EQ(valor(QString("select string_agg(opiprocod || ':' || trim_scale(opiqtde), ' ') from opi where opiopcod = "
                            "%1").arg(op)),
              "300:5");
    EXPECT_EQ(valor(QString("select count(*) from opiicp where opiicpopiopcod = %1").arg(op)), "1");
    // Only what is still to be produced is reserved: (5 - 3) x 2.5 = 5 of flour and (5 - 3) x 0.5
    // = 1 of 302. The stock itself is unchanged, because the 3 served runs were written without an
    // entry.
    EXPECT_EQ(estoques(), "300:0/0 301:24/5 302:40/1 303:0/0 304:0/0");

    // Printed once without a question, asked again the second time.
    QString parametros;
    // Replaces the print manager by an empty widget and records the parameters it would have been
    // opened with.
    DefinirFabricaGerenciadorImpressao([&](const QString&, const QString& p) {
        parametros = p;
        return std::make_unique<QWidget>();
    });
    respostas.ResponderDialogo(mrCancel);
    tela->tbImprimir->click();
    EXPECT_EQ(parametros, QString("P_OPCOD=%1&P_EMP=1&").arg(op));
    // The order counts as printed although the print dialog was cancelled, so the next click asks
    // first.
    EXPECT_EQ(tela->Status(), "SP");
    respostas.Responder(mrNo);
    tela->tbImprimir->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8("Essa ordem de produção já foi impressa.\r\nDeseja imprimir novamente?"));
    // The factory outlives this test while its lambda refers to the local parametros, so it has to
    // be taken out before the function ends.
    DefinirFabricaGerenciadorImpressao(nullptr);
    delete tela;
}

TEST_F(TelasProducaoTest, EntryScreenProducesRefusesAndReverses)
{
    ScriptedAnswers respostas;
    sql("update est set estqtde = 100 where estprocod = 301;"
        "update est set estusacontrolelote = 'S' where estprocod = 300;"
        "insert into lote (lotecod, loteprocod, lotedes, lotepartida, lotedtfab) values (71, 300, 'L71', 'P1', current_date)");
    const int op = ordem({item(300, 10)});
    QPointer<TFormNFEP> tela = new TFormNFEP;
    MostrarAtiva(tela);
    // The second argument opens the order for entry; with false, as before the reversal below, it
    // is only shown.
    tela->CarregarOrdem(op, true);
    ASSERT_TRUE(tela->Entrada());
    EXPECT_TRUE(tela->GroupBoxLotes->isVisible());
    // Types one entry and saves it, returning the last message, which is either the success notice
    // or the refusal. Two answers are queued for the save, Yes to the question and OK to that
    // message.
    const auto gravar = [&](double qtde, double perda, int lote, double qtdeLote) {
        tela->Digitar(300, qtde, perda);
        if (lote > 0) {
            // A lot the order already has brings up an extra question. Its answer is queued only
            // in that case, and before the typing, or the answers for the save would shift by one.
            if (tela->QOPILote.Locate(QStringLiteral("opiloteprocod;opilotelotecod"), QVariantList{300, lote}))
                respostas.Responder(mrYes); // "Alterar" the lot the order already has
            FocarEDigitar(tela->EditLoteCod, QString::number(lote));
            tela->EditQtde->setFocus();
            Redigitar(tela->EditQtde, FloatToStr(qtdeLote));
            QTest::keyClick(tela->EditQtde, Qt::Key_Return);
        }
        respostas.Responder(mrYes).Responder(mrOk);
        tela->tbGravar->click();
        return respostas.Ultima().mensagem;
    };
    // 4 runs were made but the lot accounts for only 3, so nothing is saved.
    EXPECT_TRUE(gravar(4, 0, 71, 3).startsWith("A quantidade atendida informada no produto \r\né diferente"));
    // Loading the order again discards the refused quantities, so the next entry starts from what
    // is stored.
    tela->CarregarOrdem(op, true);
    EXPECT_EQ(gravar(4, 0, 71, 4), QString::fromUtf8("Entrada de produção gravada com sucesso!"));
    EXPECT_EQ(movimentos(op), "300 E 48, 301 S 10, 302 S 2");
    tela->CarregarOrdem(op, true);
    // 4 + 5 made and 1 lost complete the 10 ordered. The lot covers only the 5 runs made, as a
    // loss belongs to no lot.
    EXPECT_EQ(gravar(5, 1, 71, 5), QString::fromUtf8("Entrada de produção gravada com sucesso!"));
    // The 9 good runs bring 9 x 12 = 108 units in, while all 10 use raw material: 25 of 301 and 5
    // of 302.
    EXPECT_EQ(estoques(), "300:108/0 301:75/0 302:35/0 303:0/0");
    EXPECT_EQ(valor(QString("select opsta from op where opcod = %1").arg(op)), "PD");
    EXPECT_FALSE(tela->Entrada());
    FotografarTela(tela, {.Textos = {{"DBGrid3[0,0]", "300"}, {"DBGridLote[0,0]", "300"}, {"EditFunParDes", "SUPORTE TAVOREN"}, {"LabelOrdem", "Ordem: 1"}}});

    // Reversed, the order reopens with its stock back; produced again, one production stays in stock.
    tela->CarregarOrdem(op, false);
    respostas.Responder(mrYes).Responder(mrOk);
    tela->tbExcluir->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8("Ordem de Produção estornada com sucesso."));
    // The reservation returns in full, 10 x 2.5 = 25 and 10 x 0.5 = 5, because the order is open
    // again with nothing produced.
    EXPECT_EQ(estoques(), "300:0/0 301:100/25 302:40/5 303:0/0");
    respostas.Responder(mrOk);
    // A single OK is queued, since an order already reversed is refused without a question.
    tela->tbExcluir->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8("Ordem de Produção já estornada"));
    tela->CarregarOrdem(op, true);
    EXPECT_EQ(gravar(10, 0, 71, 10), QString::fromUtf8("Entrada de produção gravada com sucesso!"));
    EXPECT_EQ(estoques(), "300:120/0 301:75/0 302:35/0 303:0/0");
    // The lot balance is kept in units, like the stock: 10 runs x 12 = 120. Leftovers of the
    // reversed entries would make it 228.
    EXPECT_EQ(valor("select trim_scale(estloteqtde) from estlote where estloteprocod = 300"), "120");

    // A lowered loss is refused.
    const int outra = ordem({item(303, 4)});
    // The first loss of 2 is entered through the service, so the screen finds it already recorded
    // when it loads the order.
    LancarEntradaProducao(dbkuo(), {outra, 1, 2, "X", false, {}, {{303, 0, 2, 0, {}}}});
    tela->CarregarOrdem(outra, true);
    // The loss typed on the screen is the order's total so far, not an addition: 1 is less than
    // the 2 recorded and counts as lowering it.
    tela->Digitar(303, 1, 1);
    respostas.Responder(mrYes).Responder(mrOk);
    tela->tbGravar->click();
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith("Não é permitido diminuir a quantidade perda."));
    delete tela;
}

TEST_F(TelasProducaoTest, CalculatorDividesByTheProducedPackaging)
{
    // The bread counted in units; produced in trays of 12 (sub-segment 7) and kept in units (its own, 5).
    sql("insert into sseg (ssegcod, ssegdes) values (5, 'UNIDADE'), (7, 'BANDEJA') on conflict do nothing;"
        "update pro set prossegcod = 5 where procod = 300; update uve set uvessegcod = 5 where uvecod = 3000;"
        "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvessegcod) values"
        " (3001, 300, 'V', 'BANDEJA', 'UN', 12, 7)");
    // 30 units in trays of 12 give 2,50, and in the product's own packaging they stay 30,00.
    // Sub-segment 0 is no packaging at all and 9 is one the product does not have; both leave the
    // quantity as it was typed and the produced packaging blank.
    const struct {
        int subsegmento;
        const char* informada;
        const char* calculada;
        const char* produzida; // the produced packaging's description
    } casos[] = {{7, "30", "2,50", "PAO"}, {5, "30", "30,00", "PAO"}, {0, "30", "30,00", ""}, {9, "30", "30,00", ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.subsegmento);
        QPointer<TFormNFEPCalc> calc = new TFormNFEPCalc(300, c.subsegmento);
        MostrarAtiva(calc);
        EXPECT_EQ(calc->EditEPProdes->text(), c.produzida);
        // The product's own packaging is shown for any given sub-segment, even the unknown 9, and
        // is left blank only for 0.
        EXPECT_EQ(calc->EditEEProdes->text(), c.subsegmento > 0 ? "PAO" : "");
        FocarEDigitar(calc->EditQtdeInfo, QString::fromLatin1(c.informada));
        // OK both calculates and closes the dialog, so the result is read afterwards from the
        // edit.
        calc->bbOKClick();
        EXPECT_EQ(calc->EditQtdeCalc->text(), c.calculada);
        EXPECT_EQ(calc->ModalResult(), mrOk);
        delete calc;
    }
}

TEST_F(TelasProducaoTest, OrderScreenFindsByModeAndTakesReprocessingThroughItsDialog)
{
    ScriptedAnswers respostas;
    // Notices are accepted on their own here, because the searches that find nothing may raise one
    // and only the content of the edits is compared.
    respostas.AceitarAvisos();
    sql("update pro set proref = 'PAO-R' where procod = 300; update uve set uvecodbar = '7890000003000' where uvecod "
        "= 3000;"
        "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (304, 'MASSA REPROCESSO', 1, 1, '19059090');"
        "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult) values (3040, 304, 'P', 'KG', 'UN', 1);"
        "insert into est (estempparcod, estprocod, estqtde, estqtdereprocesso, estcustocompra, estcustoreal) values"
        " (1, 304, 0, 5, 2, 2)");
    QPointer<TFormOP> tela = new TFormOP;
    MostrarAtiva(tela);
    tela->tbNovo->click();
    // The mode button cycles the caption; the typed text is found by code (leading zeros and letters dropped),
    // reference or bar code.
    const struct {
        // Whatever the mode, a hit leaves the product code in the edit, so PAO-R becomes 300. In
        // code mode 0a3b03 loses its letters and its leading zero and becomes 303. The code 300
        // typed as a reference is no match and clears both fields.
        const char* modo;
        const char* digitado;
        const char* codigo; // what the code edit holds afterwards
        const char* descricao;
    } casos[] = {{"Ref.", "PAO-R", "300", "PAO"},          {"C.B.", "7890000003000", "300", "PAO"},
                 {"Pro.", "0a3b03", "303", "BOLO"},        {"Ref.", "300", "", ""},
                 {"C.B.", "7890000003001", "", ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        // The button steps through the modes one at a time, so it is clicked until the caption is
        // the wanted one.
        while (tela->bbPro->text() != QLatin1String(c.modo))
            tela->bbseta->click();
        tela->Editcodpro->clear();
        FocarEDigitar(tela->Editcodpro, QString::fromLatin1(c.digitado));
        // Leaving the edit is what starts the search.
        tela->EditQtde->setFocus();
        EXPECT_EQ(tela->Editcodpro->text(), c.codigo);
        EXPECT_EQ(tela->EditProDes->text(), c.descricao);
    }

    // The reprocessing dialog refuses with the screen's texts and stays open; accepted, the row joins the panel.
    while (tela->bbPro->text() != QLatin1String("Pro."))
        tela->bbseta->click();
    Redigitar(tela->Editcodpro, "300");
    tela->EditQtde->setFocus();
    ASSERT_EQ(tela->EditProDes->text(), "PAO");
    QStringList recusas;
    // The handler runs while the dialog is open, inside the click further down, so it must be
    // registered before that click. The value it returns is the dialog's answer. The cast holds
    // because that button opens this type of dialog.
    respostas.ResponderDialogo([&](QWidget& w) {
        auto& d = static_cast<TFormOPIncluiMPReprocesso&>(w);
        // The three attempts lack the product, name a raw material of the composition, and lack
        // the quantity, in that order. A modal result of 0 after each shows that the dialog did
        // not close.
        for (const auto& [produto, qtde] : {std::pair{"", "1"}, std::pair{"301", "1"}, std::pair{"304", ""}}) {
            d.EditProCod->setText(QString::fromLatin1(produto));
            // Setting the text moves no focus, so the exit handler that looks the product up is
            // called by hand.
            d.EditProCodExit();
            d.EditQtdeEquivalente->setText(QString::fromLatin1(qtde));
            d.bbOKClick();
            recusas << respostas.Ultima().mensagem;
            EXPECT_EQ(d.ModalResult(), 0);
        }
        // 304 is still selected from the last attempt. The available quantity shown is its
        // reprocessing balance of 5, not its ordinary stock of 0.
        EXPECT_EQ(d.EditProDes->text(), "MASSA REPROCESSO");
        EXPECT_EQ(d.EditQtdeDisp->text(), "5,000");
        d.EditQtdeEquivalente->setText("0,25");
        d.bbOKClick();
        return d.ModalResult();
    });
    tela->bbMPReprocesso->click();
    EXPECT_EQ(recusas, (QStringList{QStringLiteral("Informe o Produto"),
                                    QString::fromUtf8("Esse produto já faz parte da composição do produção e não pode ser "
                                                      "alterado"),
                                    QStringLiteral("Informe a Quantidade Equivalente")}));
    // The row joins the panel's raw materials beside those of the composition, with the fractional
    // quantity kept.
    ASSERT_TRUE(tela->QueryProMP.Locate(QStringLiteral("prompmpcod"), 304));
    EXPECT_EQ(tela->QueryProMP[u"prompmpqtde"].AsFloat(), 0.25);
    FotografarTela(tela, {.Abas = "PageControl1", .Aba = 0, .Textos = {{"DBGridProMP[0,0]", "301"}, {"EditEmbDes", "UNIDADE"}, {"EditEstoque", "0"}, {"Label_DBEditData", "Data de Lanc."}}}); // the panel with its mode button and the reprocessing row

    // A double click on it: "Alterar" reopens the dialog filled in, "Excluir" drops it; a composition row asks nothing.
    respostas.Responder(mrYes).ResponderDialogo([](QWidget& w) {
        auto& d = static_cast<TFormOPIncluiMPReprocesso&>(w);
        EXPECT_EQ(d.EditProCod->text(), "304");
        EXPECT_EQ(d.EditProDes->text(), "MASSA REPROCESSO");
        EXPECT_EQ(d.EditQtdeEquivalente->text(), "0,25");
        d.EditQtdeEquivalente->setText("0,5");
        d.bbOKClick();
        return d.ModalResult();
    });
    // The double click acts on the current row, which the search above left on 304.
    tela->DBGridProMPDblClick();
    ASSERT_TRUE(tela->QueryProMP.Locate(QStringLiteral("prompmpcod"), 304));
    EXPECT_EQ(tela->QueryProMP[u"prompmpqtde"].AsFloat(), 0.5);
    // No chooses the removal and Yes confirms it.
    respostas.Responder(mrNo).Responder(mrYes);
    tela->DBGridProMPDblClick();
    EXPECT_FALSE(tela->QueryProMP.Locate(QStringLiteral("prompmpcod"), 304));
    ASSERT_TRUE(tela->QueryProMP.Locate(QStringLiteral("prompmpcod"), 301));
    // The last message is remembered and compared after the double click: if it has not changed,
    // no question was asked for the composition's row.
    const QString antes = respostas.Ultima().mensagem;
    tela->DBGridProMPDblClick();
    EXPECT_EQ(respostas.Ultima().mensagem, antes);
    EXPECT_TRUE(tela->QueryProMP.Locate(QStringLiteral("prompmpcod"), 301));
    // The mode the user left is not the next screen's: it starts by the product code.
    tela->bbsetaClick();
    ASSERT_NE(tela->bbPro->text(), QStringLiteral("Pro."));
    delete tela;
    TFormOP outra;
    EXPECT_EQ(outra.bbPro->text(), QStringLiteral("Pro."));
}

TEST_F(TelasProducaoTest, EntryGridSpaceOpensTheCalculatorForThisEntry)
{
    ScriptedAnswers respostas;
    // The bread's main packaging is a tray of 12 (sub-segment 7): 60 units counted are 5 runs entered now.
    sql("insert into sseg (ssegcod, ssegdes) values (7, 'BANDEJA') on conflict do nothing;"
        "update uve set uvessegcod = 7, uvemult = 12 where uvecod = 3000; update pro set prossegcod = 7 where procod = 300");
    const int op = ordem({item(300, 10)});
    QPointer<TFormNFEP> tela = new TFormNFEP;
    MostrarAtiva(tela);
    tela->CarregarOrdem(op, true);
    ASSERT_TRUE(tela->QueryOPI.Locate(QStringLiteral("opiprocod"), 300));
    tela->DBGrid3->setFocus();
    // Space opens the calculator from the column of the quantity served, so that column is made
    // current first.
    tela->DBGrid3->SetSelectedIndex(tela->DBGrid3->ColumnByFieldName(QStringLiteral("opiqtdeate"))->Index());
    respostas.ResponderDialogo([](QWidget& w) {
        auto& c = static_cast<TFormNFEPCalc&>(w);
        // The multiplier is the 12 of the main packaging, so the 60 units typed become 60 / 12 = 5
        // runs.
        EXPECT_EQ(c.Multiplicador(), 12);
        c.EditQtdeInfo->setText("60");
        c.bbOKClick();
        return c.ModalResult();
    });
    QTest::keyClick(tela->DBGrid3, Qt::Key_Space);
    // The result goes to the quantity of this entry. The served quantity stays at 0 until the
    // entry is saved, although the calculator was opened from its column.
    EXPECT_EQ(tela->QueryOPI[u"qtde"].AsFloat(), 5);
    EXPECT_EQ(tela->QueryOPI[u"opiqtdeate"].AsFloat(), 0);
    // Cancelled, the entry keeps what it had.
    respostas.ResponderDialogo(mrCancel);
    QTest::keyClick(tela->DBGrid3, Qt::Key_Space);
    EXPECT_EQ(tela->QueryOPI[u"qtde"].AsFloat(), 5);
    respostas.Responder(mrYes).Responder(mrOk);
    tela->tbGravar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8("Entrada de produção gravada com sucesso!"));
    // Saving turns the 5 runs of the entry into the order's served quantity.
    EXPECT_EQ(valor(QString("select trim_scale(opiqtdeate) from opi where opiopcod = %1").arg(op)), "5");
    delete tela;
}

TEST_F(TelasProducaoTest, PrintedOrderEntryAndCompositionReadBack)
{
    ScriptedAnswers respostas;
    InstalarImpressoesProducao();
    sql("update est set estqtde = 100 where estprocod = 301;"
        "update est set estusacontrolelote = 'S' where estprocod = 300;"
        "insert into lote (lotecod, loteprocod, lotedes, lotepartida, lotedtfab) values (71, 300, 'L71', 'P1', current_date)");
    const int op = ordem({item(300, 10), item(303, 2)});
    sql(QString("update op set opobs = 'URGENTE' where opcod = %1").arg(op).toUtf8().constData());
    // 4 runs made and 1 lost leave 5 of the 10 open, so the printed figures for made, lost and
    // remaining can be told apart.
    LancarEntradaProducao(dbkuo(), {op, 1, 2, "X", false, {}, {{300, 4, 1, 0, {{71, 4}}}}});
    QString pdf;
    // The viewer is replaced by a function that keeps the path of the generated PDF, so its text
    // can be read back.
    DMImpressao().Visualizador = [&pdf](const QString& p) { pdf = p; };
    // The order and the entry through the print manager's native layouts, the composition from its screen.
    const auto gerenciador = [&](const char* operacao, const QString& parametros) {
        TFormGerImpr g(QString::fromLatin1(operacao), parametros);
        g.Abrir();
        g.bbImprClick();
    };
    // The order prints each raw material for one run and for the whole item, such as 2,5 and 25
    // for 10 runs. The entry prints ordered, made, lost and remaining, 10 4 1 5. The composition
    // adds 25,00 + 2,25 = 27,25 and then the 7,00 of the cost item, 34,25.
    const struct {
        const char* nome;
        std::function<void()> imprimir;
        QStringList linhas;
    } casos[] = {
        {"ORDEM_PRODUCAO", [&] { gerenciador("ORDEM_PRODUCAO", QString("P_OPCOD=%1&P_EMP=1&").arg(op)); },
         {QString::fromUtf8("ORDEM DE PRODUÇÃO Nº %1").arg(op), QString::fromUtf8("Observação: URGENTE"),
          "300 - PAO (UNIDADE) Qtde.: 10 Rendimento: 12 Já produzida: 4 Perda: 1",
          QString::fromUtf8("301 FARINHA KG Não 2,5 25"), QString::fromUtf8("302 FERMENTO KG Não 0,5 5"),
          "1 MAO DE OBRA 7,00", "303 - BOLO (UNIDADE) Qtde.: 2 Rendimento: 1",
          QString::fromUtf8("301 FARINHA KG Não 1 2"), "Itens: 2"}},
        {"ENTRADA_PRODUCAO", [&] { gerenciador("ENTRADA_PRODUCAO", QString("P_OPCOD=%1").arg(op)); },
         {QString::fromUtf8("ENTRADA DE PRODUÇÃO - ORDEM Nº %1").arg(op), "300 PAO UNIDADE 10 4 1 5",
          "303 BOLO UNIDADE 2 0 0 2", QString::fromUtf8("300 PAO Não 4 1"), "300 71 L71 P1 4"}},
        {"tv_composicao_pro", [] { ImprimirComposicaoProduto(1, 300); },
         {QString::fromUtf8("COMPOSIÇÃO DE PRODUTO"), "Produto: 300 - PAO Qtde. Produto Acabado: 12",
          "301 FARINHA KG 2,5 10,00 25,00", "302 FERMENTO KG 0,5 4,50 2,25",
          QString::fromUtf8("Custo das matérias-primas: R$ 27,25"), "1 MAO DE OBRA 7,00",
          QString::fromUtf8("Custo total da produção: 34,25")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The path is cleared before each print, or a failed one would be checked against the PDF
        // of the case before it.
        pdf.clear();
        c.imprimir();
        // Stops here when nothing was printed, showing the last message as the reason, since there
        // is no text to read.
        ASSERT_FALSE(pdf.isEmpty()) << respostas.Ultima().mensagem.toStdString();
        const QString texto = TextoPdf(pdf);
        for (const QString& l : c.linhas)
            EXPECT_TRUE(texto.contains(l)) << l.toStdString() << "\n" << texto.toStdString();
    }
    // An order of another company prints nothing.
    pdf.clear();
    respostas.Responder(mrOk);
    // The order exists, but the company in the parameters is 2, so the layout finds no data and
    // gives a notice instead of an empty PDF.
    gerenciador("ORDEM_PRODUCAO", QString("P_OPCOD=%1&P_EMP=2&").arg(op));
    EXPECT_TRUE(pdf.isEmpty());
    EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8("Nestas condições não há o que ser impresso."));
    // The function refers to the local pdf, so it is removed before that variable goes away.
    DMImpressao().Visualizador = nullptr;
}

} // namespace
