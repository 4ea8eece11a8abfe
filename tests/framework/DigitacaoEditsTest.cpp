// The edits as a clerk types into them: entering an edit (Tab, click, the program) selects what it shows, so the
// digits typed replace it; a masked date takes its digits alone, the slashes coming in by themselves. And every
// window shown fits the smallest display.

#include "framework/widgets/AreaRolagem.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/data/FormatoNumero.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/MotivoSemDigitacao.h"
#include "framework/widgets/UnBase.h"
#include "tests/support/Digitacao.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QPushButton>
#include <QScrollBar>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

using namespace tavoren;

namespace {

struct TelaDigitacao : TFormBase {
    TConstrutorTela Construtor{this};
    TDataSet ds{TFieldDef("valor").DataType(TFieldType::ftFloat).DisplayFormat(QStringLiteral("#,##0.00")),
                TFieldDef("prazo").DataType(TFieldType::ftInteger),
                TFieldDef("venc").DataType(TFieldType::ftDate).DisplayFormat(QStringLiteral("dd/mm/yyyy"))
                    .EditMask(QStringLiteral("!99/99/0000;1;_")),
                TFieldDef("cpf").DataType(TFieldType::ftString).Size(14).EditMask(QStringLiteral("000.000.000-00;0;_"))};
    TDataSource dsrc{&ds, true};

