// The count screens: the control screen loading an open count under its filters, refusing a count below the used
// stock, and finalising it with every row applied (also one its filters hide); the entry screen where one user holds
// count 1 and the other sees him, and whose save writes every listed row, searched by a column's title; a rotating
// count opened over several chosen products.
#include "ContagemTeste.h"

#include "framework/search/FormL.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosTela.h"
#include "stock/counts/UnContagemEst.h"
#include "stock/counts/UnCtrlContagemEst.h"
#include "tests/support/ScriptedAnswers.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPointer>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Drives the real count screens through their buttons, grids and datasets, and then checks the
// database as well as what the screens show. Dialogs are answered from a queue, so each answer has
// to be queued before the action that raises its message, and in the order the questions come. The
// screens share the count's rows with the service functions, which the tests also call directly to
// play the part of another station. Each screen is held by a QPointer and deleted by the test
// itself.
class TelasContagemTest : public ContagemTeste {};

TEST_F(TelasContagemTest, ControlScreenAppliesEveryRowOfTheCountAlsoThoseItsFiltersHide)
{
    ScriptedAnswers respostas;
    const int c = AbrirContagemEstoque(dbkuo(), 1, 2, false, {});
    // Counted on the entry screen: FEIJAO, of department 2.
    GravarContagemDigitada(dbkuo(), 1, 1, 3, {{101, 18, 20}});
    QPointer<TFrmCtrlContagemEst> tela = new TFrmCtrlContagemEst;
    // The department is set before the screen is shown, because showing it loads the open count
    // under the filters it finds.
    Achar(tela, "EditDepCod")->setText(QStringLiteral("1"));
    MostrarAtiva(tela);
    ASSERT_EQ(tela->Contagem(), c);
    EXPECT_EQ(tela->Modo(), 0);
    EXPECT_EQ(Achar(tela, "DBEditSituacao")->text(), "Contagem Aberta");
    EXPECT_EQ(tela->QItemInv.RecordCount(), 2) << "ARROZ and OLEO; FEIJAO is of another department, ACUCAR out of line";
    EXPECT_FALSE(tela->QItemInv.Locate(QStringLiteral("i_proid"), 101));
    // With a count open only finalising is offered; opening another stays disabled.
    EXPECT_TRUE(tela->tbGravar->isEnabled());
    EXPECT_FALSE(tela->tbAbrir->isEnabled());

    // A row posted is written at once with its difference; one below the used stock is refused.
    ASSERT_TRUE(tela->QItemInv.Locate(QStringLiteral("i_proid"), 100));
    tela->QItemInv.Edit();
    // 52 against a stock of 50 gives the difference of 2 read back below, with no save button
    // pressed.
    tela->QItemInv[u"i_qtde1"].SetAsFloat(52);
    tela->QItemInv.Post();
    EXPECT_EQ(valor(QStringLiteral("select trim_scale(i_qtde1) || '/' || trim_scale(i_dif_estoque) from "
                                   "itens_inventario where i_inv_id = %1 and i_proid = 100").arg(c)),
              "52/2");
    // Reserving 40 makes that the used stock of 102, so the count of 35 typed next falls short
    // although it is above the fixture's stock of 30.
    sql("update est set estqtderes = 40 where estprocod = 102");
    ASSERT_TRUE(tela->QItemInv.Locate(QStringLiteral("i_proid"), 102));
    tela->QItemInv.Edit();
    tela->QItemInv[u"i_qtde1"].SetAsFloat(35);
    respostas.Responder(mrOk);
    // The refusal shows its message and then aborts the post. The row stays in edit, so it has to
    // be cancelled before the dataset is used again.
    EXPECT_THROW(tela->QItemInv.Post(), EAbort);
    EXPECT_TRUE(respostas.Ultima().mensagem.endsWith("\r\nSoma: 40\r\nContagem: 35"));
    tela->QItemInv.Cancel();
    sql("update est set estqtderes = 0 where estprocod = 102");

    // Finalised and applied: FEIJAO's count reaches the stock though the screen never showed it.
    respostas.Responder(mrYes).Responder(mrYes).Responder(mrYes);
    tela->tbGravar->click();
    // The first recorded message is the refusal of the low count, so the comparison starts after
    // it.
    EXPECT_EQ(respostas.TextosMensagens().mid(1),
              (QStringList{"Deseja realmente finalizar este processo de contagem?",
                           "Deseja aplicar esta contagem no estoque?",
                           "As contagens de Produtos estão divergentes!\r\nDeseja realmente aplicar no estoque a "
                           "Contagem1?"}));
    // 100 rises to 52 and 101 falls to 18. 102 was cancelled and counts as not counted, so it
    // keeps 30; the accounting stocks do not move.
    EXPECT_EQ(estoques(), "100:52/50 101:18/20 102:30/30 103:5/5 104:7/7");
    EXPECT_EQ(Achar(tela, "DBEditSituacao")->text(), "Contagem Finalizada e Aplicada");
    EXPECT_FALSE(tela->tbGravar->isEnabled());
    EXPECT_EQ(tela->Modo(), 0) << "a loaded count keeps the screen in mode 0";
    FotografarTela(tela, {.Textos = {{"DBEditSituacao", QStringLiteral("Contagem Finalizada e Aplicada")}}});

    respostas.Responder(mrOk);
    delete tela.data();
    // With the count finalised, a new screen finds nothing open and starts with no count, so
    // printing has nothing to print and asks for one.
    tela = new TFrmCtrlContagemEst;
    MostrarAtiva(tela);
    EXPECT_EQ(tela->Contagem(), 0);
    tela->tbImprInventario->click();
    EXPECT_EQ(respostas.Ultima().mensagem, "Busque um inventário.");
    delete tela.data();
}

