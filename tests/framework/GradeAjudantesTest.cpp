/*
 * Exercises the helpers that attach to a TDBGrid: marking rows with running totals, an entry
 * panel, read-only switching, group painting, stored column layouts and code lookups. Most tests
 * fill a small dataset in memory, act through the grid or the helper, and then read the result
 * back from the dataset. The lookup tests also need database tables, which their fixture provides.
 * Questions and dialogs are answered by ScriptedAnswers, queued before the action that raises
 * them. Since the helpers react to moves, edits and focus, the order of the steps is part of what
 * is tested.
 */
#include "DbkuoTest.h"
#include "framework/data/Sessao.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/UnCodigosGrade.h"
#include "framework/search/UnCriadorLookupGrid.h"
#include "framework/search/UnPainelGRID.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/UnColunasGrade.h"
#include "framework/widgets/UnDBGridAutoEdit.h"
#include "framework/widgets/UnGridCustomizado.h"
#include "framework/widgets/UnGridPintor.h"
#include "tests/support/ScriptedAnswers.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace tavoren;
using tavoren::test::ScriptedAnswers;

namespace {

// Items in memory: check mark, code, name, amount, date, group.
struct Itens {
    // Field order and column order differ: "data" gets no grid column, so "grupo" is field 5 but
    // column 4. Tests that use RecordValue count fields, and those that use Columns or
    // SetSelectedIndex count columns.
    TDataSet ds{TFieldDef("check").DataType(TFieldType::ftString).Size(1),
                TFieldDef("cod").DataType(TFieldType::ftInteger).DisplayLabel("Código"),
                TFieldDef("nome").DataType(TFieldType::ftString).Size(20).DisplayLabel("Nome"),
                TFieldDef("valor").DataType(TFieldType::ftFloat),
                TFieldDef("data").DataType(TFieldType::ftDate).DisplayLabel("Data"),
                TFieldDef("grupo").DataType(TFieldType::ftInteger)};
    TDataSource dsrc{&ds, true};
    // Declared after the dataset and the source so that it is destroyed before them.
    TDBGrid grid;