    TelaDigitacao()
    {
        ds.Open();
        ds.Append();
        ds["valor"].SetAsFloat(0);
        ds["prazo"].SetAsInteger(28);
        ds.Post();
        static const TDeclaracaoTela t{
            Tela("FormDigitacao", "Digitação"),
            Campo("DBEditValor", "valor", "Valor"), Linha(),
            Campo("DBEditPrazo", "prazo", "Prazo médio"), Linha(),
            Edit("EditLivre", "Livre"), Linha(),
            Campo("DBEditVenc", "venc", "Vencimento"), Linha(),
            Edit("EditDtVenc", "Dt.Venc").Mascara("!99/99/0000;1;_"), Linha(),
            Campo("DBEditCPF", "cpf", "CPF"), Linha(),
        };
        Construtor.Construir(AreaCliente(), t, {{"", &dsrc}});
    }
    QLineEdit* E(const char* nome) { return test::Achar<QLineEdit>(this, nome); }
};

// Takes the focus as the clerk does: by Tab from the edit before, or by a click.
void Entrar(TelaDigitacao& t, const char* nome, bool clique)
{
    QLineEdit* e = t.E(nome);
    if (clique) {
        QTest::mouseClick(e, Qt::LeftButton, Qt::NoModifier, QPoint(e->width() - 4, e->height() / 2));
    } else {
        QWidget* antes = e->previousInFocusChain();
        antes->setFocus();
        QTest::keyClick(antes, Qt::Key_Tab);
    }
    ASSERT_TRUE(e->hasFocus()) << nome;
}

TEST(DigitacaoEdits, TypingReplacesWhatTheEditShowsOnEveryWayIn)
{
    for (const bool clique : {false, true}) {
        SCOPED_TRACE(clique ? "clique" : "Tab");
        TelaDigitacao t;
        test::MostrarAtiva(&t);
        t.E("EditLivre")->setText(QStringLiteral("0,00"));
        t.E("DBEditValor")->clearFocus();
        EXPECT_EQ(t.E("DBEditValor")->text(), "0,00");

        Entrar(t, "DBEditValor", clique);
        test::Digitar(t.E("DBEditValor"), QStringLiteral("12"));
        EXPECT_EQ(t.E("DBEditValor")->text(), "12");

        Entrar(t, "DBEditPrazo", clique); // leaving the amount writes it
        EXPECT_DOUBLE_EQ(t.ds["valor"].AsFloat(), 12);
        test::Digitar(t.E("DBEditPrazo"), QStringLiteral("28"));
        EXPECT_EQ(t.E("DBEditPrazo")->text(), "28");

        Entrar(t, "EditLivre", clique);
        test::Digitar(t.E("EditLivre"), QStringLiteral("12"));
        EXPECT_EQ(t.E("EditLivre")->text(), "12");

        Entrar(t, "DBEditVenc", clique);
        EXPECT_EQ(t.ds["prazo"].AsInteger(), 28); // not 2828
    }
}

TEST(DigitacaoEdits, TheProgramsFocusSelectsTooButAWindowComingBackKeepsTheCursor)
{
    TelaDigitacao t;
    test::MostrarAtiva(&t);
    QLineEdit* e = t.E("EditLivre");
    e->setText(QStringLiteral("0,00"));
    e->setFocus();
    EXPECT_EQ(e->selectedText(), "0,00");
    e->setCursorPosition(2);
    QWidget outra;
    test::MostrarAtiva(&outra);
    outra.close();
    test::MostrarAtiva(&t);
    EXPECT_TRUE(e->hasFocus());
    EXPECT_FALSE(e->hasSelectedText());
    EXPECT_EQ(e->cursorPosition(), 2);
    // A drag of the mouse over the text chooses that part, not all of it.
    t.E("DBEditPrazo")->setFocus();
    const int y = e->height() / 2;
    int x = 1;
    while (x < e->width() && e->cursorPositionAt(QPoint(x, y)) < 2)
        ++x;
    QTest::mousePress(e, Qt::LeftButton, Qt::NoModifier, QPoint(1, y));
    QMouseEvent mover(QEvent::MouseMove, QPointF(x, y), e->mapToGlobal(QPointF(x, y)), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(e, &mover);
    QTest::mouseRelease(e, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    EXPECT_TRUE(e->hasSelectedText());
    EXPECT_EQ(e->selectedText(), "0,");
}

// A field that takes no typing says why in a tip under it, and the tip stays after the click that entered it, the
// first click and every one after, its press and release apart as a hand makes them.
TEST(DigitacaoEdits, AFieldThatTakesNoTypingKeepsItsReasonShownAfterEachClick)
{
    InstalarMotivosSemDigitacao();
    TelaDigitacao t;
    QLineEdit* e = t.E("EditLivre");
    const QString motivo = QStringLiteral("O número vem da numeração da empresa.");
    DefinirSemDigitacao(e, true, motivo);
    test::MostrarAtiva(&t);
    t.E("DBEditPrazo")->setFocus();
    for (const int clique : {1, 2}) {
        SCOPED_TRACE(clique);
        const QPoint ponto(4, e->height() / 2);
        QTest::mousePress(e, Qt::LeftButton, Qt::NoModifier, ponto);
        QTest::qWait(50);
        QTest::mouseRelease(e, Qt::LeftButton, Qt::NoModifier, ponto);
        QTest::qWait(600); // longer than a tip takes to close
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), motivo);
    }
    QToolTip::hideText();

    // A record only shown whose data source starts no edit at a key swallows the key: its field says what lets the
    // clerk type.
    QLineEdit* valor = t.E("DBEditValor");
    EXPECT_TRUE(AceitaDigitacao(valor));
    t.dsrc.AutoEdit = false;
    EXPECT_FALSE(AceitaDigitacao(valor));
    EXPECT_EQ(MotivoSemDigitacao(valor), QString());
    auto* alterar = new QPushButton(QStringLiteral("Alterar"), &t);
    alterar->setObjectName(QStringLiteral("tbAlterar"));
    alterar->show();
    EXPECT_EQ(MotivoSemDigitacao(valor),
              QStringLiteral("Em consulta: clique em \"Alterar\" (o registro mostrado) para digitar."));
    t.ds.Edit();
    EXPECT_TRUE(AceitaDigitacao(valor));
    t.ds.Cancel();
}

TEST(DigitacaoEdits, AMaskedDateTakesItsDigitsAlone)
{
    for (const bool clique : {false, true}) {
        SCOPED_TRACE(clique ? "clique" : "Tab");
        TelaDigitacao t;
        test::MostrarAtiva(&t);
        t.ds.Edit();
        t.ds["venc"].SetAsDateTime(QDateTime(QDate(2026, 12, 1), QTime()));

        Entrar(t, "DBEditVenc", clique);
        test::Digitar(t.E("DBEditVenc"), QStringLiteral("24012027"));
        EXPECT_EQ(t.E("DBEditVenc")->text(), "24/01/2027");
        Entrar(t, "EditDtVenc", clique);
        EXPECT_EQ(t.ds["venc"].AsDateTime().date(), QDate(2027, 1, 24));

        // The plain edit of the same mask; the slashes typed by the clerk are taken as they come.
        test::Digitar(t.E("EditDtVenc"), QStringLiteral("0502"));
        test::Digitar(t.E("EditDtVenc"), QStringLiteral("/2027"));
        EXPECT_EQ(t.E("EditDtVenc")->text(), "05/02/2027");
        t.E("EditDtVenc")->selectAll();
        test::Digitar(t.E("EditDtVenc"), QStringLiteral("3"));
        EXPECT_EQ(t.E("EditDtVenc")->text(), "3");

        // A mask whose text keeps no literals (the documents) takes the digits as they are typed.
        Entrar(t, "DBEditCPF", clique);
        test::Digitar(t.E("DBEditCPF"), QStringLiteral("12345678909"));
        EXPECT_EQ(t.E("DBEditCPF")->text(), "12345678909");
        t.ds.Cancel();
    }
}

} // namespace

