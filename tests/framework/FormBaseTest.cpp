/*
 * Drives a real screen with simulated keys, clicks and close requests, and checks the conventions
 * its base gives it for typing, closing, help, hints, colours and modal use. The test screen feeds
 * flags into the callbacks that the closing routines consult and counts the calls they make, so a
 * test sets a flag, acts and reads the counters. Message boxes are answered from a script, which
 * has to be filled before the action that raises them. Handlers for closed screens, help and code
 * memory are installed globally and must be cleared before what they capture goes away. The last
 * test also needs the database.
 */
#include "DbkuoTest.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/EventosSistema.h"
#include "framework/widgets/CompCtrl.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/ProvedorRespostas.h"
#include "framework/widgets/UnBase.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace tavoren;
using tavoren::test::ScriptedAnswers;

namespace {

// Adds only a class name. Q_OBJECT makes the meta-object report TMemoProprio instead of
// QPlainTextEdit, and the Enter test depends on that difference; the macro is also why the moc
// output is included at the end.
class TMemoProprio : public QPlainTextEdit {
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;
};

// A screen as the program builds them: controls found by name, a dataset with an edit that may be pending, the
// save button "tbGravar", and the close question wired into its close handler.
class TFormTeste : public TFormBase {
public:
    // The order in which the controls are added is the order in which Tab reaches them, so the
    // Enter test relies on EditCodigo coming right after EditNome.
    TFormTeste()
    {
        setWindowTitle(QStringLiteral("Cadastro de Teste"));
        auto* layout = new QVBoxLayout(AreaCliente());
        // Adding the widget to the layout makes the client area its parent, so the screen frees
        // it. The object name matters: the save button and the hints are found through it.
        auto add = [&](QWidget* w, const char* nome) {
            w->setObjectName(QLatin1String(nome));
            layout->addWidget(w);
            return w;
        };
        EditNome = static_cast<QLineEdit*>(add(new QLineEdit, "EditNome"));
        EditCodigo = static_cast<QLineEdit*>(add(new QLineEdit, "EditCodigo"));
        MemoObs = static_cast<QPlainTextEdit*>(add(new QPlainTextEdit, "MemoObs"));
        MemoProprio = static_cast<QPlainTextEdit*>(add(new TMemoProprio, "MemoProprio"));
        GridItens = static_cast<QTableWidget*>(add(new QTableWidget(2, 2), "GridItens"));
        EditFim = static_cast<QLineEdit*>(add(new QLineEdit, "EditFim"));
        tbGravar = static_cast<QPushButton*>(add(new QPushButton(QStringLiteral("&Gravar")), "tbGravar"));
        // Without focus the button stays out of the Tab order, and clicking it does not move the
        // focus away from the field being edited.
        tbGravar->setFocusPolicy(Qt::NoFocus);
        // Counts before anything can fail, so gravacoes is the number of attempts, not of
        // successful saves. The flags then give the possible endings: an error with a message, a
        // silent Abort, a return with the edit still pending, or a finished save.
        QObject::connect(tbGravar, &QPushButton::clicked, this, [this] {
            ++gravacoes;
            if (falharGravacao)
                throw std::runtime_error("Informe o nome.");
            if (abortarGravacao)
                Abort();
            // A save that returns normally may still have stopped halfway. Only the cleared flag
            // tells the closing routine that the edit is over.
            if (!gravacaoIncompleta)
                pendente = false;
        });
        // The callbacks capture this screen, which is sound because dados is its member and lives
        // no longer than it does.
        dados.edicaoPendente = [this] { return pendente; };
        dados.emInclusao = [this] { return inclusao; };
        dados.cancelarEdicao = [this] { pendente = false; ++cancelamentos; };
        dados.fechar = [this] { ++fechamentos; };
        dados.reabrirComParametrosZerados = [this] { ++reaberturas; };
        dados.executarAposRolagem = [this] { ++redesenhos; };
    }

    // FecharTela asks about a pending edit and returns false when the screen must stay, which
    // caNone passes on to the caller. The base handler runs only after consent; it reports the
    // screen as closed a second time, after FecharTela's own report.
    void FormClose(TCloseAction& Action) override
    {
        if (!FecharTela(this, &dados)) {
            Action = TCloseAction::caNone;
            return;
        }
        TFormBase::FormClose(Action);
    }

