// The label layout register opened from the menu panel: the elements typed into their lists in memory (a second text
// on one column updates the first, a bar code's defaults), a new layout's elements under its code, the view checked in
// the catalogue, a failing save that keeps every edit, and another company's layout deleted from this one.

#include "EtiquetasTeste.h"
#include "devices/labelprinting/UnFormLayEtiqZebra.h"
#include "devices/labelprinting/ViewEtiqueta.h"
#include "framework/widgets/DBGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace tavoren::test {
namespace {

// The tests drive the screen's own widgets and then compare the tables with what was typed.
// Answers to messages and dialogs are queued before the action that raises them.
class FormLayEtiqZebraTest : public EtiquetasTeste {
protected:
    TFormLayEtiqZebra* abrir()
    {
        return rotina<TFormLayEtiqZebra>("Layout de Etiqueta Zebra", "9", "TFormLayEtiqZebra");
    }
    // Return in the last edit of a group is what adds the element to its list in memory, so the
    // other edits must be filled before this call.
    static void enter(QWidget* w)
    {
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Return);
    }
    // A new layout typed up to its view, its columns in the lists.
    void novo(TFormLayEtiqZebra* f, const char* descricao)
    {
        // Leaving the view's edit is what checks the name and fills the column lists, so the focus
        // has to move on to DBEditColunas before a test chooses a column. Model index 4 is saved
        // as lemodelo 4.
        f->tbNovo->click();
        FocarEDigitar(Achar(f, "DBEditDes"), QString::fromLatin1(descricao));
        FocarEDigitar(Achar(f, "DBEditPorta"), impressora.Porta());
        FocarEDigitar(f->DBEditView, QStringLiteral("vw_etiqueta"));
        Achar(f, "DBEditColunas")->setFocus();
        f->cbModelo->setCurrentIndex(4);
    }
    // The column must be an item already loaded in the list, so novo comes first.
    void texto(TFormLayEtiqZebra* f, const char* campo, const char* fonte, const char* reverso)
    {
        f->cbCampoTexto->setCurrentText(QString::fromLatin1(campo));
        Redigitar(f->EditFonte, QString::fromLatin1(fonte));
        FocarEDigitar(f->EditReverso, QString::fromLatin1(reverso));
        enter(f->EditReverso);
    }
};

TEST_F(FormLayEtiqZebraTest, ANewLayoutSavesItsElementsUnderItsCodeAndASecondTextOnAColumnUpdatesTheFirst)
{
    TFormLayEtiqZebra* f = abrir();
    ASSERT_NE(f, nullptr);
    // Only the first four words of the title are compared; whatever follows them is left open.
    EXPECT_EQ(f->PanelTitulo->text().section(u' ', 0, 3), QStringLiteral("LAYOUT DE ETIQUETA ZEBRA"));
    EXPECT_FALSE(f->PanelTextos->isEnabled());
    novo(f, "GONDOLA");
    EXPECT_TRUE(f->PanelTextos->isEnabled());
    // The view's columns, after an empty first item.
    EXPECT_EQ(f->cbCampoTexto->count(), 5);
    // Item 0 is the empty one, so the view's first column, procod, is at 1.
    EXPECT_EQ(f->cbCampoBarras->itemText(1), QStringLiteral("procod"));

    // With no column chosen yet, Return is refused and adds no row; the count of 2 further down
    // depends on that.
    respostas.Responder(mrOk);
    enter(f->EditReverso);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Informe o campo."));
    // The two prodes entries leave one row with the second one's values, font 3 and reverse s. The
    // proref entry makes the second row, and its empty edits are saved as font 0 and reverse N.
    texto(f, "prodes", "2", "");
    texto(f, "prodes", "3", "s");
    texto(f, "proref", "", "");
    // Bar code and box with every edit empty: the defaults.
    f->cbCampoBarras->setCurrentText(QStringLiteral("uvecodbar"));
    enter(f->EditExibeCod);
    FocarEDigitar(f->EditNumero, QStringLiteral("1"));
    enter(f->EditNumero);
    EXPECT_EQ(f->QTextos.RecordCount(), 2);
    // Once an element is taken, its edits are cleared and the list returns to its empty item,
    // ready for the next one.
    EXPECT_TRUE(f->EditReverso->text().isEmpty());
    EXPECT_EQ(f->cbCampoTexto->currentIndex(), 0);

    f->tbGravar->click();
    // The elements were typed before the layout had a code. Saving draws it from seq_layetiq, and
    // the queries below look for that same code in each element table.
    const QString codigo = valor("select lecod from layetiq");
    EXPECT_EQ(codigo, valor("select last_value from seq_layetiq"));
    // The view was typed in lower case and is stored in upper case; ViewEtiqueta later finds the
    // catalogue's name from it.
    EXPECT_EQ(linhas("select leempparcod, ledes, leview, lemodelo, letipo from layetiq"),
              "1,GONDOLA,VW_ETIQUETA,4,0");
    EXPECT_EQ(linhas("select itempparcod, itlecod, itcampo, itfonte, itimprimirreverso from layetiq_it order by itcampo"),
              QStringLiteral("1,%1,prodes,3,s;1,%1,proref,0,N").arg(codigo));
    EXPECT_EQ(linhas("select icblecod, icbcampo, icbtipobarras, icblargurabarralarga, icblargurabarrafina, "
                     "icbexibecodigo from layetiq_icb"),
              QStringLiteral("%1,uvecodbar,E30,0,0,S").arg(codigo));
    EXPECT_EQ(linhas("select icxlecod, icxnum, icxlargura from layetiq_icx"), QStringLiteral("%1,1,0").arg(codigo));
    EXPECT_EQ(f->cbModelo->currentIndex(), 4);
    QApplication::processEvents();
    FotografarTela(f, {.Abas = "PageControl1", .Aba = 0, .Textos = {{"DBGridTextos[0,0]", "Normal"}, {"DBEditColunas", "1"}, {"DBEditDes", "GONDOLA"}, {"Label_DBEditColunas", "Qtde. Colunas"}, {"cbModelo", "Epl2"}}});
}