// A window or dialog larger than a 1366x768 display with its frame is cut to fit it; contents taller than that scroll
// in a TAreaRolagem while the buttons below stay in reach; a maximised window stays maximised, over the display's
// free area where nothing maximises it (a desktop without a window manager).
TEST(JanelasTela, EveryWindowShownFitsTheSmallestDisplayWithItsFrame)
{
    TFormBase tela;
    tela.resize(1100, 760);
    tela.show();
    EXPECT_EQ(tela.width(), 1100);
    EXPECT_LE(tela.height() + kMolduraMinima.height(), kTelaMinima.height());

    QDialog dialogo;
    auto* conteudo = new QWidget;
    auto* grade = new QVBoxLayout(conteudo);
    for (int i = 0; i < 60; ++i)
        grade->addWidget(new QLineEdit);
    auto* l = new QVBoxLayout(&dialogo);
    auto* rolagem = new TAreaRolagem(conteudo, &dialogo);
    l->addWidget(rolagem, 1);
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialogo);
    l->addWidget(ok);
    ASSERT_GT(dialogo.sizeHint().height(), kTelaMinima.height()); // it asks for its whole contents
    dialogo.show();
    QApplication::processEvents();
    EXPECT_LE(dialogo.height() + kMolduraMinima.height(), kTelaMinima.height());
    EXPECT_GT(rolagem->verticalScrollBar()->maximum(), 0);
    EXPECT_LE(ok->geometry().bottom(), dialogo.height());

    TFormBase maximizada;
    maximizada.resize(1600, 1000);
    maximizada.showMaximized();
    EXPECT_TRUE(maximizada.isMaximized());
    // Its size where nothing maximises it: the display's free area.
    EXPECT_EQ(maximizada.normalGeometry().size(),
              QGuiApplication::primaryScreen()->availableGeometry().size() - kMolduraMinima);
}

// A window opened narrower than its tabs or its status line needs grows to show them whole, as far as the smallest
// display allows; tabs too many for a row even then stand down the side, each caption upright and whole, and the
// window grows as tall as they need.
TEST(JanelasTela, AWindowGrowsToShowItsTabsAndStatusLineWhole)
{
    const QSize maximo = kTelaMinima - kMolduraMinima;
    const struct {
        int abas;
        QTabWidget::TabPosition lugar;
    } casos[] = {{4, QTabWidget::North}, {20, QTabWidget::West}};
    for (const auto& c : casos) {
        TFormBase tela;
        tela.resize(400, 300);
        auto* abas = new QTabWidget(tela.AreaCliente());
        (new QVBoxLayout(tela.AreaCliente()))->addWidget(abas);
        for (int i = 0; i < c.abas; ++i)
            abas->addTab(new QWidget, QStringLiteral("Configurações da Página %1").arg(i + 1));
        tela.show();
        QApplication::processEvents();
        EXPECT_EQ(abas->tabPosition(), c.lugar) << c.abas;
        EXPECT_LE(tela.width(), maximo.width()) << c.abas;
        const QTabBar* barra = abas->tabBar();
        for (int i = 0; i < abas->count(); ++i) {
            EXPECT_TRUE(barra->rect().contains(barra->tabRect(i))) << c.abas << ": " << i;
            EXPECT_GE(barra->tabRect(i).width(), barra->fontMetrics().horizontalAdvance(abas->tabText(i)))
                << c.abas << ": " << i;
        }
    }
    {
        TFormBase tela;
        tela.resize(300, 200);
        const QString texto = QStringLiteral("F7 -> Repetir Valores Sobrescrevendo | F8 -> Repetir Valores ( somente os "
                                             "não informados)");
        tela.StatusBar1->DefinirTextoPainel(0, texto);
        tela.show();
        QApplication::processEvents();
        QLabel* painel = tela.StatusBar1->Painel(0);
        EXPECT_GE(painel->contentsRect().width(), painel->fontMetrics().horizontalAdvance(texto));
        EXPECT_GE(tela.width(), tela.StatusBar1->sizeHint().width());
        // A panel given a width keeps it while its text is shorter.
        tela.StatusBar1->DefinirTextoPainel(1, QStringLiteral("Consultando"));
        EXPECT_EQ(tela.StatusBar1->Painel(1)->sizeHint().width(), 100);
    }
}