    QLineEdit* EditNome;
    QLineEdit* EditCodigo;
    QPlainTextEdit* MemoObs;
    QPlainTextEdit* MemoProprio;
    QTableWidget* GridItens;
    QLineEdit* EditFim;
    QPushButton* tbGravar;
    TDadosTelaFuncoes dados;
    // True while an edit is unsaved. A finished save or cancelarEdicao clears it; a failed,
    // aborted or incomplete save leaves it set.
    bool pendente = false;
    bool inclusao = false;
    bool falharGravacao = false;
    bool abortarGravacao = false;
    bool gravacaoIncompleta = false;
    int gravacoes = 0, cancelamentos = 0, fechamentos = 0, reaberturas = 0, redesenhos = 0;
};

// Shows one screen per test and records the widgets reported as closed. A test may let the screen
// free itself, so the screen is held by a guarded pointer.
class FormBaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        DefinirMarcadorTelaFechada([this](QWidget* w) { fechadas.append(w); });
        form = new TFormTeste;
        form->show();
        QApplication::setActiveWindow(form);
        // Key events and focusWidget checks need an active window, and activation arrives
        // asynchronously.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }
    void TearDown() override
    {
        // The handlers capture this fixture or locals of a test, so they are cleared before those
        // disappear.
        DefinirMarcadorTelaFechada({});
        DefinirAjudaAplicacao({});
        // Null when the screen has already freed itself by closing, and deleting null does
        // nothing.
        delete form.data();
    }
    // Types into the control, focused first, as the user does.
    static void Digitar(QWidget* w, const QString& texto) { test::FocarEDigitar(w, texto); }
    // Objects released with deleteLater live until a DeferredDelete event is handled. This
    // delivers those events at once, so a test can check that the screen is gone.
    static void Liberar() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QPointer<TFormTeste> form;
    // Only counted, never dereferenced: a screen in the list may already be deleted.
    QList<QWidget*> fechadas;
};

} // namespace

// Portuguese accented letters lose their accent, but ñ, ä, ö and ë are dropped, not folded, so
// "ñÑäöë" leaves nothing. Accent marks typed by themselves vanish and the letters around them
// stay: "a~b^c`d'e" gives ABCDE. The ordinal signs and § pass unchanged.
TEST_F(FormBaseTest, TypedLettersFoldToUnaccentedCapitalsAndForbiddenOnesAreSwallowed)
{
    const QList<QPair<QString, QString>> casos = {
        {QStringLiteral("ção"), QStringLiteral("CAO")},
        {QStringLiteral("àÁâÃèÉêìÍîòÓôÕùÚûü"), QStringLiteral("AAAAEEEIIIOOOOUUUU")},
        {QStringLiteral("º§ª"), QStringLiteral("º§ª")},
        {QStringLiteral("a~b^c`d'e"), QStringLiteral("ABCDE")},
        {QStringLiteral("ñÑäöë"), QString()},
        {QStringLiteral("x{|}1 ,.-/"), QStringLiteral("X{|}1 ,.-/")},
    };
    for (const auto& [digitado, esperado] : casos) {
        form->EditNome->clear();
        Digitar(form->EditNome, digitado);
        EXPECT_EQ(form->EditNome->text(), esperado) << digitado.toStdString();
    }
    // The filter holds in memos too, where Enter is not turned into Tab.
    Digitar(form->MemoObs, QStringLiteral("pão"));
    EXPECT_EQ(form->MemoObs->toPlainText(), QStringLiteral("PAO"));
}