// A click on a column title of either grid of the control screen searches it: the products by the shared search
// ("Busca"), the lots by the column's title ("Busca de Lote", "Lote não encontrado.").
TEST_F(TelasContagemTest, ControlScreenGridsSearchByAColumnsTitle)
{
    ScriptedAnswers respostas;
    // The lots have to exist before the count is opened, because opening is what copies them into
    // it.
    sql("insert into lote (lotecod, loteprocod, lotepartida, lotedtfab, lotedtvenc, lotedes, ltempparcod, ltestoque)"
        "  values (7, 100, 'P-7', '2026-01-01', '2027-06-30', 'LOTE SETE', 1, 0),"
        "  (8, 100, 'P-8', '2026-01-01', '2027-06-30', 'LOTE OITO', 1, 0)");
    AbrirContagemEstoque(dbkuo(), 1, 2, false, {});
    QPointer<TFrmCtrlContagemEst> tela = new TFrmCtrlContagemEst;
    MostrarAtiva(tela);
    // Finds a column by its field, so the test does not depend on the order of the columns. The
    // typed null keeps both returns of the lambda the same type; the callers assert on it before
    // use.
    const auto coluna = [](TDBGrid* g, const char* campo) {
        for (int i = 0; i < g->ColumnCount(); ++i)
            if (g->Columns(i)->FieldName == QLatin1String(campo))
                return g->Columns(i);
        return static_cast<TColumn*>(nullptr);
    };
    TColumn* descricao = coluna(tela->DBGridItens, "prodes");
    ASSERT_TRUE(descricao);
    // Two answers for two searches: the first finds OLEO from a lower-case beginning, the second
    // matches no product.
    respostas.ResponderTexto(QStringLiteral("ole")).ResponderTexto(QStringLiteral("MILHO")).AceitarAvisos();
    tela->DBGridItens->OnTitleClick(*tela->DBGridItens, *descricao);
    EXPECT_EQ(tela->QItemInv[u"i_proid"].AsInteger(), 102);
    ASSERT_FALSE(respostas.Entradas().isEmpty());
    EXPECT_EQ(respostas.Entradas().last().titulo, "Busca");
    tela->DBGridItens->OnTitleClick(*tela->DBGridItens, *descricao);
    EXPECT_EQ(respostas.Ultima().mensagem, "Registro não encontrado.");

    // The search left the grid on 102, but both lots belong to 100, so the product has to be
    // current before its lots are searched.
    ASSERT_TRUE(tela->QItemInv.Locate(QStringLiteral("i_proid"), 100));
    TColumn* lote = coluna(tela->DBGridLotes, "lotedes");
    ASSERT_TRUE(lote);
    // Both descriptions begin with LOTE, so the letter after it decides: S leads to LOTE SETE, lot
    // 7.
    respostas.ResponderTexto(QStringLiteral("lote s")).ResponderTexto(QStringLiteral("LOTE NOVE"));
    tela->DBGridLotes->OnTitleClick(*tela->DBGridLotes, *lote);
    EXPECT_EQ(tela->QLoteInv[u"illotecod"].AsInteger(), 7);
    EXPECT_EQ(respostas.Entradas().last().titulo, "Busca de Lote");
    EXPECT_EQ(respostas.Entradas().last().nome, "Informe (o/a) " + lote->TitleCaption() + ".");
    tela->DBGridLotes->OnTitleClick(*tela->DBGridLotes, *lote);
    EXPECT_EQ(respostas.Ultima().mensagem, "Lote não encontrado.");
    // A search that finds nothing leaves the cursor on the lot where it was.
    EXPECT_EQ(tela->QLoteInv[u"illotecod"].AsInteger(), 7);
    delete tela.data();
}