// A window its code places (centred over a taller window, beside a field near an edge) opens whole inside its
// display's free area, frame included; one the window manager places keeps its place.
TEST(JanelasTela, AWindowPlacedByItsCodeOpensWholeInsideTheDisplay)
{
    InstalarDespachoTeclado(); // as the program's first screen does
    QScreen* tela = QGuiApplication::primaryScreen();
    ASSERT_NE(tela, nullptr);
    const QRect area = tela->availableGeometry();
    const struct {
        const char* caso;
        QPoint lugar;
    } casos[] = {
        {"above the top", QPoint(area.left() + 20, area.top() - 150)},
        {"left of the display", QPoint(area.left() - 300, area.top() + 40)},
        {"past the bottom right", QPoint(area.right() - 50, area.bottom() - 30)},
        {"inside", QPoint(area.left() + 10, area.top() + 10)},
    };
    for (const auto& c : casos) {
        QDialog dialogo;
        dialogo.resize(300, 200);
        dialogo.move(c.lugar);
        dialogo.show();
        QApplication::processEvents();
        const QRect inteira(dialogo.pos(), dialogo.size() + kMolduraMinima);
        EXPECT_TRUE(area.contains(inteira)) << c.caso << ": " << inteira.x() << "," << inteira.y();
        if (area.contains(QRect(c.lugar, dialogo.size() + kMolduraMinima)))
            EXPECT_EQ(dialogo.pos(), c.lugar) << c.caso;
    }
}

// Money declared once shows as "25,90" wherever it stands: a field declared money, a grid's money column over a
// field of no format, and a plain money edit the program writes into; a quantity keeps its own form, and what the
// clerk types stays as typed until he leaves it.
TEST(DinheiroDeclarado, EveryMoneyFieldColumnAndEditShowsItsCents)
{
    const struct {
        const char* texto;
        const char* forma;
    } casos[] = {{"25.9", "25,90"}, {"1234.5000", "1.234,50"}, {"25,9", "25,90"}, {"1.234,5", "1.234,50"},
                 {"-0.5", "-0,50"}, {"150", "150,00"}, {"", ""}, {"abc", "abc"}};
    for (const auto& c : casos)
        EXPECT_EQ(TextoDinheiro(QString::fromLatin1(c.texto)), QString::fromUtf8(c.forma)) << c.texto;
    // A unit value's four places, or its cents and up to four.
    EXPECT_EQ(TextoDinheiro(QStringLiteral("1234.5"), 4) + u'|' + TextoDinheiro(QStringLiteral("1234.5"), 2, 4) + u'|'
                  + TextoDinheiro(QStringLiteral("1234.56789"), 2, 4),
              "1.234,5000|1.234,50|1.234,5679");

    // Fields a statement makes at run time, named as money before they exist, show so on every opening.
    TDataSet dinamico{TFieldDef("vltotal").DataType(TFieldType::ftFloat), TFieldDef("qtde").DataType(TFieldType::ftFloat)};
    dinamico.DeclararDinheiro({QStringLiteral("VLTOTAL")});
    for (int vez = 0; vez < 2; ++vez) {
        dinamico.Open();
        dinamico.Append();
        dinamico["vltotal"].SetAsFloat(1234.5);
        dinamico["qtde"].SetAsFloat(2.5);
        EXPECT_EQ(dinamico["vltotal"].DisplayText() + u'|' + dinamico["qtde"].DisplayText(), "1.234,50|2,5") << vez;
        dinamico.Cancel();
        dinamico.Close();
    }

    struct Tela : TFormBase {
        TConstrutorTela Construtor{this};
        TDataSet ds{TFieldDef("vlvenda").DataType(TFieldType::ftFloat).Money(),
                    TFieldDef("vltotal").DataType(TFieldType::ftFloat),
                    TFieldDef("qtde").DataType(TFieldType::ftFloat).DisplayFormat(QStringLiteral("#,##0.###"))};
        TDataSource dsrc{&ds, true};
        Tela()
        {
            ds.Open();
            ds.Append();
            ds["vlvenda"].SetAsFloat(1234.5);
            ds["vltotal"].SetAsFloat(25.9);
            ds["qtde"].SetAsFloat(2.5);
            ds.Post();
            static const TDeclaracaoTela t{
                Campo("DBEditVenda", "vlvenda", "Vl.Venda"),
                Edit("EditVlUnit", "Vl.Unit.").Dinheiro(), Edit("EditCusto", "Custo").Dinheiro(2, 4), Edit("EditQtde", "Qtde"),
                Linha(),
                Grade("DBGridItens", "", {{"vlvenda", "Venda"}, {"vltotal", "Total", 0, ColunaDinheiro}, {"qtde", "Qtde"}}),
            };
            Construtor.Construir(AreaCliente(), t, {{"", &dsrc}});
        }
    } tela;
    test::MostrarAtiva(&tela);
    test::Achar<QLineEdit>(&tela, "EditQtde")->setFocus();
    EXPECT_EQ(test::Achar<QLineEdit>(&tela, "DBEditVenda")->text(), "1.234,50");
    auto* grade = test::Achar<TDBGrid>(&tela, "DBGridItens");
    QStringList linha;
    for (int c = 0; c < grade->ColumnCount(); ++c)
        linha << grade->model()->index(0, c).data().toString();
    EXPECT_EQ(linha.join(u'|'), "1.234,50|25,90|2,5");

    QLineEdit* unitario = test::Achar<QLineEdit>(&tela, "EditVlUnit");
    unitario->setText(QStringLiteral("25.9"));
    EXPECT_EQ(unitario->text(), "25,90");
    test::Achar<QLineEdit>(&tela, "EditCusto")->setText(QStringLiteral("1234.5678"));
    EXPECT_EQ(test::Achar<QLineEdit>(&tela, "EditCusto")->text(), "1.234,5678");
    unitario->setFocus();
    test::Digitar(unitario, QStringLiteral("12,5"));
    EXPECT_EQ(unitario->text(), "12,5");
    test::Achar<QLineEdit>(&tela, "EditQtde")->setFocus();
    EXPECT_EQ(unitario->text(), "12,50");
    test::Achar<QLineEdit>(&tela, "EditQtde")->setText(QStringLiteral("2.5"));
    EXPECT_EQ(test::Achar<QLineEdit>(&tela, "EditQtde")->text(), "2.5"); // no money: as written
}