TEST_F(FormBaseTest, ClipboardKeysCopyPasteUndoPassButCutAndSelectAllAreSwallowed)
{
    form->EditNome->setFocus();
    form->EditNome->setText(QStringLiteral("ABC"));
    form->EditNome->selectAll();
    // Emptied first, so the text found after Ctrl+C can only come from this copy.
    QApplication::clipboard()->clear();
    QTest::keyClick(form->EditNome, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("ABC"));

    QTest::keyClick(form->EditNome, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(form->EditNome->text(), QStringLiteral("ABC"));

    // Deselected first: otherwise the selection made above would hide whether Ctrl+A had been
    // swallowed.
    form->EditNome->deselect();
    QTest::keyClick(form->EditNome, Qt::Key_A, Qt::ControlModifier);
    EXPECT_FALSE(form->EditNome->hasSelectedText());

    form->EditCodigo->setFocus();
    // Pastes what the Ctrl+C above left on the clipboard. The swallowed Ctrl+X in between must not
    // have changed it.
    QTest::keyClick(form->EditCodigo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form->EditCodigo->text(), QStringLiteral("ABC"));
    QTest::keyClick(form->EditCodigo, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->EditCodigo->text(), QString());

    // Keys that type no character are the control's business.
    form->EditCodigo->setText(QStringLiteral("AB"));
    form->EditCodigo->setCursorPosition(0);
    QTest::keyClick(form->EditCodigo, Qt::Key_Delete);
    EXPECT_EQ(form->EditCodigo->text(), QStringLiteral("B"));
}

TEST_F(FormBaseTest, EnterActsAsTabExceptInMemosAndGrids)
{
    Digitar(form->EditNome, QStringLiteral("a"));
    QTest::keyClick(form->EditNome, Qt::Key_Return);
    EXPECT_EQ(form->focusWidget(), form->EditCodigo);
    EXPECT_EQ(form->EditNome->text(), QStringLiteral("A"));

    form->MemoObs->setFocus();
    QTest::keyClick(form->MemoObs, Qt::Key_Return);
    EXPECT_EQ(form->focusWidget(), form->MemoObs);
    EXPECT_EQ(form->MemoObs->toPlainText(), QStringLiteral("\n"));

    form->GridItens->setFocus();
    form->GridItens->setCurrentCell(0, 0);
    QTest::keyClick(form->GridItens, Qt::Key_Return);
    EXPECT_EQ(form->focusWidget(), form->GridItens);

    // An editor open inside the grid is the grid.
    auto* item = new QTableWidgetItem(QStringLiteral("X"));
    form->GridItens->setItem(0, 0, item);
    form->GridItens->setCurrentCell(0, 0);
    form->GridItens->editItem(item);
    QWidget* editor = QApplication::focusWidget();
    // While a cell is being edited the focus is on a child widget of the grid, so the exemption
    // has to hold for what lies inside the grid as well.
    ASSERT_NE(editor, form->GridItens);
    ASSERT_TRUE(form->GridItens->isAncestorOf(editor));
    QTest::keyClick(editor, Qt::Key_Return);
    // The item delegate closes its editor through a queued call, so the focus returns to the grid
    // only after events are processed.
    QCoreApplication::processEvents();
    EXPECT_EQ(form->focusWidget(), form->GridItens);

    // Exemption goes by exact class name: a memo class of another name is not exempt...
    form->MemoProprio->setFocus();
    QTest::keyClick(form->MemoProprio, Qt::Key_Return);
    EXPECT_NE(form->focusWidget(), form->MemoProprio);
    EXPECT_EQ(form->MemoProprio->toPlainText(), QString());
    // ...unless it asks to keep Enter.
    form->MemoProprio->setProperty("EnterComoTab", false);
    form->MemoProprio->setFocus();
    QTest::keyClick(form->MemoProprio, Qt::Key_Return);
    EXPECT_EQ(form->focusWidget(), form->MemoProprio);
    EXPECT_EQ(form->MemoProprio->toPlainText(), QStringLiteral("\n"));
}

TEST_F(FormBaseTest, WithoutKeyPreviewNoConventionApplies)
{
    // Key preview governs both the folding of letters and Enter acting as Tab: without it "ç~"
    // stays as typed and Return leaves the focus where it is.
    form->SetKeyPreview(false);
    Digitar(form->EditNome, QStringLiteral("ç~"));
    EXPECT_EQ(form->EditNome->text(), QStringLiteral("ç~"));
    QTest::keyClick(form->EditNome, Qt::Key_Return);
    EXPECT_EQ(form->focusWidget(), form->EditNome);
}

TEST_F(FormBaseTest, EscWithoutPendingEditClosesAndFreesTheScreen)
{
    form->EditNome->setFocus();
    QTest::keyClick(form->EditNome, Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->fechamentos, 1);
    // Closing only schedules the deletion, so the guarded pointer turns null after this call and
    // not before.
    Liberar();
    EXPECT_TRUE(form.isNull());
    EXPECT_FALSE(fechadas.isEmpty());
}

// The blocks share one screen and must run in this order. The edit made pending in the first stays
// pending until the last saves it, and gravacoes adds up across them: error 1, Abort 2, incomplete
// 3, success 4. Each block has a script of its own, so its messages are counted from zero.
TEST_F(FormBaseTest, CloseQuestionWithPendingEdit)
{
    // Cancel: the screen stays open and still editing, without any further message.
    {
        ScriptedAnswers respostas;
        respostas.Responder(mrCancel);
        form->pendente = true;
        form->EditNome->setFocus();
        QTest::keyClick(form->EditNome, Qt::Key_Escape);
        ASSERT_EQ(respostas.Mensagens().size(), 1);
        EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Deseja salvar alterações antes de sair?"));
        EXPECT_EQ(respostas.Ultima().tipo, tmConfirmaGravacao);
        EXPECT_TRUE(form->isVisible());
        EXPECT_TRUE(form->pendente);
        EXPECT_EQ(form->fechamentos, 0);
        EXPECT_TRUE(fechadas.isEmpty());
    }
    // Yes with a save that fails: the error is reported and the screen stays.
    {
        ScriptedAnswers respostas;
        // Yes answers the question and Ok the warning that carries the text of the exception
        // thrown by the save button.
        respostas.Responder(mrYes).Responder(mrOk);
        form->falharGravacao = true;
        form->close();
        EXPECT_EQ(respostas.TextosMensagens(),
                  (QStringList{"Deseja salvar alterações antes de sair?", "Informe o nome."}));
        EXPECT_EQ(respostas.Mensagens().last().tipo, tmAdvertencia);
        EXPECT_TRUE(form->isVisible());
        EXPECT_TRUE(form->pendente);
        form->falharGravacao = false;
    }
    // Yes with a save stopped silently (Abort): no further message, the screen stays.
    {
        ScriptedAnswers respostas;
        respostas.Responder(mrYes);
        form->abortarGravacao = true;
        form->close();
        EXPECT_EQ(respostas.Mensagens().size(), 1);
        EXPECT_TRUE(form->isVisible());
        form->abortarGravacao = false;
    }
    // Yes with a save that stops without finishing (a validation message): nothing is lost, the screen stays.
    {
        ScriptedAnswers respostas;
        respostas.Responder(mrYes);
        form->gravacaoIncompleta = true;
        form->close();
        // The failed save, the aborted one and this one. The count shows that the button really
        // was clicked, so the screen stayed because the edit was still pending.
        EXPECT_EQ(form->gravacoes, 3);
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(form->fechamentos, 0);
        form->gravacaoIncompleta = false;
    }
    // Yes: saved, then closed.
    {
        ScriptedAnswers respostas;
        respostas.Responder(mrYes);
        form->close();
        EXPECT_EQ(form->gravacoes, 4);
        EXPECT_FALSE(form->pendente);
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(form->fechamentos, 1);
        EXPECT_EQ(form->cancelamentos, 0);
        EXPECT_EQ(fechadas.size(), 2); // by FecharTela and by the base's close handler
    }
}

// No drops the edit through cancelarEdicao without touching the save button, and then the close
// goes on as if nothing had been pending.
TEST_F(FormBaseTest, CloseQuestionAnsweredNoCancelsTheEdit)
{
    ScriptedAnswers respostas;
    respostas.Responder(mrNo);
    form->pendente = true;
    form->close();
    EXPECT_EQ(form->cancelamentos, 1);
    EXPECT_EQ(form->gravacoes, 0);
    EXPECT_EQ(form->fechamentos, 1);
    EXPECT_FALSE(form->isVisible());
}

// This handler asks another question than the close handler, and Yes only cancels the edit: the
// screen stays open. Esc closes it when no edit is pending, and then without asking.
TEST_F(FormBaseTest, OlderKeyHandlerEscAndPageSwitching)
{
    struct Caso {
        bool pendente;
        bool inclusao;
        int resposta; // 0: no question expected
        int cancelamentos;
        // Expected calls of executarAposRolagem. They follow the cancelling of an edit but not of
        // an insertion: the two rows answered Yes differ only in inclusao and expect 1 and 0.
        int redesenhos;
        bool fecha;
    };
    const QList<Caso> casos = {
        {true, false, mrNo, 0, 0, false},
        {true, false, mrYes, 1, 1, false},
        {true, true, mrYes, 1, 0, false},
        {false, false, 0, 0, 0, true},
    };
    // Each row gets a screen of its own, since a row that closes it also frees it.
    for (const Caso& c : casos) {
        auto* tela = new TFormTeste;
        QPointer<TFormTeste> vivo(tela);
        tela->show();
        tela->pendente = c.pendente;
        tela->inclusao = c.inclusao;
        ScriptedAnswers respostas;
        if (c.resposta)
            respostas.Responder(c.resposta);
        // Passed as a variable because the handler may change the key, as the help test shows when
        // F1 comes back as 0.
        int tecla = Qt::Key_Escape;
        TratarTeclasFormulario(&tela->dados, tecla, Qt::NoModifier, tela);
        if (c.resposta) {
            ASSERT_EQ(respostas.Mensagens().size(), 1);
            EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Deseja realmente desistir da operação?"));
            EXPECT_EQ(respostas.Ultima().tipo, tmConfirmacao);
        }
        EXPECT_EQ(tela->cancelamentos, c.cancelamentos);
        EXPECT_EQ(tela->redesenhos, c.redesenhos);
        EXPECT_EQ(tela->isVisible(), !c.fecha);
        EXPECT_EQ(tela->pendente, c.pendente && c.resposta != mrYes);
        Liberar();
        // Null exactly in the row that closed the screen. In the others the screen is still alive
        // and the next line deletes it.
        EXPECT_EQ(vivo.isNull(), c.fecha);
        delete vivo.data();
    }

    QTabWidget paginas;
    for (int i = 0; i < 3; ++i)
        paginas.addTab(new QWidget, QString::number(i));
    auto pressionar = [&](int tecla, Qt::KeyboardModifiers mod) {
        // With no screen data given, the pages can still be switched.
        TratarTeclasFormulario(nullptr, tecla, mod, form, &paginas);
        return paginas.currentIndex();
    };
    // Starts on the last of three pages to show both wraps: right from 2 gives 0, left from 0
    // gives 2, then left gives 1. Without Ctrl the arrow changes nothing.
    paginas.setCurrentIndex(2);
    EXPECT_EQ(pressionar(Qt::Key_Right, Qt::ControlModifier), 0);
    EXPECT_EQ(pressionar(Qt::Key_Left, Qt::ControlModifier), 2);
    EXPECT_EQ(pressionar(Qt::Key_Left, Qt::ControlModifier), 1);
    EXPECT_EQ(pressionar(Qt::Key_Left, Qt::NoModifier), 1);
}

TEST_F(FormBaseTest, HelpKeysOpenTheirContexts)
{
    QStringList pedidos;
    // The three openers (context number, page, keyword) write into one list, so each comparison
    // also proves that no other kind of help was opened.
    DefinirAjudaAplicacao([&](int c) { pedidos << QString::number(c); },
                          [&](const QString& p) { pedidos << p; },
                          [&](const QString& k) { pedidos << QStringLiteral("palavra ") + k; });
    form->EditNome->setFocus();
    // Sends F1 by both routes, first as a key event to the screen and then straight to the older
    // handler, so one call may add two entries.
    const auto f1 = [&] {
        QTest::keyClick(form->EditNome, Qt::Key_F1);
        int tecla = Qt::Key_F1;
        TratarTeclasFormulario(nullptr, tecla, Qt::NoModifier, form);
        EXPECT_EQ(tecla, 0) << "F1 is consumed";
    };
    // Undeclared: each key handler's own context, and a help button opens nothing.
    f1();
    EXPECT_EQ(pedidos, (QStringList{QStringLiteral("54"), QStringLiteral("0")}));

    // Declared, both keys open the screen's and its help button (wired once, when the screen was first shown -
    // a button made later is wired by the next LigarBotoesAjuda) opens its own.
    form->setObjectName(QStringLiteral("FormTeste"));
    auto* ajuda = new QPushButton(QStringLiteral("A&juda"), form->AreaCliente());
    ajuda->setObjectName(QStringLiteral("tbAjuda"));
    // Called twice on purpose: a button wired twice would open its help twice on one click, and
    // the lists below allow one entry for it.
    LigarBotoesAjuda(form);
    LigarBotoesAjuda(form);
    // Entries come in the order button, key event, older handler. kSemAjuda silences just the side
    // it is declared for: with 63 for the button and kSemAjuda for F1 only "63" appears.
    // kAjudaPorPalavraChave makes F1 ask for the screen's object name as keyword.
    const struct {
        int botao, f1;
        QStringList pedidos;
    } casos[] = {{53, 53, {QStringLiteral("53"), QStringLiteral("53"), QStringLiteral("53")}},
                 {kSemAjuda, 0, {QStringLiteral("0"), QStringLiteral("0")}},
                 {38, kAjudaPorPalavraChave,
                  {QStringLiteral("38"), QStringLiteral("palavra FormTeste"), QStringLiteral("palavra FormTeste")}},
                 {63, kSemAjuda, {QStringLiteral("63")}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.botao);
        pedidos.clear();
        DefinirAjudaBotao(form, c.botao);
        DefinirAjudaF1(form, c.f1);
        ajuda->click();
        f1();
        EXPECT_EQ(pedidos, c.pedidos);
    }
    pedidos.clear();
    // A page declared for the button takes precedence over the context 63 left by the last row:
    // the click opens the page alone.
    DefinirPaginaAjudaBotao(form, QStringLiteral("/help/FormTeste.php"));
    ajuda->click();
    EXPECT_EQ(pedidos, QStringList{QStringLiteral("/help/FormTeste.php")});
}

// The part before the first | is the title, and a later | becomes a line break in the text. A hint
// without | gets the title "Informação" and is kept whole as the text. A control without an object
// name and a label keep their hints as they were.
TEST_F(FormBaseTest, BalloonHints)
{
    auto* dois = new QLineEdit(form->AreaCliente());
    dois->setObjectName(QStringLiteral("EditDois"));
    dois->setToolTip(QStringLiteral("Código|Informe o código|ou tecle espaço"));
    auto* simples = new QLineEdit(form->AreaCliente());
    simples->setObjectName(QStringLiteral("EditSimples"));
    simples->setToolTip(QStringLiteral("Nome do cliente"));
    auto* semNome = new QLineEdit(form->AreaCliente());
    semNome->setToolTip(QStringLiteral("A|B"));
    auto* rotulo = new QLabel(form->AreaCliente());
    rotulo->setObjectName(QStringLiteral("Label1"));
    rotulo->setToolTip(QStringLiteral("A|B"));

    PrepararDicasBalao(form);
    const QString html = dois->toolTip();
    // A second pass must recognise a hint it has already converted and leave it alone, which is
    // why the tooltip was kept after the first.
    PrepararDicasBalao(form);

    EXPECT_EQ(dois->property("DicaBalaoTitulo").toString(), QStringLiteral("Código"));
    EXPECT_EQ(dois->property("DicaBalaoTexto").toString(), QStringLiteral("Informe o código\nou tecle espaço"));
    EXPECT_EQ(dois->toolTip(), html);
    EXPECT_EQ(simples->property("DicaBalaoTitulo").toString(), QStringLiteral("Informação"));
    EXPECT_EQ(simples->property("DicaBalaoTexto").toString(), QStringLiteral("Nome do cliente"));
    EXPECT_EQ(semNome->toolTip(), QStringLiteral("A|B"));
    EXPECT_EQ(rotulo->toolTip(), QStringLiteral("A|B"));
}

TEST_F(FormBaseTest, FocusColours)
{
    const QColor azul(0, 128, 192);
    form->EditNome->setFocus();
    // Called directly, so the colours are tested apart from whatever calls the routine when the
    // focus changes.
    DestacarCorCampo(form->EditNome);
    EXPECT_EQ(form->EditNome->palette().color(QPalette::Active, QPalette::Base), azul);
    EXPECT_EQ(form->EditNome->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::white));
    EXPECT_TRUE(form->EditNome->font().bold());
    RestaurarCorCampo(form->EditNome);
    EXPECT_EQ(form->EditNome->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::white));
    EXPECT_FALSE(form->EditNome->font().bold());

    // A disabled edit keeps the colours its disabling gave it when it loses the focus, but never the focus look
    // (disabled while focused, as a saved record's panel is).
    DestacarCorCampo(form->EditFim);
    // Disabled while still highlighted: restoring must bring the white back even though the edit
    // is no longer enabled.
    form->EditFim->setEnabled(false);
    RestaurarCorCampo(form->EditFim);
    EXPECT_EQ(form->EditFim->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::white));
    HabilitarCamposCor({form->EditFim}, false, QColor(Qt::yellow));
    // Read back instead of compared with yellow: what matters is that restoring leaves the colour
    // that disabling gave.
    const QColor desabilitado = form->EditFim->palette().color(QPalette::Active, QPalette::Base);
    RestaurarCorCampo(form->EditFim);
    EXPECT_EQ(form->EditFim->palette().color(QPalette::Active, QPalette::Base), desabilitado);

    // Not an input control: left alone.
    const QPalette antes = form->tbGravar->palette();
    DestacarCorCampo(form->tbGravar);
    EXPECT_EQ(form->tbGravar->palette(), antes);
}