TEST_F(TelasContagemTest, EntryScreenHoldsCountOneForOneUserAndSavesEveryListedRow)
{
    ScriptedAnswers respostas;
    const int c = AbrirContagemEstoque(dbkuo(), 1, 2, false, {});
    QPointer<TFrmContagemEst> primeira = new TFrmContagemEst;
    MostrarAtiva(primeira);
    EXPECT_TRUE(primeira->windowTitle().contains(" - [TAVOREN]")) << primeira->windowTitle().toStdString();
    // Starting a new entry takes count 1 for user 2 and puts the screen in mode 0; the hold lasts
    // until the save.
    primeira->tbNovo->click();
    ASSERT_EQ(primeira->Modo(), 0);
    // 103 is missing for want of a main supplier and 104 because it is out of line.
    EXPECT_EQ(primeira->QueryEst.RecordCount(), 3) << "ARROZ, FEIJAO and OLEO";
    // Entering: the count's cell takes what the user types, the others do not.
    for (int i = 0; i < primeira->DBGrid1->ColumnCount(); ++i)
        EXPECT_EQ(bool(primeira->DBGrid1->model()->flags(primeira->DBGrid1->model()->index(0, i)) & Qt::ItemIsEditable),
                  primeira->DBGrid1->Columns(i)->FieldName == QLatin1String("qtde"))
            << primeira->DBGrid1->Columns(i)->FieldName.toStdString();

    // Changes the logged-in user for the second screen only; the first keeps the number it took as
    // user 2.
    Entrar(3, QStringLiteral("contador"));
    QPointer<TFrmContagemEst> segunda = new TFrmContagemEst;
    MostrarAtiva(segunda);
    respostas.Responder(mrOk);
    segunda->tbNovo->click();
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("A contagem 1 já está sendo realizada pelo usuário: 2 - %1")
                  .arg(valor("select pardes from par where parcod = 2")));
    // The refused screen stays in mode 1, so it never gets to edit or save rows.
    EXPECT_EQ(segunda->Modo(), 1);
    delete segunda.data();

    // A click on a column's title finds the first row starting with the answer; F1 opens the screen's help.
    TColumn* descricao = nullptr;
    for (int i = 0; i < primeira->DBGrid1->ColumnCount(); ++i)
        if (primeira->DBGrid1->Columns(i)->FieldName == QLatin1String("prodes"))
            descricao = primeira->DBGrid1->Columns(i);
    ASSERT_TRUE(descricao);
    // The first text finds FEIJAO, the second finds nothing, and the last answer closes the
    // message that says so.
    respostas.ResponderTexto(QStringLiteral("feij")).ResponderTexto(QStringLiteral("MILHO")).Responder(mrOk);
    primeira->DBGrid1->OnTitleClick(*primeira->DBGrid1, *descricao);
    EXPECT_EQ(primeira->QueryEst[u"estprocod"].AsInteger(), 101);
    ASSERT_FALSE(respostas.Entradas().isEmpty());
    EXPECT_EQ(respostas.Entradas().last().titulo, "Busca de Produto");
    EXPECT_EQ(respostas.Entradas().last().nome, "Informe (o/a) Descrição.");
    primeira->DBGrid1->OnTitleClick(*primeira->DBGrid1, *descricao);
    EXPECT_EQ(respostas.Ultima().mensagem, "Produto não encontrado.");
    EXPECT_EQ(primeira->QueryEst[u"estprocod"].AsInteger(), 101);
    QList<int> ajuda;
    // The handler writes into a local list by reference, so it is removed right after the key
    // press; left in place, it would outlive the list.
    DefinirAjudaAplicacao([&](int contexto) { ajuda << contexto; });
    QTest::keyClick(primeira, Qt::Key_F1);
    DefinirAjudaAplicacao({});
    EXPECT_EQ(ajuda, QList<int>{108});

    // Typed on the control screen after the list was loaded: overwritten by the save, as every listed row is.
    Entrar(2, QStringLiteral("tavoren"));
    GravarItemContagem(dbkuo(), c, {101, 99, std::nullopt, 20, 20});
    ASSERT_TRUE(primeira->QueryEst.Locate(QStringLiteral("estprocod"), 100));
    // Posting changes only the loaded list; the count's rows are written by the save button below.
    primeira->QueryEst.Edit();
    primeira->QueryEst[u"qtde"].SetAsFloat(47);
    primeira->QueryEst.Post();
    respostas.Responder(mrYes);
    primeira->tbGravar->click();
    EXPECT_EQ(primeira->Modo(), 1);
    // Product 101 loses the 99 and 102 is stamped though nobody typed in it: the save writes the
    // list as loaded, with its empty quantities.
    EXPECT_EQ(valor(QStringLiteral("select string_agg(i_proid || ':' || coalesce(trim_scale(i_qtde1)::text, '-'), ' ' "
                                   "order by i_proid) from itens_inventario where i_inv_id = %1 and i_usr1 = 2").arg(c)),
              "100:47 101:- 102:-");
    // Count 1 is now the last one made and is free again for another user.
    EXPECT_EQ(valor(QStringLiteral("select inv_ultcont || ':' || inv_funparcod_contando_1 from inventario where "
                                   "inv_id = %1").arg(c)),
              "1:0");
    FotografarTela(primeira, {.Textos = {{"tbNovo", QStringLiteral("&Nova")}}});
    delete primeira.data();
}