// A code edit whose key filter takes digits only is left by Tab as by Enter: its exit handler resolves the code and
// the focus moves on; Shift+Tab goes back the same way.
TEST(DigitacaoEdits, TabLeavesAFilteredCodeEditAsEnterDoes)
{
    TelaDigitacao t;
    test::MostrarAtiva(&t);
    QLineEdit* codigo = t.E("EditLivre");
    int resolvidos = 0;
    TEventosControle::De(codigo)->OnKeyPress = [](QWidget*, QChar& k) { FiltrarTeclaNumerica(k); };
    TEventosControle::De(codigo)->OnExit = [&](QWidget*) { ++resolvidos; };
    for (const Qt::Key tecla : {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Backtab}) {
        codigo->setFocus();
        test::Digitar(codigo, QStringLiteral("20x"));
        EXPECT_EQ(codigo->text(), "20") << tecla;
        QTest::keyClick(codigo, tecla, tecla == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_FALSE(codigo->hasFocus()) << tecla;
    }
    EXPECT_EQ(resolvidos, 3);
}

// A read-only bound edit narrower than its name shows the name's start whenever its record writes it: shown again
// unchanged (a refresh, a save), after it took typing and was saved, and with the clerk's focus in it.
TEST(DigitacaoEdits, AReadOnlyBoundEditShowsItsStartEachTimeItsRecordIsShown)
{
    TDataSet ds{TFieldDef("nome").DataType(TFieldType::ftString).Size(60)};
    ds.Open();
    ds.Append();
    ds["nome"].SetAsString(QStringLiteral("FORNECEDOR DE MERCADORIAS PARA REVENDA"));
    ds.Post();
    TDataSource fonte(&ds, true);
    QWidget tela;
    auto* l = new QVBoxLayout(&tela);
    auto* outro = new QLineEdit;
    auto* nome = new TDBEdit(&fonte, QStringLiteral("nome"));
    nome->setFixedWidth(90);
    nome->setReadOnly(true);
    l->addWidget(outro);
    l->addWidget(nome);
    test::MostrarAtiva(&tela);
    const auto noInicio = [&] { return nome->cursorPosition() == 0; };
    EXPECT_TRUE(noInicio());
    ds.Edit(); // the record shown again, its text unchanged
    ds.Post();
    EXPECT_TRUE(noInicio());
    nome->setReadOnly(false); // altered, then saved
    nome->Reset();
    nome->setCursorPosition(int(nome->text().size()));
    nome->setReadOnly(true);
    EXPECT_TRUE(noInicio());
    nome->setFocus(Qt::TabFocusReason); // entered: all of it selected, from the start
    EXPECT_TRUE(noInicio());
    EXPECT_EQ(nome->selectedText(), nome->text());
    nome->Reset(); // written again with the clerk in it
    EXPECT_TRUE(noInicio());
    QTest::keyClick(nome, Qt::Key_End); // the clerk's own move stays
    EXPECT_EQ(nome->cursorPosition(), nome->text().size());
    outro->setFocus();
    EXPECT_TRUE(noInicio());
}