// The installation's label view lists its columns by their captions; the layout keeps the column's name, and a text
// taken up again from its grid shows under its caption.
TEST_F(FormLayEtiqZebraTest, TheInstallationsViewListsItsColumnsByCaption)
{
    TFormLayEtiqZebra* f = abrir();
    ASSERT_NE(f, nullptr);
    novo(f, "GONDOLA");
    // Replaces the view that novo typed; the focus change on the next line reloads the lists from
    // the new one.
    Redigitar(f->DBEditView, QString::fromLatin1(kViewEtiquetaPadrao));
    Achar(f, "DBEditColunas")->setFocus();
    QStringList itens;
    for (int i = 1; i < f->cbCampoTexto->count(); ++i)
        itens << f->cbCampoTexto->itemText(i);
    EXPECT_EQ(itens.join(u", "), u"Código do Produto, Descrição, Descrição Reduzida, Referência, Código de Barras");
    // With the empty item at 0 and Código do Produto at 1, index 2 is Descrição, which must be
    // saved as prodes.
    f->cbCampoTexto->setCurrentIndex(2);
    enter(f->EditReverso);
    f->tbGravar->click();
    EXPECT_EQ(linhas("select itcampo from layetiq_it"), "prodes");
    EXPECT_EQ(f->DBGridTextos->model()->index(0, 1).data().toString(), u"Descrição"); // the grid by its caption
    f->tbAlterar->click();
    // Queued before the double click; with this answer the row's column is back in the list, under
    // its caption.
    respostas.Responder(mrCancel);
    f->DBGridTextosDblClick();
    EXPECT_EQ(f->cbCampoTexto->currentText(), u"Descrição");
}