TEST_F(TelasContagemTest, RotatingCountOpensOverTheProductsChosenTogether)
{
    ScriptedAnswers respostas;
    QPointer<TFrmCtrlContagemEst> tela = new TFrmCtrlContagemEst;
    MostrarAtiva(tela);
    // Rotating mode is switched on before the products are chosen and the count is opened.
    tela->cbParcial->click();
    // Stands in for the user inside the search dialog. The cast holds only because the product
    // button opens this kind of dialog; the value returned becomes the dialog's result.
    respostas.ResponderDialogo([](QWidget& w) {
        auto& l = static_cast<TFormLAvanc&>(w);
        l.show();
        TQuery& q = l.Consulta();
        // Locating makes a product current and the double click adds it to the choice without
        // closing the dialog, so the loop can go on. Enter then confirms both together.
        for (int produto : {100, 102}) {
            EXPECT_TRUE(q.Locate(q.Fields(1).FieldName(), produto)) << produto;
            l.DBGridB->OnDblClick(*l.DBGridB);
        }
        QTest::keyClick(l.DBGridB, Qt::Key_Return);
        return l.ModalResult();
    });
    Achar<QAbstractButton>(tela, "sbPro")->click();
    // With more than one product chosen, the field shows this word in place of a single code.
    EXPECT_EQ(Achar(tela, "EditProCod")->text(), QStringLiteral("VÁRIOS"));
    tela->tbAbrir->click();
    // If the opening was refused, the screen's messages are printed with the failure to show why.
    ASSERT_GT(tela->Contagem(), 0) << respostas.TextosMensagens().join(u'|').toStdString();
    // 101 would qualify for a count as well, so its absence shows that the choice in the dialog
    // reached the opening.
    EXPECT_EQ(valor(QStringLiteral("select string_agg(i_proid::text, ' ' order by i_proid) from itens_inventario "
                                   "where i_inv_id = %1").arg(tela->Contagem())),
              "100 102");
    delete tela.data();
}

} // namespace