TEST_F(FormBaseTest, ShowModalReturnsTheScriptedResultAndKeepsTheScreen)
{
    ScriptedAnswers respostas;
    // The script takes the place of the modal loop: it receives the window and supplies the
    // result, so ShowModal returns with nobody closing the screen.
    respostas.ResponderDialogo([](QWidget& janela) {
        EXPECT_EQ(janela.objectName(), QStringLiteral("FormModal"));
        return int(mrOk);
    });
    auto* tela = new TFormTeste;
    tela->setObjectName(QStringLiteral("FormModal"));
    EXPECT_EQ(tela->ShowModal(), mrOk);
    EXPECT_EQ(respostas.Dialogos().size(), 1);
    // ShowModal does not free the screen; its result can be read first, and the caller deletes it.
    delete tela;
}

TEST_F(FormBaseTest, ModalLoopEndsWithTheScreensResult)
{
    // The real modal loop, closed from a timer as a user would close the screen.
    TProvedorRespostasTela real(true);
    auto* tela = new TFormTeste;
    QPointer<TFormTeste> vivo(tela);

    // ExecutarModal blocks, so the closing action is queued beforehand and runs once the loop is
    // handling events.
    QTimer::singleShot(0, tela, [tela] { tela->SetModalResult(mrOk); });
    EXPECT_EQ(real.ExecutarModal(*tela), mrOk);
    ASSERT_TRUE(vivo); // a screen shown modally is released by whoever showed it
    EXPECT_FALSE(tela->isVisible());

    // Closed without a result (Esc): Cancel. A close refused by the screen keeps the loop running.
    tela->pendente = true;
    ScriptedAnswers respostas;
    // Used in this order: Cancel for the question raised by Esc, No for the one raised by close().
    // Two messages at the end prove that the loop outlived the first refusal.
    respostas.Responder(mrCancel).Responder(mrNo);
    QTimer::singleShot(0, tela, [tela] {
        QTest::keyClick(tela->EditNome, Qt::Key_Escape); // "Deseja salvar ...?" Cancel: stays open
        QTimer::singleShot(0, tela, [tela] { tela->close(); }); // No: the edit is dropped and the screen closes
    });
    // The edit was dropped and the screen closed, but no result was ever set, so the loop reports
    // Cancel.
    EXPECT_EQ(real.ExecutarModal(*tela), mrCancel);
    EXPECT_EQ(respostas.Mensagens().size(), 2);
    EXPECT_EQ(tela->cancelamentos, 1);
    ASSERT_TRUE(vivo);
    delete tela;
}