    Itens()
    {
        ds.Open();
        Linha(1, "ARROZ", 10, 1);
        Linha(2, "FEIJAO", 5.5, 2);
        Linha(3, "FARINHA", 2, 1);
        ds.First();
        grid.SetDataSource(&dsrc);
        for (const char* c : {"check", "cod", "nome", "valor", "grupo"})
            grid.AdicionarColuna(QString::fromLatin1(c));
    }
    // Leaves the new row as the current one; the constructor therefore calls First() before it
    // attaches the grid.
    void Linha(int cod, const char* nome, double valor, int grupo)
    {
        ds.Append();
        ds["cod"].SetAsInteger(cod);
        ds["nome"].SetAsString(QString::fromLatin1(nome));
        ds["valor"].SetAsFloat(valor);
        ds["grupo"].SetAsInteger(grupo);
        ds.Post();
    }
};

struct Totais {
    double soma = 0, contagem = 0;
};

TEST(GridCustomizado, MarkingMovesTheTotalsBothWays)
{
    Itens t;
    TGridCustomizado g(&t.grid);
    g.DefinirColunaMarcacao(t.grid.Columns(0));
    EXPECT_EQ(t.grid.Columns(0)->TitleCaption(), "");
    // Kind 0 adds the values up and kind 1 counts the marked rows.
    g.AdicionarTotal(QStringLiteral("valor"), 0);
    g.AdicionarTotal(QStringLiteral("cod"), 1);
    g.AdicionarTotal(QStringLiteral("VALOR"), 1); // a field keeps its first kind
    Totais tot;
    // The callback copies both totals out, so the checks below see what was last reported. If no
    // report came, the old numbers would stay and the check would fail.
    g.AoTotalizar = [&](const TCatalogoCampo& c) {
        tot = {c.ObterTotal(&t.ds["valor"]), c.ObterTotal(&t.ds["cod"])};
    };

    g.AlternarMarcacao();                   // ARROZ
    t.ds.Next();
    // The space bar marks just on the first column, so the selection is put there before the key
    // is sent.
    t.grid.SetSelectedIndex(0);
    QChar espaco(u' ');
    g.TeclarGrade(espaco);                  // FEIJAO, by the space bar on the first column
    // A null character means that the key was consumed; further down, on column 2, it comes back
    // unchanged.
    EXPECT_EQ(espaco, QChar());
    EXPECT_DOUBLE_EQ(tot.soma, 15.5);
    EXPECT_DOUBLE_EQ(tot.contagem, 2);
    t.grid.SetSelectedIndex(2);
    espaco = u' ';
    g.TeclarGrade(espaco);                  // not on the first column: nothing
    EXPECT_EQ(espaco, QChar(u' '));
    g.AlternarMarcacao();                   // FEIJAO unmarked: back to the former totals
    EXPECT_DOUBLE_EQ(tot.soma, 10);
    EXPECT_DOUBLE_EQ(tot.contagem, 1);
    EXPECT_EQ(t.ds["check"].AsString(), "");

    // The check column's title: everything "X", then everything " " with the totals at 0.
    t.ds.Last();
    t.grid.ClicarTitulo(0);
    // 10 + 5.5 + 2: the row already marked is not added a second time.
    EXPECT_DOUBLE_EQ(tot.soma, 17.5);
    EXPECT_DOUBLE_EQ(tot.contagem, 3);
    EXPECT_EQ(t.ds.RecNo(), 3); // back on the row it was on
    t.grid.ClicarTitulo(0);
    EXPECT_DOUBLE_EQ(tot.soma, 0);
    EXPECT_DOUBLE_EQ(tot.contagem, 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(t.ds.RecordValue(i, 0).toString(), " ");
    // The title click left a blank in the field, not an empty string, so both forms have to lead
    // to "X". The row is FARINHA, worth 2.
    g.AlternarMarcacao();                   // a blank counts as unmarked
    EXPECT_EQ(t.ds["check"].AsString(), "X");
    EXPECT_DOUBLE_EQ(tot.soma, 2);

    // The marked row's amount changed through its dataset, a row added marked, the marked row deleted.
    t.ds.Edit();
    t.ds["valor"].SetAsFloat(4.25);
    EXPECT_DOUBLE_EQ(tot.soma, 4.25) << "as it is typed";
    t.ds.Post();
    // Linha leaves SAL as the current row, so the edit below marks it and the total becomes 4.25 +
    // 1.5. Delete() then removes that same row and takes its 1.5 and its count away.
    t.Linha(4, "SAL", 1.5, 1);
    t.ds.Edit();
    t.ds["check"].SetAsString(QStringLiteral("X"));
    t.ds.Post();
    EXPECT_DOUBLE_EQ(tot.soma, 5.75);
    EXPECT_DOUBLE_EQ(tot.contagem, 2);
    t.ds.Delete();
    EXPECT_DOUBLE_EQ(tot.soma, 4.25);
    EXPECT_DOUBLE_EQ(tot.contagem, 1);
}

TEST(GridCustomizado, SearchByTitleAndOneValueForAColumn)
{
    Itens t;
    TGridCustomizado g(&t.grid);
    {
        // A script per block keeps the recorded questions apart, so a count of 1 refers to this
        // click alone.
        ScriptedAnswers r;
        r.ResponderTexto("fa");
        t.grid.ClicarTitulo(2);
        EXPECT_EQ(r.Entradas().size(), 1);
        EXPECT_EQ(t.ds["nome"].AsString(), "FARINHA"); // first row starting with it, case ignored
    }
    {
        ScriptedAnswers r;
        r.ResponderTexto("zz").Responder(mrOk);
        t.grid.ClicarTitulo(2);
        EXPECT_EQ(r.Ultima().mensagem, "Registro não encontrado.");
    }
    {
        ScriptedAnswers r;
        r.ResponderTexto("9");
        t.ds.SetRecNo(2);
        // Column 4 is "grupo", which the loop below reads as field 5. The typed value goes to the
        // whole column, and the dataset must return to row 2 afterwards.
        t.grid.SetSelectedIndex(4);
        g.AtribuirValorColuna();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(t.ds.RecordValue(i, 5).toInt(), 9);
        EXPECT_EQ(t.ds.RecNo(), 2);
    }
    t.grid.Columns(4)->SetReadOnly(true); // a read-only column asks nothing
    g.AtribuirValorColuna();
}

// An entry panel over the Itens grid, with one edit for each of four fields. The edits belong to
// janela, which deletes them as its children; p is declared later and so goes away while they
// still exist.
struct Painel {
    Itens t;
    QWidget janela;
    QLineEdit* cod = new QLineEdit(&janela);
    QLineEdit* nome = new QLineEdit(&janela);
    QLineEdit* data = new QLineEdit(&janela);
    QLineEdit* valor = new QLineEdit(&janela);
    TPainelGRID p{&t.grid};
    Totais tot;

    Painel()
    {
        // The number is the role of the control: 0 is the key that finds an existing row, 1 an
        // ordinary field, 2 the control on which Enter writes the row. The extra true on "data"
        // keeps its text after a row is added.
        p.AdicionarCampo(&t.ds["cod"], cod, 0);
        p.AdicionarCampo(&t.ds["nome"], nome, 1);
        p.AdicionarCampo(&t.ds["data"], data, 1, true);
        p.AdicionarCampo(&t.ds["valor"], valor, 2);
        p.AdicionarTotal(&t.ds["valor"], 0);
        p.AoTotalizar = [this](const TCatalogoCampo& c) { tot.soma = c.ObterTotal(&t.ds["valor"]); };
    }
    void preencher(const char* c, const char* n, const char* d, const char* v)
    {
        cod->setText(QString::fromLatin1(c));
        nome->setText(QString::fromLatin1(n));
        data->setText(QString::fromLatin1(d));
        valor->setText(QString::fromLatin1(v));
    }
};

TEST(PainelGRID, WritesNewRowsAndReplacesRowsWithTheSameKey)
{
    Painel p;
    ScriptedAnswers r;
    p.preencher("7", "MILHO", "01/02/2024", "4,5");
    p.p.GravarLinha();
    EXPECT_EQ(p.t.ds.RecordCount(), 4);
    EXPECT_EQ(p.t.ds["nome"].AsString(), "MILHO");
    EXPECT_EQ(p.t.ds["data"].AsDate(), QDate(2024, 2, 1));
    // Rows present before the panel was used are not in its total: the sum is the 4.5 just
    // written, not 17.5 more.
    EXPECT_DOUBLE_EQ(p.tot.soma, 4.5);
    EXPECT_EQ(p.cod->text(), "");
    EXPECT_EQ(p.data->text(), "01/02/2024"); // kept after adding

    p.preencher("7", "MILHO VERDE", "01/02/2024", "6");
    QChar enter(13);
    // Calls the key handler that the panel put on the control, so Enter is tested without a window
    // or focus.
    TEventosControle::De(p.valor)->OnKeyPress(p.valor, enter); // Enter on the confirming control
    EXPECT_EQ(p.t.ds.RecordCount(), 4);                          // updated in place
    EXPECT_EQ(p.t.ds["nome"].AsString(), "MILHO VERDE");
    EXPECT_DOUBLE_EQ(p.tot.soma, 6); // the old 4,5 left before the 6 entered
    EXPECT_TRUE(r.Mensagens().isEmpty());
}

TEST(PainelGRID, RefusalsAreWarningsWithTheDatasetCancelled)
{
    Painel p;
    struct Caso {
        const char* cod;
        const char* data;
        const char* mensagem;
    };
    // Each row has a single thing wrong: a missing key, reported by its display label, or a year
    // with two digits.
    const Caso casos[] = {
        {"", "01/02/2024", "Informe o valor do campo : Código"},
        {"8", "01/02/24", "Informe uma data válida no formato DD/MM/YYYY"},
    };
    for (const Caso& c : casos) {
        ScriptedAnswers r;
        r.AceitarAvisos();
        p.preencher(c.cod, "X", c.data, "1");
        p.p.GravarLinha();
        ASSERT_EQ(r.Mensagens().size(), 1);
        EXPECT_EQ(r.Ultima().mensagem, QString::fromUtf8(c.mensagem));
        // A refusal cancels the insert it had begun, which is why the count is still 3 and the
        // next case can start from browsing.
        EXPECT_EQ(p.t.ds.State(), TDataSetState::dsBrowse);
        EXPECT_EQ(p.t.ds.RecordCount(), 3);
    }
    // An existing row whose rewrite is refused goes back into the totals.
    {
        ScriptedAnswers r;
        r.AceitarAvisos();
        p.preencher("7", "MILHO", "01/02/2024", "4");
        p.p.GravarLinha();
        p.preencher("7", "MILHO", "1/2/24", "9");
        p.p.GravarLinha();
        // The second write takes the old 4 out before it finds the bad date, and has to put it
        // back. If it did not, the sum would be 0 here and the next write would end at 0 - 4 + 5 =
        // 1 instead of 5.
        EXPECT_DOUBLE_EQ(p.tot.soma, 4);
        p.preencher("7", "MILHO", "01/02/2024", "5");
        p.p.GravarLinha();
        EXPECT_DOUBLE_EQ(p.tot.soma, 5);
    }
    {
        ScriptedAnswers r; // a code that is no integer: a warning, the row stays being inserted
        r.AceitarAvisos();
        p.preencher("8A", "X", "01/02/2024", "1");
        p.p.GravarLinha();
        ASSERT_EQ(r.Mensagens().size(), 1);
        EXPECT_EQ(p.t.ds.State(), TDataSetState::dsInsert);
        // The insert is still open after this kind of warning, so the test ends it by hand.
        p.t.ds.Cancel();
    }
}

TEST(PainelGRID, ExistingKeyAltersOrDeletes)
{
    Painel p;
    ScriptedAnswers r;
    // This row puts 3 into the panel's total, which gives the deletion at the end something to
    // take out.
    p.preencher("9", "SAL", "03/04/2024", "3");
    p.p.GravarLinha();
    p.preencher("1", "", "", "");
    r.Responder(mrYes); // Alterar: the panel gets the row
    p.p.TratarRegistroExistente();
    EXPECT_EQ(r.Ultima().mensagem, "Registro já existente. O que deseja fazer?");
    EXPECT_EQ(p.nome->text(), "ARROZ");
    EXPECT_EQ(p.valor->text(), "10");

    p.cod->setText("9");
    // Two questions follow each other: No chooses deletion in the first, and Yes confirms it in
    // the second. The answers must be queued in that order.
    r.Responder(mrNo).Responder(mrYes); // Excluir, confirmed
    p.p.TratarRegistroExistente();
    EXPECT_EQ(p.t.ds.RecordCount(), 3);
    EXPECT_FALSE(p.t.ds.Locate("cod", 9));
    EXPECT_DOUBLE_EQ(p.tot.soma, 0);
    EXPECT_EQ(p.cod->text(), "");
    EXPECT_EQ(p.nome->text(), "");
}

TEST(DBGridAutoEdit, ReadOnlyThenEditableGivesColumnsBackTheirSettings)
{
    Itens t;
    // One column is read-only and one is coloured beforehand, so the return to editing can be told
    // apart from a plain reset of the columns.
    t.grid.Columns(1)->SetReadOnly(true);
    t.grid.Columns(2)->SetColor(Qt::green);
    TDBGridAutoEdit a(&t.grid);
    a.PermitirEdicao(false);
    EXPECT_FALSE(t.dsrc.AutoEdit);
    for (int i = 0; i < t.grid.ColumnCount(); ++i) {
        EXPECT_TRUE(t.grid.Columns(i)->ReadOnly());
        EXPECT_EQ(t.grid.Columns(i)->Color(), QApplication::palette().color(QPalette::ToolTipBase));
    }
    a.PermitirEdicao(true);
    EXPECT_TRUE(t.dsrc.AutoEdit);
    EXPECT_FALSE(t.grid.Columns(0)->ReadOnly());
    // Was read-only before the helper came, so making the grid editable must not open it.
    EXPECT_TRUE(t.grid.Columns(1)->ReadOnly());
    EXPECT_EQ(t.grid.Columns(2)->Color(), QColor(Qt::green));
    // An invalid QColor stands for no colour set, and that state has to come back as well, not
    // some default colour.
    EXPECT_FALSE(t.grid.Columns(0)->Color().isValid());
}

TEST(GridPintor, PaintsTheCurrentGroupOnlyWhileFocused)
{
    Itens t;
    int rolagens = 0;
    // Set before the painter is built, because the painter hooks the same event and must keep
    // calling the handler it finds there.
    t.ds.AfterScroll = [&](TDataSet&) { ++rolagens; };
    TGridPintor p(&t.grid, &t.ds);
    t.grid.show();
    // Keyboard focus needs a shown and active window, and the events have to be processed before
    // the focus can be relied on.
    t.grid.activateWindow();
    t.grid.setFocus();
    QApplication::processEvents();
    p.DefinirCampoGrupo(&t.ds["grupo"]);
    EXPECT_FALSE(p.LinhaDestacada(0)); // no row with a group scrolled to yet
    t.ds.Next();                        // group 2
    EXPECT_EQ(p.GrupoAtual(), 2) << t.ds.RecNo();
    t.ds.Next();                        // group 1
    EXPECT_EQ(p.GrupoAtual(), 1) << t.ds.RecNo();
    ASSERT_TRUE(t.grid.hasFocus());
    // FARINHA is current and belongs to group 1, which ARROZ shares: rows 0 and 2 are highlighted,
    // while FEIJAO in between, with group 2, is not.
    EXPECT_TRUE(p.LinhaDestacada(0));
    EXPECT_FALSE(p.LinhaDestacada(1));
    EXPECT_TRUE(p.LinhaDestacada(2));
    t.grid.clearFocus();
    QApplication::processEvents();
    EXPECT_FALSE(p.LinhaDestacada(0));
    EXPECT_EQ(rolagens, 2); // the screen's own AfterScroll still runs
}

TEST(ColunasGrade, LayoutStoredPerUserAndRestored)
{
    // Without a third argument the file name is built for the login of the session, so this has to
    // come first.
    Sessao().Login = QStringLiteral("ana");
    const QString arquivo = ArquivoColunasGrade("TFormTeste", "DBGrid1");
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    EXPECT_TRUE(arquivo.startsWith(base));
    EXPECT_TRUE(arquivo.endsWith("grades/ana/TFormTeste.DBGrid1.xml"));
    EXPECT_NE(arquivo, ArquivoColunasGrade("TFormTeste", "DBGrid1", "bia"));
    const QString estranho = ArquivoColunasGrade("TFormTeste", "DBGrid1", "../../x");
    // The dots and slashes of the user name become underscores: the six characters of "../../"
    // give six of them before the x, and the result is a single folder below "grades".
    EXPECT_EQ(QFileInfo(estranho).absolutePath(), QDir(base).filePath("grades/______x"));
    // A file left by an earlier run would make the "nothing stored yet" check fail.
    QFile::remove(arquivo);

    {
        Itens t;
        EXPECT_FALSE(LerColunasGrade(&t.grid, arquivo)); // nothing stored yet
        // Moves the section on screen only; the column keeps logical index 2. That is why the
        // check after loading asks the header for logicalIndex(0) and expects "nome", with "check"
        // pushed to second place.
        t.grid.horizontalHeader()->moveSection(2, 0);    // "nome" first
        t.grid.setColumnWidth(3, 140);
        t.grid.Columns(4)->SetVisible(false);
        t.grid.Columns(1)->SetTitleCaption("Cód.");
        GravarColunasGrade(&t.grid, arquivo);
    }
    // A fresh grid with the default layout, so what it shows after loading can have come from the
    // file alone.
    Itens t;
    ASSERT_TRUE(LerColunasGrade(&t.grid, arquivo));
    const QHeaderView* h = t.grid.horizontalHeader();
    EXPECT_EQ(t.grid.Columns(h->logicalIndex(0))->FieldName, "nome");
    EXPECT_EQ(t.grid.Columns(h->logicalIndex(1))->FieldName, "check");
    EXPECT_EQ(t.grid.columnWidth(3), 140);
    EXPECT_FALSE(t.grid.Columns(4)->Visible());
    EXPECT_EQ(t.grid.Columns(1)->TitleCaption(), "Cód.");
    EXPECT_FALSE(LerColunasGrade(&t.grid, ArquivoColunasGrade("TFormTeste", "DBGrid1", "bia")));
    // The login lives in the shared session and would otherwise leak into tests that run later.
    Sessao().Login.clear();
}

class CriadorLookupGridTest : public tavoren::test::DbkuoTest {};

TEST_F(CriadorLookupGridTest, CodeTypedInAColumnFillsItsDescription)
{
    sql("insert into tc (tccod, tcdes) values (1, 'BOLETO'), (2, 'CHEQUE')");
    TDataSet ds{TFieldDef("cod").DataType(TFieldType::ftInteger), TFieldDef("des").DataType(TFieldType::ftString).Size(60),
                TFieldDef("seq").DataType(TFieldType::ftInteger), TFieldDef("cod2").DataType(TFieldType::ftInteger)};
    TDataSource dsrc{&ds, true};
    ds.Open();
    int rolagensTela = 0;
    ds.AfterScroll = [&](TDataSet&) { ++rolagensTela; };
    TDBGrid grid;
    grid.SetDataSource(&dsrc);
    for (const char* c : {"cod", "des", "seq", "cod2"})
        grid.AdicionarColuna(QString::fromLatin1(c));
    TCriadorLookupGrid lk(&grid);
    // One callback serves both queries: with tipo 1 it finds the description for a code, otherwise
    // it lists codes by description. The parameter :0 takes the code or the search text.
    auto sqlTc = [](TDBGrid*, int, quint8 tipo, QString& s) {
        s = tipo == 1 ? QStringLiteral("select tcdes from tc where tccod = :0")
                      : QStringLiteral("select tccod, tcdes as Descrição from tc where tcdes like :0");
    };
    // The first column writes what it finds into "des"; the second has no field to fill and is
    // there so that two lookups share one grid.
    lk.AdicionarColuna(grid.Columns(0), {&ds["des"]}, sqlTc);
    lk.AdicionarColuna(grid.Columns(3), {}, sqlTc);

    ds.Append();
    ds["cod"].SetAsInteger(2);
    grid.SetSelectedIndex(0);
    grid.SetSelectedIndex(2); // leaving the code column looks the code up
    // The code was set before its column was selected, and leaving the column still looked it up;
    // TCodigosGrade, tested below, compares with the value at entry instead.
    EXPECT_EQ(ds["des"].AsString(), "CHEQUE");
    EXPECT_EQ(grid.SelectedIndex(), 2);

    ds["cod"].SetAsInteger(99);
    grid.SetSelectedIndex(0);
    {
        ScriptedAnswers r; // unknown: the list opens; left without a choice, the grid stays on the cell
        r.ResponderDialogo([](QWidget& w) {
            QTest::keyClick(w.findChild<QWidget*>("DBGridB"), Qt::Key_Escape); // Esc: no choice
            return int(mrCancel);
        });
        grid.SetSelectedIndex(2);
        EXPECT_EQ(r.Dialogos().size(), 1);
    }
    EXPECT_EQ(grid.SelectedIndex(), 0);

    // Enter moves one column although two lookup columns share the grid.
    ds["cod"].SetAsInteger(1);
    grid.SetSelectedIndex(1);
    QChar enter(13);
    TEventosControle::De(&grid)->OnKeyPress(&grid, enter);
    // From column 1 to 2; a move made once per lookup column would have ended on 3.
    EXPECT_EQ(grid.SelectedIndex(), 2);
    ds.Post();
    EXPECT_GT(rolagensTela, 0); // the screen's own AfterScroll still runs
}

class CodigosGradeTest : public tavoren::test::DbkuoTest {};

// A code is looked up on leaving its column only when the row is edited and the cell changed since the column was
// entered; an unknown one opens the list, and choosing nothing lets the grid move on with the code as typed. Space
// opens the list on a code column and is the screen's elsewhere.
TEST_F(CodigosGradeTest, ChangedCodesAreLookedUpAndTheGridMovesOn)
{
    sql("insert into tc (tccod, tcdes) values (1, 'BOLETO'), (2, 'CHEQUE')");
    TDataSet ds{TFieldDef("cod").DataType(TFieldType::ftInteger), TFieldDef("des").DataType(TFieldType::ftString).Size(60),
                TFieldDef("obs").DataType(TFieldType::ftString).Size(20)};
    TDataSource dsrc{&ds, true};
    ds.Open();
    ds.Append();
    ds["cod"].SetAsInteger(1);
    ds["des"].SetAsString("X");
    ds.Post();
    TDBGrid grid;
    grid.SetDataSource(&dsrc);
    for (const char* c : {"cod", "des", "obs"})
        grid.AdicionarColuna(QString::fromLatin1(c));
    auto* codigos = new TCodigosGrade(&grid);
    codigos->AdicionarColuna("cod", Lookups::TipoCobranca, {"des"});
    int espacos = 0;
    codigos->AoEspaco = [&] { ++espacos; };
    // Enters a column and then leaves it, since the lookup compares the cell at both moments.
    const auto sair = [&](int de, int para) {
        grid.SetSelectedIndex(de);
        grid.SetSelectedIndex(para);
    };

    // Code 1 exists and would have written "BOLETO" over the "X".
    sair(0, 2); // browsing: nothing looked up
    EXPECT_EQ(ds["des"].AsString(), "X");
    // The column is entered before the code is changed. The other way round, 2 would be the value
    // at entry and leaving would look nothing up.
    grid.SetSelectedIndex(0);
    ds.Edit();
    ds["cod"].SetAsInteger(2);
    grid.SetSelectedIndex(2);
    EXPECT_EQ(ds["des"].AsString(), "CHEQUE");
    grid.SetSelectedIndex(0);
    // A different description makes a repeated lookup visible, as it would bring "CHEQUE" back.
    ds["des"].SetAsString("Y");
    grid.SetSelectedIndex(1); // the code as it was when its column was entered: not looked up again
    EXPECT_EQ(ds["des"].AsString(), "Y");

    grid.SetSelectedIndex(0);
    ds["cod"].SetAsInteger(99);
    {
        ScriptedAnswers r;
        r.ResponderDialogo([](QWidget& w) {
            QTest::keyClick(w.findChild<QWidget*>("DBGridB"), Qt::Key_Escape); // no choice
            return int(mrCancel);
        });
        grid.SetSelectedIndex(2);
        EXPECT_EQ(r.Dialogos().size(), 1);
    }
    // Here the grid moves on although nothing was chosen, unlike TCriadorLookupGrid, which returns
    // to the cell.
    EXPECT_EQ(grid.SelectedIndex(), 2);
    EXPECT_EQ(ds["cod"].AsInteger(), 99);

    QChar espaco(' ');
    TEventosControle::De(&grid)->OnKeyPress(&grid, espaco); // not a code column: the screen's
    EXPECT_EQ(espacos, 1);
    EXPECT_TRUE(espaco.isNull());
    grid.SetSelectedIndex(0);
    // The handler cleared the character in the previous call, so the key has to be set again.
    espaco = QChar(' ');
    {
        ScriptedAnswers r;
        r.ResponderDialogo([](QWidget&) { return int(mrCancel); });
        TEventosControle::De(&grid)->OnKeyPress(&grid, espaco);
        EXPECT_EQ(r.Dialogos().size(), 1);
    }
    // Still 1: on the code column the space opened the list and did not reach AoEspaco.
    EXPECT_EQ(espacos, 1);
    EXPECT_TRUE(espaco.isNull());
}

} // namespace