TEST_F(FormLayEtiqZebraTest, AViewNameIsCheckedInTheCatalogueBeforeAnyStatementUsesIt)
{
    TFormLayEtiqZebra* f = abrir();
    ASSERT_NE(f, nullptr);
    novo(f, "GONDOLA");
    // Taken while a valid view is loaded: a refused name must leave the column lists as they were.
    const int colunas = f->cbCampoTexto->count();
    // An unknown name, then three that start with a real one but carry a second statement, a quote
    // or a clause.
    const char* nomes[] = {"vw_inexistente", "vw_etiqueta;drop table layetiq", "vw_etiqueta\" x", "pro where 1=1"};
    for (const char* nome : nomes) {
        SCOPED_TRACE(nome);
        respostas.Responder(mrOk);
        Redigitar(f->DBEditView, QString::fromLatin1(nome));
        Achar(f, "DBEditColunas")->setFocus();
        // The refusal names the views the clerk can choose from.
        const QString mensagem = respostas.Ultima().mensagem;
        EXPECT_TRUE(mensagem.startsWith(QStringLiteral("View ") + f->DBEditView->text().trimmed()
                                        + QStringLiteral(" não existe.")))
            << mensagem.toStdString();
        EXPECT_TRUE(mensagem.contains(QLatin1String("vw_etiqueta"))) << mensagem.toStdString();
        EXPECT_EQ(f->cbCampoTexto->count(), colunas);
        // The second name contains a drop of this very table, so its presence shows that the text
        // was not run.
        EXPECT_EQ(valor("select count(*) from pg_tables where tablename = 'layetiq'"), "1");
    }
    // The name as the catalogue holds it, quoted; anything but a plain name never reaches a statement.
    const struct {
        // Case is folded and outer spaces are trimmed, while an inner space, a quote or a
        // semicolon gives an empty result. The table pro is accepted, but emp, which also exists,
        // is not.
        const char* nome;
        const char* citado;
    } casos[] = {{"VW_ETIQUETA", "\"vw_etiqueta\""}, {" vw_etiqueta ", "\"vw_etiqueta\""}, {"pro", "\"pro\""},
                 {"emp", ""}, {"vw_etiqueta;drop table layetiq", ""}, {"vw_etiqueta\"", ""}, {"vw etiqueta", ""}};
    for (const auto& c : casos)
        EXPECT_EQ(ViewEtiqueta(QString::fromLatin1(c.nome)), QString::fromLatin1(c.citado)) << c.nome;
}

TEST_F(FormLayEtiqZebraTest, AFailingSaveIsShownAndKeepsTheLayoutAndItsElementsForAnotherTry)
{
    // The trigger makes the database refuse any text element, so the save fails on the elements
    // and not on the layout's own fields.
    sql("create function f_recusa_texto() returns trigger language plpgsql as $$ begin raise exception "
        "'texto recusado'; end $$; create trigger t_recusa before insert on layetiq_it for each row execute "
        "function f_recusa_texto();");
    TFormLayEtiqZebra* f = abrir();
    ASSERT_NE(f, nullptr);
    novo(f, "GONDOLA");
    texto(f, "prodes", "2", "N");
    respostas.AceitarAvisos();
    f->tbGravar->click();
    EXPECT_TRUE(respostas.Ultima().mensagem.contains(QStringLiteral("texto recusado")));
    // No layout row may stay behind without its elements, while the form keeps editing with the
    // text still in its list.
    EXPECT_EQ(valor("select count(*) from layetiq"), "0");
    EXPECT_TRUE(f->QueryCadastro.IsEditing());
    EXPECT_EQ(f->QTextos.RecordCount(), 1);

    // With the cause gone, the same form saves without anything being retyped, and the retry
    // leaves a single layout.
    sql("drop trigger t_recusa on layetiq_it");
    f->tbGravar->click();
    EXPECT_EQ(linhas("select itcampo, itfonte from layetiq_it"), "prodes,2");
    EXPECT_EQ(valor("select count(*) from layetiq"), "1");
}

TEST_F(FormLayEtiqZebraTest, AnotherCompanysLayoutIsListedAndDeletedWithItsElements)
{
    layout(9, 70, 4, 1, impressora.Porta());
    // One text and one box are enough to show that the delete reaches the element tables and not
    // only layetiq.
    sql("insert into layetiq_it (itempparcod, itlecod, itcampo) values (9, 70, 'prodes');"
        "insert into layetiq_icx (icxempparcod, icxlecod, icxnum) values (9, 70, 1)");
    TFormLayEtiqZebra* f = abrir();
    ASSERT_NE(f, nullptr);
    respostas.ResponderDialogo(escolherNaLista("lecod", 70));
    f->tbBuscar->click();
    // Stops the test here if the wrong record was loaded, since the next steps delete whatever is
    // open.
    ASSERT_EQ(f->QueryCadastro[u"leempparcod"].AsInteger(), 9);
    EXPECT_EQ(f->QTextos.RecordCount(), 1);
    respostas.Responder(mrYes);
    f->tbExcluir->click();
    // The layout helper writes the description as GONDOLA plus the code, so GONDOLA 70 is the
    // description of layout 70.
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Tem certeza que deseja excluir o registro: GONDOLA 70?"));
    // The three counts are joined as text, so a box left behind would read 001.
    EXPECT_EQ(valor("select count(*) from layetiq") + valor("select count(*) from layetiq_it")
                  + valor("select count(*) from layetiq_icx"),
              "000");
}

} // namespace
} // namespace tavoren::test