// Preparing a screen reads the company's fantasy name from the database.
class PrepararTelaTest : public tavoren::test::DbkuoTest {};

TEST_F(PrepararTelaTest, SuffixesTheCaptionOnceAndResetsTheScreen)
{
    Sessao().Empresa = 1;
    Sessao().Login = QStringLiteral("maria");
    int memorias = 0;
    // The handler holds a reference to the local counter, so it is removed before the test ends.
    DefinirAtivadorMemoriaCodigo([&] { ++memorias; });
    auto* tela = new TFormTeste;
    // Text left over from a search, which preparing the screen must clear.
    tela->StatusBar1->DefinirTextoPainel(0, QStringLiteral("Busca por NOME:"));

    // Prepared twice: the caption may gain its suffix only once, while reopening the data and
    // activating the code memory happen on each call, hence the two counts of 2. The login given
    // as "maria" appears in capitals.
    PrepararTela(tela, &tela->dados);
    PrepararTela(tela, &tela->dados);
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Cadastro de Teste - [MARIA] - [EMPRESA PADRÃO]"));
    EXPECT_EQ(tela->reaberturas, 2);
    EXPECT_EQ(memorias, 2);
    EXPECT_EQ(tela->StatusBar1->TextoPainel(0), QString());
    EXPECT_EQ(tela->StatusBar1->QuantidadePaineis(), 3);

    DefinirAtivadorMemoriaCodigo({});
    delete tela;
}

#include "FormBaseTest.moc"
