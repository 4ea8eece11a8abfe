#include "framework/data/Database.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/TotalColuna.h"
#include "framework/widgets/UnBase.h"
#include "tests/support/ScriptedAnswers.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

#include <gtest/gtest.h>

using namespace tavoren;

namespace {

// A small table in memory: code, name, flag, amount.
struct Tabela {
    TDataSet ds{TFieldDef("cod").DataType(TFieldType::ftInteger).DisplayLabel("Código"),
                TFieldDef("nome").DataType(TFieldType::ftString).Size(10).DisplayLabel("Nome"),
                TFieldDef("flag").DataType(TFieldType::ftString).Size(1),
                TFieldDef("valor").DataType(TFieldType::ftFloat)};
    TDataSource dsrc{&ds, true};

    Tabela()
    {
        ds.Open();
        Linha(1, "ANA", "S", 10.5);
        Linha(2, "BIA", "N", 3);
        Linha(3, "CID", "", 0);
        ds.First();
    }
    void Linha(int cod, const char* nome, const char* flag, double valor)
    {
        ds.Append();
        ds["cod"].SetAsInteger(cod);
        ds["nome"].SetAsString(QString::fromUtf8(nome));
        ds["flag"].SetAsString(QString::fromUtf8(flag));
        ds["valor"].SetAsFloat(valor);
        ds.Post();
    }
};

TEST(ControlesDados, EditFollowsRecordAndWritesTypedTextOnPost)
{
    Tabela t;
    TDBEdit e;
    e.SetDataSource(&t.dsrc);
    e.SetDataField("nome");
    EXPECT_EQ(e.text(), "ANA");
    EXPECT_EQ(e.maxLength(), 10);
    t.ds.Next();
    EXPECT_EQ(e.text(), "BIA");

    QTest::keyClicks(&e, "X");
    EXPECT_EQ(t.ds.State(), TDataSetState::dsEdit);
    EXPECT_EQ(e.text(), "BIAX"); // the first key survives the switch to edit state
    t.ds.Post();
    EXPECT_EQ(t.ds["nome"].AsString(), "BIAX");

    t.dsrc.AutoEdit = false; // browsing without AutoEdit: typing changes nothing
    QTest::keyClicks(&e, "Y");
    EXPECT_EQ(e.text(), "BIAX");
    EXPECT_EQ(t.ds.State(), TDataSetState::dsBrowse);

    t.ds.Edit(); // Cancel brings the read text back
    QTest::keyClicks(&e, "Z");
    t.ds.Cancel();
    EXPECT_EQ(e.text(), "BIAX");
}

// Leaving an edit writes what was typed before the screen's exit handler runs, so the handler reads it.
TEST(ControlesDados, AnEditsExitHandlerReadsWhatWasTyped)
{
    Tabela t;
    QWidget tela;
    auto* l = new QVBoxLayout(&tela);
    auto* nome = new TDBEdit(&t.dsrc, QStringLiteral("nome"), &tela);
    auto* flag = new TDBEdit(&t.dsrc, QStringLiteral("flag"), &tela);
    l->addWidget(nome);
    l->addWidget(flag);
    QString lido;
    TEventosControle::De(nome)->OnExit = [&](QWidget*) { lido = t.ds["nome"].AsString(); };
    tela.show();
    QApplication::setActiveWindow(&tela);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
    nome->setFocus();
    QTest::keyClicks(nome, "X");
    flag->setFocus();
    EXPECT_EQ(lido, "ANAX");
}

// A screen closed with the focus in one of its edits destroys the edit before its focus goes elsewhere in the window:
// the edit, no longer an edit by then, runs no exit handler (a lookup's would read it as its class); an edit left
// while alive still runs it.
TEST(ControlesDados, AnEditDestroyedWithTheFocusRunsNoExitHandler)
{
    QWidget janela;
    auto* l = new QVBoxLayout(&janela);
    auto* fora = new QLineEdit(&janela);
    auto* tela = new QWidget(&janela);
    auto* grupo = new QGroupBox(tela);
    (new QVBoxLayout(tela))->addWidget(grupo);
    auto* codigo = new QLineEdit(grupo);
    (new QVBoxLayout(grupo))->addWidget(codigo);
    l->addWidget(fora);
    l->addWidget(tela);
    int saidas = 0;
    TEventosControle::De(codigo)->OnExit = [&](QWidget* w) {
        EXPECT_NE(qobject_cast<QLineEdit*>(w), nullptr);
        ++saidas;
    };
    janela.show();
    QApplication::setActiveWindow(&janela);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    codigo->setFocus();
    fora->setFocus();
    EXPECT_EQ(saidas, 1);
    codigo->setFocus();
    ASSERT_TRUE(codigo->hasFocus());
    delete tela;
    EXPECT_EQ(saidas, 1);
}

// A money field shows its declared form ("1.234,50", "0,00") whenever the edit is not being typed in: as read, after
// a value set by the screen, after leaving it; while focused it holds the plain number to type over.
TEST(ControlesDados, AnEditShowsANumberInItsDisplayFormOutsideTyping)
{
    TDataSet ds{TFieldDef("valor").DataType(TFieldType::ftFloat).DisplayFormat(QStringLiteral("#,##0.00")),
                TFieldDef("cod").DataType(TFieldType::ftInteger).DisplayFormat(QStringLiteral("0000"))};
    TDataSource dsrc{&ds, true};
    ds.Open();
    ds.Append();
    ds["valor"].SetAsFloat(1234.5);
    ds["cod"].SetAsInteger(7);
    ds.Post();
    QWidget tela;
    auto* l = new QVBoxLayout(&tela);
    auto* valor = new TDBEdit(&dsrc, QStringLiteral("valor"), &tela);
    auto* cod = new TDBEdit(&dsrc, QStringLiteral("cod"), &tela);
    l->addWidget(valor);
    l->addWidget(cod);
    tela.show();
    QApplication::setActiveWindow(&tela);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
    cod->setFocus();
    EXPECT_EQ(valor->text(), "1.234,50");
    EXPECT_EQ(cod->text(), "7"); // a code is typed and shown alike

    ds.Edit();
    ds["valor"].SetAsFloat(0);
    EXPECT_EQ(valor->text(), "0,00");

    valor->setFocus();
    EXPECT_EQ(valor->text(), "0");
    valor->selectAll();
    QTest::keyClicks(valor, "1.020,4");
    cod->setFocus();
    EXPECT_DOUBLE_EQ(ds["valor"].AsFloat(), 1020.4);
    EXPECT_EQ(valor->text(), "1.020,40");

    valor->setFocus(); // a text the field refuses stays in the edit to be mended
    valor->selectAll();
    QTest::keyClicks(valor, "1,2,3");
    {
        test::ScriptedAnswers respostas;
        respostas.Responder(mrOk);
        cod->setFocus();
    }
    EXPECT_EQ(valor->text(), "1,2,3");
    EXPECT_DOUBLE_EQ(ds["valor"].AsFloat(), 1020.4);

    // A handler writing at every key (as the order's freight does) leaves the text as typed under the cursor.
    QObject::connect(valor, &QLineEdit::textEdited, valor, [valor] { valor->UpdateRecord(); });
    valor->clear();
    QTest::keyClicks(valor, "30");
    EXPECT_EQ(valor->text(), "30");
    EXPECT_DOUBLE_EQ(ds["valor"].AsFloat(), 30);
}

// A CNPJ or CPF shows punctuated wherever it stands - a text field named for one, an edit outside typing, a grid,
// a box marked for one - and is typed and stored as its digits; any other text, or a field of another name or with
// a display format of its own, as it stands.
TEST(ControlesDados, ACnpjOrCpfShowsPunctuatedAndIsTypedAsDigits)
{
    const struct {
        const char* campo;
        const char* valor;
        const char* exibido;
    } casos[] = {
        {"parcnpjcpf", "42002200000123", "42.002.200/0001-23"},
        {"CNPJ", "52998224725", "529.982.247-25"},
        {"clisoccpf", " 52998224725 ", "529.982.247-25"},
        {"parcnpjcpf", "*", "*"},
        {"parcnpjcpf", "11.222.333/0001-81", "11.222.333/0001-81"},
        {"parcnpjcpf", "123456", "123456"},
        {"eol_vende_cpf", "S", "S"},
        {"pardes", "42002200000123", "42002200000123"},
    };
    for (const auto& c : casos) {
        TDataSet ds{TFieldDef(c.campo).DataType(TFieldType::ftString).Size(18)};
        ds.Open();
        ds.Append();
        ds.Fields(0).SetAsString(QString::fromLatin1(c.valor));
        ds.Post();
        EXPECT_EQ(ds.Fields(0).DisplayText(), QString::fromLatin1(c.exibido)) << c.campo << " " << c.valor;
        EXPECT_EQ(ds.Fields(0).Text(), QString::fromLatin1(c.valor)) << c.campo << " typed as stored";
    }
    TDataSet proprio{TFieldDef("cpf").DataType(TFieldType::ftString).Size(14).DisplayFormat(QStringLiteral("x"))};
    proprio.Open();
    proprio.Append();
    proprio.Fields(0).SetAsString(QStringLiteral("52998224725"));
    EXPECT_FALSE(proprio.Fields(0).Documento()) << "a display format of its own stays";

    // The edit: punctuated outside typing, digits while typed in; what is typed stored as typed.
    TDataSet ds{TFieldDef("parcnpjcpf").DataType(TFieldType::ftString).Size(14),
                TFieldDef("pardes").DataType(TFieldType::ftString).Size(20)};
    TDataSource dsrc{&ds, true};
    ds.Open();
    ds.Append();
    ds["parcnpjcpf"].SetAsString(QStringLiteral("42002200000123"));
    ds.Post();
    QWidget tela;
    auto* l = new QVBoxLayout(&tela);
    auto* documento = new TDBEdit(&dsrc, QStringLiteral("parcnpjcpf"), &tela);
    auto* nome = new TDBEdit(&dsrc, QStringLiteral("pardes"), &tela);
    auto* grade = new TDBGrid(&dsrc, &tela);
    auto* caixa = new QLineEdit(&tela);
    for (QWidget* w : {static_cast<QWidget*>(documento), static_cast<QWidget*>(nome), static_cast<QWidget*>(grade),
                       static_cast<QWidget*>(caixa)})
        l->addWidget(w);
    tela.show();
    QApplication::setActiveWindow(&tela);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
    nome->setFocus();
    EXPECT_EQ(documento->text(), "42.002.200/0001-23") << "longer than its column, shown whole";
    EXPECT_EQ(grade->model()->data(grade->model()->index(0, 0)).toString(), "42.002.200/0001-23");
    documento->setFocus();
    EXPECT_EQ(documento->text(), "42002200000123");
    documento->selectAll();
    QTest::keyClicks(documento, "52998224725");
    nome->setFocus();
    EXPECT_EQ(ds["parcnpjcpf"].AsString(), "52998224725");
    EXPECT_EQ(documento->text(), "529.982.247-25");
    // A plain box marked for a document (a lookup's description of one) reads it so too.
    MarcarCaixaDocumento(caixa);
    DefinirTextoControle(caixa, QStringLiteral("42002200000123"));
    EXPECT_EQ(caixa->text(), "42.002.200/0001-23");
}

TEST(ControlesDados, CheckComboAndRadioWriteTheirValues)
{
    Tabela t;
    TDBCheckBox c;
    c.SetDataSource(&t.dsrc);
    c.SetDataField("flag");
    int toggles = 0;
    QObject::connect(&c, &QCheckBox::toggled, [&] { ++toggles; });
    EXPECT_TRUE(c.isChecked());
    t.ds.Next();
    EXPECT_FALSE(c.isChecked());
    EXPECT_EQ(toggles, 1); // the screens' click handlers follow the data too
    c.click();
    EXPECT_EQ(t.ds["flag"].AsString(), "S");
    EXPECT_TRUE(c.isChecked());
    c.click();
    EXPECT_EQ(t.ds["flag"].AsString(), "N");
    t.ds.Post();

    TDBComboBox cb;
    cb.SetItems({"Sim", "Não"}, {"S", "N"});
    cb.SetDataSource(&t.dsrc);
    cb.SetDataField("flag");
    EXPECT_EQ(cb.currentIndex(), 1);
    cb.Escolher(0);
    EXPECT_EQ(t.ds["flag"].AsString(), "S");
    t.ds.Post();
    t.ds.Next(); // '' is no item's value
    EXPECT_EQ(cb.currentIndex(), -1);

    TDBRadioGroup rg("Flag");
    rg.setObjectName("rg");
    rg.SetItems({"Sim", "Não"}, {"S", "N"});
    rg.SetDataSource(&t.dsrc);
    rg.SetDataField("flag");
    EXPECT_EQ(rg.ItemIndex(), -1);
    rg.Botao(1)->click();
    EXPECT_EQ(t.ds["flag"].AsString(), "N");
    EXPECT_EQ(rg.ItemIndex(), 1);

    t.ds.Cancel();
    t.dsrc.AutoEdit = false; // no edit without AutoEdit: the choice is undone
    rg.Botao(0)->click();
    EXPECT_EQ(rg.ItemIndex(), -1);
    EXPECT_EQ(t.ds.State(), TDataSetState::dsBrowse);
}

TEST(ControlesDados, MemoWritesOnPost)
{
    TDataSet ds{TFieldDef("obs").DataType(TFieldType::ftMemo)};
    TDataSource dsrc{&ds, true};
    ds.Open();
    TDBMemo m;
    m.SetDataSource(&dsrc);
    m.SetDataField("obs");
    QTest::keyClicks(&m, "linha");
    EXPECT_EQ(ds.State(), TDataSetState::dsInsert); // Edit of an empty dataset inserts
    ds.Post();
    EXPECT_EQ(ds["obs"].AsString(), "linha");
}

// Text pasted or dropped from elsewhere reaches the field as typed text would: the screen's key filter cleans it
// (upper case, accents folded) and control characters never get there; a line break is a blank on one line.
TEST(ControlesDados, PastedTextIsCleanedAsTypedText)
{
    TDataSet ds{TFieldDef("nome").DataType(TFieldType::ftString).Size(60),
                TFieldDef("obs").DataType(TFieldType::ftMemo)};
    TDataSource dsrc{&ds, true};
    ds.Open();
    ds.Append();
    auto* tela = new TFormBase;
    tela->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(tela->AreaCliente());
    auto* edit = new TDBEdit(&dsrc, QStringLiteral("nome"), tela->AreaCliente());
    auto* memo = new TDBMemo(tela->AreaCliente());
    memo->SetDataSource(&dsrc);
    memo->SetDataField(QStringLiteral("obs"));
    auto* grade = new TDBGrid(tela->AreaCliente());
    grade->SetDataSource(&dsrc);
    for (QWidget* w : std::initializer_list<QWidget*>{edit, memo, grade})
        layout->addWidget(w);
    tela->show();
    QApplication::setActiveWindow(tela);
    ASSERT_TRUE(QTest::qWaitForWindowActive(tela));

    const QString colado = QStringLiteral("rua\tdas\u0001 flores\r\n\u00e7entro\u0007");
    QGuiApplication::clipboard()->setText(colado);
    auto teclado = [](QWidget* w) {
        w->setFocus();
        QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
    };
    auto menu = [](QWidget* w) {
        QContextMenuEvent pedido(QContextMenuEvent::Mouse, QPoint(2, 2), w->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(w, &pedido);
        auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(m, nullptr);
        for (QAction* item : m->actions())
            if (item->text().startsWith(QLatin1String("&Paste")))
                item->trigger();
        m->close();
    };
    auto soltar = [&colado](QWidget* w) {
        QMimeData dados;
        dados.setText(colado);
        QDragEnterEvent entra(QPoint(2, 2), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &entra);
        QDropEvent solta(QPointF(2, 2), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &solta);
    };
    const std::pair<const char*, std::function<void(QWidget*)>> modos[] = {
        {"keyboard", teclado}, {"context menu", menu}, {"drop", soltar}};
    for (const auto& [modo, colar] : modos) {
        edit->clear();
        ds["nome"].Clear();
        colar(edit);
        EXPECT_EQ(edit->text(), "RUA DAS FLORES CENTRO") << modo;
        edit->GravarCampo();
        EXPECT_EQ(ds["nome"].AsString(), "RUA DAS FLORES CENTRO") << modo;
    }

    teclado(memo);
    memo->GravarCampo();
    EXPECT_EQ(ds["obs"].AsString(), "RUA DAS FLORES\nCENTRO");

    ds["nome"].Clear();
    grade->setCurrentIndex(grade->model()->index(0, 0));
    grade->edit(grade->currentIndex());
    auto* celula = grade->findChild<QLineEdit*>();
    ASSERT_NE(celula, nullptr);
    teclado(celula);
    EXPECT_EQ(celula->text(), "RUA DAS FLORES CENTRO");
    tela->close();
}

// A total beside its rows follows them through their dataset, whoever changes them: a value typed and cancelled, a
// row added or deleted, the dataset filtered or closed; only the rows its own filter takes count, and a scroll alone
// makes nothing again.
TEST(TotalColuna, FollowsItsRowsThroughTheirDataset)
{
    Tabela t; // 10,50 (S), 3,00 (N), 0,00
    QLabel rotulo;
    auto* total = new TTotalColuna(&rotulo, t.ds, QStringLiteral("valor"), QStringLiteral("Total: "));
    int feitos = 0;
    total->AoMudar = [&](double) { ++feitos; };
    EXPECT_EQ(rotulo.text(), u"Total: 13,50");
    t.Linha(4, "DAN", "S", 1000.25);
    EXPECT_EQ(rotulo.text(), u"Total: 1.013,75");
    feitos = 0;
    t.ds.First();
    t.ds.Next();
    t.ds.Last();
    EXPECT_EQ(feitos, 0) << "a scroll changes no row";
    t.ds.Edit();
    t.ds["valor"].SetAsFloat(0.25);
    EXPECT_EQ(rotulo.text(), u"Total: 13,75");
    t.ds.Cancel();
    EXPECT_EQ(rotulo.text(), u"Total: 1.013,75");
    t.ds.OnFilterRecord = [](TDataSet& d, bool& aceita) { aceita = d["cod"].AsInteger() != 2; };
    t.ds.SetFiltered(true);
    EXPECT_EQ(rotulo.text(), u"Total: 1.010,75") << "the rows in view";
    t.ds.SetFiltered(false);
    total->DefinirMarca(QStringLiteral("flag"), QStringLiteral("S"));
    EXPECT_EQ(rotulo.text(), u"Total: 1.010,75");
    t.ds.First();
    t.ds.Delete();
    EXPECT_EQ(rotulo.text(), u"Total: 1.000,25");
    t.ds.Close();
    EXPECT_EQ(rotulo.text(), u"Total: 0,00");
}

// Another field written leaves the total alone; its own field, the marking field, a calculated field's sources and a
// change made while the controls were off are summed again.
TEST(TotalColuna, SumsAgainOnlyWhatCanChangeIt)
{
    TDataSet ds{TFieldDef("nome").DataType(TFieldType::ftString).Size(10),
                TFieldDef("flag").DataType(TFieldType::ftString).Size(1),
                TFieldDef("valor").DataType(TFieldType::ftFloat),
                TFieldDef("dobro").Calculated(TFieldType::ftFloat)};
    ds.OnCalcFields = [](TDataSet& d) { d["dobro"].SetAsFloat(d["valor"].AsFloat() * 2); };
    ds.Open();
    for (double v : {1.0, 2.0}) {
        ds.Append();
        ds["flag"].SetAsString(QStringLiteral("S"));
        ds["valor"].SetAsFloat(v);
        ds.Post();
    }
    QLabel marcado, dobro;
    auto* total = new TTotalColuna(&marcado, ds, QStringLiteral("valor"));
    total->DefinirMarca(QStringLiteral("flag"), QStringLiteral("S"));
    new TTotalColuna(&dobro, ds, QStringLiteral("dobro"));
    int feitos = 0;
    total->AoMudar = [&](double) { ++feitos; };
    ds.First();
    ds.Edit();
    feitos = 0;
    ds["nome"].SetAsString(QStringLiteral("ANA"));
    EXPECT_EQ(feitos, 0) << "another field";
    ds["valor"].SetAsFloat(5);
    EXPECT_EQ(marcado.text(), u"7,00");
    EXPECT_EQ(dobro.text(), u"14,00") << "a calculated field follows its source";
    ds["flag"].SetAsString(QStringLiteral("N"));
    EXPECT_EQ(marcado.text(), u"2,00") << "the mark";
    ds.Post();
    ds.DisableControls();
    ds.Next();
    ds.Edit();
    ds["valor"].SetAsFloat(10);
    ds.EnableControls();
    ds["nome"].SetAsString(QStringLiteral("BIA"));
    EXPECT_EQ(marcado.text(), u"10,00") << "a change not seen when it was made";
    EXPECT_EQ(dobro.text(), u"30,00");
}

TEST(DBGrid, RowsAndCurrentRecordFollowEachOther)
{
    Tabela t;
    TDBGrid g;
    g.SetDataSource(&t.dsrc);
    ASSERT_EQ(g.ColumnCount(), 4); // one column per visible field without declared columns
    EXPECT_EQ(g.model()->rowCount(), 3);
    EXPECT_EQ(g.model()->headerData(0, Qt::Horizontal).toString(), "Código");
    EXPECT_EQ(g.model()->index(1, 1).data().toString(), "BIA");

    t.ds.Last();
    EXPECT_EQ(g.currentIndex().row(), 2);
    g.setCurrentIndex(g.model()->index(0, 1));
    EXPECT_EQ(t.ds.RecNo(), 1);
    EXPECT_EQ(g.SelectedField()->FieldName(), "nome");

    t.Linha(4, "DAN", "S", 1);
    EXPECT_EQ(g.model()->rowCount(), 4);
    EXPECT_EQ(g.currentIndex().row(), 3);

    // Editing a cell edits the record through the data source.
    EXPECT_TRUE(g.model()->setData(g.model()->index(1, 1), "EVA"));
    EXPECT_EQ(t.ds.RecNo(), 2);
    EXPECT_EQ(t.ds.State(), TDataSetState::dsEdit);
    t.ds.Post();
    EXPECT_EQ(t.ds["nome"].AsString(), "EVA");

    // A value set by code repaints its own row: the view is told of that row alone, titles untouched.
    t.ds.Edit();
    QSignalSpy celulas(g.model(), &QAbstractItemModel::dataChanged);
    QSignalSpy titulos(g.model(), &QAbstractItemModel::headerDataChanged);
    t.ds["nome"].SetAsString("EDU");
    ASSERT_EQ(celulas.count(), 1);
    EXPECT_EQ(celulas[0][0].toModelIndex().row(), 1);
    EXPECT_EQ(celulas[0][1].toModelIndex().row(), 1);
    EXPECT_EQ(titulos.count(), 0);
    EXPECT_EQ(g.model()->index(1, 1).data().toString(), "EDU");
    t.ds.Post();

    t.ds.Close();
    EXPECT_EQ(g.model()->rowCount(), 0);
}

TEST(DBGrid, ColumnsHandlersAndEditability)
{
    Tabela t;
    TDBGrid g;
    g.SetDataSource(&t.dsrc);
    TColumn* nome = g.AdicionarColuna("nome", "Nome do cliente", 120);
    TColumn* valor = g.AdicionarColuna("valor");
    ASSERT_EQ(g.ColumnCount(), 2);
    EXPECT_EQ(nome->TitleCaption(), "Nome do cliente");
    EXPECT_EQ(valor->TitleCaption(), "valor");
    EXPECT_EQ(nome->Width(), 120);
    EXPECT_TRUE(g.model()->flags(g.model()->index(0, 0)) & Qt::ItemIsEditable);
    valor->SetReadOnly(true);
    EXPECT_FALSE(g.model()->flags(g.model()->index(0, 1)) & Qt::ItemIsEditable);
    t.dsrc.AutoEdit = false;
    EXPECT_FALSE(g.model()->flags(g.model()->index(0, 0)) & Qt::ItemIsEditable);
    t.dsrc.AutoEdit = true;

    // An aborted column exit keeps the grid where it was.
    int saidas = 0, entradas = 0;
    bool recusar = true;
    g.OnColExit = [&](TDBGrid&) {
        ++saidas;
        if (recusar)
            Abort();
    };
    g.OnColEnter = [&](TDBGrid&) { ++entradas; };
    g.setCurrentIndex(g.model()->index(0, 1));
    EXPECT_EQ(g.SelectedIndex(), 0);
    EXPECT_EQ(g.currentIndex().column(), 0);
    EXPECT_EQ(entradas, 0);
    recusar = false;
    g.setCurrentIndex(g.model()->index(0, 1));
    EXPECT_EQ(g.SelectedIndex(), 1);
    EXPECT_EQ(saidas, 2);
    EXPECT_EQ(entradas, 1);

    TColumn* clicada = nullptr;
    g.OnTitleClick = [&](TDBGrid&, TColumn& c) { clicada = &c; };
    g.horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(clicada, nome);

    // Focus colours reach a grid column.
    DestacarCorCampo(nome);
    EXPECT_EQ(nome->Color(), QColor(0, 128, 192));
    EXPECT_EQ(nome->FontColor(), QColor(Qt::white));
    EXPECT_TRUE(nome->FontBold());
    EXPECT_EQ(g.model()->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(0, 128, 192));

    EXPECT_EQ(NomeClasseSimples(g.metaObject()), "TDBGrid");
    EXPECT_TRUE(HerdaClasse(&g, "QTableView"));
}

} // namespace
